#include "ui/layer_state.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

class SpinFieldWidget : public QSpinBox
{
  public:
    SpinFieldWidget(QWidget* parent, bool arrowsOnly) : QSpinBox(parent)
    {
        // The number field itself refuses typing; the arrows and arrow keys still step the value.
        lineEdit()->setReadOnly(arrowsOnly);
    }
};

} // namespace

// The value always shows as a decimal number, so SpinDecimal needs nothing further.
int CreateSpinField(WidgetId id, int x, int y, int width, int height, int minimum, int maximum, int flags)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* spin = new SpinFieldWidget(parent, (flags & SpinArrowsOnly) != 0);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spin->setRange(minimum, qMax(minimum, maximum));
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [id] { QueueEvent(WidgetEvent, id, ChangeEvent); });
    return RegisterWidget(id, spin, SpinFieldKind, x, y, width, height);
}
