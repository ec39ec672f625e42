/*
 * ListBoxWidget is a single-selection list that cannot be edited. It queues a ChangeEvent on each
 * selection change and a LeftDoubleClick for a left double-click on a row. CreateList builds one
 * under CreationParent and registers it.
 */
#include "ui/list.h"

#include "ui/elided_items.h"
#include "ui/layer_state.h"

#include <QMouseEvent>

ListBoxWidget::ListBoxWidget(QWidget* parent, WidgetId id) : QListWidget(parent), id_(id)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    ElideLongRows(this);
    // Programmatic changes run with signals blocked, so this reports the user's choices only.
    connect(this, &QListWidget::itemSelectionChanged, this, [id] { QueueEvent(WidgetEvent, id, ChangeEvent); });
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The row is checked before the base handler runs; a double-click on empty space queues no
    // event.
    const bool onRow = itemAt(event->position().toPoint()) != nullptr;
    QListWidget::mouseDoubleClickEvent(event);
    if (onRow && event->button() == Qt::LeftButton)
        QueueEvent(WidgetEvent, id_, LeftDoubleClick);
}

int CreateList(WidgetId id, int x, int y, int width, int height)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    // Returns RegisterWidget's result, which is always 1.
    return RegisterWidget(id, new ListBoxWidget(parent, id), ListKind, x, y, width, height);
}
