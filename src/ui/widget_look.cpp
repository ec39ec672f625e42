/*
 * This file applies colours, the disabled and hidden states and tooltips to registered widgets,
 * and it gathers a widget's look for GetWidgetInfo. SetColor passes each colour kind to a helper
 * that knows which widget kinds take it. Only when that helper applies the colour is the integer
 * stored in the entry, so a colour a kind does not take is never recorded. Tooltips of labels,
 * links and text fields go through their own code, because those widgets show or replace the
 * tooltip themselves.
 */
#include "ui/colors.h"
#include "ui/column_list.h"
#include "ui/label.h"
#include "ui/layer_state.h"
#include "ui/link.h"
#include "ui/page_tabs.h"
#include "ui/panel_input_guard.h"
#include "ui/text_field.h"

#include <QToolTip>

namespace {

// The palette role that BackColor paints for each kind; NoRole where the kind keeps the platform's.
QPalette::ColorRole BackgroundRole(WidgetKind kind)
{
    switch (kind) {
    // These three kinds take the Window role, which SetBackColor paints in every state. The Base
    // kinds below get it only while enabled.
    case PanelKind:
    case LabelKind:
    case LinkKind:
        return QPalette::Window;
    case TextFieldKind:
    case EditorKind:
    case ListKind:
    case ColumnListKind:
    case SpinFieldKind:
    case ChartKind:
        return QPalette::Base;
    default:
        return QPalette::NoRole;
    }
}

bool SetFrontColor(RegisteredWidget& entry, const QColor& color)
{
    if (entry.kind == LabelKind)
        SetPaletteColor(entry.widget, QPalette::WindowText, color);
    else if (entry.kind == LinkKind)
        static_cast<LinkWidget*>(entry.widget.data())->setFrontColor(color);
    else if (entry.kind == TextFieldKind)
        SetEnabledPaletteColor(entry.widget, QPalette::Text, color);
    else
        return false;
    return true;
}

bool SetBackColor(RegisteredWidget& entry, const QColor& color)
{
    const QPalette::ColorRole role = BackgroundRole(entry.kind);
    if (role == QPalette::NoRole)
        return false;
    // Panels and labels keep their colour in every state; a field that is disabled must look it.
    if (role == QPalette::Window) {
        // Qt paints a widget's Window role only when autoFillBackground is set, so panels and
        // labels would stay transparent without this.
        entry.widget->setAutoFillBackground(true);
        SetPaletteColor(entry.widget, role, color);
    } else {
        SetEnabledPaletteColor(entry.widget, role, color);
    }
    return true;
}

bool SetLineColor(RegisteredWidget& entry, const QColor& color)
{
    if (entry.kind != ColumnListKind)
        return false;
    SetGridColor(static_cast<QTableWidget*>(entry.widget.data()), color);
    return true;
}

} // namespace

void SetColor(WidgetId id, int colorKind, int color)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    const QColor value = ToQColor(color);
    // The integer as the program gave it is stored only when the helper applied it, so
    // GetWidgetInfo reports colours actually shown.
    if (colorKind == FrontColor && SetFrontColor(*entry, value))
        entry->frontColor = color;
    else if (colorKind == BackColor && SetBackColor(*entry, value))
        entry->backColor = color;
    else if (colorKind == LineColor && SetLineColor(*entry, value))
        entry->lineColor = color;
}

void SetDisabled(WidgetId id, int disabled)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    // The flag is stored for every kind, including panels that stay enabled in the toolkit, so
    // GetWidgetInfo reports the program's view.
    entry->disabled = disabled != 0;
    // A panel stays enabled in the toolkit so its children keep their look; the input guard
    // keeps input away from them instead.
    if (entry->kind != PanelKind)
        entry->widget->setEnabled(!entry->disabled);
    else if (entry->disabled)
        MoveFocusOutOf(entry->widget);
}

void SetHidden(WidgetId id, int hidden)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    entry->hidden = hidden != 0;
    entry->widget->setVisible(!entry->hidden);
    PageVisibilityChanged(id);
}

void SetToolTip(WidgetId id, const QString& text)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    // A tooltip on the screen that the program takes back (the reason a key did nothing) goes too.
    if (text != entry->toolTip && QToolTip::isVisible() && QToolTip::text() == entry->toolTip)
        QToolTip::hideText();
    // The entry is updated only after the comparison above, which needs the old tooltip. It is
    // updated before ShowLabelText, which gets the whole entry.
    entry->toolTip = text;
    if (entry->kind == LabelKind || entry->kind == LinkKind)
        ShowLabelText(*entry);
    else if (entry->kind == TextFieldKind)
        static_cast<TextFieldWidget*>(entry->widget.data())->setOwnToolTip(text);
    else
        entry->widget->setToolTip(text);
}

WidgetInfo GetWidgetInfo(WidgetId id)
{
    WidgetInfo info;
    const RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return info;
    // The geometry is relative to the widget's parent, which is the panel or the window.
    const QRect geometry = entry->widget->geometry();
    info.kind = entry->kind;
    info.parent = entry->parent;
    info.x = geometry.x();
    info.y = geometry.y();
    info.width = geometry.width();
    info.height = geometry.height();
    info.hidden = entry->hidden;
    info.disabled = entry->disabled;
    info.frontColor = entry->frontColor;
    info.backColor = entry->backColor;
    info.lineColor = entry->lineColor;
    // A label keeps the program's text in its entry. A field is read back through GetWidgetText.
    if (entry->kind == LabelKind || entry->kind == LinkKind)
        info.text = entry->text;
    else if (entry->kind == TextFieldKind || entry->kind == EditorKind)
        info.text = GetWidgetText(id);
    return info;
}
