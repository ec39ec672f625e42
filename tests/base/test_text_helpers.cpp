// ParseInt, SplitField and TrimSpaces as every loader and form uses them.
#include "base/text_helpers.h"

#include <QTest>

class TextHelpersTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void parseInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << QStringLiteral("85") << 85;
        QTest::newRow("hexadecimal") << QStringLiteral("$1F") << 31;
        QTest::newRow("hexadecimal lower case") << QStringLiteral("$ff") << 255;
        QTest::newRow("binary") << QStringLiteral("%101") << 5;
        QTest::newRow("binary stops at 2") << QStringLiteral("%1021") << 2;
        QTest::newRow("spaces, sign, trailing text") << QStringLiteral("  -12x") << -12;
        QTest::newRow("tab and plus") << QStringLiteral("\t+7") << 7;
        QTest::newRow("negative hexadecimal") << QStringLiteral("-$10") << -16;
        QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
        QTest::newRow("plus alone") << QStringLiteral("+") << 0;
        QTest::newRow("minus alone") << QStringLiteral("-") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("dollar alone") << QStringLiteral("$") << 0;
        QTest::newRow("percent alone") << QStringLiteral("%") << 0;
        QTest::newRow("two signs") << QStringLiteral("--5") << 0;
        QTest::newRow("space after sign") << QStringLiteral("- 5") << 0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0;
        QTest::newRow("hexadecimal digit in decimal") << QStringLiteral("12a") << 12;
        QTest::newRow("other blanks are not skipped") << QStringLiteral("\n5") << 0;
        QTest::newRow("largest") << QStringLiteral("2147483647") << 2147483647;
        QTest::newRow("smallest") << QStringLiteral("-2147483648") << int(-2147483647 - 1);
        QTest::newRow("past 32 bits") << QStringLiteral("4294967297") << 1;
        QTest::newRow("wraps to negative") << QStringLiteral("4294967295") << -1;
        QTest::newRow("hexadecimal past 32 bits") << QStringLiteral("$1FFFFFFFF") << -1;
        QTest::newRow("very long") << QStringLiteral("99999999999999999999999999999") << -1610612737;
    }

    void parseInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ParseInt(text), value);
    }

    void splitField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        const QString item = QStringLiteral("Liegestütze|3|20|langsam");
        QTest::newRow("first") << item << 1 << QStringLiteral("Liegestütze");
        QTest::newRow("middle") << item << 3 << QStringLiteral("20");
        QTest::newRow("last") << item << 4 << QStringLiteral("langsam");
        QTest::newRow("past the last") << item << 5 << QString();
        QTest::newRow("zero counts as one") << item << 0 << QStringLiteral("Liegestütze");
        QTest::newRow("negative counts as one") << item << -3 << QStringLiteral("Liegestütze");
        QTest::newRow("empty fields") << QStringLiteral("a||c|") << 2 << QString();
        QTest::newRow("empty last field") << QStringLiteral("a||c|") << 4 << QString();
        QTest::newRow("no separator") << QStringLiteral("abc") << 1 << QStringLiteral("abc");
        QTest::newRow("no separator, second") << QStringLiteral("abc") << 2 << QString();
        QTest::newRow("empty text") << QString() << 1 << QString();
    }

    void splitField()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, field);
        const QString result = SplitField(text, n, QLatin1Char('|'));
        QCOMPARE(result, field);
        QVERIFY(!result.isNull() || field.isEmpty());
    }

    void splitFieldAtOtherSeparators()
    {
        QCOMPARE(SplitField(QStringLiteral("a|b\\c|d"), 2, QLatin1Char('\\')), QStringLiteral("c|d"));
        QCOMPARE(SplitField(QStringLiteral("a|b\\c|d"), 2, QLatin1Char('|')), QStringLiteral("b\\c"));
    }

    void trimSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("both ends") << QStringLiteral("  Laufen  ") << QStringLiteral("Laufen");
        QTest::newRow("inner spaces stay") << QStringLiteral(" a  b ") << QStringLiteral("a  b");
        QTest::newRow("tabs stay") << QStringLiteral("\t a \t") << QStringLiteral("\t a \t");
        QTest::newRow("line breaks stay") << QStringLiteral(" a\r\n") << QStringLiteral("a\r\n");
        QTest::newRow("only spaces") << QStringLiteral("    ") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no-break space stays") << QStringLiteral("\u00a0a") << QStringLiteral("\u00a0a");
    }

    void trimSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimSpaces(text), trimmed);
    }

    void blankMeansOnlySpaces()
    {
        QVERIFY(IsBlank(QString()));
        QVERIFY(IsBlank(QStringLiteral("   ")));
        QVERIFY(!IsBlank(QStringLiteral("\t")));
        QVERIFY(!IsBlank(QStringLiteral(" x ")));
    }
};

QTEST_MAIN(TextHelpersTest)
#include "test_text_helpers.moc"
