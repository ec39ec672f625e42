/*
 * Asks for an existing file or folder through the toolkit's dialogs over the main window. When a
 * test answer function is set, it is called with the title instead and its result is returned,
 * with no dialog opened.
 */
#include "ui/native.h"

#include <QFileDialog>

namespace {

std::function<QString(const QString&)>& Answer()
{
    static std::function<QString(const QString&)> answer;
    return answer;
}

std::function<QString(const QString&)>& FolderAnswer()
{
    static std::function<QString(const QString&)> answer;
    return answer;
}

} // namespace

void SetOpenFileAnswer(std::function<QString(const QString& title)> answer)
{
    Answer() = std::move(answer);
}

QString AskOpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    // The answer function never sees the folder or the filter.
    if (Answer())
        return Answer()(title);
    return QFileDialog::getOpenFileName(MainWindowWidget(), title, folder, filter);
}

void SetFolderAnswer(std::function<QString(const QString& title)> answer)
{
    FolderAnswer() = std::move(answer);
}

QString AskFolderName(const QString& title, const QString& folder)
{
    if (FolderAnswer())
        return FolderAnswer()(title);
    return QFileDialog::getExistingDirectory(MainWindowWidget(), title, folder);
}
