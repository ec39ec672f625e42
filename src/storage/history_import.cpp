#include "storage/history_import.h"

#include "base/numbers.h"
#include "base/text_helpers.h"
#include "base/today.h"
#include "training/calendar.h"
#include "training/exercise_item.h"
#include "training/week_dates.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// Names are the same when they differ only in letter case and surrounding blanks.
QString NameKey(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}

// What makes two items the same for the import: the name and the numbers, not the description.
QString ItemKey(QStringView item)
{
    const ExerciseEntry e = ReadExerciseItem(item);
    QString key = NameKey(e.name) + u'|' + QString::number(e.count) + u'|' + DecimalText(e.amount);
    if (e.weight)
        key += u'|' + DecimalText(*e.weight);
    return key;
}

// The history's weeks with the Monday of each, kept in step while weeks are added.
class DatedWeeks
{
  public:
    explicit DatedWeeks(AppState& s) : s_(s), mondays_(WeekMondays(s, Today())) {}

    // The index of the week whose Monday is monday, adding the weeks that lead to it where none
    // has it: before the first week every week up to it, in a gap the whole gap, after the newest
    // every week up to this one. The history stays a run of weeks in date order.
    size_t weekOf(const QDate& monday, int64_t& added)
    {
        if (mondays_.empty()) {
            AddWeek(s_, WeekStartOf(monday));
            s_.NewestMonday = monday;
            s_.SelectedWeek = 0;
            mondays_.push_back(monday);
            ++added;
            return 0;
        }
        if (monday < mondays_.front()) {
            const int count = int(monday.daysTo(mondays_.front()) / 7);
            AddWeeksBefore(s_, count, Today());
            mondays_.insert(mondays_.begin(), size_t(count), QDate());
            for (int week = 0; week < count; ++week)
                mondays_[size_t(week)] = monday.addDays(7 * week);
            added += count;
            return 0;
        }
        const auto at = std::lower_bound(mondays_.begin(), mondays_.end(), monday);
        const size_t index = size_t(at - mondays_.begin());
        if (at != mondays_.end() && *at == monday)
            return index;
        const QDate from = mondays_[index - 1].addDays(7);
        const QDate to = index == mondays_.size() ? monday : mondays_[index].addDays(-7);
        std::vector<TrainingWeek> weeks;
        std::vector<QDate> dates;
        for (QDate d = from; d <= to; d = d.addDays(7)) {
            weeks.emplace_back().weekStart = WeekStartOf(d);
            dates.push_back(d);
        }
        s_.TrainingHistory.insert(s_.TrainingHistory.begin() + qsizetype(index), weeks.begin(), weeks.end());
        mondays_.insert(mondays_.begin() + qsizetype(index), dates.begin(), dates.end());
        const int count = int(weeks.size());
        if (s_.SelectedWeek >= int(index))
            s_.SelectedWeek += count;
        if (s_.DiaryWeek >= int(index))
            s_.DiaryWeek += count;
        s_.NewestMonday = mondays_.back();
        added += count;
        return index + size_t(from.daysTo(monday) / 7);
    }

  private:
    AppState& s_;
    std::vector<QDate> mondays_;
};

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
        catalogue_.push_back({item.name, item.count, item.amount, QString(), item.weight});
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

ImportSummary ApplyImport(AppState& s, const std::vector<ImportedDay>& days)
{
    ImportSummary summary;
    if (!days.empty()) {
        summary.first = days.front().date;
        summary.last = days.back().date;
    }
    CatalogueNames names(s.ExerciseCatalogue);
    DatedWeeks weeks(s);
    for (const ImportedDay& imported : days) {
        const size_t week = weeks.weekOf(MondayOf(imported.date), summary.weeksAdded);
        TrainingDay& day = s.TrainingHistory[week].days[size_t(imported.date.dayOfWeek() - 1)];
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

ImportSummary PreviewImport(const AppState& s, const std::vector<ImportedDay>& days)
{
    AppState copy;
    copy.TrainingHistory = s.TrainingHistory;
    copy.ExerciseCatalogue = s.ExerciseCatalogue;
    copy.NewestMonday = s.NewestMonday;
    return ApplyImport(copy, days);
}
