// Loading and saving a long history (10,000 weeks) against reading and writing the same bytes in one
// call. The load includes the statistics and the catch-up; the save includes the sync to disk and the
// rename, so its baseline is the same bytes through the same kind of file in one call.
#include "base/today.h"
#include "generated_history.h"
#include "storage/data_files.h"
#include "storage/disk_changes.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int HistoryWeeks = 10000;

// A working folder holding saved/history.txt with HistoryWeeks generated weeks; the newest week is the
// current one.
class HistoryFolder
{
  public:
    HistoryFolder()
    {
        QDir(folder_.path()).mkpath(QStringLiteral("saved"));
        QDir::setCurrent(folder_.path());
        PinToday(QDate(2023, 3, 8));
        state_.TrainingHistory = GeneratedWeeks(HistoryWeeks);
        for (int w = 0; w < HistoryWeeks; ++w)
            state_.TrainingHistory[size_t(w)].weekStart = 65 - 7 * (HistoryWeeks - 1 - w);
        SaveHistoryFile(state_, false);
        QFile file(HistoryFileName);
        file.open(QIODevice::ReadOnly);
        bytes_ = file.readAll();
    }

    AppState& state() { return state_; }
    const QByteArray& bytes() const { return bytes_; }

  private:
    QTemporaryDir folder_;
    AppState state_;
    QByteArray bytes_;
};

HistoryFolder& Folder()
{
    static HistoryFolder folder;
    return folder;
}

void LoadHistory(benchmark::State& state)
{
    Folder();
    for (auto _ : state) {
        AppState s;
        LoadHistoryFile(s);
        benchmark::DoNotOptimize(s.Stats.exerciseTotal);
    }
    state.SetBytesProcessed(state.iterations() * Folder().bytes().size());
}

void ReadBytesInOneCall(benchmark::State& state)
{
    Folder();
    for (auto _ : state) {
        QFile file(HistoryFileName);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * Folder().bytes().size());
}

void SaveHistory(benchmark::State& state)
{
    AppState& s = Folder().state();
    for (auto _ : state)
        SaveHistoryFile(s, false);
    state.SetBytesProcessed(state.iterations() * Folder().bytes().size());
}

// The same kind of file as the save: a temporary sibling, synced and renamed over the target.
void WriteBytesInOneCall(benchmark::State& state)
{
    const QByteArray& bytes = Folder().bytes();
    for (auto _ : state) {
        QSaveFile file(QStringLiteral("saved/baseline.txt"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Without the sync and the rename: what the bytes cost to hand to the system.
void WriteBytesInOneCallUnsynced(benchmark::State& state)
{
    const QByteArray& bytes = Folder().bytes();
    for (auto _ : state) {
        QFile file(QStringLiteral("saved/baseline.txt"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The check before each save whether the history changed on disk since the last save. The save
// stamped the file before renaming it into place, so the check reads and digests it once more.
void CheckHistoryAfterSave(benchmark::State& state)
{
    AppState& s = Folder().state();
    SaveHistoryFile(s, false);
    const FileStamp saved = s.DiskStamps[HistoryData];
    for (auto _ : state)
        benchmark::DoNotOptimize(ChangedOnDisk(saved, HistoryFileName));
    state.SetBytesProcessed(state.iterations() * Folder().bytes().size());
}

// The same check once the file's stamp is current: only its identity, size and times are compared.
void CheckHistoryUnchanged(benchmark::State& state)
{
    Folder();
    const FileStamp now = StampOf(HistoryFileName);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChangedOnDisk(now, HistoryFileName));
}

} // namespace

BENCHMARK(LoadHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBytesInOneCall)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBytesInOneCall)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBytesInOneCallUnsynced)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckHistoryAfterSave)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckHistoryUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
