// A long task's progress: the dialogue comes only when the task takes long enough to be noticed, so
// a small file is read without a flicker.
#include "ui/native.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <memory>

namespace {

constexpr qint64 ShowAfterMilliseconds = 500;
constexpr int Steps = 1000;

struct Progress
{
    QElapsedTimer started;
    QString title;
    QString text;
    QString cancel;
    std::unique_ptr<QProgressDialog> dialog;
    std::function<bool(qint64, qint64)> answer;
};

Progress& Current()
{
    static Progress progress;
    return progress;
}

void Show(Progress& p)
{
    p.dialog = std::make_unique<QProgressDialog>(p.text, p.cancel, 0, Steps, MainWindowWidget());
    p.dialog->setWindowTitle(p.title);
    p.dialog->setWindowModality(Qt::WindowModal);
    p.dialog->setMinimumDuration(0);
    p.dialog->setAutoClose(false);
    p.dialog->setAutoReset(false);
    p.dialog->show();
}

} // namespace

void SetProgressAnswer(std::function<bool(qint64 done, qint64 total)> answer)
{
    Current().answer = std::move(answer);
}

void BeginProgress(const QString& title, const QString& text, const QString& cancel)
{
    Progress& p = Current();
    p.dialog.reset();
    p.title = title;
    p.text = text;
    p.cancel = cancel;
    p.started.start();
}

bool ReportProgress(qint64 done, qint64 total)
{
    Progress& p = Current();
    if (p.answer)
        return p.answer(done, total);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !p.started.isValid())
        return true;
    if (!p.dialog) {
        if (p.started.elapsed() < ShowAfterMilliseconds)
            return true;
        Show(p);
    }
    if (total > 0)
        p.dialog->setValue(int(std::min<qint64>(Steps, done * Steps / total)));
    else
        p.dialog->setRange(0, 0); // a bar that moves without saying how far
    // The dialogue's Cancel button and the window's repainting need the events handled now.
    QCoreApplication::processEvents();
    return !p.dialog->wasCanceled();
}

void EndProgress()
{
    Progress& p = Current();
    p.dialog.reset();
    p.started.invalidate();
}

bool ProgressShown()
{
    return Current().dialog != nullptr;
}
