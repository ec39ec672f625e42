#include "ui/line_breaks.h"
#include "ui/native.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

static std::function<void(const QString&, const QString&)>& Recorder()
{
    static std::function<void(const QString&, const QString&)> recorder;
    return recorder;
}

void SetMessageBoxRecorder(std::function<void(const QString& title, const QString& text)> recorder)
{
    Recorder() = std::move(recorder);
}

void ShowMessageBox(const QString& title, const QString& text)
{
    if (Recorder()) {
        Recorder()(title, text);
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No display: the message must not vanish without a trace.
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, ReplaceLineBreaks(text, u"\n"), QMessageBox::Ok, MainWindowWidget());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
