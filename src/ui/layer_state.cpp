/*
 * Keeps the layer's single LayerState in a function-local static and looks widgets up in its
 * registry. An entry whose widget Qt has already deleted counts as unknown. New widgets get their
 * parent from CreationParent and enter the map through RegisterWidget.
 */
#include "ui/layer_state.h"

LayerState& Layer()
{
    static LayerState state;
    return state;
}

RegisteredWidget* FindWidget(WidgetId id)
{
    auto found = Layer().widgets.find(id);
    // An entry stays in the map after its widget is deleted; the QPointer then reads null and the
    // id is treated as unknown.
    if (found == Layer().widgets.end() || !found->second.widget)
        return nullptr;
    return &found->second;
}

WidgetId FindWidgetId(const QWidget* widget)
{
    for (const auto& [id, entry] : Layer().widgets) {
        // This is a linear scan over the map; a null widget matches nothing and yields -1.
        if (widget && entry.widget == widget)
            return id;
    }
    return -1;
}

void QueueEvent(int kind, WidgetId widget, int type)
{
    Layer().queue.push_back({kind, widget, type});
}

QWidget* CreationParent(WidgetId id)
{
    LayerState& layer = Layer();
    // An id already in the map is refused, even if its widget has been deleted.
    if (id < 0 || !layer.surface || layer.widgets.count(id) != 0)
        return nullptr;
    if (RegisteredWidget* panel = FindWidget(layer.openPanel))
        return panel->widget;
    return layer.surface;
}

int RegisterWidget(WidgetId id, QWidget* widget, WidgetKind kind, int x, int y, int width, int height)
{
    LayerState& layer = Layer();
    RegisteredWidget entry;
    entry.widget = widget;
    entry.kind = kind;
    // A widget placed directly on the surface gets -1 as its parent; one placed in the open panel
    // gets that panel's id.
    entry.parent = widget->parentWidget() == layer.surface ? -1 : layer.openPanel;
    layer.widgets[id] = entry;
    widget->setGeometry(x, y, width, height);
    widget->show();
    return 1;
}
