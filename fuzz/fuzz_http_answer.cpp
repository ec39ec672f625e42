// The version server's answer as it arrives: any bytes give the error value or a field of the body
// without "|", made of the response's characters in their order; and a body sent in chunks means
// what it means sent whole.
#include "update/http_answer.h"

#include <cstdlib>

namespace {

const QString Error = QStringLiteral("Error");

// Whether every character of part appears in whole, in the same order.
bool IsSubsequence(const QString& part, const QString& whole)
{
    qsizetype at = 0;
    for (const QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

// body in chunks whose sizes the body's own bytes choose, some with an extension, and a trailer.
QByteArray Chunked(const QByteArray& body)
{
    QByteArray coded = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (qsizetype at = 0; at < body.size();) {
        const QByteArray chunk = body.mid(at, 1 + uchar(body[at]) % 13);
        coded += QByteArray::number(chunk.size(), 16) + (chunk.size() % 2 ? ";x=\"1\"" : "") + "\r\n" + chunk + "\r\n";
        at += chunk.size();
    }
    return coded + "0\r\nX-Trailer: t\r\n\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString value = AnswerValue(bytes, Error);
    if (value != Error && (value.contains(QLatin1Char('|')) || !IsSubsequence(value, QString::fromLatin1(bytes))))
        std::abort();
    CompleteResponseSize(bytes);

    const QByteArray chunked = Chunked(bytes);
    if (CompleteResponseSize(chunked) != chunked.size())
        std::abort();
    if (AnswerValue(chunked, Error) != AnswerValue("HTTP/1.1 200 OK\r\n\r\n" + bytes, Error))
        std::abort();
    return 0;
}
