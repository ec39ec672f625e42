// Message boxes over a window of the program's own other than the main window, such as a dialogue
// that stays open while it tells the user why it cannot take an answer.
#pragma once

#include <QString>

class QWidget;

// ShowMessageBox with the box centred over parent and modal to it.
void ShowMessageBoxOver(QWidget* parent, const QString& title, const QString& text);
