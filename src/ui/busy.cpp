#include "ui/layer_state.h"

#include <QApplication>
#include <QCursor>

void SetBusy(int busy)
{
    LayerState& layer = Layer();
    if (!qApp || layer.busy == (busy != 0))
        return;
    if (busy) {
        layer.busy = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        KeepWindowAlive();
        return;
    }
    // Input that reached the toolkit during the task is taken in while the input guard still
    // discards it; left pending, it would be handled as if made now.
    KeepWindowAlive();
    layer.busy = false;
    QApplication::restoreOverrideCursor();
}

void KeepWindowAlive()
{
    if (qApp)
        QCoreApplication::processEvents();
}
