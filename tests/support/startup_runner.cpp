// Runs the program's start-up in the current folder for tests that need a separate process: every
// message box is printed instead of shown. Arguments: the date as yyyy-MM-dd, then actions to run
// on the open window: "save" runs the save sequence, "close" closes the window through the window
// system and enters the event loop, "wait" enters the event loop until the process is ended. After
// the actions the program shuts down.
#include "app/dispatch.h"
#include "app/save_all.h"
#include "app/startup.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "ui/native.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    SetPauseEnabled(false);
    SetMessageBoxRecorder([](const QString& title, const QString& text) {
        std::printf("MESSAGE %s|%s\n", title.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stdout);
    });
    if (argc > 1)
        PinToday(QDate::fromString(QString::fromUtf8(argv[1]), Qt::ISODate));
    static AppState s;
    if (!StartUpSteps(s))
        Shutdown();
    std::printf("WINDOW\n");
    std::fflush(stdout);
    for (int i = 2; i < argc; ++i) {
        const QString action = QString::fromUtf8(argv[i]);
        if (action == QStringLiteral("save"))
            SaveAll(s);
        if (action == QStringLiteral("wait"))
            RunEventLoop(s);
        if (action == QStringLiteral("close")) {
            QCoreApplication::postEvent(MainWindowWidget(), new QCloseEvent);
            RunEventLoop(s);
        }
    }
    Shutdown();
}
