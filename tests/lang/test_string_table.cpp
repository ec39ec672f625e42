// The string table: the built-in texts, lookups in any letter case, the language-file overlay,
// placeholders, the random pick and the message box.
#include "base/preferences_file.h"
#include "lang/built_in_texts.h"
#include "lang/string_table.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// The full text the built-in table is expected to hold under Zurir/Greeting. It is used twice: as
// an expected lookup result, and as input to the placeholder test, where its single {replace} sits
// right after "Hallo ".
const QString Greeting =
    QStringLiteral("Hallo {replace} Mein Name ist Zurir und ich bin ab heute dein neuer Trainer. Wie heißt du "
                   "eigentlich? Ergänze bitte dein Profil. Ich habe dir den 'Link' rechts oben rot markiert!");

} // namespace

// Qt Test runs each private slot as a test function, calls init before each one, and feeds every
// xxx_data slot's rows to the slot of the same name.
class StringTableTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Loading with an empty path resets the table to the built-in texts alone. Without this, an
    // overlay loaded by one test (such as the changed Zurir/Hi1) would leak into the tests that
    // run after it.
    void init() { LoadStringTable(QString()); }

    // Walks BuiltInTexts as a flat list in which each _GROUP_ pair names a group and every later
    // pair up to the next marker belongs to it. The counts per group are checked against the
    // expected layout.
    void builtInTableHasItsGroups()
    {
        QStringList groups;
        QList<int> sizes;
        int texts = 0;
        QVERIFY(BuiltInTexts.front().key == u"_GROUP_");
        QVERIFY(BuiltInTexts.back().key == u"_END_");
        // first(size - 1) drops the _END_ sentinel. The front check above returns early on
        // failure, so sizes.back() is never reached while sizes is still empty.
        for (const TextPair& pair : BuiltInTexts.first(BuiltInTexts.size() - 1)) {
            if (pair.key == u"_GROUP_") {
                groups.append(pair.value.toString());
                sizes.append(0);
            } else {
                ++sizes.back();
                ++texts;
            }
        }
        // 198 is the sum of the per-group sizes below: 31+24+1+6+9+9+26+12+24+5+13+7+2+29.
        QCOMPARE(texts, 198);
        QCOMPARE(groups, (QStringList{QStringLiteral("Errors"), QStringLiteral("Global"), QStringLiteral("Calendar"),
                                      QStringLiteral("Exercise"), QStringLiteral("Stat"), QStringLiteral("Start"),
                                      QStringLiteral("Options"), QStringLiteral("Info"), QStringLiteral("Zurir"),
                                      QStringLiteral("Extra"), QStringLiteral("Progress"), QStringLiteral("Days"),
                                      QStringLiteral("Profile"), QStringLiteral("Access")}));
        QCOMPARE(sizes, (QList<int>{31, 24, 1, 6, 9, 9, 26, 12, 24, 5, 13, 7, 2, 29}));
    }

    // Every text must be found through the sorted first-letter index, whatever case is asked for.
    void everyBuiltInTextIsFound()
    {
        QString group;
        // group always holds the name of the most recent _GROUP_ marker, so each text is looked up
        // under the group it was listed in.
        for (const TextPair& pair : BuiltInTexts.first(BuiltInTexts.size() - 1)) {
            if (pair.key == u"_GROUP_") {
                group = pair.value.toString();
                continue;
            }
            const QString key = pair.key.toString();
            const QString value = pair.value.toString();
            QCOMPARE(GetText(group, key), value);
            // Swapping the case of group and key both ways makes a lookup that folds only one
            // side, or only one direction, fail here.
            QCOMPARE(GetText(group.toLower(), key.toUpper()), value);
            QCOMPARE(GetText(group.toUpper(), key.toLower()), value);
        }
    }

    // Rows probe the edges of the sorted index. Keys that would sort before or after every Errors
    // key, a key that is only a prefix of Hi1, and a key outside Latin-1 must all miss rather than
    // land on a neighbour.
    void lookup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("small letters") << QStringLiteral("zurir") << QStringLiteral("hi1") << QStringLiteral("Hallo");
        QTest::newRow("capitals") << QStringLiteral("ZURIR") << QStringLiteral("HI1") << QStringLiteral("Hallo");
        QTest::newRow("empty key") << QStringLiteral("Errors") << QString() << StringNotFound;
        QTest::newRow("empty group") << QString() << QStringLiteral("Title") << StringNotFound;
        QTest::newRow("unknown key") << QStringLiteral("Errors") << QStringLiteral("Titles") << StringNotFound;
        QTest::newRow("key that sorts first") << QStringLiteral("Errors") << QStringLiteral("A") << StringNotFound;
        QTest::newRow("key that sorts last") << QStringLiteral("Errors") << QStringLiteral("Zz") << StringNotFound;
        QTest::newRow("key prefix") << QStringLiteral("Zurir") << QStringLiteral("Hi") << StringNotFound;
        QTest::newRow("unknown group") << QStringLiteral("Nope") << QStringLiteral("Title") << StringNotFound;
        QTest::newRow("key beyond Latin-1") << QStringLiteral("Errors") << QStringLiteral("ΩTitle") << StringNotFound;
        // The same key in two groups gives different texts, so the key is matched only within its
        // own group.
        QTest::newRow("exercise name") << QStringLiteral("Exercise") << QStringLiteral("Name")
                                       << QStringLiteral("Name:");
        QTest::newRow("profile name") << QStringLiteral("Profile") << QStringLiteral("Name")
                                      << QStringLiteral("Dein Name");
        // Trailing blanks are part of the stored texts and must come back untrimmed.
        QTest::newRow("window title keeps its blank")
            << QStringLiteral("Global") << QStringLiteral("WinTitle") << QStringLiteral("Trevamo - ");
        QTest::newRow("scolding keeps its blank")
            << QStringLiteral("Zurir") << QStringLiteral("Balls3") << QStringLiteral("Na warte! ");
        QTest::newRow("placeholder text keeps its blank")
            << QStringLiteral("Zurir") << QStringLiteral("LongTrained")
            << QStringLiteral("Du hast {replace} Tage nicht mehr trainiert! ");
        QTest::newRow("no blank where the text has none") << QStringLiteral("Zurir") << QStringLiteral("AlreadyTrained")
                                                          << QStringLiteral("Gut, du hast heute schon trainiert!");
        QTest::newRow("umlauts") << QStringLiteral("Stat") << QStringLiteral("Rounds") << QStringLiteral("Sätze");
        QTest::newRow("greeting") << QStringLiteral("Zurir") << QStringLiteral("Greeting") << Greeting;
        QTest::newRow("week") << QStringLiteral("Calendar") << QStringLiteral("week") << QStringLiteral(". Woche");
        // Group and key can differ in case from the stored spelling and from each other.
        QTest::newRow("sunday") << QStringLiteral("days") << QStringLiteral("SUNDAY") << QStringLiteral("Sonntag");
    }

    void lookup()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        // QTEST compares the result with the current row's "expected" column.
        QTEST(GetText(group, key), "expected");
    }

    // A miss must leave nothing behind that changes the next lookup. Exercise has Name but no
    // Motto, while Profile has both, so a lookup that reused the previous group would give itself
    // away.
    void failedGroupLookupDoesNotSpoilTheNext()
    {
        QCOMPARE(GetText(u"Errors", u"Title"), QStringLiteral("Fehler"));
        QCOMPARE(GetText(u"Nope", u"Title"), StringNotFound);
        QCOMPARE(GetText(u"Errors", u"Title"), QStringLiteral("Fehler"));
        QCOMPARE(GetText(u"", u""), StringNotFound);
        QCOMPARE(GetText(u"Profile", u"Name"), QStringLiteral("Dein Name"));
        QCOMPARE(GetText(u"Exercise", u"Name"), QStringLiteral("Name:"));
        QCOMPARE(GetText(u"Exercise", u"Motto"), StringNotFound);
        QCOMPARE(GetText(u"Profile", u"Motto"), QStringLiteral("Dein Motto"));
    }

    // The overlay file starts with a UTF-8 byte-order mark and uses CRLF line ends, an upper-case
    // section and lower-case or upper-case keys. The asserts show the rules. A known key is
    // replaced, keeping its trailing blank. An unknown key (Hi6) or unknown section (Nonsense)
    // adds nothing. An empty value blanks the text. Texts the file leaves out keep their built-in
    // values.
    void languageFileOverridesKnownTexts()
    {
        TestWorkdir work(false);
        work.writeFile(QStringLiteral("languages/Test.txt"), "\xEF\xBB\xBF\r\n"
                                                             "[ZURIR]\r\n"
                                                             "hi1 = Gr\xC3\xBC\xC3\x9F Gott \r\n"
                                                             "Hi6 = never\r\n"
                                                             "[Nonsense]\r\n"
                                                             "Title = never\r\n"
                                                             "[errors]\r\n"
                                                             "TITLE =\r\n");
        // The result is 1 here and also for a missing file, so it does not tell whether an overlay
        // was applied.
        QCOMPARE(LoadStringTable(QStringLiteral("languages/Test.txt")), 1);
        QCOMPARE(GetText(u"Zurir", u"Hi1"), QStringLiteral("Grüß Gott "));
        QCOMPARE(GetText(u"Zurir", u"Hi2"), QStringLiteral("Servus"));
        QCOMPARE(GetText(u"Zurir", u"Hi6"), StringNotFound);
        QCOMPARE(GetText(u"Nonsense", u"Title"), StringNotFound);
        QCOMPARE(GetText(u"Errors", u"Title"), QString());
        QCOMPARE(GetText(u"Days", u"Monday"), QStringLiteral("Montag"));
        QCOMPARE(GetText(u"Days", u"Sunday"), QStringLiteral("Sonntag"));
        // The overlay leaves no preferences file open behind it.
        QCOMPARE(ReadValue(QStringLiteral("hi1"), QStringLiteral("closed")), QStringLiteral("closed"));

        // Reloading with an empty path brings back the built-in values the overlay had replaced.
        // The empty message list shows that neither load raised a message box.
        LoadStringTable(QString());
        QCOMPARE(GetText(u"Zurir", u"Hi1"), QStringLiteral("Hallo"));
        QCOMPARE(GetText(u"Errors", u"Title"), QStringLiteral("Fehler"));
        QVERIFY(work.messages().isEmpty());
    }

    // Without a byte-order mark, a byte that is not valid UTF-8 becomes a single character, read
    // as Latin-1, as the expected text shows.
    void latin1LanguageFileIsReadPerByte()
    {
        TestWorkdir work(false);
        work.writeFile(QStringLiteral("languages/Old.txt"), "[Days]\r\nMonday = M\xE4ntag\r\n");
        LoadStringTable(QStringLiteral("languages/Old.txt"));
        QCOMPARE(GetText(u"Days", u"Monday"), QStringLiteral("Mäntag"));
    }

    // A missing language file is not an error. The built-in texts stay, no message is shown, and
    // the loader does not create the file.
    void missingLanguageFileKeepsBuiltInTexts()
    {
        TestWorkdir work(false);
        QCOMPARE(LoadStringTable(QStringLiteral("languages/Missing.txt")), 1);
        QCOMPARE(GetText(u"Days", u"Monday"), QStringLiteral("Montag"));
        QVERIFY(work.messages().isEmpty());
        QVERIFY(!work.exists(QStringLiteral("languages/Missing.txt")));
    }

    // Rows pin down how FillPlaceholders behaves. Placeholder names fold only ASCII case. An empty
    // replacement leaves its placeholder untouched. {replace} never matches the start of
    // {replace2}. Inserted text is not scanned again. Incomplete placeholders stay as they are.
    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("replace2");
        QTest::addColumn<QString>("expected");

        // The expected text is the Greeting with "{replace}" (15 characters after "Hallo " is
        // counted in) swapped for the line break: "Hallo " + break + the rest of the Greeting.
        QTest::newRow("balloon line break")
            << Greeting << BalloonLineBreak << QString()
            << QStringLiteral("Hallo ") + BalloonLineBreak + Greeting.mid(QStringLiteral("Hallo {replace}").size());
        QTest::newRow("mixed case, replace2 left when empty")
            << QStringLiteral("a {Replace} b {REPLACE2}") << QStringLiteral("x") << QString()
            << QStringLiteral("a x b {REPLACE2}");
        QTest::newRow("two occurrences") << QStringLiteral("{replace}-{replace}") << QStringLiteral("x") << QString()
                                         << QStringLiteral("x-x");
        QTest::newRow("empty replace leaves it") << QStringLiteral("{replace} {replace2}") << QString()
                                                 << QStringLiteral("y") << QStringLiteral("{replace} y");
        // Trace: {replace} becomes 1, and both {replace2} spellings become 2, giving "2", "1",
        // "2".
        QTest::newRow("both") << QStringLiteral("{replace2}{replace}{rEpLaCe2}") << QStringLiteral("1")
                              << QStringLiteral("2") << QStringLiteral("212");
        QTest::newRow("never inside replace2")
            << QStringLiteral("{replace2}") << QStringLiteral("x") << QString() << QStringLiteral("{replace2}");
        // Replacing {replace} with itself ends after one pass, so the replacement can neither loop
        // nor grow the text.
        QTest::newRow("inserted text is not rescanned")
            << QStringLiteral("{replace}{replace}") << QStringLiteral("{replace}") << QString()
            << QStringLiteral("{replace}{replace}");
        // {replace} is filled first and {replace2} afterwards on the result. So "{replace}"
        // becomes "<{replace2}>", which then becomes "<z>".
        QTest::newRow("second step works on the first step's result")
            << QStringLiteral("{replace}") << QStringLiteral("<{replace2}>") << QStringLiteral("z")
            << QStringLiteral("<z>");
        QTest::newRow("incomplete placeholders") << QStringLiteral("{replace {replace2") << QStringLiteral("x")
                                                 << QStringLiteral("y") << QStringLiteral("{replace {replace2");
        QTest::newRow("only ASCII letters fold")
            << QStringLiteral("{replacE}{replaçe}") << QStringLiteral("x") << QString() << QStringLiteral("x{replaçe}");
        QTest::newRow("empty text") << QString() << QStringLiteral("x") << QStringLiteral("y") << QString();
    }

    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(QString, replace);
        QFETCH(QString, replace2);
        QTEST(FillPlaceholders(text, replace, replace2), "expected");
    }

    // Seeding with the same value twice must give the same 400 picks. With four lines each one is
    // expected about 100 times, and the loose bound of more than 50 only catches a pick that never
    // or rarely reaches a line. A one-line list must always return its line.
    void randomLineIsUniformAndRepeatable()
    {
        const QStringList lines{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        SeedRandom(42);
        QStringList first;
        for (int i = 0; i < 400; ++i)
            first.append(PickRandomLine(lines));
        SeedRandom(42);
        QStringList second;
        for (int i = 0; i < 400; ++i)
            second.append(PickRandomLine(lines));
        QCOMPARE(second, first);
        for (const QString& line : lines)
            QVERIFY2(first.count(line) > 50, qPrintable(line));
        QCOMPARE(PickRandomLine({QStringLiteral("only")}), QStringLiteral("only"));
    }

    // ShowMessage fills both placeholders in the title and in the text. ShowError looks its key up
    // in the Errors group, titles the box with the Errors/Title text, and fills {replace} with the
    // given name. The work folder collects each message so its title and text can be checked.
    void messagesFillTitleAndText()
    {
        TestWorkdir work(false);
        ShowMessage(QStringLiteral("T {replace2}"), QStringLiteral("{replace} and {replace2}"), QStringLiteral("a"),
                    QStringLiteral("b"), false);
        ShowError(u"Config1", QStringLiteral("ini.ini"));
        ShowError(u"AddButton", QString());
        QCOMPARE(work.messages().size(), 3);
        QCOMPARE(work.messages()[0].title, QStringLiteral("T b"));
        QCOMPARE(work.messages()[0].text, QStringLiteral("a and b"));
        QCOMPARE(work.messages()[1].title, QStringLiteral("Fehler"));
        QCOMPARE(work.messages()[1].text, QStringLiteral("Die Konfigurationsdatei ini.ini wurde nicht gefunden!"));
        QCOMPARE(work.messages()[2].text, QStringLiteral("Es ist keine Trainigseinheit vorhanden!"));
    }
};

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(StringTableTest)
#include "test_string_table.moc"
