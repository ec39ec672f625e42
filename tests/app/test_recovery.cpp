// Unsaved work survives the ends of a run that do not come through the window: a signal (logout,
// shutdown, kill) writes a recovery copy and ends cleanly, the running program keeps the copy up to
// date, and the next start offers it back. The copy lives outside the data folder, in the data files'
// own formats, and never replaces a data file by itself.
#include "app/dispatch.h"
#include "app/recovery.h"
#include "app/recovery_view.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QTest>
#include <csignal>

namespace {

const QDate Monday(2026, 12, 7);
const QByteArray KneeNotes = Utf16Le(QStringLiteral("Knee felt fine\r\n"));

QString CopyFile(const TestWorkdir& work, const QString& name)
{
    return work.workingStatePath() + QStringLiteral("/recovery/") + name;
}

QByteArray CopyBytes(const TestWorkdir& work, const QString& name)
{
    QFile file(CopyFile(work, name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Starts the runner with the notes typed and waits until it is in its event loop.
bool StartEdited(QProcess& child, const TestWorkdir& work, const QString& notes)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(work.path());
    QStringList arguments{Monday.toString(Qt::ISODate)};
    if (!notes.isEmpty())
        arguments.append(QStringLiteral("notes:") + notes);
    arguments.append(QStringLiteral("wait"));
    child.start(QStringLiteral(TREVAMO_STARTUP_RUNNER), arguments);
    QByteArray output;
    while (!output.contains("WINDOW\n") || (!notes.isEmpty() && !output.contains("EDITED\n"))) {
        if (!child.waitForReadyRead(60000))
            return false;
        output += child.readAllStandardOutput();
    }
    return true;
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    int answer = AnswerAccept;
    QStringList asked;

  private Q_SLOTS:
    void initTestCase() { LoadStringTable(QString()); }

    void init()
    {
        PinToday(Monday);
        asked.clear();
        answer = AnswerAccept;
        SetQuestionBoxRecorder([this](const QString& title, const QString&) {
            asked.append(title);
            return answer;
        });
    }

    void cleanup()
    {
        SetQuestionBoxRecorder(nullptr);
        PinToday(QDate());
    }

    // A signal ends the program with status 0 and without the question; unsaved changes are in the
    // recovery copy, the data files as they were, and the lock is gone.
    void signalWritesTheCopyAndEndsCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("notes"); // "" for no change
        QTest::newRow("SIGTERM") << SIGTERM << QStringLiteral("Knee felt fine");
        QTest::newRow("SIGHUP") << SIGHUP << QStringLiteral("Knee felt fine");
        QTest::newRow("SIGINT") << SIGINT << QStringLiteral("Knee felt fine");
        QTest::newRow("SIGTERM, nothing changed") << SIGTERM << QString();
    }

    void signalWritesTheCopyAndEndsCleanly()
    {
        QFETCH(int, signal);
        QFETCH(QString, notes);
        TestWorkdir work;
        work.stageNewUser();
        const auto before = SnapshotFiles(work.path());
        QProcess child;
        QVERIFY(StartEdited(child, work, notes));
        QVERIFY(work.exists(QStringLiteral("trevamo.lock")));

        ::kill(pid_t(child.processId()), signal);

        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(SnapshotFiles(work.path()), before);
        if (notes.isEmpty()) {
            QVERIFY(!QFileInfo::exists(CopyFile(work, QString())));
            return;
        }
        QCOMPARE(CopyBytes(work, NotesFileName), KneeNotes);
        // The rest of the copy holds the data as they are, in the data files' own formats.
        for (const QString& name : {ExerciseFileName, PlanFileName, QStringLiteral("ini.ini")})
            QCOMPARE(CopyBytes(work, name), before.value(u'/' + name));
        QVERIFY(CopyBytes(work, HistoryFileName).startsWith(Utf16Le(QStringLiteral("$0.2\r\n#"))));
        QVERIFY(CopyBytes(work, QStringLiteral("about.txt")).contains(QFile::encodeName(work.path())));
    }

    // The next start asks once; Restore puts the changes in memory as unsaved changes, which closing
    // then asks about, and a complete save removes the copy. Discard removes it and loads the files.
    void nextStartOffersTheCopy_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("restore") << int(AnswerAccept);
        QTest::newRow("discard") << int(AnswerCancel);
    }

    void nextStartOffersTheCopy()
    {
        QFETCH(int, choice);
        TestWorkdir work;
        work.stageNewUser();
        {
            QProcess child;
            QVERIFY(StartEdited(child, work, QStringLiteral("Knee felt fine")));
            ::kill(pid_t(child.processId()), SIGTERM);
            QVERIFY(child.waitForFinished(30000));
        }
        const auto files = SnapshotFiles(work.path());

        answer = choice;
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(asked, QStringList{GetText(u"Global", u"RecoveryTitle")});
        auto now = SnapshotFiles(work.path());
        now.remove(QStringLiteral("/trevamo.lock"));
        QCOMPARE(now, files); // never over a data file by itself
        if (choice == AnswerCancel) {
            QVERIFY(!QFileInfo::exists(CopyFile(work, QString())));
            QCOMPARE(GetWidgetText(NotesEditor), QString());
            QVERIFY(!HasUnsavedChanges(s));
            StopWindow();
            return;
        }
        QCOMPARE(GetWidgetText(NotesEditor), QStringLiteral("Knee felt fine"));
        QVERIFY(HasUnsavedChanges(s));
        QCOMPARE(CopyBytes(work, NotesFileName), KneeNotes);

        answer = AnswerAccept; // Save
        DispatchEvent(s, CloseEvent);
        QCOMPARE(s.QuitRequested, 1);
        QCOMPARE(work.readFile(NotesFileName), KneeNotes);
        QVERIFY(!QFileInfo::exists(CopyFile(work, QString())));
        StopWindow();
    }

    // While the program runs the copy follows the changes at every tick of the timer; changes undone
    // by hand, a complete save and "Don't save" each leave no copy.
    void timerKeepsTheCopyUpToDate()
    {
        TestWorkdir work;
        work.stageNewUser();
        AppState s;
        QVERIFY(StartWindow(s));
        DispatchEvent(s, TimerEvent);
        QVERIFY(!QFileInfo::exists(CopyFile(work, QString())));

        SetWidgetText(NotesEditor, QStringLiteral("Knee felt fine"));
        DispatchEvent(s, TimerEvent);
        QCOMPARE(CopyBytes(work, NotesFileName), KneeNotes);
        SetWidgetText(NotesEditor, QStringLiteral("Knee felt better"));
        DispatchEvent(s, TimerEvent);
        QCOMPARE(CopyBytes(work, NotesFileName), Utf16Le(QStringLiteral("Knee felt better\r\n")));

        SetWidgetText(NotesEditor, QString());
        DispatchEvent(s, TimerEvent);
        QVERIFY(!QFileInfo::exists(CopyFile(work, QString())));

        SetWidgetText(NotesEditor, QStringLiteral("Knee felt fine"));
        DispatchEvent(s, TimerEvent);
        QVERIFY(QFileInfo::exists(CopyFile(work, NotesFileName)));
        SetWidgetText(NotesEditor, QStringLiteral("Knee felt fine, saved"));
        DispatchEvent(s, TimerEvent);
        answer = AnswerDiscard;
        DispatchEvent(s, CloseEvent);
        QCOMPARE(s.QuitRequested, 1);
        QVERIFY(!QFileInfo::exists(CopyFile(work, QString())));
        StopWindow();
    }

    // The desktop session's request to save before it ends writes the copy before it returns.
    void sessionEndWritesTheCopy()
    {
        TestWorkdir work;
        work.stageNewUser();
        static AppState s;
        QVERIFY(StartWindow(s));
        WatchForTheEnd(s);
        SetWidgetText(NotesEditor, QStringLiteral("Knee felt fine"));

        // The session manager object only passes through; the handler does not look at it.
        const QMetaMethod request = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
        alignas(std::max_align_t) char manager[256] = {};
        void* arguments[] = {nullptr, manager};
        QMetaObject::activate(qApp, request.enclosingMetaObject(),
                              request.methodIndex() - request.enclosingMetaObject()->methodOffset(), arguments);

        QCOMPARE(CopyBytes(work, NotesFileName), KneeNotes);
        QCOMPARE(work.readFile(NotesFileName), QByteArray()); // as the new user's data set has it
        StopWindow();
    }
};

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
