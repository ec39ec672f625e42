// Reading a version server's HTTP response: where it ends, and the value its body carries.
#pragma once

#include <QByteArray>
#include <QString>

// The size of the whole response once all of it has arrived: the header's Content-Length or, for
// a chunked body, the end of its last chunk and trailers. -1 while the header is incomplete or
// gives no end, so that only the server's close ends the answer.
qsizetype CompleteResponseSize(const QByteArray& response);

// The second "|" field of the response's body (the bytes read as Latin-1), after the chunked
// transfer coding is undone. errorValue when the status is not 2xx, the chunked body is malformed
// or incomplete, or the body is in another transfer coding.
QString AnswerValue(const QByteArray& response, const QString& errorValue);
