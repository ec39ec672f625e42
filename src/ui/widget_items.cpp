/*
 * This file adds, removes, renames, counts and reads the entries of list, column-list and
 * combo-box widgets addressed by id. Each operation looks up the registered entry and switches on
 * its kind, casting the widget to the matching Qt class. Kinds an operation does not handle are
 * left alone, and they read as 0 or an empty text. Most changes run with the widget's signals
 * blocked, so edits the program makes emit nothing.
 */
#include "ui/column_list.h"
#include "ui/layer_state.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

int InsertPosition(int position, int count)
{
    // A negative or too large position appends. Example: with 3 entries, -1 and 5 both give 3,
    // while 1 stays 1.
    return position < 0 || position > count ? count : position;
}

void AddComboEntry(QComboBox* combo, int position, const QString& text)
{
    // The toolkit selects the first entry of an empty box by itself; here nothing is selected
    // until the program says so.
    const bool noneSelected = combo->currentIndex() < 0;
    combo->insertItem(InsertPosition(position, combo->count()), text);
    // This undoes the selection of the first entry that inserting into an empty box makes.
    if (noneSelected)
        combo->setCurrentIndex(-1);
}

} // namespace

void AddItem(WidgetId id, int position, const QString& text)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    // The widget's signals stay blocked until the function returns, for every kind.
    const QSignalBlocker silent(entry->widget.data());
    switch (entry->kind) {
    case ListKind: {
        auto* list = static_cast<QListWidget*>(entry->widget.data());
        list->insertItem(InsertPosition(position, list->count()), text);
        break;
    }
    case ColumnListKind:
        AddColumnListRow(static_cast<QTableWidget*>(entry->widget.data()), position, text);
        break;
    case ComboBoxKind:
        AddComboEntry(static_cast<QComboBox*>(entry->widget.data()), position, text);
        break;
    default:
        break;
    }
}

// Only column-list rows can be removed. An index outside the rows is ignored, and the widget's
// signals are not blocked here.
void RemoveItem(WidgetId id, int index)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || entry->kind != ColumnListKind)
        return;
    auto* table = static_cast<QTableWidget*>(entry->widget.data());
    if (index >= 0 && index < table->rowCount())
        table->removeRow(index);
}

void ClearItems(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    const QSignalBlocker silent(entry->widget.data());
    switch (entry->kind) {
    case ListKind:
        static_cast<QListWidget*>(entry->widget.data())->clear();
        break;
    case ColumnListKind:
        // Dropping the rows keeps the columns and their titles.
        static_cast<QTableWidget*>(entry->widget.data())->setRowCount(0);
        break;
    case ComboBoxKind:
        static_cast<QComboBox*>(entry->widget.data())->clear();
        break;
    default:
        break;
    }
}

void SetItemText(WidgetId id, int index, const QString& text)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    const QSignalBlocker silent(entry->widget.data());
    if (entry->kind == ListKind) {
        // QListWidget::item gives null for an index outside the list, so no bounds test is needed
        // for lists. Column lists are not renamed here.
        if (QListWidgetItem* item = static_cast<QListWidget*>(entry->widget.data())->item(index))
            item->setText(text);
    } else if (entry->kind == ComboBoxKind) {
        auto* combo = static_cast<QComboBox*>(entry->widget.data());
        if (index >= 0 && index < combo->count())
            combo->setItemText(index, text);
    }
}

void AddColumn(WidgetId id, int position, const QString& title, int width)
{
    RegisteredWidget* entry = FindWidget(id);
    if (entry && entry->kind == ColumnListKind)
        AddColumnListColumn(static_cast<QTableWidget*>(entry->widget.data()), position, title, width);
}

int ItemCount(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return 0;
    switch (entry->kind) {
    case ListKind:
        return static_cast<QListWidget*>(entry->widget.data())->count();
    case ColumnListKind:
        return static_cast<QTableWidget*>(entry->widget.data())->rowCount();
    case ComboBoxKind:
        return static_cast<QComboBox*>(entry->widget.data())->count();
    default:
        return 0;
    }
}

QString ItemText(WidgetId id, int index)
{
    RegisteredWidget* entry = FindWidget(id);
    // Because of this bounds test, the item() lookup below never gets null.
    if (!entry || index < 0 || index >= ItemCount(id))
        return {};
    switch (entry->kind) {
    case ListKind:
        return static_cast<QListWidget*>(entry->widget.data())->item(index)->text();
    case ColumnListKind:
        return ColumnListRowText(static_cast<QTableWidget*>(entry->widget.data()), index);
    case ComboBoxKind:
        return static_cast<QComboBox*>(entry->widget.data())->itemText(index);
    default:
        return {};
    }
}
