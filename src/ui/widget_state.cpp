/*
 * This file sets and reads the one integer state of a widget by id: the selected row of a list,
 * the current entry of a combo box, or a spin field's value. A Picture's state is an image
 * instead. An index outside the entries clears the selection. Reading gives -1 when nothing is
 * selected and 0 for an unknown id or kind. SetState does not select column-list rows, though
 * GetState reads them.
 */
#include "ui/layer_state.h"
#include "ui/picture.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace {

int SelectedRow(const QAbstractItemView* view)
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    // Only the first selected row counts.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SelectListRow(QListWidget* list, int row)
{
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
    else
        list->clearSelection();
}

void SelectComboEntry(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace

void SetState(WidgetId id, int value)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    // The widget's signals are blocked, so a state set by the program emits nothing from the
    // widget.
    const QSignalBlocker silent(entry->widget.data());
    switch (entry->kind) {
    case ListKind:
        SelectListRow(static_cast<QListWidget*>(entry->widget.data()), value);
        break;
    case ComboBoxKind:
        SelectComboEntry(static_cast<QComboBox*>(entry->widget.data()), value);
        break;
    case SpinFieldKind:
        // QSpinBox clamps the value into its range.
        static_cast<QSpinBox*>(entry->widget.data())->setValue(value);
        break;
    default:
        break;
    }
}

void SetPictureImage(WidgetId id, const ImageHandle& image)
{
    RegisteredWidget* entry = FindWidget(id);
    if (entry && entry->kind == PictureKind)
        static_cast<PictureWidget*>(entry->widget.data())->setImage(image);
}

ImageHandle PictureImage(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || entry->kind != PictureKind)
        return nullptr;
    return static_cast<PictureWidget*>(entry->widget.data())->image();
}

int GetState(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return 0;
    switch (entry->kind) {
    case ListKind:
    case ColumnListKind:
        return SelectedRow(static_cast<QAbstractItemView*>(entry->widget.data()));
    case ComboBoxKind:
        return static_cast<QComboBox*>(entry->widget.data())->currentIndex();
    case SpinFieldKind:
        return static_cast<QSpinBox*>(entry->widget.data())->value();
    default:
        return 0;
    }
}
