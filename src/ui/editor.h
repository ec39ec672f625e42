// A multi-line plain-text editor that reports when it gains and loses the keyboard focus.
#pragma once

#include "ui/widgets.h"

#include <QPlainTextEdit>

class EditorWidget : public QPlainTextEdit
{
  public:
    EditorWidget(QWidget* parent, WidgetId id);
    void setProgramText(const QString& text); // any line break shows as one
    QString programText() const;              // line breaks as CR LF

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    WidgetId id_;
};
