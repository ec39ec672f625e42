/*
 * Brings up the widget layer only around one message box and returns 0.
 */
#include "app/command_line_view.h"

#include "ui/widgets.h"

int ShowErrorBox(const QString& text)
{
    InitWidgetLayer();
    ShowMessageBox(QStringLiteral("Trevamo"), text);
    ShutdownWidgetLayer();
    return 0;
}
