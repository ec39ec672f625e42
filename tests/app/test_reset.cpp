// Erasing all data behind ResetLink: the confirmations, what the erasing empties and what it keeps,
// and the files once the erased state is saved.
#include "app/reset.h"
#include "app/save_all.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/exercises.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A Wednesday; this week's Monday is day 65 of the year, the newest week of the fixture history.
const QDate Wednesday(2023, 3, 8);

QByteArray Fixture(const QString& name)
{
    QFile file(SourceDir() + QStringLiteral("/tests/fixtures/storage/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder with a user's data: the fixture files, German, the colour scheme off.
void StageUserData(const TestWorkdir& work)
{
    work.stageFreshData();
    work.copyShippedLanguages();
    for (const QString& name :
         {ExerciseFileName, HistoryFileName, PlanFileName, NotesFileName, ProfileFileName, CounterFileName})
        work.writeFile(name, Fixture(name.section(u'/', -1)));
    work.writeFile(QStringLiteral("ini.ini"), QByteArray("\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\nLanguage = Deutsch\r\n"
                                                         "Color = 0\r\nBackups = 50\r\n"));
}

bool Erased(const AppState& s)
{
    return s.ExerciseCatalogue.empty() && WeekCount(s) == 1;
}

} // namespace

class TestReset : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init() { PinToday(Wednesday); }

    void cleanup()
    {
        StopWindow();
        PinToday(QDate());
    }

    void onlyTheThirdClickErases()
    {
        TestWorkdir work;
        StageUserData(work);
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(s.ResetStage, 0);

        ResetAllData(s);
        QCOMPARE(s.ResetStage, 1);
        ResetAllData(s);
        QCOMPARE(s.ResetStage, 2);
        QVERIFY(!Erased(s));
        ResetAllData(s);
        QCOMPARE(s.ResetStage, 3);
        QVERIFY(Erased(s));

        AddExercise(s, QStringLiteral("Neu"), -1, 0, QString());
        ResetAllData(s); // back to the start text only
        QCOMPARE(s.ResetStage, 0);
        QCOMPARE(int(s.ExerciseCatalogue.size()), 1);
        ResetAllData(s); // a new confirmation begins
        QCOMPARE(s.ResetStage, 1);
        QCOMPARE(int(s.ExerciseCatalogue.size()), 1);
    }

    void erasingEmptiesTheRecordsAndTheirWidgets()
    {
        TestWorkdir work;
        StageUserData(work);
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(WeekCount(s), 3);
        QCOMPARE(s.ColorSchemeOn, 0);
        // The user looks at an older day with a diary.
        SetState(DayList, 3);
        s.SelectedDay = 3;
        s.SelectedWeek = 1;
        SetWidgetText(DiaryEditor, GetDayDiary(s, 1, 3));
        QCOMPARE(GetWidgetText(DiaryEditor), QStringLiteral("Zeile 1\r\n\r\nZeile 3"));
        const AppState before = s;
        const auto files = SnapshotFiles(work.path());

        for (int click = 0; click < 3; ++click)
            ResetAllData(s);

        QCOMPARE(s.SelectedDay, s.TodayIndex);
        QCOMPARE(s.SelectedWeek, 0);
        QCOMPARE(GetState(DayList), s.TodayIndex);

        QCOMPARE(s.ColorSchemeOn, 1);
        QCOMPARE(s.Language, QStringLiteral("English"));
        QCOMPARE(PictureImage(ColorCheckBox), s.CheckOnImage);
        QCOMPARE(WindowColor(), AppState::WindowColor);
        QCOMPARE(GetWidgetText(LanguageCombo), QStringLiteral("English"));

        QCOMPARE(WeekCount(s), 1);
        QCOMPARE(int(s.TrainingHistory.size()), 1);
        QCOMPARE(s.TrainingHistory[0].weekStart, 65);
        for (const TrainingDay& day : s.TrainingHistory[0].days) {
            QCOMPARE(day.exercises, QString());
            QCOMPARE(day.diary, QString());
        }
        QCOMPARE(ItemCount(WeekCombo), 1);
        QCOMPARE(GetState(WeekCombo), 0);
        QCOMPARE(ItemCount(CalendarList), 0);
        QCOMPARE(GetWidgetText(DiaryEditor), QString());

        QVERIFY(s.ExerciseCatalogue.empty());
        QCOMPARE(ItemCount(ExerciseCombo), 0);
        for (WidgetId field : {ExerciseNameField, ExerciseCountField, ExerciseAmountField, ExerciseDescrField})
            QCOMPARE(GetWidgetText(field), QString());

        for (WidgetId list : {ReviewList1, ReviewList2, ReviewList3, ReviewList4, ReviewList5, ReviewList6})
            QCOMPARE(ItemCount(list), 0);

        for (const QString& plan : s.WeeklyPlan)
            QCOMPARE(plan, QString());
        QCOMPARE(ItemCount(TodayPlanList), 0);
        QCOMPARE(s.NotesText, QString());
        QCOMPARE(GetWidgetText(NotesEditor), QString());

        // Kept: the profile, the settings of backups and tutorial, the version and the statistics.
        QCOMPARE(s.ProfileName, before.ProfileName);
        QCOMPARE(s.ProfileMotto, before.ProfileMotto);
        QCOMPARE(s.BackupEvery, 50);
        QCOMPARE(s.SaveCount, before.SaveCount);
        QCOMPARE(s.TutorialActive, before.TutorialActive);
        QCOMPARE(s.Version, before.Version);
        QCOMPARE(s.Stats.exerciseTotal, before.Stats.exerciseTotal);
        QCOMPARE(s.Stats.weeksIntensive, before.Stats.weeksIntensive);
        QCOMPARE(s.Stats.emptyDays, before.Stats.emptyDays);
        QCOMPARE(s.Stats.daysSinceTraining, before.Stats.daysSinceTraining);

        // Nothing reaches the disk before the next save, and the message says where that save keeps
        // the files as they are.
        QCOMPARE(SnapshotFiles(work.path()), files);
        QVERIFY2(s.EraseBackupFolder.startsWith(QStringLiteral("saved/backups/erased-")),
                 qPrintable(s.EraseBackupFolder));
        QCOMPARE(work.messages().size(), 1);
        QCOMPARE(work.messages()[0].title, GetText(u"Options", u"ErasedTitle"));
        QCOMPARE(work.messages()[0].text, FillPlaceholders(GetText(u"Options", u"Erased"), s.EraseBackupFolder, {}));
    }

    void erasedDataSaved()
    {
        TestWorkdir work;
        StageUserData(work);
        AppState s;
        QVERIFY(StartWindow(s));
        for (int click = 0; click < 3; ++click)
            ResetAllData(s);
        const QString kept = s.EraseBackupFolder;
        const auto before = SnapshotFiles(work.path());

        QVERIFY(SaveAll(s));

        // The erase can be undone: the files as they were, byte for byte, beside the backups.
        QMap<QString, QByteArray> copied;
        for (const QString& name : {ExerciseFileName, HistoryFileName, PlanFileName, NotesFileName, ProfileFileName,
                                    CounterFileName, QStringLiteral("ini.ini")})
            copied.insert(u'/' + kept + u'/' + name, before.value(u'/' + name));
        auto after = SnapshotFiles(work.path());
        for (auto it = after.begin(); it != after.end();)
            it = it.key().startsWith(u'/' + kept + u'/') ? std::next(it) : after.erase(it);
        QCOMPARE(after, copied);
        // A second save keeps no second copy.
        QVERIFY(s.EraseBackupFolder.isEmpty());
        QVERIFY(SaveAll(s));
        QCOMPARE(QDir(QStringLiteral("saved/backups")).entryList({QStringLiteral("erased-*")}, QDir::Dirs).size(), 1);

        const QByteArray header = Utf16Le(QStringLiteral("$0.2\r\n"));
        QString week = QStringLiteral("#65\r\n");
        for (const QString& key : s.DayKeys)
            week += u'=' + key + QStringLiteral("\r\n\r\n\r\n");
        QCOMPARE(work.readFile(HistoryFileName), header + Utf16Le(week));
        QCOMPARE(work.readFile(ExerciseFileName), header);
        QCOMPARE(work.readFile(PlanFileName),
                 header + Utf16Le(QStringLiteral("=Monday\r\n\r\n=Tuesday\r\n\r\n=Wednesday\r\n\r\n=Thursday\r\n\r\n"
                                                 "=Friday\r\n\r\n=Saturday\r\n\r\n=Sunday\r\n\r\n")));
        QCOMPARE(work.readFile(NotesFileName), Utf16Le(QStringLiteral("\r\n")));
        QCOMPARE(work.readFile(ProfileFileName), Fixture(QStringLiteral("profile.txt")));
        QCOMPARE(work.readFile(QStringLiteral("ini.ini")),
                 QByteArray("\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\nLanguage = English\r\nColor = 1\r\nBackups = 50\r\n"
                            "NewestWeek = 2023-03-06\r\n"));
        // The counter went on: 42 saves before, and the tutorial flag as it was.
        QCOMPARE(work.readFile(CounterFileName).right(5), QByteArray("\x01\x2C\x00\x00\x00", 5));
        QCOMPARE(work.messages().size(), 1); // the erase's own message
    }

    // Where the copy of the data as they were before the erase cannot be made, the save writes
    // nothing, says so and reports failure: the close question still asks.
    void erasedDataNotSavedWithoutItsCopy()
    {
        TestWorkdir work;
        StageUserData(work);
        AppState s;
        QVERIFY(StartWindow(s));
        for (int click = 0; click < 3; ++click)
            ResetAllData(s);
        QVERIFY(QDir(QStringLiteral("saved/backups")).removeRecursively());
        work.writeFile(QStringLiteral("saved/backups"), "a file where the folder was\r\n");
        const auto before = SnapshotFiles(work.path());
        work.clearMessages();

        QVERIFY(!SaveAndRemember(s));

        QCOMPARE(SnapshotFiles(work.path()), before);
        QCOMPARE(work.messages().size(), 1);
        QVERIFY2(work.messages()[0].text.contains(u"saved/backups/erased-"), qPrintable(work.messages()[0].text));
        QVERIFY(HasUnsavedChanges(s));
        QVERIFY(!s.EraseBackupFolder.isEmpty());
    }
};

QTEST_MAIN(TestReset)
#include "test_reset.moc"
