/*
 * Shows a message box with {replace} and {replace2} filled in its title and text; a fatal message
 * then calls Shutdown.
 */
#include "app/startup.h"
#include "lang/string_table.h"
#include "ui/widgets.h"

void ShowMessage(const QString& title, const QString& text, const QString& replace, const QString& replace2, bool fatal)
{
    ShowMessageBox(FillPlaceholders(title, replace, replace2), FillPlaceholders(text, replace, replace2));
    if (fatal)
        Shutdown();
}

void ShowError(QStringView key, const QString& replace, bool fatal)
{
    ShowMessage(GetText(u"Errors", u"Title"), GetText(u"Errors", key), replace, QString(), fatal);
}
