/*
 * Shows three kinds of plain-text box: a message, a save/discard/cancel question and a two-way
 * choice. Each function first hands the title and text to a recorder set through
 * SetMessageBoxRecorder or SetQuestionBoxRecorder, and opens a QMessageBox only when no recorder
 * is set. Without a QApplication there is no display, so messages go to stderr and questions
 * return a fixed answer. The recorders persist until replaced, and an empty function turns
 * recording off again.
 */
#include "ui/message_box.h"

#include "ui/line_breaks.h"
#include "ui/native.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

// A function-local static, so the recorder exists before any setter runs and tests as false until
// one is assigned.
static std::function<void(const QString&, const QString&)>& Recorder()
{
    static std::function<void(const QString&, const QString&)> recorder;
    return recorder;
}

static std::function<int(const QString&, const QString&)>& QuestionRecorder()
{
    static std::function<int(const QString&, const QString&)> recorder;
    return recorder;
}

void SetMessageBoxRecorder(std::function<void(const QString& title, const QString& text)> recorder)
{
    Recorder() = std::move(recorder);
}

void SetQuestionBoxRecorder(std::function<int(const QString& title, const QString& text)> recorder)
{
    QuestionRecorder() = std::move(recorder);
}

void ShowMessageBox(const QString& title, const QString& text)
{
    ShowMessageBoxOver(MainWindowWidget(), title, text);
}

void ShowMessageBoxOver(QWidget* parent, const QString& title, const QString& text)
{
    if (Recorder()) {
        Recorder()(title, text);
        return;
    }
    // Gives null for a QCoreApplication without widgets, or when no application object exists at
    // all.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No display: the message must not vanish without a trace.
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, ReplaceLineBreaks(text, u"\n"), QMessageBox::Ok, parent);
    // Plain text keeps characters such as '<' in the text from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int ShowQuestionBox(const QString& title, const QString& text, const QString& accept, const QString& discard,
                    const QString& cancel)
{
    if (QuestionRecorder())
        return QuestionRecorder()(title, text);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return AnswerCancel; // nobody can answer: nothing may be decided for the user
    QMessageBox box(QMessageBox::NoIcon, title, ReplaceLineBreaks(text, u"\n"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, MainWindowWidget());
    box.setTextFormat(Qt::PlainText);
    // Only the labels change; the standard buttons keep their roles, which the default and escape
    // settings below rely on.
    box.button(QMessageBox::Save)->setText(accept);
    box.button(QMessageBox::Discard)->setText(discard);
    box.button(QMessageBox::Cancel)->setText(cancel);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the window both count as Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return AnswerAccept;
    if (box.clickedButton() == box.button(QMessageBox::Discard))
        return AnswerDiscard;
    // A null clickedButton also ends here, so anything unrecognised means Cancel.
    return AnswerCancel;
}

int ShowChoiceBox(const QString& title, const QString& text, const QString& accept, const QString& reject,
                  bool acceptIsDefault)
{
    // The answer used when no real choice was made; for example, acceptIsDefault false gives
    // AnswerCancel.
    const int safe = acceptIsDefault ? AnswerAccept : AnswerCancel;
    if (QuestionRecorder()) {
        const int answer = QuestionRecorder()(title, text);
        // The box has only two buttons, so a recorded AnswerDiscard is replaced by safe instead of
        // being passed on.
        return answer == AnswerAccept || answer == AnswerCancel ? answer : safe;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return safe;
    QMessageBox box(QMessageBox::NoIcon, title, ReplaceLineBreaks(text, u"\n"), QMessageBox::Ok | QMessageBox::Cancel,
                    MainWindowWidget());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(accept);
    box.button(QMessageBox::Cancel)->setText(reject);
    QAbstractButton* safeButton = box.button(acceptIsDefault ? QMessageBox::Ok : QMessageBox::Cancel);
    // The cast holds because the standard buttons of a QMessageBox are QPushButtons.
    box.setDefaultButton(static_cast<QPushButton*>(safeButton));
    // Escape picks the same button that Enter picks, so neither key can select the risky choice.
    box.setEscapeButton(safeButton);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Ok))
        return AnswerAccept;
    if (box.clickedButton() == box.button(QMessageBox::Cancel))
        return AnswerCancel;
    // Reached when no button was clicked, for example a null clickedButton.
    return safe;
}
