/*
 * Tests for editing the exercise catalogue: how an entry's label is formatted, adding, applying,
 * showing and deleting entries, and the input rules of the form. Each window test builds the
 * training window in a TestWorkdir and puts the catalogue straight into AppState. It then fills
 * the combo and calls one action. After that it checks the catalogue, the combo rows, the
 * selection and the form fields against one another. initTestCase sets up the widget layer and
 * loads the string table once, and cleanup destroys the layer after every test function.
 */
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/exercise_item.h"
#include "training/exercises.h"
#include "training/window_fixture.h"

#include "app/color_scheme.h"
#include "lang/string_table.h"

#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

// Lets ExerciseEntry be the type of a QTest data column, as label_data uses it.
Q_DECLARE_METATYPE(ExerciseEntry)

static ExerciseEntry Entry(const char16_t* name, int32_t count, double amount, const char16_t* description)
{
    // Only four values are given, so no weight is passed and entries built here show no kg part;
    // the weight rows construct ExerciseEntry directly with a fifth argument.
    return {QString::fromUtf16(name), count, amount, QString::fromUtf16(description)};
}

// Fills the four text fields in name, count, amount, description order; the weight field is set on
// its own where a test needs it.
static void SetForm(const QString& name, const QString& count, const QString& amount, const QString& description)
{
    SetWidgetText(ExerciseNameField, name);
    SetWidgetText(ExerciseCountField, count);
    SetWidgetText(ExerciseAmountField, amount);
    SetWidgetText(ExerciseDescrField, description);
}

// Reads the fields back in the same order as SetForm, so every QStringList compared with Form()
// follows that order.
static QStringList Form()
{
    return {GetWidgetText(ExerciseNameField), GetWidgetText(ExerciseCountField), GetWidgetText(ExerciseAmountField),
            GetWidgetText(ExerciseDescrField)};
}

// An empty tooltip is how the tests tell that a field carries no refusal message.
static QString ToolTip(WidgetId id)
{
    return NativeWidget(id)->toolTip();
}

