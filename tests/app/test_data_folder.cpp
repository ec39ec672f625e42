// The data folder of one's choice: for one start with --data-dir, for every start in trevamo.conf,
// and on the Options page, where choosing another folder copies the data there (asking before it
// replaces data that are there), switches to it, remembers it and leaves the old folder as it was.
// The daily backups' folder and how many are kept are chosen there too.
#include "app/dispatch.h"
#include "app/save_all.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "storage/user_config.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

const QDate Wednesday(2026, 12, 9);
const QByteArray Header = QByteArray("\xEF\xBB\xBF\r\n");

void Configure(const TestWorkdir& work, const QByteArray& lines)
{
    QVERIFY(QDir().mkpath(work.configPath() + QStringLiteral("/trevamo")));
    QFile config(work.configPath() + QStringLiteral("/trevamo/trevamo.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly) && config.write(Header + lines) == Header.size() + lines.size());
}

// Every file below folder but the lock.
QMap<QString, QByteArray> DataIn(const QString& folder)
{
    QMap<QString, QByteArray> files = SnapshotFiles(folder);
    files.remove(QStringLiteral("/trevamo.lock"));
    return files;
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;
    QStringList questions;
    QList<int> answers; // given in turn; cancel when none is left

    void click(WidgetId id)
    {
        QTest::mouseClick(NativeWidget(id), Qt::LeftButton, {}, QPoint(5, 5));
        DispatchPending(s);
    }

    // Chooses folder on the Options page.
    void choose(WidgetId link, const QString& folder)
    {
        SetFolderAnswer([folder](const QString&) { return folder; });
        click(OptionsLink);
        click(link);
    }

    QString field(WidgetId id) const { return NativeWidget(id)->toolTip(); }

  private Q_SLOTS:
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageNewUser();
        work->writeFile(NotesFileName, Utf16Le(QStringLiteral("Knee\r\n")));
        work->writeFile(QStringLiteral("saved/backups/history0.txt"), Utf16Le(QStringLiteral("$0.2\r\n")));
        PinToday(Wednesday);
        questions.clear();
        answers.clear();
        SetQuestionBoxRecorder([this](const QString& title, const QString& text) {
            questions.append(title + u'|' + text);
            return answers.isEmpty() ? int(AnswerCancel) : answers.takeFirst();
        });
        QVERIFY(StartWindow(s));
        work->clearMessages();
    }

    void cleanup()
    {
        StopWindow();
        SetQuestionBoxRecorder(nullptr);
        SetFolderAnswer(nullptr);
        PinToday(QDate());
        work.reset();
    }

    // Which folder a start uses: --data-dir (found from where it is given) before DataFolder in
    // trevamo.conf, else the folder it is started in; the installed launcher asks so.
    void startsChooseTheirFolder_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        QTest::newRow("neither") << QString() << QString() << QString();
        QTest::newRow("--data-dir") << QStringLiteral("usb/diary") << QString() << QStringLiteral("usb/diary");
        QTest::newRow("trevamo.conf") << QString() << QStringLiteral("sync") << QStringLiteral("sync");
        QTest::newRow("both") << QStringLiteral("usb/diary") << QStringLiteral("sync") << QStringLiteral("usb/diary");
    }

    void startsChooseTheirFolder()
    {
        QFETCH(QString, option);
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        QTemporaryDir elsewhere;
        if (!configured.isEmpty()) {
            QVERIFY(QDir().mkpath(elsewhere.filePath(configured)));
            Configure(*work, "DataFolder = " + elsewhere.filePath(configured).toUtf8() + "\r\n");
        }
        QStringList arguments;
        if (!option.isEmpty())
            arguments << QStringLiteral("--data-dir") << option;

        const CommandOutcome asked =
            RunTrevamo(elsewhere.path(), arguments + QStringList{QStringLiteral("--data-folder")});

        QCOMPARE(asked.exitCode, 0);
        QCOMPARE(asked.output, (expected.isEmpty() ? QString() : elsewhere.filePath(expected)) + u'\n');
        QCOMPARE(asked.errors, QString());
    }

    // The window's start changes into the chosen folder first: its lock and its files are there.
    void windowStartsInTheChosenFolder_data()
    {
        QTest::addColumn<bool>("byOption");
        QTest::newRow("--data-dir") << true;
        QTest::newRow("trevamo.conf") << false;
    }

    void windowStartsInTheChosenFolder()
    {
        QFETCH(bool, byOption);
        StopWindow();
        QTemporaryDir elsewhere;
        if (!byOption)
            Configure(*work, "DataFolder = " + work->path().toUtf8() + "\r\n");
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(elsewhere.path());
        program.start(QStringLiteral(TREVAMO_BINARY),
                      byOption ? QStringList{QStringLiteral("--data-dir"), work->path()} : QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(work->exists(QStringLiteral("trevamo.lock")), 20000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!work->exists(QStringLiteral("trevamo.lock")));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A configured folder that is missing (a drive not connected) ends the start with a message that
    // names it; no empty diary is begun anywhere.
    void missingConfiguredFolderEndsTheStart()
    {
        QTemporaryDir elsewhere;
        const QString usb = elsewhere.filePath(QStringLiteral("usb/trevamo"));
        Configure(*work, "DataFolder = " + usb.toUtf8() + "\r\n");
        for (const QStringList& arguments : {QStringList(), QStringList{QStringLiteral("--data-folder")},
                                             QStringList{QStringLiteral("--list-backups")}}) {
            const CommandOutcome start = RunTrevamo(elsewhere.path(), arguments);
            QCOMPARE(start.exitCode, 1);
            QVERIFY2(start.errors.startsWith(QStringLiteral("trevamo: the data folder ") + usb),
                     qPrintable(start.errors));
        }
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The export reads the chosen folder and writes the file named from where it was given.
    void exportFindsItsFileFromWhereItWasGiven()
    {
        QTemporaryDir elsewhere;
        const CommandOutcome exported =
            RunTrevamo(elsewhere.path(), {QStringLiteral("--data-dir"), work->path(), QStringLiteral("--export-csv"),
                                          QStringLiteral("out.csv")});
        QCOMPARE(exported.exitCode, 0);
        QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("out.csv"))));
        QVERIFY(!work->exists(QStringLiteral("out.csv")));
    }

    // An empty folder chosen on the page receives the data, pictures, language files and backups
    // byte for byte; the program works there from now on and at the next start, and the old folder
    // is as it was.
    void pageCopiesIntoAnEmptyFolder()
    {
        QTemporaryDir chosen;
        const auto before = DataIn(work->path());

        choose(DataFolderLink, chosen.path());

        QCOMPARE(DataIn(chosen.path()), before);
        QCOMPARE(SnapshotFiles(work->path()), before);
        QCOMPARE(QDir::currentPath(), QDir(chosen.path()).canonicalPath());
        QVERIFY(QFile::exists(chosen.filePath(QStringLiteral("trevamo.lock"))));
        QCOMPARE(ReadUserConfig().dataFolder, QDir(chosen.path()).canonicalPath());
        QCOMPARE(field(DataFolderField), QDir(chosen.path()).canonicalPath());
        QCOMPARE(GetWidgetText(NotesEditor), QStringLiteral("Knee"));
        QCOMPARE(questions, QStringList());
        QCOMPARE(work->messages().size(), 1);
        QVERIFY(work->messages().first().text.contains(chosen.path()));
    }

    // Unsaved changes are saved in the folder in use first, after a question.
    void unsavedChangesAreSavedFirst_data()
    {
        QTest::addColumn<int>("given");
        QTest::newRow("save and change") << int(AnswerAccept);
        QTest::newRow("cancel") << int(AnswerCancel);
    }

    void unsavedChangesAreSavedFirst()
    {
        QFETCH(int, given);
        QTemporaryDir chosen;
        SetWidgetText(NotesEditor, QStringLiteral("Knee, better"));
        answers = {given};
        const auto before = SnapshotFiles(work->path());

        choose(DataFolderLink, chosen.path());

        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(GetText(u"Options", u"SaveFirst")));
        const QByteArray notes = Utf16Le(QStringLiteral("Knee, better\r\n"));
        if (given == AnswerAccept) {
            QCOMPARE(work->readFile(NotesFileName), notes);
            QCOMPARE(DataIn(chosen.path()).value(u'/' + NotesFileName), notes);
            QVERIFY(!HasUnsavedChanges(s));
        } else {
            QCOMPARE(SnapshotFiles(work->path()), before);
            QCOMPARE(QDir(chosen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            QCOMPARE(QDir::currentPath(), QDir(work->path()).canonicalPath());
            QCOMPARE(GetWidgetText(NotesEditor), QStringLiteral("Knee, better"));
        }
    }

    // A folder that holds a diary already: use it, replace it (its files kept first), or cancel.
    void folderWithADiaryAsks_data()
    {
        QTest::addColumn<int>("given");
        QTest::newRow("use the diary there") << int(AnswerAccept);
        QTest::newRow("replace it") << int(AnswerDiscard);
        QTest::newRow("cancel") << int(AnswerCancel);
    }

    void folderWithADiaryAsks()
    {
        QFETCH(int, given);
        QTemporaryDir chosen;
        const QByteArray theirs = Utf16Le(QStringLiteral("From the laptop\r\n"));
        QVERIFY(QDir().mkpath(chosen.filePath(QStringLiteral("saved/backups"))));
        for (const auto& [name, bytes] : {std::pair{NotesFileName, theirs},
                                          std::pair{QStringLiteral("ini.ini"), QByteArray("Language = Deutsch")}}) {
            QFile file(chosen.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        const auto mine = DataIn(work->path());
        const auto there = SnapshotFiles(chosen.path());
        answers = {given};

        choose(DataFolderLink, chosen.path());

        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().startsWith(GetText(u"Options", u"HoldsDataTitle") + u'|'));
        QCOMPARE(DataIn(work->path()), mine);
        if (given == AnswerCancel) {
            QCOMPARE(SnapshotFiles(chosen.path()), there);
            QCOMPARE(QDir::currentPath(), QDir(work->path()).canonicalPath());
            QCOMPARE(ReadUserConfig().dataFolder, QString());
            return;
        }
        QCOMPARE(QDir::currentPath(), QDir(chosen.path()).canonicalPath());
        QCOMPARE(ReadUserConfig().dataFolder, QDir(chosen.path()).canonicalPath());
        const auto now = DataIn(chosen.path());
        // The pictures and language files come along where they are missing, whatever the answer.
        QCOMPARE(now.value(QStringLiteral("/media/avatar.png")), mine.value(QStringLiteral("/media/avatar.png")));
        if (given == AnswerAccept) {
            QCOMPARE(now.value(u'/' + NotesFileName), theirs);
            QCOMPARE(GetWidgetText(NotesEditor), QStringLiteral("From the laptop"));
            QCOMPARE(s.Language, QStringLiteral("Deutsch"));
            QVERIFY(!now.contains(u'/' + HistoryFileName));
        } else {
            for (auto it = mine.begin(); it != mine.end(); ++it)
                QCOMPARE(now.value(it.key()), it.value());
            const QStringList kept = QDir(chosen.filePath(QStringLiteral("saved/backups")))
                                         .entryList({QStringLiteral("replaced-*")}, QDir::Dirs);
            QCOMPARE(kept.size(), 1);
            const QString in = QStringLiteral("/saved/backups/") + kept.first() + u'/';
            QCOMPARE(now.value(in + NotesFileName), theirs);
            QCOMPARE(now.value(in + QStringLiteral("ini.ini")), QByteArray("Language = Deutsch"));
            QCOMPARE(GetWidgetText(NotesEditor), QStringLiteral("Knee"));
        }
    }

    // Nothing changes for a folder inside the one in use, nor for one another copy runs in.
    void unusableFoldersChangeNothing_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside the folder in use") << true;
        QTest::newRow("another copy runs there") << false;
    }

    void unusableFoldersChangeNothing()
    {
        QFETCH(bool, inside);
        QTemporaryDir chosen;
        QProcess holder;
        QString target = chosen.path();
        if (inside) {
            target = work->path() + QStringLiteral("/saved/elsewhere");
            QVERIFY(QDir().mkpath(target));
        } else {
            holder.start(QStringLiteral("flock"), {chosen.filePath(QStringLiteral("trevamo.lock")),
                                                   QStringLiteral("sleep"), QStringLiteral("60")});
            QVERIFY(holder.waitForStarted());
            QTRY_VERIFY(QFile::exists(chosen.filePath(QStringLiteral("trevamo.lock"))));
        }
        const auto before = SnapshotFiles(work->path());
        const auto there = SnapshotFiles(chosen.path());

        choose(DataFolderLink, target);

        QCOMPARE(work->messages().size(), 1);
        QCOMPARE(SnapshotFiles(work->path()), before);
        QCOMPARE(SnapshotFiles(chosen.path()), there);
        QCOMPARE(QDir::currentPath(), QDir(work->path()).canonicalPath());
        QCOMPARE(ReadUserConfig().dataFolder, QString());
        holder.kill();
        holder.waitForFinished();
    }

    // The daily backups' folder and how many are kept are this computer's: remembered at once, and
    // the next first save of a day goes there.
    void backupFolderAndNumberAreRemembered()
    {
        QTemporaryDir chosen;
        choose(BackupFolderLink, chosen.path());
        QCOMPARE(field(BackupFolderField), QDir(chosen.path()).canonicalPath());
        static_cast<QSpinBox*>(NativeWidget(BackupsKeptSpin))->stepDown();
        DispatchPending(s);
        const UserConfig config = ReadUserConfig();
        QCOMPARE(config.backupFolder, QDir(chosen.path()).canonicalPath());
        QCOMPARE(config.backupsKept, 29);
        QCOMPARE(config.dataFolder, QString());

        QVERIFY(SaveAll(s));
        QCOMPARE(QDir(chosen.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(!work->exists(QStringLiteral("saved/backups/daily")));

        // Chosen back, the default needs no entry.
        QVERIFY(QDir().mkpath(work->path() + QStringLiteral("/saved/backups/daily")));
        choose(BackupFolderLink, work->path() + QStringLiteral("/saved/backups/daily"));
        QCOMPARE(ReadUserConfig().backupFolder, QString());
    }
};

QTEST_MAIN(TestDataFolder)
#include "test_data_folder.moc"
