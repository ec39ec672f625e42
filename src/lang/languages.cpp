#include "lang/languages.h"

#include "lang/string_table.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

void ListLanguages(AppState& s)
{
    s.LanguageNames.clear();
    const QFileInfo folder(QStringLiteral("languages"));
    if (!folder.isDir() || !folder.isReadable()) {
        ShowError(u"GetLanguages", QString());
        return;
    }
    // Only names that "languages/" + name + ".txt" finds again on a case-sensitive file system.
    QStringList files =
        QDir(folder.filePath()).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    // Sorted, so the list does not depend on the order the file system keeps.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    for (const QString& file : files)
        s.LanguageNames.append(file.chopped(4));
}
