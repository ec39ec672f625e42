// Events: only what the user does reaches the queue, in the order it happened; a disabled panel
// and a busy window take no input; the close box asks instead of closing; message boxes and pauses.
#include "support/test_support.h"
#include "ui/native.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

// Checks the queue that the widget layer fills from user input: PollEvent gives NoEvent once it is
// empty, WidgetEvent with EventWidget and EventType to read, or CloseEvent. Each test builds one
// panel with one widget of every kind, drives it with QTest mouse and key input or direct event
// sends, and compares the list of SeenEvent records from Drain with the expected order. Setter
// calls from the program must queue nothing, while SetDisabled on the panel and SetBusy on the
// window drop input but leave the widgets enabled and painted. Closing turns into a queued
// CloseEvent, and message boxes, WaitEvent and Pause are checked last.
struct SeenEvent
{
    int kind;
    WidgetId widget;
    int type;
    bool operator==(const SeenEvent&) const = default;
};

namespace QTest {
// Lets QCOMPARE print a mismatched record as kind/widget/type; QTest deletes the returned string,
// so it is copied with qstrdup.
template <> char* toString(const SeenEvent& e)
{
    return qstrdup(QByteArray::number(e.kind) + "/" + QByteArray::number(e.widget) + "/" + QByteArray::number(e.type));
}
} // namespace QTest

static QList<SeenEvent> Drain()
{
    QList<SeenEvent> seen;
    // Polls until NoEvent, so the queue is empty afterwards; EventWidget and EventType are read
    // only for widget events, and other kinds get -1 in both fields.
    for (int kind = PollEvent(); kind != NoEvent; kind = PollEvent())
        seen.append({kind, kind == WidgetEvent ? EventWidget() : -1, kind == WidgetEvent ? EventType() : -1});
    return seen;
}

static SeenEvent Widget(WidgetId id, int type)
{
    return {WidgetEvent, id, type};
}

static ImageHandle Image(int size)
{
    auto image = std::make_shared<QImage>(size, size, QImage::Format_RGBA8888);
    image->fill(Qt::red);
    return image;
}

// The same order a real double click produces: press and release, then the double-click event in
// place of the second press, then its release.
static void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(widget, button, {}, at);
    QTest::mouseRelease(widget, button, {}, at);
    QTest::mouseDClick(widget, button, {}, at);
    QTest::mouseRelease(widget, button, {}, at);
}

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
  public:
    // The filter is installed on the given widget, and count is held by reference, so the caller's
    // int must outlive the counter.
    PaintCounter(QWidget* widget, int& count) : count_(count) { widget->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        // Returning false lets the widget still paint normally.
        return false;
    }

  private:
    int& count_;
};

static QPoint RowCentre(QListWidget* list, int row)
{
    // The row rectangle is in viewport coordinates, so callers send their clicks to the list's
    // viewport.
    return list->visualItemRect(list->item(row)).center();
}

enum : WidgetId
{
    Panel = 1,
    Field = 2,
    Picture = 3,
    List = 4,
    Combo = 5,
    Link = 6,
    Spin = 7,
    Editor = 8,
    Table = 9
};

class WidgetEventsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;

    // One widget of every kind, on one panel.
    void buildPanel()
    {
        // Widgets created until EndPanel become children of this panel.
        QVERIFY(CreatePanel(Panel, 10, 10, 500, 300));
        QVERIFY(CreateTextField(Field, 10, 10, 90, 20, QString(), 0));
        QVERIFY(CreatePicture(Picture, 110, 10, 20, 20, Image(20)));
        QVERIFY(CreateList(List, 10, 40, 110, 100));
        QVERIFY(CreateComboBox(Combo, 130, 40, 110, 20));
        QVERIFY(CreateLink(Link, 130, 70, 60, 15, QStringLiteral("Start"), 0));
        QVERIFY(CreateSpinField(Spin, 130, 100, 40, 20, 0, 200, SpinArrowsOnly | SpinDecimal));
        QVERIFY(CreateEditor(Editor, 250, 10, 200, 100, 0));
        QVERIFY(CreateColumnList(Table, 250, 120, 200, 100, QString(), 100));
        EndPanel();
        // Two entries each, so that row 1 exists and the Down key has an entry to move to.
        for (WidgetId id : {List, Combo}) {
            AddItem(id, -1, QStringLiteral("Montag"));
            AddItem(id, -1, QStringLiteral("Dienstag"));
        }
        AddItem(Table, -1, QStringLiteral("Laufen"));
        // Building must queue nothing, since every test compares the whole drained list.
        QCOMPARE(PollEvent(), int(NoEvent));
    }

    // Input that would change every widget of the panel and queue an event for each.
    static void clickAndTypeEverywhere()
    {
        auto* list = static_cast<QListWidget*>(NativeWidget(List));
        QTest::keyClicks(NativeWidget(Field), QStringLiteral("abc"));
        QTest::mouseClick(NativeWidget(Picture), Qt::LeftButton);
        // Selects row 1, which verifyUntouched expects still to be -1 when input is dropped.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
        QTest::keyClick(NativeWidget(Combo), Qt::Key_Down);
        QTest::mouseClick(NativeWidget(Link), Qt::LeftButton);
        QTest::keyClick(NativeWidget(Link), Qt::Key_Return);
        QTest::keyClick(NativeWidget(Picture), Qt::Key_Space);
        QTest::keyClick(NativeWidget(Spin), Qt::Key_Up);
        QTest::keyClicks(NativeWidget(Editor), QStringLiteral("abc"));
        auto* table = static_cast<QTableWidget*>(NativeWidget(Table));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    }

    static void verifyUntouched()
    {
        QCOMPARE(GetWidgetText(Field), QString());
        QCOMPARE(GetWidgetText(Editor), QString());
        // -1 means no entry is chosen, and 0 is where the spin field started.
        QCOMPARE(GetState(List), -1);
        QCOMPARE(GetState(Combo), -1);
        QCOMPARE(GetState(Spin), 0);
        QCOMPARE(GetState(Table), -1);
    }

    static void activateWindow()
    {
        QWidget* window = MainWindowWidget();
        window->activateWindow();
        // Focus and key delivery need an active window, so the tests that set focus wait for it
        // first.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY(InitWidgetLayer()); }

    void init()
    {
        work = std::make_unique<TestWorkdir>(false);
        QVERIFY(OpenMainWindow(0, 0, 810, 510, QStringLiteral("Trevamo"),
                               WindowSystemMenu | WindowMinimizeButton | WindowCentered));
        buildPanel();
    }

    void cleanup()
    {
        DestroyWidgetLayer();
        work.reset();
    }

    void userInputQueuesEventsInOrder()
    {
        // Each keystroke queues its own ChangeEvent, giving two for "ab".
        QTest::keyClicks(NativeWidget(Field), QStringLiteral("ab"));
        QTest::mouseClick(NativeWidget(Picture), Qt::LeftButton);
        QTest::mouseClick(NativeWidget(Picture), Qt::RightButton);
        auto* list = static_cast<QListWidget*>(NativeWidget(List));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
        QTest::keyClick(NativeWidget(Combo), Qt::Key_Down);
        QTest::mouseClick(NativeWidget(Link), Qt::LeftButton);
        // Return on a link queues LeftClick, just as the mouse click before it.
        QTest::keyClick(NativeWidget(Link), Qt::Key_Return);
        QTest::keyClick(NativeWidget(Picture), Qt::Key_Space);
        // Up moves the spin field from 0 to 1, which is the state checked below.
        QTest::keyClick(NativeWidget(Spin), Qt::Key_Up);

        const QList<SeenEvent> expected{Widget(Field, ChangeEvent), Widget(Field, ChangeEvent),
                                        Widget(Picture, LeftClick), Widget(Picture, RightClick),
                                        Widget(List, ChangeEvent),  Widget(Combo, ChangeEvent),
                                        Widget(Link, LeftClick),    Widget(Link, LeftClick),
                                        Widget(Picture, LeftClick), Widget(Spin, ChangeEvent)};
        QCOMPARE(Drain(), expected);
        QCOMPARE(GetWidgetText(Field), QStringLiteral("ab"));
        QCOMPARE(GetState(List), 1);
        // Down from no choice (-1) picks the first entry, 0.
        QCOMPARE(GetState(Combo), 0);
        QCOMPARE(GetState(Spin), 1);
    }

    void programmaticChangesQueueNothing()
    {
        SetWidgetText(Field, QStringLiteral("x\r\ny"));
        SetWidgetText(Editor, QStringLiteral("Tagebuch"));
        SetWidgetText(Link, QStringLiteral("Profil:"));
        SetState(List, 1);
        SetState(List, -1);
        SetState(Combo, 1);
        SetState(Combo, -1);
        SetState(Spin, 150);
        SetPictureImage(Picture, Image(30));
        for (WidgetId id : {List, Combo, Table})
            AddItem(id, 0, QStringLiteral("neu"));
        SetState(List, 0);
        SetState(Combo, 0);
        SetItemText(List, 0, QStringLiteral("alt"));
        SetItemText(Combo, 0, QStringLiteral("alt"));
        RemoveItem(Table, 0);
        for (WidgetId id : {List, Combo, Table})
            ClearItems(id);
        SetHidden(Panel, 1);
        SetHidden(Panel, 0);
        // None of the setters, item changes or hiding above may reach the queue.
        QCOMPARE(Drain(), QList<SeenEvent>());
    }

    void pictureReportsEveryClick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("single");
        QTest::addColumn<int>("twice");
        QTest::newRow("left") << Qt::LeftButton << int(LeftClick) << int(LeftDoubleClick);
        QTest::newRow("right") << Qt::RightButton << int(RightClick) << int(RightDoubleClick);
    }

    void pictureReportsEveryClick()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, single);
        QFETCH(int, twice);
        DoubleClick(NativeWidget(Picture), button, QPoint(5, 5));
        // One double click gives a single click and then a double click; the release after the
        // double-click event adds no further click.
        QCOMPARE(Drain(), (QList<SeenEvent>{Widget(Picture, single), Widget(Picture, twice)}));
        // The middle button is not reported.
        QTest::mouseClick(NativeWidget(Picture), Qt::MiddleButton);
        QCOMPARE(Drain(), QList<SeenEvent>());
    }

    void listDoubleClickOnARowOnly()
    {
        auto* list = static_cast<QListWidget*>(NativeWidget(List));
        DoubleClick(list->viewport(), Qt::LeftButton, RowCentre(list, 0));
        // The first click selects row 0 and queues ChangeEvent; the double click on the same row
        // adds only LeftDoubleClick.
        QCOMPARE(Drain(), (QList<SeenEvent>{Widget(List, ChangeEvent), Widget(List, LeftDoubleClick)}));

        // 3 pixels above the viewport's bottom, below both rows; the itemAt check makes sure no
        // row is there.
        const QPoint below(10, list->viewport()->height() - 3);
        QVERIFY(!list->itemAt(below));
        DoubleClick(list->viewport(), Qt::LeftButton, below);
        // A change event may still come, but no double click may come from empty space.
        for (const SeenEvent& e : Drain())
            QVERIFY(e.type != LeftDoubleClick);
    }

    void linkClicksOnLeftReleaseOverIt()
    {
        QWidget* link = NativeWidget(Link);
        QTest::mouseClick(link, Qt::RightButton);
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Drain(), QList<SeenEvent>());
        // The release lands at x 200, outside the 60-pixel-wide link, so the press does not turn
        // into a click.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(200, 5));
        QCOMPARE(Drain(), QList<SeenEvent>());
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Drain(), QList<SeenEvent>{Widget(Link, LeftClick)});
    }

    void comboBoxReportsChoicesEvenOfTheSameEntry()
    {
        auto* combo = static_cast<QComboBox*>(NativeWidget(Combo));
        SetState(Combo, 1);
        // Emitted directly with the entry that is already chosen, which must still queue a
        // ChangeEvent.
        Q_EMIT combo->activated(1);
        QCOMPARE(Drain(), QList<SeenEvent>{Widget(Combo, ChangeEvent)});
        QCOMPARE(GetWidgetText(Combo), QStringLiteral("Dienstag"));
    }

    void editorReportsFocusNotKeystrokes()
    {
        activateWindow();
        QWidget* editor = NativeWidget(Editor);
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Heute lief es gut."));
        QTest::keyClick(editor, Qt::Key_Return);
        NativeWidget(Field)->setFocus();
        // The typed text and Return queue nothing; only gaining and losing the focus are reported.
        QCOMPARE(Drain(), (QList<SeenEvent>{Widget(Editor, FocusInEvent), Widget(Editor, FocusOutEvent)}));
        // The Return typed into the editor reads back as "\r\n".
        QCOMPARE(GetWidgetText(Editor), QStringLiteral("Heute lief es gut.\r\n"));
    }

    void disabledPanelTakesNoInputButKeepsItsLook()
    {
        activateWindow();
        NativeWidget(Field)->setFocus();
        SetDisabled(Panel, 1);
        QVERIFY(GetWidgetInfo(Panel).disabled);
        // Disabling the panel also takes the focus away from its field.
        QVERIFY(!NativeWidget(Field)->hasFocus());

        clickAndTypeEverywhere();
        QCOMPARE(Drain(), QList<SeenEvent>());
        verifyUntouched();
        // The native widgets stay enabled, so they keep their look while the panel drops their
        // input.
        for (WidgetId id : {Panel, Field, Picture, List, Combo, Link, Spin, Editor, Table})
            QVERIFY(NativeWidget(id)->isEnabled());

        SetDisabled(Panel, 0);
        QTest::keyClicks(NativeWidget(Field), QStringLiteral("a"));
        QTest::mouseClick(NativeWidget(Picture), Qt::LeftButton);
        QCOMPARE(Drain(), (QList<SeenEvent>{Widget(Field, ChangeEvent), Widget(Picture, LeftClick)}));
    }

    // While busy the window paints and takes the close box, but all input is lost, also the release
    // of a button pressed meanwhile; afterwards input counts again.
    void busyWindowDiscardsInputButPaints()
    {
        activateWindow();
        NativeWidget(Field)->setFocus();
        SetBusy(1);
        // Being busy shows the wait cursor through an application override cursor.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        clickAndTypeEverywhere();
        // This press happens while busy, and its release at the later mouseRelease must not turn
        // into a click.
        QTest::mousePress(NativeWidget(Link), Qt::LeftButton);
        QCloseEvent close;
        // A close request made while busy is still queued; it is the only event drained below.
        QApplication::sendEvent(MainWindowWidget(), &close);

        {
            // The block ends the counter's life before the busy state is lifted.
            int paints = 0;
            const PaintCounter counter(NativeWidget(Link), paints);
            SetWidgetText(Link, QStringLiteral("Bitte warten"));
            // The repaint asked for by SetWidgetText has to happen during this call even while
            // busy, as the count shows.
            KeepWindowAlive();
            QVERIFY(paints > 0);
        }

        SetBusy(0);
        // Lifting the busy state removes the override cursor again.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::mouseRelease(NativeWidget(Link), Qt::LeftButton);
        QCOMPARE(Drain(), (QList<SeenEvent>{{CloseEvent, -1, -1}}));
        verifyUntouched();

        QTest::keyClicks(NativeWidget(Field), QStringLiteral("a"));
        QTest::mouseClick(NativeWidget(Picture), Qt::LeftButton);
        QCOMPARE(Drain(), (QList<SeenEvent>{Widget(Field, ChangeEvent), Widget(Picture, LeftClick)}));
    }

    void disabledWidgetTakesNoClicks()
    {
        SetDisabled(Picture, 1);
        QTest::mouseClick(NativeWidget(Picture), Qt::LeftButton);
        QCOMPARE(Drain(), QList<SeenEvent>());
    }

    void closeBoxQueuesCloseEventAndKeepsTheWindow()
    {
        QWidget* window = MainWindowWidget();
        QCloseEvent close;
        QApplication::sendEvent(window, &close);
        // The close event is refused, so the window stays open and the event goes to the queue
        // instead.
        QVERIFY(!close.isAccepted());
        // close() is refused in the same way and queues a second CloseEvent, which is why two
        // appear below.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QTest::mouseClick(NativeWidget(Picture), Qt::LeftButton);
        QCOMPARE(Drain(), (QList<SeenEvent>{{CloseEvent, -1, -1}, {CloseEvent, -1, -1}, Widget(Picture, LeftClick)}));
    }

    void eventWidgetKeepsTheLastWidgetEvent()
    {
        QTest::mouseClick(NativeWidget(Picture), Qt::RightButton);
        QCloseEvent close;
        QApplication::sendEvent(MainWindowWidget(), &close);
        // The right click was queued before the close, so it comes out first.
        QCOMPARE(PollEvent(), int(WidgetEvent));
        QCOMPARE(PollEvent(), int(CloseEvent));
        // After CloseEvent was polled, EventWidget and EventType still give the last widget event.
        QCOMPARE(EventWidget(), Picture);
        QCOMPARE(EventType(), int(RightClick));
    }

    void waitEventBlocksUntilTheUserActs()
    {
        // The timer fires 20 ms later, inside WaitEvent, which has to keep processing events to
        // see the click.
        QTimer::singleShot(20, [] { QTest::mouseClick(NativeWidget(Picture), Qt::LeftButton); });
        QCOMPARE(WaitEvent(), int(WidgetEvent));
        QCOMPARE(EventWidget(), Picture);
        QCOMPARE(EventType(), int(LeftClick));
        // WaitEvent took the only event, so nothing is left.
        QCOMPARE(PollEvent(), int(NoEvent));
    }

    void recordedMessageBoxes()
    {
        ShowMessageBox(QStringLiteral("Fehler"), QStringLiteral("Das Bild media/add.png wurde nicht gefunden!"));
        // With the test's recorder in place the box is not shown; the title and text land in
        // work's message list.
        QCOMPARE(work->messages().size(), 1);
        QCOMPARE(work->messages()[0].title, QStringLiteral("Fehler"));
        QCOMPARE(work->messages()[0].text, QStringLiteral("Das Bild media/add.png wurde nicht gefunden!"));
    }

    void shownMessageBoxIsModalWithOneButton()
    {
        // Removing the recorder makes ShowMessageBox show a real modal box.
        SetMessageBoxRecorder(nullptr);
        QString seenText;
        int buttons = -1;
        bool noIcon = false;
        QWidget* owner = nullptr;
        // Runs once the box's own event loop is going, reads the box and presses Ok so that
        // ShowMessageBox returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seenText = box->text();
            buttons = int(box->buttons().size());
            noIcon = box->icon() == QMessageBox::NoIcon;
            owner = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        ShowMessageBox(QStringLiteral("Zurir"), QStringLiteral("Hallo!\n\rWie geht's?"));
        // The "\n\r" pair comes out as a single "\n": "Hallo!\n\rWie geht's?" is shown as
        // "Hallo!\nWie geht's?".
        QCOMPARE(seenText, QStringLiteral("Hallo!\nWie geht's?"));
        QCOMPARE(buttons, 1);
        QVERIFY(noIcon);
        QCOMPARE(owner, MainWindowWidget());
    }

    void pauseBlocksOnlyWhenEnabled()
    {
        QElapsedTimer timer;
        timer.start();
        // Pausing is off at this point, so a 10000 ms pause must return well inside 5000 ms.
        Pause(10000);
        QVERIFY(timer.elapsed() < 5000);

        SetPauseEnabled(true);
        timer.restart();
        // Once pausing is on, Pause(50) must wait at least the 50 ms it was given.
        Pause(50);
        QVERIFY(timer.elapsed() >= 50);
    }
};

QTEST_MAIN(WidgetEventsTest)
#include "test_widget_events.moc"
