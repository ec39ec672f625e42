// The text file layer: reading lines in every line-end form, the byte and 32-bit fields, sizes,
// and creating files so that a failed save never damages the file it replaces.
#include "storage/file_size_limit.h"
#include "storage/text_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A relative path, used by every test. Several tests afterwards check that the saved folder holds
// only this one file.
const QString SampleName = QStringLiteral("saved/sample.txt");
// Content of a file that already exists before a save. Tests compare against it byte for byte to
// show a failed or unfinished save left it untouched.
const QByteArray OldBytes = Utf16Le(QStringLiteral("$0.2\r\nold content\r\n"));

// Builds UTF-16LE bytes straight from code units, low byte first, so that U+0000 and unpaired
// surrogates can be placed exactly. For example, 0xD800 becomes the bytes 00 D8.
QByteArray Units(std::initializer_list<char16_t> units)
{
    QByteArray bytes;
    for (char16_t u : units) {
        bytes.append(char(u & 0xFF));
        bytes.append(char(u >> 8));
    }
    return bytes;
}

// Every line of the file as the loaders read them: a mark skipped, then lines until the end.
QStringList ReadAllLines(const QString& path)
{
    // A failed open returns a marker line, not an empty list, so it cannot pass for the "empty
    // file" row, which expects no lines.
    TextFile file = OpenTextFile(path);
    if (!file)
        return {QStringLiteral("<not opened>")};
    SkipByteOrderMark(*file);
    QStringList lines;
    while (!IsAtEnd(*file))
        lines.append(ReadTextLine(*file));
    // Past the end every read is empty.
    if (!ReadTextLine(*file).isEmpty() || ReadFileByte(*file) != 0 || ReadFileInt32(*file) != 0)
        lines.append(QStringLiteral("<read past the end>"));
    CloseTextFile(file);
    return lines;
}

// Hidden and System are included so that a leftover temporary file, even one whose name starts
// with a dot, shows up in the comparisons.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Needed so that ByteOrderMark can serve as a QTest data column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(ByteOrderMark)

