/*
 * Turns a CSV export into days to add, without touching the program's records. The header row
 * picks a layout, and then each following record goes through Importer::row. Rows of this
 * program's own format become items as they stand, and the apps' set rows are gathered into one
 * SetGroup per exercise and date. Each date collects its rows in a DayBuild, and finish() then
 * turns the DayBuilds into ImportedDays in date order. Any failure of the whole file returns a
 * fresh result, so the file's days are taken whole or not at all.
 */
#include "storage/csv_import.h"

#include "base/today.h"
#include "storage/csv_reader.h"
#include "storage/import_sets.h"
#include "storage/import_values.h"

#include <QFile>
#include <cmath>
#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;

// The progress function is called after every 4096th record following the header: after records
// 4096, 8192, and so on.
static constexpr int64_t ProgressRows = 4096;

namespace {

// One date's rows, gathered until finish(). groupOf maps an exercise name to its index in groups,
// so the groups keep the order in which their names first appear. noted holds the note texts
// already added, so each note is added once.
struct DayBuild
{
    std::vector<ImportedItem> items; // this program's own rows
    std::vector<SetGroup> groups;    // the sets of the apps' rows, one group per exercise
    // Trees, not hash tables: a day holds a few entries, and a hash table takes a whole block for
    // its first, which over tens of thousands of days adds up to hundreds of megabytes.
    std::map<QString, size_t> groupOf;
    QStringList notes;
    std::set<QString> noted;
};

// How number() checks a field: Whole refuses fractions, NotNegative refuses values below zero,
// NotNegativeWhole refuses both, and Seconds reads the field as a duration.
enum class Rule
{
    Decimal,
    Whole,
    NotNegative,
    NotNegativeWhole,
    Seconds
};

// Keeps references to the layout and the result, so both must outlive it. Call row() for each
// record after the header and finish() once at the end.
class Importer
{
  public:
    Importer(const ImportLayout& layout, const QDate& lastDate, CsvImport& result)
        : l_(layout), lastDate_(lastDate), result_(result)
    {
    }
    void row(const CsvRecord& record);
    void finish();

  private:
    void problem(const CsvRecord& record, ImportRowFault fault, int column, const QString& text);
    QString field(const CsvRecord& record, int column) const { return column >= 0 ? record.fields[column] : QString(); }
    std::optional<ImportNumber> number(const CsvRecord& record, int column, Rule rule);
    std::optional<double> measure(const CsvRecord& record, int column, Rule rule, int unitColumn, double unsaid,
                                  std::optional<double> (*factorOf)(QStringView));
    void ownRow(const CsvRecord& record, const QDate& date);
    void setRow(const CsvRecord& record, const QDate& date);
    static void addNote(DayBuild& day, const QString& note);

