#include "ui/text_field.h"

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
    position = int(clean(input.left(position)).size());
    input = clean(input);
    return Acceptable;
}

TextFieldWidget::TextFieldWidget(QWidget* parent) : QLineEdit(parent)
{
    setValidator(&filter_);
}

// Read-only fields show numbers and fixed texts in a fixed width: their font shrinks (down to a
// floor) until the whole text shows, so a large count is never cut off.
void TextFieldWidget::fitReadOnlyText()
{
    static constexpr qreal SmallestPointSize = 6.0;
    static constexpr int FrameAndMargins = 8;
    if (normalPointSize_ <= 0)
        normalPointSize_ = QFontInfo(font()).pointSizeF();
    QFont fitted = font();
    fitted.setPointSizeF(normalPointSize_);
    const int available = width() - FrameAndMargins;
    const int needed = QFontMetrics(fitted).horizontalAdvance(text());
    // Text width grows about in proportion to the size: start from the proportional guess and step
    // down only where rounding leaves it a little too wide.
    for (qreal size = needed <= available ? normalPointSize_ : normalPointSize_ * available / needed;; size -= 0.5) {
        fitted.setPointSizeF(qMax(size, SmallestPointSize));
        if (size <= SmallestPointSize || QFontMetrics(fitted).horizontalAdvance(text()) <= available)
            break;
    }
    if (fitted != font())
        setFont(fitted);
}

void TextFieldWidget::setProgramText(const QString& text)
{
    setText(text);
    if (isReadOnly())
        fitReadOnlyText();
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
    QObject::connect(field, &QLineEdit::textEdited, field, [id] { QueueEvent(WidgetEvent, id, ChangeEvent); });
    const int registered = RegisterWidget(id, field, TextFieldKind, x, y, width, height);
    field->setProgramText(text); // after the field has its size, which the fitting needs
    return registered;
}

void SetRejectedCharacters(WidgetId id, const QString& characters)
{
    RegisteredWidget* entry = FindWidget(id);
    if (entry && entry->kind == TextFieldKind)
        static_cast<TextFieldWidget*>(entry->widget.data())->setRejectedCharacters(characters);
}
