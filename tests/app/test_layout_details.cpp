// Details of the layout in every language: the page links stand evenly apart by their drawn widths;
// labels stand on the line of the fields beside them; long entries of a combo box and of a list box
// end in an ellipsis and show whole as a tooltip, and a list box never scrolls sideways.
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows of a widget's picture that hold dark ink, inside a margin that leaves its frame out.
std::pair<int, int> InkRows(QWidget* widget, int margin)
{
    const QImage image = widget->grab().toImage();
    int top = -1, bottom = -1;
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x) {
            if (QColor(image.pixel(x, y)).lightness() < 90) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

QString ShownToolTip(QWidget* widget, QPoint at)
{
    QToolTip::hideText(); // after a short delay
    for (int waited = 0; QToolTip::isVisible() && waited < 3000; waited += 10)
        QTest::qWait(10);
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

const QString LongName = u"Kniebeugen mit Langhantel auf der Schrägbank im Ausfallschritt"_s;

} // namespace

class LayoutDetailsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;

    void build(const QString& languageFile)
    {
        LoadStringTable(languageFile);
        QVERIFY(LoadPictures(s).isEmpty());
        QVERIFY(BuildMainWindow(s));
    }

    static void languages()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("built-in") << QString();
        QTest::newRow("English") << u"languages/English.txt"_s;
        QTest::newRow("Deutsch") << u"languages/Deutsch.txt"_s;
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY(InitWidgetLayer()); }

    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->copyShippedLanguages();
        s = AppState();
    }

    void cleanup()
    {
        DestroyWidgetLayer();
        LoadStringTable(QString());
        work.reset();
    }

    void pageLinksStandEvenlyApart_data() { languages(); }
    void pageLinksStandEvenlyApart()
    {
        QFETCH(QString, languageFile);
        build(languageFile);
        const WidgetId links[] = {StartLink, ReviewLink, OptionsLink, InfoLink, ProgressLink};
        QList<int> gaps;
        int end = -1;
        for (WidgetId id : links) {
            const auto* link = qobject_cast<const QLabel*>(NativeWidget(id));
            QCOMPARE(link->text(), GetWidgetInfo(id).text); // whole, not cut short
            QCOMPARE(link->y(), 3);
            const int start = link->x() + link->contentsMargins().left();
            if (end >= 0)
                gaps.append(start - end);
            end = start + link->fontMetrics().horizontalAdvance(link->text());
            QVERIFY(link->geometry().right() < NativeWidget(TabBar)->width());
        }
        QCOMPARE(NativeWidget(StartLink)->x(), 5);
        for (int gap : gaps)
            QVERIFY2(gap >= 14 && std::abs(gap - gaps.first()) <= 1,
                     qPrintable(u"gaps between the texts: %1, %2, %3, %4"_s.arg(gaps[0]).arg(gaps[1]).arg(gaps[2]).arg(
                         gaps[3])));
    }

    // A label and the field beside it, showing the same word, show it on the same rows.
    void labelsStandOnTheLineOfTheirFields_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("field");
        const std::pair<WidgetId, WidgetId> pairs[] = {
            {ExerciseNameLabel, ExerciseNameField},
            {ExerciseCountLabel, ExerciseCountField},
            {ExerciseDescrLabel, ExerciseDescrField},
            {VersionLabel, VersionField},
            {AuthorLabel, AuthorField},
            {MailLabel, MailField},
            {SkypeLabel, SkypeField},
            {ICQLabel, ICQField},
            {AllWeeksLabel, AllWeeksValue},
            {RestDaysLabel, RestDaysValue},
            {RoundsLabel, RoundsValue},
        };
        for (const auto& [label, field] : pairs)
            QTest::addRow("%d beside %d", label, field) << int(label) << int(field);
    }
    void labelsStandOnTheLineOfTheirFields()
    {
        QFETCH(int, label);
        QFETCH(int, field);
        build(QString());
        const QString word = u"Hx0"_s;
        SetWidgetText(label, word);
        SetWidgetText(field, word);
        QWidget* labelWidget = NativeWidget(label);
        QWidget* fieldWidget = NativeWidget(field);
        QCOMPARE(labelWidget->y(), fieldWidget->y());
        const auto [labelTop, labelBottom] = InkRows(labelWidget, 0);
        const auto [fieldTop, fieldBottom] = InkRows(fieldWidget, 3);
        QVERIFY(labelTop >= 0 && fieldTop >= 0);
        QVERIFY2(std::abs(labelTop - fieldTop) <= 1 && std::abs(labelBottom - fieldBottom) <= 1,
                 qPrintable(u"label ink on rows %1 to %2, field ink on rows %3 to %4"_s.arg(labelTop)
                                .arg(labelBottom)
                                .arg(fieldTop)
                                .arg(fieldBottom)));
    }

    // The closed box draws the entry as a box of its own would draw the text cut short with an
    // ellipsis, and shows the whole entry as its tooltip; a short entry needs no tooltip.
    void longComboEntryEndsInAnEllipsis()
    {
        build(QString());
        AddItem(ExerciseCombo, -1, LongName);
        AddItem(ExerciseCombo, -1, u"Laufen"_s);
        SetState(ExerciseCombo, 0);
        auto* combo = qobject_cast<QComboBox*>(NativeWidget(ExerciseCombo));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QString cut = combo->fontMetrics().elidedText(LongName, Qt::ElideRight, field.width() - 2);
        QVERIFY(cut.endsWith(u'\u2026'));
        QComboBox reference(combo->parentWidget());
        reference.setGeometry(combo->geometry());
        reference.addItem(cut);
        QCOMPARE(combo->grab().toImage(), reference.grab().toImage());
        QCOMPARE(ShownToolTip(combo, QPoint(10, 10)), LongName);

        SetState(ExerciseCombo, 1);
        QCOMPARE(ShownToolTip(combo, QPoint(10, 10)), QString());
    }

    // The long row ends in an ellipsis inside the list, which grows no horizontal scroll bar; the
    // row's tooltip shows it whole, a short row has none.
    void longListRowEndsInAnEllipsis()
    {
        build(QString());
        AddItem(TodayPlanList, -1, LongName);
        AddItem(TodayPlanList, -1, u"Laufen"_s);
        auto* list = qobject_cast<QListWidget*>(NativeWidget(TodayPlanList));
        QApplication::processEvents();
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        const QRect row = list->visualItemRect(list->item(0));
        QVERIFY(row.right() <= list->viewport()->width());
        // The text stops short of the right edge: the ellipsis, not a cut through a letter.
        const QImage picture = list->viewport()->grab().toImage();
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = picture.width() - 3; x < picture.width(); ++x)
                QVERIFY(QColor(picture.pixel(x, y)).lightness() > 200);
        }
        QCOMPARE(ShownToolTip(list->viewport(), row.center()), LongName);
        QCOMPARE(ShownToolTip(list->viewport(), list->visualItemRect(list->item(1)).center()), QString());
    }
};

QTEST_MAIN(LayoutDetailsTest)
#include "test_layout_details.moc"
