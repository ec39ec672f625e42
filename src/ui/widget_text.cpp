/*
 * This file sets and reads the text of a widget by id. Labels and links keep the program's text in
 * their entry and show it again from there. Fields and editors take text through their own
 * setProgramText. Reading gives a text field's shown text, an editor's program text or a combo
 * box's current entry.
 */
#include "ui/editor.h"
#include "ui/label.h"
#include "ui/layer_state.h"
#include "ui/text_field.h"

#include <QComboBox>

void SetWidgetText(WidgetId id, const QString& text)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return;
    switch (entry->kind) {
    case LabelKind:
    case LinkKind:
        entry->text = text;
        ShowLabelText(*entry);
        break;
    case TextFieldKind:
        static_cast<TextFieldWidget*>(entry->widget.data())->setProgramText(text);
        break;
    case EditorKind:
        static_cast<EditorWidget*>(entry->widget.data())->setProgramText(text);
        break;
    default:
        break;
    }
}

QString GetWidgetText(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry)
        return {};
    switch (entry->kind) {
    case TextFieldKind:
        // This is the text as shown, so for a field showing a path it is the shortened path.
        return static_cast<TextFieldWidget*>(entry->widget.data())->text();
    case EditorKind:
        return static_cast<EditorWidget*>(entry->widget.data())->programText();
    case ComboBoxKind: {
        const auto* combo = static_cast<QComboBox*>(entry->widget.data());
        // With nothing selected, a combo box reads as an empty text.
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    }
    default:
        return {};
    }
}
