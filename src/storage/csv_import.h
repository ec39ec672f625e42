// Reading a training history from a CSV file into days to add: the file is read row by row and
// nothing of the program's records changes here, so whatever goes wrong costs nothing.
//
// Mapping. This program's own export gives one day item per exercise row, exactly as the row
// holds it (name, count, amount, description, and the weight when the Weight column has one), and
// the text of each diary row as that day's diary: exporting a history and reading the file back
// gives the same items, in the same order, and the same diaries. The apps' exports hold one row
// per set; the sets of one exercise on one date become one day item (SetGroup) whatever the
// workouts and set numbers (Hevy counts them from 0, Strong from 1) say, loads in
// kilograms and distances in kilometres (pounds and miles converted), and their set notes
// ("Squat: felt heavy") and workout notes become the diary of that date, each text once, in the
// order of the file, joined by line breaks. Strong's rest-timer rows are skipped.
//
// Rows not understood (too few columns, a date or a number that is no date or number, a unit not
// known, no exercise name) and rows dated after today add nothing; each is listed with its line.
// This program's own file may also hold the days of the current week after today, which the
// calendar lets a user fill.
#pragma once

#include "storage/import_formats.h"
#include "storage/imported_days.h"

#include <QIODevice>
#include <array>
#include <functional>

enum class ImportStatus
{
    Read,
    CannotOpen,
    ReadFailed,
    Empty,         // no row at all, not even a header
    NotText,       // a binary file, or a byte sequence that is neither UTF-8 nor UTF-16
    UnendedQuote,  // a quoted field open at the end of the file
    RowTooLong,    // a row of more than a million characters
    UnknownHeader, // the first row names none of ImportFormats()
    Cancelled      // the progress function asked to stop
};

enum class ImportRowFault
{
    TooFewColumns,
    BadDate,
    Future, // after today; in this program's own file after this week's Sunday
    NoExercise,
    BadNumber, // no number, a fraction where a whole number belongs, negative where that means nothing
    UnknownUnit
};
inline constexpr int ImportRowFaultCount = 6;

struct ImportRowProblem
{
    int line = 0; // where the row begins in the file, from 1
    ImportRowFault fault = ImportRowFault::TooFewColumns;
    QString column; // the header's name of the column at fault ("" for too few columns)
    QString text;   // the field as the file holds it; for too few columns their number, for a future date the date
};

struct CsvImport
{
    ImportStatus status = ImportStatus::Read;
    int failedLine = 0; // for a file that is no text, a quote not ended, a row too long, a failed read
    ImportFormat format = ImportFormat::Own;
    // Anything besides Read leaves days empty: the file is taken whole or not at all.
    std::vector<ImportedDay> days; // oldest first, each date once: the date range is front() to back()
    int64_t rows = 0;              // rows after the header, blank rows not counted
    int64_t restTimerRows = 0;
    std::vector<ImportRowProblem> problems; // in file order, the first MaxListedProblems
    std::array<int64_t, ImportRowFaultCount> faultCounts{};
};
inline constexpr int MaxListedProblems = 1000;

// Called every few thousand rows with the bytes read so far and the device's size (0 when not
// known); returning false stops the import as Cancelled.
using ImportProgress = std::function<bool(qint64 done, qint64 total)>;

// Reads the whole device; dates after Today() are refused (see Future).
CsvImport ReadCsvImport(QIODevice& device, const ImportOptions& options = {}, const ImportProgress& progress = {});
CsvImport ReadCsvImportFile(const QString& path, const ImportOptions& options = {},
                            const ImportProgress& progress = {});
