#include "storage/history_import.h"

#include "base/text_helpers.h"
#include "base/today.h"
#include "storage/import_values.h"
#include "training/calendar.h"
#include "training/exercises.h"
#include "training/progress.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// Names are the same when they differ only in letter case and surrounding blanks.
QString NameKey(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}

// A number field as a value: the decimals a distance or a weight may have, otherwise the whole
// number the loaders read.
double FieldValue(QStringView field)
{
    const std::optional<ImportNumber> n = ReadImportNumber(field);
    return n && n->present ? n->value : double(ParseInt(field));
}

// What makes two items the same for the import: the name and the numbers, not the description.
QString ItemKey(QStringView item)
{
    const QStringView weight = ItemField(item, 5);
    QString key = NameKey(ItemField(item, 1)) + u'|' + QString::number(ParseInt(ItemField(item, 2))) + u'|' +
                  DecimalText(FieldValue(ItemField(item, 3)), 6);
    if (!weight.trimmed().isEmpty())
        key += u'|' + DecimalText(FieldValue(weight), 6);
    return key;
}

QDate MondayOf(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek());
}

TrainingWeek EmptyWeek(const QDate& monday)
{
    TrainingWeek week;
    week.weekStart = monday.dayOfYear();
    return week;
}

// The index of the week whose Monday is monday, adding the weeks that lead to it where none has it.
size_t WeekOf(std::vector<TrainingWeek>& history, std::vector<QDate>& mondays, const QDate& monday, int64_t& weeksAdded)
{
    const auto at = std::lower_bound(mondays.begin(), mondays.end(), monday);
    const size_t index = size_t(at - mondays.begin());
    if (at != mondays.end() && *at == monday)
        return index;
    // From the week after the one before (or this one, before the first) up to the one after (or
    // this one, after the newest): the history stays a run of weeks in date order.
    const QDate from = index == 0 ? monday : mondays[index - 1].addDays(7);
    const QDate to = index == mondays.size() ? monday : mondays[index].addDays(-7);
    std::vector<TrainingWeek> weeks;
    std::vector<QDate> dates;
    for (QDate d = from; d <= to; d = d.addDays(7)) {
        weeks.push_back(EmptyWeek(d));
        dates.push_back(d);
    }
    history.insert(history.begin() + qsizetype(index), weeks.begin(), weeks.end());
    mondays.insert(mondays.begin() + qsizetype(index), dates.begin(), dates.end());
    weeksAdded += int64_t(weeks.size());
    return index + size_t(from.daysTo(monday) / 7);
}

class CatalogueNames
{
  public:
    explicit CatalogueNames(std::vector<ExerciseEntry>& catalogue) : catalogue_(catalogue)
    {
        for (const ExerciseEntry& entry : catalogue)
            held_.insert(NameKey(entry.name), entry.name);
    }

    // The name an item takes: the catalogue's spelling where it held the name before.
    QString nameFor(const ImportedItem& item) const { return held_.value(NameKey(item.name), item.name); }

    // An item was added to its day: a name new to the catalogue goes into it, once.
    void noteAdded(const ImportedItem& item, QStringList& added)
    {
        const QString key = NameKey(item.name);
        if (key.isEmpty() || held_.contains(key) || added_.contains(key))
            return;
        added_.insert(key);
        added.append(item.name);
        catalogue_.push_back({item.name, item.count, int32_t(item.amount), QString()});
    }

  private:
    std::vector<ExerciseEntry>& catalogue_;
    QHash<QString, QString> held_;
    QSet<QString> added_;
};

QString AppendDiary(const QString& diary, const QString& text)
{
    if (diary.isEmpty())
        return text;
    return diary + (diary.endsWith(u"\r\n") ? QString() : QStringLiteral("\r\n")) + text;
}

} // namespace

ImportSummary ImportDays(std::vector<TrainingWeek>& history, std::vector<QDate>& mondays,
                         std::vector<ExerciseEntry>& catalogue, const std::vector<ImportedDay>& days)
{
    ImportSummary summary;
    if (!days.empty()) {
        summary.first = days.front().date;
        summary.last = days.back().date;
    }
    CatalogueNames names(catalogue);
    for (const ImportedDay& imported : days) {
        const size_t week = WeekOf(history, mondays, MondayOf(imported.date), summary.weeksAdded);
        TrainingDay& day = history[week].days[size_t(imported.date.dayOfWeek() - 1)];
        QHash<QString, int> held;
        for (const QString& item : DayItems(TrimSpaces(day.exercises)))
            ++held[ItemKey(item)];
        bool changed = false;
        for (const ImportedItem& item : imported.items) {
            ImportedItem named = item;
            named.name = names.nameFor(item);
            const QString text = DayItemText(named);
            if (int& same = held[ItemKey(text)]; same > 0) {
                --same;
                ++summary.duplicates;
                continue;
            }
            names.noteAdded(item, summary.newExercises);
            day.exercises = AppendDayItem(day.exercises, text);
            ++summary.items;
            changed = true;
        }
        if (!imported.diary.isEmpty() && !day.diary.contains(imported.diary)) {
            day.diary = AppendDiary(day.diary, imported.diary);
            ++summary.diaries;
            changed = true;
        }
        if (changed)
            ++summary.days;
    }
    return summary;
}

namespace {

// The Monday of every stored week, oldest first.
std::vector<QDate> StoredMondays(const AppState& s)
{
    std::vector<QDate> mondays;
    const int count = WeekCount(s);
    for (int week = 0; week < count; ++week)
        mondays.push_back(WeekMonday(Today(), count, week));
    return mondays;
}

} // namespace

ImportSummary PreviewImport(const AppState& s, const std::vector<ImportedDay>& days)
{
    std::vector<TrainingWeek> history = s.TrainingHistory;
    std::vector<QDate> mondays = StoredMondays(s);
    std::vector<ExerciseEntry> catalogue = s.ExerciseCatalogue;
    return ImportDays(history, mondays, catalogue, days);
}

ImportSummary ApplyImport(AppState& s, const std::vector<ImportedDay>& days)
{
    std::vector<QDate> mondays = StoredMondays(s);
    const auto mondayAt = [&](int week) {
        return week >= 0 && size_t(week) < mondays.size() ? mondays[week] : QDate();
    };
    const QDate selected = mondayAt(s.SelectedWeek);
    const QDate diary = mondayAt(s.DiaryWeek);
    const ImportSummary summary = ImportDays(s.TrainingHistory, mondays, s.ExerciseCatalogue, days);
    const auto indexOf = [&](const QDate& monday, int old) {
        if (!monday.isValid())
            return old;
        return int(std::lower_bound(mondays.begin(), mondays.end(), monday) - mondays.begin());
    };
    s.SelectedWeek = indexOf(selected, s.SelectedWeek);
    s.DiaryWeek = indexOf(diary, s.DiaryWeek);
    return summary;
}
