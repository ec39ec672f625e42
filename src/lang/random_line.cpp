#include "lang/string_table.h"

#include <chrono>
#include <random>

static std::mt19937& Generator()
{
    // Seeded from the clock on first use, so runs differ unless a test seeds it.
    static std::mt19937 generator(quint32(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void SeedRandom(quint32 seed)
{
    Generator().seed(seed);
}

QString PickRandomLine(const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    std::uniform_int_distribution<qsizetype> pick(0, lines.size() - 1);
    return lines[pick(Generator())];
}
