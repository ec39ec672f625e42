// Loads a language file and every data file of the current folder as start-up does, then prints
// what it loaded; bench/bounds/run.sh measures its time and peak memory on oversized files.
#include "app/app_state.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "training/calendar.h"
#include "ui/widgets.h"

#include <cstdio>

int main(int argc, char** argv)
{
    SetMessageBoxRecorder([](const QString& title, const QString& text) {
        std::printf("message: %s | %s\n", qPrintable(title), qPrintable(text));
    });
    LoadStringTable(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    AppState s;
    LoadExerciseFile(s);
    LoadHistoryFile(s);
    LoadPlanFile(s);
    LoadNotesFile(s);
    LoadProfileFile(s);
    LoadCounterFile(s);
    std::printf("weeks %d, exercises %lld, notes %lld characters, name %lld characters, first hello %lld "
                "characters\n",
                WeekCount(s), qlonglong(s.ExerciseCatalogue.size()), qlonglong(s.NotesText.size()),
                qlonglong(s.ProfileName.size()), qlonglong(GetText(u"Zurir", u"Hi1").size()));
}
