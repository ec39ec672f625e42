// Every data-file loader through the real text file layer; the first byte picks the file.
// Loading must neither crash nor leave the history without a week, and a loaded history saves.
#include "fuzz_support.h"

#include "app/app_state.h"
#include "base/today.h"
#include "storage/data_files.h"
#include "training/calendar.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    EnterScratchFolder();
    PinToday(QDate(2026, 12, 9));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    AppState s;
    switch (data[0] % 6) {
    case 0:
        WriteScratchFile(QStringLiteral("saved/exercises.txt"), bytes);
        LoadExerciseFile(s);
        SaveExerciseFile(s);
        break;
    case 1:
        WriteScratchFile(QStringLiteral("saved/history.txt"), bytes);
        LoadHistoryFile(s);
        if (s.TrainingHistory.empty() || WeekCount(s) != int(s.TrainingHistory.size()) ||
            s.SelectedWeek != WeekCount(s) - 1)
            std::abort();
        SaveHistoryFile(s, false);
        break;
    case 2:
        WriteScratchFile(QStringLiteral("saved/plan.txt"), bytes);
        LoadPlanFile(s);
        SavePlanFile(s);
        break;
    case 3:
        WriteScratchFile(QStringLiteral("saved/notes.txt"), bytes);
        LoadNotesFile(s);
        break;
    case 4:
        WriteScratchFile(QStringLiteral("saved/profile.txt"), bytes);
        LoadProfileFile(s);
        SaveProfileFile(s);
        break;
    default:
        WriteScratchFile(QStringLiteral("tmp.txt"), bytes);
        LoadCounterFile(s);
        break;
    }
    return 0;
}
