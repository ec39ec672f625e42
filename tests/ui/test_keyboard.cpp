// The keyboard: links and picture buttons take the focus by Tab, show a mark while they hold it and
// act on Space and Enter as on a left click; key combinations and the page keys reach the program
// through the event queue, only while their widget takes input, and a key of a widget that is off
// shows why.
#include "support/test_support.h"
#include "ui/native.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <memory>

namespace {

struct SeenEvent
{
    WidgetId widget;
    int type;
    bool operator==(const SeenEvent&) const = default;
};

QList<SeenEvent> Drain()
{
    QList<SeenEvent> seen;
    for (int kind = PollEvent(); kind != NoEvent; kind = PollEvent()) {
        if (kind == WidgetEvent)
            seen.append({EventWidget(), EventType()});
    }
    return seen;
}

ImageHandle Image(QColor colour)
{
    auto image = std::make_shared<QImage>(20, 20, QImage::Format_RGBA8888);
    image->fill(colour);
    return image;
}

enum : WidgetId
{
    Bar = 1,
    FirstLink = 2,
    SecondLink = 3,
    ThirdLink = 4,
    FirstPage = 5,
    SecondPage = 6,
    ThirdPage = 7,
    Panel = 8,
    Field = 9,
    Button = 10,
    Image_ = 11,
    Link = 12,
    Title = 13,
    Other = 14,
};

// How many pixels of a widget's image are its highlight colour.
int HighlightPixels(const QWidget* widget, const QImage& image)
{
    const QRgb highlight = widget->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (highlight & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

WidgetId Focused()
{
    for (WidgetId id = 0; id <= Other; ++id) {
        if (NativeWidget(id) && NativeWidget(id) == QApplication::focusWidget())
            return id;
    }
    return -1;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;

    static void activateWindow()
    {
        MainWindowWidget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainWindowWidget()));
    }

    static void pressOnWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainWindowWidget();
        QTest::keyClick(target, key, modifiers);
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY(InitWidgetLayer()); }

    // Three tab pages with their links, and below them a panel with a field, a picture button, a
    // picture, a link, a title and a second picture button.
    void init()
    {
        work = std::make_unique<TestWorkdir>(false);
        QVERIFY(OpenMainWindow(0, 0, 810, 510, QStringLiteral("Trevamo"),
                               WindowSystemMenu | WindowMinimizeButton | WindowCentered));
        QVERIFY(CreatePanel(Bar, 380, 10, 420, 20));
        QVERIFY(CreateLink(FirstLink, 5, 3, 40, 15, QStringLiteral("Start"), 0));
        QVERIFY(CreateLink(SecondLink, 45, 3, 60, 15, QStringLiteral("Rückblick"), 0));
        QVERIFY(CreateLink(ThirdLink, 105, 3, 60, 15, QStringLiteral("Optionen"), 0));
        EndPanel();
        for (WidgetId page : {FirstPage, SecondPage, ThirdPage}) {
            QVERIFY(CreatePanel(page, 380, 30, 420, 300));
            EndPanel();
            SetHidden(page, page == FirstPage ? 0 : 1);
        }
        SetPageTabs(Bar, {{FirstLink, FirstPage}, {SecondLink, SecondPage}, {ThirdLink, ThirdPage}});
        QVERIFY(CreatePanel(Panel, 10, 10, 360, 300));
        QVERIFY(CreateTextField(Field, 10, 10, 90, 20, QString(), 0));
        QVERIFY(CreatePicture(Button, 110, 10, 20, 20, Image(Qt::red)));
        QVERIFY(CreatePicture(Image_, 140, 10, 20, 20, Image(Qt::green)));
        QVERIFY(CreateLink(Link, 10, 40, 80, 20, QStringLiteral("Profil:"), 0));
        QVERIFY(CreateLink(Title, 10, 70, 80, 20, QStringLiteral("Statistiken"), 0));
        QVERIFY(CreatePicture(Other, 170, 10, 20, 20, Image(Qt::blue)));
        EndPanel();
        MakePictureButton(Button, QStringLiteral("Speichern"));
        MakePictureButton(Other, QStringLiteral("Löschen"));
        MakeLinkTitle(Title);
        activateWindow();
        Drain();
    }

