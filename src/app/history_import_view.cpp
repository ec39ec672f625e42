/*
 * Puts the import on screen: the open dialogue, a progress dialogue around the reading, the
 * question boxes built from the import_messages texts, and the refresh after an import. The boxes
 * list at most MaxBoxLines rows of a kind; the command line passes MaxListedProblems instead.
 */
#include "app/history_import_view.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "storage/import_messages.h"
#include "training/calendar_view.h"
#include "training/exercises_view.h"
#include "training/progress_view.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The most rows of a kind a message box lists, before it counts the rest.
constexpr int MaxBoxLines = 12;

QString ImportText(QStringView key)
{
    return GetText(u"Import", key);
}

} // namespace

QString AskImportFileName()
{
    return AskOpenFileName(ImportText(u"Title"), QDir::homePath(), ImportText(u"FileFilter"));
}

CsvImport ReadImportFile(const QString& path)
{
    BeginProgress(ImportText(u"Title"), FillPlaceholders(ImportText(u"Reading"), QFileInfo(path).fileName(), QString()),
                  GetText(u"Global", u"Cancel"));
    // ReportProgress is the callback given to the reader. EndProgress runs after the read,
    // whatever its status.
    CsvImport import = ReadCsvImportFile(path, {}, ReportProgress);
    EndProgress();
    return import;
}

bool AskLeaveOutShortRows(const CsvImport& import)
{
    return ShowChoiceBox(ImportText(u"Title"), ShortRowsText(import, MaxBoxLines), ImportText(u"ImportRest"),
                         GetText(u"Global", u"Cancel"), false) == AnswerAccept;
}

bool AskImport(const CsvImport& import, const ImportSummary& summary, const QString& path)
{
    // The blank line separates the summary from the closing sentence, which is either the Nothing
    // text or the Question text.
    const QString text = ImportSummaryText(import, summary, path, MaxBoxLines) + QStringLiteral("\r\n\r\n");
    if (!ImportChangesAnything(summary)) {
        ShowMessageBox(ImportText(u"Title"), text + ImportText(u"Nothing"));
        return false;
    }
    return ShowChoiceBox(ImportText(u"Title"), text + ImportText(u"Question"), ImportText(u"Import"),
                         GetText(u"Global", u"Cancel"), false) == AnswerAccept;
}

void ShowImportedHistory(AppState& s)
{
    FillWeekCombo(s);
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    // The diary is redrawn only while PlanEditMode is 0.
    if (s.PlanEditMode == 0)
        ShowDiary(s, s.SelectedWeek, s.SelectedDay);
    FillExerciseCombo(s);
    ShowSelectedExercise(s);
    // The details are disabled (1) when the name field is empty after the refresh, and enabled (0)
    // otherwise.
    SetExerciseDetailsDisabled(s, GetWidgetText(ExerciseNameField).isEmpty() ? 1 : 0);
    if (s.ShownPage == ProgressPage)
        ShowProgress(s);
}
