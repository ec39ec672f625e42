// ParseInt on any UTF-16 text: never crashes, and agrees with a 64-bit reading of short decimals.
#include "base/text_helpers.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const int32_t value = ParseInt(text);
    bool ok = false;
    const qlonglong plain = text.toLongLong(&ok);
    // A plain decimal within 32 bits reads the same both ways.
    if (ok && !text.isEmpty() && text[0].isDigit() && plain <= INT32_MAX && value != int32_t(plain))
        std::abort();
    return 0;
}
