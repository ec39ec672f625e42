/*
 * Gives the layer's own widget kinds accessibility interfaces that a screen reader can query and
 * act on. A factory, installed once, picks a subclass for each widget by its C++ type or its
 * registered kind. Each subclass reads the registry entry's purpose on every call, so roles and
 * states follow changes made after the interface was created. Actions performed by a reader are
 * queued as left clicks, on the same path as mouse clicks, and only while the widget takes input.
 */
#include "ui/accessibility.h"

#include "ui/chart.h"
#include "ui/label.h"
#include "ui/layer_state.h"
#include "ui/link.h"
#include "ui/page_tabs.h"
#include "ui/panel_input_guard.h"
#include "ui/picture.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// The program learns of a press by a screen reader as of a click.
void Press(QWidget* widget)
{
    // A click is queued only for a registered widget (id 0 or above) that takes input at this
    // moment.
    const WidgetId id = FindWidgetId(widget);
    if (id >= 0 && TakesInput(widget))
        QueueEvent(WidgetEvent, id, LeftClick);
}

// The layer's widget kinds read the registry whenever they are asked: the program makes a picture a
// button or a link a title after the toolkit may already have asked for them.
class LayerAccessible : public QAccessibleWidget
{
  public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A disabled panel keeps its children's look, but they take no input.
        if (InsideDisabledPanel(widget()))
            state.disabled = true;
        return state;
    }

  protected:
    // The entry is looked up again on each call. It is null for an unregistered widget, whose
    // purpose then reads as Plain.
    const RegisteredWidget* entry() const { return FindWidget(FindWidgetId(widget())); }
    Purpose purpose() const { return entry() ? entry()->purpose : Purpose::Plain; }
};

class PictureAccessible : public LayerAccessible
{
  public:
    // Graphic is the default role; role() replaces it according to the purpose.
    explicit PictureAccessible(QWidget* widget) : LayerAccessible(widget, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        switch (purpose()) {
        case Purpose::Button:
            return QAccessible::Button;
        case Purpose::CheckBox:
            return QAccessible::CheckBox;
        default:
            return QAccessible::Graphic;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = LayerAccessible::state();
        if (purpose() == Purpose::CheckBox) {
            state.checkable = true;
            // The box is checked when the shown image is the entry's checked image. The entry
            // exists here, because purpose() returned CheckBox.
            state.checked = static_cast<const PictureWidget*>(widget())->image() == entry()->checkedImage;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = LayerAccessible::actionNames();
        // The action of the purpose comes first, ahead of the base class's actions.
        if (purpose() == Purpose::Button)
            names.prepend(pressAction());
        else if (purpose() == Purpose::CheckBox)
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        // Only the action that matches the purpose becomes a click; any other action goes to the
        // base class.
        if ((action == pressAction() && purpose() == Purpose::Button) ||
            (action == toggleAction() && purpose() == Purpose::CheckBox))
            Press(widget());
        else
            LayerAccessible::doAction(action);
    }
};

class LinkAccessible : public LayerAccessible
{
  public:
    explicit LinkAccessible(QWidget* widget) : LayerAccessible(widget, QAccessible::Link) {}

    QAccessible::Role role() const override
    {
        // A title is a heading, a link that opens a page is a page tab, and any other link is a
        // plain link.
        if (purpose() == Purpose::Title)
            return QAccessible::Heading;
        return page() >= 0 ? QAccessible::PageTab : QAccessible::Link;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = LayerAccessible::state();
        // Only a link whose page is registered is selectable. It counts as selected while that
        // page is not hidden.
        if (const RegisteredWidget* shown = FindWidget(page())) {
            state.selectable = true;
            state.selected = !shown->hidden;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = LayerAccessible::actionNames();
        // A title offers no press action.
        if (purpose() != Purpose::Title)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && purpose() != Purpose::Title)
            Press(widget());
        else
            LayerAccessible::doAction(action);
    }

  private:
    WidgetId page() const { return PageOfLink(FindWidgetId(widget())); }
};

// A panel groups widgets; the tab row is a list of page tabs, and a page is named by its tab.
class PanelAccessible : public LayerAccessible
{
  public:
    explicit PanelAccessible(QWidget* widget) : LayerAccessible(widget, QAccessible::Pane) {}

    QAccessible::Role role() const override
    {
        // Only the registered tab bar is a page tab list; every other panel is a pane.
        return FindWidgetId(widget()) == Layer().tabBar ? QAccessible::PageTabList : QAccessible::Pane;
    }

    QString text(QAccessible::Text t) const override
    {
        // A page without a name of its own takes the name of the link that opens it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const RegisteredWidget* link = FindWidget(LinkOfPage(FindWidgetId(widget()))))
                return link->widget->accessibleName();
        }
        return LayerAccessible::text(t);
    }
};

class ChartAccessible : public LayerAccessible
{
  public:
    explicit ChartAccessible(QWidget* widget) : LayerAccessible(widget, QAccessible::Chart) {}

