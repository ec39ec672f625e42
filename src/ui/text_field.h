// A one-line text field that never holds a line break and refuses the characters it is told to.
#pragma once

#include <QLineEdit>
#include <QValidator>

// Cleans every edit (typed, pasted, dropped or set): a line break becomes a blank, refused characters go.
class TextFieldFilter : public QValidator
{
  public:
    using QValidator::QValidator;
    void setRejected(const QString& characters) { rejected_ = characters; }
    State validate(QString& input, int& position) const override;

  private:
    QString clean(const QString& text) const;

    QString rejected_;
};

class TextFieldWidget : public QLineEdit
{
  public:
    explicit TextFieldWidget(QWidget* parent);
    void setProgramText(const QString& text);
    void setRejectedCharacters(const QString& characters);
    void setOwnToolTip(const QString& text);
    // Shows a path: cut short in the middle where it does not fit, the whole path as tooltip.
    void setPath(const QString& path);
    // The width the field needs to show its whole text at pointSize.
    int neededWidth(qreal pointSize) const;
    qreal normalPointSize() const { return normalPointSize_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitText();

    TextFieldFilter filter_;
    qreal normalPointSize_ = 0;
    QString ownToolTip_;
    QString path_; // shown by setPath; "" for any other text
};
