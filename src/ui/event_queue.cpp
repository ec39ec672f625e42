/*
 * Hands the layer's queued events to the program one at a time, running the toolkit's event loop
 * to fill the queue.
 */
#include "ui/layer_state.h"

#include <QCoreApplication>
#include <QEventLoop>

static int PopEvent()
{
    LayerState& layer = Layer();
    const QueuedEvent event = layer.queue.front();
    layer.queue.pop_front();
    // Only widget events replace last, so EventWidget and EventType keep answering for the latest
    // widget event after other kinds are popped.
    if (event.kind == WidgetEvent)
        layer.last = event;
    return event.kind;
}

int WaitEvent()
{
    if (!QCoreApplication::instance())
        return NoEvent;
    while (Layer().queue.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return PopEvent();
}

int PollEvent()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    return Layer().queue.empty() ? NoEvent : PopEvent();
}

WidgetId EventWidget()
{
    return Layer().last.widget;
}

int EventType()
{
    return Layer().last.type;
}
