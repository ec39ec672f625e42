/*
 * Turns the loaded training history into a CSV file, from the window or from the command line.
 * Both paths build the text with HistoryCsv for today and pass it to WriteCsvFile. They then map
 * its four results onto a report. The window shows a message box or ShowError. The command line
 * prints one English line on standard error and returns status 1, or returns 0 when the file is
 * written.
 */
#include "app/history_export.h"

#include "app/history_export_view.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/data_files.h"
#include "storage/history_csv.h"
#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <cstdio>

void ExportHistory(AppState& s)
{
    // The suggested name sits in the home folder: the localized Progress/FileName text, a dash,
    // today's date as YYYY-MM-DD, then ".csv".
    const QString suggested = QDir::home().filePath(GetText(u"Progress", u"FileName") + u'-' +
                                                    Today().toString(Qt::ISODate) + QStringLiteral(".csv"));
    const QString path = AskExportFileName(suggested);
    // An empty path means the dialogue was cancelled, so nothing is written or reported.
    if (path.isEmpty())
        return;
    switch (WriteCsvFile(path, HistoryCsv(s, Today()))) {
    case CsvWriteResult::Written:
        ShowMessage(GetText(u"Progress", u"ExportTitle"), GetText(u"Progress", u"Exported"), path, QString(), false);
        break;
    case CsvWriteResult::ProgramFile:
        ShowError(u"ExportTarget", path);
        break;
    case CsvWriteResult::FolderRefuses:
        ShowError(u"ExportFolder", path);
        break;
    case CsvWriteResult::Failed:
        ShowError(u"ExportCsv", path);
        break;
    }
}

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "trevamo: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int RunExportCommand(const QString& target)
{
    const int64_t size = QueryFileSize(HistoryFileName);
    // A size of -1 gets the "missing" message. Any other negative size, or a failed open, gets the
    // "cannot read" message.
    if (size == -1)
        return Fail(
            QStringLiteral("no training history here: %1 is missing in %2").arg(HistoryFileName, QDir::currentPath()));
    QFile history(HistoryFileName);
    if (size < 0 || !history.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1 in %2").arg(HistoryFileName, QDir::currentPath()));
    // Opening and closing only proves the file is readable before any state is built;
    // LoadHistoryFile reads it afterwards.
    history.close();

    AppState s;
    // ini.ini dates the newest stored week; reading it writes nothing.
    ReadConfigFile(s, ConfigFileName);
    LoadHistoryFile(s);
    switch (WriteCsvFile(target, HistoryCsv(s, Today()))) {
    case CsvWriteResult::Written:
        return 0;
    case CsvWriteResult::ProgramFile:
        return Fail(QStringLiteral("%1 is one of the program's own files; choose another name").arg(target));
    case CsvWriteResult::FolderRefuses:
        return Fail(QStringLiteral("cannot create a new file in the folder of %1, and the export never writes over a "
                                   "file in place; nothing was written")
                        .arg(target));
    case CsvWriteResult::Failed:
        break;
    }
    // Failed breaks out of the switch to this last message, so every result ends in an exit
    // status.
    return Fail(QStringLiteral("cannot write %1; nothing was written").arg(target));
}
