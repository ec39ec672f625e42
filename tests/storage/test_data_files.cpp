// The data files: every saver byte for byte, every loader with the content a user's folder may hold,
// and loading that neither crashes nor runs away on damaged or hostile history files.
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "training/calendar.h"

#include <QFile>
#include <QTest>

namespace {

// A Wednesday; this week's Monday is day 65 of the year.
const QDate Wednesday(2023, 3, 8);
// Wednesday 8 March 2023 lies in the week whose Monday is 6 March. The 31 days of January, 28 of
// February and 6 of March give 65, the week start that every history loaded here catches up to.
constexpr int ThisWeek = 65;

// Reads a fixture from the source tree. A fixture that cannot be opened yields an empty array, so
// the comparison that uses it fails rather than the test stopping.
QByteArray Fixture(const QString& name)
{
    QFile file(SourceDir() + QStringLiteral("/tests/fixtures/storage/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the expected message text the same way for every error comparison: the text under the key
// in the Errors section, with the path as the first placeholder and an empty second one.
QString ErrorText(QStringView key, const QString& path)
{
    return FillPlaceholders(GetText(u"Errors", key), path, QString());
}

// Builds a week from a start day and (day, exercises, diary) triples. The day is the index into
// days, 0 being Monday as in WeekText. Days not named keep their default-constructed, empty
// entries.
TrainingWeek Week(int32_t start, std::initializer_list<std::tuple<int, QString, QString>> days)
{
    TrainingWeek week;
    week.weekStart = start;
    for (const auto& [day, exercises, diary] : days)
        week.days[size_t(day)] = {exercises, diary};
    return week;
}

// The records that the fixture files hold.
void FillFixtureRecords(AppState& s)
{
    // Fields are name, count, amount and description. Negative counts and amounts are included so
    // the savers and loaders must carry the sign through unchanged.
    s.ExerciseCatalogue = {
        {QStringLiteral("Squat"), 3, 10, QStringLiteral("slow")},
        {QStringLiteral("Run"), -1, 5, QStringLiteral("park")},
        {QStringLiteral("Übung ß"), 0, 60, QStringLiteral("Halten 60 s")},
        {QStringLiteral("Klimmzug"), 5, -3, QString()},
    };
    // Three weeks seven days apart, the last being the current week 65. Loading the fixture
    // therefore needs no week caught up, and SelectedWeek ends at index 2.
    s.TrainingHistory = {
        Week(51, {{0, QStringLiteral("Squat|3|10|slow\\Run|-1|5|park"), QStringLiteral("Guter Start\r\nBeine müde")},
                  {2, QStringLiteral("Klimmzug|5|-3|"), QString()},
                  {4, QStringLiteral("Squat|3|12|slow"), QStringLiteral("Übermüdet")}}),
        Week(58, {{1, QStringLiteral("Run|-1|7|river"), QString()},
                  {3, QStringLiteral("Übung ß|0|60|Halten 60 s\\Squat|4|8|"), QStringLiteral("Zeile 1\r\n\r\nZeile 3")},
                  {5, QStringLiteral("Squat|3|10|slow"), QString()},
                  {6, QString(), QStringLiteral("Ruhetag")}}),
        Week(65, {{0, QStringLiteral("Squat|3|10|slow"), QStringLiteral("Heute")}}),
    };
    // One entry per weekday from Monday, matching the seven day keys of the plan file. Several
    // exercises on one day are joined by a backslash.
    s.WeeklyPlan = {QStringLiteral("Squat|3|10|slow\\Run|-1|5|park"),
                    QString(),
                    QStringLiteral("Klimmzug|5|-3|"),
                    QString(),
                    QStringLiteral("Übung ß|0|60|Halten 60 s"),
                    QString(),
                    QString()};
    s.ProfileName = QStringLiteral("Mara Ilves");
    s.ProfileMotto = QStringLiteral("Jeden Tag ein bisschen");
    s.TutorialActive = 1;
}

// Flattens each entry back into name|count|amount|description so a whole catalogue compares in one
// QCOMPARE. A loaded "Liegestütz|12" thus shows as "Liegestütz|12|0|": the missing amount becomes
// 0 and the description empty.
QStringList Catalogue(const AppState& s)
{
    QStringList entries;
    for (const ExerciseEntry& e : s.ExerciseCatalogue)
        entries.append(e.name + u'|' + QString::number(e.count) + u'|' + QString::number(e.amount) + u'|' +
                       e.description);
    return entries;
}

// Lists the weekStart of each week in history order. After any load the last entry is the current
// week.
QList<int> WeekStarts(const AppState& s)
{
    QList<int> starts;
    for (const TrainingWeek& week : s.TrainingHistory)
        starts.append(week.weekStart);
    return starts;
}

// Copies the seven days into a QStringList so plans compare, and print on failure, as lists.
QStringList Plan(const AppState& s)
{
    return QStringList(s.WeeklyPlan.begin(), s.WeeklyPlan.end());
}

// The history file text of one week whose Monday holds the given exercises and diary line.
QString WeekText(const QString& weekLine, const QString& mondayExercises = {}, const QString& mondayDiary = {})
{
    // Each week is 22 lines: the week line, then for each day a key line, an exercises line and a
    // diary line. Only Monday gets content, so a test moves the cut-off point by changing Monday
    // alone.
    static const char* const keys[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    QString text = weekLine + QStringLiteral("\r\n");
    for (int day = 0; day < 7; ++day) {
        text += u'=' + QString::fromLatin1(keys[day]) + QStringLiteral("\r\n");
        text += (day == 0 ? mondayExercises : QString()) + QStringLiteral("\r\n");
        text += (day == 0 ? mondayDiary : QString()) + QStringLiteral("\r\n");
    }
    return text;
}

// Prefixes the header the savers write and encodes the text as UTF-16LE, the form every history
// byte array here uses.
QByteArray HistoryBytes(const QString& weeks)
{
    return Utf16Le(QStringLiteral("$0.2\r\n") + weeks);
}

} // namespace

class TestDataFiles : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Loads the string table once before any test, so GetText has the texts that the error
    // comparisons expect.
    void initTestCase() { LoadStringTable(QString()); }

    // Pins today to the Wednesday before each test, so the current week is 65 whatever the real
    // date.
    void init() { PinToday(Wednesday); }

    void cleanup() { PinToday(QDate()); }

    void saversWriteTheirFormats()
    {
        TestWorkdir work;
        AppState s;
        FillFixtureRecords(s);
        // SaveCount starts at 41 so the saved counter file matches its fixture. Afterwards it must
        // be 42, because a successful SaveCounterFile raises it by one.
        s.SaveCount = 41;
        SaveExerciseFile(s);
        SaveHistoryFile(s, false);
        SavePlanFile(s);
        SaveProfileFile(s);
        SaveCounterFile(s);
        QCOMPARE(work.readFile(ExerciseFileName), Fixture(QStringLiteral("exercises.txt")));
        QCOMPARE(work.readFile(HistoryFileName), Fixture(QStringLiteral("history.txt")));
        QCOMPARE(work.readFile(PlanFileName), Fixture(QStringLiteral("plan.txt")));
        QCOMPARE(work.readFile(ProfileFileName), Fixture(QStringLiteral("profile.txt")));
        QCOMPARE(work.readFile(CounterFileName), Fixture(QStringLiteral("tmp.txt")));
        QCOMPARE(s.SaveCount, 42);
        // When every file can be written, no saver posts a message.
        QVERIFY(work.messages().isEmpty());
    }

    // An empty state still writes each header. The plan keeps all seven day keys, each followed by
    // an empty line, so its layout is fixed. The profile gets the placeholder name and motto
    // instead of empty lines.
    void emptyRecordsSaveHeadersAndDayKeys()
    {
        TestWorkdir work;
        AppState s;
        SaveExerciseFile(s);
        SavePlanFile(s);
        SaveProfileFile(s);
        QCOMPARE(work.readFile(ExerciseFileName), Utf16Le(QStringLiteral("$0.2\r\n")));
        QCOMPARE(work.readFile(PlanFileName),
                 Utf16Le(QStringLiteral("$0.2\r\n=Monday\r\n\r\n=Tuesday\r\n\r\n=Wednesday\r\n\r\n=Thursday\r\n\r\n"
                                        "=Friday\r\n\r\n=Saturday\r\n\r\n=Sunday\r\n\r\n")));
        QCOMPARE(work.readFile(ProfileFileName), Utf16Le(QStringLiteral("$0.2\r\nDein Name\r\nDein Motto\r\n")));
    }

    // The notes are saved from the records, without any window.
    void savesTheNotesOfTheRecords()
    {
        TestWorkdir work;
        AppState s;
        s.NotesText = QStringLiteral("Ziele\r\nzwei");
        // The notes file has no header, and a line break is added after the last line. loadsNotes
        // shows that the loader drops one trailing break again.
        QVERIFY(SaveNotesFile(s));
        QCOMPARE(work.readFile(NotesFileName), Utf16Le(QStringLiteral("Ziele\r\nzwei\r\n")));
    }

    void loadersReadTheFixturesBack()
    {
        TestWorkdir work;
        // Each fixture is named after the last part of its data file's path, so section(u'/', -1)
        // picks the right one for every file.
        for (const QString& name :
             {ExerciseFileName, HistoryFileName, PlanFileName, NotesFileName, ProfileFileName, CounterFileName})
            work.writeFile(name, Fixture(name.section(u'/', -1)));
        AppState s;
        // Each loader returns 1 once its file was read.
        QCOMPARE(LoadExerciseFile(s), 1);
        QCOMPARE(LoadHistoryFile(s), 1);
        QCOMPARE(LoadPlanFile(s), 1);
        QCOMPARE(LoadNotesFile(s), 1);
        QCOMPARE(LoadProfileFile(s), 1);
        QCOMPARE(LoadCounterFile(s), 1);
        QVERIFY(work.messages().isEmpty());

        AppState expected;
        FillFixtureRecords(expected);
        QCOMPARE(Catalogue(s), Catalogue(expected));
        QCOMPARE(WeekCount(s), 3);
        // SelectedWeek is the index of the last of the three weeks.
        QCOMPARE(s.SelectedWeek, 2);
        for (size_t week = 0; week < 3; ++week) {
            QCOMPARE(s.TrainingHistory[week].weekStart, expected.TrainingHistory[week].weekStart);
            for (size_t day = 0; day < 7; ++day) {
                QCOMPARE(s.TrainingHistory[week].days[day].exercises,
                         expected.TrainingHistory[week].days[day].exercises);
                QCOMPARE(s.TrainingHistory[week].days[day].diary, expected.TrainingHistory[week].days[day].diary);
            }
        }
        QCOMPARE(Plan(s), Plan(expected));
        QCOMPARE(s.NotesText, QStringLiteral("Ziele 2023:\r\n- 100 Liegestütze\r\n\r\n"));
        QCOMPARE(s.ProfileName, expected.ProfileName);
        QCOMPARE(s.ProfileMotto, expected.ProfileMotto);
        QCOMPARE(s.TutorialActive, 1);
        QCOMPARE(s.SaveCount, 42);

        // The statistics come with the history.
        QCOMPARE(s.Stats.weeksWithTraining, 1);
        QCOMPARE(s.Stats.weeksIntensive, 2);
        QCOMPARE(s.Stats.weeksExtreme, 0);
        QCOMPARE(s.Stats.exerciseTotal, 9);
        QCOMPARE(s.Stats.setsTotal, 21);
        QCOMPARE(s.Stats.repsTotal, 47);
        QCOMPARE(s.Stats.emptyDays, 14);
        QCOMPARE(s.Stats.daysSinceTraining, 6);

        // Loaded and saved again, every file is what it was.
        SaveExerciseFile(s);
        SaveHistoryFile(s, false);
        SavePlanFile(s);
        SaveProfileFile(s);
        QCOMPARE(work.readFile(ExerciseFileName), Fixture(QStringLiteral("exercises.txt")));
        QCOMPARE(work.readFile(HistoryFileName), Fixture(QStringLiteral("history.txt")));
        QCOMPARE(work.readFile(PlanFileName), Fixture(QStringLiteral("plan.txt")));
        QCOMPARE(work.readFile(ProfileFileName), Fixture(QStringLiteral("profile.txt")));
    }

    void loadsExercises_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("catalogue");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("header only") << Utf16Le(QStringLiteral("$0.2\r\n")) << QStringList();
        // A line with only two fields still becomes an entry: the missing amount reads as 0 and
        // the description as empty.
        QTest::newRow("two fields") << Utf16Le(QStringLiteral("$0.2\r\nLiegestütz|12\r\n"))
                                    << QStringList{QStringLiteral("Liegestütz|12|0|")};
        // Lines of nothing but spaces, or of nothing at all, are skipped wherever they occur.
        QTest::newRow("blank lines anywhere")
            << Utf16Le(QStringLiteral("$0.2\r\n\r\n   \r\nA|1|2|a\r\n\r\nB|3|4|b\r\n \r\n"))
            << QStringList{QStringLiteral("A|1|2|a"), QStringLiteral("B|3|4|b")};
        // Only spaces count as blank, so a line holding a tab becomes an entry whose name is that
        // tab.
        QTest::newRow("a tab is not blank")
            << Utf16Le(QStringLiteral("$0.2\r\n\t\r\n")) << QStringList{QStringLiteral("\t|0|0|")};
        // Fields past the description are dropped.
        QTest::newRow("fields after the fourth ignored")
            << Utf16Le(QStringLiteral("$0.2\r\nA|1|2|a|extra|more\r\n")) << QStringList{QStringLiteral("A|1|2|a")};
        // "$FF" is read as hex, giving 255, and "%101" as binary, giving 5. " -3" keeps its sign
        // despite the leading space. "+7x" is read up to the x, giving 7. "x" and a lone "$" give
        // 0.
        QTest::newRow("number forms") << Utf16Le(QStringLiteral("$0.2\r\nA|$FF|%101|\r\nB| -3|+7x|\r\nC|x|$|\r\n"))
                                      << QStringList{QStringLiteral("A|255|5|"), QStringLiteral("B|-3|7|"),
                                                     QStringLiteral("C|0|0|")};
        // 99999999999 minus 23 × 2^32 (98784247808) leaves 1215752191. $FFFFFFFF, taken as a
        // signed 32-bit value, is -1.
        QTest::newRow("numbers keep their low 32 bits")
            << Utf16Le(QStringLiteral("$0.2\r\nA|$FFFFFFFF|99999999999|\r\n"))
            << QStringList{QStringLiteral("A|-1|1215752191|")};
        // The spaces around a name or description survive loading and appear in the catalogue.
        QTest::newRow("names and descriptions untrimmed")
            << Utf16Le(QStringLiteral("$0.2\r\n Bank drücken |3|8| schwer \r\n"))
            << QStringList{QStringLiteral(" Bank drücken |3|8| schwer ")};
        // The FF FE byte order mark in front of the header is skipped, so the first entry still
        // loads.
        QTest::newRow("mark before the header") << QByteArray("\xFF\xFE") + Utf16Le(QStringLiteral("$0.2\r\nA|1|2|a"))
                                                << QStringList{QStringLiteral("A|1|2|a")};
        // The first line is skipped whatever it holds, so the entry written there, A, is lost.
        QTest::newRow("header not examined")
            << Utf16Le(QStringLiteral("A|1|2|a\r\nB|3|4|b\r\n")) << QStringList{QStringLiteral("B|3|4|b")};
    }

    void loadsExercises()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, catalogue);
        TestWorkdir work;
        work.writeFile(ExerciseFileName, bytes);
        AppState s;
        // Every row, including an empty file, counts as read and returns 1.
        QCOMPARE(LoadExerciseFile(s), 1);
        QCOMPARE(Catalogue(s), catalogue);
    }

