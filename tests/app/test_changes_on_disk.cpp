// Data files changed behind the program's back while it runs, as another computer's save arrives
// through a sync tool (a temporary file renamed over the old one) or an editor writes in place: a
// save never writes over them silently. Changed files that hold unsaved changes here bring the
// question; its three answers leave the files as they say. Conflict copies are named to the user.
#include "app/other_changes.h"
#include "app/other_changes_view.h"
#include "app/save_all.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "storage/sync_conflicts.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QDate Wednesday(2026, 12, 9);
const QByteArray TheirNotes = Utf16Le(QStringLiteral("Written on the laptop\r\n"));
const QByteArray MyNotes = Utf16Le(QStringLiteral("Typed here\r\n"));

enum class Replaced
{
    ByRename,       // as Syncthing does: a temporary name in the same folder, renamed over the file
    InPlace,        // an editor that writes into the file itself
    InPlaceTimeBack // the same size, and the file's time set back to what it was
};

// Puts bytes into path the way how says.
void Replace(const QString& path, const QByteArray& bytes, Replaced how)
{
    if (how == Replaced::ByRename) {
        const QFileInfo file(path);
        const QString temporary =
            file.path() + QStringLiteral("/.syncthing.") + file.fileName() + QStringLiteral(".tmp");
        QFile part(temporary);
        QVERIFY(part.open(QIODevice::WriteOnly) && part.write(bytes) == bytes.size());
        part.close();
        QVERIFY(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0);
        return;
    }
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.write(bytes) == bytes.size() && file.resize(bytes.size()));
    file.close();
    if (how == Replaced::InPlaceTimeBack) {
        QCOMPARE(qint64(before.st_size), qint64(bytes.size()));
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }
}

// The conflict copies of a file in the folder it is in.
QStringList CopiesOf(const QString& stem)
{
    return QDir(QStringLiteral("saved")).entryList({stem + QStringLiteral(".sync-conflict-*")}, QDir::Files);
}

} // namespace

