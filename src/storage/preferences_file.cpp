/*
 * Keeps one INI-style preferences file in memory at a time, in the module-level prefs.
 * OpenPreferencesFile or CreatePreferencesFile starts a session. SelectGroup chooses the group
 * that ReadValue and WriteValue act on. ClosePreferencesFile writes the entries back only when
 * something changed or the file was created, then clears the state. Entries stay as raw bytes in
 * file order, so comments and unknown keys and groups are written back. Group and key names
 * compare ignoring ASCII case only, and opening or creating first closes, and so saves, any file
 * still open.
 */
#include "storage/preferences_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class EntryKind
{
    GroupHeader,
    Comment,
    KeyValue
};

// Texts are kept as the file's UTF-8 bytes, so bytes that are not valid UTF-8 survive a rewrite.
struct PreferenceEntry
{
    EntryKind kind;
    QByteArray name; // group name, comment text or key
    QByteArray value;
};

struct OpenPreferences
{
    bool active = false; // a file is open, or its path was kept after a failed open
    QString path;
    // Whether Serialise starts with the UTF-8 mark. It is false only for a file that was found
    // empty.
    bool withMark = false;
    std::vector<PreferenceEntry> entries;
    qsizetype currentGroup = -1; // index of the group header, -1 for the top level
    // The name of a group that SelectGroup did not find. While it is set, reads give defaults and
    // the next write appends the group.
    std::optional<QByteArray> pendingGroup;
    bool modified = false;
    std::unique_ptr<QSaveFile> created; // held from CreatePreferencesFile until the close commits it
};

OpenPreferences prefs;

const QByteArray Utf8Mark("\xEF\xBB\xBF", 3);

bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

char FoldAsciiLetter(char c)
{
    // Only a to z fold, so bytes of multibyte UTF-8 sequences never equal a letter. "Lang" matches
    // "LANG".
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool NamesMatch(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i]))
            return false;
    }
    return true;
}

// One pass over the text; every line costs time in proportion to its length.
std::vector<PreferenceEntry> ParseEntries(const QByteArray& text)
{
    std::vector<PreferenceEntry> entries;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype lineEnd = pos;
        while (lineEnd < size && !IsLineEnd(text[lineEnd]))
            ++lineEnd;
        qsizetype start = pos;
        while (start < lineEnd && IsBlankByte(text[start]))
            ++start;
        // A line holding blanks alone yields no entry, so blank lines are not kept through a
        // rewrite.
        if (start < lineEnd) {
            const char first = text[start];
            if (first == ';') {
                // One blank after ";" is dropped because Serialise writes "; " back, so ";x" and
                // "; x" both come back as "; x".
                qsizetype from = start + 1;
                if (from < lineEnd && text[from] == ' ')
                    ++from;
                entries.push_back({EntryKind::Comment, text.mid(from, lineEnd - from), {}});
            } else if (first == '[') {
                const qsizetype from = start + 1;
                qsizetype to = from;
                // The name ends at "]" or at the line end. Text after "]" is not kept.
                while (to < lineEnd && text[to] != ']')
                    ++to;
                entries.push_back({EntryKind::GroupHeader, text.mid(from, to - from), {}});
            } else {
                // A line without "=" becomes a key made of the whole trimmed line with an empty
                // value, written back as "key = ".
                qsizetype equals = start;
                while (equals < lineEnd && text[equals] != '=')
                    ++equals;
                qsizetype keyEnd = equals;
                while (keyEnd > start && IsBlankByte(text[keyEnd - 1]))
                    --keyEnd;
                // Blanks before the value are dropped, while blanks after it are kept.
                qsizetype valueStart = equals < lineEnd ? equals + 1 : lineEnd;
                while (valueStart < lineEnd && IsBlankByte(text[valueStart]))
                    ++valueStart;
                entries.push_back(
                    {EntryKind::KeyValue, text.mid(start, keyEnd - start), text.mid(valueStart, lineEnd - valueStart)});
            }
        }
        pos = lineEnd;
        // Any run of CR and LF counts as one break, which also skips empty lines.
        while (pos < size && IsLineEnd(text[pos]))
            ++pos;
    }
    return entries;
}

QByteArray Serialise()
{
    QByteArray content;
    // The mark is followed by a line break, which reads back as an empty line and so yields no
    // entry.
    if (prefs.withMark)
        content += Utf8Mark + "\r\n";
    for (const PreferenceEntry& entry : prefs.entries) {
        switch (entry.kind) {
        case EntryKind::GroupHeader:
            content += '[' + entry.name + ']';
            break;
        case EntryKind::Comment:
            content += "; " + entry.name;
            break;
        case EntryKind::KeyValue:
            content += entry.name + " = " + entry.value;
            break;
        }
        // Every entry, the last included, ends with CR LF.
        content += "\r\n";
    }
    return content;
}

// Root passes access(W_OK) on any file, so a file without a single write permission bit counts as
// read-only for everybody: the program must not replace a file the user protected.
bool MayReplace(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) == 0) {
        // Something that is not a regular file, or a file with no write bit at all, is refused
        // even where access() would allow it.
        if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return false;
        return ::access(native.constData(), W_OK) == 0;
    }
    // A missing file may be created. Any other stat failure refuses.
    return errno == ENOENT;
}

// Returns null when replacing is not allowed or opening fails. QSaveFile writes to a temporary
// file and changes the target only on commit.
std::unique_ptr<QSaveFile> StartReplacing(const QString& path)
{
    if (path.isEmpty() || !MayReplace(path))
        return nullptr;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return nullptr;
    return file;
}

