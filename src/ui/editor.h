// A multi-line plain-text editor that reports when it gains and loses the keyboard focus.
#pragma once

#include "ui/widgets.h"

#include <QPlainTextEdit>

class EditorWidget : public QPlainTextEdit
{
  public:
    EditorWidget(QWidget* parent, WidgetId id);
    void setProgramText(const QString& text); // any line break shows as one
    // Line breaks as CR LF; the separators the document cannot hold as characters come back as given.
    QString programText() const;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void followEdit(int position, int removed, int added);

    WidgetId id_;
    // One code unit per character of the document: the separator a character stands for where the
    // program's text held U+2028, U+2029, U+FDD0 or U+FDD1 (the document shows each as a line
    // break), else 0. Edits keep it in step, so text the user did not touch keeps its separators.
    QString separators_;
};
