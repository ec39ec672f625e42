// The program's own start-up, up to its first painted window: the same steps as StartUp, with the
// benchmark's end in place of the event loop. Run in a prepared working folder.
#include "app/startup.h"
#include "first_paint.h"
#include "training/calendar.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    static AppState s;
    if (!StartUpSteps(s)) {
        std::fputs("startup_trevamo: start-up ended early (no display, or a picture is missing)\n", stderr);
        return 1;
    }
    QWidget* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            window = widget;
    if (!window) {
        std::fputs("startup_trevamo: no window is shown\n", stderr);
        return 1;
    }
    const bool report = ReportAsked(argc, argv);
    if (report) {
        std::printf("trevamo: %d weeks of history, %zu exercises\n", WeekCount(s), s.ExerciseCatalogue.size());
        ReportWidgets(window, "trevamo");
    }
    ExitAfterFirstPaint(window, report ? QStringLiteral("first-paint-trevamo.png") : QString());
}
