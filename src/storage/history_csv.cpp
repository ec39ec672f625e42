#include "storage/history_csv.h"

#include "base/replacing_file.h"
#include "base/text_helpers.h"
#include "training/calendar.h"
#include "training/progress.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

void AppendField(QString& out, QStringView text)
{
    const bool quoted = std::any_of(text.begin(), text.end(),
                                    [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
    if (!quoted) {
        out += text;
        return;
    }
    out += u'"';
    for (QChar c : text) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

void AppendRow(QString& out, std::initializer_list<QStringView> fields)
{
    bool first = true;
    for (QStringView field : fields) {
        if (!first)
            out += u',';
        AppendField(out, field);
        first = false;
    }
    out += u"\r\n";
}

} // namespace

// Built as one text and converted once: a long history has hundreds of thousands of fields.
QByteArray HistoryCsv(const AppState& s, const QDate& today)
{
    QString out;
    AppendRow(out, {u"Date", u"Weekday", u"Exercise", u"Count", u"Amount", u"Description", u"Diary"});
    const int weekCount = int(s.TrainingHistory.size());
    for (int w = 0; w < weekCount; ++w) {
        const TrainingWeek& week = s.TrainingHistory[size_t(w)];
        const QDate monday = WeekMonday(today, weekCount, w);
        for (int d = 0; d < 7; ++d) {
            const TrainingDay& day = week.days[size_t(d)];
            const QString exercises = TrimSpaces(day.exercises);
            if (exercises.isEmpty() && day.diary.isEmpty())
                continue;
            const QString date = monday.addDays(d).toString(Qt::ISODate);
            const QString& weekday = s.DayKeys[size_t(d)];
            for (const QString& item : DayItems(exercises)) {
                const QString count = QString::number(ParseInt(ItemField(item, 2)));
                const QString amount = QString::number(ParseInt(ItemField(item, 3)));
                AppendRow(out, {date, weekday, ItemField(item, 1), count, amount, ItemField(item, 4), {}});
            }
            if (!day.diary.isEmpty())
                AppendRow(out, {date, weekday, {}, {}, {}, {}, day.diary});
        }
    }
    return out.toUtf8();
}

namespace {

// The path with links and "." or ".." resolved, also for a file that does not exist yet.
QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

} // namespace

bool IsProgramFile(const QString& path)
{
    const QString target = ResolvedPath(path);
    const QDir work(QDir::current().canonicalPath());
    for (const char16_t* name : {u"ini.ini", u"tmp.txt"}) {
        if (target == work.absoluteFilePath(QString::fromUtf16(name)))
            return true;
    }
    for (const char16_t* folder : {u"saved", u"languages", u"media"}) {
        const QString inside = work.absoluteFilePath(QString::fromUtf16(folder));
        if (target == inside || target.startsWith(inside + u'/'))
            return true;
    }
    return false;
}

CsvWriteResult WriteCsvFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return CsvWriteResult::Failed;
    if (IsProgramFile(path))
        return CsvWriteResult::ProgramFile;
    ReplacingFile file;
    if (!file.open(path) || !file.write(bytes.constData(), bytes.size()) || !file.commit())
        return CsvWriteResult::Failed;
    return CsvWriteResult::Written;
}
