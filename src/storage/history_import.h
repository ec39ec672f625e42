// Bringing the days read from a CSV file into the training history and the exercise catalogue: a
// record operation like adding an exercise to a day, so nothing is written until the user saves.
#pragma once

#include "app/app_state.h"
#include "storage/imported_days.h"

#include <QDate>
#include <QStringList>
#include <cstdint>
#include <vector>

// What an import changes, as the summary shows it before anything changes and as it was done.
struct ImportSummary
{
    int64_t days = 0;         // days that gain an item or a diary text
    int64_t items = 0;        // day items added
    int64_t diaries = 0;      // diary texts appended
    int64_t duplicates = 0;   // items already on their day (same name and numbers), skipped
    int64_t weeksAdded = 0;   // weeks the history gains: before its first week, in a gap, after its newest
    QStringList newExercises; // names added to the catalogue, in the order first met
    QDate first;              // the date range of the file's days; invalid when it has none
    QDate last;
    bool operator==(const ImportSummary&) const = default;
};

// Puts each day into the week whose Monday holds it (WeekMondays). A date before the first week
// extends the history backwards with every week up to it, a date in a gap between two weeks fills
// the gap, a date after the newest week appends the weeks up to it; a new week stores its Monday's
// day of the year, and the selected week and the diary editor's week stay the weeks they were.
// Names matching an entry the catalogue held before (ignoring case and surrounding blanks) take the
// entry's name; other names of items added are appended to the catalogue once each, with the
// numbers and weight of their first item, and their items keep the name as the file writes it. An
// item equal in name and numbers (count, amount, weight) to one its day held before is skipped
// (each held item matches one imported item), so a file imported twice adds nothing the second
// time. A diary text is appended to the day's diary on a line of its own unless the diary holds it
// already.
ImportSummary ApplyImport(AppState& s, const std::vector<ImportedDay>& days);
// What ApplyImport would do to the records of s; s is not changed.
ImportSummary PreviewImport(const AppState& s, const std::vector<ImportedDay>& days);
