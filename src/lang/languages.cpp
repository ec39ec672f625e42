#include "lang/languages.h"

#include "app/widget_ids.h"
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

void FillLanguageCombo(AppState& s)
{
    ClearItems(LanguageCombo);
    if (s.LanguageNames.isEmpty())
        return;
    int selected = 0;
    for (int i = 0; i < s.LanguageNames.size(); ++i) {
        AddItem(LanguageCombo, -1, s.LanguageNames[i]);
        if (s.LanguageNames[i] == s.Language)
            selected = i;
    }
    SetState(LanguageCombo, selected);
}

void ShowLanguageNote(const AppState& s)
{
    SetHidden(LanguageNoteLabel, s.Language == s.ShownLanguage ? 1 : 0);
}
