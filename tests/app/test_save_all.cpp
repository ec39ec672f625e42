// Saving everything behind the save button: the order, the pictures, the backups every so many saves,
// and what a save that fails or is cut off leaves on disk.
#include "app/editors_view.h"
#include "app/save_all.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "storage/file_size_limit.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/exercises.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// A Wednesday; this week's Monday is day 65 of the year.
const QDate Wednesday(2023, 3, 8);

const QString FirstBackup = QStringLiteral("saved/backups/history0.txt");
const QByteArray Header = Utf16Le(QStringLiteral("$0.2\r\n"));
const QByteArray Missing("<missing>");
const QStringList DataFiles{ExerciseFileName, HistoryFileName, PlanFileName, NotesFileName, ProfileFileName};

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

void MakeReadOnly(const QString& path)
{
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

int BackupCount()
{
    return int(QDir(QStringLiteral("saved/backups")).entryList(QDir::Files).size());
}

// One history week as the history file holds it, with Monday's exercises and Wednesday's diary line.
QString WeekText(int start, const QString& monday, const QString& wednesdayDiary)
{
    static const char* const keys[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    QString text = u'#' + QString::number(start) + QStringLiteral("\r\n");
    for (int day = 0; day < 7; ++day) {
        text += u'=' + QString::fromLatin1(keys[day]) + QStringLiteral("\r\n");
        text += (day == 0 ? monday : QString()) + QStringLiteral("\r\n");
        text += (day == 2 ? wednesdayDiary : QString()) + QStringLiteral("\r\n");
    }
    return text;
}

QByteArray Content(const TestWorkdir& work, const QString& name)
{
    return work.exists(name) ? work.readFile(name) : Missing;
}

QMap<QString, QByteArray> ProgramFiles(const TestWorkdir& work)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : DataFiles + QStringList{QStringLiteral("ini.ini"), CounterFileName, FirstBackup})
        files.insert(name, Content(work, name));
    return files;
}

// Every file a save writes, in the order it writes them: a due backup before the counter that makes
// it due.
const QStringList SaveOrder{HistoryFileName,           ExerciseFileName, PlanFileName, NotesFileName,
                            QStringLiteral("ini.ini"), ProfileFileName,  FirstBackup,  CounterFileName};

// A file grown past this size kills the program that writes it.
const rlim_t SizeLimit = 64 * 1024;

// What a file holds before a save and what a completed save leaves in it.
struct FileContent
{
    QByteArray old;
    QByteArray saved;
};
using UserFiles = QMap<QString, FileContent>;

QString Numbered(const QString& pattern, int count, QStringView separator)
{
    QStringList parts;
    for (int i = 1; i <= count; ++i)
        parts.append(pattern.arg(i));
    return parts.join(separator);
}

QByteArray CounterBytes(int32_t saveCount)
{
    QByteArray count(4, 0);
    qToLittleEndian<int32_t>(saveCount, count.data());
    return Header + '\0' + count;
}

