// The exercise, plan, notes, profile and counter files; the history has its own file.
#include "storage/data_files.h"

#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/text_file.h"
#include "training/exercises.h"
#include "training/plan.h"

// Every enumerator is listed, with no default. CounterData and the DataFileCount sentinel both
// fall through to tmp.txt, so any value of the enum yields a path.
QString DataFilePath(DataFile file)
{
    switch (file) {
    case ExerciseData:
        return ExerciseFileName;
    case HistoryData:
        return HistoryFileName;
    case PlanData:
        return PlanFileName;
    case NotesData:
        return NotesFileName;
    case ProfileData:
        return ProfileFileName;
    case ConfigData:
        return ConfigFileName;
    case CounterData:
    case DataFileCount:
        break;
    }
    return CounterFileName;
}

// Opens a data file and steps over a mark and the header; reports a failure with the message of key.
static TextFile OpenDataFile(const QString& path, QStringView key)
{
    // When the file cannot be opened, the error is shown and the empty handle is returned for the
    // caller to test. The mark is skipped before the header so that the header is read as one
    // whole line.
    TextFile file = OpenTextFile(path);
    if (!file) {
        ShowError(key, path);
        return file;
    }
    SkipByteOrderMark(*file);
    // The header line is read and dropped without being compared with FileHeader, so the first
    // line may hold anything.
    ReadTextLine(*file);
    return file;
}

// Reports the message of key when the file could not be created or not be written completely.
static bool Reported(bool written, const QString& path, QStringView key)
{
    if (!written)
        ShowError(key, path);
    return written;
}

int LoadExerciseFile(AppState& s, const QString& path)
{
    TextFile file = OpenDataFile(path, u"ExerciseFile");
    if (!file)
        return 0;
    // The do-while reads at least one line, even when the header was the last line. A continue
    // jumps to the end test, so blank lines are skipped without ending the loop. Fields are
    // 1-based and split at '|': "Squat|3|12|slow" gives the name Squat, count 3, amount 12 and
    // description slow.
    do {
        const QString line = ReadTextLine(*file);
        if (IsBlank(line))
            continue;
        AddExercise(s, SplitField(line, 1, u'|'), ParseInt(SplitField(line, 2, u'|')),
                    ParseInt(SplitField(line, 3, u'|')), SplitField(line, 4, u'|'));
    } while (!IsAtEnd(*file));
    CloseTextFile(file);
    // It returns 1 even when no entry was read, as 0 only means the file could not be opened.
    return 1;
}

bool WriteExerciseFile(const QString& path, const std::vector<ExerciseEntry>& catalogue, FileStamp* stamp)
{
    TextFile file = CreateTextFile(path);
    if (!file)
        return false;
    // The header, then one line per entry in the field order LoadExerciseFile splits. Success is
    // decided by CloseTextFile alone, because the results of WriteTextLine are not checked.
    WriteTextLine(*file, FileHeader);
    for (const ExerciseEntry& entry : catalogue)
        WriteTextLine(*file, entry.name + u'|' + QString::number(entry.count) + u'|' + QString::number(entry.amount) +
                                 u'|' + entry.description);
    return CloseTextFile(file, stamp);
}

bool SaveExerciseFile(AppState& s)
{
    // The stamp of the file just written is recorded, so that ChangedDataFiles does not take this
    // program's own save for a change from elsewhere.
    return Reported(WriteExerciseFile(ExerciseFileName, s.ExerciseCatalogue, &s.DiskStamps[ExerciseData]),
                    ExerciseFileName, u"SaveExercises");
}

int LoadPlanFile(AppState& s, const QString& path)
{
    TextFile file = OpenDataFile(path, u"PlanFile");
    if (!file)
        return 0;
    // Each day takes two lines, a key line and a plan line. The break lets a short file set only
    // the first days: a file that ends after three days sets days 0 to 2 and leaves the rest as
    // they were.
    for (int day = 0; day < 7; ++day) {
        ReadTextLine(*file); // the day key: the position alone decides the day
        const QString plan = ReadTextLine(*file);
        // A blank plan line leaves that day's plan in memory untouched instead of clearing it.
        if (!IsBlank(plan))
            SetPlanDay(s, day, plan);
        if (IsAtEnd(*file))
            break;
    }
    CloseTextFile(file);
    return 1;
}

bool WritePlanFile(const QString& path, const std::array<QString, 7>& plan, const std::array<QString, 7>& dayKeys,
                   FileStamp* stamp)
{
    TextFile file = CreateTextFile(path);
    if (!file)
        return false;
    WriteTextLine(*file, FileHeader);
    for (size_t day = 0; day < 7; ++day) {
        // Each key line is written with a leading '=' to match the history file; the loader skips
        // it unread.
        WriteTextLine(*file, u'=' + dayKeys[day]);
        WriteTextLine(*file, plan[day]);
    }
    return CloseTextFile(file, stamp);
}