// The header -1 stands for the top level, which is the entries before the first header. The result
// is the next header's index or the entry count.
qsizetype GroupEnd(qsizetype header)
{
    qsizetype i = header + 1;
    while (i < qsizetype(prefs.entries.size()) && prefs.entries[i].kind != EntryKind::GroupHeader)
        ++i;
    return i;
}

// Only the first matching key of the current group is found. Duplicates after it are left as they
// are.
qsizetype FindKey(const QByteArray& key)
{
    const qsizetype end = GroupEnd(prefs.currentGroup);
    for (qsizetype i = prefs.currentGroup + 1; i < end; ++i) {
        const PreferenceEntry& entry = prefs.entries[i];
        if (entry.kind == EntryKind::KeyValue && NamesMatch(entry.name, key))
            return i;
    }
    return -1;
}

} // namespace

bool OpenPreferencesFile(const QString& path)
{
    // Closing first writes the previous file's changes.
    ClosePreferencesFile();
    // active and path are set before the open. After a failed open, WriteValue still collects
    // values and the close then tries to create the file.
    prefs.active = true;
    prefs.path = path;
    prefs.withMark = true;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    // An empty file stays without a mark when it is rewritten.
    if (content.isEmpty()) {
        prefs.withMark = false;
        return true;
    }
    // Without the mark the bytes are taken as Latin-1 and converted to UTF-8, so byte E9 becomes
    // C3 A9. The rewrite then carries the mark.
    if (content.size() > 2 && content.startsWith(Utf8Mark))
        prefs.entries = ParseEntries(content.mid(3));
    else
        prefs.entries = ParseEntries(QString::fromLatin1(content).toUtf8());
    return true;
}

bool CreatePreferencesFile(const QString& path)
{
    ClosePreferencesFile();
    // The QSaveFile is opened now, so an unwritable path fails here rather than at the close.
    std::unique_ptr<QSaveFile> file = StartReplacing(path);
    if (!file)
        return false;
    prefs.active = true;
    prefs.path = path;
    prefs.withMark = true;
    prefs.created = std::move(file);
    return true;
}

bool SelectGroup(const QString& name)
{
    if (!prefs.active)
        return false;
    // An empty name selects the top level.
    if (name.isEmpty()) {
        prefs.currentGroup = -1;
        prefs.pendingGroup.reset();
        return true;
    }
    const QByteArray wanted = name.toUtf8();
    for (qsizetype i = 0; i < qsizetype(prefs.entries.size()); ++i) {
        const PreferenceEntry& entry = prefs.entries[i];
        if (entry.kind == EntryKind::GroupHeader && NamesMatch(entry.name, wanted)) {
            prefs.currentGroup = i;
            prefs.pendingGroup.reset();
            return true;
        }
    }
    // currentGroup keeps its earlier value, but pendingGroup blocks reads and becomes a header at
    // the next write.
    prefs.pendingGroup = wanted;
    return false;
}

QString ReadValue(const QString& key, const QString& defaultText)
{
    if (!prefs.active || prefs.pendingGroup)
        return defaultText;
    const qsizetype found = FindKey(key.toUtf8());
    if (found < 0)
        return defaultText;
    const QByteArray& value = prefs.entries[found].value;
    // Values stored by WriteValue are not trimmed, so leading blanks are dropped here as well.
    qsizetype start = 0;
    while (start < value.size() && IsBlankByte(value[start]))
        ++start;
    return QString::fromUtf8(value.mid(start));
}

void WriteValue(const QString& key, const QString& value)
{
    if (!prefs.active)
        return;
    if (prefs.pendingGroup) {
        // A group that did not exist is appended at the end of the file.
        prefs.entries.push_back({EntryKind::GroupHeader, *prefs.pendingGroup, {}});
        prefs.currentGroup = qsizetype(prefs.entries.size()) - 1;
        prefs.pendingGroup.reset();
    }
    const QByteArray keyBytes = key.toUtf8();
    const qsizetype found = FindKey(keyBytes);
    if (found >= 0) {
        // The name is replaced too, so the key's letter case follows the latest write.
        prefs.entries[found].name = keyBytes;
        prefs.entries[found].value = value.toUtf8();
    } else {
        // A new key goes after the group's last entry, before the next header.
        prefs.entries.insert(prefs.entries.begin() + GroupEnd(prefs.currentGroup),
                             {EntryKind::KeyValue, keyBytes, value.toUtf8()});
    }
    // This is set even when the value is unchanged, so the file is rewritten at the close.
    prefs.modified = true;
}

bool ClosePreferencesFile()
{
    bool ok = true;
    if (prefs.modified || prefs.created) {
        std::unique_ptr<QSaveFile> file = std::move(prefs.created);
        // With no created file, the target is opened for replacing only now. A refused or failed
        // open makes the close return false.
        if (!file)
            file = StartReplacing(prefs.path);
        // A created file that received no value stays empty, as creating it emptied it.
        const QByteArray content = prefs.modified ? Serialise() : QByteArray();
        // On a failed write or commit the QSaveFile is destroyed without commit, so the target
        // stays as it was.
        ok = file && file->write(content) == content.size() && file->commit();
    }
    // The state is cleared whether or not writing succeeded, so values that were not written are
    // dropped.
    prefs = OpenPreferences();
    return ok;
}
