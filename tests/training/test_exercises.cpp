#include "support/test_support.h"
#include "training/exercises.h"
#include "training/window_fixture.h"

#include "app/color_scheme.h"
#include "lang/string_table.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(ExerciseEntry)

static ExerciseEntry Entry(const char16_t* name, int32_t count, double amount, const char16_t* description)
{
    return {QString::fromUtf16(name), count, amount, QString::fromUtf16(description)};
}

static void SetForm(const QString& name, const QString& count, const QString& amount, const QString& description)
{
    SetWidgetText(ExerciseNameField, name);
    SetWidgetText(ExerciseCountField, count);
    SetWidgetText(ExerciseAmountField, amount);
    SetWidgetText(ExerciseDescrField, description);
}

static QStringList Form()
{
    return {GetWidgetText(ExerciseNameField), GetWidgetText(ExerciseCountField), GetWidgetText(ExerciseAmountField),
            GetWidgetText(ExerciseDescrField)};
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
    void cleanup() { DestroyWidgetLayer(); }

    void label_data()
    {
        QTest::addColumn<ExerciseEntry>("entry");
        QTest::addColumn<QString>("label");
        QTest::newRow("new entry") << Entry(u"Neu", -1, 0, u"") << QStringLiteral("Neu: 0 km | ");
        QTest::newRow("sets") << Entry(u"Press", 3, 12, u"Bench") << QStringLiteral("Press: 3 - 12 | Bench");
        QTest::newRow("count 0 is a distance") << Entry(u"Walk", 0, 5, u"") << QStringLiteral("Walk: 5 km | ");
        QTest::newRow("negative count") << Entry(u"Row", -7, 2, u"x") << QStringLiteral("Row: 2 km | x");
        QTest::newRow("negative amount") << Entry(u"Dip", 1, -2, u"") << QStringLiteral("Dip: 1 - -2 | ");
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
        SetExerciseDetailsDisabled(s, 1);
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
        QCOMPARE(PictureImage(ExerciseAddButton), s.AddImage);
    }

    // Every change of the form goes straight into the selected entry; its row shows the texts as typed.
    void applyForm_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("storedCount");
        QTest::addColumn<int>("storedAmount");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("rebuiltRow");
        QTest::newRow("sets") << u"3"_s << u"12"_s << 3 << 12 << u"Press: 3 - 12 | Bench"_s
                              << u"Press: 3 - 12 | Bench"_s;
        QTest::newRow("-1 makes a distance")
            << u"-1"_s << u"5"_s << -1 << 5 << u"Press: 5 km | Bench"_s << u"Press: 5 km | Bench"_s;
        QTest::newRow("0 shows as a distance")
            << u"0"_s << u"5"_s << 0 << 5 << u"Press: 5 km | Bench"_s << u"Press: 5 km | Bench"_s;
        QTest::newRow("letters after the number")
            << u"12abc"_s << u"5"_s << 12 << 5 << u"Press: 12abc - 5 | Bench"_s << u"Press: 12 - 5 | Bench"_s;
        QTest::newRow("no number") << u"abc"_s << u"x7"_s << 0 << 0 << u"Press: x7 km | Bench"_s
                                   << u"Press: 0 km | Bench"_s;
        QTest::newRow("hexadecimal") << u" $10"_s << u"%101"_s << 16 << 5 << u"Press:  $10 - %101 | Bench"_s
                                     << u"Press: 16 - 5 | Bench"_s;
    }
    void applyForm()
    {
        QFETCH(QString, count);
        QFETCH(QString, amount);
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ExerciseCatalogue = {Entry(u"Sit", 1, 1, u""), Entry(u"Neu", -1, 0, u"")};
        FillExerciseCombo(s);
        SetForm(QStringLiteral("Press"), count, amount, QStringLiteral("Bench"));
        ApplyExerciseForm(s);
        const ExerciseEntry& entry = s.ExerciseCatalogue[1];
        QCOMPARE(entry.name, QStringLiteral("Press"));
        QTEST(int(entry.count), "storedCount");
        QTEST(int(entry.amount), "storedAmount");
        QCOMPARE(entry.description, QStringLiteral("Bench"));
        QCOMPARE(s.ExerciseCatalogue[0].name, QStringLiteral("Sit"));
        QTEST(ItemText(ExerciseCombo, 1), "row");
        QCOMPARE(GetState(ExerciseCombo), 1);
        FillExerciseCombo(s);
        QTEST(ItemText(ExerciseCombo, 1), "rebuiltRow");
    }

    void showSelectedExercise()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ExerciseCatalogue = {Entry(u"Press", 3, 12, u"Bench"), Entry(u"Run", -1, 5, u"park")};
        FillExerciseCombo(s);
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
        QCOMPARE(GetState(ExerciseCombo), 1);
        QCOMPARE(Form(),
                 (QStringList{QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("c")}));
    }

    // "|" and the backslash separate the fields and items of stored exercises, so the form refuses them.
    void formRefusesSeparators()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        SetUpExerciseForm();
        QTest::keyClicks(NativeWidget(ExerciseNameField), QStringLiteral("Leg|Press\\2"));
        QTest::keyClicks(NativeWidget(ExerciseDescrField), QStringLiteral("slow|\\deep"));
        QTest::keyClicks(NativeWidget(ExerciseCountField), QStringLiteral("3"));
        QCOMPARE(GetWidgetText(ExerciseNameField), QStringLiteral("LegPress2"));
        QCOMPARE(GetWidgetText(ExerciseDescrField), QStringLiteral("slowdeep"));
        QCOMPARE(GetWidgetText(ExerciseCountField), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestExercises)
#include "test_exercises.moc"
