// saved/history.txt and its backups: the header, then 22 lines per week.
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "storage/text_file.h"
#include "training/calendar.h"
#include "training/stats.h"

// A file this short cannot hold a single week; its content is not looked at.
static constexpr int64_t SmallestHistoryFile = 178;

static void ReadWeek(AppState& s, TextFileHandle& file, const QString& weekLine)
{
    AddWeek(s, ParseInt(QStringView(weekLine).mid(1)));
    s.Stats.trainingDaysThisWeek = 0;
    const int week = WeekCount(s) - 1;
    for (int day = 0; day < 7; ++day) {
        ReadTextLine(file); // the day key: the position alone decides the day
        const QString exercises = ReadTextLine(file);
        SetDayExercises(s, week, day, exercises);
        AccumulateDayStats(s, exercises);
        QString diary = ReadTextLine(file);
        if (diary.contains(LineBreakMark))
            diary.replace(LineBreakMark, QStringLiteral("\r\n"));
        SetDayDiary(s, week, day, diary);
    }
    ClassifyWeek(s);
}

int LoadHistoryFile(AppState& s, const QString& path)
{
    const int64_t size = QueryFileSize(path);
    TextFile file = OpenTextFile(path);
    if (!file)
        ShowError(u"HistoryFile", path);
    if (file && size >= SmallestHistoryFile) {
        SkipByteOrderMark(*file);
        ReadTextLine(*file);
        while (!IsAtEnd(*file)) {
            const QString weekLine = ReadTextLine(*file);
            if (IsBlank(weekLine))
                break;
            ReadWeek(s, *file, weekLine);
        }
    }
    // The calendar, the statistics and the coach need at least one week: without a readable one
    // the history starts with the current week.
    if (WeekCount(s) == 0)
        AddWeek(s, CurrentWeekStart());
    else
        CatchUpWeeks(s);
    s.SelectedWeek = WeekCount(s) - 1;
    if (!file)
        return 0;
    CloseTextFile(file);
    return 1;
}

// Each diary keeps to its one line: CR LF, the form diaries have in memory, and any lone CR or LF
// become the mark, which loads back as CR LF.
static QString DiaryLine(const QString& diary)
{
    if (!diary.contains(u'\r') && !diary.contains(u'\n'))
        return diary;
    QString line = diary;
    line.replace(QStringLiteral("\r\n"), QString(LineBreakMark));
    line.replace(u'\r', LineBreakMark);
    line.replace(u'\n', LineBreakMark);
    return line;
}

bool WriteHistoryFile(const QString& path, const std::vector<TrainingWeek>& history,
                      const std::array<QString, 7>& dayKeys, FileStamp* stamp)
{
    TextFile file = CreateTextFile(path);
    if (!file)
        return false;
    std::array<QString, 7> keyLines;
    for (size_t day = 0; day < 7; ++day)
        keyLines[day] = u'=' + dayKeys[day];
    WriteTextLine(*file, FileHeader);
    for (const TrainingWeek& week : history) {
        WriteTextLine(*file, u'#' + QString::number(week.weekStart));
        for (size_t day = 0; day < 7; ++day) {
            WriteTextLine(*file, keyLines[day]);
            WriteTextLine(*file, week.days[day].exercises);
            WriteTextLine(*file, DiaryLine(week.days[day].diary));
        }
    }
    return CloseTextFile(file, stamp);
}

bool SaveHistoryFile(AppState& s, bool backup)
{
    const QString path = backup ? BackupFileName() : HistoryFileName;
    if (WriteHistoryFile(path, s.TrainingHistory, s.DayKeys, backup ? nullptr : &s.DiskStamps[HistoryData]))
        return true;
    ShowError(u"SaveHistory", path);
    return false;
}
