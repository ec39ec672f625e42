// The progress page's work on long histories: the weekly series, the bars, painting the chart, and
// the CSV export, for ten years (520 weeks, what a user opens the page with) and 10,000 weeks.
#include "generated_history.h"
#include "storage/history_csv.h"
#include "training/progress.h"
#include "ui/native.h"
#include "ui/widgets.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

AppState MakeHistory(int weeks)
{
    AppState s;
    s.TrainingHistory = GeneratedWeeks(weeks);
    return s;
}

const AppState& History(int weeks)
{
    static const AppState tenYears = MakeHistory(520);
    static const AppState long_ = MakeHistory(10000);
    return weeks == 520 ? tenYears : long_;
}

// What the page computes when it is shown: the series of one measure, then the bars.
void ChartData_(benchmark::State& state)
{
    const AppState& s = History(int(state.range(0)));
    const auto measure = ProgressMeasure(state.range(1));
    const QString exercise = state.range(2) ? QStringLiteral("Laufen") : QString();
    for (auto _ : state) {
        const std::vector<ProgressBar> bars = GroupWeeks(WeeklyProgress(s.TrainingHistory, measure, exercise), 119);
        benchmark::DoNotOptimize(bars.data());
    }
}
BENCHMARK(ChartData_)
    ->Name("ChartData")
    ->ArgNames({"weeks", "measure", "oneExercise"})
    ->Args({520, 0, 0})
    ->Args({520, 2, 1})
    ->Args({10000, 0, 0})
    ->Args({10000, 2, 0})
    ->Args({10000, 3, 1})
    ->Unit(benchmark::kMicrosecond);

// Painting the chart once, as the page shows it, into an image of its size.
void PaintChart(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!InitWidgetLayer() || !OpenMainWindow(0, 0, 810, 510, QStringLiteral("bench"), 0)) {
        state.SkipWithError("no widget layer");
        return;
    }
    CreateChart(1, 8, 38, 400, 226);
    const AppState& s = History(int(state.range(0)));
    const std::vector<ProgressBar> bars =
        GroupWeeks(WeeklyProgress(s.TrainingHistory, ProgressMeasure::TrainingDays, {}), ChartBarRoom(1));
    ChartData chart;
    for (const ProgressBar& bar : bars) {
        chart.values.push_back(bar.perWeek);
        chart.labels.push_back(QStringLiteral("07.12.2026"));
    }
    chart.valueTitle = QStringLiteral("Trainingstage pro Woche");
    chart.timeTitle = QStringLiteral("Woche ab Montag");
    SetChartData(1, chart);
    QWidget* widget = NativeWidget(1);
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    DestroyWidgetLayer();
}
BENCHMARK(PaintChart)->ArgName("weeks")->Arg(520)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ExportCsv(benchmark::State& state)
{
    const AppState& s = History(int(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray csv = HistoryCsv(s, QDate(2026, 12, 9));
        bytes = size_t(csv.size());
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(ExportCsv)->ArgName("weeks")->Arg(520)->Arg(10000)->Unit(benchmark::kMillisecond);

// Writing the bytes of the 10,000-week export: a temporary sibling, synced and renamed.
void WriteCsv(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray csv = HistoryCsv(History(10000), QDate(2026, 12, 9));
    const QString path = folder.filePath(QStringLiteral("history.csv"));
    for (auto _ : state) {
        if (WriteCsvFile(path, csv) != CsvWriteResult::Written)
            state.SkipWithError("not written");
    }
}
BENCHMARK(WriteCsv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
