// The preferences file format: parsing, lookups, the insertion rules, byte-exact write-back and
// the files it must refuse to replace.
#include "base/preferences_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QString Ini = QStringLiteral("test.ini");
// The fallback passed to every ReadValue. A row expecting Default means the key was not found,
// which differs from a key found with an empty value.
const QString Default = QStringLiteral("default");

// The expected start of a rewritten file: the three mark bytes and then a CR LF, so an empty line
// follows the mark. A file opened empty is written back without it.
QByteArray Mark()
{
    return QByteArray("\xEF\xBB\xBF\r\n", 5);
}

// Clears all write bits so that only the permission bits can stop a rewrite. A failing QVERIFY
// here returns from this helper only, so the calling test goes on but is marked failed.
void MakeReadOnly(const QString& path)
{
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

} // namespace

// Whatever a broken disk or a hand edit leaves: read in one pass, without crash or hang.
void AddHostileInputRows()
{
    // 64 KiB of pseudo-random bytes from a fixed seed, so every run parses the same data. The row
    // expects the fallback for key y in group x.
    QByteArray random(64 * 1024, '\0');
    QRandomGenerator generator(7);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << random << QStringLiteral("x") << QStringLiteral("y") << Default;

    // One line of 8 MiB of 'a' after "K = " with no line end. The empty group column reads it at
    // top level, and the whole value must come back.
    QByteArray longLine = "K = " + QByteArray(8 * 1024 * 1024, 'a');
    QTest::newRow("a line of megabytes without line end")
        << longLine << QString() << QStringLiteral("K") << QString(8 * 1024 * 1024, QLatin1Char('a'));

    // 20000 groups, G0 to G19999, each holding K. Looking up g19999 in lower case expects the last
    // group's value.
    QByteArray manyGroups;
    for (int i = 0; i < 20000; ++i)
        manyGroups += "[G" + QByteArray::number(i) + "]\r\nK = " + QByteArray::number(i) + "\r\n";
    QTest::newRow("thousands of groups") << manyGroups << QStringLiteral("g19999") << QStringLiteral("K")
                                         << QStringLiteral("19999");

    // Each lone CR ends a line, so this is 100000 empty lines holding no key.
    QTest::newRow("only line ends") << QByteArray(100000, '\r') << QString() << QStringLiteral("K") << Default;
    // The NUL bytes form one line without an equals sign, so the whole line is a key with an empty
    // value. The key column holds 1000 NUL characters to match it.
    QTest::newRow("only NUL bytes") << QByteArray(1000, '\0') << QString() << QString(1000, QChar(0)) << QString();
    // An unclosed bracket with nothing after it must be taken as a group line without failing, and
    // K stays unfound.
    QTest::newRow("lone bracket") << QByteArray("[") << QString() << QStringLiteral("K") << Default;
    // A lone equals sign is a key with an empty name and an empty value. The empty key column
    // looks that entry up and expects the empty text, not the fallback.
    QTest::newRow("lone equals sign") << QByteArray("=") << QString() << QString() << QString();
}

class PreferencesFileTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Runs after each test function and data row, so a check that returned early does not leave a
    // file open into the next test.
    void cleanup() { ClosePreferencesFile(); }

    // Columns: the raw file bytes, the group to select (empty means stay at top level), the key,
    // and the expected value.
    void readValue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QString top;
        QTest::newRow("trailing blanks stay in the value")
            << QByteArray("Language=English  \r\n") << top << QStringLiteral("language") << QStringLiteral("English  ");
        QTest::newRow("blanks around the equals sign go")
            << QByteArray(" \t Key \t=\t  value\r\n") << top << QStringLiteral("Key") << QStringLiteral("value");
        QTest::newRow("group and key in any case")
            << QByteArray("[Zurir]\r\nhi1 = Hallo\r\n") << QStringLiteral("ZURIR") << QStringLiteral("HI1")
            << QStringLiteral("Hallo");
        QTest::newRow("first line a group: no top-level keys")
            << QByteArray("[G]\r\nKey = v\r\n") << top << QStringLiteral("Key") << Default;
        QTest::newRow("key of another group is not found") << QByteArray("[A]\r\nKey = a\r\n[B]\r\nOther = b\r\n")
                                                           << QStringLiteral("B") << QStringLiteral("Key") << Default;
        QTest::newRow("first of two groups differing in case")
            << QByteArray("[Abc]\r\nK = 1\r\n[ABC]\r\nK = 2\r\n") << QStringLiteral("abc") << QStringLiteral("K")
            << QStringLiteral("1");
        QTest::newRow("first of two equal keys") << QByteArray("[G]\r\nK = 1\r\nk = 2\r\n") << QStringLiteral("G")
                                                 << QStringLiteral("K") << QStringLiteral("1");
        QTest::newRow("nothing after the equals sign is the empty text")
            << QByteArray("K =\r\n") << top << QStringLiteral("K") << QString();
        QTest::newRow("a line without equals sign is a key")
            << QByteArray("K\r\n") << top << QStringLiteral("K") << QString();
        QTest::newRow("unclosed bracket names the group by the rest of the line")
            << QByteArray("[Open group\r\nK = v\r\n") << QStringLiteral("open GROUP") << QStringLiteral("K")
            << QStringLiteral("v");
        QTest::newRow("text after the closing bracket is ignored")
            << QByteArray("[G] ignored ]\r\nK = v\r\n") << QStringLiteral("G") << QStringLiteral("K")
            << QStringLiteral("v");
        // Selecting G fails here, and a failed selection hides the top-level keys as well, so no K
        // is found anywhere.
        QTest::newRow("group names are not trimmed")
            << QByteArray("[ G ]\r\nK = v\r\n") << QStringLiteral("G") << QStringLiteral("K") << Default;
        // Three lines, A, K and B: a lone CR ends the first and a lone LF the second, and the last
        // has no line end.
        QTest::newRow("lone CR and lone LF end lines")
            << QByteArray("A = 1\rK = v\nB = 2") << top << QStringLiteral("K") << QStringLiteral("v");
        QTest::newRow("last line without line end")
            << QByteArray("K = v") << top << QStringLiteral("K") << QStringLiteral("v");
        QTest::newRow("semicolon, hash and equals inside a value")
            << QByteArray("K = a;b#c=d\r\n") << top << QStringLiteral("K") << QStringLiteral("a;b#c=d");
        QTest::newRow("hash starts no comment")
            << QByteArray("#K = v\r\n") << top << QStringLiteral("#K") << QStringLiteral("v");
        QTest::newRow("comments are no keys")
            << QByteArray("; K = v\r\n;K = w\r\n") << top << QStringLiteral("K") << Default;
        QTest::newRow("byte E4 without mark is a-umlaut")
            << QByteArray("K = \xE4\r\n") << top << QStringLiteral("K") << QStringLiteral("ä");
        QTest::newRow("C3 A4 behind the mark is a-umlaut")
            << QByteArray("\xEF\xBB\xBFK = \xC3\xA4\r\n") << top << QStringLiteral("K") << QStringLiteral("ä");
        QTest::newRow("UTF-8 without mark is read byte by byte")
            << QByteArray("K = \xC3\xA4\r\n") << top << QStringLiteral("K") << QStringLiteral("Ã¤");
        QTest::newRow("only A-Z fold: a-umlaut keys must match exactly")
            << QByteArray("\xEF\xBB\xBF\xC3\x84 = v\r\n") << top << QStringLiteral("ä") << Default;
        // The explicit length 9 keeps the bytes after the embedded NUL; without it, QByteArray
        // would stop at the NUL.
        QTest::newRow("a NUL byte is an ordinary character")
            << QByteArray("K = a\0b\r\n", 9) << top << QStringLiteral("K") << QString::fromUtf16(u"a\0b", 3);
        // Each bad byte after the mark reads as one U+FFFD character. invalidUtf8SurvivesARewrite
        // expects the original bytes back when the file is written.
        QTest::newRow("invalid UTF-8 behind the mark") << QByteArray("\xEF\xBB\xBFK = a\xFF\xC3\r\n") << top
                                                       << QStringLiteral("K") << QStringLiteral(u"a\uFFFD\uFFFD");
        // A file holding nothing but the mark has no lines and therefore no keys.
        QTest::newRow("just the mark") << QByteArray("\xEF\xBB\xBF") << top << QStringLiteral("K") << Default;
        AddHostileInputRows();
    }

    // Every row is only read, so closing must write nothing, and the file must keep its exact
    // bytes whatever encoding or line ends it had.
    void readValue()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TestWorkdir work(false);
        work.writeFile(Ini, content);
        QVERIFY(OpenPreferencesFile(Ini));
        // Rows with an empty group read the top-level keys without calling SelectGroup at all.
        if (!group.isEmpty())
            SelectGroup(group);
        QCOMPARE(ReadValue(key, Default), expected);
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), content);
    }

    // A failed SelectGroup still makes Missing the current group. Reads find nothing there, the
    // write creates the group at the end of the file, and a later read sees the new entry.
    // Selecting the empty name returns to the top-level keys.
    void missingGroupHidesTopLevelKeysAndIsAppendedOnWrite()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "Key = top\r\n[Other]\r\nKey = other\r\n");
        QVERIFY(OpenPreferencesFile(Ini));
        QVERIFY(!SelectGroup(QStringLiteral("Missing")));
        QCOMPARE(ReadValue(QStringLiteral("Key"), Default), Default);
        WriteValue(QStringLiteral("Key"), QStringLiteral("new"));
        QCOMPARE(ReadValue(QStringLiteral("Key"), Default), QStringLiteral("new"));
        QVERIFY(SelectGroup(QString()));
        QCOMPARE(ReadValue(QStringLiteral("Key"), Default), QStringLiteral("top"));
        QVERIFY(ClosePreferencesFile());
        // The rewrite puts the mark in front because the input had none, and the existing lines
        // keep their text.
        QCOMPARE(work.readFile(Ini), Mark() + "Key = top\r\n[Other]\r\nKey = other\r\n[Missing]\r\nKey = new\r\n");
    }

    // Expected: a new key goes after the last entry of its group (Z after X in A), and a top-level
    // key goes before the first group. An existing key is replaced in place and takes the case of
    // the write (x = 9 where X = 1 was).
    void writeValueReplacesOrInsertsInItsGroup()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, Mark() + "[A]\r\nX = 1\r\n[B]\r\nY = 2\r\n");
        QVERIFY(OpenPreferencesFile(Ini));
        QVERIFY(SelectGroup(QStringLiteral("a")));
        WriteValue(QStringLiteral("Z"), QStringLiteral("3"));
        WriteValue(QStringLiteral("x"), QStringLiteral("9"));
        QVERIFY(SelectGroup(QString()));
        WriteValue(QStringLiteral("Top"), QStringLiteral("t"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), Mark() + "Top = t\r\n[A]\r\nx = 9\r\nZ = 3\r\n[B]\r\nY = 2\r\n");
    }

    void rewritingKeysKeepsOneEntryEach()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, Mark() + "[A]\r\nX = 1\r\nY = 2\r\n[B]\r\nX = b\r\n");
        QVERIFY(OpenPreferencesFile(Ini));
        QVERIFY(SelectGroup(QStringLiteral("A")));
        WriteValue(QStringLiteral("x"), QStringLiteral("first"));
        QCOMPARE(ReadValue(QStringLiteral("X"), Default), QStringLiteral("first"));
        // The value is stored with its leading blanks, but a read drops the blanks after the
        // equals sign, so it comes back as second.
        WriteValue(QStringLiteral("X"), QStringLiteral("  second"));
        QCOMPARE(ReadValue(QStringLiteral("x"), Default), QStringLiteral("second"));
        // A second write in another case replaces the entry the first write created, so A ends
        // with the single line new = 2.
        WriteValue(QStringLiteral("New"), QStringLiteral("1"));
        WriteValue(QStringLiteral("new"), QStringLiteral("2"));
        // Writes to the missing group C create it once, and the second write replaces the first.
        QVERIFY(!SelectGroup(QStringLiteral("C")));
        WriteValue(QStringLiteral("K"), QStringLiteral("1"));
        WriteValue(QStringLiteral("k"), QStringLiteral("2"));
        QVERIFY(SelectGroup(QStringLiteral("c")));
        QCOMPARE(ReadValue(QStringLiteral("K"), Default), QStringLiteral("2"));
        // The writes to X in group A leave group B's X untouched.
        QVERIFY(SelectGroup(QStringLiteral("B")));
        QCOMPARE(ReadValue(QStringLiteral("X"), Default), QStringLiteral("b"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini),
                 Mark() + "[A]\r\nX =   second\r\nY = 2\r\nnew = 2\r\n[B]\r\nX = b\r\n[C]\r\nk = 2\r\n");
    }

    // A file without the mark is read byte by byte as Latin-1. Any write makes the close rewrite
    // the whole file as UTF-8 with the mark, converting the group, comment, key and value alike.
    void latin1FileIsRewrittenAsUtf8()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "[Gr\xFC\xDF]\r\n;\xA9\x80\r\nK\xE4 = \xFF\xA0\r\n");
        QVERIFY(OpenPreferencesFile(Ini));
        // Group lookup folds only A-Z, so GRüß matches the file's group while ü and ß must match
        // exactly.
        QVERIFY(SelectGroup(QStringLiteral("GRüß")));
        QCOMPARE(ReadValue(QStringLiteral("kä"), Default), QStringLiteral(u"\u00FF\u00A0"));
        WriteValue(QStringLiteral("L"), QStringLiteral("1"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini),
                 Mark() + "[Gr\xC3\xBC\xC3\x9F]\r\n; \xC2\xA9\xC2\x80\r\nK\xC3\xA4 = \xC3\xBF\xC2\xA0\r\nL = 1\r\n");
    }

    // Entries locate their texts with 32-bit positions; a larger file is left alone. The file is
    // sparse, so the test costs no disk space.
    void fileOf2GiBIsRefusedAndKept()
    {
        TestWorkdir work(false);
        QFile file(Ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One shifted left by 31 is 2147483648 bytes, one past the largest signed 32-bit position.
        QVERIFY(file.resize(qint64(1) << 31));
        file.close();
        QVERIFY(!OpenPreferencesFile(Ini));
        // After the refused open, reads fall back, and the close reports success without touching
        // the file.
        QCOMPARE(ReadValue(QStringLiteral("K"), Default), Default);
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(QFileInfo(Ini).size(), qint64(1) << 31);
    }

    // Expected rewrite rules: blank lines go, and leading blanks and the blanks around the equals
    // sign go, while a value's trailing blanks stay. A ';' comment gets one space after the
    // semicolon unless it already starts with one. Text after a group's ']' goes, and a line
    // without '=' gets " = " and an empty value. A new top-level key follows the last top-level
    // entry.
    void rewriteNormalisesLines()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, ";no space\r\n;  two spaces\r\n\r\n\n\n   K=v  \r\n\t[G]tail\nL\r\n");
        QVERIFY(OpenPreferencesFile(Ini));
        WriteValue(QStringLiteral("New"), QStringLiteral("ä"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini),
                 Mark() + "; no space\r\n;  two spaces\r\nK = v  \r\nNew = \xC3\xA4\r\n[G]\r\nL = \r\n");
    }

    // Reading alone leaves the file untouched: no mark is added, and the Latin-1 byte, the blank
    // lines and the unspaced equals sign stay as they were.
    void unmodifiedFileKeepsItsBytes()
    {
        TestWorkdir work(false);
        const QByteArray latin1("\r\n\r\n  K=\xE4  \r\n;x\r\n");
        work.writeFile(Ini, latin1);
        QVERIFY(OpenPreferencesFile(Ini));
        QCOMPARE(ReadValue(QStringLiteral("k"), Default), QStringLiteral("ä  "));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), latin1);
    }

    // Create ignores the existing content. The written file holds only the new entries, in the
    // order written, behind the mark.
    void createdFileHoldsExactBytes()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "old content that must go\r\n");
        QVERIFY(CreatePreferencesFile(Ini));
        WriteValue(QStringLiteral("Version"), QStringLiteral("0.2Beta"));
        WriteValue(QStringLiteral("Name"), QStringLiteral("Jürgen"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), Mark() + "Version = 0.2Beta\r\nName = J\xC3\xBCrgen\r\n");
    }

    // Create followed by a close with no writes leaves an empty file without the mark, both when
    // replacing a file and for a new path.
    void createThenCloseLeavesEmptyFile()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "K = v\r\n");
        QVERIFY(CreatePreferencesFile(Ini));
        QVERIFY(ClosePreferencesFile());
        QVERIFY(work.exists(Ini));
        QCOMPARE(work.readFile(Ini), QByteArray());

        const QString fresh = QStringLiteral("fresh.ini");
        QVERIFY(CreatePreferencesFile(fresh));
        QVERIFY(ClosePreferencesFile());
        QVERIFY(work.exists(fresh));
        QCOMPARE(work.readFile(fresh), QByteArray());
    }

    // An empty file stays free of the mark when written back, unlike a created file or one whose
    // open failed.
    void emptyFileOpensWithoutEntriesOrMark()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "");
        QVERIFY(OpenPreferencesFile(Ini));
        QCOMPARE(ReadValue(QStringLiteral("K"), Default), Default);
        WriteValue(QStringLiteral("K"), QStringLiteral("v"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), QByteArray("K = v\r\n"));
    }

    // Opening a missing file fails but keeps the path. Selecting the top level succeeds, and the
    // close creates the file with the written key behind the mark.
    void failedOpenKeepsThePathForAWrite()
    {
        TestWorkdir work(false);
        QVERIFY(!OpenPreferencesFile(Ini));
        QCOMPARE(ReadValue(QStringLiteral("K"), Default), Default);
        QVERIFY(SelectGroup(QString()));
        WriteValue(QStringLiteral("K"), QStringLiteral("v"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), Mark() + "K = v\r\n");
    }

    // With nothing ever opened, selections fail, reads fall back, and writes are dropped. The
    // close still returns true, and no file is created.
    void nothingOpenDoesNothing()
    {
        TestWorkdir work(false);
        QVERIFY(!SelectGroup(QString()));
        QVERIFY(!SelectGroup(QStringLiteral("G")));
        QCOMPARE(ReadValue(QStringLiteral("K"), Default), Default);
        WriteValue(QStringLiteral("K"), QStringLiteral("v"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList());
    }

    // Opening b.ini while a.ini is open writes a.ini's pending entry to disk first. The still-open
    // b.ini is closed by cleanup.
    void openingAnotherFileWritesTheFirstBack()
    {
        TestWorkdir work(false);
        work.writeFile(QStringLiteral("b.ini"), "K = b\r\n");
        QVERIFY(CreatePreferencesFile(QStringLiteral("a.ini")));
        WriteValue(QStringLiteral("K"), QStringLiteral("a"));
        QVERIFY(OpenPreferencesFile(QStringLiteral("b.ini")));
        QCOMPARE(work.readFile(QStringLiteral("a.ini")), Mark() + "K = a\r\n");
        QCOMPARE(ReadValue(QStringLiteral("K"), Default), QStringLiteral("b"));
    }

    // Tests run as root, for whom the system grants write access to any file: the permission bits
    // must decide.
    void readOnlyFileIsReadButNeverReplaced()
    {
        TestWorkdir work(false);
        const QByteArray content("K = v\r\n");
        work.writeFile(Ini, content);
        MakeReadOnly(Ini);

        QVERIFY(OpenPreferencesFile(Ini));
        QCOMPARE(ReadValue(QStringLiteral("K"), Default), QStringLiteral("v"));
        WriteValue(QStringLiteral("K"), QStringLiteral("changed"));
        QVERIFY(!ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), content);

        // Create on a read-only file fails at once. The following write and close then do nothing
        // and report success, and no other file, hidden ones included, is left beside it.
        QVERIFY(!CreatePreferencesFile(Ini));
        WriteValue(QStringLiteral("K"), QStringLiteral("changed"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), content);
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Ini});
    }

    // Paths where no file can exist: a missing parent folder, an existing folder, and no path at
    // all.
    void createFailsWhereNoFileCanBe_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing folder") << QStringLiteral("nofolder/test.ini");
        QTest::newRow("a folder") << QStringLiteral("saved");
        QTest::newRow("empty path") << QString();
    }

    void createFailsWhereNoFileCanBe()
    {
        QFETCH(QString, path);
        TestWorkdir work(false);
        QVERIFY(!CreatePreferencesFile(path));
        QVERIFY(!OpenPreferencesFile(path));
        // Both calls fail without turning the folder saved into a file and without creating
        // nofolder.
        QVERIFY(QFileInfo(QStringLiteral("saved")).isDir());
        QVERIFY(!work.exists(QStringLiteral("nofolder")));
    }

    // Invalid bytes after the mark are written back as the same bytes, not as the replacement
    // characters a read returns.
    void invalidUtf8SurvivesARewrite()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "\xEF\xBB\xBFK = \xFF\xC3\r\n");
        QVERIFY(OpenPreferencesFile(Ini));
        WriteValue(QStringLiteral("L"), QStringLiteral("1"));
        QVERIFY(ClosePreferencesFile());
        QCOMPARE(work.readFile(Ini), Mark() + "K = \xFF\xC3\r\nL = 1\r\n");
    }
};

QTEST_MAIN(PreferencesFileTest)
#include "test_preferences_file.moc"
