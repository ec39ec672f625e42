/*
 * Recognises a CSV header line by trying this program's own layout first, then Strong, Hevy and
 * FitNotes, and reports where each value the import reads stands in a row. Columns indexes the
 * header names once. Each layout function checks its required names with all() and then fills an
 * ImportLayout with column indexes and unit factors, or gives nothing. The first layout that
 * matches wins, so a header holding the columns of two formats is read as the earlier one.
 * ImportFormats and ImportFormatName supply the names and example headers that messages show.
 */
#include "storage/import_formats.h"

#include "storage/import_values.h"

#include <QHash>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace {

// The header's columns by name, compared without case and surrounding blanks; the first of two
// equal names counts.
class Columns
{
  public:
    explicit Columns(const QStringList& header)
    {
        // The header is walked backwards, so the first of two equal names overwrites the later
        // one's entry: for "Date,x,date" the key "date" ends at 0.
        for (int i = int(header.size()) - 1; i >= 0; --i)
            index_.insert(header[i].trimmed().toLower(), i);
    }
    // The looked-up name is lowercased but not trimmed, and a name the header lacks gives -1.
    int operator[](QStringView name) const { return index_.value(name.toString().toLower(), -1); }
    bool all(std::initializer_list<QStringView> names) const
    {
        for (QStringView name : names) {
            if ((*this)[name] < 0)
                return false;
        }
        return true;
    }

  private:
    QHash<QString, int> index_;
};

std::optional<ImportLayout> OwnLayout(const Columns& c)
{
    // Weight is not required here: without it c[u"Weight"] gives -1, which ImportLayout reads as
    // no column.
    if (!c.all({u"Date", u"Exercise", u"Count", u"Amount", u"Description", u"Diary"}))
        return std::nullopt;
    ImportLayout l;
    l.format = ImportFormat::Own;
    l.date = c[u"Date"];
    l.exercise = c[u"Exercise"];
    l.count = c[u"Count"];
    l.amount = c[u"Amount"];
    l.description = c[u"Description"];
    l.diary = c[u"Diary"];
    l.weight = c[u"Weight"];
    return l;
}

std::optional<ImportLayout> StrongLayout(const Columns& c, const ImportOptions& options)
{
    if (!c.all({u"Date", u"Exercise Name", u"Set Order", u"Weight", u"Reps", u"Distance", u"Seconds", u"Notes",
                u"Workout Notes"}))
        return std::nullopt;
    ImportLayout l;
    l.weightUnit = c[u"Weight Unit"];
    l.distanceUnit = c[u"Distance Unit"];
    // The form is chosen by which columns exist, not by the separator. With just one of the two
    // unit columns the format is Strong, but the index of the column found is still kept.
    l.format = l.weightUnit >= 0 && l.distanceUnit >= 0 ? ImportFormat::StrongSemicolon : ImportFormat::Strong;
    l.date = c[u"Date"];
    l.exercise = c[u"Exercise Name"];
    l.setOrder = c[u"Set Order"];
    l.weight = c[u"Weight"];
    l.reps = c[u"Reps"];
    l.distance = c[u"Distance"];
    l.seconds = c[u"Seconds"];
    l.setNotes = c[u"Notes"];
    l.workoutNotes = c[u"Workout Notes"];
    // The option sets the factors for both Strong forms alike.
    if (options.poundsAndMiles) {
        l.kilogramsPerWeight = KilogramsPerPound;
        l.kilometresPerDistance = KilometresPerMile;
    }
    return l;
}

std::optional<ImportLayout> HevyLayout(const Columns& c)
{
    if (!c.all({u"start_time", u"exercise_title", u"reps", u"duration_seconds", u"exercise_notes", u"description"}))
        return std::nullopt;
    ImportLayout l;
    l.format = ImportFormat::Hevy;
    // The kilogram column is preferred when both are present. When neither is, weight_lbs gives
    // -1, and the check below refuses the header.
    if (c[u"weight_kg"] >= 0) {
        l.weight = c[u"weight_kg"];
    } else {
        l.weight = c[u"weight_lbs"];
        l.kilogramsPerWeight = KilogramsPerPound;
    }
    if (c[u"distance_km"] >= 0) {
        l.distance = c[u"distance_km"];
    } else {
        l.distance = c[u"distance_miles"];
        l.kilometresPerDistance = KilometresPerMile;
    }
    // A header missing both weight columns or both distance columns is not Hevy, even though every
    // required name is there.
    if (l.weight < 0 || l.distance < 0)
        return std::nullopt;
    l.date = c[u"start_time"];
    l.exercise = c[u"exercise_title"];
    l.reps = c[u"reps"];
    l.seconds = c[u"duration_seconds"];
    l.setNotes = c[u"exercise_notes"];
    l.workoutNotes = c[u"description"];
    return l;
}