    // Described by the titles of its axes: what the bars measure, over what time.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
            return LayerAccessible::text(t);
        const ChartData& data = static_cast<const ChartWidget*>(widget())->data();
        QStringList titles{data.valueTitle, data.timeTitle};
        // Empty titles are dropped, so a single title appears without a stray comma.
        titles.removeAll(QString());
        return titles.join(u", ");
    }
};

// The toolkit names a combo box by its current entry and leaves the name to a label beside it; the
// program's combo boxes have names of their own, and the entry is their value.
class ComboAccessible : public LayerAccessible
{
  public:
    explicit ComboAccessible(QWidget* widget) : LayerAccessible(widget, QAccessible::ComboBox) {}

    // The popup list view is the only child, which lets readers reach the entries.
    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the current entry, while the name stays the widget's own.
        if (t == QAccessible::Value)
            return combo()->currentText();
        return LayerAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = LayerAccessible::state();
        state.expandable = true;
        // The box counts as expanded while the popup list is visible.
        state.expanded = combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        // Both actions toggle the popup: an open one is hidden and a closed one is shown. Nothing
        // happens while the widget takes no input.
        if (action != showMenuAction() && action != pressAction())
            LayerAccessible::doAction(action);
        else if (TakesInput(widget()) && combo()->view()->isVisible())
            combo()->hidePopup();
        else if (TakesInput(widget()))
            combo()->showPopup();
    }

  private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* LayerAccessibleKinds(const QString&, QObject* object)
{
    // Returning null leaves the object to the toolkit's own interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The main window gets the plain widget interface with the Window role.
    if (widget == Layer().window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Pictures, links and charts are recognised by type, while panels and combo boxes are
    // recognised by their registry kind. An unregistered panel or combo box therefore falls back
    // to the toolkit.
    if (dynamic_cast<PictureWidget*>(widget))
        return new PictureAccessible(widget);
    if (dynamic_cast<LinkWidget*>(widget))
        return new LinkAccessible(widget);
    if (dynamic_cast<ChartWidget*>(widget))
        return new ChartAccessible(widget);
    const RegisteredWidget* entry = FindWidget(FindWidgetId(widget));
    if (!entry)
        return nullptr;
    if (entry->kind == PanelKind)
        return new PanelAccessible(widget);
    if (entry->kind == ComboBoxKind)
        return new ComboAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleKinds()
{
    // The flag keeps repeated calls from installing the factory a second time.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(LayerAccessibleKinds);
}

void SetAccessibleName(WidgetId id, const QString& name)
{
    // Ids that are not registered are ignored.
    if (RegisteredWidget* entry = FindWidget(id))
        entry->widget->setAccessibleName(name);
}

void SetAccessibleDescription(WidgetId id, const QString& text)
{
    if (RegisteredWidget* entry = FindWidget(id))
        entry->widget->setAccessibleDescription(text);
}

void TieLabel(WidgetId label, WidgetId field)
{
    // Changes only a registered label tied to a registered field; otherwise nothing happens.
    RegisteredWidget* entry = FindWidget(label);
    if (!entry || entry->kind != LabelKind || !FindWidget(field))
        return;
    entry->labelFor = field;
    // Called after labelFor is stored, so the text is shown with the tie in place.
    ShowLabelText(*entry);
}
