// AppState: the one program-wide record of settings, selections, colours, pictures and collections.
// A plain record; every module reads and writes its fields directly.
#pragma once

#include "base/file_stamp.h"
#include "base/image_handle.h"
#include "training/records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

constexpr int Rgb(int r, int g, int b)
{
    return r + g * 256 + b * 65536;
}

// The data as start-up loaded them or the last complete save wrote them; closing the window asks
// to save when the data differ from it.
struct SavedData
{
    std::vector<TrainingWeek> history;
    std::vector<ExerciseEntry> catalogue;
    std::array<QString, 7> plan;
    QString notes;
    QString profileName;
    QString profileMotto;
    QString language;
    int colorSchemeOn = 0;
    int backupEvery = 0;
    bool operator==(const SavedData&) const = default;
};

struct AppState
{
    // Settings and profile
    QString ReadmeText;
    QString Language = QStringLiteral("English");
    // The language of the texts on screen, as configured at start: a new choice shows only after
    // the next start.
    QString ShownLanguage;
    QString Version = QStringLiteral("0.2Beta");
    int ColorSchemeOn = 1;
    // 1 once the colour scheme's colours are painted: switching the scheme off repaints nothing, so
    // they stay until the next start.
    int SchemeColorsShown = 0;
    int BackupEvery = 85;
    static constexpr int MinBackupEvery = 0; // what the options page's spin field offers
    static constexpr int MaxBackupEvery = 200;
    QString ProfileName = QStringLiteral("Dein Name");
    QString ProfileMotto = QStringLiteral("Dein Motto");

    // Colours, never changed
    static constexpr int WindowColor = Rgb(233, 233, 233);
    static constexpr int PanelColor = Rgb(165, 207, 239);
    static constexpr int FieldColor = Rgb(253, 253, 253);
    static constexpr int BarColor = Rgb(198, 223, 248);
    static constexpr int GridLineColor = Rgb(135, 135, 135);
    static constexpr int MarkColor = Rgb(255, 0, 0);
    static constexpr int MarkBackColor = Rgb(255, 118, 118);
    static constexpr int NormalTextColor = Rgb(0, 0, 0);
    static constexpr int LinkBlue = Rgb(0, 0, 255);
    static constexpr int White = Rgb(255, 255, 255);

    // Calendar, plan and tutorial
    int SelectedWeek = 0;
    TrainingStats Stats;
    QString NotesText; // the general notes; NotesEditor hands its text over on its events
    int PlanEditMode = 0;
    int SaveCount = 0;
    int TutorialActive = 1;
    int TutorialStep = 0;                        // a TutorialStepId
    QString CoachMood = QStringLiteral("smile"); // the mood the daily assessment chose
    int TodayIndex = 0;
    int SelectedDay = 0;
    // The day whose diary DiaryEditor shows; its text is stored into this day only.
    int DiaryWeek = -1;
    int DiaryDay = -1;

    // Event loop, window modes
    int QuitRequested = 0;
    int ProfileEditing = 0;
    // The texts of ProfileNameField and ProfileMottoField while the profile is edited.
    QString EditedProfileName;
    QString EditedProfileMotto;
    int ShownPage = -1; // the WidgetId of the page on view, set by the first display and every tab switch
    int DetailsDisabled = 0;
    int ResetStage = 0;
    // After "Erase all data": the folder below saved/backups/ that the next save first copies the data
    // files into, as they were; "" when no erase waits for a save.
    QString EraseBackupFolder;
    SavedData Saved;
    // The recovery copy of unsaved changes: whether one exists and what it holds.
    int RecoveryCopyWritten = 0;
    SavedData RecoveryData;
    int StartedUp = 0; // 1 once the window shows the data and Saved holds what is on disk

    // Files and folders
    // Each data file as this copy last read or wrote it, by DataFile (storage/data_files.h): a save
    // first makes sure that nothing else (another computer's sync tool) changed them meanwhile.
    std::array<FileStamp, 7> DiskStamps;
    // Conflict copies of sync tools already named to the user in this run.
    QStringList ReportedConflicts;
    // Daily backups: their folder ("" for saved/backups/daily in the data folder) and how many are
    // kept (0 makes none); both belong to this computer's configuration, not to the data folder.
    QString BackupFolder;
    int BackupsKept = 30;
    int DailyBackupFailed = 0; // reported once: the next saves of the run try again without a word
    static constexpr int MaxBackupsKept = 999;

    // Update check
    int UpdateCheckState = 0;
    QString UpdateAnswer;

    // Fixed tables and collections
    std::vector<TrainingWeek> TrainingHistory;
    std::vector<ExerciseEntry> ExerciseCatalogue;
    QStringList LanguageNames;
    std::array<QString, 7> WeeklyPlan;
    // The keys of the weekdays in the string table and the data files, by DayIndex.
    static inline const std::array<QString, 7> DayKeys{
        QStringLiteral("Monday"), QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
        QStringLiteral("Friday"), QStringLiteral("Saturday"), QStringLiteral("Sunday")};

    // Pictures, in loading order
    ImageHandle SaveImage;
    ImageHandle SavingImage;
    ImageHandle SavedImage;
    ImageHandle AddImage;
    ImageHandle DeleteImage;
    ImageHandle AddedImage;
    ImageHandle DeletedImage;
    ImageHandle AvatarImage;
    ImageHandle CheckOffImage;
    ImageHandle CheckOnImage;
    ImageHandle CoachSmileImage;
    ImageHandle BalloonImage;
    ImageHandle CoachArrogantImage;
    ImageHandle CoachSmile2Image;
    ImageHandle CoachNeutralImage;
    ImageHandle CoachNegativeImage;
};

// The balloon line break: line feed, then carriage return.
inline const QString BalloonLineBreak = QStringLiteral("\n\r");