    const ImportLayout& l_;
    const QDate lastDate_;
    CsvImport& result_;
    std::map<QDate, DayBuild> days_;
};

// Every fault is counted, but only the first MaxListedProblems are listed: 1500 bad dates give a
// count of 1500 and 1000 listed problems.
void Importer::problem(const CsvRecord& record, ImportRowFault fault, int column, const QString& text)
{
    ++result_.faultCounts[size_t(fault)];
    if (result_.problems.size() < size_t(MaxListedProblems))
        result_.problems.push_back({record.line, fault, column >= 0 ? l_.header[column] : QString(), text});
}

// A negative column means the format lacks that column; a default ImportNumber comes back and no
// fault is counted.
std::optional<ImportNumber> Importer::number(const CsvRecord& record, int column, Rule rule)
{
    if (column < 0)
        return ImportNumber{};
    const QString& text = record.fields[column];
    std::optional<ImportNumber> n = rule == Rule::Seconds ? ReadImportSeconds(text) : ReadImportNumber(text);
    const bool whole = rule == Rule::Whole || rule == Rule::NotNegativeWhole;
    const bool notNegative = rule == Rule::NotNegative || rule == Rule::NotNegativeWhole;
    // With Whole a value of 2.5 is refused, and with NotNegative a value of -1 is refused; either
    // case is reported as BadNumber, with the field's text.
    if (n && ((whole && n->value != std::floor(n->value)) || (notNegative && n->value < 0)))
        n.reset();
    if (!n)
        problem(record, ImportRowFault::BadNumber, column, text);
    return n;
}

// A load or a distance in kilograms or kilometres: the number times the factor of its unit, which
// the unit column names or, where the format has none or the field is empty, the format implies.
std::optional<double> Importer::measure(const CsvRecord& record, int column, Rule rule, int unitColumn, double unsaid,
                                        std::optional<double> (*factorOf)(QStringView))
{
    // A zero load or distance is 0 whatever its unit says, so an unknown unit beside a zero is no
    // fault.
    const std::optional<ImportNumber> n = number(record, column, rule);
    if (!n || n->value == 0)
        return n ? std::optional<double>(0) : std::nullopt;
    const QString unit = field(record, unitColumn);
    // An empty unit field, or a format with no unit column, uses the layout's implied factor: 20
    // with an implied factor f gives 20·f.
    if (unit.trimmed().isEmpty())
        return n->value * unsaid;
    const std::optional<double> factor = factorOf(unit);
    if (!factor) {
        problem(record, ImportRowFault::UnknownUnit, unitColumn, unit);
        return std::nullopt;
    }
    return n->value * *factor;
}

void Importer::row(const CsvRecord& record)
{
    // A row whose every field is blank is not counted in rows at all.
    if (std::all_of(record.fields.begin(), record.fields.end(), [](const QString& f) { return f.trimmed().isEmpty(); }))
        return;
    ++result_.rows;
    // The problem is listed with column -1, so its column name is empty and its text is the number
    // of fields.
    if (record.fields.size() < l_.header.size()) {
        problem(record, ImportRowFault::TooFewColumns, -1, QString::number(record.fields.size()));
        return;
    }
    // Strong's rest-timer rows are counted on their own and are not faults.
    if (l_.setOrder >= 0 && field(record, l_.setOrder).trimmed().compare(u"Rest Timer"_s, Qt::CaseInsensitive) == 0) {
        ++result_.restTimerRows;
        return;
    }
    const QString dateText = field(record, l_.date);
    const std::optional<QDate> date = ReadImportDate(dateText);
    if (!date) {
        problem(record, ImportRowFault::BadDate, l_.date, dateText);
        return;
    }
    // Own-format files may run to this week's Sunday; the apps' files may not go past today.
    if (*date > lastDate_) {
        problem(record, ImportRowFault::Future, l_.date, date->toString(Qt::ISODate));
        return;
    }
    if (l_.format == ImportFormat::Own)
        ownRow(record, *date);
    else
        setRow(record, *date);
}

// An exercise row gives its item as it stands: a row is one when any of its item columns holds
// something, so an item with an empty name comes back too. Counts and repetitions are whole numbers;
// a distance (count -1) may have decimals.
void Importer::ownRow(const CsvRecord& record, const QDate& date)
{
    const QString diary = field(record, l_.diary);
    // A row counts as an item when any item column is non-empty, even if the exercise name is
    // empty.
    const bool isItem = !field(record, l_.exercise).isEmpty() || !field(record, l_.count).isEmpty() ||
                        !field(record, l_.amount).isEmpty() || !field(record, l_.description).isEmpty() ||
                        !field(record, l_.weight).isEmpty();
    ImportedItem item;
    if (isItem) {
        // Count, amount and weight are checked in this order; the first that fails is listed and
        // the row adds nothing, not even its diary text.
        const std::optional<ImportNumber> count = number(record, l_.count, Rule::Whole);
        if (!count)
            return;
        // A count of -1 marks a distance, whose amount may have decimals.
        const std::optional<ImportNumber> amount =
            number(record, l_.amount, count->value == -1 ? Rule::Decimal : Rule::Whole);
        if (!amount)
            return;
        const std::optional<ImportNumber> weight = number(record, l_.weight, Rule::Decimal);
        if (!weight)
            return;
        item.name = ItemFieldText(field(record, l_.exercise));
        item.count = int32_t(count->value);
        item.amount = amount->value;
        item.description = ItemFieldText(field(record, l_.description));
        if (weight->present)
            item.weight = weight->value;
    } else if (diary.isEmpty()) {
        return;
    }
    DayBuild& day = days_[date];
    if (isItem)
        day.items.push_back(item);
    // Unlike the apps' notes, own diary rows are not deduplicated, so a file read back gives the
    // same diary that was exported.
    if (!diary.isEmpty())
        day.notes.append(DiaryLineBreaks(diary));
}

void Importer::setRow(const CsvRecord& record, const QDate& date)
{
    // Groups are keyed by the exact trimmed name, so "Squat" and "squat" become two items.
    const QString name = ItemFieldText(field(record, l_.exercise).trimmed());
    if (name.isEmpty()) {
        problem(record, ImportRowFault::NoExercise, l_.exercise, field(record, l_.exercise));
        return;
    }
    // The first field at fault is listed; the row adds nothing.
    const std::optional<double> kilograms =
        measure(record, l_.weight, Rule::Decimal, l_.weightUnit, l_.kilogramsPerWeight, KilogramsPerUnit);
    if (!kilograms)
        return;
    const std::optional<ImportNumber> reps = number(record, l_.reps, Rule::NotNegativeWhole);
    if (!reps)
        return;
    const std::optional<double> kilometres =
        measure(record, l_.distance, Rule::NotNegative, l_.distanceUnit, l_.kilometresPerDistance, KilometresPerUnit);
    if (!kilometres)
        return;
    const std::optional<ImportNumber> seconds = number(record, l_.seconds, Rule::Seconds);
    if (!seconds)
        return;
    const ImportedSet set{*kilograms, int64_t(reps->value), *kilometres, int64_t(seconds->value)};

    DayBuild& day = days_[date];
    auto at = day.groupOf.find(name);
    if (at == day.groupOf.end()) {
        // The new index is taken before emplace_back, so it equals the position of the group that
        // is added next.
        at = day.groupOf.emplace(name, day.groups.size()).first;
        day.groups.emplace_back(name);
    }
    day.groups[at->second].add(set);
    // Workout notes repeat on every row of a workout; addNote keeps only the first.
    addNote(day, field(record, l_.workoutNotes).trimmed());
    const QString setNote = field(record, l_.setNotes).trimmed();
    if (!setNote.isEmpty())
        addNote(day, name + u": "_s + setNote);
}

// The apps repeat a workout's notes on every row of it, and some a set note on every set.
void Importer::addNote(DayBuild& day, const QString& note)
{
    if (note.isEmpty())
        return;
    const QString text = DiaryLineBreaks(note);
    // insert() returns false for a text already noted.
    if (!day.noted.insert(text).second)
        return;
    day.notes.append(text);
}

void Importer::finish()
{
    // days_ is ordered by date, so the days come out oldest first with each date once. Own-format
    // items come first, then one item per exercise group in the order of its first row.
    result_.days.reserve(days_.size());
    for (auto& [date, build] : days_) {
        ImportedDay day;
        day.date = date;
        day.items = std::move(build.items);
        for (const SetGroup& group : build.groups)
            day.items.push_back(group.item());
        day.diary = build.notes.join(u"\r\n"_s);
        result_.days.push_back(std::move(day));
    }
    // Frees the per-day maps once their contents have been moved into the result.
    days_.clear();
}

// Reading, End and Empty map to Empty; that is the case when the first next() returns false
// without a fault.
ImportStatus StatusOf(CsvStatus status)
{
    switch (status) {
    case CsvStatus::NotText:
        return ImportStatus::NotText;
    case CsvStatus::UnendedQuote:
        return ImportStatus::UnendedQuote;
    case CsvStatus::RecordTooLong:
        return ImportStatus::RowTooLong;
    case CsvStatus::ReadFailed:
        return ImportStatus::ReadFailed;
    case CsvStatus::Reading:
    case CsvStatus::End:
    case CsvStatus::Empty:
        break;
    }
    return ImportStatus::Empty;
}

// A fresh result, so days stays empty: a file that fails yields no days.
CsvImport Failed(ImportStatus status, int line)
{
    CsvImport result;
    result.status = status;
    result.failedLine = line;
    return result;
}

} // namespace

