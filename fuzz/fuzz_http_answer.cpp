// The version server's answer as it arrives: any bytes give a value that is a field of the body.
#include "update/update_check.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray response(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString value = AnswerValue(response);
    if (value.contains(QLatin1Char('|')) || value.size() > response.size())
        std::abort();
    if (!value.isEmpty() && !QString::fromLatin1(response).contains(value))
        std::abort();
    return 0;
}
