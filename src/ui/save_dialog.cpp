#include "ui/native.h"

#include <QFileDialog>

static std::function<QString(const QString&, const QString&)>& Answer()
{
    static std::function<QString(const QString&, const QString&)> answer;
    return answer;
}

void SetSaveFileAnswer(std::function<QString(const QString& title, const QString& suggestedPath)> answer)
{
    Answer() = std::move(answer);
}

QString AskSaveFileName(const QString& title, const QString& suggestedPath, const QString& filter)
{
    if (Answer())
        return Answer()(title, suggestedPath);
    return QFileDialog::getSaveFileName(MainWindowWidget(), title, suggestedPath, filter);
}
