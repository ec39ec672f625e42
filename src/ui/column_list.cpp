#include "ui/column_list.h"

#include "ui/colors.h"
#include "ui/layer_state.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The room a cell's text does not get: the item's margins and the grid line.
constexpr int CellMargins = 8;

// Draws each cell's right and bottom edge in the list's line colour; the view's own grid takes
// its colour from the style, which cannot be told a colour per list.
class GridLineDelegate : public QStyledItemDelegate
{
  public:
    GridLineDelegate(QObject* parent, const QColor& color) : QStyledItemDelegate(parent), color_(color) {}
    void setColor(const QColor& color) { color_ = color; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(color_);
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }

  private:
    QColor color_;
};

} // namespace

void AddColumnListColumn(QTableWidget* table, int position, const QString& title, int width)
{
    const int column = position < 0 || position > table->columnCount() ? table->columnCount() : position;
    table->insertColumn(column);
    table->setHorizontalHeaderItem(column, new QTableWidgetItem(title));
    table->setColumnWidth(column, width);
}

void AddColumnListRow(QTableWidget* table, int position, const QString& text)
{
    const int row = position < 0 || position > table->rowCount() ? table->rowCount() : position;
    table->insertRow(row);
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (int column = 0; column < table->columnCount() && column < parts.size(); ++column) {
        auto* item = new QTableWidgetItem(parts[column]);
        // A cell shows what fits its column, cut short with an ellipsis; the whole text pops up.
        if (table->fontMetrics().horizontalAdvance(parts[column]) + CellMargins > table->columnWidth(column))
            item->setToolTip(parts[column]);
        table->setItem(row, column, item);
    }
}

QString ColumnListRowText(const QTableWidget* table, int row)
{
    QStringList parts;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        parts.append(item ? item->text() : QString());
    }
    return parts.join(QLatin1Char('\n'));
}

void SetGridColor(QTableWidget* table, const QColor& color)
{
    static_cast<GridLineDelegate*>(table->itemDelegate())->setColor(color);
    table->viewport()->update();
}

int CreateColumnList(WidgetId id, int x, int y, int width, int height, const QString& firstTitle, int firstWidth)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* table = new QTableWidget(parent);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setShowGrid(false);
    table->setTabKeyNavigation(false); // Tab leaves the list instead of walking its cells
    table->setItemDelegate(new GridLineDelegate(table, DialogFace()));
    AddColumnListColumn(table, 0, firstTitle, firstWidth);
    return RegisterWidget(id, table, ColumnListKind, x, y, width, height);
}
