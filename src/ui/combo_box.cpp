#include "ui/layer_state.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QStylePainter>
#include <QToolTip>

namespace {

// A combo box whose shown entry ends in an ellipsis where the field is too narrow for it, and then
// shows whole as the box's tooltip. The drop-down part grows to its widest entry by itself.
class ComboBoxWidget : public QComboBox
{
  public:
    using QComboBox::QComboBox;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = shownText();
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
            return QComboBox::event(event);
        if (shownText() != currentText())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
        else
            QToolTip::hideText();
        return true;
    }

  private:
    QString shownText() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The style draws the entry a pixel inside the field on either side.
        return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);
    }
};

} // namespace

// The drop-down part opens at most this tall.
constexpr int MaxPopupHeight = 350;

int CreateComboBox(WidgetId id, int x, int y, int width, int height)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* combo = new ComboBoxWidget(parent);
    combo->setEditable(false);
    const int rowHeight = qMax(1, combo->fontMetrics().height() + 4);
    combo->setMaxVisibleItems(qMax(1, MaxPopupHeight / rowHeight));
    combo->view()->window()->setMaximumHeight(MaxPopupHeight);
    // activated comes from the user only; setting the selection from the program is silent.
    QObject::connect(combo, &QComboBox::activated, combo, [id] { QueueEvent(WidgetEvent, id, ChangeEvent); });
    return RegisterWidget(id, combo, ComboBoxKind, x, y, width, height);
}
