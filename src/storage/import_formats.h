// The CSV formats the import reads, recognised by their header line: this program's own export and
// the exports of the training apps Strong, Hevy and FitNotes. Columns may stand in any order, and
// columns the import does not read are ignored.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class ImportFormat
{
    Own,             // Date,Weekday,Exercise,Count,Amount,Description,Diary[,Weight]: one row per day item
    Strong,          // one row per set, units as the app was set (ImportOptions)
    StrongSemicolon, // the older form with a unit column for weights and for distances
    Hevy,            // one row per set; weight_kg or weight_lbs, distance_km or distance_miles
    FitNotes         // one row per set; Weight (kgs), Weight (kg), Weight (lbs), or Weight and Weight Unit
};

// Strong's comma form does not say its units: they are those the app was set to.
struct ImportOptions
{
    bool poundsAndMiles = false;
};

// Where a recognised file keeps what the import reads: column indexes, -1 where the format has none.
struct ImportLayout
{
    ImportFormat format = ImportFormat::Own;
    QStringList header; // the names as the file writes them; a row with fewer fields is not understood
    int date = -1;
    int exercise = -1;
    // this program's own rows
    int count = -1;
    int amount = -1;
    int description = -1;
    int diary = -1;
    int weight = -1; // also a set's load
    // the sets of the other formats
    int weightUnit = -1;
    int reps = -1;
    int distance = -1;
    int distanceUnit = -1;
    int seconds = -1;
    int setOrder = -1;
    int setNotes = -1;
    int workoutNotes = -1;
    // the units of the numbers where no unit column says them (or it is empty)
    double kilogramsPerWeight = 1;
    double kilometresPerDistance = 1;
};

std::optional<ImportLayout> RecogniseImportHeader(const QStringList& header, const ImportOptions& options);

struct ImportFormatInfo
{
    QString name;
    QString header; // an example of its header line, for the message about a file not recognised
};
// Every format the import knows, one entry per form.
std::vector<ImportFormatInfo> ImportFormats();
QString ImportFormatName(ImportFormat format);
