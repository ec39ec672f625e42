/*
 * Installs an application-wide event filter that discards input while the layer is busy, or when
 * the input is aimed at a widget inside a disabled panel. This lets panels keep their enabled look
 * while taking no input. A mouse press that begins while busy stays discarded until every button
 * is up, so a release after the busy state ends cannot complete a click. TakesInput applies the
 * same checks for code that queues clicks itself.
 */
#include "ui/panel_input_guard.h"

#include "ui/layer_state.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Only these types are filtered; painting, resizing and similar events still pass, so blocked
// widgets keep redrawing.
bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

class PanelInputGuard : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!IsInputEvent(type))
            return false;
        const bool busy = Layer().busy;
        if (IsMouseEvent(type) && discardUntilReleased(static_cast<const QMouseEvent*>(event), busy))
            return true;
        // Returning true discards the event; non-widget receivers are blocked only while busy.
        return busy || (receiver->isWidgetType() && InsideDisabledPanel(static_cast<QWidget*>(receiver)));
    }

  private:
    static bool IsMouseEvent(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    }

    // A button pressed while busy and released afterwards must not complete a click then.
    bool discardUntilReleased(const QMouseEvent* event, bool busy)
    {
        // Only a press or double click starts the hold; a release or move while busy does not.
        if (busy && event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove)
            heldSinceBusy_ = true;
        const bool held = heldSinceBusy_;
        // The flag clears when no button is held, but this event still returns the old value. For
        // example, a press while busy sets the flag, busy ends, and the final release still
        // returns true and is discarded.
        if (event->buttons() == Qt::NoButton)
            heldSinceBusy_ = false;
        return held;
    }

    bool heldSinceBusy_ = false;
};

} // namespace

bool InsideDisabledPanel(const QWidget* widget)
{
    // Every registered disabled panel is checked, and a widget counts when it is the panel itself
    // or any of its descendants.
    for (const auto& [id, entry] : Layer().widgets) {
        if (entry.kind == PanelKind && entry.disabled && entry.widget &&
            (entry.widget == widget || entry.widget->isAncestorOf(widget)))
            return true;
    }
    return false;
}

bool TakesInput(const QWidget* widget)
{
    return widget && !Layer().busy && widget->isVisible() && widget->isEnabled() && !InsideDisabledPanel(widget);
}

void InstallPanelInputGuard()
{
    // QPointer becomes null if the guard dies along with its application object, so a new
    // application object gets a new guard.
    static QPointer<PanelInputGuard> guard;
    if (guard || !qApp)
        return;
    guard = new PanelInputGuard(qApp);
    qApp->installEventFilter(guard);
}

void MoveFocusOutOf(QWidget* panel)
{
    QWidget* focus = QApplication::focusWidget();
    // Focus outside the panel is left alone.
    if (focus && panel->isAncestorOf(focus))
        focus->clearFocus();
}