bool SavePlanFile(AppState& s)
{
    std::array<QString, 7> plan;
    for (int day = 0; day < 7; ++day)
        plan[size_t(day)] = GetPlanDay(s, day);
    return Reported(WritePlanFile(PlanFileName, plan, s.DayKeys, &s.DiskStamps[PlanData]), PlanFileName, u"SavePlan");
}

int LoadNotesFile(AppState& s, const QString& path)
{
    // The notes are cleared first, so a file that cannot be opened leaves them empty rather than
    // keeping the previous text.
    s.NotesText.clear();
    TextFile file = OpenTextFile(path);
    if (!file) {
        ShowError(u"NoteFile", path);
        return 0;
    }
    SkipByteOrderMark(*file);
    // This file has no header, so the first line is already text. Every line gets CR LF, the last
    // one included: lines "a" and "b" become "a\r\nb\r\n", and the chop below leaves "a\r\nb". An
    // empty file becomes "\r\n" and then "".
    do {
        s.NotesText += ReadTextLine(*file);
        s.NotesText += QStringLiteral("\r\n");
    } while (!IsAtEnd(*file));
    // The saver ends the text with a line end of its own.
    if (s.NotesText.size() > 1)
        s.NotesText.chop(2);
    CloseTextFile(file);
    return 1;
}

bool WriteNotesFile(const QString& path, const QString& notes, FileStamp* stamp)
{
    TextFile file = CreateTextFile(path);
    if (!file)
        return false;
    // The whole text is one write with no header line. Its CR LF pairs go out as they are and come
    // back as separate lines.
    WriteTextLine(*file, notes);
    return CloseTextFile(file, stamp);
}

bool SaveNotesFile(AppState& s)
{
    return Reported(WriteNotesFile(NotesFileName, s.NotesText, &s.DiskStamps[NotesData]), NotesFileName,
                    u"SaveNotes");
}

int LoadProfileFile(AppState& s, const QString& path)
{
    // The translated defaults are set before opening, so a missing file or a blank line keeps
    // them.
    s.ProfileName = GetText(u"Profile", u"Name");
    s.ProfileMotto = GetText(u"Profile", u"Motto");
    TextFile file = OpenDataFile(path, u"ProfileFile");
    if (!file)
        return 0;
    // After the header come the name line and then the motto line; a blank line keeps the default
    // for that field.
    const QString name = ReadTextLine(*file);
    if (!IsBlank(name))
        s.ProfileName = name;
    const QString motto = ReadTextLine(*file);
    if (!IsBlank(motto))
        s.ProfileMotto = motto;
    CloseTextFile(file);
    return 1;
}

bool WriteProfileFile(const QString& path, const QString& name, const QString& motto, FileStamp* stamp)
{
    TextFile file = CreateTextFile(path);
    if (!file)
        return false;
    WriteTextLine(*file, FileHeader);
    WriteTextLine(*file, name);
    WriteTextLine(*file, motto);
    return CloseTextFile(file, stamp);
}

bool SaveProfileFile(AppState& s)
{
    return Reported(WriteProfileFile(ProfileFileName, s.ProfileName, s.ProfileMotto, &s.DiskStamps[ProfileData]),
                    ProfileFileName, u"SaveProfile");
}

int LoadCounterFile(AppState& s)
{
    // With BackupEvery at 0, the file is not read and TutorialActive and SaveCount keep their
    // values.
    if (s.BackupEvery == 0)
        return 0;
    TextFile file = OpenTextFile(CounterFileName);
    if (!file)
        return 0;
    SkipByteOrderMark(*file);
    // After the header, the flag and the count are read in the order SaveCounterFile writes them.
    ReadTextLine(*file);
    s.TutorialActive = ReadFileByte(*file);
    s.SaveCount = ReadFileInt32(*file);
    CloseTextFile(file);
    return 1;
}

bool SaveCounterFile(AppState& s)
{
    if (s.BackupEvery == 0)
        return true;
    TextFile file = CreateTextFile(CounterFileName);
    // A counter file that cannot be created counts as success. No backup is tried and SaveCount
    // stays as it was.
    if (!file)
        return true;
    // SaveCount counts the saves since the last backup. With BackupEvery 5, a SaveCount of 4
    // writes 5 and no backup. A SaveCount of 5 writes a backup and 1, so every fifth save makes
    // one.
    const bool backupDue = s.SaveCount >= s.BackupEvery;
    const int32_t count = backupDue ? 1 : s.SaveCount + 1;
    WriteTextLine(*file, FileHeader);
    WriteFileByte(*file, s.TutorialActive);
    WriteFileInt32(*file, count);
    // The backup is written before the counter that makes it due is: a save cut off between the two
    // leaves a backup too many rather than one missing.
    const bool backedUp = !backupDue || SaveHistoryFile(s, true);
    // A counter that did not reach the disk is not advanced, as when the file cannot be created.
    if (!CloseTextFile(file, &s.DiskStamps[CounterData]))
        return backedUp;
    s.SaveCount = count;
    return backedUp;
}
