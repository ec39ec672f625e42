/*
 * Fills the progress page's two choices and hands the chart its bars. ShowProgress rebuilds the
 * exercise choice from the catalogue and then calls ShowProgressChart. That function reads both
 * choices, computes the per-week values and the bars, and labels each bar with the date of its
 * first week's Monday.
 */
#include "training/progress_view.h"

#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "training/progress.h"

#include <QStringList>

void FillProgressMeasures()
{
    ClearItems(ProgressMeasureCombo);
    for (const char16_t* key : {u"Days", u"Sets", u"Reps", u"Distance"})
        AddItem(ProgressMeasureCombo, -1, GetText(u"Progress", key));
    SetState(ProgressMeasureCombo, 0);
}

void ShowProgress(AppState& s)
{
    // Entry 0 stands for all exercises, so only a later entry names one. The name is read before
    // the list is cleared.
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
    // A name that is no longer listed gives an indexOf of -1, so the choice falls back to entry 0,
    // all exercises.
    SetState(ProgressExerciseCombo, int(names.indexOf(chosen)) + 1);
    ShowProgressChart(s);
}

void ShowProgressChart(AppState& s)
{
    // The state is clamped to a valid measure, so -1 (no choice) reads as training days.
    const int measure = qBound(0, GetState(ProgressMeasureCombo), ProgressMeasureCount - 1);
    const QString exercise = GetState(ProgressExerciseCombo) > 0 ? GetWidgetText(ProgressExerciseCombo) : QString();
    const std::vector<int64_t> perWeek = WeeklyProgress(s.TrainingHistory, ProgressMeasure(measure), exercise);
    const std::vector<ProgressBar> bars = GroupWeeks(perWeek, ChartBarRoom(ProgressChart));

    ChartData chart;
    const QDate today = Today();
    const QString dateFormat = GetText(u"Progress", u"DateFormat");
    for (const ProgressBar& bar : bars) {
        chart.values.push_back(bar.perWeek);
        chart.labels.push_back(WeekMonday(today, int(perWeek.size()), bar.firstWeek).toString(dateFormat));
    }
    chart.valueTitle = GetWidgetText(ProgressMeasureCombo);
    // This is called with the same arguments GroupWeeks used, so the title matches the width of
    // the bars.
    const int weeksPerBar = WeeksPerBar(int(perWeek.size()), ChartBarRoom(ProgressChart));
    chart.timeTitle = weeksPerBar == 1
                          ? GetText(u"Progress", u"Weeks")
                          : FillPlaceholders(GetText(u"Progress", u"Average"), QString::number(weeksPerBar), QString());
    SetChartData(ProgressChart, chart);
}
