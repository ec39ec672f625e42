// Loading and saving the data files below saved/ and the counter file tmp.txt.
#pragma once

#include "app/app_state.h"

inline const QString ExerciseFileName = QStringLiteral("saved/exercises.txt");
inline const QString HistoryFileName = QStringLiteral("saved/history.txt");
inline const QString PlanFileName = QStringLiteral("saved/plan.txt");
inline const QString NotesFileName = QStringLiteral("saved/notes.txt");
inline const QString ProfileFileName = QStringLiteral("saved/profile.txt");
inline const QString CounterFileName = QStringLiteral("tmp.txt");

// The files a save writes, by the record they hold.
enum DataFile : int
{
    ExerciseData,
    HistoryData,
    PlanData,
    NotesData,
    ProfileData,
    ConfigData,
    CounterData,
    DataFileCount
};
static_assert(DataFileCount == std::tuple_size_v<decltype(AppState::DiskStamps)>);
// The file's path relative to the data folder.
QString DataFilePath(DataFile file);

// The first line of every data file but the notes; loaders skip it unread.
inline const QString FileHeader = QStringLiteral("$0.2");
// Stands for a diary's line break in the history file, where each diary takes one line.
inline constexpr QChar LineBreakMark = QChar(0x0007);

// Loaders read their own file unless given another one in the same format (the recovery copy).
// Loaders return 1 on success, 0 when the file could not be opened (reported, except for tmp.txt).
// Savers return false when they reported a failure.
int LoadExerciseFile(AppState& s, const QString& path = ExerciseFileName);
bool SaveExerciseFile(AppState& s);
// Also computes the statistics and appends the weeks that passed since the newest stored one.
int LoadHistoryFile(AppState& s, const QString& path = HistoryFileName);
// "saved/backups/history" + the smallest number from 0 whose file does not exist + ".txt".
QString BackupFileName();
// backup: write a new numbered backup (BackupFileName) instead of saved/history.txt.
bool SaveHistoryFile(AppState& s, bool backup);
int LoadPlanFile(AppState& s, const QString& path = PlanFileName);
bool SavePlanFile(AppState& s);
int LoadNotesFile(AppState& s, const QString& path = NotesFileName);
// Writes NotesText.
bool SaveNotesFile(AppState& s);
int LoadProfileFile(AppState& s, const QString& path = ProfileFileName);
bool SaveProfileFile(AppState& s);
// Both do nothing while BackupEvery is 0. Saving advances SaveCount and writes a backup when due;
// a counter file that cannot be written is not reported, a backup that cannot be is.
int LoadCounterFile(AppState& s);
bool SaveCounterFile(AppState& s);

// What the savers write, to any path and from any data in memory (the recovery copy and the conflict
// copies use them); false when the file could not be written whole. Nothing is reported. stamp, when
// given, receives the file as written.
bool WriteExerciseFile(const QString& path, const std::vector<ExerciseEntry>& catalogue, FileStamp* stamp = nullptr);
bool WriteHistoryFile(const QString& path, const std::vector<TrainingWeek>& history,
                      const std::array<QString, 7>& dayKeys, FileStamp* stamp = nullptr);
bool WritePlanFile(const QString& path, const std::array<QString, 7>& plan, const std::array<QString, 7>& dayKeys,
                   FileStamp* stamp = nullptr);
bool WriteNotesFile(const QString& path, const QString& notes, FileStamp* stamp = nullptr);
bool WriteProfileFile(const QString& path, const QString& name, const QString& motto, FileStamp* stamp = nullptr);
