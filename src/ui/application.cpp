#include "ui/accessibility.h"
#include "ui/layer_state.h"
#include "ui/panel_input_guard.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

// The application object the layer made itself; tests bring their own. ShutdownWidgetLayer destroys
// it while the program still runs. It is deliberately not a static object: the exit handlers would
// destroy it after toolkit state that was created later is already gone, and crash.
static QApplication* ownedApplication = nullptr;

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
        ownedApplication = new QApplication(argc, argv);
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
    const QString desktopName = QStringLiteral("org.trevamo.Trevamo");
    QGuiApplication::setDesktopFileName(desktopName);
    QIcon builtIn;
    for (int size : {16, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(desktopName, builtIn));
    InstallPanelInputGuard();
    InstallAccessibleKinds();
    return 1;
}

void DestroyWidgetLayer()
{
    LayerState& layer = Layer();
    delete layer.window.data();
    layer = LayerState{};
}

void ShutdownWidgetLayer()
{
    DestroyWidgetLayer();
    delete ownedApplication;
    ownedApplication = nullptr;
}
