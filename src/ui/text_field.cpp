/*
 * TextFieldFilter cleans each edit before the line edit takes it, and TextFieldWidget keeps its
 * font and tooltip in step with its text and width. A text change, a resize, a new tooltip or a
 * new path each run fitText, which either cuts a path short in the middle or shrinks a read-only
 * field's font while it stays readable. The free functions reach a field through its registered id
 * and act only when the entry's kind is TextFieldKind. MakeRoomForValue widens a field leftwards
 * at the cost of the label beside it, keeping the field's right edge.
 */
#include "ui/text_field.h"

#include "ui/fit_text.h"
#include "ui/label.h"
#include "ui/layer_state.h"
#include "ui/line_breaks.h"

#include <QFontInfo>
#include <QFontMetrics>

QString TextFieldFilter::clean(const QString& text) const
{
    QString result = ReplaceLineBreaks(text, u" ");
    result.removeIf([this](QChar c) { return rejected_.contains(c); });
    return result;
}

QValidator::State TextFieldFilter::validate(QString& input, int& position) const
{
    // The cursor index is recomputed on the cleaned text before it, so it stays after the same
    // kept character. Example: with "#" rejected, input "ab#c" at position 3 cleans "ab#" to "ab",
    // giving position 2.
    position = int(clean(input.left(position)).size());
    input = clean(input);
    // The input has already been cleaned in place, so an edit is never refused as a whole.
    return Acceptable;
}

// Pixels added to the text's advance for the frame and inner margins, and taken off the width when
// a path is cut short.
static constexpr int FrameAndMargins = 8;

TextFieldWidget::TextFieldWidget(QWidget* parent) : QLineEdit(parent)
{
    // Read once, before fitText can shrink the font, so every later fit starts from the normal
    // size and not from an earlier shrunk one.
    normalPointSize_ = QFontInfo(font()).pointSizeF();
    setValidator(&filter_);
    // textChanged fires for typed and programmatic text alike, so every new text is fitted again.
    connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
}

int TextFieldWidget::neededWidth(qreal pointSize) const
{
    // Measures with a resized copy of the font, so sizes can be tried without changing the field's
    // own font.
    return QFontMetrics(Resized(font(), pointSize)).horizontalAdvance(text()) + FrameAndMargins;
}

// Read-only fields show numbers and fixed texts in a fixed width: their font shrinks (down to the
// smallest readable size) until the whole text shows. A text that still does not show whole, as
// a long typed one, is the field's tooltip.
void TextFieldWidget::fitText()
{
    if (!path_.isEmpty()) {
        // A path keeps its beginning and its end, the folder's own name, where it is cut.
        const QString shown = fontMetrics().elidedText(path_, Qt::ElideMiddle, width() - FrameAndMargins);
        if (shown != text()) {
            // Blocks the field's signals, so setting the shortened text neither runs fitText again
            // nor reaches listeners of textChanged.
            const QSignalBlocker quiet(this);
            setText(shown);
            // Scrolls to the start so the shortened text shows from its beginning.
            setCursorPosition(0);
        }
        setToolTip(path_);
        return;
    }
    qreal size = normalPointSize_;
    if (isReadOnly()) {
        // The size drops by PointSizeStep only while the next lower size is still readable. The
        // loop therefore ends at the first size that fits or at the smallest readable one. An
        // editable field always keeps normalPointSize_.
        while (neededWidth(size) > width() && IsReadable(Resized(font(), size - PointSizeStep)))
            size -= PointSizeStep;
    }
    if (size != font().pointSizeF())
        setFont(Resized(font(), size));
    // The whole text becomes the tooltip only while it still does not fit. For this reason the
    // program's tooltip lives in ownToolTip_ and must be set through setOwnToolTip.
    setToolTip(neededWidth(size) > width() ? text() : ownToolTip_);
}

void TextFieldWidget::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so width() already holds the new width when the text is fitted.
    QLineEdit::resizeEvent(event);
    fitText();
}

