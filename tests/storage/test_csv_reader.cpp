// Reading CSV records: encodings and line ends, RFC 4180 quoting, line numbers, files refused, and
// memory bounded by the record rather than the file.
#include "storage/csv_reader.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(CsvStatus)

namespace {

// Each record as its fields joined by "|" behind its line number: "3: a|b".
QStringList Records(QIODevice& device, CsvStatus* status = nullptr, int* failedLine = nullptr,
                    QChar* separator = nullptr)
{
    CsvReader reader(device);
    QStringList out;
    CsvRecord record;
    while (reader.next(record))
        out << QString::number(record.line) + u": "_s + record.fields.join(u'|');
    if (status)
        *status = reader.status();
    if (failedLine)
        *failedLine = reader.failedLine();
    if (separator)
        *separator = reader.separator();
    return out;
}

QStringList Records(const QByteArray& bytes, CsvStatus* status = nullptr, int* failedLine = nullptr,
                    QChar* separator = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Records(buffer, status, failedLine, separator);
}

// Row n of RowSource: rows of different lengths, so that chunk ends fall between a CR and its LF
// and between two doubled quotes too.
QByteArray SourceRow(int n)
{
    return "2025-01-01,\"Squat \"\"x\"\"\"," + QByteArray::number(n) + "\r\n";
}

// A file of `rows` SourceRow lines, made as it is read and never whole in memory;
// with failAt the device reports an error once that many bytes were read.
class RowSource : public QIODevice
{
  public:
    RowSource(int rows, qint64 failAt = -1) : rows_(rows), failAt_(failAt) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 pulled() const { return pulled_; }

  protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (failAt_ >= 0 && pulled_ >= failAt_)
            return -1;
        qint64 done = 0;
        while (done < max) {
            if (pending_.isEmpty()) {
                if (next_ >= rows_)
                    break;
                pending_ = SourceRow(next_++);
            }
            const qint64 n = std::min<qint64>(max - done, pending_.size());
            memcpy(data + done, pending_.constData(), size_t(n));
            pending_.remove(0, n);
            done += n;
        }
        pulled_ += done;
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    int rows_;
    qint64 failAt_;
    int next_ = 0;
    QByteArray pending_;
    qint64 pulled_ = 0;
};

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work_;

  private Q_SLOTS:
    void init() { work_ = std::make_unique<TestWorkdir>(false); }
    void cleanup() { work_.reset(); }

