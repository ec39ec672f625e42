/*
 * Builds the texts an import shows from the "Import" and "Errors" string tables, filling their
 * placeholders with counts, line numbers, dates, format names and the path. ImportFailureText
 * covers a file refused whole. HasShortRows and ShortRowsText cover the question about rows with
 * too few fields. ImportSummaryText previews an ImportSummary together with the row problems the
 * CsvImport collected. Multi-line texts are joined with CRLF.
 */
#include "storage/import_messages.h"

#include "lang/string_table.h"

#include <algorithm>

namespace {

// The most new exercise names the summary lists before it only counts them.
constexpr int MaxListedNames = 10;

// Looks up key in the "Import" section and fills up to two placeholders.
QString Text(QStringView key, const QString& replace = QString(), const QString& replace2 = QString())
{
    return FillPlaceholders(GetText(u"Import", key), replace, replace2);
}

QString Number(int64_t n)
{
    return QString::number(n);
}

QString DateText(const QDate& date)
{
    // Dates use the format string stored under Progress/DateFormat.
    return date.toString(GetText(u"Progress", u"DateFormat"));
}

QString ProblemText(const ImportRowProblem& p)
{
    switch (p.fault) {
    case ImportRowFault::TooFewColumns:
        return Text(u"TooFewColumns", p.text);
    case ImportRowFault::BadDate:
        return Text(u"BadDate", p.column, p.text);
    case ImportRowFault::Future:
        // A Future problem carries its date as ISO text, which is parsed back here so it can be
        // shown in the interface's date format.
        return Text(u"Future", DateText(QDate::fromString(p.text, Qt::ISODate)));
    case ImportRowFault::NoExercise:
        return Text(u"NoExercise", p.column);
    case ImportRowFault::BadNumber:
        return Text(u"BadNumber", p.column, p.text);
    case ImportRowFault::UnknownUnit:
        return Text(u"UnknownUnit", p.column, p.text);
    }
    return QString();
}

int64_t ProblemCount(const CsvImport& import)
{
    // This sums faultCounts over every fault kind, so it counts every row not understood, which
    // may be more than the problems listed.
    int64_t total = 0;
    for (int64_t n : import.faultCounts)
        total += n;
    return total;
}

} // namespace

QString ImportFailureText(const CsvImport& import, const QString& path)
{
    const QString line = QString::number(import.failedLine);
    const auto error = [&](QStringView key, const QString& replace2 = QString()) {
        return FillPlaceholders(GetText(u"Errors", key), path, replace2);
    };
    switch (import.status) {
    // Read and Cancelled are not failures. They fall through to the empty text at the end.
    case ImportStatus::Read:
    case ImportStatus::Cancelled:
        break;
    case ImportStatus::CannotOpen:
        return error(u"ImportOpen");
    case ImportStatus::ReadFailed:
        return error(u"ImportRead", line);
    case ImportStatus::Empty:
        return error(u"ImportEmpty");
    case ImportStatus::NotText:
        return error(u"ImportNotText", line);
    case ImportStatus::UnendedQuote:
        return error(u"ImportQuote", line);
    case ImportStatus::RowTooLong:
        return error(u"ImportLongRow", line);
    // Lists every known format with its example header, each after a blank line.
    case ImportStatus::UnknownHeader: {
        QString formats;
        for (const ImportFormatInfo& format : ImportFormats())
            formats += QStringLiteral("\r\n\r\n") + format.name + QStringLiteral(":\r\n") + format.header;
        return error(u"ImportHeader", formats);
    }
    }
    return QString();
}

bool HasShortRows(const CsvImport& import)
{
    return import.faultCounts[size_t(ImportRowFault::TooFewColumns)] > 0;
}

QString ShortRowsText(const CsvImport& import, int maxLines)
{
    QStringList lines;
    for (const ImportRowProblem& p : import.problems) {
        if (p.fault != ImportRowFault::TooFewColumns)
            continue;
        // Once maxLines numbers are listed and another short row remains, an ellipsis ends the
        // list. With maxLines 3 and five short rows, for example, three numbers and "…" are shown.
        if (lines.size() == maxLines) {
            lines.append(QStringLiteral("…"));
            break;
        }
        lines.append(QString::number(p.line));
    }
    // The count comes from faultCounts, so it stays whole even when the list of lines is cut.
    const int64_t count = import.faultCounts[size_t(ImportRowFault::TooFewColumns)];
    return Text(u"ShortRows", Number(count), lines.join(QStringLiteral(", ")));
}

QString ImportSummaryText(const CsvImport& import, const ImportSummary& summary, const QString& path, int maxProblems)
{
    QStringList lines;
    lines << Text(u"Format", path, ImportFormatName(import.format)) << QString();
    // first is invalid when the file had no days, and then the range line is left out.
    if (summary.first.isValid())
        lines << Text(u"Range", DateText(summary.first), DateText(summary.last));
    lines << Text(u"Days", Number(summary.days)) << Text(u"Items", Number(summary.items))
          << Text(u"Diaries", Number(summary.diaries));
    if (!summary.newExercises.isEmpty()) {
        // With 13 new names, for example, the first 10 are listed and "More" says 3.
        QStringList names = summary.newExercises.mid(0, MaxListedNames);
        if (summary.newExercises.size() > MaxListedNames)
            names << Text(u"More", Number(summary.newExercises.size() - MaxListedNames));
        lines << Text(u"NewExercises", Number(summary.newExercises.size()), names.join(QStringLiteral(", ")));
    }
    if (summary.duplicates > 0)
        lines << Text(u"Duplicates", Number(summary.duplicates));
    if (summary.weeksAdded > 0)
        lines << Text(u"Weeks", Number(summary.weeksAdded));
    const int64_t problems = ProblemCount(import);
    if (problems > 0) {
        lines << QString() << Text(u"NotUnderstood", Number(problems));
        // Only problems actually kept can be shown. The rest of the total is reported as "More":
        // with 25 problems and maxProblems 20, twenty lines appear and "More" says 5.
        const int shown = int(std::min<int64_t>(maxProblems, int64_t(import.problems.size())));
        for (int i = 0; i < shown; ++i) {
            const ImportRowProblem& p = import.problems[size_t(i)];
            lines << Text(u"Line", QString::number(p.line), ProblemText(p));
        }
        if (problems > shown)
            lines << Text(u"More", Number(problems - shown));
    }
    return lines.join(QStringLiteral("\r\n"));
}
