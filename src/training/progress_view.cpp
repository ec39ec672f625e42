#include "training/progress_view.h"

#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/decimal_separator.h"
#include "lang/string_table.h"
#include "training/personal_records.h"
#include "training/progress.h"
#include "training/week_dates.h"

#include <QStringList>
#include <cmath>

void FillProgressMeasures()
{
    ClearItems(ProgressMeasureCombo);
    for (const char16_t* key : {u"Days", u"Sets", u"Reps", u"Distance", u"Volume", u"Heaviest"})
        AddItem(ProgressMeasureCombo, -1, GetText(u"Progress", key));
    SetState(ProgressMeasureCombo, 0);
}

void ShowProgress(AppState& s)
{
    const QString chosen = GetState(ProgressExerciseCombo) > 0 ? GetWidgetText(ProgressExerciseCombo) : QString();
    ClearItems(ProgressExerciseCombo);
    AddItem(ProgressExerciseCombo, -1, GetText(u"Progress", u"AllExercises"));
    // Days name their exercises, so one entry per name; a nameless exercise cannot be told apart.
    QStringList names;
    for (const ExerciseEntry& entry : s.ExerciseCatalogue) {
        if (!entry.name.isEmpty() && !names.contains(entry.name))
            names.append(entry.name);
    }
    for (const QString& name : names)
        AddItem(ProgressExerciseCombo, -1, name);
    SetState(ProgressExerciseCombo, int(names.indexOf(chosen)) + 1);
    ShowProgressChart(s);
}

void ShowProgressChart(AppState& s)
{
    const int measure = qBound(0, GetState(ProgressMeasureCombo), ProgressMeasureCount - 1);
    const QString exercise = GetState(ProgressExerciseCombo) > 0 ? GetWidgetText(ProgressExerciseCombo) : QString();
    const std::vector<double> perWeek = WeeklyProgress(s.TrainingHistory, ProgressMeasure(measure), exercise);
    const bool highest = ShowsHighest(ProgressMeasure(measure));
    const std::vector<ProgressBar> bars = GroupWeeks(perWeek, ChartBarRoom(ProgressChart), highest);

    ChartData chart;
    const std::vector<QDate> mondays = WeekMondays(s, Today());
    const QString dateFormat = GetText(u"Progress", u"DateFormat");
    for (const ProgressBar& bar : bars) {
        chart.values.push_back(bar.perWeek);
        chart.labels.push_back(mondays[size_t(bar.firstWeek)].toString(dateFormat));
    }
    chart.valueTitle = GetWidgetText(ProgressMeasureCombo);
    chart.decimalSeparator = DecimalSeparator();
    const int weeksPerBar = WeeksPerBar(int(perWeek.size()), ChartBarRoom(ProgressChart));
    chart.timeTitle = weeksPerBar == 1 ? GetText(u"Progress", u"Weeks")
                                       : FillPlaceholders(GetText(u"Progress", highest ? u"Highest" : u"Average"),
                                                          QString::number(weeksPerBar), QString());
    SetChartData(ProgressChart, chart);
    ShowProgressRecords(s, exercise);
}

static QString RecordName(RecordKind kind)
{
    switch (kind) {
    case RecordKind::MostRepetitions:
        return GetText(u"Progress", u"MostReps");
    case RecordKind::MostSets:
        return GetText(u"Progress", u"MostSets");
    case RecordKind::LongestDistance:
        return GetText(u"Progress", u"Longest");
    case RecordKind::HeaviestWeight:
        return GetText(u"Progress", u"HeaviestLift");
    case RecordKind::OneRepMax:
        break;
    }
    return GetText(u"Progress", u"OneRepMax");
}

static QString RecordValue(const PersonalRecord& record)
{
    switch (record.kind) {
    case RecordKind::MostRepetitions:
    case RecordKind::MostSets:
        return QString::number(record.value, 'f', 0);
    case RecordKind::LongestDistance:
        return ShownNumber(record.value) + QStringLiteral(" km");
    case RecordKind::HeaviestWeight:
        return ShownNumber(record.value) + QStringLiteral(" kg");
    case RecordKind::OneRepMax:
        break;
    }
    // An estimate: to a tenth of a kilogram.
    return ShownNumber(std::round(record.value * 10) / 10) + QStringLiteral(" kg");
}

void ShowProgressRecords(AppState& s, const QString& exercise)
{
    ClearItems(ProgressRecordsList);
    const std::vector<PersonalRecord> records = PersonalRecords(s, exercise, Today());
    if (records.empty()) {
        AddItem(ProgressRecordsList, -1, u'\n' + GetText(u"Progress", u"NoRecords") + QStringLiteral("\n\n"));
        return;
    }
    const QString dateFormat = GetText(u"Progress", u"DateFormat");
    for (const PersonalRecord& record : records)
        AddItem(ProgressRecordsList, -1,
                record.exercise + u'\n' + RecordName(record.kind) + u'\n' + RecordValue(record) + u'\n' +
                    record.date.toString(dateFormat));
}
