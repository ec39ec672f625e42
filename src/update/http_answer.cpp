// A version server is usually a script behind a web server: its answer may come in chunks, and an
// error page comes with a status that says so. Both are read here, so that neither a chunk size
// nor a piece of an error page is ever taken for the answer.
#include "update/http_answer.h"

#include "base/text_helpers.h"

#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <limits>

namespace {

constexpr QByteArrayView HeaderEnd = "\r\n\r\n";
constexpr QByteArrayView LineEnd = "\r\n";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether the status line reports success (2xx). A response that does not begin with "HTTP/"
// has no status line, and nothing to refuse.
bool StatusIsSuccess(QByteArrayView response)
{
    if (!response.startsWith("HTTP/"))
        return true;
    const qsizetype lineEnd = response.indexOf('\n');
    const QByteArrayView line = lineEnd < 0 ? response : response.first(lineEnd);
    const qsizetype space = line.indexOf(' ');
    if (space < 0 || line.size() < space + 4)
        return false;
    const QByteArrayView code = line.sliced(space + 1, 3);
    const bool threeDigits = std::all_of(code.begin(), code.end(), IsDigit);
    const bool codeEnds = line.size() == space + 4 || line[space + 4] == ' ' || line[space + 4] == '\r';
    return threeDigits && codeEnds && code[0] == '2';
}

// The header's field lines, the status line left out, each without its line end.
QList<QByteArrayView> FieldLines(QByteArrayView header)
{
    QList<QByteArrayView> lines;
    qsizetype at = header.indexOf('\n');
    while (at >= 0) {
        const qsizetype next = header.indexOf('\n', at + 1);
        lines.append(header.sliced(at + 1, (next < 0 ? header.size() : next) - at - 1).trimmed());
        at = next;
    }
    return lines;
}

// The value of a field line whose name is name, or a null view for any other line.
QByteArrayView FieldValue(QByteArrayView line, QByteArrayView name)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) != 0)
        return {};
    return line.sliced(colon + 1).trimmed();
}

// The value of a Content-Length field line, or -1 when line is another field or malformed.
qsizetype ContentLength(QByteArrayView line)
{
    const QByteArrayView digits = FieldValue(line, "Content-Length");
    if (digits.isEmpty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), IsDigit))
        return -1;
    return digits.toLongLong();
}

enum class Coding
{
    Plain,
    Chunked,
    Unreadable, // a transfer coding the check cannot undo
};

// All Transfer-Encoding fields together form one list of codings; only "chunked" alone is read.
Coding BodyCoding(QByteArrayView header)
{
    QList<QByteArrayView> codings;
    for (const QByteArrayView line : FieldLines(header)) {
        const QByteArrayView value = FieldValue(line, "Transfer-Encoding");
        for (qsizetype at = 0; !value.isNull() && at <= value.size();) {
            const qsizetype comma = value.indexOf(',', at);
            const qsizetype end = comma < 0 ? value.size() : comma;
            const QByteArrayView coding = value.sliced(at, end - at).trimmed();
            if (!coding.isEmpty())
                codings.append(coding);
            at = end + 1;
        }
    }
    if (codings.isEmpty())
        return Coding::Plain;
    if (codings.size() == 1 && codings.front().compare("chunked", Qt::CaseInsensitive) == 0)
        return Coding::Chunked;
    return Coding::Unreadable;
}

enum class Chunks
{
    Complete,
    Incomplete,
    Malformed,
};

// The size a chunk's size line gives: hexadecimal digits, then optionally blanks and an extension
// after ";", which is ignored. -1 when the line is anything else.
qint64 ChunkSize(QByteArrayView line)
{
    qint64 size = 0;
    qsizetype at = 0;
    for (; at < line.size() && HexValue(line[at]) >= 0; ++at) {
        size = size * 16 + HexValue(line[at]);
        // No chunk this large fits into an answer the check reads.
        if (size > std::numeric_limits<qint32>::max())
            return -1;
    }
    if (at == 0)
        return -1;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    return at == line.size() || line[at] == ';' ? size : -1;
}

// Undoes the chunked transfer coding: each chunk is its size line, its bytes and CR LF; a chunk of
// size 0 ends the chunks, and the trailer fields after it, up to an empty line, are ignored. On
// Complete, body holds the joined chunks and end the length of the coded body.
Chunks DecodeChunks(QByteArrayView coded, QByteArray& body, qsizetype& end)
{
    body.clear();
    qsizetype at = 0;
    for (;;) {
        const qsizetype sizeEnd = coded.indexOf(LineEnd, at);
        if (sizeEnd < 0)
            return Chunks::Incomplete;
        const qint64 size = ChunkSize(coded.sliced(at, sizeEnd - at));
        if (size < 0)
            return Chunks::Malformed;
        at = sizeEnd + LineEnd.size();
        if (size == 0)
            break;
        if (coded.size() - at < size + LineEnd.size())
            return Chunks::Incomplete;
        if (coded.sliced(at + size, LineEnd.size()) != LineEnd)
            return Chunks::Malformed;
        body.append(coded.sliced(at, size));
        at += size + LineEnd.size();
    }
    for (;;) {
        const qsizetype trailerEnd = coded.indexOf(LineEnd, at);
        if (trailerEnd < 0)
            return Chunks::Incomplete;
        const bool emptyLine = trailerEnd == at;
        at = trailerEnd + LineEnd.size();
        if (emptyLine) {
            end = at;
            return Chunks::Complete;
        }
    }
}

} // namespace

qsizetype CompleteResponseSize(const QByteArray& response)
{
    const qsizetype headerEnd = response.indexOf(HeaderEnd);
    if (headerEnd < 0)
        return -1;
    const QByteArrayView header = QByteArrayView(response).first(headerEnd);
    const qsizetype bodyStart = headerEnd + HeaderEnd.size();
    // A chunked body ends with its last chunk, whatever Content-Length says.
    switch (BodyCoding(header)) {
    case Coding::Chunked: {
        QByteArray body;
        qsizetype end = 0;
        const Chunks chunks = DecodeChunks(QByteArrayView(response).sliced(bodyStart), body, end);
        return chunks == Chunks::Complete ? bodyStart + end : -1;
    }
    case Coding::Unreadable:
        return -1;
    case Coding::Plain:
        break;
    }
    qsizetype length = -1;
    for (const QByteArrayView line : FieldLines(header)) {
        const qsizetype value = ContentLength(line);
        if (value < 0)
            continue;
        // Two lengths that disagree say nothing.
        if (length >= 0 && value != length)
            return -1;
        length = value;
    }
    return length < 0 ? -1 : bodyStart + length;
}

QString AnswerValue(const QByteArray& response, const QString& errorValue)
{
    if (!StatusIsSuccess(response))
        return errorValue;
    const qsizetype headerEnd = response.indexOf(HeaderEnd);
    // Without a header end, the body is what follows the first three characters.
    QByteArray body = headerEnd < 0 ? response.mid(3) : response.sliced(headerEnd + HeaderEnd.size());
    if (headerEnd >= 0) {
        switch (BodyCoding(QByteArrayView(response).first(headerEnd))) {
        case Coding::Chunked: {
            QByteArray joined;
            qsizetype end = 0;
            if (DecodeChunks(body, joined, end) != Chunks::Complete)
                return errorValue;
            body = joined;
            break;
        }
        case Coding::Unreadable:
            return errorValue;
        case Coding::Plain:
            break;
        }
    }
    return SplitField(QString::fromLatin1(body), 2, QLatin1Char('|'));
}
