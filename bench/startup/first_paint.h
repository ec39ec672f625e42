// Ends a start-up benchmark process at its first painted window, so that the time from process start
// to exit is the time until the user sees the window.
#pragma once

#include <QString>

class QWidget;

// Runs the event loop until window has been painted and the picture has reached the display server,
// then ends the process at once with exit code 0 (tearing down is not part of starting up).
// With a screenshot file, first saves what the screen shows of the window at that moment.
[[noreturn]] void ExitAfterFirstPaint(QWidget* window, const QString& screenshot = QString());

// True when --report is the only argument: print what was built and save the first painted window as
// first-paint-NAME.png, to check what the timing covers.
bool ReportAsked(int argc, char** argv);
// Prints the window's size and how many widgets it holds.
void ReportWidgets(QWidget* window, const char* name);
