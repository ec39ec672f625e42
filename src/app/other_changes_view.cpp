/*
 * Asks the three-way question about files changed both on disk and here, and sets up the file
 * watch that reports such changes.
 */
#include "app/other_changes_view.h"

#include "lang/string_table.h"
#include "storage/data_files.h"
#include "ui/widgets.h"

#include <QDir>

ChangesAnswer AskAboutChangedFiles(const QString& names)
{
    const int answer = ShowQuestionBox(
        GetText(u"Global", u"ChangedTitle"), FillPlaceholders(GetText(u"Global", u"Changed"), names, QString()),
        GetText(u"Global", u"LoadOther"), GetText(u"Global", u"KeepThis"), GetText(u"Global", u"Cancel"));
    // Accept loads the other version and Discard keeps this one. Any other answer, closing the box
    // included, cancels.
    switch (answer) {
    case AnswerAccept:
        return ChangesAnswer::LoadOther;
    case AnswerDiscard:
        return ChangesAnswer::KeepThis;
    default:
        return ChangesAnswer::Cancel;
    }
}

void WatchDataFolder()
{
    const QDir here = QDir::current();
    // Watches the current folder, its saved subfolder, and the path of each DataFile value below
    // DataFileCount, all made absolute against the current folder.
    QStringList paths{here.absolutePath(), here.absoluteFilePath(QStringLiteral("saved"))};
    for (int file = 0; file < DataFileCount; ++file)
        paths.append(here.absoluteFilePath(DataFilePath(DataFile(file))));
    WatchFiles(paths);
}