std::optional<ImportLayout> FitNotesLayout(const Columns& c)
{
    if (!c.all({u"Date", u"Exercise", u"Reps", u"Distance", u"Distance Unit", u"Time"}))
        return std::nullopt;
    ImportLayout l;
    l.format = ImportFormat::FitNotes;
    // The alternatives are tried in this order. Only the pounds column needs a factor. With Weight
    // and Weight Unit, the factor stays 1 and each row's unit field decides.
    if (c[u"Weight (kgs)"] >= 0) {
        l.weight = c[u"Weight (kgs)"];
    } else if (c[u"Weight (kg)"] >= 0) {
        l.weight = c[u"Weight (kg)"];
    } else if (c[u"Weight (lbs)"] >= 0) {
        l.weight = c[u"Weight (lbs)"];
        l.kilogramsPerWeight = KilogramsPerPound;
    } else if (c.all({u"Weight", u"Weight Unit"})) {
        l.weight = c[u"Weight"];
        l.weightUnit = c[u"Weight Unit"];
    } else {
        return std::nullopt;
    }
    l.date = c[u"Date"];
    l.exercise = c[u"Exercise"];
    l.reps = c[u"Reps"];
    l.distance = c[u"Distance"];
    l.distanceUnit = c[u"Distance Unit"];
    l.seconds = c[u"Time"];
    // Comment is optional, so setNotes may be -1.
    l.setNotes = c[u"Comment"];
    return l;
}

} // namespace

std::optional<ImportLayout> RecogniseImportHeader(const QStringList& header, const ImportOptions& options)
{
    const Columns columns(header);
    std::optional<ImportLayout> layout = OwnLayout(columns);
    if (!layout)
        layout = StrongLayout(columns, options);
    if (!layout)
        layout = HevyLayout(columns);
    if (!layout)
        layout = FitNotesLayout(columns);
    // The header is kept only in a recognised layout. Its size is the number of fields a row
    // needs.
    if (layout)
        layout->header = header;
    return layout;
}

std::vector<ImportFormatInfo> ImportFormats()
{
    // In these example headers, "|" separates alternative column names and brackets mark an
    // optional column, matching what the layout functions accept.
    return {
        {ImportFormatName(ImportFormat::Own), u"Date,Weekday,Exercise,Count,Amount,Description,Diary[,Weight]"_s},
        {ImportFormatName(ImportFormat::Strong),
         u"Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,Workout Notes,RPE"_s},
        {ImportFormatName(ImportFormat::StrongSemicolon),
         u"Date;Workout Name;Exercise Name;Set Order;Weight;Weight Unit;Reps;RPE;Distance;Distance Unit;Seconds;"
         u"Notes;Workout Notes"_s},
        {ImportFormatName(ImportFormat::Hevy),
         u"title,start_time,end_time,description,exercise_title,superset_id,exercise_notes,set_index,set_type,"
         u"weight_kg|weight_lbs,reps,distance_km|distance_miles,duration_seconds,rpe"_s},
        {ImportFormatName(ImportFormat::FitNotes),
         u"Date,Exercise,Category,Weight (kgs)|Weight (kg)|Weight (lbs)|Weight,Weight Unit,Reps,Distance,"
         u"Distance Unit,Time[,Comment]"_s},
    };
}

QString ImportFormatName(ImportFormat format)
{
    switch (format) {
    case ImportFormat::Own:
        return u"Trevamo"_s;
    case ImportFormat::Strong:
        return u"Strong"_s;
    case ImportFormat::StrongSemicolon:
        return u"Strong (;)"_s;
    case ImportFormat::Hevy:
        return u"Hevy"_s;
    case ImportFormat::FitNotes:
        return u"FitNotes"_s;
    }
    // This is reached only for a value outside the enum, and gives an empty name.
    return {};
}
