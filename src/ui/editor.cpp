#include "ui/editor.h"

#include "ui/layer_state.h"
#include "ui/line_breaks.h"

#include <QTextDocument>

static constexpr QChar FrameStart = QChar(0xFDD0);
static constexpr QChar FrameEnd = QChar(0xFDD1);

EditorWidget::EditorWidget(QWidget* parent, WidgetId id) : QPlainTextEdit(parent), id_(id)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The diary and the notes hold no tab characters: Tab moves on to the next field.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &EditorWidget::followEdit);
}

// The document turns U+2029, U+FDD0 and U+FDD1 into block ends like a line break and keeps U+2028 as
// a soft break, so each is remembered beside the character that shows it.
void EditorWidget::setProgramText(const QString& text)
{
    QString shown = ReplaceLineBreaks(text, u"\n");
    QString separators(shown.size(), QChar(0));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c == QChar::ParagraphSeparator || c == FrameStart || c == FrameEnd) {
            separators[i] = c;
            shown[i] = u'\n';
        } else if (c == QChar::LineSeparator) {
            separators[i] = c;
        }
    }
    setPlainText(shown);
    separators_ = std::move(separators);
}

QString EditorWidget::programText() const
{
    // The raw text keeps every character as typed; blocks and soft breaks both end a line.
    const QString raw = document()->toRawText();
    const bool known = separators_.size() == raw.size();
    QString result;
    result.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (known && separators_[i] != QChar(0))
            result.append(separators_[i]);
        else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            result.append(u"\r\n");
        else
            result.append(c);
    }
    return result;
}

// Typed, pasted or deleted text: what replaced a stretch of the document is plain text.
void EditorWidget::followEdit(int position, int removed, int added)
{
    if (position < 0 || position > separators_.size())
        return;
    separators_.remove(position, removed);
    separators_.insert(position, QString(added, QChar(0)));
    // The document counts its final block end, which the raw text leaves out.
    separators_.truncate(document()->characterCount() - 1);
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
