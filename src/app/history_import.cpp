/*
 * Imports a CSV history into the records, through dialogues in the window or through standard
 * input and output on the command line. Both paths read the file into a CsvImport and preview its
 * days against the loaded state with PreviewImport. They call ApplyImport only after that. The
 * window leaves the result as unsaved changes. The command loads the records itself, backs up the
 * history file, writes the history, and writes the catalogue when it grew.
 */
#include "app/history_import.h"

#include "app/command_lock.h"
#include "app/editors_view.h"
#include "app/history_import_view.h"
#include "app/single_copy.h"
#include "base/replacing_file.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/csv_import.h"
#include "storage/data_files.h"
#include "storage/history_import.h"
#include "storage/import_messages.h"
#include "training/calendar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>

void ImportHistory(AppState& s)
{
    const QString path = AskImportFileName();
    if (path.isEmpty())
        return;
    const CsvImport import = ReadImportFile(path);
    // Cancel in the progress dialogue ends the import without a message. Any status other than
    // Read is reported in a box.
    if (import.status == ImportStatus::Cancelled)
        return;
    if (import.status != ImportStatus::Read) {
        ShowMessage(GetText(u"Errors", u"Title"), ImportFailureText(import, path), QString(), QString(), false);
        return;
    }
    if (HasShortRows(import) && !AskLeaveOutShortRows(import))
        return;
    // The diary being typed belongs to its day before weeks may be added in front of it.
    StoreEditorTexts(s);
    if (!AskImport(import, PreviewImport(s, import.days), path))
        return;
    // Applied only after the summary was accepted; ShowImportedHistory then refreshes the widgets
    // that show the changed records.
    ApplyImport(s, import.days);
    ShowImportedHistory(s);
}

namespace {

void Print(const QString& text)
{
    // Message texts break lines with \r\n for the boxes, and the terminal gets \n. Each call adds
    // its own final newline and flushes, so the text is out before a prompt waits for input.
    std::fputs(qUtf8Printable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n'), stdout);
    std::fflush(stdout);
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "trevamo: %s\n", qUtf8Printable(message));
    return 1;
}

// A yes on standard input: "y" or "yes" in any letter case.
bool AnswersYes()
{
    std::string line;
    int c;
    // Reads up to a newline or the end of input. With no input left the line stays empty, which
    // counts as no.
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        line += char(c);
    const QString answer = QString::fromUtf8(line).trimmed().toLower();
    return answer == u"y" || answer == u"yes";
}

// The history and the catalogue as the window would load them; false with a message when a file
// that is there cannot be read.
bool LoadRecords(AppState& s, QString& problem)
{
    // A file that exists but will not open stops this before ReadConfigFile touches s. A file that
    // does not exist is not an error here.
    for (const QString& name : {HistoryFileName, ExerciseFileName}) {
        if (QFileInfo::exists(name) && !QFile(name).open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("cannot read %1 in %2").arg(name, QDir::currentPath());
            return false;
        }
    }
    // The newest week's Monday that ini.ini keeps dates the weeks, as at start-up.
    ReadConfigFile(s, ConfigFileName);
    if (QFileInfo::exists(ExerciseFileName))
        LoadExerciseFile(s);
    if (QFileInfo::exists(HistoryFileName))
        LoadHistoryFile(s);
    else
        AddWeek(s, CurrentWeekStart());
    return true;
}

// A copy of the history file as it is on disk, under the next backup number; "" when it could not
// be written whole.
QString BackUpHistory()
{
    QFile history(HistoryFileName);
    // Any read error returns "", and Import then stops before writing anything.
    if (!history.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = history.readAll();
    if (history.error() != QFile::NoError)
        return QString();
    const QString backup = BackupFileName();
    ReplacingFile file;
    // A failure in open, write or commit gives "", so a partial backup is never reported as made.
    if (!file.open(backup, InPlace::Refused) || !file.write(bytes.constData(), bytes.size()) || !file.commit())
        return QString();
    return backup;
}

int Import(const QString& file, bool dryRun)
{
    // The working folder is the current directory, and its saved/ subfolder is what marks it as
    // one.
    if (!QFileInfo(QStringLiteral("saved")).isDir())
        return Fail(
            QStringLiteral("%1 is no working folder of Trevamo: it has no folder saved/").arg(QDir::currentPath()));
    AppState s;
    QString problem;
    if (!LoadRecords(s, problem))
        return Fail(problem);

    const CsvImport import = ReadCsvImportFile(file);
    if (import.status != ImportStatus::Read)
        return Fail(ImportFailureText(import, file));
    const ImportSummary summary = PreviewImport(s, import.days);
    Print(ImportSummaryText(import, summary, file, MaxListedProblems));
    // When nothing would change, the command ends with status 0 before any question about short
    // rows.
    if (!ImportChangesAnything(summary)) {
        Print(QStringLiteral("\n") + GetText(u"Import", u"Nothing"));
        return 0;
    }
    if (HasShortRows(import)) {
        Print(QStringLiteral("\n") + ShortRowsText(import, MaxListedProblems));
        // A dry run stops here after listing the short rows. Otherwise only a yes on standard
        // input goes on, and anything else fails with status 1.
        if (dryRun)
            return 0;
        std::fputs("[y/N] ", stdout);
        std::fflush(stdout);
        if (!AnswersYes())
            return Fail(QStringLiteral("not imported; nothing was written"));
    }
    if (dryRun) {
        Print(QStringLiteral("\n--dry-run: nothing was written."));
        return 0;
    }

    // Comparing the catalogue size before and after ApplyImport shows whether new exercises were
    // added, so that exercises.txt is written only then.
    const size_t exercises = s.ExerciseCatalogue.size();
    ApplyImport(s, import.days);
    QString backup;
    // The backup comes first, so the history is rewritten only once its old form is kept. With no
    // history file there is nothing to back up, and backup stays "".
    if (QFileInfo::exists(HistoryFileName)) {
        backup = BackUpHistory();
        if (backup.isEmpty())
            return Fail(QStringLiteral("cannot write a backup of %1 into saved/backups/; nothing was written")
                            .arg(HistoryFileName));
    }
    if (!WriteHistoryFile(HistoryFileName, s.TrainingHistory, s.DayKeys))
        return Fail(QStringLiteral("cannot write %1; it is as it was, nothing was imported").arg(HistoryFileName));
    // When this write fails, the history has already been replaced, which is why this message
    // differs from the ones above.
    if (s.ExerciseCatalogue.size() != exercises && !WriteExerciseFile(ExerciseFileName, s.ExerciseCatalogue))
        return Fail(QStringLiteral("the history was imported, but the new exercises could not be written to %1")
                        .arg(ExerciseFileName));
    Print(
        backup.isEmpty()
            ? QStringLiteral("\nImported into %1.").arg(HistoryFileName)
            : QStringLiteral("\nImported into %1; the history as it was is kept in %2.").arg(HistoryFileName, backup));
    return 0;
}

} // namespace

int RunImportCommand(const QString& file, bool dryRun)
{
    // The language table is loaded before anything is printed, so Import's summary and messages
    // use the configured language. A fresh AppState's Language is the value given to
    // ReadConfiguredLanguage.
    LoadStringTable(QStringLiteral("languages/") + ReadConfiguredLanguage(AppState().Language) +
                    QStringLiteral(".txt"));
    // The window holds the lock while it runs: each would save over the other's changes.
    if (!dryRun && !HoldFolderForCommand())
        return 1;
    const int status = Import(file, dryRun);
    UnlockWorkingFolder();
    return status;
}
