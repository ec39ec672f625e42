/*
 * Shows message boxes with {replace} and {replace2} filled in their title and text; a fatal
 * message then calls the handler set by SetFatalHandler, or does nothing more while none is set.
 */
#include "lang/string_table.h"
#include "ui/widgets.h"

static FatalHandler fatalHandler = nullptr;

void SetFatalHandler(FatalHandler handler)
{
    fatalHandler = handler;
}

void ShowMessage(const QString& title, const QString& text, const QString& replace, const QString& replace2, bool fatal)
{
    ShowMessageBox(FillPlaceholders(title, replace, replace2), FillPlaceholders(text, replace, replace2));
    if (fatal && fatalHandler)
        fatalHandler();
}

void ShowError(QStringView key, const QString& replace, bool fatal)
{
    ShowMessage(GetText(u"Errors", u"Title"), GetText(u"Errors", key), replace, QString(), fatal);
}