class TestTextFile : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        const QString a = QStringLiteral("a");
        const QString b = QStringLiteral("b");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << Utf16Le(QStringLiteral("a\r\nb\r\n")) << QStringList{a, b};
        QTest::newRow("last line without line end") << Utf16Le(QStringLiteral("a\r\nb")) << QStringList{a, b};
        QTest::newRow("lone CR") << Utf16Le(QStringLiteral("a\rb")) << QStringList{a, b};
        QTest::newRow("lone LF") << Utf16Le(QStringLiteral("a\nb")) << QStringList{a, b};
        // LF followed by CR is not merged into one line end the way CR LF is, so an empty line
        // appears between a and b.
        QTest::newRow("LF CR is two line ends") << Utf16Le(QStringLiteral("a\n\rb")) << QStringList{a, QString(), b};
        QTest::newRow("U+0000 ends a line") << Units({u'a', 0, u'b'}) << QStringList{a, b};
        // A CR as the last unit ends the line but does not add an empty line after it.
        QTest::newRow("CR at the very end") << Utf16Le(QStringLiteral("a\r")) << QStringList{a};
        QTest::newRow("empty lines") << Utf16Le(QStringLiteral("\r\n\r\na")) << QStringList{QString(), QString(), a};
        QTest::newRow("mark FF FE") << QByteArray("\xFF\xFE") + Utf16Le(QStringLiteral("a\r\nb")) << QStringList{a, b};
        QTest::newRow("mark FE FF, still read as UTF-16LE")
            << QByteArray("\xFE\xFF") + Utf16Le(QStringLiteral("a")) << QStringList{a};
        QTest::newRow("mark EF BB BF, still read as UTF-16LE")
            << QByteArray("\xEF\xBB\xBF") + Utf16Le(QStringLiteral("ab")) << QStringList{QStringLiteral("ab")};
        // FF followed by 00 is not the FF FE mark, so it is read as the unit U+00FF.
        QTest::newRow("no mark: FF alone stays") << QByteArray("\xFF\x00", 2) << QStringList{QStringLiteral("\u00FF")};
        // Five bytes: the fifth byte cannot form a unit and is ignored.
        QTest::newRow("odd byte at the end is dropped")
            << Utf16Le(QStringLiteral("ab")) + 'x' << QStringList{QStringLiteral("ab")};
        // The odd byte after the CR LF keeps the file from being at its end, so one more read
        // yields an empty line.
        QTest::newRow("odd byte after the last line end")
            << Utf16Le(QStringLiteral("a\r\n")) + 'x' << QStringList{a, QString()};
        // One byte is not at the end yet, but forms no unit, so the single line read is empty.
        QTest::newRow("single byte") << QByteArray("x") << QStringList{QString()};
        QTest::newRow("lone surrogates pass unchanged")
            << Units({0xD800, u'a', 0xDC00}) << QStringList{QString(QChar(0xD800)) + a + QChar(0xDC00)};
        QTest::newRow("non-Latin text") << Utf16Le(QStringLiteral("Übung ß\u4E2D\r\n"))
                                        << QStringList{QStringLiteral("Übung ß\u4E2D")};

        // The buffer holds 4096 bytes: line ends, pairs and units that straddle its edge.
        const QString unitsBeforeEdge(2047, u'x');
        // 2047 units take 4094 bytes, so CR fills the last two bytes of the first buffer and LF
        // starts the next one. The pair must still count as one line end.
        QTest::newRow("CR LF across the buffer edge")
            << Utf16Le(unitsBeforeEdge + QStringLiteral("\r\ny")) << QStringList{unitsBeforeEdge, QStringLiteral("y")};
        // The CR ends the first buffer. Checking for a following LF must not swallow the y that
        // starts the next buffer.
        QTest::newRow("lone CR at the buffer edge")
            << Utf16Le(unitsBeforeEdge + QStringLiteral("\ry")) << QStringList{unitsBeforeEdge, QStringLiteral("y")};
        const QString longLine(100000, u'z');
        // The 3-byte mark shifts every unit by one byte, so the 4096-byte buffers split units. The
        // line is 200000 bytes long.
        QTest::newRow("long line, units split by the buffer edge")
            << QByteArray("\xEF\xBB\xBF") + Utf16Le(longLine + QStringLiteral("\r\nend"))
            << QStringList{longLine, QStringLiteral("end")};
    }

    void readsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TestWorkdir work;
        work.writeFile(SampleName, bytes);
        QCOMPARE(ReadAllLines(SampleName), lines);
    }

    // An empty file is already at its end before any read, and closing sets the handle to false.
    void emptyFileIsAtEndAtOnce()
    {
        TestWorkdir work;
        work.writeFile(SampleName, QByteArray());
        TextFile file = OpenTextFile(SampleName);
        QVERIFY(file);
        QVERIFY(IsAtEnd(*file));
        QCOMPARE(SkipByteOrderMark(*file), ByteOrderMark::None);
        QCOMPARE(ReadTextLine(*file), QString());
        QVERIFY(CloseTextFile(file));
        QVERIFY(!file);
    }

    void skipByteOrderMarkNamesTheMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ByteOrderMark>("mark");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("none") << Utf16Le(QStringLiteral("$0.2")) << ByteOrderMark::None << QStringLiteral("$0.2");
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE") + Utf16Le(QStringLiteral("a")) << ByteOrderMark::Utf16LE
                                  << QStringLiteral("a");
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + Utf16Le(QStringLiteral("a")) << ByteOrderMark::Utf8
                               << QStringLiteral("a");
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF") + Utf16Le(QStringLiteral("a")) << ByteOrderMark::Utf16BE
                                  << QStringLiteral("a");
        // One FF byte is too short for FF FE. No mark is reported, and the odd byte yields an
        // empty line.
        QTest::newRow("too short for a mark") << QByteArray("\xFF") << ByteOrderMark::None << QString();
    }

    void skipByteOrderMarkNamesTheMark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ByteOrderMark, mark);
        QFETCH(QString, firstLine);
        TestWorkdir work;
        work.writeFile(SampleName, bytes);
        TextFile file = OpenTextFile(SampleName);
        QVERIFY(file);
        QCOMPARE(SkipByteOrderMark(*file), mark);
        QCOMPARE(ReadTextLine(*file), firstLine);
    }

    void writesLinesAsUtf16LeWithCrLf()
    {
        TestWorkdir work;
        TextFile file = CreateTextFile(SampleName);
        QVERIFY(file);
        // The return value is the byte count: 4 units plus CR LF make 6 units, or 12 bytes.
        QCOMPARE(WriteTextLine(*file, QStringLiteral("$0.2")), 12);
        // An empty line is only CR LF: 2 units, or 4 bytes.
        QCOMPARE(WriteTextLine(*file, QString()), 4);
        // U+1F3C3 is stored as the surrogate pair D83C DFC3, each unit low byte first.
        WriteTextLine(*file, QStringLiteral("Ü\U0001F3C3")); // a letter and a pair of surrogates
        QVERIFY(CloseTextFile(file));
        QCOMPARE(work.readFile(SampleName), QByteArray("\x24\x00\x30\x00\x2E\x00\x32\x00\x0D\x00\x0A\x00"
                                                       "\x0D\x00\x0A\x00"
                                                       "\xDC\x00\x3C\xD8\xC3\xDF\x0D\x00\x0A\x00",
                                                       26));
    }

    void writtenLinesReadBack()
    {
        TestWorkdir work;
        const QStringList lines{QString(5000, u'a'), QString(), QStringLiteral("Übung"), QString(2048, u'b')};
        TextFile file = CreateTextFile(SampleName);
        QVERIFY(file);
        for (const QString& line : lines)
            WriteTextLine(*file, line);
        QVERIFY(CloseTextFile(file));
        // Each unit is 2 bytes, plus 4 bytes of CR LF per line: 2 * 7053 + 16 = 14122. The
        // 5000-unit line is longer than one 4096-byte buffer.
        QCOMPARE(work.readFile(SampleName).size(), 2 * (5000 + 5 + 2048) + 4 * 4);
        QCOMPARE(ReadAllLines(SampleName), lines);
    }

    void fixedSizeFields()
    {
        TestWorkdir work;
        TextFile out = CreateTextFile(SampleName);
        QVERIFY(out);
        WriteTextLine(*out, QStringLiteral("$0.2"));
        // -1 is stored as the single byte FF.
        WriteFileByte(*out, -1);
        WriteFileByte(*out, 0x17F); // only the low 8 bits
        // Int32 values are stored little-endian, so -2 becomes FE FF FF FF.
        WriteFileInt32(*out, -2);
        WriteFileInt32(*out, 0x12345678);
        QVERIFY(CloseTextFile(out));
        QCOMPARE(work.readFile(SampleName),
                 Utf16Le(QStringLiteral("$0.2\r\n")) + QByteArray("\xFF\x7F\xFE\xFF\xFF\xFF\x78\x56\x34\x12", 10));

        TextFile in = OpenTextFile(SampleName);
        QVERIFY(in);
        QCOMPARE(ReadTextLine(*in), QStringLiteral("$0.2"));
        // Bytes are read back as signed: FF gives -1, while 7F gives 127.
        QCOMPARE(ReadFileByte(*in), -1);
        QCOMPARE(ReadFileByte(*in), 127);
        QCOMPARE(ReadFileInt32(*in), -2);
        QCOMPARE(ReadFileInt32(*in), 0x12345678);
        QVERIFY(IsAtEnd(*in));
        // Reads past the end give zero rather than failing.
        QCOMPARE(ReadFileByte(*in), 0);
        QCOMPARE(ReadFileInt32(*in), 0);
    }

    // With only two bytes left, the int32 is built from the bytes present, 01 02 giving 0x0201,
    // and the missing high bytes count as zero.
    void int32FromTheLastBytes()
    {
        TestWorkdir work;
        work.writeFile(SampleName, QByteArray("\x01\x02", 2));
        TextFile file = OpenTextFile(SampleName);
        QVERIFY(file);
        QCOMPARE(ReadFileInt32(*file), 0x0201);
        QVERIFY(IsAtEnd(*file));
    }

    void fileSizes()
    {
        TestWorkdir work;
        work.writeFile(QStringLiteral("saved/empty.txt"), QByteArray());
        work.writeFile(SampleName, OldBytes);
        // A folder gives -2, also when written with a trailing backslash. A missing file and an
        // empty path give -1, and an empty file gives 0.
        QCOMPARE(QueryFileSize(QStringLiteral("saved")), -2);
        QCOMPARE(QueryFileSize(QStringLiteral("saved\\")), -2);
        QCOMPARE(QueryFileSize(QStringLiteral("saved/missing.txt")), -1);
        QCOMPARE(QueryFileSize(QString()), -1);
        QCOMPARE(QueryFileSize(QStringLiteral("saved/empty.txt")), 0);
        QCOMPARE(QueryFileSize(SampleName), OldBytes.size());
    }

    void openFailures()
    {
        TestWorkdir work;
        // A missing file, a folder and an empty path each give a false handle.
        QVERIFY(!OpenTextFile(QStringLiteral("saved/missing.txt")));
        QVERIFY(!OpenTextFile(QStringLiteral("saved")));
        QVERIFY(!OpenTextFile(QString()));
    }

    // Until it is closed, a created file is invisible: the old file stays as it was.
    void createdFileReplacesTheOldOneOnlyAtClose()
    {
        TestWorkdir work;
        work.writeFile(SampleName, OldBytes);
        TextFile file = CreateTextFile(SampleName);
        QVERIFY(file);
        // 3000 units make 6000 bytes, more than one buffer, yet the target must still read as the
        // old bytes.
        WriteTextLine(*file, QString(3000, u'n'));
        QCOMPARE(work.readFile(SampleName), OldBytes);
        QVERIFY(CloseTextFile(file));
        QCOMPARE(work.readFile(SampleName), Utf16Le(QString(3000, u'n') + QStringLiteral("\r\n")));
        // The replacement leaves no temporary file beside the target.
        QCOMPARE(FilesIn(QStringLiteral("saved")), QStringList{QStringLiteral("sample.txt")});
    }

    // A handle that goes out of scope without CloseTextFile must not replace the old file or leave
    // anything behind.
    void droppedHandleDiscardsTheNewContent()
    {
        TestWorkdir work;
        work.writeFile(SampleName, OldBytes);
        {
            TextFile file = CreateTextFile(SampleName);
            QVERIFY(file);
            WriteTextLine(*file, QString(5000, u'n'));
        }
        QCOMPARE(work.readFile(SampleName), OldBytes);
        QCOMPARE(FilesIn(QStringLiteral("saved")), QStringList{QStringLiteral("sample.txt")});
    }

    void createFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing folder") << QStringLiteral("nowhere/sample.txt");
        // This path fails only because of the permissions set in createFailures before each row
        // runs.
        QTest::newRow("read-only file") << SampleName;
        QTest::newRow("a folder of that name") << QStringLiteral("saved/backups");
        QTest::newRow("empty path") << QString();
    }

    void createFailures()
    {
        QFETCH(QString, path);
        TestWorkdir work;
        work.writeFile(SampleName, OldBytes);
        // No write bit for anyone: even root, who could write it, must leave it alone.
        QVERIFY(QFile::setPermissions(SampleName,
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(!CreateTextFile(path));
        QCOMPARE(work.readFile(SampleName), OldBytes);
        // A failed create must not make the missing folder.
        QVERIFY(!work.exists(QStringLiteral("nowhere")));
        QCOMPARE(FilesIn(QStringLiteral("saved")), QStringList{QStringLiteral("sample.txt")});
    }

    // A write that fails (here: past the file size limit, as on a full disk) is reported at close,
    // and the old file stays complete.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("lineLength");
        // 40000 bytes pass the 1024-byte limit while the line is being written, before close.
        QTest::newRow("fails while writing") << 20000;
        // 3000 bytes fit in one buffer, so the limit is reached only when close flushes them.
        QTest::newRow("fails when the last bytes are flushed") << 1500;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, lineLength);
        TestWorkdir work;
        work.writeFile(SampleName, OldBytes);
        // Starts as true, so the check below passes only if CloseTextFile actually reported the
        // failure.
        bool closed = true;
        {
            // The limit exists only inside this block, around the create, write and close.
            const FileSizeLimit limit(1024, true);
            TextFile file = CreateTextFile(SampleName);
            QVERIFY(file);
            WriteTextLine(*file, QString(lineLength, u'n'));
            closed = CloseTextFile(file);
        }
        QVERIFY(!closed);
        QCOMPARE(work.readFile(SampleName), OldBytes);
        QCOMPARE(FilesIn(QStringLiteral("saved")), QStringList{QStringLiteral("sample.txt")});
    }
};

QTEST_MAIN(TestTextFile)
#include "test_text_file.moc"
