// Reading a version server's response as bytes: where the answer ends, and the value it carries.
#include "update/http_answer.h"

#include <QTest>

// Runs CompleteResponseSize and AnswerValue on byte arrays in memory, with no socket, so each row
// pins down one parsing rule exactly.
class TestHttpAnswer : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // complete: the response up to its end, or "" when nothing in it tells where it ends;
    // after: bytes that follow it (the start of whatever the server sends next).
    void whereTheAnswerEnds_data()
    {
        QTest::addColumn<QByteArray>("complete");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("ends");
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        // Worked size: the 17-byte status line, the 19-byte length line, the 2-byte blank line and
        // the 3-byte body make 41, so 41 is expected.
        QTest::newRow("length reached") << ok + "Content-Length: 3\r\n\r\nx|1" << QByteArray() << true;
        // The four trailing bytes are fed in too, yet the result stays 41: the size stops where
        // the declared length ends, not where the buffer ends.
        QTest::newRow("bytes past the length") << ok + "Content-Length: 3\r\n\r\nx|1" << QByteArray("|2\r\n") << true;
        // With length 0 the blank line alone completes the answer, and "x|1" counts as the start
        // of the next one.
        QTest::newRow("length 0") << ok + "Content-Length: 0\r\n\r\n" << QByteArray("x|1") << true;
        // The header name is matched without regard to case, and blanks around the number are
        // skipped.
        QTest::newRow("small letters and blanks")
            << ok + "Server: t\r\ncontent-length:  3 \r\n\r\nx|1" << QByteArray("9") << true;
        // Nine digits are read even with leading zeros, while the ten-digit row below is refused
        // although its value is also 3, so the count of digits decides.
        QTest::newRow("nine digits") << ok + "Content-Length: 000000003\r\n\r\nx|1" << QByteArray("9") << true;
        QTest::newRow("two lengths that agree")
            << ok + "Content-Length: 3\r\nContent-Length: 3\r\n\r\nx|1" << QByteArray("9") << true;
        // A length that is not a number is passed over, and the readable one still ends the
        // answer.
        QTest::newRow("an unreadable length beside a good one")
            << ok + "Content-Length: 3\r\nContent-Length: three\r\n\r\nx|1" << QByteArray("9") << true;
        // Two lengths that disagree say nothing about the end, whichever comes first: only the
        // server's close ends the answer.
        QTest::newRow("two lengths, the larger last")
            << ok + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nx|1|2" << QByteArray() << false;
        QTest::newRow("two lengths, the smaller last")
            << ok + "Content-Length: 5\r\nContent-Length: 3\r\n\r\nx|1|2" << QByteArray() << false;
        QTest::newRow("ten digits") << ok + "Content-Length: 0000000003\r\n\r\nx|1" << QByteArray() << false;
        QTest::newRow("a negative length") << ok + "Content-Length: -3\r\n\r\nx|1" << QByteArray() << false;
        // Without a length or chunks, -1 tells the caller to read until the server closes.
        QTest::newRow("no length") << ok + "Server: t\r\n\r\nx|1" << QByteArray() << false;
        // There is no blank line yet, so even a length of 0 cannot end a header that has not
        // ended.
        QTest::newRow("header not complete") << ok + "Content-Length: 0\r\n" << QByteArray() << false;
        // The zero-size chunk and the empty line after it end the answer, and the "9" after them
        // is left out of the size.
        QTest::newRow("chunks") << ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nx|1\r\n0\r\n\r\n"
                                << QByteArray("9") << true;
        // With chunked coding the Content-Length of 1 is ignored, and the end is found from the
        // chunks.
        QTest::newRow("chunks win over a length")
            << ok + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nx|1\r\n0\r\n\r\n"
            << QByteArray() << true;
        QTest::newRow("chunks with a trailer") << ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nx|1\r\n0\r\nX: y\r\n\r\n"
                                               << QByteArray("9") << true;
        // The zero-size chunk alone is not enough, because the empty line that closes the trailer
        // must also have arrived.
        QTest::newRow("chunks without their last empty line")
            << ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nx|1\r\n0\r\n"
            << QByteArray() << false;
        // A coding other than chunked leaves the end unknown, even beside a Content-Length.
        QTest::newRow("a coding that is not read")
            << ok + "Transfer-Encoding: gzip\r\nContent-Length: 3\r\n\r\nx|1" << QByteArray() << false;
        QTest::newRow("chunks twice") << ok + "Transfer-Encoding: chunked, chunked\r\nContent-Length: 3\r\n\r\nx|1"
                                      << QByteArray() << false;
    }

    void whereTheAnswerEnds()
    {
        QFETCH(QByteArray, complete);
        QFETCH(QByteArray, after);
        QFETCH(bool, ends);
        // The extra bytes are always appended, so a function that returned the buffer size would
        // fail every row that has them.
        QCOMPARE(CompleteResponseSize(complete + after), ends ? complete.size() : -1);
    }

    void valueOfTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QString>("value");
        // The value is the second "|" field of the body, so "x|0.3|y" gives "0.3".
        QTest::newRow("200") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nx|0.3|y")
                             << QStringLiteral("0.3");
        QTest::newRow("204 without a reason") << QByteArray("HTTP/1.1 204\r\n\r\nx|0.4") << QStringLiteral("0.4");
        // Any status outside 2xx gives the fallback passed in, whatever the body says.
        QTest::newRow("301") << QByteArray("HTTP/1.1 301 Moved\r\n\r\nx|0.3") << QStringLiteral("ERR");
        QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found\r\n\r\nx|0.3") << QStringLiteral("ERR");
        QTest::newRow("500") << QByteArray("HTTP/1.0 500 Oops\r\n\r\nx|0.3") << QStringLiteral("ERR");
        QTest::newRow("four-digit status") << QByteArray("HTTP/1.1 2000 OK\r\n\r\nx|0.3") << QStringLiteral("ERR");
        QTest::newRow("status not a number") << QByteArray("HTTP/1.1 2x0 OK\r\n\r\nx|0.3") << QStringLiteral("ERR");
        // A status line of exactly "HTTP/x.y" and three digits, with nothing after it: a success with
        // an empty body (the bytes after the first three, which hold no "|").
        QTest::newRow("status line alone") << QByteArray("HTTP/1.1 200") << QString();
        // Two status digits are neither a status nor a body, so the fallback comes back.
        QTest::newRow("status line cut short") << QByteArray("HTTP/1.1 20") << QStringLiteral("ERR");
        // Dropping the first three bytes, "abc", leaves "|0.5|", whose second field is "0.5".
        QTest::newRow("no status line, no header end") << QByteArray("abc|0.5|") << QStringLiteral("0.5");
        // Each byte maps to one character as Latin-1, so 0xE9 becomes "é".
        QTest::newRow("Latin-1 body") << QByteArray("HTTP/1.1 200 OK\r\n\r\nx|\xE9t\xE9") << QStringLiteral("été");
        // Chunk data is joined before splitting, so "x|0" and ".6" give "x|0.6", and the ";ext=1"
        // after the size is ignored.
        QTest::newRow("chunks joined")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nx|0\r\n2;ext=1\r\n.6\r\n0\r\n\r\n")
            << QStringLiteral("0.6");
        // Chunk sizes are hexadecimal: "A" is 10, exactly the length of "x|0.7|abcd".
        QTest::newRow("chunk sizes in capitals")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nA\r\nx|0.7|abcd\r\n0\r\n\r\n")
            << QStringLiteral("0.7");
        QTest::newRow("chunks not complete")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nx|0.8") << QStringLiteral("ERR");
        // The size says 3 but 5 bytes come before the line end, so the chunks do not parse and the
        // fallback is returned.
        QTest::newRow("chunk longer than its size")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nx|0.8\r\n0\r\n\r\n")
            << QStringLiteral("ERR");
        QTest::newRow("chunk size not a number")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nx|0.8\r\n0\r\n\r\n")
            << QStringLiteral("ERR");
        QTest::newRow("a coding that is not read")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nx|0.8") << QStringLiteral("ERR");
    }

    void valueOfTheAnswer()
    {
        QFETCH(QByteArray, response);
        // QTEST compares the result with the "value" column of the current row.
        QTEST(AnswerValue(response, QStringLiteral("ERR")), "value");
    }
};

QTEST_MAIN(TestHttpAnswer)
#include "test_http_answer.moc"
