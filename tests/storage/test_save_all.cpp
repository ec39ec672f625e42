// Saving everything behind the save button: the order, the pictures, the backups every so many saves,
// and what a save that fails or is cut off leaves on disk.
#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "storage/file_size_limit.h"
#include "storage/save_all.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/exercises.h"
#include "training/today.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// A Wednesday; this week's Monday is day 65 of the year.
const QDate Wednesday(2023, 3, 8);

// The smallest free number is 0, so this is the name the first backup takes while the backups
// folder holds no numbered file.
const QString FirstBackup = QStringLiteral("saved/backups/history0.txt");
// Header as UTF-16LE bytes; it opens the history, exercise, plan, profile and counter files, while
// the notes file is written without it.
const QByteArray Header = Utf16Le(QStringLiteral("$0.2\r\n"));
// The five data files in the order their failure messages come in failuresAreReportedInOrder.
const QStringList DataFiles{ExerciseFileName, HistoryFileName, PlanFileName, NotesFileName, ProfileFileName};

// The expected message: the Errors text for key, with path filled into the first placeholder and
// an empty second one.
QString ErrorText(QStringView key, const QString& path)
{
    return FillPlaceholders(GetText(u"Errors", key), path, QString());
}

QStringList MessageTexts(const TestWorkdir& work)
{
    QStringList texts;
    for (const RecordedMessage& m : work.messages())
        texts.append(m.text);
    return texts;
}

// Clears every write permission so opening the file for writing fails; a failed QVERIFY here
// returns from this helper only, and the calling test goes on.
void MakeReadOnly(const QString& path)
{
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

// Counts files only, relative to the current directory like the other relative paths here, so
// folders inside backups are not counted.
int BackupCount()
{
    return int(QDir(QStringLiteral("saved/backups")).entryList(QDir::Files).size());
}

// One history week as the history file holds it, with Monday's exercises and Wednesday's diary line.
QString WeekText(int start, const QString& monday, const QString& wednesdayDiary)
{
    static const char* const keys[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // Example: WeekText(65, "Squat|3|10|slow", "") starts
    // "#65\r\n=Monday\r\nSquat|3|10|slow\r\n\r\n=Tuesday\r\n\r\n\r\n"; each day has a key line, an
    // exercises line and a diary line.
    QString text = u'#' + QString::number(start) + QStringLiteral("\r\n");
    for (int day = 0; day < 7; ++day) {
        text += u'=' + QString::fromLatin1(keys[day]) + QStringLiteral("\r\n");
        text += (day == 0 ? monday : QString()) + QStringLiteral("\r\n");
        text += (day == 2 ? wednesdayDiary : QString()) + QStringLiteral("\r\n");
    }
    return text;
}

// "<missing>" stands for an absent file, so comparing two snapshots also catches a file that
// appeared or vanished.
QMap<QString, QByteArray> ProgramFiles(const TestWorkdir& work)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : DataFiles + QStringList{QStringLiteral("ini.ini"), CounterFileName, FirstBackup})
        files.insert(name, work.exists(name) ? work.readFile(name) : QByteArray("<missing>"));
    return files;
}

} // namespace