    void cleanup()
    {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        DestroyWidgetLayer();
        work.reset();
    }

    void pressKeysActAsALeftClick_data()
    {
        QTest::addColumn<WidgetId>("id");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("clicks");
        for (WidgetId id : {Link, Button}) {
            const QByteArray kind = id == Link ? "link " : "picture button ";
            QTest::newRow(kind + "Space") << id << int(Qt::Key_Space) << 0 << false << true;
            QTest::newRow(kind + "Return") << id << int(Qt::Key_Return) << 0 << false << true;
            QTest::newRow(kind + "keypad Enter")
                << id << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
            QTest::newRow(kind + "Shift+Return")
                << id << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << true;
            QTest::newRow(kind + "held Space") << id << int(Qt::Key_Space) << 0 << true << false;
            QTest::newRow(kind + "Alt+Space") << id << int(Qt::Key_Space) << int(Qt::AltModifier) << false << false;
            QTest::newRow(kind + "Ctrl+Return")
                << id << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
            QTest::newRow(kind + "a letter") << id << int(Qt::Key_A) << 0 << false << false;
        }
    }

    void pressKeysActAsALeftClick()
    {
        QFETCH(WidgetId, id);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, clicks);
        QWidget* widget = NativeWidget(id);
        widget->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
        QApplication::sendEvent(widget, &release);
        const QList<SeenEvent> expected = clicks ? QList<SeenEvent>{{id, LeftClick}} : QList<SeenEvent>{};
        QCOMPARE(Drain(), expected);
    }

    // Tab walks the screen: the field, the picture buttons, the links, the tab links; the picture
    // that only shows and the title are passed by. A click does not move the focus to a link or button.
    void onlyWhatActsTakesTheFocus()
    {
        NativeWidget(Field)->setFocus();
        QList<WidgetId> walk;
        for (int i = 0; i < 7; ++i) {
            pressOnWindow(Qt::Key_Tab);
            walk.append(Focused());
        }
        QCOMPARE(walk, (QList<WidgetId>{Button, Other, Link, FirstLink, SecondLink, ThirdLink, Field}));
        for (WidgetId id : {Link, Button}) {
            QTest::mouseClick(NativeWidget(id), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(Focused(), Field);
        }
        QCOMPARE(Drain(), (QList<SeenEvent>{{Link, LeftClick}, {Button, LeftClick}}));
    }

    // A frame in the highlight colour while it holds the focus, nothing of it otherwise.
    void focusedLinkAndButtonAreMarked()
    {
        for (WidgetId id : {Link, Button}) {
            QWidget* widget = NativeWidget(id);
            const QImage plain = widget->grab().toImage();
            widget->setFocus();
            const QImage marked = widget->grab().toImage();
            NativeWidget(Field)->setFocus();
            QCOMPARE(widget->grab().toImage(), plain);
            QCOMPARE(HighlightPixels(widget, plain), 0);
            // At least a frame two pixels wide around the text or the picture.
            QVERIFY(HighlightPixels(widget, marked) >= 2 * 2 * (marked.height() + 10));
        }
    }

    // A picture wider than what it shows (a check box's picture) is marked around what it shows.
    void markSurroundsWhatThePictureShows()
    {
        auto image = std::make_shared<QImage>(80, 20, QImage::Format_RGBA8888);
        image->fill(Qt::transparent);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                image->setPixelColor(x, y, Qt::darkGreen);
        }
        SetPictureImage(Image_, image);
        MakePictureButton(Image_, QStringLiteral("Farbe"), image);
        QWidget* picture = NativeWidget(Image_);
        picture->setFocus();
        const QImage marked = picture->grab().toImage();
        QVERIFY(HighlightPixels(picture, marked.copy(0, 0, 24, 20)) >= 2 * 2 * 20);
        QCOMPARE(HighlightPixels(picture, marked.copy(30, 0, 50, 20)), 0);
    }

    void windowActivatedWithoutFocusStartsAtTheTopLeft()
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus)
            focus->clearFocus();
        QEvent change(QEvent::ActivationChange);
        QApplication::sendEvent(MainWindowWidget(), &change);
        QCOMPARE(Focused(), Field);
    }

    void keyEventReachesTheWidgetWhileItTakesInput()
    {
        SetKeyEvent(Button, QStringLiteral("Ctrl+S"), LeftClick);
        SetToolTip(Button, QStringLiteral("Erst fertig bearbeiten."));
        pressOnWindow(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Drain(), (QList<SeenEvent>{{Button, LeftClick}}));

        // Off: the key says why, and nothing reaches the program.
        SetDisabled(Button, 1);
        pressOnWindow(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Drain(), QList<SeenEvent>());
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Erst fertig bearbeiten."));
        QToolTip::hideText();

        SetDisabled(Button, 0);
        SetDisabled(Panel, 1);
        pressOnWindow(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Drain(), QList<SeenEvent>());
        SetDisabled(Panel, 0);
        SetHidden(Button, 1);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        pressOnWindow(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Drain(), QList<SeenEvent>());
        QVERIFY(!QToolTip::isVisible());
    }

    // Escape for two widgets: each that takes input reports it, in the order they were given.
    void oneKeyForSeveralWidgets()
    {
        SetKeyEvent(Link, QStringLiteral("Escape"), EscapeKey);
        SetKeyEvent(Button, QStringLiteral("Escape"), EscapeKey);
        NativeWidget(Field)->setFocus();
        pressOnWindow(Qt::Key_Escape);
        QCOMPARE(Drain(), (QList<SeenEvent>{{Link, EscapeKey}, {Button, EscapeKey}}));
        SetDisabled(Link, 1);
        pressOnWindow(Qt::Key_Escape);
        QCOMPARE(Drain(), (QList<SeenEvent>{{Button, EscapeKey}}));
    }

    // The page keys click the links; the program shows the page (here the test does).
    void pageKeysClickTheLinks_data()
    {
        QTest::addColumn<WidgetId>("shown");
        QTest::addColumn<int>("key");
        QTest::addColumn<WidgetId>("clicked");
        QTest::newRow("Ctrl+PgDown from the first")
            << WidgetId(FirstPage) << int(Qt::Key_PageDown) << WidgetId(SecondLink);
        QTest::newRow("Ctrl+PgDown from the last, round")
            << WidgetId(ThirdPage) << int(Qt::Key_PageDown) << WidgetId(FirstLink);
        QTest::newRow("Ctrl+PgUp from the first, round")
            << WidgetId(FirstPage) << int(Qt::Key_PageUp) << WidgetId(ThirdLink);
        QTest::newRow("Ctrl+PgUp from the second")
            << WidgetId(SecondPage) << int(Qt::Key_PageUp) << WidgetId(FirstLink);
        QTest::newRow("Ctrl+3") << WidgetId(FirstPage) << int(Qt::Key_3) << WidgetId(ThirdLink);
        QTest::newRow("Ctrl+1") << WidgetId(ThirdPage) << int(Qt::Key_1) << WidgetId(FirstLink);
    }

    void pageKeysClickTheLinks()
    {
        QFETCH(WidgetId, shown);
        QFETCH(int, key);
        QFETCH(WidgetId, clicked);
        for (WidgetId page : {FirstPage, SecondPage, ThirdPage})
            SetHidden(page, page == shown ? 0 : 1);
        // From a text field too: the field does not keep the keys for itself.
        NativeWidget(Field)->setFocus();
        pressOnWindow(Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(Drain(), (QList<SeenEvent>{{clicked, LeftClick}}));
    }

    void pageKeysDoNothingWhileTheTabsTakeNoInput()
    {
        SetDisabled(Bar, 1);
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_2, Qt::Key_4})
            pressOnWindow(key, Qt::ControlModifier);
        QCOMPARE(Drain(), QList<SeenEvent>());
        SetDisabled(Bar, 0);
        SetBusy(1);
        pressOnWindow(Qt::Key_PageDown, Qt::ControlModifier);
        SetBusy(0);
        QCOMPARE(Drain(), QList<SeenEvent>());
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
