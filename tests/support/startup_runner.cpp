// Runs the program's start-up in the current folder for tests that need a separate process: every
// message box is printed instead of shown, and every question is printed and answered with the last
// "answer:accept", "answer:discard" or "answer:cancel" argument (cancel when there is none).
// Arguments: the date as yyyy-MM-dd, then actions to run on the open window: "notes:TEXT" types
// TEXT into the notes editor, "save" runs the save sequence, "close" closes the window through the
// window system and enters the event loop, "wait" enters the event loop until the process is ended
// (SIGTERM, SIGHUP and SIGINT are handled as in the program). After the actions the program shuts
// down; "NOTES text" tells what the notes editor shows before that.
#include "app/dispatch.h"
#include "app/recovery.h"
#include "app/recovery_view.h"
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
    static int answer = AnswerCancel;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromUtf8(argv[i]);
        if (argument == QStringLiteral("answer:accept"))
            answer = AnswerAccept;
        if (argument == QStringLiteral("answer:discard"))
            answer = AnswerDiscard;
        if (argument == QStringLiteral("answer:cancel"))
            answer = AnswerCancel;
    }
    SetQuestionBoxRecorder([](const QString& title, const QString& text) {
        std::printf("QUESTION %s|%s\n", title.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stdout);
        return answer;
    });
    static AppState s;
    InitWidgetLayer();
    WatchForTheEnd(s);
    if (!StartUpSteps(s))
        Shutdown();
    std::printf("WINDOW\n");
    std::fflush(stdout);
    for (int i = 2; i < argc; ++i) {
        const QString action = QString::fromUtf8(argv[i]);
        if (action.startsWith(QStringLiteral("notes:"))) {
            SetWidgetText(NotesEditor, action.mid(6));
            std::printf("EDITED\n");
            std::fflush(stdout);
        }
        if (action == QStringLiteral("save"))
            SaveAll(s);
        if (action == QStringLiteral("wait"))
            RunEventLoop(s);
        if (action == QStringLiteral("close")) {
            QCoreApplication::postEvent(MainWindowWidget(), new QCloseEvent);
            RunEventLoop(s);
        }
    }
    std::printf("NOTES %s\n", GetWidgetText(NotesEditor).toUtf8().constData());
    std::fflush(stdout);
    Shutdown();
}
