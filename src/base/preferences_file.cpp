#include "base/preferences_file.h"

#include "base/replacing_file.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

enum class EntryKind : quint8
{
    GroupHeader,
    Comment,
    KeyValue
};

// Texts are kept as UTF-8 bytes, so bytes that are not valid UTF-8 survive a rewrite. An entry read
// from the file refers to its texts by position in the file's text, which keeps a large file in
// memory about once; an entry WriteValue set holds its texts in OpenPreferences::written instead.
struct PreferenceEntry
{
    EntryKind kind;
    bool written;     // nameStart is then the index of its texts in OpenPreferences::written
    qint32 nameStart; // group name, comment text or key
    qint32 nameLength;
    qint32 valueStart;
    qint32 valueLength;
};

struct WrittenTexts
{
    QByteArray name;
    QByteArray value;
};

struct OpenPreferences
{
    bool active = false; // a file is open, or its path was kept after a failed open
    QString path;
    bool withMark = false;
    QByteArray text; // the file's content as UTF-8
    std::vector<PreferenceEntry> entries;
    std::vector<WrittenTexts> written;
    qsizetype currentGroup = -1; // index of the group header, -1 for the top level
    std::optional<QByteArray> pendingGroup;
    bool modified = false;
    std::unique_ptr<ReplacingFile> created; // held from CreatePreferencesFile until the close commits it
};

OpenPreferences prefs;

const QByteArray Utf8Mark("\xEF\xBB\xBF", 3);

// Entries hold positions into the text as 32-bit numbers.
constexpr qsizetype MaxTextSize = std::numeric_limits<qint32>::max();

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
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool NamesMatch(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i]))
            return false;
    }
    return true;
}

QByteArrayView Name(const PreferenceEntry& entry)
{
    if (entry.written)
        return prefs.written[entry.nameStart].name;
    return QByteArrayView(prefs.text).sliced(entry.nameStart, entry.nameLength);
}

QByteArrayView Value(const PreferenceEntry& entry)
{
    if (entry.written)
        return prefs.written[entry.nameStart].value;
    return QByteArrayView(prefs.text).sliced(entry.valueStart, entry.valueLength);
}

PreferenceEntry WrittenEntry(EntryKind kind, const QByteArray& name, const QByteArray& value)
{
    prefs.written.push_back({name, value});
    return {kind, true, qint32(prefs.written.size() - 1), 0, 0, 0};
}

