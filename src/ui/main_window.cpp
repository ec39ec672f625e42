/*
 * Opens the layer's one main window and records it in Layer. ProgramWindow turns the close box
 * into a queued CloseEvent instead of closing. The window's colour and title are also kept in
 * Layer so they can be read back.
 */
#include "ui/colors.h"
#include "ui/layer_state.h"
#include "ui/native.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace {

// The close box only asks: the program decides in its event loop, so Qt's own close is refused.
class ProgramWindow : public QWidget
{
  public:
    explicit ProgramWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

  protected:
    void closeEvent(QCloseEvent* event) override
    {
        QueueEvent(CloseEvent);
        // Ignoring the event keeps the window open, so only the program can close it.
        event->ignore();
    }
};

Qt::WindowFlags ToolkitFlags(int flags)
{
    // CustomizeWindowHint shows only the buttons named by these hints; the title bar is always
    // present.
    Qt::WindowFlags result = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (flags & WindowSystemMenu)
        result |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (flags & WindowMinimizeButton)
        result |= Qt::WindowMinimizeButtonHint;
    return result;
}

} // namespace

int OpenMainWindow(int x, int y, int innerWidth, int innerHeight, const QString& title, int flags)
{
    LayerState& layer = Layer();
    // Opening fails when a window is already open, when the application is not a QApplication, or
    // when either size is not positive.
    if (layer.window || !qobject_cast<QApplication*>(QCoreApplication::instance()) || innerWidth <= 0 ||
        innerHeight <= 0)
        return 0;
    auto* window = new ProgramWindow(ToolkitFlags(flags));
    window->setWindowTitle(title);
    // A fixed size also keeps the user from resizing the window.
    window->setFixedSize(innerWidth, innerHeight);
    if (flags & WindowCentered) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Example: for an available area at x 0 that is 1920 wide, an 800-wide window gets x =
            // 560. Without a primary screen, the given x and y stay.
            x = area.x() + (area.width() - innerWidth) / 2;
            y = area.y() + (area.height() - innerHeight) / 2;
        }
    }
    window->move(x, y);
    window->show();
    layer.window = window;
    layer.windowTitle = title;
    return 1;
}

void SetWindowColor(int color)
{
    LayerState& layer = Layer();
    if (!layer.window)
        return;
    // Without autofill, the palette's Window colour would not be painted behind the window.
    layer.window->setAutoFillBackground(true);
    SetPaletteColor(layer.window, QPalette::Window, ToQColor(color));
    layer.windowColor = color;
}

int WindowColor()
{
    return Layer().windowColor;
}

QString WindowTitle()
{
    return Layer().windowTitle;
}

QWidget* MainWindowWidget()
{
    return Layer().window;
}

QWidget* NativeWidget(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    // Returns null for an unknown id or a widget that has been deleted.
    return entry ? entry->widget.data() : nullptr;
}