void TextFieldWidget::setOwnToolTip(const QString& text)
{
    ownToolTip_ = text;
    fitText();
}

void TextFieldWidget::setPath(const QString& path)
{
    path_ = path;
    fitText();
}

void TextFieldWidget::setProgramText(const QString& text)
{
    // This must be cleared before setText: the textChanged that setText emits runs fitText, which
    // would otherwise replace the text with the elided old path.
    path_.clear();
    setText(text);
    // A text longer than the field shows its beginning, not its end, unless the user is typing.
    if (!hasFocus())
        setCursorPosition(0);
}

void TextFieldWidget::setRejectedCharacters(const QString& characters)
{
    filter_.setRejected(characters);
}

int CreateTextField(WidgetId id, int x, int y, int width, int height, const QString& text, int readOnly)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* field = new TextFieldWidget(parent);
    field->setReadOnly(readOnly != 0);
    if (readOnly)
        field->setFocusPolicy(Qt::ClickFocus); // Tab passes it by; the mouse can still select in it
    // textEdited fires only on user edits, so text the program sets through setProgramText queues
    // no ChangeEvent.
    QObject::connect(field, &QLineEdit::textEdited, field, [id] { QueueEvent(WidgetEvent, id, ChangeEvent); });
    const int registered = RegisterWidget(id, field, TextFieldKind, x, y, width, height);
    field->setProgramText(text);
    return registered;
}

void ShowPath(WidgetId id, const QString& path)
{
    RegisteredWidget* entry = FindWidget(id);
    if (entry && entry->kind == TextFieldKind)
        static_cast<TextFieldWidget*>(entry->widget.data())->setPath(path);
}

void SetRejectedCharacters(WidgetId id, const QString& characters)
{
    RegisteredWidget* entry = FindWidget(id);
    if (entry && entry->kind == TextFieldKind)
        static_cast<TextFieldWidget*>(entry->widget.data())->setRejectedCharacters(characters);
}

void MakeRoomForValue(WidgetId fieldId, WidgetId labelId)
{
    RegisteredWidget* fieldEntry = FindWidget(fieldId);
    RegisteredWidget* labelEntry = FindWidget(labelId);
    if (!fieldEntry || !labelEntry || fieldEntry->kind != TextFieldKind || labelEntry->kind != LabelKind)
        return;
    auto* field = static_cast<TextFieldWidget*>(fieldEntry->widget.data());
    auto* label = static_cast<QLabel*>(labelEntry->widget.data());
    const QRect place = field->geometry();
    // QRect::right() is left + width - 1, hence the -1. Example: label right edge 99 and field
    // left edge 110 give a gap of 10.
    const int gap = place.left() - label->geometry().right() - 1;
    // This is the width of the label's contents that its text does not use, and it is never
    // negative.
    const int spare = qMax(0, label->contentsRect().width() - UsedTextWidth(label));
    qreal size = field->normalPointSize();
    // The font shrinks only far enough to fit in the field's width plus the label's spare width,
    // and never below a readable size.
    while (field->neededWidth(size) > place.width() + spare && IsReadable(Resized(field->font(), size - PointSizeStep)))
        size -= PointSizeStep;
    // The field never gets narrower than it is.
    const int width = qMax(place.width(), field->neededWidth(size));
    if (width > place.width()) {
        // The label keeps its left edge and ends gap pixels before the field's new left edge.
        // Example: field at 110 with width 50 (right edge 159), needed width 70, gap 10 and label
        // x 20 give a new field left of 90 and a label width of 60.
        label->resize(qMax(0, place.right() + 1 - width - gap - label->x()), label->height());
        ShowLabelText(*labelEntry);
    }
    // The right edge stays at place.right(). A changed width resizes the field, whose resizeEvent
    // fits its font again.
    field->setGeometry(place.right() + 1 - width, place.y(), width, place.height());
}
