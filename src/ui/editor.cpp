#include "ui/editor.h"

#include "ui/layer_state.h"
#include "ui/line_breaks.h"

EditorWidget::EditorWidget(QWidget* parent, WidgetId id) : QPlainTextEdit(parent), id_(id)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The diary and the notes hold no tab characters: Tab moves on to the next field.
    setTabChangesFocus(true);
}

void EditorWidget::setProgramText(const QString& text)
{
    setPlainText(ReplaceLineBreaks(text, u"\n"));
}

QString EditorWidget::programText() const
{
    // The raw text keeps every character as typed; blocks and soft breaks both end a line.
    const QString raw = document()->toRawText();
    QString result;
    result.reserve(raw.size());
    for (QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            result.append(u"\r\n");
        else
            result.append(c);
    }
    return result;
}

void EditorWidget::focusInEvent(QFocusEvent* event)
{
    QueueEvent(WidgetEvent, id_, FocusInEvent);
    QPlainTextEdit::focusInEvent(event);
}

void EditorWidget::focusOutEvent(QFocusEvent* event)
{
    QueueEvent(WidgetEvent, id_, FocusOutEvent);
    QPlainTextEdit::focusOutEvent(event);
}

int CreateEditor(WidgetId id, int x, int y, int width, int height, int readOnly)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* editor = new EditorWidget(parent, id);
    editor->setReadOnly(readOnly != 0);
    if (readOnly)
        editor->setFocusPolicy(Qt::ClickFocus); // Tab passes it by; the mouse can still select in it
    return RegisterWidget(id, editor, EditorKind, x, y, width, height);
}