    // The same records whatever encoding and line ends the file uses.
    void encodingsAndLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("lineEnd");
        const QString text = u"Date,Übung\n2025-08-25,\"Kniebeugen, tief\"\n2025-08-26,\"zwei\nZeilen\"\n"_s;
        auto encoded = [](const QString& t, QStringConverter::Encoding encoding, const char* lineEnd) {
            QString withEnds = t;
            withEnds.replace(u'\n', QString::fromLatin1(lineEnd));
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            return QByteArray(encoder.encode(withEnds));
        };
        const QString lf = u"\n"_s, crlf = u"\r\n"_s, cr = u"\r"_s;
        QTest::newRow("UTF-8, LF") << text.toUtf8() << lf;
        QTest::newRow("UTF-8, CR LF") << encoded(text, QStringConverter::Utf8, "\r\n").mid(3) << crlf;
        QTest::newRow("UTF-8 with a mark, CR LF") << encoded(text, QStringConverter::Utf8, "\r\n") << crlf;
        QTest::newRow("UTF-8, CR alone") << encoded(text, QStringConverter::Utf8, "\r").mid(3) << cr;
        QTest::newRow("UTF-16LE with a mark, CR LF") << encoded(text, QStringConverter::Utf16LE, "\r\n") << crlf;
        QTest::newRow("UTF-16BE with a mark, LF") << encoded(text, QStringConverter::Utf16BE, "\n") << lf;
        QTest::newRow("UTF-16LE without a mark") << encoded(text, QStringConverter::Utf16LE, "\r\n").mid(2) << crlf;
        QTest::newRow("UTF-16BE without a mark") << encoded(text, QStringConverter::Utf16BE, "\n").mid(2) << lf;
    }

    void encodingsAndLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, lineEnd);
        CsvStatus status = CsvStatus::Reading;
        const QStringList records = Records(bytes, &status);
        QCOMPARE(status, CsvStatus::End);
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0], u"1: Date|Übung"_s);
        QCOMPARE(records[1], u"2: 2025-08-25|Kniebeugen, tief"_s);
        // A line break inside quotes is kept as the file writes it, and counts as a line.
        QCOMPARE(records[2], u"3: 2025-08-26|zwei"_s + lineEnd + u"Zeilen"_s);
    }

    void quoting_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("commas inside quotes")
            << QByteArray("a,\"b,c\",d") << QStringList{u"1: a|b,c|d"_s} << QChar(u',');
        QTest::newRow("doubled quotes") << QByteArray("\"say \"\"hi\"\"\",\"\"\"\"")
                                        << QStringList{u"1: say \"hi\"|\""_s} << QChar(u',');
        QTest::newRow("a line break inside quotes") << QByteArray("\"two\r\nlines\",x\r\nnext\r\n")
                                                    << QStringList{u"1: two\r\nlines|x"_s, u"3: next"_s} << QChar(u',');
        QTest::newRow("empty fields") << QByteArray(",,\r\n\"\",x") << QStringList{u"1: ||"_s, u"2: |x"_s}
                                      << QChar(u',');
        QTest::newRow("blank lines skipped, still counted")
            << QByteArray("a\r\n\r\n  \t \r\nb\n\n") << QStringList{u"1: a"_s, u"4: b"_s} << QChar(u',');
        QTest::newRow("a quoted blank is a record") << QByteArray("\" \"\n") << QStringList{u"1:  "_s} << QChar(u',');
        QTest::newRow("a quote inside an unquoted field")
            << QByteArray("ab\"c,d") << QStringList{u"1: ab\"c|d"_s} << QChar(u',');
        QTest::newRow("text after the closing quote")
            << QByteArray("\"ab\"c,d") << QStringList{u"1: abc|d"_s} << QChar(u',');
        QTest::newRow("semicolons") << QByteArray("a;b;\"c;d\"\n1,5;2;x,y")
                                    << QStringList{u"1: a|b|c;d"_s, u"2: 1,5|2|x,y"_s} << QChar(u';');
        QTest::newRow("commas outnumber semicolons")
            << QByteArray("a,b;c,d") << QStringList{u"1: a|b;c|d"_s} << QChar(u',');
        QTest::newRow("separators inside quotes do not count")
            << QByteArray("\"a;b;c\",d\n") << QStringList{u"1: a;b;c|d"_s} << QChar(u',');
        QTest::newRow("a line break inside quotes before the separators")
            << QByteArray("\"x\r\ny\";a;b,c\r\n") << QStringList{u"1: x\r\ny|a|b,c"_s} << QChar(u';');
    }

    void quoting()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QFETCH(QChar, separator);
        CsvStatus status = CsvStatus::Reading;
        QChar chosen;
        QCOMPARE(Records(bytes, &status, nullptr, &chosen), records);
        QCOMPARE(status, CsvStatus::End);
        QCOMPARE(chosen, separator);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CsvStatus>("status");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("recordsBefore");
        QTest::newRow("no bytes") << QByteArray() << CsvStatus::Empty << 0 << 0;
        QTest::newRow("a mark alone") << QByteArray("\xEF\xBB\xBF") << CsvStatus::Empty << 0 << 0;
        QTest::newRow("a UTF-16 mark alone") << QByteArray("\xFF\xFE") << CsvStatus::Empty << 0 << 0;
        QTest::newRow("blank lines alone") << QByteArray("\r\n  \r\n\n") << CsvStatus::Empty << 0 << 0;
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << CsvStatus::NotText << 1
                                   << 0;
        QTest::newRow("a zip archive") << QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) << CsvStatus::NotText << 1 << 0;
        QTest::newRow("a control character on line 3")
            << QByteArray("Date\r\nok\r\nbad\x01here\r\n") << CsvStatus::NotText << 3 << 2;
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("Date\nKniebeugen \xFC\n") << CsvStatus::NotText << 2 << 1;
        QTest::newRow("a quote that never ends")
            << QByteArray("a\nb,\"open\nstill\nopen\n") << CsvStatus::UnendedQuote << 2 << 1;
        QTest::newRow("a record past the bound")
            << QByteArray("a\n\"" + QByteArray(CsvReader::MaxRecordChars + 10, 'x') + "\"\n")
            << CsvStatus::RecordTooLong << 2 << 1;
    }

    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(CsvStatus, status);
        QFETCH(int, line);
        QFETCH(int, recordsBefore);
        CsvStatus got = CsvStatus::Reading;
        int failedLine = -1;
        QCOMPARE(Records(bytes, &got, &failedLine).size(), recordsBefore);
        QCOMPARE(got, status);
        if (status != CsvStatus::Empty)
            QCOMPARE(failedLine, line);
    }

    // A long file is read a chunk ahead of the record returned, never whole.
    void readsAsItGoes()
    {
        const int rows = 200000;
        RowSource source(rows);
        CsvReader reader(source);
        CsvRecord record;
        qint64 consumed = 0;
        qint64 mostAhead = 0;
        int count = 0;
        while (reader.next(record)) {
            ++count;
            QCOMPARE(record.line, count);
            QCOMPARE(record.fields.value(2), QString::number(count - 1));
            QCOMPARE(record.fields.value(1), u"Squat \"x\""_s);
            consumed += SourceRow(count - 1).size();
            mostAhead = std::max(mostAhead, source.pulled() - consumed);
        }
        QCOMPARE(reader.status(), CsvStatus::End);
        QCOMPARE(count, rows);
        QVERIFY2(mostAhead <= 2 * 64 * 1024, qPrintable(QString::number(mostAhead)));
    }

    void deviceErrorIsReported()
    {
        RowSource source(100000, 200000);
        CsvStatus status = CsvStatus::Reading;
        const QStringList records = Records(source, &status);
        QCOMPARE(status, CsvStatus::ReadFailed);
        QVERIFY(!records.isEmpty());
    }
};

QTEST_MAIN(TestCsvReader)
#include "test_csv_reader.moc"