class TestExercises : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InitWidgetLayer());
        LoadStringTable(QString());
    }
    // Runs after each test function, while the layer is only initialised once in initTestCase.
    void cleanup() { DestroyWidgetLayer(); }

    // Worked from the rows: a count of 1 or more gives "name: count - amount | description", and a
    // count of 0 or below gives "name: amount km | description". A weight is appended as ", W kg"
    // before the bar, and decimals use a comma, so Lauf, -1, 21.1 reads "Lauf: 21,1 km |
    // Halbmarathon".
    void label_data()
    {
        QTest::addColumn<ExerciseEntry>("entry");
        QTest::addColumn<QString>("label");
        // The same label that AddNewExercise's default entry shows in the combo.
        QTest::newRow("new entry") << Entry(u"Neu", -1, 0, u"") << QStringLiteral("Neu: 0 km | ");
        QTest::newRow("sets") << Entry(u"Press", 3, 12, u"Bench") << QStringLiteral("Press: 3 - 12 | Bench");
        QTest::newRow("count 0 is a distance") << Entry(u"Walk", 0, 5, u"") << QStringLiteral("Walk: 5 km | ");
        // Any count below 1, not just -1, selects the kilometre form.
        QTest::newRow("negative count") << Entry(u"Row", -7, 2, u"x") << QStringLiteral("Row: 2 km | x");
        // The amount is printed as given, so -2 with count 1 reads "1 - -2".
        QTest::newRow("negative amount") << Entry(u"Dip", 1, -2, u"") << QStringLiteral("Dip: 1 - -2 | ");
        // Numbers as the built-in (German) texts write them.
        QTest::newRow("decimal distance")
            << Entry(u"Lauf", -1, 21.1, u"Halbmarathon") << QStringLiteral("Lauf: 21,1 km | Halbmarathon");
        // A weight of 100.0 prints without decimals, like the amounts.
        QTest::newRow("weight") << ExerciseEntry(u"Squat"_s, 3, 5, u"tief"_s, 100.0)
                                << QStringLiteral("Squat: 3 - 5, 100 kg | tief");
        // A weight also goes after a distance, with its decimal comma.
        QTest::newRow("decimal weight on a distance")
            << ExerciseEntry(u"Marsch"_s, -1, 12.5, QString(), 7.5) << QStringLiteral("Marsch: 12,5 km, 7,5 kg | ");
    }
    void label()
    {
        QFETCH(ExerciseEntry, entry);
        QTEST(ExerciseLabel(entry), "label");
    }

    void addNewExercise()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.TutorialActive = 0;
        s.ExerciseCatalogue = {Entry(u"Press", 3, 12, u"Bench")};
        FillExerciseCombo(s);
        // The details start disabled so that the later checks show AddNewExercise enables them
        // again.
        SetExerciseDetailsDisabled(s, 1);
        // The new entry is appended after the existing one with the defaults Neu, -1, 0 and no
        // description. The combo selection moves to its row 1, and the form shows its numbers as
        // the texts "-1" and "0".
        AddNewExercise(s);
        QCOMPARE(s.ExerciseCatalogue.size(), size_t(2));
        const ExerciseEntry& added = s.ExerciseCatalogue.back();
        QCOMPARE(added.name, QStringLiteral("Neu"));
        QCOMPARE(added.count, -1);
        QCOMPARE(added.amount, 0.0);
        QCOMPARE(added.description, QString());
        QCOMPARE(Rows(ExerciseCombo),
                 (QStringList{QStringLiteral("Press: 3 - 12 | Bench"), QStringLiteral("Neu: 0 km | ")}));
        QCOMPARE(GetState(ExerciseCombo), 1);
        QCOMPARE(Form(), (QStringList{QStringLiteral("Neu"), QStringLiteral("-1"), QStringLiteral("0"), QString()}));
        QCOMPARE(s.DetailsDisabled, 0);
        QVERIFY(!GetWidgetInfo(ExerciseCountField).disabled);
        // The add button keeps its normal picture afterwards.
        QCOMPARE(PictureImage(ExerciseAddButton), s.AddImage);
    }

    // Every change of the form goes straight into the selected entry, as far as its numbers are numbers
    // the exercise can have; a refused field keeps the entry's value, is marked and says why. The row
    // shows the entry as stored.
    void applyForm_data()
    {
        // Typed count, amount and weight; "stored" is ExerciseItemText's pipe form
        // name|count|amount|description with a fifth weight field only when a weight was accepted;
        // "row" is the combo label. Name and description are taken in every row, so each stored
        // text starts with Press and holds Bench.
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("refused"); // the fields marked: c(ount), a(mount), w(eight)
        // The entry before: Neu|3|10|| with a weight of 20.
        QTest::newRow("sets") << u"3"_s << u"12"_s << u""_s << u"Press|3|12|Bench"_s << u"Press: 3 - 12 | Bench"_s
                              << u""_s;
        // -1 switches the entry and its row to the distance form.
        QTest::newRow("-1 makes a distance")
            << u"-1"_s << u"5"_s << u""_s << u"Press|-1|5|Bench"_s << u"Press: 5 km | Bench"_s << u""_s;
        QTest::newRow("0 shows as a distance")
            << u"0"_s << u"5"_s << u""_s << u"Press|0|5|Bench"_s << u"Press: 5 km | Bench"_s << u""_s;
        QTest::newRow("decimal kilometres with a point")
            << u"-1"_s << u"5.5"_s << u""_s << u"Press|-1|5.5|Bench"_s << u"Press: 5,5 km | Bench"_s << u""_s;
        // Typed with a comma, stored with a point (21.1), shown with a comma again.
        QTest::newRow("decimal kilometres with a comma")
            << u"-1"_s << u"21,1"_s << u""_s << u"Press|-1|21.1|Bench"_s << u"Press: 21,1 km | Bench"_s << u""_s;
        // An accepted weight adds the fifth stored field and the ", 102,5 kg" part of the row.
        QTest::newRow("a weight with a comma") << u"3"_s << u"5"_s << u"102,5"_s << u"Press|3|5|Bench|102.5"_s
                                               << u"Press: 3 - 5, 102,5 kg | Bench"_s << u""_s;
        QTest::newRow("a word for the count")
            << u"three"_s << u"10"_s << u""_s << u"Press|3|10|Bench"_s << u"Press: 3 - 10 | Bench"_s << u"c"_s;
        // The count is refused but the amount 5 is still taken, so fields are judged one by one.
        QTest::newRow("letters after the number")
            << u"12abc"_s << u"5"_s << u""_s << u"Press|3|5|Bench"_s << u"Press: 3 - 5 | Bench"_s << u"c"_s;
        QTest::newRow("no count at all") << u""_s << u"5"_s << u""_s << u"Press|3|5|Bench"_s
                                         << u"Press: 3 - 5 | Bench"_s << u"c"_s;
        QTest::newRow("two separators") << u"3"_s << u"5.5.5"_s << u""_s << u"Press|3|10|Bench"_s
                                        << u"Press: 3 - 10 | Bench"_s << u"a"_s;
        // 5,5 is refused here only because a count of 3 makes the amount repetitions; with -1 the
        // same value is accepted.
        QTest::newRow("fractional repetitions")
            << u"3"_s << u"5,5"_s << u""_s << u"Press|3|10|Bench"_s << u"Press: 3 - 10 | Bench"_s << u"a"_s;
        QTest::newRow("fractional sets") << u"2.5"_s << u"10"_s << u""_s << u"Press|3|10|Bench"_s
                                         << u"Press: 3 - 10 | Bench"_s << u"c"_s;
        QTest::newRow("a count below -1")
            << u"-2"_s << u"10"_s << u""_s << u"Press|3|10|Bench"_s << u"Press: 3 - 10 | Bench"_s << u"c"_s;
        // 100001 is above the largest accepted number.
        QTest::newRow("too many repetitions")
            << u"3"_s << u"100001"_s << u""_s << u"Press|3|10|Bench"_s << u"Press: 3 - 10 | Bench"_s << u"a"_s;
        // Prefixed notations are refused in both fields at once, so both letters are marked.
        QTest::newRow("hexadecimal is not typed")
            << u"$10"_s << u"%101"_s << u""_s << u"Press|3|10|Bench"_s << u"Press: 3 - 10 | Bench"_s << u"ca"_s;
        // A refused weight leaves the entry with no weight field at all.
        QTest::newRow("a negative weight")
            << u"3"_s << u"10"_s << u"-5"_s << u"Press|3|10|Bench"_s << u"Press: 3 - 10 | Bench"_s << u"w"_s;
        QTest::newRow("a weight that is no number")
            << u"3"_s << u"10"_s << u"80kg"_s << u"Press|3|10|Bench"_s << u"Press: 3 - 10 | Bench"_s << u"w"_s;
        // Surrounding blanks are trimmed before parsing, so " 4 " stores 4 and " 60 " stores
        // weight 60.
        QTest::newRow("blanks around numbers")
            << u" 4 "_s << u" 8"_s << u" 60 "_s << u"Press|4|8|Bench|60"_s << u"Press: 4 - 8, 60 kg | Bench"_s << u""_s;
    }
    void applyForm()
    {
        QFETCH(QString, count);
        QFETCH(QString, amount);
        QFETCH(QString, weight);
        QFETCH(QString, refused);
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        // The checks expect the selection at row 1, so "Sit" at index 0 must stay untouched, which
        // shows that only the selected entry is written.
        s.ExerciseCatalogue = {Entry(u"Sit", 1, 1, u""), Entry(u"Neu", 3, 10, u"")};
        FillExerciseCombo(s);
        SetForm(QStringLiteral("Press"), count, amount, QStringLiteral("Bench"));
        SetWidgetText(ExerciseWeightField, weight);
        ApplyExerciseForm(s);
        QTEST(ExerciseItemText(s.ExerciseCatalogue[1]), "stored");
        QCOMPARE(s.ExerciseCatalogue[0].name, QStringLiteral("Sit"));
        QTEST(ItemText(ExerciseCombo, 1), "row");
        QCOMPARE(GetState(ExerciseCombo), 1);
        // Refilling the combo from the catalogue must give the same row text, so the row shows the
        // stored entry and not the typed text.
        FillExerciseCombo(s);
        QTEST(ItemText(ExerciseCombo, 1), "row");
        const std::pair<QChar, WidgetId> fields[] = {
            {u'c', ExerciseCountField}, {u'a', ExerciseAmountField}, {u'w', ExerciseWeightField}};
        // Each field must be marked, by background colour and a non-empty tooltip, exactly when
        // its letter is in "refused".
        for (const auto& [letter, field] : fields) {
            const WidgetInfo info = GetWidgetInfo(field);
            QCOMPARE(info.backColor == AppState::MarkBackColor, refused.contains(letter));
            QCOMPARE(!ToolTip(field).isEmpty(), refused.contains(letter));
        }
    }

    // The tooltip of a refused field says why, in the interface language, and which value stays; an
    // accepted number clears the mark.
    void refusalSaysWhyAndClears()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ExerciseCatalogue = {Entry(u"Lauf", -1, 5.5, u"")};
        FillExerciseCombo(s);
        // Showing the entry writes 5.5 into the amount field as "5,5".
        ShowSelectedExercise(s);
        QCOMPARE(GetWidgetText(ExerciseAmountField), u"5,5"_s);
        SetWidgetText(ExerciseAmountField, u"fünf"_s);
        ApplyExerciseForm(s);
        // The message names the kept value in the same comma form in which the field shows it.
        QCOMPARE(ToolTip(ExerciseAmountField), u"Keine Zahl. Es bleibt der letzte gültige Wert: 5,5"_s);
        QCOMPARE(GetWidgetInfo(ExerciseAmountField).frontColor, AppState::MarkColor);
        // A count that would make 5.5 repetitions waits for a whole amount.
        SetWidgetText(ExerciseAmountField, u"5,5"_s);
        SetWidgetText(ExerciseCountField, u"3"_s);
        // The count 3 is not stored either, and the entry stays a 5.5 km distance, because the
        // pair would be invalid.
        ApplyExerciseForm(s);
        QCOMPARE(ExerciseItemText(s.ExerciseCatalogue[0]), u"Lauf|-1|5.5|"_s);
        QCOMPARE(ToolTip(ExerciseAmountField),
                 u"Sätze und Wiederholungen sind ganze Zahlen. Es bleibt der letzte gültige Wert: 5,5"_s);
        SetWidgetText(ExerciseAmountField, u"6"_s);
        ApplyExerciseForm(s);
        // Once the amount is whole, the waiting count 3 is stored together with 6, and the mark
        // and tooltip go.
        QCOMPARE(ExerciseItemText(s.ExerciseCatalogue[0]), u"Lauf|3|6|"_s);
        QVERIFY(ToolTip(ExerciseAmountField).isEmpty());
        QVERIFY(GetWidgetInfo(ExerciseAmountField).backColor != AppState::MarkBackColor);
        SetWidgetText(ExerciseCountField, u"-7"_s);
        ApplyExerciseForm(s);
        // A count below -1 is refused with the range message, which does not repeat the kept
        // value.
        QCOMPARE(ToolTip(ExerciseCountField), u"Nur Zahlen von -1 bis 100000. Es bleibt der letzte gültige Wert."_s);
        // The entry as it stands goes into the day: the refused count added nothing.
        AddWeek(s, 10);
        QCOMPARE(AddExerciseToDay(s, 0), u"Lauf|3|6|"_s);
    }

    void showSelectedExercise()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ExerciseCatalogue = {Entry(u"Press", 3, 12, u"Bench"), Entry(u"Run", -1, 5, u"park")};
        FillExerciseCombo(s);
        // Row 0 is selected explicitly, so the form must show Press and not the last entry, Run.
        SetState(ExerciseCombo, 0);
        ShowSelectedExercise(s);
        QCOMPARE(Form(), (QStringList{QStringLiteral("Press"), QStringLiteral("3"), QStringLiteral("12"),
                                      QStringLiteral("Bench")}));
    }

    void deleteOnlyEntry()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ExerciseCatalogue = {Entry(u"Press", 3, 12, u"Bench")};
        FillExerciseCombo(s);
        ShowSelectedExercise(s);
        DeleteSelectedExercise(s);
        QVERIFY(s.ExerciseCatalogue.empty());
        QCOMPARE(ItemCount(ExerciseCombo), 0);
        QCOMPARE(GetState(ExerciseCombo), -1);
        // Deleting empties the catalogue and sets the combo to -1, but the form keeps the deleted
        // entry's text.
        QCOMPARE(Form(), (QStringList{QStringLiteral("Press"), QStringLiteral("3"), QStringLiteral("12"),
                                      QStringLiteral("Bench")}));
        QCOMPARE(PictureImage(ExerciseDeleteButton), s.DeleteImage);
        // Typing into the form now changes nothing.
        SetWidgetText(ExerciseNameField, QStringLiteral("Pull"));
        ApplyExerciseForm(s);
        QVERIFY(s.ExerciseCatalogue.empty());
        QCOMPARE(ItemCount(ExerciseCombo), 0);
        // A second click with nothing selected deletes nothing and says nothing.
        DeleteSelectedExercise(s);
        // No entries in the workdir's message log means the second delete produced no message.
        QVERIFY(dir.messages().isEmpty());
    }

    void deleteMiddleEntrySelectsTheLast()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ExerciseCatalogue = {Entry(u"A", 1, 1, u""), Entry(u"B", 2, 2, u""), Entry(u"C", 3, 3, u"c")};
        FillExerciseCombo(s);
        SetState(ExerciseCombo, 1);
        DeleteSelectedExercise(s);
        QCOMPARE(s.ExerciseCatalogue.size(), size_t(2));
        QCOMPARE(s.ExerciseCatalogue[0].name, QStringLiteral("A"));
        QCOMPARE(s.ExerciseCatalogue[1].name, QStringLiteral("C"));
        QCOMPARE(Rows(ExerciseCombo), (QStringList{QStringLiteral("A: 1 - 1 | "), QStringLiteral("C: 3 - 3 | c")}));
        // The selection index stays at 1, which now holds C, so the form shows C's values.
        QCOMPARE(GetState(ExerciseCombo), 1);
        QCOMPARE(Form(),
                 (QStringList{QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("c")}));
    }

    // What is typed into the weight field goes into the entry at once, like the other fields.
    void typedWeightReachesTheEntry()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ExerciseCatalogue = {Entry(u"Squat", 3, 5, u"")};
        FillExerciseCombo(s);
        ShowSelectedExercise(s);
        // The details are enabled so that the weight field takes the typed keys.
        SetExerciseDetailsDisabled(s, 0);
        QTest::keyClicks(NativeWidget(ExerciseWeightField), QStringLiteral("102,5"));
        // The key clicks reach the entry only through dispatch, so the checks are made after
        // DispatchPending.
        DispatchPending(s);
        QCOMPARE(ExerciseItemText(s.ExerciseCatalogue[0]), u"Squat|3|5||102.5"_s);
        QCOMPARE(ItemText(ExerciseCombo, 0), u"Squat: 3 - 5, 102,5 kg | "_s);
    }

    // "|" and the backslash separate the fields and items of stored exercises, so the form refuses them.
    void formRefusesSeparators()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        // The form must be set up with SetUpExerciseForm before typing, because the checks below
        // rely on its input rules.
        SetUpExerciseForm();
        QTest::keyClicks(NativeWidget(ExerciseNameField), QStringLiteral("Leg|Press\\2"));
        QTest::keyClicks(NativeWidget(ExerciseDescrField), QStringLiteral("slow|\\deep"));
        QTest::keyClicks(NativeWidget(ExerciseCountField), QStringLiteral("3"));
        // Only the separators are dropped, and the other characters keep their order:
        // "Leg|Press\\2" becomes "LegPress2".
        QCOMPARE(GetWidgetText(ExerciseNameField), QStringLiteral("LegPress2"));
        QCOMPARE(GetWidgetText(ExerciseDescrField), QStringLiteral("slowdeep"));
        // The count field is unaffected by the separator rule and takes plain digits unchanged.
        QCOMPARE(GetWidgetText(ExerciseCountField), QStringLiteral("3"));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included below for the test class to build.
QTEST_MAIN(TestExercises)
#include "test_exercises.moc"
