#include "ui/text_field.h"

#include "ui/layer_state.h"
#include "ui/line_breaks.h"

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

void TextFieldWidget::setProgramText(const QString& text)
{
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
    field->setProgramText(text);
    field->setReadOnly(readOnly != 0);
    QObject::connect(field, &QLineEdit::textEdited, field, [id] { QueueEvent(WidgetEvent, id, ChangeEvent); });
    return RegisterWidget(id, field, TextFieldKind, x, y, width, height);
}

void SetRejectedCharacters(WidgetId id, const QString& characters)
{
    RegisteredWidget* entry = FindWidget(id);
    if (entry && entry->kind == TextFieldKind)
        static_cast<TextFieldWidget*>(entry->widget.data())->setRejectedCharacters(characters);
}