    void loadsHistory_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("weekStarts");
        QTest::addColumn<int>("exerciseTotal");

        const QString squat = QStringLiteral("Squat|3|10|slow");
        // The header's 6 UTF-16 units plus a week of 119 units give 125 units, or 250 bytes. The
        // rows below cut this at several lengths.
        const QByteArray fullWeek = HistoryBytes(WeekText(QStringLiteral("#58"), squat));
        QTest::newRow("150 bytes: only the current week, whatever they hold")
            << fullWeek.left(150) << QList<int>{ThisWeek} << 0;
        // 178 bytes are 89 units: 6 for the header and 83 into the week, which is past Monday's
        // squat and inside the Friday key. That week 58 is still read at 178 bytes, but not at
        // 177, shows that the length alone decides whether the weeks are parsed.
        QTest::newRow("177 bytes") << fullWeek.left(177) << QList<int>{ThisWeek} << 0;
        QTest::newRow("178 bytes are read") << fullWeek.left(178) << QList<int>{58, ThisWeek} << 1;
        QTest::newRow("the current week")
            << HistoryBytes(WeekText(QStringLiteral("#65"), squat)) << QList<int>{ThisWeek} << 1;
        // Week 51 is 14 days behind week 65, so weeks 58 and 65 are appended. The total stays 1
        // because only the stored week holds an exercise.
        QTest::newRow("14 days behind: two weeks caught up")
            << HistoryBytes(WeekText(QStringLiteral("#51"), squat)) << QList<int>{51, 58, ThisWeek} << 1;
        // The blank line after week 44 stops reading, so the week 51 holding two squats is never
        // read. Weeks 51, 58 and 65 are then caught up as empty weeks, and the total is 1, not 3.
        QTest::newRow("a blank line ends the history")
            << HistoryBytes(WeekText(QStringLiteral("#44"), squat) + QStringLiteral("  \r\n") +
                            WeekText(QStringLiteral("#51"), squat + u'\\' + squat))
            << QList<int>{44, 51, 58, ThisWeek} << 1;
        // Neither the first character of the week line nor the day keys are checked. Lines are
        // taken by their place in the 22-line pattern.
        QTest::newRow("any first character, position decides")
            << HistoryBytes(WeekText(QStringLiteral("X58"), squat)
                                .replace(QStringLiteral("=Monday"), QStringLiteral("=Sonntag")))
            << QList<int>{58, ThisWeek} << 1;
        // The 60 spaces lift the file over the threshold. Header, week line, Monday key and squat
        // line make 37 units; with the padding that is 97 units, or 194 bytes. The missing days
        // read as empty.
        QTest::newRow("week cut off after Monday")
            << HistoryBytes(QStringLiteral("#58\r\n=Monday\r\n") + squat + QStringLiteral("\r\n") + QString(60, u' '))
            << QList<int>{58, ThisWeek} << 1;
        // A history without a single week starts with the current one.
        QTest::newRow("blank line right after the header")
            << HistoryBytes(QStringLiteral("\r\n") + WeekText(QStringLiteral("#58"), squat)) << QList<int>{ThisWeek}
            << 0;
        // The byte order mark before the header is skipped here too, so week 58 still loads.
        QTest::newRow("mark before the header")
            << QByteArray("\xFF\xFE") + HistoryBytes(WeekText(QStringLiteral("#58"), squat)) << QList<int>{58, ThisWeek}
            << 1;
    }

    void loadsHistory()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, weekStarts);
        QFETCH(int, exerciseTotal);
        TestWorkdir work;
        work.writeFile(HistoryFileName, bytes);
        AppState s;
        QCOMPARE(LoadHistoryFile(s), 1);
        QCOMPARE(WeekStarts(s), weekStarts);
        QCOMPARE(WeekCount(s), weekStarts.size());
        // Whatever the file held, the last week is selected and no message is posted.
        QCOMPARE(s.SelectedWeek, WeekCount(s) - 1);
        QCOMPARE(s.Stats.exerciseTotal, exerciseTotal);
        QVERIFY(work.messages().isEmpty());
    }

    // A header alone lies far below the threshold. The result is one empty current week, with the
    // statistics left at 0.
    void smallHistoryLeavesTheStatisticsAtZero()
    {
        TestWorkdir work;
        work.writeFile(HistoryFileName, Utf16Le(QStringLiteral("$0.2\r\n")));
        AppState s;
        QCOMPARE(LoadHistoryFile(s), 1);
        QCOMPARE(s.Stats.emptyDays, 0);
        QCOMPARE(s.Stats.daysSinceTraining, 0);
        QCOMPARE(s.TrainingHistory[0].days[0].exercises, QString());
    }

    // A missing history returns 0 but still creates the current week and selects it. It posts
    // exactly one error, naming the history path.
    void missingHistoryStartsWithTheCurrentWeek()
    {
        TestWorkdir work;
        AppState s;
        QCOMPARE(LoadHistoryFile(s), 0);
        QCOMPARE(WeekStarts(s), QList<int>{ThisWeek});
        QCOMPARE(s.SelectedWeek, 0);
        QCOMPARE(work.messages().size(), 1);
        QCOMPARE(work.messages()[0].title, GetText(u"Errors", u"Title"));
        QCOMPARE(work.messages()[0].text, ErrorText(u"HistoryFile", QStringLiteral("saved/history.txt")));
    }

    void diaryLineBreaksKeepTheWeekTogether_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("loaded");
        // On disk, QChar(7) stands in for each line break. This keeps a diary on a single line so
        // the 22-line pattern holds.
        const QString mark(QChar(7));
        QTest::newRow("CR LF") << QStringLiteral("eins\r\nzwei")
                               << QStringLiteral("eins") + mark + QStringLiteral("zwei")
                               << QStringLiteral("eins\r\nzwei");
        QTest::newRow("ends with a line break")
            << QStringLiteral("eins\r\n") << QStringLiteral("eins") + mark << QStringLiteral("eins\r\n");
        // A lone CR and a lone LF each become one mark, and the pair LF CR becomes two. On load
        // every mark turns back into CR LF, giving "a\r\nb\r\nc\r\n\r\nd".
        QTest::newRow("lone CR and lone LF")
            << QStringLiteral("a\rb\nc\n\rd") << QStringLiteral("a") + mark + u'b' + mark + u'c' + mark + mark + u'd'
            << QStringLiteral("a\r\nb\r\nc\r\n\r\nd");
    }

    void diaryLineBreaksKeepTheWeekTogether()
    {
        QFETCH(QString, diary);
        QFETCH(QString, onDisk);
        QFETCH(QString, loaded);
        TestWorkdir work;
        AppState s;
        s.TrainingHistory = {Week(ThisWeek, {{0, QStringLiteral("Squat|3|10|slow"), diary}})};
        // Tuesday's exercises check that the line after Monday's diary lands in the right day, so
        // the marks did not shift the days.
        s.TrainingHistory[0].days[1].exercises = QStringLiteral("Run|-1|5|");
        SaveHistoryFile(s, false);
        QCOMPARE(work.readFile(HistoryFileName),
                 HistoryBytes(WeekText(QStringLiteral("#65"), QStringLiteral("Squat|3|10|slow"), onDisk))
                     .replace(Utf16Le(QStringLiteral("=Tuesday\r\n\r\n")),
                              Utf16Le(QStringLiteral("=Tuesday\r\nRun|-1|5|\r\n"))));
        AppState back;
        LoadHistoryFile(back);
        QCOMPARE(WeekCount(back), 1);
        QCOMPARE(back.TrainingHistory[0].days[0].diary, loaded);
        QCOMPARE(back.TrainingHistory[0].days[1].exercises, QStringLiteral("Run|-1|5|"));
    }

    // A history cut off anywhere, as by a crash of an older program or a copy broken off, still loads.
    void truncatedHistoryLoadsAtEveryLength()
    {
        const QByteArray full = Fixture(QStringLiteral("history.txt"));
        // The fixture must be long enough for the loop to cut it far beyond the 178-byte threshold
        // as well as below it.
        QVERIFY(full.size() > 900);
        TestWorkdir work;
        // Every prefix from 0 bytes to the whole file is tried, including odd lengths that end
        // halfway through a UTF-16 unit.
        for (qsizetype length = 0; length <= full.size(); ++length) {
            work.writeFile(HistoryFileName, full.left(length));
            AppState s;
            QCOMPARE(LoadHistoryFile(s), 1);
            QVERIFY(WeekCount(s) >= 1);
            // The fixture stores three weeks, and at most 53 more may be caught up. The failing
            // length is printed with the check.
            QVERIFY2(WeekCount(s) <= 3 + 53, qPrintable(QString::number(length)));
            QCOMPARE(s.SelectedWeek, WeekCount(s) - 1);
        }
        QVERIFY(work.messages().isEmpty());
    }

    void hostileHistoryLoadsInBoundedTime_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("storedWeeks");

        const QString squat = QStringLiteral("Squat|3|10|slow");
        // 1 << 21 is 2,097,152 units in a single exercises line, 4 MiB on disk.
        QTest::newRow("an exercises line of megabytes")
            << HistoryBytes(WeekText(QStringLiteral("#58"), QString(1 << 21, u'x'))) << 1;
        // 1 << 20 marks, each of which the loader turns into CR LF.
        QTest::newRow("a diary of megabytes of line breaks")
            << HistoryBytes(WeekText(QStringLiteral("#58"), squat, QString(1 << 20, QChar(7)))) << 1;
        QString many;
        // With Monday empty a week is 103 units. 100,000 of them plus the header make about 20.6
        // million bytes, all of which must be kept as weeks.
        const QString minimalWeek = WeekText(QStringLiteral("#1"));
        for (int i = 0; i < 100000; ++i)
            many += minimalWeek;
        QTest::newRow("100,000 weeks") << HistoryBytes(many) << 100000;
        // One byte after the full fixture leaves half a UTF-16 unit, yet the three stored weeks
        // still load.
        QTest::newRow("odd length") << Fixture(QStringLiteral("history.txt")) + 'x' << 3;
        // Surrogates with no partner, in both the exercises and the diary line.
        QTest::newRow("lone surrogates") << HistoryBytes(WeekText(QStringLiteral("#58"), QString(QChar(0xD800)),
                                                                  QString(QChar(0xDFFF)) + QChar(0xDBFF)))
                                         << 1;
        // A NUL every 37 bytes from byte 40 on damages the fixture in many places. How many weeks
        // survive is not fixed, hence -1.
        QByteArray nuls = Fixture(QStringLiteral("history.txt"));
        for (qsizetype i = 40; i < nuls.size(); i += 37)
            nuls[i] = 0;
        QTest::newRow("NULs scattered") << nuls << -1;
        // The week start is read with the same number forms as the catalogue, and these rows take
        // it to the 32-bit limits.
        QTest::newRow("week start $FFFFFFFF") << HistoryBytes(WeekText(QStringLiteral("#$FFFFFFFF"), squat)) << 1;
        QTest::newRow("smallest week start") << HistoryBytes(WeekText(QStringLiteral("#-2147483648"), squat)) << 1;
        QTest::newRow("largest week start") << HistoryBytes(WeekText(QStringLiteral("#2147483647"), squat)) << 1;
        // Counts and amounts at the largest positive 32-bit value, so the statistics sum them
        // without loading failing.
        QTest::newRow("counts of $7FFFFFFF")
            << HistoryBytes(
                   WeekText(QStringLiteral("#58"), QStringLiteral("A|$7FFFFFFF|$7FFFFFFF|\\B|$7FFFFFFF|$7FFFFFFF|")))
            << 1;
        // 64 KiB from a linear congruential generator with a fixed seed. Taking the top byte of
        // each state makes the noise identical on every run.
        QByteArray noise(64 * 1024, 0);
        quint32 seed = 12345;
        for (char& byte : noise) {
            seed = seed * 1103515245u + 12345u;
            byte = char(seed >> 24);
        }
        QTest::newRow("noise behind the header") << Utf16Le(QStringLiteral("$0.2\r\n#58\r\n")) + noise << -1;
    }

    void hostileHistoryLoadsInBoundedTime()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, storedWeeks);
        TestWorkdir work;
        work.writeFile(HistoryFileName, bytes);
        AppState s;
        QCOMPARE(LoadHistoryFile(s), 1);
        QVERIFY(WeekCount(s) >= 1);
        QCOMPARE(s.SelectedWeek, WeekCount(s) - 1);
        // Every stored week takes at least 22 lines of at least one unit; a year at most is caught up.
        QVERIFY(WeekCount(s) <= bytes.size() / 44 + 54);
        // A stored-week count of -1 skips the lower bound for rows where the damage leaves the
        // number of weeks open.
        if (storedWeeks >= 0)
            QVERIFY(WeekCount(s) >= storedWeeks);
    }

    void loadsThePlan_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("after");
        const QString old = QStringLiteral("Old|1|1|");
        // Presetting every day with "Old" shows which days the loader leaves untouched.
        const QStringList allOld(7, old);
        const QString a = QStringLiteral("A|1|2|a");
        QTest::newRow("all days") << QStringList(7) << Fixture(QStringLiteral("plan.txt"))
                                  << QStringList{QStringLiteral("Squat|3|10|slow\\Run|-1|5|park"),
                                                 QString(),
                                                 QStringLiteral("Klimmzug|5|-3|"),
                                                 QString(),
                                                 QStringLiteral("Übung ß|0|60|Halten 60 s"),
                                                 QString(),
                                                 QString()};
        // A blank line leaves its day as it was rather than clearing it; only Wednesday changes.
        QTest::newRow("blank lines leave the days as they were")
            << allOld
            << Utf16Le(QStringLiteral("$0.2\r\n=Monday\r\n   \r\n=Tuesday\r\n\r\n=Wednesday\r\n") + a +
                       QStringLiteral("\r\n"))
            << QStringList{old, old, a, old, old, old, old};
        // Days after the point where the file ends keep their old plans.
        QTest::newRow("cut off after Wednesday")
            << allOld
            << Utf16Le(QStringLiteral("$0.2\r\n=Monday\r\n") + a + QStringLiteral("\r\n=Tuesday\r\n") + a +
                       QStringLiteral("\r\n=Wednesday\r\n") + a + QStringLiteral("\r\n"))
            << QStringList{a, a, a, old, old, old, old};
        // The spaces around a plan line are kept. "=Sonntag" still fills Monday, because days are
        // taken in order.
        QTest::newRow("plan lines untrimmed, day keys not examined")
            << QStringList(7) << Utf16Le(QStringLiteral("$0.2\r\n=Sonntag\r\n ") + a + QStringLiteral(" \r\n"))
            << QStringList{u' ' + a + u' ', {}, {}, {}, {}, {}, {}};
        // A file holding only its header changes no day.
        QTest::newRow("header only") << allOld << Utf16Le(QStringLiteral("$0.2\r\n")) << allOld;
    }

    void loadsThePlan()
    {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, after);
        TestWorkdir work;
        work.writeFile(PlanFileName, bytes);
        AppState s;
        // The preset days go into WeeklyPlan before loading, so each row can show which days the
        // file replaced.
        std::copy(before.begin(), before.end(), s.WeeklyPlan.begin());
        QCOMPARE(LoadPlanFile(s), 1);
        QCOMPARE(Plan(s), after);
    }

    void loadsNotes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notes");
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("one line") << Utf16Le(QStringLiteral("a\r\n")) << QStringLiteral("a");
        QTest::newRow("single letter without line end") << Utf16Le(QStringLiteral("x")) << QStringLiteral("x");
        QTest::newRow("two lines") << Utf16Le(QStringLiteral("a\r\nb\r\n")) << QStringLiteral("a\r\nb");
        // One trailing CR LF is dropped on load, matching the one the saver adds. A second one
        // stays part of the text.
        QTest::newRow("ends with a line break") << Utf16Le(QStringLiteral("a\r\n\r\n")) << QStringLiteral("a\r\n");
        QTest::newRow("only a line break") << Utf16Le(QStringLiteral("\r\n\r\n")) << QStringLiteral("\r\n");
        QTest::newRow("lone CR and LF become CR LF")
            << Utf16Le(QStringLiteral("a\rb\nc\r\n")) << QStringLiteral("a\r\nb\r\nc");
        // Notes have no header, so "$0.2" stays as text; only the byte order mark is skipped.
        QTest::newRow("no header, a mark skipped")
            << QByteArray("\xFF\xFE") + Utf16Le(QStringLiteral("$0.2\r\n")) << QStringLiteral("$0.2");
    }

    void loadsNotes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notes);
        TestWorkdir work;
        work.writeFile(NotesFileName, bytes);
        AppState s;
        // The "before" text shows that loading replaces the notes, even with an empty file.
        s.NotesText = QStringLiteral("before");
        QCOMPARE(LoadNotesFile(s), 1);
        QCOMPARE(s.NotesText, notes);
    }

    void loadsTheProfile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("motto");
        const QString placeholderName = QStringLiteral("Dein Name");
        const QString placeholderMotto = QStringLiteral("Dein Motto");
        QTest::newRow("header only") << Utf16Le(QStringLiteral("$0.2\r\n")) << placeholderName << placeholderMotto;
        QTest::newRow("empty file") << QByteArray() << placeholderName << placeholderMotto;
        QTest::newRow("both") << Fixture(QStringLiteral("profile.txt")) << QStringLiteral("Mara Ilves")
                              << QStringLiteral("Jeden Tag ein bisschen");
        // A blank name line keeps the placeholder, while the motto is kept with its spaces.
        QTest::newRow("blank name keeps its placeholder")
            << Utf16Le(QStringLiteral("$0.2\r\n   \r\n Motto \r\n")) << placeholderName << QStringLiteral(" Motto ");
        // A name that ends without a line break is still read. The missing motto falls back to its
        // placeholder.
        QTest::newRow("motto missing") << Utf16Le(QStringLiteral("$0.2\r\nMara")) << QStringLiteral("Mara")
                                       << placeholderMotto;
    }

    void loadsTheProfile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, motto);
        TestWorkdir work;
        work.writeFile(ProfileFileName, bytes);
        AppState s;
        // "before" in both fields shows that the loader sets the placeholders again rather than
        // keeping old values.
        s.ProfileName = QStringLiteral("before");
        s.ProfileMotto = QStringLiteral("before");
        QCOMPARE(LoadProfileFile(s), 1);
        QCOMPARE(s.ProfileName, name);
        QCOMPARE(s.ProfileMotto, motto);
    }

    void loadsTheCounters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("backupEvery");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("tutorialActive");
        QTest::addColumn<int>("saveCount");
        const QByteArray header = Utf16Le(QStringLiteral("$0.2\r\n"));
        QTest::newRow("17 bytes") << Fixture(QStringLiteral("tmp.txt")) << 85 << 1 << 1 << 42;
        QTest::newRow("tutorial over") << header + QByteArray("\x00\x07\x01\x00\x00", 5) << 85 << 1 << 0 << 263;
        // With BackupEvery at 0 the file is not read. The loader returns 0 and leaves the
        // defaults: tutorial flag 1 and SaveCount 0.
        QTest::newRow("not read while backups are off") << Fixture(QStringLiteral("tmp.txt")) << 0 << 0 << 1 << 0;
        // All-FF bytes are read as signed, giving -1 for both the tutorial flag and the count.
        QTest::newRow("bytes FF read signed") << header + QByteArray(5, '\xFF') << 85 << 1 << -1 << -1;
        // A file too short for the fields still counts as read. It sets both to 0, even the
        // tutorial flag whose default is 1.
        QTest::newRow("cut after the byte") << header + QByteArray("\x00", 1) << 85 << 1 << 0 << 0;
        QTest::newRow("header only") << header << 85 << 1 << 0 << 0;
    }

    void loadsTheCounters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, backupEvery);
        QFETCH(int, result);
        QFETCH(int, tutorialActive);
        QFETCH(int, saveCount);
        TestWorkdir work;
        work.writeFile(CounterFileName, bytes);
        AppState s;
        // The rows with 85 read the counters and the row with 0 does not, so BackupEvery is set
        // per row.
        s.BackupEvery = backupEvery;
        QCOMPARE(LoadCounterFile(s), result);
        QCOMPARE(s.TutorialActive, tutorialActive);
        QCOMPARE(s.SaveCount, saveCount);
    }

    void missingFilesAreReported()
    {
        TestWorkdir work;
        AppState s;
        s.NotesText = QStringLiteral("before");
        QCOMPARE(LoadExerciseFile(s), 0);
        QCOMPARE(LoadPlanFile(s), 0);
        QCOMPARE(LoadNotesFile(s), 0);
        QCOMPARE(LoadProfileFile(s), 0);
        QCOMPARE(LoadCounterFile(s), 0); // silently
        // Failed loads still reset what they load: the catalogue is empty, the plan has seven
        // empty days, the notes lose "before" and the name is the placeholder.
        QVERIFY(s.ExerciseCatalogue.empty());
        QCOMPARE(Plan(s), QStringList(7));
        QCOMPARE(s.NotesText, QString());
        QCOMPARE(s.ProfileName, QStringLiteral("Dein Name"));
        QCOMPARE(s.TutorialActive, 1);
        QCOMPARE(s.SaveCount, 0);
        QStringList texts;
        for (const RecordedMessage& m : work.messages())
            texts.append(m.text);
        // Messages arrive in the order of the calls, one for each missing file except the counter
        // file.
        QCOMPARE(texts, (QStringList{ErrorText(u"ExerciseFile", QStringLiteral("saved/exercises.txt")),
                                     ErrorText(u"PlanFile", QStringLiteral("saved/plan.txt")),
                                     ErrorText(u"NoteFile", QStringLiteral("saved/notes.txt")),
                                     ErrorText(u"ProfileFile", QStringLiteral("saved/profile.txt"))}));
    }

    // A saver that cannot replace its file says so with the path and leaves the old file whole.
    void failedSaversKeepTheOldFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::newRow("exercises") << ExerciseFileName << QStringLiteral("SaveExercises");
        QTest::newRow("history") << HistoryFileName << QStringLiteral("SaveHistory");
        QTest::newRow("plan") << PlanFileName << QStringLiteral("SavePlan");
        QTest::newRow("profile") << ProfileFileName << QStringLiteral("SaveProfile");
    }

    void failedSaversKeepTheOldFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        TestWorkdir work;
        const QByteArray old = Fixture(path.section(u'/', -1));
        work.writeFile(path, old);
        // A read-only file makes replacing it fail, while the other data files stay writable.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        AppState s;
        // All four savers run on an empty state. Only the one whose file is read-only may fail, so
        // exactly one message is expected, with that saver's key and path.
        SaveExerciseFile(s);
        SaveHistoryFile(s, false);
        SavePlanFile(s);
        SaveProfileFile(s);
        QCOMPARE(work.readFile(path), old);
        QCOMPARE(work.messages().size(), 1);
        QCOMPARE(work.messages()[0].text, ErrorText(key, path));
    }

    void counterFileFailsSilently()
    {
        TestWorkdir work;
        const QByteArray old = Fixture(QStringLiteral("tmp.txt"));
        work.writeFile(CounterFileName, old);
        QVERIFY(QFile::setPermissions(CounterFileName, QFileDevice::ReadOwner));
        AppState s;
        FillFixtureRecords(s);
        // With BackupEvery 1 and SaveCount 5 a successful save would raise the count; here the
        // write fails.
        s.BackupEvery = 1;
        s.SaveCount = 5;
        SaveCounterFile(s);
        // The count is not raised when the counter file cannot be written.
        QCOMPARE(s.SaveCount, 5);
        QCOMPARE(work.readFile(CounterFileName), old);
        // No numbered history backup is made when the counter cannot be saved.
        QVERIFY(!work.exists(QStringLiteral("saved/backups/history0.txt")));
        QVERIFY(work.messages().isEmpty());
    }
};

QTEST_MAIN(TestDataFiles)
#include "test_data_files.moc"
