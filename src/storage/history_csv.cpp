/*
 * Builds the CSV export of the training history and writes it to a path the user chose. HistoryCsv
 * turns each week of TrainingHistory into rows, quoting the fields through AppendRow and
 * AppendField. WriteCsvFile first refuses any target that IsProgramFile identifies, by device and
 * inode, as one of the program's own files or folders. It then writes through ReplacingFile.
 */
#include "storage/history_csv.h"

#include "base/numbers.h"
#include "base/replacing_file.h"
#include "base/text_helpers.h"
#include "training/calendar.h"
#include "training/exercise_item.h"
#include "training/week_dates.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

void AppendField(QString& out, QStringView text)
{
    // A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
    // doubled: a"b,c becomes "a""b,c".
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
    // Every row ends with CR LF, the header row included.
    out += u"\r\n";
}

} // namespace

// Built as one text and converted once: a long history has hundreds of thousands of fields.
QByteArray HistoryCsv(const AppState& s, const QDate& today)
{
    QString out;
    AppendRow(out, {u"Date", u"Weekday", u"Exercise", u"Count", u"Amount", u"Description", u"Diary", u"Weight"});
    const std::vector<QDate> mondays = WeekMondays(s, today);
    for (size_t w = 0; w < s.TrainingHistory.size(); ++w) {
        const TrainingWeek& week = s.TrainingHistory[w];
        const QDate monday = mondays[w];
        for (int d = 0; d < 7; ++d) {
            const TrainingDay& day = week.days[size_t(d)];
            const QString exercises = TrimSpaces(day.exercises);
            // A day whose exercises are only blanks and that has no diary gives no row at all.
            if (exercises.isEmpty() && day.diary.isEmpty())
                continue;
            // Day d is dated as its week's Monday plus d days, so d = 2 is the Wednesday of that
            // week.
            const QString date = monday.addDays(d).toString(Qt::ISODate);
            const QString& weekday = s.DayKeys[size_t(d)];
            for (const QString& item : DayItems(exercises)) {
                // The count and the amount are parsed and written again, so the CSV gets plain
                // numbers and "." decimals whatever the stored text looks like.
                const QString count = QString::number(ParseInt(ItemField(item, 2)));
                const QString amount = DecimalText(ParseStoredDecimal(ItemField(item, 3)));
                const std::optional<double> weight = ItemWeight(item);
                const QString weightText = weight ? DecimalText(*weight) : QString();
                AppendRow(out, {date, weekday, ItemField(item, 1), count, amount, ItemField(item, 4), {}, weightText});
            }
            if (!day.diary.isEmpty())
                AppendRow(out, {date, weekday, {}, {}, {}, {}, day.diary, {}});
        }
    }
    return out.toUtf8();
}

namespace {

struct Identity
{
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

// Device and inode after following links: a second path to a file (a bind mount, a hard link, a
// link) leads to the same.
std::optional<Identity> IdentityOf(const QString& path)
{
    struct stat info;
    // stat follows links. A path that cannot be examined gives nullopt, and nullopt never matches
    // an entry.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

// Every file and folder the program reads and writes in its working folder.
std::vector<Identity> ProgramEntries()
{
    std::vector<Identity> entries;
    const auto add = [&](const QString& path) {
        if (const auto identity = IdentityOf(path))
            entries.push_back(*identity);
    };
    // The loose files in the working folder are added only if they exist.
    for (const char16_t* name : {u"ini.ini", u"tmp.txt", u"trevamo.lock"})
        add(QString::fromUtf16(name));
    for (const char16_t* folder : {u"saved", u"languages", u"media"}) {
        const QString root = QString::fromUtf16(folder);
        add(root);
        // Hidden and system entries are included, and so is every folder below, so a hidden file
        // or a subfolder is recognised as well.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            add(it.next());
    }
    return entries;
}

} // namespace

// The target itself, or the folder it would be created in, is one of the program's.
bool IsProgramFile(const QString& path)
{
    const std::vector<Identity> program = ProgramEntries();
    const auto isProgram = [&](const std::optional<Identity>& identity) {
        return identity && std::find(program.begin(), program.end(), *identity) != program.end();
    };
    // The parent is checked too, so a file not yet created, such as saved/out.csv, is still
    // refused because saved/ matches. A relative path is resolved against the current folder,
    // which is the data folder.
    return isProgram(IdentityOf(path)) || isProgram(IdentityOf(QFileInfo(path).absolutePath()));
}

CsvWriteResult WriteCsvFile(const QString& path, const QByteArray& bytes)
{
    // An empty path or a folder is rejected before the program's files are scanned.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return CsvWriteResult::Failed;
    if (IsProgramFile(path))
        return CsvWriteResult::ProgramFile;
    // Never in place: a file written over in place and cut off would be neither old nor new.
    ReplacingFile file;
    if (!file.open(path, InPlace::Refused))
        return file.openFailure() == OpenFailure::FolderRefuses ? CsvWriteResult::FolderRefuses
                                                                : CsvWriteResult::Failed;
    // The file is committed only after every byte has been written; a failed write gives Failed
    // without a commit.
    if (!file.write(bytes.constData(), bytes.size()) || !file.commit())
        return CsvWriteResult::Failed;
    return CsvWriteResult::Written;
}
