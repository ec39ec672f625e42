// GetText over all built-in group/key pairs, beside a plain hash lookup of the same pairs as the
// yardstick for what a lookup may cost.
#include "lang/built_in_texts.h"
#include "lang/string_table.h"

#include <QHash>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

namespace {

// Walks BuiltInTexts as a flat list in which a "_GROUP_" entry's value names the group for the
// entries after it and "_END_" entries are skipped, so every other entry yields one (group, key)
// pair; entries before the first "_GROUP_" pair with an empty group.
std::vector<std::pair<QString, QString>> AllGroupKeyPairs()
{
    std::vector<std::pair<QString, QString>> pairs;
    QString group;
    for (const TextPair& pair : BuiltInTexts) {
        if (pair.key == u"_GROUP_")
            group = pair.value.toString();
        else if (pair.key != u"_END_")
            pairs.emplace_back(group, pair.key.toString());
    }
    return pairs;
}

void GetTextAllPairs(benchmark::State& state)
{
    LoadStringTable(QString());
    const auto pairs = AllGroupKeyPairs();
    for (auto _ : state) {
        for (const auto& [group, key] : pairs)
            benchmark::DoNotOptimize(GetText(group, key));
    }
    // Items are iterations times pairs, so the reported rate is per lookup.
    state.SetItemsProcessed(state.iterations() * qint64(pairs.size()));
}

void PlainHashAllPairs(benchmark::State& state)
{
    const auto pairs = AllGroupKeyPairs();
    QHash<QString, QString> hash;
    QStringList keys;
    for (const auto& [group, key] : pairs) {
        // Keys are joined with '/' before the timed loop, so only the hash lookup is timed, and
        // the values are GetText's own results.
        keys.append(group + QLatin1Char('/') + key);
        hash.insert(keys.back(), GetText(group, key));
    }
    for (auto _ : state) {
        for (const QString& key : keys)
            benchmark::DoNotOptimize(hash.value(key));
    }
    state.SetItemsProcessed(state.iterations() * qint64(keys.size()));
}

} // namespace

BENCHMARK(GetTextAllPairs);
BENCHMARK(PlainHashAllPairs);

BENCHMARK_MAIN();