// The data of a user, each file in a form the program reads but writes differently, so that every
// file shows whether the save has reached it: the history ends two weeks ago (the save adds the
// weeks since), an exercise lacks its description and a blank line stands between two, the plan
// ends after Wednesday, the notes break lines with LF alone, ini.ini was edited by hand, the profile
// lacks the motto and the counter moves on. The file named oversized holds more than the size limit.
UserFiles PrepareUserFiles(const QString& oversized, int historyWeeks, bool backupDue)
{
    UserFiles files;
    QString history;
    for (int i = historyWeeks - 1; i >= 0; --i)
        history += WeekText(51 - 7 * i, QStringLiteral("Squat|3|10|slow\\Run|-1|5|Uferweg"),
                            QStringLiteral("Lauf am Morgen, danach Kniebeugen"));
    files[HistoryFileName] = {Header + Utf16Le(history), Header + Utf16Le(history + WeekText(58, QString(), QString()) +
                                                                          WeekText(65, QString(), QString()))};

    const QString moreExercises =
        oversized == ExerciseFileName ? Numbered(QStringLiteral("\r\nÜbung %1|3|10|langsam"), 3000, u"") : QString();
    files[ExerciseFileName] = {
        Header + Utf16Le(QStringLiteral("Squat|3|10\r\n\r\nRun|-1|5|Uferweg") + moreExercises + QStringLiteral("\r\n")),
        Header + Utf16Le(QStringLiteral("Squat|3|10|\r\nRun|-1|5|Uferweg") + moreExercises + QStringLiteral("\r\n"))};

    const QString monday = oversized == PlanFileName ? Numbered(QStringLiteral("Squat %1|3|10|slow"), 5000, u"\\")
                                                     : QStringLiteral("Squat|3|10|slow");
    const QString firstDays = QStringLiteral("=Monday\r\n") + monday +
                              QStringLiteral("\r\n=Tuesday\r\n\r\n=Wednesday\r\nRun|-1|5|Uferweg\r\n");
    files[PlanFileName] = {Header + Utf16Le(firstDays),
                           Header + Utf16Le(firstDays + QStringLiteral("=Thursday\r\n\r\n=Friday\r\n\r\n"
                                                                       "=Saturday\r\n\r\n=Sunday\r\n\r\n"))};

    const QString goals = oversized == NotesFileName
                              ? Numbered(QStringLiteral("Ziel %1: dreimal pro Woche laufen"), 2000, u"\r\n")
                              : QStringLiteral("Kraft");
    files[NotesFileName] = {Utf16Le(QStringLiteral("Ziele\n") + goals),
                            Utf16Le(QStringLiteral("Ziele\r\n") + goals + QStringLiteral("\r\n"))};

    const QByteArray version =
        QByteArray("0.2Beta") + (oversized == QStringLiteral("ini.ini") ? QByteArray(100000, 'v') : QByteArray());
    files[QStringLiteral("ini.ini")] = {
        "Version=" + version + "\r\nLanguage=English\r\nColor=1\r\n; von Hand\r\nBackups=20\r\n",
        "\xEF\xBB\xBF\r\nVersion = " + version + "\r\nLanguage = English\r\nColor = 1\r\nBackups = 20\r\n"};

    const QString name = QStringLiteral("Mara") + (oversized == ProfileFileName ? QString(40000, u'a') : QString());
    files[ProfileFileName] = {
        Header + Utf16Le(name + QStringLiteral("\r\n")),
        Header + Utf16Le(name + QStringLiteral("\r\n") + GetText(u"Profile", u"Motto") + QStringLiteral("\r\n"))};

    const int32_t saveCount = backupDue ? 20 : 7;
    files[CounterFileName] = {CounterBytes(saveCount), CounterBytes(backupDue ? 1 : saveCount + 1)};
    files[FirstBackup] = {Missing, backupDue ? files[HistoryFileName].saved : Missing};
    return files;
}

void WriteOldFiles(const TestWorkdir& work, const UserFiles& files)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it->old != Missing)
            work.writeFile(it.key(), it->old);
}

// One letter per file in the order of the save: O for its old content, N for its saved content, X
// for anything else. A save ended at any moment leaves N for the files it finished and O for the rest.
QString SaveState(const TestWorkdir& work, const UserFiles& files)
{
    QString state;
    for (const QString& name : SaveOrder) {
        const QByteArray now = Content(work, name);
        state += now == files[name].old ? u'O' : now == files[name].saved ? u'N' : u'X';
    }
    return state;
}

// Every file below the working folder, hidden ones included.
QStringList AllFiles(const TestWorkdir& work)
{
    QStringList names;
    QDirIterator it(work.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(work.path()).relativeFilePath(it.next()));
    return names;
}

// Where the first save of the day puts its daily backup, after the files of the save.
const QString DailyBackups = QStringLiteral("saved/backups/daily/");

// Files that were not there before the save, apart from the backups a save may add and the lock of
// the working folder, which a copy that ends without shutting down leaves behind.
QStringList Leftovers(const TestWorkdir& work, const QStringList& before)
{
    QStringList added;
    for (const QString& name : AllFiles(work))
        if (!before.contains(name) && name != FirstBackup && name != QStringLiteral("trevamo.lock") &&
            !name.startsWith(DailyBackups))
            added.append(name);
    return added;
}

