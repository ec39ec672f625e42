// ParseInt, SplitField and TrimSpaces as every loader and form uses them, and the decimal numbers of
// amounts and weights as typed, stored and shown.
#include "base/numbers.h"
#include "base/text_helpers.h"

#include <QTest>

class TextHelpersTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Expected ParseInt rules: optional spaces or tabs, at most one sign, then '$' for hexadecimal
    // or '%' for binary, then digits up to the first one outside that base. Text without digits
    // gives 0, and only the low 32 bits of the result are kept.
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
        // Only spaces and tabs are skipped, so a line feed stops the number before any digit.
        QTest::newRow("other blanks are not skipped") << QStringLiteral("\n5") << 0;
        QTest::newRow("largest") << QStringLiteral("2147483647") << 2147483647;
        // int(-2147483647 - 1) spells the smallest int, because 2147483648 alone does not fit in
        // an int.
        QTest::newRow("smallest") << QStringLiteral("-2147483648") << int(-2147483647 - 1);
        // 4294967297 is 2^32 + 1, so its low 32 bits are 1. 4294967295 is 32 one-bits, which is -1
        // as a signed 32-bit value.
        QTest::newRow("past 32 bits") << QStringLiteral("4294967297") << 1;
        QTest::newRow("wraps to negative") << QStringLiteral("4294967295") << -1;
        // $1FFFFFFFF has 33 bits. Dropping the top bit leaves FFFFFFFF, which is -1.
        QTest::newRow("hexadecimal past 32 bits") << QStringLiteral("$1FFFFFFFF") << -1;
        // 10^29 - 1 modulo 2^32 is 2684354559, and as a signed 32-bit value that is -1610612737.
        QTest::newRow("very long") << QStringLiteral("99999999999999999999999999999") << -1610612737;
    }

    void parseInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ParseInt(text), value);
    }

    // SplitField counts fields from 1, and any n below 1 counts as 1. A field past the last one,
    // or an empty field, gives the empty text.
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
        // A field that was found must be a non-null QString; only an expected empty field may come
        // back null.
        QVERIFY(!result.isNull() || field.isEmpty());
    }

    void splitFieldAtOtherSeparators()
    {
        // Only the given separator splits, so with a backslash the second field runs to the end,
        // '|' included.
        QCOMPARE(SplitField(QStringLiteral("a|b\\c|d"), 2, QLatin1Char('\\')), QStringLiteral("c|d"));
        QCOMPARE(SplitField(QStringLiteral("a|b\\c|d"), 2, QLatin1Char('|')), QStringLiteral("b\\c"));
    }

    // Only the space character is trimmed at either end; tabs, line breaks and no-break spaces
    // count as text.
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

    // What a user types into a number field: "." or "," as the separator, nothing else.
    void parseDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << QStringLiteral("42") << true << 42.0;
        QTest::newRow("point") << QStringLiteral("5.5") << true << 5.5;
        QTest::newRow("comma") << QStringLiteral("5,5") << true << 5.5;
        QTest::newRow("half marathon") << QStringLiteral("21,1") << true << 21.1;
        // Spaces and tabs around the number are accepted, but not inside it, as the "blank inside"
        // row shows.
        QTest::newRow("blanks around, sign") << QStringLiteral(" \t-1 ") << true << -1.0;
        QTest::newRow("plus") << QStringLiteral("+2.25") << true << 2.25;
        QTest::newRow("separator first") << QStringLiteral(",5") << true << 0.5;
        QTest::newRow("separator last, as while typing") << QStringLiteral("5.") << true << 5.0;
        QTest::newRow("minus zero is zero") << QStringLiteral("-0") << true << 0.0;
        QTest::newRow("six decimals") << QStringLiteral("0.123456") << true << 0.123456;
        // At most six decimals are accepted; a seventh makes the text invalid rather than rounded.
        QTest::newRow("seven decimals") << QStringLiteral("0.1234567") << false << 0.0;
        QTest::newRow("word") << QStringLiteral("three") << false << 0.0;
        QTest::newRow("letters after") << QStringLiteral("12abc") << false << 0.0;
        QTest::newRow("two separators") << QStringLiteral("5.5.5") << false << 0.0;
        QTest::newRow("point and comma") << QStringLiteral("1,000.5") << false << 0.0;
        QTest::newRow("blank inside") << QStringLiteral("5 5") << false << 0.0;
        QTest::newRow("exponent") << QStringLiteral("1e3") << false << 0.0;
        QTest::newRow("hexadecimal") << QStringLiteral("$10") << false << 0.0;
        QTest::newRow("separator alone") << QStringLiteral(",") << false << 0.0;
        QTest::newRow("sign alone") << QStringLiteral("-") << false << 0.0;
        QTest::newRow("two signs") << QStringLiteral("--1") << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("infinity") << QStringLiteral("inf") << false << 0.0;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0665") << false << 0.0;
    }

    void parseDecimal()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        const std::optional<double> parsed = ParseDecimal(text);
        QCOMPARE(parsed.has_value(), accepted);
        // Only accepted rows compare the value.
        if (accepted)
            QCOMPARE(*parsed, value);
    }

    // A stored number field: the whole part exactly as ParseInt reads it, so files that readers of
    // whole numbers handle read the same, and the decimals after ".".
    void parseStoredDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << QStringLiteral("5") << 5.0;
        QTest::newRow("decimal") << QStringLiteral("5.5") << 5.5;
        QTest::newRow("negative decimal") << QStringLiteral("-0.25") << -0.25;
        QTest::newRow("comma is not read") << QStringLiteral("5,5") << 5.0;
        QTest::newRow("point without digits") << QStringLiteral("5.x") << 5.0;
        QTest::newRow("text after the decimals") << QStringLiteral("21.1km") << 21.1;
        // $A reads as 10, and hexadecimal takes no decimals, so the .5 is dropped.
        QTest::newRow("hexadecimal has no decimals") << QStringLiteral("$A.5") << 10.0;
        QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
        // 4294967301 is 2^32 + 5, so the whole part becomes 5 as in ParseInt, and the decimals add
        // 0.5.
        QTest::newRow("low 32 bits as ParseInt") << QStringLiteral("4294967301.5") << 5.5;
    }

    void parseStoredDecimal()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ParseStoredDecimal(text), value);
        // Truncating each result to int32_t must give ParseInt's value. For example, -0.25
        // truncates to 0, and ParseInt reads "-0" as 0.
        QCOMPARE(int32_t(ParseStoredDecimal(text)), ParseInt(text));
    }

    // DecimalText gives the stored form with a '.', and ShownDecimal uses the separator it is
    // given. Both round to six decimals and drop trailing zeros along with a separator left alone
    // at the end.
    void decimalText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("german");
        QTest::newRow("whole") << 100.0 << QStringLiteral("100") << QStringLiteral("100");
        QTest::newRow("decimal") << 5.5 << QStringLiteral("5.5") << QStringLiteral("5,5");
        QTest::newRow("negative") << -1.0 << QStringLiteral("-1") << QStringLiteral("-1");
        // 0.1 + 0.2 is not exactly 0.3 as a double, and rounding to six decimals gives 0.3.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << QStringLiteral("0.3") << QStringLiteral("0,3");
        QTest::newRow("rounded to six decimals")
            << 8.0467200001 << QStringLiteral("8.04672") << QStringLiteral("8,04672");
        // -0.0000001 rounds to zero at six decimals, and no minus sign is kept for it.
        QTest::newRow("tiny negative is zero") << -0.0000001 << QStringLiteral("0") << QStringLiteral("0");
    }

    void decimalText()
    {
        QFETCH(double, value);
        QFETCH(QString, stored);
        QFETCH(QString, german);
        QCOMPARE(DecimalText(value), stored);
        QCOMPARE(ShownDecimal(value, u','), german);
        // Reading the stored text back and parsing the shown text must give the same double.
        QCOMPARE(ParseStoredDecimal(stored), ParseDecimal(german).value());
    }

    // A stored field is expected to be shown with the given separator only when it reads as a
    // plain decimal number; other text is shown as it stands.
    void shownNumberField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << QStringLiteral("12") << QStringLiteral("12");
        QTest::newRow("decimal") << QStringLiteral("5.5") << QStringLiteral("5,5");
        QTest::newRow("negative decimal") << QStringLiteral("-2.5") << QStringLiteral("-2,5");
        QTest::newRow("hand-edited text as it stands") << QStringLiteral("5.5km") << QStringLiteral("5.5km");
        QTest::newRow("empty") << QString() << QString();
    }

    void shownNumberField()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QCOMPARE(ShownNumberField(field, u','), shown);
    }

    // IsBlank holds for the empty text and for text made only of spaces. A tab is not blank, which
    // matches TrimSpaces.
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
