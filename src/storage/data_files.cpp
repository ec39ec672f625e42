// The exercise, plan, notes, profile and counter files; the history has its own file.
#include "storage/data_files.h"

#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "storage/text_file.h"
#include "training/exercises.h"
#include "training/plan.h"

// Opens a data file and steps over a mark and the header; reports a failure with the message of key.
static TextFile OpenDataFile(const QString& path, QStringView key)
{
    TextFile file = OpenTextFile(path);
    if (!file) {
        ShowError(key, path);
        return file;
    }
    SkipByteOrderMark(*file);
    ReadTextLine(*file);
    return file;
}

// Reports the message of key when the file could not be created or not be written completely.
static bool FinishDataFile(TextFile& file, const QString& path, QStringView key)
{
    if (CloseTextFile(file))
        return true;
    ShowError(key, path);
    return false;
}

int LoadExerciseFile(AppState& s)
{
    TextFile file = OpenDataFile(ExerciseFileName, u"ExerciseFile");
    if (!file)
        return 0;
    do {
        const QString line = ReadTextLine(*file);
        if (IsBlank(line))
            continue;
        AddExercise(s, SplitField(line, 1, u'|'), ParseInt(SplitField(line, 2, u'|')),
                    ParseInt(SplitField(line, 3, u'|')), SplitField(line, 4, u'|'));
    } while (!IsAtEnd(*file));
    CloseTextFile(file);
    return 1;
}

bool SaveExerciseFile(AppState& s)
{
    TextFile file = CreateTextFile(ExerciseFileName);
    if (!file) {
        ShowError(u"SaveExercises", ExerciseFileName);
        return false;
    }
    WriteTextLine(*file, FileHeader);
    for (const ExerciseEntry& entry : s.ExerciseCatalogue)
        WriteTextLine(*file, entry.name + u'|' + QString::number(entry.count) + u'|' + QString::number(entry.amount) +
                                 u'|' + entry.description);
    return FinishDataFile(file, ExerciseFileName, u"SaveExercises");
}

int LoadPlanFile(AppState& s)
{
    TextFile file = OpenDataFile(PlanFileName, u"PlanFile");
    if (!file)
        return 0;
    for (int day = 0; day < 7; ++day) {
        ReadTextLine(*file); // the day key: the position alone decides the day
        const QString plan = ReadTextLine(*file);
        if (!IsBlank(plan))
            SetPlanDay(s, day, plan);
        if (IsAtEnd(*file))
            break;
    }
    CloseTextFile(file);
    return 1;
}

bool SavePlanFile(AppState& s)
{
    TextFile file = CreateTextFile(PlanFileName);
    if (!file) {
        ShowError(u"SavePlan", PlanFileName);
        return false;
    }
    WriteTextLine(*file, FileHeader);
    for (int day = 0; day < 7; ++day) {
        WriteTextLine(*file, u'=' + s.DayKeys[size_t(day)]);
        WriteTextLine(*file, GetPlanDay(s, day));
    }
    return FinishDataFile(file, PlanFileName, u"SavePlan");
}

int LoadNotesFile(AppState& s)
{
    s.NotesText.clear();
    TextFile file = OpenTextFile(NotesFileName);
    if (!file) {
        ShowError(u"NoteFile", NotesFileName);
        return 0;
    }
    SkipByteOrderMark(*file);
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

bool SaveNotesFile(AppState& s)
{
    TextFile file = CreateTextFile(NotesFileName);
    if (!file) {
        ShowError(u"SaveNotes", NotesFileName);
        return false;
    }
    WriteTextLine(*file, s.NotesText);
    return FinishDataFile(file, NotesFileName, u"SaveNotes");
}

int LoadProfileFile(AppState& s)
{
    s.ProfileName = GetText(u"Profile", u"Name");
    s.ProfileMotto = GetText(u"Profile", u"Motto");
    TextFile file = OpenDataFile(ProfileFileName, u"ProfileFile");
    if (!file)
        return 0;
    const QString name = ReadTextLine(*file);
    if (!IsBlank(name))
        s.ProfileName = name;
    const QString motto = ReadTextLine(*file);
    if (!IsBlank(motto))
        s.ProfileMotto = motto;
    CloseTextFile(file);
    return 1;
}

bool SaveProfileFile(AppState& s)
{
    TextFile file = CreateTextFile(ProfileFileName);
    if (!file) {
        ShowError(u"SaveProfile", ProfileFileName);
        return false;
    }
    WriteTextLine(*file, FileHeader);
    WriteTextLine(*file, s.ProfileName);
    WriteTextLine(*file, s.ProfileMotto);
    return FinishDataFile(file, ProfileFileName, u"SaveProfile");
}

int LoadCounterFile(AppState& s)
{
    if (s.BackupEvery == 0)
        return 0;
    TextFile file = OpenTextFile(CounterFileName);
    if (!file)
        return 0;
    SkipByteOrderMark(*file);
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
    if (!file)
        return true;
    const bool backupDue = s.SaveCount >= s.BackupEvery;
    const int32_t count = backupDue ? 1 : s.SaveCount + 1;
    WriteTextLine(*file, FileHeader);
    WriteFileByte(*file, s.TutorialActive);
    WriteFileInt32(*file, count);
    // A counter that did not reach the disk is not advanced, as when the file cannot be created.
    if (!CloseTextFile(file))
        return true;
    s.SaveCount = count;
    return !backupDue || SaveHistoryFile(s, true);
}
