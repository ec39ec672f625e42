/*
 * Fills a SaveFileRequest for the export dialogue with the title, the suggested name, the filter,
 * the default extension csv and the title of the error box. It also adds a check that returns an
 * error text for the program's own files and an empty string, meaning accepted, for any other
 * path.
 */
#include "app/history_export_view.h"

#include "lang/string_table.h"
#include "storage/history_csv.h"
#include "ui/widgets.h"

QString AskExportFileName(const QString& suggested)
{
    SaveFileRequest request{GetText(u"Progress", u"ExportTitle"),
                            suggested,
                            GetText(u"Progress", u"FileFilter"),
                            QStringLiteral("csv"),
                            GetText(u"Errors", u"Title"),
                            [](const QString& path) {
                                return IsProgramFile(path)
                                           ? FillPlaceholders(GetText(u"Errors", u"ExportTarget"), path, QString())
                                           : QString();
                            }};
    return AskSaveFileName(request);
}
