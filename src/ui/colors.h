// Colours of the program (red + green*256 + blue*65536) on widget palettes.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

QColor ToQColor(int color);
// Sets role in every colour group, so a disabled widget keeps the colour too.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// Sets role in the colour groups of an enabled widget only: disabled, it looks disabled.
void SetEnabledPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// The platform's dialog face, the background of panels and labels until they get their own.
QColor DialogFace();