class TestSaveAll : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // ErrorText and the expected messages read the string table through GetText, so it is loaded
    // once for the whole run.
    void initTestCase() { LoadStringTable(QString()); }

    // Day 65 is this Wednesday's Monday, the week start that AddWeek and WeekText use below.
    void init() { PinToday(Wednesday); }

    void cleanup()
    {
        StopWindow();
        PinToday(QDate());
    }

    void backupEverySoManySaves_data()
    {
        QTest::addColumn<int>("backupEvery");
        QTest::addColumn<int>("saveCount");
        QTest::addColumn<QList<int>>("counts");  // SaveCount after each save
        QTest::addColumn<QList<int>>("backups"); // backup files after each save
        // Rule traced by the rows: a save whose SaveCount has reached BackupEvery makes a backup
        // and sets the count to 1, any other save adds 1. Starting at 84 with 85, the first save
        // gives 85, the second backs up and gives 1, the third gives 2.
        QTest::newRow("every 85, at 84") << 85 << 84 << QList<int>{85, 1, 2} << QList<int>{0, 1, 1};
        QTest::newRow("every save from the second on") << 1 << 0 << QList<int>{1, 1, 1} << QList<int>{0, 1, 2};
        // 50 is already past 10, so the very first save backs up and restarts the count at 1.
        QTest::newRow("lowered below the count") << 10 << 50 << QList<int>{1, 2} << QList<int>{1, 1};
        // With BackupEvery 0 the count never moves and no counter file is written.
        QTest::newRow("off") << 0 << 500 << QList<int>{500, 500} << QList<int>{0, 0};
    }

    void backupEverySoManySaves()
    {
        QFETCH(int, backupEvery);
        QFETCH(int, saveCount);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, backups);
        TestWorkdir work;
        AppState s;
        AddWeek(s, 65);
        s.TrainingHistory[0].days[0].exercises = QStringLiteral("Squat|3|10|slow");
        s.BackupEvery = backupEvery;
        s.SaveCount = saveCount;
        s.TutorialActive = 0;
        // The history is saved before the counter, so a backup has a history file to copy, and the
        // copy is compared byte for byte at the end.
        SaveHistoryFile(s, false);
        for (int i = 0; i < counts.size(); ++i) {
            SaveCounterFile(s);
            QCOMPARE(s.SaveCount, counts[i]);
            QCOMPARE(BackupCount(), backups[i]);
            if (backupEvery == 0) {
                QVERIFY(!work.exists(CounterFileName));
                continue;
            }
            // Counter file layout: Header, one zero byte, then SaveCount as a little-endian 32-bit
            // integer.
            QByteArray count(4, 0);
            qToLittleEndian<int32_t>(counts[i], count.data());
            QCOMPARE(work.readFile(CounterFileName), Header + '\0' + count);
        }
        if (backups.last() > 0)
            QCOMPARE(work.readFile(FirstBackup), work.readFile(HistoryFileName));
        QVERIFY(work.messages().isEmpty());
    }

    void backupTakesTheSmallestFreeNumber_data()
    {
        // A name alone is a backup file holding Header, ":empty" makes it zero bytes and a
        // trailing '/' makes it a folder.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << QStringList() << QStringLiteral("saved/backups/history0.txt");
        QTest::newRow("0 and 2") << QStringList{QStringLiteral("history0.txt"), QStringLiteral("history2.txt")}
                                 << QStringLiteral("saved/backups/history1.txt");
        QTest::newRow("0 to 2") << QStringList{QStringLiteral("history0.txt"), QStringLiteral("history1.txt"),
                                               QStringLiteral("history2.txt")}
                                << QStringLiteral("saved/backups/history3.txt");
        // Number N is taken by any entry named historyN.txt, even an empty file or a folder.
        QTest::newRow("an empty file counts")
            << QStringList{QStringLiteral("history0.txt:empty")} << QStringLiteral("saved/backups/history1.txt");
        QTest::newRow("a folder counts") << QStringList{QStringLiteral("history0.txt/")}
                                         << QStringLiteral("saved/backups/history1.txt");
        // history.txt and history00.txt do not take 0, so the first free number stays 0.
        QTest::newRow("other names do not")
            << QStringList{QStringLiteral("history.txt"), QStringLiteral("history00.txt")}
            << QStringLiteral("saved/backups/history0.txt");
    }

    void backupTakesTheSmallestFreeNumber()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, name);
        TestWorkdir work;
        for (const QString& entry : present) {
            // section(':', 0, 0) drops the ":empty" suffix, leaving the file or folder name.
            const QString path = QStringLiteral("saved/backups/") + entry.section(u':', 0, 0);
            if (path.endsWith(u'/'))
                QVERIFY(QDir().mkpath(path));
            else
                work.writeFile(path, entry.endsWith(QStringLiteral(":empty")) ? QByteArray() : Header);
        }
        QCOMPARE(BackupFileName(), name);
    }

    void backupIntoAMissingFolderIsReported()
    {
        TestWorkdir work;
        // With the backups folder gone and SaveCount at BackupEvery, this save tries a backup that
        // cannot be written.
        QVERIFY(QDir(QStringLiteral("saved/backups")).removeRecursively());
        AppState s;
        AddWeek(s, 65);
        s.BackupEvery = 3;
        s.SaveCount = 3;
        SaveCounterFile(s);
        QCOMPARE(s.SaveCount, 1); // the next backup comes after another full interval
        QCOMPARE(work.readFile(CounterFileName), Header + QByteArray("\x01\x01\x00\x00\x00", 5));
        QCOMPARE(MessageTexts(work), QStringList{ErrorText(u"SaveHistory", FirstBackup)});
        // The failed backup is reported, and the missing folder is not created.
        QVERIFY(!work.exists(QStringLiteral("saved/backups")));
    }

    void savesEveryFileWithTheEditorTexts()
    {
        TestWorkdir work;
        work.stageFreshData();
        AppState s;
        QVERIFY(StartWindow(s));
        // With Wednesday pinned the selected day starts as 2, counting Monday as 0.
        QCOMPARE(s.SelectedDay, 2);
        AddExercise(s, QStringLiteral("Squat"), 3, 10, QStringLiteral("slow"));
        s.TrainingHistory[0].days[0].exercises = QStringLiteral("Squat|3|10|slow");
        s.ProfileName = QStringLiteral("Mara");
        // The notes are set only in the editor, not in AppState, so the file below shows SaveAll
        // takes the text from the editor.
        SetWidgetText(NotesEditor, QStringLiteral("Notiz\r\nzwei"));
        // Typed and saved at once: the editor never lost the focus, so no event handed the text over.
        SetWidgetText(DiaryEditor, QStringLiteral("Heute 5 km\r\nlocker"));
        work.clearMessages();

        SaveAll(s);

        QCOMPARE(MessageTexts(work), QStringList());
        // The diary's CRLF is stored as QChar(7), which keeps the whole diary on Wednesday's
        // single diary line.
        QCOMPARE(work.readFile(HistoryFileName),
                 Header + Utf16Le(WeekText(65, QStringLiteral("Squat|3|10|slow"),
                                           QStringLiteral("Heute 5 km") + QChar(7) + QStringLiteral("locker"))));
        QCOMPARE(work.readFile(ExerciseFileName), Header + Utf16Le(QStringLiteral("Squat|3|10|slow\r\n")));
        QCOMPARE(work.readFile(PlanFileName),
                 Header + Utf16Le(QStringLiteral("=Monday\r\n\r\n=Tuesday\r\n\r\n=Wednesday\r\n\r\n=Thursday\r\n\r\n"
                                                 "=Friday\r\n\r\n=Saturday\r\n\r\n=Sunday\r\n\r\n")));
        // The notes file has no Header, and the text gets one CRLF appended.
        QCOMPARE(work.readFile(NotesFileName), Utf16Le(QStringLiteral("Notiz\r\nzwei\r\n")));
        QCOMPARE(
            work.readFile(QStringLiteral("ini.ini")),
            QByteArray("\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\nLanguage = English\r\nColor = 1\r\nBackups = 85\r\n"));
        QCOMPARE(work.readFile(ProfileFileName), Header + Utf16Le(QStringLiteral("Mara\r\nDein Motto\r\n")));
        QCOMPARE(work.readFile(CounterFileName), Header + QByteArray("\x01\x01\x00\x00\x00", 5));
        QCOMPARE(PictureImage(SaveButton), s.SaveImage);
    }

    void notesRoundTrip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one line") << QStringLiteral("Ziele") << QStringLiteral("Ziele");
        // A trailing CRLF survives because saving adds one more and loading takes one off:
        // "Ziele\r\n" is stored as "Ziele\r\n\r\n". Lone CR and lone LF both load back as CRLF.
        QTest::newRow("ends with a line break") << QStringLiteral("Ziele\r\n") << QStringLiteral("Ziele\r\n");
        QTest::newRow("empty lines") << QStringLiteral("a\r\n\r\n\r\nb") << QStringLiteral("a\r\n\r\n\r\nb");
        QTest::newRow("lone CR and LF") << QStringLiteral("a\rb\nc") << QStringLiteral("a\r\nb\r\nc");
    }

    void notesRoundTrip()
    {
        QFETCH(QString, typed);
        QFETCH(QString, loaded);
        TestWorkdir work;
        work.stageFreshData();
        AppState s;
        QVERIFY(StartWindow(s));
        SetWidgetText(NotesEditor, typed);
        SaveNotesFile(s);
        QCOMPARE(LoadNotesFile(s), 1);
        QCOMPARE(s.NotesText, loaded);
    }

    // Every failure has its own message, in the order of the save, and the rest is still saved; the
    // button shows the saving picture from the notes on.
    void failuresAreReportedInOrder()
    {
        TestWorkdir work;
        work.stageFreshData();
        AppState s;
        QVERIFY(StartWindow(s));
        // With all five data files read-only and the backups folder gone, every write fails;
        // SaveCount equal to BackupEvery also makes a backup due, so six failures come.
        for (const QString& name : DataFiles)
            MakeReadOnly(name);
        QVERIFY(QDir(QStringLiteral("saved/backups")).removeRecursively());
        s.BackupEvery = 2;
        s.SaveCount = 2;
        QList<ImageHandle> pictures;
        QStringList texts;
        // The recorder grabs the button picture as each message appears, showing when the picture
        // switches.
        SetMessageBoxRecorder([&](const QString&, const QString& text) {
            texts.append(text);
            pictures.append(PictureImage(SaveButton));
        });
        // Snapshot taken before saving; the read-only files must come out byte for byte the same.
        const auto before = ProgramFiles(work);

        SaveAll(s);

        QCOMPARE(texts,
                 (QStringList{ErrorText(u"SaveHistory", HistoryFileName), ErrorText(u"SaveExercises", ExerciseFileName),
                              ErrorText(u"SavePlan", PlanFileName), ErrorText(u"SaveNotes", NotesFileName),
                              ErrorText(u"SaveProfile", ProfileFileName), ErrorText(u"SaveHistory", FirstBackup)}));
        QCOMPARE(pictures, (QList<ImageHandle>{s.SaveImage, s.SaveImage, s.SaveImage, s.SavingImage, s.SavingImage,
                                               s.SavingImage}));
        const auto after = ProgramFiles(work);
        for (const QString& name : DataFiles)
            QCOMPARE(after[name], before[name]);
        // The counter file is not read-only, so it is still written after all the failures, with
        // the same bytes as after the failed backup in backupIntoAMissingFolderIsReported.
        QCOMPARE(after[CounterFileName], Header + QByteArray("\x01\x01\x00\x00\x00", 5));
        QCOMPARE(PictureImage(SaveButton), s.SaveImage);
    }

    void missingSavedFolder()
    {
        TestWorkdir work;
        work.stageFreshData();
        AppState s;
        QVERIFY(StartWindow(s));
        // Removed after StartWindow loaded the data, so every data file below saved has no folder
        // to go into.
        QVERIFY(QDir(QStringLiteral("saved")).removeRecursively());
        work.clearMessages();

        SaveAll(s);

        QCOMPARE(MessageTexts(work),
                 (QStringList{ErrorText(u"SaveHistory", HistoryFileName), ErrorText(u"SaveExercises", ExerciseFileName),
                              ErrorText(u"SavePlan", PlanFileName), ErrorText(u"SaveNotes", NotesFileName),
                              ErrorText(u"SaveProfile", ProfileFileName)}));
        // No save recreates saved, while ini.ini and the counter file outside it are still
        // written.
        QVERIFY(!work.exists(QStringLiteral("saved")));
        QVERIFY(work.exists(QStringLiteral("ini.ini")));
        QVERIFY(work.exists(CounterFileName));
    }

    // Notes larger than the disk has room for: reported, the old notes stay, the rest is saved.
    void fullDiskWhileSavingTheNotes()
    {
        TestWorkdir work;
        work.stageFreshData();
        const QByteArray oldNotes = Utf16Le(QStringLiteral("alte Notizen\r\n"));
        work.writeFile(NotesFileName, oldNotes);
        AppState s;
        QVERIFY(StartWindow(s));
        s.ProfileName = QStringLiteral("Mara");
        SetWidgetText(NotesEditor, QString(100000, u'n'));
        work.clearMessages();
        {
            // 100000 UTF-16 characters are about 200 KB, past the 64 KiB limit; with true the
            // oversized write fails and is reported, while the limit built with false in the
            // interrupted-save test ends the process. The braces keep the limit to this one
            // SaveAll.
            const FileSizeLimit limit(64 * 1024, true);
            SaveAll(s);
        }
        QCOMPARE(MessageTexts(work), QStringList{ErrorText(u"SaveNotes", NotesFileName)});
        QCOMPARE(work.readFile(NotesFileName), oldNotes);
        QCOMPARE(work.readFile(ProfileFileName), Header + Utf16Le(QStringLiteral("Mara\r\nDein Motto\r\n")));
        QVERIFY(work.exists(CounterFileName));
        // Hidden files are counted too, so a file left behind by the failed notes write would show
        // as a sixth entry.
        QCOMPARE(QDir(QStringLiteral("saved")).entryList(QDir::Files | QDir::Hidden).size(), DataFiles.size());
    }

    // The configuration is saved sixth: when it cannot be created the program ends right there.
    void readOnlyIniEndsTheProgramAfterFourFiles()
    {
        TestWorkdir work;
        work.stageFreshData();
        const QByteArray ini = work.readFile(QStringLiteral("ini.ini"));
        MakeReadOnly(QStringLiteral("ini.ini"));
        const auto before = ProgramFiles(work);

        // Starts the program as its own process in the work folder, pinned to Wednesday, with
        // "save" as its argument.
        const RunResult run = RunProgram(work.path(), Wednesday, {QStringLiteral("save")});

        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messages,
                 QStringList{GetText(u"Errors", u"Title") + u'|' + ErrorText(u"Config2", QStringLiteral("ini.ini"))});
        const auto after = ProgramFiles(work);
        // The history was still written, as one empty week starting on day 65.
        QCOMPARE(after[HistoryFileName], Header + Utf16Le(WeekText(65, QString(), QString())));
        QCOMPARE(after[NotesFileName], Utf16Le(QStringLiteral("\r\n")));
        QCOMPARE(after[ProfileFileName], before[ProfileFileName]); // header only: never rewritten
        QCOMPARE(after[CounterFileName], QByteArray("<missing>"));
        QCOMPARE(after[QStringLiteral("ini.ini")], ini);
    }

    // A save cut off by the end of the process (here: a file grown past the size limit kills it)
    // leaves every file either as it was or completely written.
    void interruptedSaveLeavesEveryOldFileWhole_data()
    {
        QTest::addColumn<bool>("bigHistory");
        QTest::newRow("killed while writing the history") << true;
        QTest::newRow("killed while writing the notes") << false;
    }

    void interruptedSaveLeavesEveryOldFileWhole()
    {
        QFETCH(bool, bigHistory);
        TestWorkdir work;
        work.stageFreshData();
        // The counter file is seeded so that its bytes can be compared after the cut-off save.
        work.writeFile(QStringLiteral("tmp.txt"), Header + QByteArray("\x00\x07\x00\x00\x00", 5));
        // Written as the program writes them, so that a completed save gives the same bytes.
        QString history;
        // 2000 weeks push the history past the 256 KiB limit; otherwise 200000 UTF-16 characters
        // of notes do, and the check below makes sure one of them is past it.
        const int weeks = bigHistory ? 2000 : 3;
        for (int i = weeks - 1; i >= 0; --i)
            history += WeekText(65 - 7 * i, QStringLiteral("Squat|3|10|slow\\Run|-1|5|Uferweg"),
                                QStringLiteral("Lauf am Morgen, danach Kniebeugen"));
        work.writeFile(HistoryFileName, Header + Utf16Le(history));
        work.writeFile(NotesFileName, Utf16Le(QString(bigHistory ? 10 : 200000, u'n') + QStringLiteral("\r\n")));
        work.writeFile(ProfileFileName, Header + Utf16Le(QStringLiteral("Mara\r\nMotto\r\n")));
        const auto before = ProgramFiles(work);
        QVERIFY(before[HistoryFileName].size() > 256 * 1024 || before[NotesFileName].size() > 256 * 1024);

        RunResult run;
        {
            // Built with false, the limit ends the process when a file grows past it, instead of
            // failing the write.
            const FileSizeLimit limit(256 * 1024, false);
            run = RunProgram(work.path(), Wednesday, {QStringLiteral("save")});
        }

        // The window opened before the process was ended, so the run reached the save rather than
        // dying at start.
        QVERIFY2(run.windowOpened, qPrintable(run.output));
        QVERIFY(run.crashed);
        // Every program file, the counter and the first backup compare equal to the snapshot,
        // presence included.
        QCOMPARE(ProgramFiles(work), before);
    }
};

QTEST_MAIN(TestSaveAll)
#include "test_save_all.moc"
