// The string-table overlay from any language file: every lookup afterwards gives a text.
#include "fuzz_support.h"

#include "lang/string_table.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterScratchFolder();
    WriteScratchFile(QStringLiteral("fuzz.txt"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    LoadStringTable(QStringLiteral("fuzz.txt"));
    // Loading the fuzzed file must still leave this lookup giving StringNotFound; any other answer
    // aborts the run.
    if (GetText(u"Errors", u"Nothing") != StringNotFound)
        std::abort();
    // Lookups in a differently cased group only have to return, whatever they find.
    for (const char16_t* key : {u"Title", u"Image", u"Config2"})
        (void)GetText(u"ERRORS", key);
    const QString hello = GetText(u"zurir", u"hi1");
    (void)FillPlaceholders(hello, QStringLiteral("a"), QStringLiteral("b"));
    // After loading with an empty name, Errors/Title must read "Fehler" again, so nothing the
    // fuzzed file set may outlast this call.
    LoadStringTable(QString());
    if (GetText(u"Errors", u"Title") != QStringLiteral("Fehler"))
        std::abort();
    return 0;
}
