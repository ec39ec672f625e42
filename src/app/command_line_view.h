// The command line's message box, shown without the window.
#pragma once

#include <QString>

// Shows text in a message box of its own and returns the exit status 0; without a display the
// message goes to standard error (the message box layer does that).
int ShowErrorBox(const QString& text);
