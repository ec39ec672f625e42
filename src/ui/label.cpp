#include "ui/label.h"

#include "ui/colors.h"
#include "ui/fit_text.h"
#include "ui/line_breaks.h"

#include <QLabel>
#include <algorithm>
#include <vector>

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

Qt::Alignment LineAlignment(const QWidget* widget, int height)
{
    // A label one line high stands beside fields, whose text is centred in their height: its text
    // is centred too, so that both stand on one line. Taller ones start at the top.
    return height < 2 * widget->fontMetrics().height() ? Qt::AlignVCenter : Qt::AlignTop;
}

int CreateLabel(WidgetId id, int x, int y, int width, int height, const QString& text, int centred)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | LineAlignment(label, height));
    // Transparent until a background colour is set: on the dialog-face window this is the dialog
    // face, and a label lying on a picture (the coach's words on the balloon) shows the picture.
    SetPaletteColor(label, QPalette::Window, DialogFace());
    SetPaletteColor(label, QPalette::WindowText, Qt::black);
    RegisterWidget(id, label, LabelKind, x, y, width, height);
    SetWidgetText(id, text);
    return 1;
}

void LineUpInRow(const std::vector<WidgetId>& ids, int gap)
{
    std::vector<RegisteredWidget*> row;
    std::vector<int> widths;
    int textWidth = 0;
    for (WidgetId id : ids) {
        RegisteredWidget* entry = FindWidget(id);
        if (!entry || (entry->kind != LabelKind && entry->kind != LinkKind))
            continue;
        row.push_back(entry);
        widths.push_back(NaturalTextWidth(static_cast<QLabel*>(entry->widget.data()), entry->text) + 1);
        textWidth += widths.back();
    }
    if (row.empty())
        return;
    constexpr int SmallestGap = 4;
    const QWidget* first = row.front()->widget;
    const int left = first->x();
    const int right = first->parentWidget()->width();
    const int count = int(row.size());
    gap = std::min(gap, std::max(SmallestGap, (right - left - textWidth) / count));
    int x = left;
    for (int i = 0; i < count; ++i) {
        // The last ones are cut short (their whole text as tooltip) where even the narrow gaps do not help.
        const int width = std::max(1, std::min(widths[std::size_t(i)] + gap, right - x));
        row[std::size_t(i)]->widget->setGeometry(x, first->y(), width, first->height());
        ShowLabelText(*row[std::size_t(i)]);
        x += width;
    }
}

void SetTextMargins(WidgetId id, int left, int top, int right, int bottom)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || (entry->kind != LabelKind && entry->kind != LinkKind))
        return;
    entry->widget->setContentsMargins(left, top, right, bottom);
    ShowLabelText(*entry);
}
