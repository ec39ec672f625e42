#include "ui/label.h"

#include "ui/colors.h"
#include "ui/fit_text.h"
#include "ui/line_breaks.h"

#include <QLabel>

// Screen readers read the whole text, also where the screen shows it cut short.
static void SetNameIfChanged(QWidget* widget, const QString& name)
{
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void ShowLabelText(RegisteredWidget& entry)
{
    const QString text = ReplaceLineBreaks(entry.text, u"\n");
    ShowFittedText(static_cast<QLabel*>(entry.widget.data()), text, entry.toolTip);
    SetNameIfChanged(entry.widget, text);
    if (const RegisteredWidget* field = FindWidget(entry.labelFor))
        SetNameIfChanged(field->widget, ReplaceLineBreaks(entry.text, u" "));
}

int CreateLabel(WidgetId id, int x, int y, int width, int height, const QString& text, int centred)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    // Transparent until a background colour is set: on the dialog-face window this is the dialog
    // face, and a label lying on a picture (the coach's words on the balloon) shows the picture.
    SetPaletteColor(label, QPalette::Window, DialogFace());
    SetPaletteColor(label, QPalette::WindowText, Qt::black);
    RegisterWidget(id, label, LabelKind, x, y, width, height);
    SetWidgetText(id, text);
    return 1;
}

void SetTextMargins(WidgetId id, int left, int top, int right, int bottom)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || (entry->kind != LabelKind && entry->kind != LinkKind))
        return;
    entry->widget->setContentsMargins(left, top, right, bottom);
    ShowLabelText(*entry);
}
