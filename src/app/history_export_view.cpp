#include "app/history_export_view.h"

#include "lang/string_table.h"
#include "ui/widgets.h"

QString AskExportFileName(const QString& suggested)
{
    return AskSaveFileName(GetText(u"Progress", u"ExportTitle"), suggested, GetText(u"Progress", u"FileFilter"));
}
