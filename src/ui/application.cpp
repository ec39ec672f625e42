#include "ui/layer_state.h"
#include "ui/panel_input_guard.h"

#include <QApplication>
#include <QFont>

static bool DisplayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int InitWidgetLayer()
{
    if (!QCoreApplication::instance()) {
        // Without a display the toolkit would abort the process instead of failing.
        if (!DisplayAvailable())
            return 0;
        static int argc = 1;
        static char name[] = "trevamo";
        static char* argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    // The program ends through its own close handling, never because a message box was the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    // The layout has 20-pixel rows for labels and fields.
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trevamo.Trevamo"));
    InstallPanelInputGuard();
    return 1;
}

void DestroyWidgetLayer()
{
    LayerState& layer = Layer();
    delete layer.window.data();
    layer = LayerState{};
}
