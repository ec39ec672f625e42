#include "ui/elided_items.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Rows no wider than the visible part of the view, so that the delegate cuts their text short.
class FittingRowDelegate : public QStyledItemDelegate
{
  public:
    explicit FittingRowDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::min(size.width(), view_->viewport()->width()));
        return size;
    }

  private:
    QAbstractItemView* view_;
};

// Whether the row's text needs more room than its place in the view gives it.
bool RowIsCut(QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = index.data(Qt::DisplayRole).toString();
    const int needed = QStyledItemDelegate().sizeHint(option, index).width();
    return needed > view->visualRect(index).intersected(view->viewport()->rect()).width();
}

// Shows a cut row whole as the tooltip of the viewport it lies on.
class RowTips : public QObject
{
  public:
    explicit RowTips(QAbstractItemView* view) : QObject(view), view_(view) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type first: while the view is being destroyed its viewport still sends other events.
        if (event->type() != QEvent::ToolTip || watched != view_->viewport())
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        if (index.isValid() && RowIsCut(view_, index))
            QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), view_->viewport(),
                               view_->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }

  private:
    QAbstractItemView* view_;
};

} // namespace

void ElideLongRows(QAbstractItemView* view)
{
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextElideMode(Qt::ElideRight);
    view->setItemDelegate(new FittingRowDelegate(view));
    view->viewport()->installEventFilter(new RowTips(view));
}