// ISO-8859-1 to UTF-8, given the number of bytes from 80 up, each of which becomes two.
QByteArray Latin1ToUtf8(const QByteArray& latin1, qsizetype highBytes)
{
    QByteArray utf8(latin1.size() + highBytes, Qt::Uninitialized);
    char* out = utf8.data();
    for (const char c : latin1) {
        const uchar byte = uchar(c);
        if (byte < 0x80) {
            *out++ = c;
        } else {
            *out++ = char(0xC0 | (byte >> 6));
            *out++ = char(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

// At least one entry per run of bytes between line ends: reserving that many keeps the list from
// being copied as it grows, which would briefly hold it twice.
qsizetype CountLines(const char* text, qsizetype from, qsizetype size)
{
    qsizetype lines = 0;
    bool inLine = false;
    for (qsizetype i = from; i < size; ++i) {
        const bool lineEnd = IsLineEnd(text[i]);
        lines += !lineEnd && !inLine;
        inLine = !lineEnd;
    }
    return lines;
}

PreferenceEntry FileEntry(EntryKind kind, qsizetype nameStart, qsizetype nameEnd, qsizetype valueStart = 0,
                          qsizetype valueEnd = 0)
{
    return {
        kind, false, qint32(nameStart), qint32(nameEnd - nameStart), qint32(valueStart), qint32(valueEnd - valueStart)};
}

// One pass over the text from `from`; every line costs time in proportion to its length.
std::vector<PreferenceEntry> ParseEntries(const QByteArray& bytes, qsizetype from)
{
    const char* text = bytes.constData();
    const qsizetype size = bytes.size();
    std::vector<PreferenceEntry> entries;
    entries.reserve(size_t(CountLines(text, from, size)));
    qsizetype pos = from;
    while (pos < size) {
        qsizetype lineEnd = pos;
        while (lineEnd < size && !IsLineEnd(text[lineEnd]))
            ++lineEnd;
        qsizetype start = pos;
        while (start < lineEnd && IsBlankByte(text[start]))
            ++start;
        if (start < lineEnd) {
            const char first = text[start];
            if (first == ';') {
                qsizetype textStart = start + 1;
                if (textStart < lineEnd && text[textStart] == ' ')
                    ++textStart;
                entries.push_back(FileEntry(EntryKind::Comment, textStart, lineEnd));
            } else if (first == '[') {
                const qsizetype nameStart = start + 1;
                qsizetype nameEnd = nameStart;
                while (nameEnd < lineEnd && text[nameEnd] != ']')
                    ++nameEnd;
                entries.push_back(FileEntry(EntryKind::GroupHeader, nameStart, nameEnd));
            } else {
                qsizetype equals = start;
                while (equals < lineEnd && text[equals] != '=')
                    ++equals;
                qsizetype keyEnd = equals;
                while (keyEnd > start && IsBlankByte(text[keyEnd - 1]))
                    --keyEnd;
                qsizetype valueStart = equals < lineEnd ? equals + 1 : lineEnd;
                while (valueStart < lineEnd && IsBlankByte(text[valueStart]))
                    ++valueStart;
                entries.push_back(FileEntry(EntryKind::KeyValue, start, keyEnd, valueStart, lineEnd));
            }
        }
        pos = lineEnd;
        while (pos < size && IsLineEnd(text[pos]))
            ++pos;
    }
    return entries;
}

QByteArray Serialise()
{
    QByteArray content;
    if (prefs.withMark)
        content += Utf8Mark + "\r\n";
    for (const PreferenceEntry& entry : prefs.entries) {
        switch (entry.kind) {
        case EntryKind::GroupHeader:
            content += '[';
            content += Name(entry);
            content += ']';
            break;
        case EntryKind::Comment:
            content += "; ";
            content += Name(entry);
            break;
        case EntryKind::KeyValue:
            content += Name(entry);
            content += " = ";
            content += Value(entry);
            break;
        }
        content += "\r\n";
    }
    return content;
}

std::unique_ptr<ReplacingFile> StartReplacing(const QString& path)
{
    auto file = std::make_unique<ReplacingFile>();
    if (!file->open(path))
        return nullptr;
    return file;
}

qsizetype GroupEnd(qsizetype header)
{
    qsizetype i = header + 1;
    while (i < qsizetype(prefs.entries.size()) && prefs.entries[i].kind != EntryKind::GroupHeader)
        ++i;
    return i;
}

qsizetype FindKey(QByteArrayView key)
{
    const qsizetype end = GroupEnd(prefs.currentGroup);
    for (qsizetype i = prefs.currentGroup + 1; i < end; ++i) {
        const PreferenceEntry& entry = prefs.entries[i];
        if (entry.kind == EntryKind::KeyValue && NamesMatch(Name(entry), key))
            return i;
    }
    return -1;
}

} // namespace

bool OpenPreferencesFile(const QString& path)
{
    ClosePreferencesFile();
    prefs.active = true;
    prefs.path = path;
    prefs.withMark = true;
    QFile file(path);
    // A text too large for the entries' positions is refused as if it could not be opened.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > MaxTextSize)
        return false;
    QByteArray content = file.readAll();
    if (content.isEmpty()) {
        prefs.withMark = false;
        return true;
    }
    qsizetype from = 0;
    qsizetype highBytes = 0;
    if (content.size() > 2 && content.startsWith(Utf8Mark))
        from = Utf8Mark.size();
    else
        highBytes = std::count_if(content.cbegin(), content.cend(), [](char c) { return uchar(c) >= 0x80; });
    if (content.size() + highBytes > MaxTextSize)
        return false;
    if (highBytes > 0)
        content = Latin1ToUtf8(content, highBytes);
    prefs.entries = ParseEntries(content, from);
    prefs.text = std::move(content);
    return true;
}

bool CreatePreferencesFile(const QString& path)
{
    ClosePreferencesFile();
    std::unique_ptr<ReplacingFile> file = StartReplacing(path);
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
    if (name.isEmpty()) {
        prefs.currentGroup = -1;
        prefs.pendingGroup.reset();
        return true;
    }
    const QByteArray wanted = name.toUtf8();
    for (qsizetype i = 0; i < qsizetype(prefs.entries.size()); ++i) {
        const PreferenceEntry& entry = prefs.entries[i];
        if (entry.kind == EntryKind::GroupHeader && NamesMatch(Name(entry), wanted)) {
            prefs.currentGroup = i;
            prefs.pendingGroup.reset();
            return true;
        }
    }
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
    const QByteArrayView value = Value(prefs.entries[found]);
    qsizetype start = 0;
    while (start < value.size() && IsBlankByte(value[start]))
        ++start;
    return QString::fromUtf8(value.sliced(start));
}

void WriteValue(const QString& key, const QString& value)
{
    if (!prefs.active)
        return;
    if (prefs.pendingGroup) {
        prefs.entries.push_back(WrittenEntry(EntryKind::GroupHeader, *prefs.pendingGroup, {}));
        prefs.currentGroup = qsizetype(prefs.entries.size()) - 1;
        prefs.pendingGroup.reset();
    }
    const QByteArray keyBytes = key.toUtf8();
    const qsizetype found = FindKey(keyBytes);
    if (found < 0) {
        prefs.entries.insert(prefs.entries.begin() + GroupEnd(prefs.currentGroup),
                             WrittenEntry(EntryKind::KeyValue, keyBytes, value.toUtf8()));
    } else if (prefs.entries[found].written) {
        prefs.written[prefs.entries[found].nameStart] = {keyBytes, value.toUtf8()};
    } else {
        prefs.entries[found] = WrittenEntry(EntryKind::KeyValue, keyBytes, value.toUtf8());
    }
    prefs.modified = true;
}

bool ClosePreferencesFile(FileStamp* stamp)
{
    bool ok = true;
    if (stamp)
        *stamp = FileStamp();
    if (prefs.modified || prefs.created) {
        std::unique_ptr<ReplacingFile> file = std::move(prefs.created);
        if (!file)
            file = StartReplacing(prefs.path);
        // A created file that received no value stays empty, as creating it emptied it.
        const QByteArray content = prefs.modified ? Serialise() : QByteArray();
        ok = file && file->write(content.constData(), content.size()) && file->commit();
        if (ok && stamp)
            *stamp = file->committedStamp();
    }
    prefs = OpenPreferences();
    return ok;
}
