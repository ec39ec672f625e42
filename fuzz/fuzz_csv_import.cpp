// Reading a history from any bytes: never a crash, a refused file hands on nothing, and what is
// handed on is fit for the days: dates in order and not after this week, items that split back
// into their fields, diaries whose line breaks are CR LF.
#include "fuzz_support.h"

#include "base/today.h"
#include "storage/csv_import.h"
#include "training/calendar.h"

#include <QBuffer>
#include <cstdlib>

static void Check(bool condition)
{
    if (!condition)
        std::abort();
}

static bool OnlyPairedLineBreaks(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return false;
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            return false;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterScratchFolder();
    const QDate today(2025, 9, 3);
    PinToday(today);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Odd sizes read the units Strong's comma form leaves unsaid as pounds and miles.
    const CsvImport result = ReadCsvImport(buffer, ImportOptions{size % 2 == 1});

    Check(result.problems.size() <= size_t(MaxListedProblems));
    if (result.status != ImportStatus::Read) {
        Check(result.days.empty());
        return 0;
    }
    QDate previous;
    for (const ImportedDay& day : result.days) {
        Check(day.date.isValid() && day.date > previous && day.date <= today.addDays(4));
        previous = day.date;
        Check(OnlyPairedLineBreaks(day.diary));
        for (const ImportedItem& item : day.items) {
            const QString text = DayItemText(item);
            Check(DayItems(text).size() == 1 && !text.contains(u'\r') && !text.contains(u'\n'));
            Check(ItemField(text, 1) == item.name && ItemField(text, 4) == item.description);
        }
    }
    return 0;
}
