// What odd numbers in a history do to the progress values: a negative amount or count adds nothing,
// and large ones do not overflow.
#include "training/progress.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Series = std::vector<double>;
Q_DECLARE_METATYPE(Series)

class TestProgressClamps : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // One week with day as its Monday and nothing else.
    void oneDay_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("day");
        QTest::addColumn<double>("value");
        // The measures travel through the int column and are cast back to ProgressMeasure in
        // oneDay.
        const int sets = int(ProgressMeasure::Sets), reps = int(ProgressMeasure::Repetitions);
        const int km = int(ProgressMeasure::Kilometres);
        QTest::newRow("repetitions of a negative amount") << reps << u"Squat|3|-10|"_s << 0.0;
        // Repetitions are count times amount for each item: 3 × -10 adds nothing, and 2 × 5 gives
        // the 10.
        QTest::newRow("a negative amount beside a good one") << reps << u"Squat|3|-10|\\Squat|2|5|"_s << 10.0;
        // A count of -1 marks a distance, and kilometres sum the amounts, so the -5 is dropped and
        // 3 remains.
        QTest::newRow("kilometres of a negative distance") << km << u"Run|-1|-5|\\Run|-1|3|"_s << 3.0;
        // Sets sum the counts: A's -3 adds nothing, and B's 2 is the result.
        QTest::newRow("sets of a negative count") << sets << u"A|-3|5|\\B|2|1|"_s << 2.0;
        QTest::newRow("sets beside a negative amount") << sets << u"A|3|-5|"_s << 3.0;
        QTest::newRow("repetitions of a negative count") << reps << u"A|-3|5|"_s << 0.0;
        // The expected value is the double product, far beyond what an int product could hold.
        QTest::newRow("repetitions beyond 32 bits")
            << reps << u"A|2147483647|2147483647|"_s << 2147483647.0 * 2147483647.0;
        // Two distances of 2147483647 add up to 4294967294, past the int range.
        QTest::newRow("kilometres beyond 32 bits") << km << u"A|-1|2147483647|\\A|-1|2147483647|"_s << 4294967294.0;
    }

    void oneDay()
    {
        QFETCH(int, measure);
        QFETCH(QString, day);
        QFETCH(double, value);
        std::vector<TrainingWeek> history(1);
        history[0].days[0].exercises = day;
        QCOMPARE(WeeklyProgress(history, ProgressMeasure(measure), QString()), (Series{value}));
    }
};

QTEST_MAIN(TestProgressClamps)
#include "test_progress_clamps.moc"
