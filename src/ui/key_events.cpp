#include "ui/key_events.h"

#include "ui/layer_state.h"
#include "ui/panel_input_guard.h"

#include <QKeySequence>
#include <QShortcut>
#include <QToolTip>

void AddKeyAction(const QString& keys, std::function<void()> action)
{
    LayerState& layer = Layer();
    if (!layer.window)
        return;
    const QString portable = QKeySequence(keys).toString(QKeySequence::PortableText);
    std::vector<std::function<void()>>& actions = layer.keyActions[portable];
    if (actions.empty()) {
        // On the window, not on a widget: a shortcut of a disabled widget would never fire, and the
        // program wants to say why it is off.
        auto* shortcut = new QShortcut(QKeySequence(keys), layer.window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [portable] {
            // Copied: an action may add further actions.
            const auto now = Layer().keyActions[portable];
            for (const auto& run : now)
                run();
        });
    }
    actions.push_back(std::move(action));
}

void SetKeyEvent(WidgetId id, const QString& keys, int type)
{
    if (!FindWidget(id))
        return;
    AddKeyAction(keys, [id, type] {
        RegisteredWidget* entry = FindWidget(id);
        if (!entry)
            return;
        QWidget* widget = entry->widget;
        if (TakesInput(widget)) {
            QueueEvent(WidgetEvent, id, type);
        } else if (widget->isVisible() && !widget->toolTip().isEmpty()) {
            QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
        }
    });
}
