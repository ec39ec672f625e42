// Importing a history of 100,000 CSV rows against exporting the same history: this program's own
// export read back into an empty history, and the same number of set rows of another app's export.
// Each benchmark reports the rows, the peak resident memory of the process (ru_maxrss) and how much
// the benchmark raised it above the peak before it (the history and the file it starts from); run
// one at a time (--benchmark_filter, see README.md) for figures of that benchmark alone.
#include "base/today.h"
#include "storage/csv_import.h"
#include "storage/history_csv.h"
#include "storage/history_import.h"
#include "training/calendar.h"
#include "training/exercise_item.h"
#include "training/week_dates.h"

#include <QBuffer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int Rows = 100000;
// Seven training days of seven items a week: 100,000 rows reach back about 39 years.
constexpr int ItemsPerDay = 7;

const QDate Pinned(2026, 3, 4);

double PeakMiB()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A history of Rows items, the newest week the current one, with weights and decimal distances.
const AppState& History()
{
    static const AppState s = [] {
        PinToday(Pinned);
        AppState h;
        const int weeks = Rows / (7 * ItemsPerDay) + 1;
        for (int w = 0; w < weeks; ++w)
            AddWeek(h, WeekStartOf(MondayOf(Pinned).addDays(7 * (w - weeks + 1))));
        int rows = 0;
        for (TrainingWeek& week : h.TrainingHistory) {
            for (TrainingDay& day : week.days) {
                for (int i = 0; i < ItemsPerDay && rows < Rows; ++i, ++rows) {
                    const ExerciseEntry e =
                        i == 0
                            ? ExerciseEntry(QStringLiteral("Laufen"), -1, 5 + rows % 40 / 8.0, QStringLiteral("Ufer"))
                            : ExerciseEntry(QStringLiteral("Übung %1").arg(i), 3 + i % 3, 8 + rows % 5,
                                            QStringLiteral("langsam, tief"), 20 + rows % 60 * 2.5);
                    day.exercises = AppendDayItem(day.exercises, ExerciseItemText(e));
                }
            }
        }
        return h;
    }();
    return s;
}

const QByteArray& OwnCsv()
{
    static const QByteArray csv = HistoryCsv(History(), Pinned);
    return csv;
}

// Rows sets in Strong's comma form: five exercises of five sets on each training day.
const QByteArray& StrongCsv()
{
    static const QByteArray csv = [] {
        QByteArray out = "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,"
                         "Workout Notes,RPE\n";
        QDate date = Pinned.addDays(-Rows / 25);
        for (int row = 0; row < Rows; ++row) {
            if (row % 25 == 0)
                date = date.addDays(1);
            out += date.toString(Qt::ISODate).toUtf8() + " 07:30:00,Morning,1h,Lift " +
                   QByteArray::number(row % 25 / 5) + "," + QByteArray::number(row % 5 + 1) + "," +
                   QByteArray::number(60 + row % 7 * 2.5) + "," + QByteArray::number(5 + row % 3) +
                   ",0,0,,\"Felt good, slept well\",\n";
        }
        return out;
    }();
    return csv;
}

void Import(benchmark::State& state, const QByteArray& csv)
{
    PinToday(Pinned);
    const double before = PeakMiB();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(csv);
        buffer.open(QIODevice::ReadOnly);
        const CsvImport import = ReadCsvImport(buffer);
        AppState s;
        AddWeek(s, CurrentWeekStart());
        const ImportSummary summary = ApplyImport(s, import.days);
        benchmark::DoNotOptimize(summary.items);
    }
    state.SetBytesProcessed(state.iterations() * csv.size());
    state.counters["rows"] = Rows;
    state.counters["peak_MiB"] = PeakMiB();
    state.counters["added_MiB"] = PeakMiB() - before; // above the file's bytes and what came before
}

void ImportOwnCsv(benchmark::State& state)
{
    Import(state, OwnCsv());
}

void ImportStrongCsv(benchmark::State& state)
{
    Import(state, StrongCsv());
}

void ExportSameHistory(benchmark::State& state)
{
    const AppState& s = History();
    const double before = PeakMiB();
    for (auto _ : state) {
        const QByteArray csv = HistoryCsv(s, Pinned);
        benchmark::DoNotOptimize(csv.data());
    }
    state.SetBytesProcessed(state.iterations() * OwnCsv().size());
    state.counters["rows"] = Rows;
    state.counters["peak_MiB"] = PeakMiB();
    state.counters["added_MiB"] = PeakMiB() - before;
}

} // namespace

BENCHMARK(ImportOwnCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportStrongCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportSameHistory)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
