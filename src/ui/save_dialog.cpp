// The save dialogue checks a chosen name while it is still open: the user who picked one of the
// program's own files is told so before being asked whether to replace it, and picks again.
#include "ui/message_box.h"
#include "ui/native.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

std::function<QString(const QString&, const QString&)>& Answer()
{
    static std::function<QString(const QString&, const QString&)> answer;
    return answer;
}

// The dialogue's own rule for a typed name: the suffix goes on when the name has no dot at all.
QString WithDefaultSuffix(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    if (path.isEmpty() || suffix.isEmpty() || info.isDir() || info.fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

class CheckedSaveDialog : public QFileDialog
{
  public:
    explicit CheckedSaveDialog(const SaveFileRequest& request)
        : QFileDialog(MainWindowWidget(), request.title, request.suggestedPath, request.filter), request_(request)
    {
        setAcceptMode(AcceptSave);
        setFileMode(AnyFile);
        // Only the toolkit's own dialogue lets the program check a name before the dialogue closes.
        setOption(DontUseNativeDialog);
        setDefaultSuffix(request.defaultSuffix);
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        const auto* nameField = findChild<QLineEdit*>();
        // A folder is entered, ".." goes up: the dialogue's own ways of moving, not a choice.
        const bool moving = files.isEmpty() || QFileInfo(files.first()).isDir() ||
                            (nameField && nameField->text() == QStringLiteral(".."));
        if (!moving && request_.refusal) {
            const QString reason = request_.refusal(files.first());
            if (!reason.isEmpty()) {
                ShowMessageBoxOver(this, request_.refusalTitle, reason);
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    const SaveFileRequest& request_;
};

} // namespace

void SetSaveFileAnswer(std::function<QString(const QString& title, const QString& suggestedPath)> answer)
{
    Answer() = std::move(answer);
}

QString AskSaveFileName(const SaveFileRequest& request)
{
    if (Answer()) {
        for (;;) {
            const QString path =
                WithDefaultSuffix(Answer()(request.title, request.suggestedPath), request.defaultSuffix);
            const QString reason = path.isEmpty() || !request.refusal ? QString() : request.refusal(path);
            if (reason.isEmpty())
                return path;
            ShowMessageBox(request.refusalTitle, reason);
        }
    }
    CheckedSaveDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}