CsvImport ReadCsvImport(QIODevice& device, const ImportOptions& options, const ImportProgress& progress)
{
    CsvReader reader(device);
    CsvRecord record;
    // The first record is the header; an empty file or a reader failure ends the import here.
    if (!reader.next(record))
        return Failed(StatusOf(reader.status()), reader.failedLine());
    const std::optional<ImportLayout> layout = RecogniseImportHeader(record.fields, options);
    if (!layout)
        return Failed(ImportStatus::UnknownHeader, record.line);

    CsvImport result;
    result.format = layout->format;
    // The calendar lets a user fill the days of this week still to come (a plan typed ahead, a
    // note for Sunday), so the program's own file keeps them; the apps record what was done.
    const QDate today = Today();
    // On a Wednesday (dayOfWeek 3) this adds 4 days, to Sunday; on a Sunday it adds 0.
    const QDate lastDate = layout->format == ImportFormat::Own ? today.addDays(7 - today.dayOfWeek()) : today;
    Importer importer(*layout, lastDate, result);
    // A sequential device has no known size, so the progress function gets 0 as the total.
    const qint64 total = device.isSequential() ? 0 : device.size();
    for (int64_t n = 1; reader.next(record); ++n) {
        importer.row(record);
        // device.pos() is the number of bytes the reader has taken in chunks, so it can run up to
        // a chunk ahead of the rows parsed.
        if (progress && n % ProgressRows == 0 && !progress(device.pos(), total))
            return Failed(ImportStatus::Cancelled, 0);
    }
    // A failure after some rows discards everything collected so far.
    if (reader.status() != CsvStatus::End)
        return Failed(StatusOf(reader.status()), reader.failedLine());
    importer.finish();
    return result;
}

CsvImport ReadCsvImportFile(const QString& path, const ImportOptions& options, const ImportProgress& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(ImportStatus::CannotOpen, 0);
    return ReadCsvImport(file, options, progress);
}