QFileDevice::Permissions ReadOnlyFolder()
{
    return QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
           QFileDevice::ReadOther | QFileDevice::ExeOther;
}

// Starts the program on the folder with a save; returns once start-up is over and the save begins.
bool StartSaving(QProcess& child, const TestWorkdir& work, bool unprivileged = false)
{
    if (unprivileged)
        RunAsNobody(child);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(work.path());
    child.start(QStringLiteral(TREVAMO_STARTUP_RUNNER), {Wednesday.toString(Qt::ISODate), QStringLiteral("save")});
    QByteArray output;
    while (!output.contains("WINDOW\n")) {
        if (!child.waitForReadyRead(60000))
            return false;
        output += child.readAllStandardOutput();
    }
    return true;
}

} // namespace

class TestSaveAll : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { LoadStringTable(QString()); }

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
        QTest::newRow("every 85, at 84") << 85 << 84 << QList<int>{85, 1, 2} << QList<int>{0, 1, 1};
        QTest::newRow("every save from the second on") << 1 << 0 << QList<int>{1, 1, 1} << QList<int>{0, 1, 2};
        QTest::newRow("lowered below the count") << 10 << 50 << QList<int>{1, 2} << QList<int>{1, 1};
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
        SaveHistoryFile(s, false);
        for (int i = 0; i < counts.size(); ++i) {
            SaveCounterFile(s);
            QCOMPARE(s.SaveCount, counts[i]);
            QCOMPARE(BackupCount(), backups[i]);
            if (backupEvery == 0) {
                QVERIFY(!work.exists(CounterFileName));
                continue;
            }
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
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << QStringList() << QStringLiteral("saved/backups/history0.txt");
        QTest::newRow("0 and 2") << QStringList{QStringLiteral("history0.txt"), QStringLiteral("history2.txt")}
                                 << QStringLiteral("saved/backups/history1.txt");
        QTest::newRow("0 to 2") << QStringList{QStringLiteral("history0.txt"), QStringLiteral("history1.txt"),
                                               QStringLiteral("history2.txt")}
                                << QStringLiteral("saved/backups/history3.txt");
        QTest::newRow("an empty file counts")
            << QStringList{QStringLiteral("history0.txt:empty")} << QStringLiteral("saved/backups/history1.txt");
        QTest::newRow("a folder counts") << QStringList{QStringLiteral("history0.txt/")}
                                         << QStringLiteral("saved/backups/history1.txt");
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
        QVERIFY(QDir(QStringLiteral("saved/backups")).removeRecursively());
        AppState s;
        AddWeek(s, 65);
        s.BackupEvery = 3;
        s.SaveCount = 3;
        SaveCounterFile(s);
        QCOMPARE(s.SaveCount, 1); // the next backup comes after another full interval
        QCOMPARE(work.readFile(CounterFileName), Header + QByteArray("\x01\x01\x00\x00\x00", 5));
        QCOMPARE(MessageTexts(work), QStringList{ErrorText(u"SaveHistory", FirstBackup)});
        QVERIFY(!work.exists(QStringLiteral("saved/backups")));
    }

    void savesEveryFileWithTheEditorTexts()
    {
        TestWorkdir work;
        work.stageFreshData();
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(s.SelectedDay, 2);
        AddExercise(s, QStringLiteral("Squat"), 3, 10, QStringLiteral("slow"));
        s.TrainingHistory[0].days[0].exercises = QStringLiteral("Squat|3|10|slow");
        s.ProfileName = QStringLiteral("Mara");
        SetWidgetText(NotesEditor, QStringLiteral("Notiz\r\nzwei"));
        // Typed and saved at once: the editor never lost the focus, so no event handed the text over.
        SetWidgetText(DiaryEditor, QStringLiteral("Heute 5 km\r\nlocker"));
        work.clearMessages();

        SaveAndRemember(s);

        QCOMPARE(MessageTexts(work), QStringList());
        QCOMPARE(work.readFile(HistoryFileName),
                 Header + Utf16Le(WeekText(65, QStringLiteral("Squat|3|10|slow"),
                                           QStringLiteral("Heute 5 km") + QChar(7) + QStringLiteral("locker"))));
        QCOMPARE(work.readFile(ExerciseFileName), Header + Utf16Le(QStringLiteral("Squat|3|10|slow\r\n")));
        QCOMPARE(work.readFile(PlanFileName),
                 Header + Utf16Le(QStringLiteral("=Monday\r\n\r\n=Tuesday\r\n\r\n=Wednesday\r\n\r\n=Thursday\r\n\r\n"
                                                 "=Friday\r\n\r\n=Saturday\r\n\r\n=Sunday\r\n\r\n")));
        QCOMPARE(work.readFile(NotesFileName), Utf16Le(QStringLiteral("Notiz\r\nzwei\r\n")));
        QCOMPARE(
            work.readFile(QStringLiteral("ini.ini")),
            QByteArray("\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\nLanguage = English\r\nColor = 1\r\nBackups = 85\r\n"));
        QCOMPARE(work.readFile(ProfileFileName), Header + Utf16Le(QStringLiteral("Mara\r\nDein Motto\r\n")));
        QCOMPARE(work.readFile(CounterFileName), Header + QByteArray("\x01\x01\x00\x00\x00", 5));
        QCOMPARE(PictureImage(SaveButton), s.SaveImage);
    }

    // Separators that the editors show as line breaks are saved back as they were loaded.
    void separatorsInNotesAndDiarySurviveASave()
    {
        TestWorkdir work;
        work.stageFreshData();
        const QString text = QStringLiteral("a\u2028b\u2029c\uFDD0d\uFDD1e");
        const QByteArray notes = Utf16Le(text + QStringLiteral("\r\n"));
        const QByteArray history = Header + Utf16Le(WeekText(65, QString(), text));
        work.writeFile(NotesFileName, notes);
        work.writeFile(HistoryFileName, history);
        AppState s;
        QVERIFY(StartWindow(s));

        SaveAll(s);

        QCOMPARE(work.readFile(NotesFileName), notes);
        QCOMPARE(work.readFile(HistoryFileName), history);
    }

    void notesRoundTrip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one line") << QStringLiteral("Ziele") << QStringLiteral("Ziele");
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
        StoreNotesEditorText(s);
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
        for (const QString& name : DataFiles)
            MakeReadOnly(name);
        QVERIFY(QDir(QStringLiteral("saved/backups")).removeRecursively());
        s.BackupEvery = 2;
        s.SaveCount = 2;
        QList<ImageHandle> pictures;
        QStringList texts;
        SetMessageBoxRecorder([&](const QString&, const QString& text) {
            texts.append(text);
            pictures.append(PictureImage(SaveButton));
        });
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
        QCOMPARE(after[CounterFileName], Header + QByteArray("\x01\x01\x00\x00\x00", 5));
        QCOMPARE(PictureImage(SaveButton), s.SaveImage);
    }

    void missingSavedFolder()
    {
        TestWorkdir work;
        work.stageFreshData();
        AppState s;
        QVERIFY(StartWindow(s));
        QVERIFY(QDir(QStringLiteral("saved")).removeRecursively());
        work.clearMessages();

        SaveAll(s);

        QCOMPARE(MessageTexts(work),
                 (QStringList{ErrorText(u"SaveHistory", HistoryFileName), ErrorText(u"SaveExercises", ExerciseFileName),
                              ErrorText(u"SavePlan", PlanFileName), ErrorText(u"SaveNotes", NotesFileName),
                              ErrorText(u"SaveProfile", ProfileFileName)}));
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
        s.NotesText = QString(100000, u'n');
        work.clearMessages();
        {
            const FileSizeLimit limit(64 * 1024, true);
            SaveAll(s);
        }
        QCOMPARE(MessageTexts(work), QStringList{ErrorText(u"SaveNotes", NotesFileName)});
        QCOMPARE(work.readFile(NotesFileName), oldNotes);
        QCOMPARE(work.readFile(ProfileFileName), Header + Utf16Le(QStringLiteral("Mara\r\nDein Motto\r\n")));
        QVERIFY(work.exists(CounterFileName));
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

        const RunResult run = RunProgram(work.path(), Wednesday, {QStringLiteral("save")});

        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messages,
                 QStringList{GetText(u"Errors", u"Title") + u'|' + ErrorText(u"Config2", QStringLiteral("ini.ini"))});
        const auto after = ProgramFiles(work);
        QCOMPARE(after[HistoryFileName], Header + Utf16Le(WeekText(65, QString(), QString())));
        QCOMPARE(after[NotesFileName], Utf16Le(QStringLiteral("\r\n")));
        QCOMPARE(after[ProfileFileName], before[ProfileFileName]); // header only: never rewritten
        QCOMPARE(after[CounterFileName], QByteArray("<missing>"));
        QCOMPARE(after[QStringLiteral("ini.ini")], ini);
    }

    // A save cut off by the end of the process (here: a file grown past the size limit kills it at
    // that file) leaves the files before it completely saved and that file and all after it as they
    // were. A backup cannot be cut off this way: it is as large as the history written just before.
    void interruptedSaveLeavesEveryOldFileWhole_data()
    {
        QTest::addColumn<QString>("oversized");
        QTest::newRow("killed while writing the history") << HistoryFileName;
        QTest::newRow("killed while writing the exercises") << ExerciseFileName;
        QTest::newRow("killed while writing the plan") << PlanFileName;
        QTest::newRow("killed while writing the notes") << NotesFileName;
        QTest::newRow("killed while writing ini.ini") << QStringLiteral("ini.ini");
        QTest::newRow("killed while writing the profile") << ProfileFileName;
    }

    void interruptedSaveLeavesEveryOldFileWhole()
    {
        QFETCH(QString, oversized);
        TestWorkdir work;
        const UserFiles files = PrepareUserFiles(oversized, oversized == HistoryFileName ? 400 : 3, false);
        WriteOldFiles(work, files);
        QVERIFY(files[oversized].old.size() > qsizetype(SizeLimit));
        QVERIFY(files[oversized].saved.size() > qsizetype(SizeLimit));
        const QStringList present = AllFiles(work);

        RunResult run;
        {
            const FileSizeLimit limit(SizeLimit, false);
            run = RunProgram(work.path(), Wednesday, {QStringLiteral("save")});
        }

        QVERIFY2(run.windowOpened, qPrintable(run.output));
        QVERIFY(run.crashed);
        QCOMPARE(run.messages, QStringList());
        const qsizetype step = SaveOrder.indexOf(oversized);
        QCOMPARE(SaveState(work, files), QString(step, u'N') + QString(SaveOrder.size() - step, u'O'));
        QCOMPARE(Leftovers(work, present), QStringList());
    }

    // Each file a save puts in place, a backup among them, has its folder synced afterwards: only
    // then does the new name survive a power cut. Watched at the system calls.
    void everyFilePutInPlaceHasItsFolderSynced()
    {
        TestWorkdir work;
        const UserFiles files = PrepareUserFiles(QString(), 3, true);
        WriteOldFiles(work, files);
        const QString log =
            work.path() + QStringLiteral("/../") + QFileInfo(work.path()).fileName() + QStringLiteral(".strace");
        QProcess strace;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The leak checker of sanitizer builds refuses to run under a tracer.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        strace.setProcessEnvironment(env);
        strace.setWorkingDirectory(work.path());
        strace.start(QStringLiteral("strace"),
                     {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                      QStringLiteral("trace=rename,renameat,renameat2,linkat,fsync,fdatasync"),
                      QStringLiteral(TREVAMO_STARTUP_RUNNER), Wednesday.toString(Qt::ISODate), QStringLiteral("save")});
        QVERIFY2(strace.waitForStarted(), "strace is needed (scripts/install-deps installs it)");
        QVERIFY(strace.waitForFinished(60000));
        QCOMPARE(strace.exitCode(), 0);
        QCOMPARE(SaveState(work, files), QStringLiteral("NNNNNNNN"));
        QFile trace(log);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QStringList calls = QString::fromUtf8(trace.readAll()).split(u'\n');
        trace.remove();

        // A name is put in place by a rename, or by a link straight to a final name (a new file);
        // a link to a temporary name (the program's mark and six letters or digits after the target's)
        // is renamed later.
        static const QRegularExpression placed(
            QStringLiteral("^\\d+ +(?:rename\\(\"[^\"]*\", \"([^\"]*)\"\\)|renameat2?\\(.*, \"([^\"]*)\"(?:, \\w+)?\\)|"
                           "linkat\\(.*, \"([^\"]*)\", AT_SYMLINK_FOLLOW\\)) = 0$"));
        static const QRegularExpression synced(QStringLiteral("^\\d+ +f(?:data)?sync\\(\\d+<([^>]*)>\\) = 0$"));
        static const QRegularExpression temporary(QStringLiteral("\\.trevamo-save-[A-Za-z0-9]{6}$"));
        QStringList pending; // folders of names put in place and not yet synced
        QStringList placedNames;
        for (const QString& call : calls) {
            const QRegularExpressionMatch put = placed.match(call);
            if (put.hasMatch()) {
                const QString name = put.captured(1) + put.captured(2) + put.captured(3);
                if (call.contains(QStringLiteral("linkat(")) && temporary.match(name).hasMatch())
                    continue;
                QVERIFY2(pending.isEmpty(), qPrintable(pending.join(u' ') + QStringLiteral(" before ") + name));
                placedNames.append(QDir(work.path()).relativeFilePath(name));
                pending.append(QFileInfo(QDir(work.path()), name).absolutePath());
            }
            const QRegularExpressionMatch sync = synced.match(call);
            if (sync.hasMatch())
                pending.removeAll(sync.captured(1));
        }
        QCOMPARE(pending, QStringList());
        // Then the daily backup: its files, each put in place and synced as well.
        const auto inDaily = [](const QString& name) { return name.startsWith(DailyBackups); };
        const auto daily = std::find_if(placedNames.cbegin(), placedNames.cend(), inDaily);
        QVERIFY2(daily != placedNames.cend() && std::all_of(daily, placedNames.cend(), inDaily),
                 qPrintable(placedNames.join(u' ')));
        QCOMPARE(QStringList(placedNames.cbegin(), daily), SaveOrder);
    }

    // A folder that takes no new file (shared or managed) with writable files in it: the files
    // are written in place, ini.ini as well, and no lock can be made there either.
    void folderThatTakesNoNewFileIsWrittenInPlace()
    {
        TestWorkdir work;
        const UserFiles files = PrepareUserFiles(QString(), 3, false);
        WriteOldFiles(work, files);
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        for (const QString& name : SaveOrder)
            if (work.exists(name))
                QVERIFY(QFile::setPermissions(name, everyone));
        const auto readOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        for (const QString& folder : {QStringLiteral("saved/backups"), QStringLiteral("saved"), work.path()})
            QVERIFY(QFile::setPermissions(folder, readOnlyFolder));

        const RunResult run = RunProgram(work.path(), Wednesday, {QStringLiteral("save")}, true);

        for (const QString& folder : {work.path(), QStringLiteral("saved"), QStringLiteral("saved/backups")})
            QFile::setPermissions(folder, readOnlyFolder | QFileDevice::WriteOwner);
        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        // Only the daily backup, which needs a new folder, says that it could not be made.
        QCOMPARE(run.messages.size(), 1);
        QVERIFY2(run.messages.first().contains(work.path() + QStringLiteral("/saved/backups/daily")),
                 qPrintable(run.messages.first()));
        QCOMPARE(SaveState(work, files), QStringLiteral("NNNNNNON"));
    }

    // A due backup that cannot be written is reported with its own path; everything else is saved.
    void unwritableBackupLeavesTheRestSaved_data()
    {
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::newRow("no backup folder") << false;
        QTest::newRow("a file where the backup folder belongs") << true;
    }

    void unwritableBackupLeavesTheRestSaved()
    {
        QFETCH(bool, fileInItsPlace);
        TestWorkdir work;
        const UserFiles files = PrepareUserFiles(QString(), 3, true);
        WriteOldFiles(work, files);
        QVERIFY(QDir(QStringLiteral("saved/backups")).removeRecursively());
        if (fileInItsPlace)
            work.writeFile(QStringLiteral("saved/backups"), Header);

        const RunResult run = RunProgram(work.path(), Wednesday, {QStringLiteral("save")});

        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messages,
                 QStringList{GetText(u"Errors", u"Title") + u'|' + ErrorText(u"SaveHistory", FirstBackup)});
        QCOMPARE(SaveState(work, files), QStringLiteral("NNNNNNON"));
    }

    // The program killed at any moment of a save, here at seeded random moments while it writes a
    // history of some megabytes and then its backup, leaves every file as it was or completely saved,
    // and never a counted save without its backup. In a folder that takes no new file the files are
    // written in place: the next start puts a file cut off there back as it was. TREVAMO_SOAK_RUNS
    // sets the number of kills (scripts/soak-kills runs many).
    void killedAtAnyMomentLeavesEveryFileWhole_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("ordinary folder") << false;
        QTest::newRow("folder that takes no new file") << true;
    }

    void killedAtAnyMomentLeavesEveryFileWhole()
    {
        QFETCH(bool, inPlace);
        const UserFiles files = PrepareUserFiles(QString(), 8000, true);
        QVERIFY(files[HistoryFileName].saved.size() > 2'000'000);
        const auto prepare = [&](TestWorkdir& work) {
            WriteOldFiles(work, files);
            if (!inPlace)
                return;
            const auto everyone = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                  QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
            for (const QString& name : SaveOrder)
                if (work.exists(name))
                    QVERIFY(QFile::setPermissions(name, everyone));
            for (const QString& folder : {QStringLiteral("saved/backups"), QStringLiteral("saved"), work.path()})
                QVERIFY(QFile::setPermissions(folder, ReadOnlyFolder()));
        };
        // In place no backup can be made: the backup folder takes no new file either.
        const auto state = [&](const TestWorkdir& work) {
            QString letters = SaveState(work, files);
            if (inPlace)
                letters.remove(SaveOrder.indexOf(FirstBackup), 1);
            return letters;
        };
        // An uninterrupted save measures how long saving takes on this machine.
        qint64 saveTime = 0;
        {
            TestWorkdir work;
            prepare(work);
            QProcess child;
            QVERIFY(StartSaving(child, work, inPlace));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(child.waitForFinished(60000));
            saveTime = timer.nsecsElapsed();
            QCOMPARE(state(work), inPlace ? QStringLiteral("NNNNNNN") : QStringLiteral("NNNNNNNN"));
        }
        QRandomGenerator random(20230308);
        const int runs =
            qEnvironmentVariableIsSet("TREVAMO_SOAK_RUNS") ? qEnvironmentVariableIntValue("TREVAMO_SOAK_RUNS") : 8;
        for (int run = 0; run < runs; ++run) {
            TestWorkdir work;
            prepare(work);
            const QStringList present = AllFiles(work);
            QProcess child;
            QVERIFY(StartSaving(child, work, inPlace));
            std::this_thread::sleep_for(std::chrono::nanoseconds(random.bounded(saveTime)));
            child.kill();
            QVERIFY(child.waitForFinished(60000));
            if (inPlace) {
                // The next start puts back what was cut off, and says so.
                const RunResult next = RunProgram(work.path(), Wednesday, {}, true);
                QVERIFY2(!next.crashed && next.exitCode == 0, qPrintable(next.output));
                for (const QString& message : next.messages)
                    QVERIFY2(message.contains(GetText(u"Errors", u"JournalRestored").section(u'{', 0, 0)),
                             qPrintable(message));
            }
            const QString letters = state(work);
            QVERIFY2(QRegularExpression(QStringLiteral("^N*O*$")).match(letters).hasMatch(), qPrintable(letters));
            // Killed between the two steps that put a finished file in place, a save leaves it complete
            // under a temporary name next to its target.
            for (const QString& name : Leftovers(work, present)) {
                const QString target = name.left(name.lastIndexOf(u'.'));
                QVERIFY2(files.contains(target) && work.readFile(name) == files[target].saved, qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(TestSaveAll)
#include "test_save_all.moc"
