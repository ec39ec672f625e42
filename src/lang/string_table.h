// The string table: built-in German texts by group and key, overlaid by a language file.
#pragma once

#include <QString>
#include <QStringList>

inline const QString StringNotFound = QStringLiteral("##### String not found! #####");

// (Re)builds the table from the built-in texts, then overlays languageFile when it is not empty and
// opens. Always returns 1.
int LoadStringTable(const QString& languageFile);
// The text of group/key in any letter case, or StringNotFound. Allocates nothing but its result.
QString GetText(QStringView group, QStringView key);
QString FillPlaceholders(const QString& text, const QString& replace, const QString& replace2);
QString PickRandomLine(const QStringList& lines);
// Seeds the random source; start-up seeds it once from the clock, tests with a fixed value.
void SeedRandom(quint32 seed);
// What a fatal message does once its box is closed. The program hands in its own end at start-up;
// without a handler a fatal message is shown like any other.
using FatalHandler = void (*)();
void SetFatalHandler(FatalHandler handler);
// Shows a message box with the placeholders filled; with fatal set the fatal handler runs after it.
void ShowMessage(const QString& title, const QString& text, const QString& replace, const QString& replace2,
                 bool fatal);
// ShowMessage with the "Errors"/"Title" title and the "Errors"/key text, the usual error report.
void ShowError(QStringView key, const QString& replace, bool fatal = false);
