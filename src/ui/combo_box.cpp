#include "ui/layer_state.h"

#include <QAbstractItemView>
#include <QComboBox>

// The drop-down part opens at most this tall.
constexpr int MaxPopupHeight = 350;

int CreateComboBox(WidgetId id, int x, int y, int width, int height)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    const int rowHeight = qMax(1, combo->fontMetrics().height() + 4);
    combo->setMaxVisibleItems(qMax(1, MaxPopupHeight / rowHeight));
    combo->view()->window()->setMaximumHeight(MaxPopupHeight);
    // activated comes from the user only; setting the selection from the program is silent.
    QObject::connect(combo, &QComboBox::activated, combo, [id] { QueueEvent(WidgetEvent, id, ChangeEvent); });
    return RegisterWidget(id, combo, ComboBoxKind, x, y, width, height);
}
