/*
 * Builds the shared string table and looks texts up by group and key regardless of letter case.
 * LoadStringTable copies the built-in pairs into parallel key and value arrays, with one index
 * range per group. It sorts each group, indexes where each first character's run of keys begins,
 * overlays a language file's values, and only then replaces the table in use. GetText finds the
 * group, caching the last one, then walks that group's run for the key's first character.
 */
#include "lang/string_table.h"

#include "base/preferences_file.h"
#include "lang/built_in_texts.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

struct TextGroup
{
    QString name; // upper-cased
    int firstKey = 1;
    int lastKey = 0; // a group without texts has firstKey == lastKey + 1
    // Entry c: index of the group's first key (in sorted order) that starts with code unit c, or 0.
    std::array<int, 256> firstLetterIndex{};
};

// Index 0 of every array is a placeholder: group 0 has an empty name and no texts, key 0 is unused.
struct StringTable
{
    std::vector<TextGroup> groups{TextGroup{}};
    std::vector<QString> keys{QString()};
    std::vector<QString> values{QString()};
};

StringTable table;
int GroupCache = 0; // the group the previous lookup found; survives rebuilds

StringTable FillFromBuiltInTexts()
{
    StringTable t;
    for (const TextPair& pair : BuiltInTexts) {
        const QString key = pair.key.toString().toUpper();
        // The index of the last key stored so far: with the placeholder and three keys it is 3, so
        // a group opened now starts at 4.
        const int k = int(t.keys.size()) - 1;
        if (key == u"_END_")
            break;
        if (key == u"_GROUP_") {
            // Closes the group opened before; group 0 stays empty unless pairs come before the
            // first "_GROUP_".
            t.groups.back().lastKey = k;
            TextGroup group;
            group.name = pair.value.toString().toUpper();
            group.firstKey = k + 1;
            t.groups.push_back(std::move(group));
        } else {
            t.keys.push_back(key);
            t.values.push_back(pair.value.toString());
        }
    }
    t.groups.back().lastKey = int(t.keys.size()) - 1;
    return t;
}

// QString's ordering compares unsigned UTF-16 code units, the order the lookup relies on.
void SortAndIndex(StringTable& t, TextGroup& group)
{
    std::vector<std::pair<QString, QString>> entries;
    for (int k = group.firstKey; k <= group.lastKey; ++k)
        entries.emplace_back(t.keys[k], t.values[k]);
    // Stable, so among equal keys the earlier table entry stays first, and that is the one GetText
    // returns.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    char16_t previous = 0;
    for (int k = group.firstKey; k <= group.lastKey; ++k) {
        t.keys[k] = entries[k - group.firstKey].first;
        t.values[k] = entries[k - group.firstKey].second;
        const char16_t first = t.keys[k].isEmpty() ? 0 : t.keys[k][0].unicode();
        // Only the first key of each run sharing a first character is indexed. Characters from 256
        // up and empty keys get no entry, so such keys are never found.
        if (first != previous && first < 256)
            group.firstLetterIndex[first] = k;
        previous = first;
    }
}

void OverlayLanguageFile(StringTable& t, const QString& languageFile)
{
    // If the file does not open, the built-in values stay; the file is closed either way.
    if (OpenPreferencesFile(languageFile)) {
        for (std::size_t g = 1; g < t.groups.size(); ++g) {
            const TextGroup& group = t.groups[g];
            if (group.firstKey > group.lastKey)
                continue;
            SelectGroup(group.name);
            for (int k = group.firstKey; k <= group.lastKey; ++k)
                t.values[k] = ReadValue(t.keys[k], t.values[k]);
        }
    }
    ClosePreferencesFile();
}

char16_t UpperUnit(QChar c)
{
    return c.toUpper().unicode();
}

// Compares text, upper-cased unit by unit, with an upper-cased stored name without copying text.
int CompareUpper(QStringView text, const QString& upper)
{
    const qsizetype common = std::min(text.size(), upper.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = UpperUnit(text[i]);
        const char16_t b = upper[i].unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (text.size() == upper.size())
        return 0;
    return text.size() < upper.size() ? -1 : 1;
}

bool SelectCachedGroup(QStringView group)
{
    // An index cached from a larger earlier table could point past the end.
    if (GroupCache >= int(table.groups.size()))
        GroupCache = 0;
    // A miss searches from group 1 and leaves the cache at 0 when nothing matches, so group 0 is
    // never reported as found.
    if (CompareUpper(group, table.groups[GroupCache].name) != 0) {
        GroupCache = 0;
        for (std::size_t g = 1; g < table.groups.size(); ++g) {
            if (CompareUpper(group, table.groups[g].name) == 0) {
                GroupCache = int(g);
                break;
            }
        }
    }
    return GroupCache != 0;
}

} // namespace

int LoadStringTable(const QString& languageFile)
{
    StringTable t = FillFromBuiltInTexts();
    for (std::size_t g = 1; g < t.groups.size(); ++g)
        SortAndIndex(t, t.groups[g]);
    if (!languageFile.isEmpty())
        OverlayLanguageFile(t, languageFile);
    table = std::move(t);
    return 1;
}

QString GetText(QStringView group, QStringView key)
{
    if (!SelectCachedGroup(group))
        return StringNotFound;
    const TextGroup& found = table.groups[GroupCache];
    const char16_t first = key.isEmpty() ? 0 : UpperUnit(key[0]);
    if (first >= 256)
        return StringNotFound;
    // Keys are sorted, so the first key above the sought one ends the walk. For example,
    // GetText(u"zurir", u"hi2") starts at HI1, which sorts below it, and returns HI2's value.
    for (int k = found.firstLetterIndex[first]; k != 0 && k <= found.lastKey; ++k) {
        const int order = CompareUpper(key, table.keys[k]);
        if (order == 0)
            return table.values[k];
        if (order < 0)
            break;
    }
    return StringNotFound;
}