class TestChangesOnDisk : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;
    QStringList questions;
    int answer = AnswerCancel;

    QString message(int index) const
    {
        const auto& messages = work->messages();
        return index < messages.size() ? messages[index].title + u'|' + messages[index].text : QString();
    }

    // Handles what the toolkit and the folder watch deliver until cond holds.
    bool dispatchUntil(const std::function<bool()>& cond)
    {
        for (int i = 0; i < 500 && !cond(); ++i) {
            QTest::qWait(10);
            DispatchPending(s);
        }
        return cond();
    }

  private Q_SLOTS:
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageNewUser();
        work->writeFile(NotesFileName, Utf16Le(QStringLiteral("Before\r\n")));
        PinToday(Wednesday);
        questions.clear();
        answer = AnswerCancel;
        SetQuestionBoxRecorder([this](const QString& title, const QString& text) {
            questions.append(title + u'|' + text);
            return answer;
        });
        QVERIFY(StartWindow(s));
        work->clearMessages();
    }

    void cleanup()
    {
        StopWindow();
        SetQuestionBoxRecorder(nullptr);
        PinToday(QDate());
        work.reset();
    }

    void theQuestionsAnswers_data()
    {
        QTest::addColumn<Replaced>("how");
        QTest::addColumn<int>("given");
        for (const auto& [how, name] :
             {std::pair{Replaced::ByRename, "renamed over"}, std::pair{Replaced::InPlace, "written in place"},
              std::pair{Replaced::InPlaceTimeBack, "same size, time set back"}}) {
            QTest::addRow("%s, load the other version", name) << how << int(AnswerAccept);
            QTest::addRow("%s, keep this version", name) << how << int(AnswerDiscard);
            QTest::addRow("%s, cancel", name) << how << int(AnswerCancel);
        }
    }

    // The notes were typed here and saved on another computer meanwhile.
    void theQuestionsAnswers()
    {
        QFETCH(Replaced, how);
        QFETCH(int, given);
        // Time set back, the notes keep their size too.
        const QString theirText =
            how == Replaced::InPlaceTimeBack ? QStringLiteral("Laptop") : QStringLiteral("Laptop save");
        const QByteArray theirs = Utf16Le(theirText + QStringLiteral("\r\n"));
        const QString mine = QStringLiteral("Typed here");
        SetWidgetText(NotesEditor, mine);
        Replace(NotesFileName, theirs, how);
        const auto before = SnapshotFiles(work->path());
        answer = given;

        const bool saved = SaveAndRemember(s);

        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().startsWith(GetText(u"Global", u"ChangedTitle") + u'|'),
                 qPrintable(questions.first()));
        QVERIFY2(questions.first().contains(NotesFileName), qPrintable(questions.first()));
        const QStringList copies = CopiesOf(QStringLiteral("notes"));
        switch (given) {
        case AnswerAccept: // the other version is shown and saved; what was typed is in the copy
            QVERIFY(saved);
            QCOMPARE(work->readFile(NotesFileName), theirs);
            QCOMPARE(GetWidgetText(NotesEditor), theirText);
            QCOMPARE(copies.size(), 1);
            QCOMPARE(work->readFile(QStringLiteral("saved/") + copies.first()), Utf16Le(mine + QStringLiteral("\r\n")));
            QVERIFY2(message(0).contains(copies.first()), qPrintable(message(0)));
            QVERIFY(!HasUnsavedChanges(s));
            break;
        case AnswerDiscard: // this version is saved; the other one is in the copy
            QVERIFY(saved);
            QCOMPARE(work->readFile(NotesFileName), Utf16Le(mine + QStringLiteral("\r\n")));
            QCOMPARE(copies.size(), 1);
            QCOMPARE(work->readFile(QStringLiteral("saved/") + copies.first()), theirs);
            QVERIFY2(message(0).contains(copies.first()), qPrintable(message(0)));
            break;
        default: // nothing written at all, the typed notes still unsaved; the next save asks again
            QVERIFY(!saved);
            QCOMPARE(SnapshotFiles(work->path()), before);
            QCOMPARE(GetWidgetText(NotesEditor), mine);
            QVERIFY(HasUnsavedChanges(s));
            QVERIFY(!SaveAndRemember(s));
            QCOMPARE(questions.size(), 2);
            break;
        }
        // Every copy is in the data files' own format and named the way Syncthing names its own.
        for (const QString& copy : copies)
            QVERIFY2(QRegularExpression(QStringLiteral("^notes\\.sync-conflict-\\d{8}-\\d{6}-trevamo\\.txt$"))
                         .match(copy)
                         .hasMatch(),
                     qPrintable(copy));
    }

    // A changed file without unsaved changes here loses nothing by being loaded: no question, the
    // user is told, and what is unsaved in other files stays unsaved and is saved.
    void changeWithoutUnsavedEditsThereIsLoaded()
    {
        const QByteArray theirPlan = Utf16Le(QStringLiteral("$0.2\r\n=Monday\r\nLaufen|-1|5|\r\n=Tuesday\r\n\r\n"
                                                            "=Wednesday\r\n\r\n=Thursday\r\n\r\n=Friday\r\n\r\n"
                                                            "=Saturday\r\n\r\n=Sunday\r\n\r\n"));
        SetWidgetText(NotesEditor, QStringLiteral("Typed here"));
        Replace(PlanFileName, theirPlan, Replaced::ByRename);

        QVERIFY(SaveAndRemember(s));

        QCOMPARE(questions, QStringList());
        QCOMPARE(work->readFile(PlanFileName), theirPlan);
        QCOMPARE(work->readFile(NotesFileName), MyNotes);
        QCOMPARE(s.WeeklyPlan[0], QStringLiteral("Laufen|-1|5|"));
        QCOMPARE(work->messages().size(), 1);
        QVERIFY2(message(0).contains(PlanFileName), qPrintable(message(0)));
        QCOMPARE(CopiesOf(QStringLiteral("*")), QStringList());
    }

    // Exactly as Syncthing brings another computer's save in: a temporary file renamed over the old
    // one, and a conflict copy of the version that lost. The folder watch notices both while the
    // program only waits; with nothing unsaved the new notes show, and the copy is named.
    void folderWatchNoticesWhatASyncToolDoes()
    {
        WatchDataFolder();
        Replace(NotesFileName, TheirNotes, Replaced::ByRename);
        const QString conflict = QStringLiteral("saved/notes.sync-conflict-20261209-101112-ABCDEFG.txt");
        work->writeFile(conflict, Utf16Le(QStringLiteral("Before, edited\r\n")));

        QVERIFY(dispatchUntil([&] { return work->messages().size() == 2; }));

        QVERIFY2(message(0).contains(conflict), qPrintable(message(0)));
        QVERIFY2(message(0).startsWith(GetText(u"Global", u"ConflictsTitle")), qPrintable(message(0)));
        QVERIFY2(message(1).contains(NotesFileName), qPrintable(message(1)));
        QCOMPARE(GetWidgetText(NotesEditor), QStringLiteral("Written on the laptop"));
        QVERIFY(!HasUnsavedChanges(s));

        // With the notes typed here, the next change brings the question at once; cancelled, it
        // leaves everything as it is, and the copy is not named twice.
        SetWidgetText(NotesEditor, QStringLiteral("Typed here"));
        Replace(NotesFileName, Utf16Le(QStringLiteral("Second laptop save\r\n")), Replaced::ByRename);
        QVERIFY(dispatchUntil([&] { return questions.size() == 1; }));
        QTest::qWait(400);
        DispatchPending(s);
        QCOMPARE(work->messages().size(), 2);
        QCOMPARE(GetWidgetText(NotesEditor), QStringLiteral("Typed here"));
        QCOMPARE(work->readFile(NotesFileName), Utf16Le(QStringLiteral("Second laptop save\r\n")));
    }

    // The program's own saves are no change from outside, however often the watch reports them.
    void ownSavesAskNothing()
    {
        WatchDataFolder();
        for (const QString& notes : {QStringLiteral("One"), QStringLiteral("Two")}) {
            SetWidgetText(NotesEditor, notes);
            QVERIFY(SaveAndRemember(s));
            QTest::qWait(400);
            DispatchPending(s);
        }
        QCOMPARE(questions, QStringList());
        QCOMPARE(work->messages().size(), 0);
    }

    // The save counter counts every computer's saves: one changed on disk continues, unasked.
    void counterFileIsTakenOver()
    {
        QByteArray counter = Utf16Le(QStringLiteral("$0.2\r\n"));
        counter += QByteArray("\x00\x28\x00\x00\x00", 5);
        Replace(CounterFileName, counter, Replaced::ByRename);
        QVERIFY(SaveAndRemember(s));
        QCOMPARE(questions, QStringList());
        QCOMPARE(work->readFile(CounterFileName).right(4), QByteArray("\x29\x00\x00\x00", 4));
    }

    // A file changed between the question and the moment it is written over is kept as well.
    void changeInTheLastMomentIsKept()
    {
        Replace(NotesFileName, TheirNotes, Replaced::InPlace);
        QStringList kept;
        QVERIFY(KeepLateChange(s, NotesData, kept));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(work->readFile(kept.first()), TheirNotes);
    }

    void conflictCopiesAreNamedAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("named");
        QTest::newRow("Syncthing") << QStringLiteral("saved/history.sync-conflict-20261209-101112-ABCDEFG.txt") << true;
        QTest::newRow("Trevamo") << QStringLiteral("saved/notes.sync-conflict-20261209-101112-trevamo.txt") << true;
        QTest::newRow("Dropbox") << QStringLiteral("saved/history (Mara's conflicted copy 2026-12-09).txt") << true;
        QTest::newRow("Nextcloud") << QStringLiteral("ini (conflicted copy 2026-12-09 101112).ini") << true;
        QTest::newRow("a picture") << QStringLiteral("media/avatar.sync-conflict-20261209-101112-ABCDEFG.png") << true;
        QTest::newRow("the user's own copy") << QStringLiteral("saved/history.txt.backup") << false;
        QTest::newRow("Syncthing's temporary file") << QStringLiteral("saved/.syncthing.history.txt.tmp") << false;
        QTest::newRow("the lock") << QStringLiteral("trevamo.sync-conflict-20261209-101112-ABCDEFG.lock") << false;
        QTest::newRow("a backup") << QStringLiteral("saved/backups/history.sync-conflict-20261209-101112-AB.txt")
                                  << false;
    }

    void conflictCopiesAreNamedAtStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, named);
        StopWindow();
        work->writeFile(name, "another version");
        s = AppState();
        QVERIFY(StartWindow(s));
        if (!named) {
            QCOMPARE(work->messages().size(), 0);
            return;
        }
        QCOMPARE(work->messages().size(), 1);
        QCOMPARE(message(0), GetText(u"Global", u"ConflictsTitle") + u'|' +
                                 FillPlaceholders(GetText(u"Global", u"Conflicts"), name, QString()));
        // Named once in a run.
        ReportConflictCopies(s);
        QCOMPARE(work->messages().size(), 1);
    }

    void conflictCopyNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("history") << HistoryFileName
                                 << QStringList{
                                        QStringLiteral("saved/history.sync-conflict-20261209-071502-trevamo.txt"),
                                        QStringLiteral("saved/history.sync-conflict-20261209-071502-2-trevamo.txt")};
        QTest::newRow("ini.ini") << QStringLiteral("ini.ini")
                                 << QStringList{QStringLiteral("ini.sync-conflict-20261209-071502-trevamo.ini"),
                                                QStringLiteral("ini.sync-conflict-20261209-071502-2-trevamo.ini")};
    }

    // Named as Syncthing names its own, so every tool and the user recognise them; never over another.
    void conflictCopyNames()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        const QDateTime time(Wednesday, QTime(7, 15, 2));
        QCOMPARE(ConflictCopyName(path, time), names[0]);
        work->writeFile(names[0], "kept");
        QCOMPARE(ConflictCopyName(path, time), names[1]);
        QVERIFY(IsConflictCopy(QFileInfo(names[1]).fileName()));
    }
};

QTEST_MAIN(TestChangesOnDisk)
#include "test_changes_on_disk.moc"
