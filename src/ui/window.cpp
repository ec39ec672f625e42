#include "ui/colors.h"
#include "ui/layer_state.h"
#include "ui/native.h"
#include "ui/panel_input_guard.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Where a widget stands on the screen for the Tab key: the areas (panels) column by column, left
// to right and top to bottom in each column, then within an area row by row.
std::tuple<int, int, int, int> VisualPlace(const RegisteredWidget& entry)
{
    const QPoint own = entry.widget->pos();
    const RegisteredWidget* panel = FindWidget(entry.parent);
    const QPoint area = panel && panel->widget ? panel->widget->pos() : own;
    return {area.x(), area.y(), own.y(), own.x()};
}

// Reached with Tab: shown, enabled, outside every disabled panel, and taking Tab focus (read-only
// fields and pictures do not).
bool TakesTabFocus(const RegisteredWidget& entry)
{
    const QWidget* widget = entry.widget;
    return widget && entry.kind != PanelKind && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) && !InsideDisabledPanel(widget);
}

bool MoveFocusInVisualOrder(bool next)
{
    std::vector<const RegisteredWidget*> chain;
    for (const auto& [id, entry] : Layer().widgets) {
        if (TakesTabFocus(entry))
            chain.push_back(&entry);
    }
    if (chain.empty())
        return false;
    std::stable_sort(chain.begin(), chain.end(), [](const RegisteredWidget* a, const RegisteredWidget* b) {
        return VisualPlace(*a) < VisualPlace(*b);
    });
    const QWidget* focus = QApplication::focusWidget();
    const auto current = std::find_if(chain.begin(), chain.end(), [focus](const RegisteredWidget* entry) {
        return focus && (entry->widget == focus || entry->widget->isAncestorOf(focus));
    });
    const auto count = std::ptrdiff_t(chain.size());
    std::ptrdiff_t index = current == chain.end() ? (next ? 0 : count - 1) : current - chain.begin() + (next ? 1 : -1);
    index = (index + count) % count;
    chain[std::size_t(index)]->widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The close box only asks: the program decides in its event loop, so Qt's own close is refused.
// The inner area as laid out is a surface in a scroll area that fills the window; it scrolls only
// where the screen is too small for the whole window.
class ProgramWindow : public QWidget
{
  public:
    ProgramWindow(Qt::WindowFlags flags, const QSize& content)
        : QWidget(nullptr, flags), content_(content), scroller_(new QScrollArea(this))
    {
        scroller_->setFrameShape(QFrame::NoFrame);
        // Clicks beside the controls keep the focus where it is, as on a plain window.
        scroller_->setFocusPolicy(Qt::NoFocus);
        auto* surface = new QWidget;
        surface->setFixedSize(content);
        scroller_->setWidget(surface);
        setFixedSize(content);
        // A control that takes the focus scrolls into view, however the focus came to it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && this->surface()->isAncestorOf(now))
                scroller_->ensureWidgetVisible(now);
        });
    }

    QWidget* surface() const { return scroller_->widget(); }
    void fitToScreen() { FitWindowToScreen(this, scroller_, content_); }

  protected:
    void resizeEvent(QResizeEvent*) override { scroller_->resize(size()); }

    // The window manager's frame is known, or the window came to another place or screen.
    void moveEvent(QMoveEvent*) override { fitToScreen(); }

    void closeEvent(QCloseEvent* event) override
    {
        QueueEvent(CloseEvent);
        event->ignore();
    }

    // Every Tab and Shift+Tab of the window ends here (children pass it up).
    bool focusNextPrevChild(bool next) override { return MoveFocusInVisualOrder(next); }

    // A window that is activated without a focus takes it where Tab would start, at the top left,
    // not at the first widget made.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
            MoveFocusInVisualOrder(true);
        QWidget::changeEvent(event);
    }

  private:
    QSize content_;
    QScrollArea* scroller_;
};

Qt::WindowFlags ToolkitFlags(int flags)
{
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
    if (layer.window || !qobject_cast<QApplication*>(QCoreApplication::instance()) || innerWidth <= 0 ||
        innerHeight <= 0)
        return 0;
    auto* window = new ProgramWindow(ToolkitFlags(flags), QSize(innerWidth, innerHeight));
    window->setWindowTitle(title);
    window->fitToScreen();
    if (flags & WindowCentered) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            x = area.x() + (area.width() - window->width()) / 2;
            y = area.y() + (area.height() - window->height()) / 2;
        }
    }
    window->move(x, y);
    // Known as the window before it is shown: screen readers ask what it is when it appears.
    layer.window = window;
    layer.surface = window->surface();
    layer.windowTitle = title;
    window->show();
    return 1;
}

void SetWindowColor(int color)
{
    LayerState& layer = Layer();
    if (!layer.window)
        return;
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
    return entry ? entry->widget.data() : nullptr;
}
