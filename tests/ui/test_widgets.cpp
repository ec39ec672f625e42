// The widget kinds and their operations: places, texts, items, selections, colours and flags.
#include "support/test_support.h"
#include "ui/native.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

// Builds a width by height RGBA image filled with one colour and returns the shared pointer as an
// ImageHandle. Tests later compare handles with QCOMPARE to check that a picture returns the very
// image it was given.
static ImageHandle SolidImage(int width, int height, QColor color)
{
    auto image = std::make_shared<QImage>(width, height, QImage::Format_RGBA8888);
    image->fill(color);
    return image;
}

// Gives nullptr both for an id that has no widget and for a widget that is not a T, because
// dynamic_cast of a null pointer is null.
template <typename T> static T* Native(WidgetId id)
{
    return dynamic_cast<T*>(NativeWidget(id));
}

// QFontInfo reports the font that was actually resolved, not just the one requested. Shrink checks
// therefore compare the size that is really drawn, in fractional points.
static qreal PointSize(WidgetId id)
{
    return QFontInfo(NativeWidget(id)->font()).pointSizeF();
}

// Whether a Label or Link shows all its shown text inside itself, as it lays the text out itself.
static bool ShowsAll(const QLabel* label)
{
    // A wrapping label fits when its minimum width fits and the height it needs at its current
    // width fits. A single-line label fits when its whole size hint fits in both directions.
    if (label->wordWrap())
        return label->minimumSizeHint().width() <= label->width() &&
               label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
}

// Each test slot gets a fresh 810 by 510 main window from init, and cleanup tears every widget
// down again. Widget ids can therefore be reused from 1 in every test.
class WidgetsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;

  private Q_SLOTS:
    // Runs once before all slots. If the widget layer cannot start, the whole run stops here.
    void initTestCase() { QVERIFY(InitWidgetLayer()); }

    // The window opens at 0,0 with a system menu and a minimize button, centred. Every test below
    // relies on this window existing, since creating a widget needs it.
    void init()
    {
        work = std::make_unique<TestWorkdir>(false);
        QVERIFY(OpenMainWindow(0, 0, 810, 510, QStringLiteral("Trevamo - Montag - 0.2Beta"),
                               WindowSystemMenu | WindowMinimizeButton | WindowCentered));
    }

    // The widget layer is destroyed before the work directory is released. Some tests have already
    // destroyed the layer themselves, so this second call must cope with nothing being open.
    void cleanup()
    {
        DestroyWidgetLayer();
        work.reset();
    }

    // The window is fixed in size: minimum, maximum and current size are all the inner size that
    // was asked for.
    void windowHasFixedInnerSizeAndTitle()
    {
        QWidget* window = MainWindowWidget();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(810, 510));
        QCOMPARE(window->minimumSize(), QSize(810, 510));
        QCOMPARE(window->maximumSize(), QSize(810, 510));
        QCOMPARE(WindowTitle(), QStringLiteral("Trevamo - Montag - 0.2Beta"));
        QCOMPARE(window->windowTitle(), WindowTitle());
        const Qt::WindowFlags flags = window->windowFlags();
        // A close button is present although only system menu and minimize flags were passed to
        // OpenMainWindow.
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        // No maximize flag was passed, and a fixed-size window would have nothing to maximize.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Opening again while a window exists returns 0 and keeps the first window and its title
        // unchanged.
        QCOMPARE(OpenMainWindow(0, 0, 810, 510, QStringLiteral("again"), 0), 0);
        QCOMPARE(MainWindowWidget(), window);
    }

    // A window colour of -1 means none was set yet.
    void windowColourPaintsTheInnerArea()
    {
        QCOMPARE(WindowColor(), -1);
        // Colours are packed as red + green * 256 + blue * 65536. Here 233 in each channel gives
        // QColor(233, 233, 233) when painted.
        SetWindowColor(233 + 233 * 256 + 233 * 65536);
        QCOMPARE(WindowColor(), 233 + 233 * 256 + 233 * 65536);
        const QImage shot = MainWindowWidget()->grab().toImage();
        // The pixel at (400, 250) lies near the centre of the 810 by 510 area, clear of any frame.
        QCOMPARE(QColor(shot.pixel(400, 250)), QColor(233, 233, 233));
    }

    // Between CreatePanel and EndPanel, new widgets become children of the panel. Their x and y
    // are relative to the panel.
    void childrenLieInTheirPanel()
    {
        QVERIFY(CreatePanel(1, 10, 20, 200, 100));
        QVERIFY(CreateLabel(2, 5, 6, 80, 20, QStringLiteral("in"), 0));
        EndPanel();
        QVERIFY(CreateLabel(3, 7, 8, 80, 20, QStringLiteral("out"), 0));

        const WidgetInfo inside = GetWidgetInfo(2);
        QCOMPARE(inside.kind, LabelKind);
        QCOMPARE(inside.parent, 1);
        QCOMPARE(QRect(inside.x, inside.y, inside.width, inside.height), QRect(5, 6, 80, 20));
        // The label's (5, 6) plus the panel's (10, 20) gives (15, 26) in window coordinates.
        QCOMPARE(NativeWidget(2)->mapTo(MainWindowWidget(), QPoint(0, 0)), QPoint(15, 26));
        // After EndPanel, widgets go back to the window, which is reported as parent -1.
        QCOMPARE(GetWidgetInfo(3).parent, -1);
        QCOMPARE(NativeWidget(3)->mapTo(MainWindowWidget(), QPoint(0, 0)), QPoint(7, 8));
        QCOMPARE(GetWidgetInfo(1).parent, -1);

        // Hiding the panel hides its children on screen. The child's own hidden flag stays 0,
        // because the info only records what was set on that id.
        SetHidden(1, 1);
        QVERIFY(!NativeWidget(2)->isVisible());
        QVERIFY(GetWidgetInfo(1).hidden);
        QVERIFY(!GetWidgetInfo(2).hidden);
        SetHidden(1, 0);
        QVERIFY(NativeWidget(2)->isVisible());
    }

    // Id 99 was never created. Every setter on it must do nothing, and every getter must return a
    // neutral default.
    void unknownIdChangesNothing()
    {
        QVERIFY(CreateTextField(1, 0, 0, 90, 20, QStringLiteral("kept"), 0));
        QVERIFY(CreateList(2, 0, 30, 90, 60));
        AddItem(2, -1, QStringLiteral("row"));

        const WidgetId unknown = 99;
        SetWidgetText(unknown, QStringLiteral("x"));
        SetState(unknown, 1);
        SetPictureImage(unknown, SolidImage(5, 5, Qt::red));
        AddItem(unknown, -1, QStringLiteral("x"));
        RemoveItem(unknown, 0);
        ClearItems(unknown);
        SetItemText(unknown, 0, QStringLiteral("x"));
        AddColumn(unknown, 0, QStringLiteral("x"), 10);
        SetColor(unknown, BackColor, 255);
        SetDisabled(unknown, 1);
        SetHidden(unknown, 1);
        SetToolTip(unknown, QStringLiteral("x"));
        SetRejectedCharacters(unknown, QStringLiteral("x"));

        QCOMPARE(GetWidgetText(unknown), QString());
        QCOMPARE(GetState(unknown), 0);
        QCOMPARE(ItemCount(unknown), 0);
        QCOMPARE(ItemText(unknown, 0), QString());
        QVERIFY(!PictureImage(unknown));
        QCOMPARE(GetWidgetInfo(unknown).kind, NoWidget);
        QVERIFY(!NativeWidget(unknown));
        // The existing field and list must be untouched by the calls on the unknown id.
        QCOMPARE(GetWidgetText(1), QStringLiteral("kept"));
        QCOMPARE(ItemCount(2), 1);
        // None of the calls on the unknown id may queue an event.
        QCOMPARE(PollEvent(), int(NoEvent));
    }

    // A create call with an id that is already taken returns 0. The first widget keeps its kind
    // and text.
    void takenOrNegativeIdCreatesNothing()
    {
        QVERIFY(CreateLabel(1, 0, 0, 80, 20, QStringLiteral("first"), 0));
        QCOMPARE(CreateTextField(1, 0, 0, 80, 20, QStringLiteral("second"), 0), 0);
        QCOMPARE(GetWidgetInfo(1).kind, LabelKind);
        QCOMPARE(Native<QLabel>(1)->text(), QStringLiteral("first"));
        QCOMPARE(CreateLabel(-1, 0, 0, 80, 20, QStringLiteral("x"), 0), 0);
        // No QLineEdit exists at all: the refused text field was never built, not built and then
        // dropped.
        QCOMPARE(MainWindowWidget()->findChildren<QLineEdit*>().size(), 0);
    }

    // With the layer destroyed there is no main window. Every create call returns 0 and registers
    // nothing.
    void widgetsNeedTheWindow()
    {
        DestroyWidgetLayer();
        QCOMPARE(CreateLabel(1, 0, 0, 80, 20, QStringLiteral("x"), 0), 0);
        QCOMPARE(CreatePanel(2, 0, 0, 80, 20), 0);
        QCOMPARE(GetWidgetInfo(1).kind, NoWidget);
    }

    // List, column list and combo box all report -1 for no selection. The combo box's text is the
    // selected entry's text, or empty when nothing is selected.
    void noSelectionIsMinusOne()
    {
        QVERIFY(CreateList(1, 0, 0, 100, 100));
        QVERIFY(CreateColumnList(2, 0, 110, 200, 100, QString(), 100));
        QVERIFY(CreateComboBox(3, 0, 220, 100, 20));
        QCOMPARE(GetState(1), -1);
        QCOMPARE(GetState(2), -1);
        QCOMPARE(GetState(3), -1);
        QCOMPARE(GetWidgetText(3), QString());

        // Adding items must not select anything, so all three widgets stay at -1.
        for (WidgetId id : {1, 2, 3}) {
            AddItem(id, -1, QStringLiteral("a"));
            AddItem(id, -1, QStringLiteral("b"));
        }
        QCOMPARE(GetState(1), -1);
        QCOMPARE(GetState(2), -1);
        QCOMPARE(GetState(3), -1);
        QCOMPARE(GetWidgetText(3), QString());

        SetState(1, 1);
        SetState(3, 1);
        QCOMPARE(GetState(1), 1);
        QCOMPARE(GetState(3), 1);
        QCOMPARE(GetWidgetText(3), QStringLiteral("b"));
        SetState(1, -1);
        SetState(3, -1);
        QCOMPARE(GetState(1), -1);
        QCOMPARE(GetState(3), -1);
        QCOMPARE(GetWidgetText(3), QString());
        // Only two items exist, so index 7 is out of range. Setting it clears the selection
        // instead of keeping index 1.
        SetState(1, 7);
        QCOMPARE(GetState(1), -1);

        // Entry 0 is selected first, so the check shows that ClearItems itself resets the
        // selection and the combo text.
        SetState(3, 0);
        ClearItems(3);
        QCOMPARE(GetState(3), -1);
        QCOMPARE(GetWidgetText(3), QString());
    }

    // AddItem inserts at the given index. Both -1 and an index past the end append. Trace: "b";
    // then "a","b"; then "a","b","d" (10 is past the end); then "a","b","c","d".
    void listItems()
    {
        QVERIFY(CreateList(1, 0, 0, 100, 100));
        AddItem(1, -1, QStringLiteral("b"));
        AddItem(1, 0, QStringLiteral("a"));
        AddItem(1, 10, QStringLiteral("d"));
        AddItem(1, 2, QStringLiteral("c"));
        QCOMPARE(ItemCount(1), 4);
        QCOMPARE(ItemText(1, 0), QStringLiteral("a"));
        QCOMPARE(ItemText(1, 2), QStringLiteral("c"));
        QCOMPARE(ItemText(1, 3), QStringLiteral("d"));
        SetItemText(1, 1, QStringLiteral("B"));
        // Index 9 is out of range, so this call changes nothing.
        SetItemText(1, 9, QStringLiteral("nowhere"));
        QCOMPARE(ItemText(1, 1), QStringLiteral("B"));
        // ItemText past the last item returns an empty string.
        QCOMPARE(ItemText(1, 4), QString());
        SetState(1, 2);
        QVERIFY(Native<QListWidget>(1)->item(2)->isSelected());
        ClearItems(1);
        QCOMPARE(ItemCount(1), 0);
        QCOMPARE(GetState(1), -1);
    }

    // The first column comes from CreateColumnList with width 100, and AddColumn adds the others
    // at the given index. The header is hidden, and a click selects one whole row.
    void columnListRowsSplitAtLineFeeds()
    {
        QVERIFY(CreateColumnList(1, 0, 0, 220, 156, QString(), 100));
        AddColumn(1, 1, QString(), 50);
        AddColumn(1, 2, QString(), 66);
        auto* table = Native<QTableWidget>(1);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->columnWidth(0), 100);
        QCOMPARE(table->columnWidth(1), 50);
        QCOMPARE(table->columnWidth(2), 66);
        QVERIFY(table->horizontalHeader()->isHidden());
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);

        // An item's text is split at each LF into one cell per column. Reading it back joins the
        // cells with LF again.
        AddItem(1, -1, QStringLiteral("Liegestütze\n3 x\n20"));
        AddItem(1, -1, QStringLiteral("Laufen"));
        QCOMPARE(ItemCount(1), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Liegestütze"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("3 x"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("20"));
        QCOMPARE(ItemText(1, 0), QStringLiteral("Liegestütze\n3 x\n20"));
        // Missing cells read as empty. With three columns, "Laufen" reads back as "Laufen" plus
        // two LFs.
        QCOMPARE(ItemText(1, 1), QStringLiteral("Laufen\n\n"));

        // With the new row at index 0, the rows are "first", "Liegestütze", "Laufen".
        // RemoveItem(1, 1) drops "Liegestütze", and index 5 does not exist, so that call is
        // ignored.
        AddItem(1, 0, QStringLiteral("first\n1"));
        QCOMPARE(ItemText(1, 0), QStringLiteral("first\n1\n"));
        RemoveItem(1, 1);
        RemoveItem(1, 5);
        QCOMPARE(ItemCount(1), 2);
        QCOMPARE(ItemText(1, 1), QStringLiteral("Laufen\n\n"));
        ClearItems(1);
        QCOMPARE(ItemCount(1), 0);
        // ClearItems removes only rows; the three columns stay.
        QCOMPARE(table->columnCount(), 3);
    }

    // The combo box is a fixed list, not editable. It keeps the height it was given.
    void comboBoxEntries()
    {
        QVERIFY(CreateComboBox(1, 0, 0, 110, 20));
        auto* combo = Native<QComboBox>(1);
        QVERIFY(!combo->isEditable());
        QCOMPARE(GetWidgetInfo(1).height, 20);
        for (int i = 0; i < 60; ++i)
            AddItem(1, -1, QStringLiteral("Woche %1").arg(i));
        SetItemText(1, 0, QStringLiteral("erste"));
        QCOMPARE(ItemText(1, 0), QStringLiteral("erste"));
        QCOMPARE(ItemCount(1), 60);
        SetState(1, 0);
        QCOMPARE(GetWidgetText(1), QStringLiteral("erste"));

        // The popup appears through the event loop, so QTRY_VERIFY polls until it is visible.
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        QTRY_VERIFY(popup->isVisible());
        // With 60 entries, the popup is capped at 350 pixels high, yet still tall enough to show
        // several entries.
        QVERIFY(popup->height() <= 350);
        QVERIFY(popup->height() > 100);
        combo->hidePopup();
    }

    // A picture ignores the width and height it was given and takes its image's size. It keeps its
    // x and y.
    void pictureTakesItsImageSize()
    {
        const ImageHandle big = SolidImage(60, 60, Qt::red);
        QVERIFY(CreatePicture(1, 747, 390, 20, 20, big));
        WidgetInfo info = GetWidgetInfo(1);
        QCOMPARE(QRect(info.x, info.y, info.width, info.height), QRect(747, 390, 60, 60));
        QCOMPARE(PictureImage(1), big);
        // A picture never takes keyboard focus.
        QCOMPARE(NativeWidget(1)->focusPolicy(), Qt::NoFocus);

        const ImageHandle wide = SolidImage(30, 10, Qt::blue);
        SetPictureImage(1, wide);
        info = GetWidgetInfo(1);
        QCOMPARE(QSize(info.width, info.height), QSize(30, 10));
        QCOMPARE(PictureImage(1), wide);

        // Without an image, the picture keeps the size it was given, here 20 by 30.
        QVERIFY(CreatePicture(2, 0, 0, 20, 30, nullptr));
        QCOMPARE(QSize(GetWidgetInfo(2).width, GetWidgetInfo(2).height), QSize(20, 30));
    }

    // The left 20 columns of the image are opaque red and the right 20 are transparent. The image
    // sits at (10, 10) inside a green panel (255 * 256 is the green channel).
    void pictureIsTransparentWhereItsImageIs()
    {
        QVERIFY(CreatePanel(1, 0, 0, 100, 100));
        SetColor(1, BackColor, 255 * 256); // green
        auto image = std::make_shared<QImage>(40, 40, QImage::Format_RGBA8888);
        image->fill(Qt::transparent);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                image->setPixelColor(x, y, Qt::red);
        QVERIFY(CreatePicture(2, 10, 10, 40, 40, image));
        EndPanel();
        const QImage shot = NativeWidget(1)->grab().toImage();
        // Panel pixel (15, 30) is image pixel (5, 20), in the red half. Pixel (40, 30) is image
        // pixel (30, 20), in the transparent half, so the panel's green shows through.
        QCOMPARE(QColor(shot.pixel(15, 30)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(40, 30)), QColor(Qt::green));
    }

    // Each row gives the text to set, the text expected back, and the expected number of document
    // blocks. Every kind of break reads back as CR LF, and an LF followed by CR counts as one
    // break.
    void editorLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<int>("lines");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb") << 2;
        QTest::newRow("balloon LF CR") << QStringLiteral("a\n\rb") << QStringLiteral("a\r\nb") << 2;
        QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb") << 2;
        QTest::newRow("lone LF") << QStringLiteral("a\nb") << QStringLiteral("a\r\nb") << 2;
        QTest::newRow("empty lines") << QStringLiteral("a\r\n\r\n\r\nb") << QStringLiteral("a\r\n\r\n\r\nb") << 4;
        // Two LF CR pairs are two breaks, so there are three blocks and two CR LFs.
        QTest::newRow("LF CR LF CR") << QStringLiteral("a\n\r\n\rb") << QStringLiteral("a\r\n\r\nb") << 3;
        // CR LF is one break and the lone CR after it is a second one, so this row also has three
        // blocks.
        QTest::newRow("CR LF CR") << QStringLiteral("a\r\n\rb") << QStringLiteral("a\r\n\r\nb") << 3;
        // A trailing break leaves an empty last block, so there are two blocks.
        QTest::newRow("ends with a break") << QStringLiteral("a\r\n") << QStringLiteral("a\r\n") << 2;
        QTest::newRow("tabs and no-break spaces stay")
            << QStringLiteral("\tx\u00a0y") << QStringLiteral("\tx\u00a0y") << 1;
        // Even an empty document has one block.
        QTest::newRow("empty") << QString() << QString() << 1;
        // Characters the document itself would take for line breaks or frame marks.
        QTest::newRow("separators stay") << QStringLiteral("a\u2028b\u2029c\uFDD0d\uFDD1e\r\nf")
                                         << QStringLiteral("a\u2028b\u2029c\uFDD0d\uFDD1e\r\nf") << 5;
    }

    // Runs once per data row. GetWidgetText and the info text must both give the normalized form.
    void editorLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        QFETCH(int, lines);
        QVERIFY(CreateEditor(1, 0, 0, 240, 110, 0));
        SetWidgetText(1, text);
        QCOMPARE(GetWidgetText(1), readBack);
        QCOMPARE(GetWidgetInfo(1).text, readBack);
        QCOMPARE(Native<QPlainTextEdit>(1)->document()->blockCount(), lines);
    }

    // Return and Shift+Return must both read back as CR LF. In a plain text edit, Shift+Return
    // inserts a line separator instead of starting a new block.
    void editorTypedBreaksReadAsCrLf()
    {
        QVERIFY(CreateEditor(1, 0, 0, 240, 110, 0));
        auto* editor = Native<QPlainTextEdit>(1);
        QTest::keyClicks(editor, QStringLiteral("eins"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("zwei"));
        QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(editor, QStringLiteral("drei"));
        QCOMPARE(GetWidgetText(1), QStringLiteral("eins\r\nzwei\r\ndrei"));
    }

    // Typing and deleting turn only what they touch into plain text; separators elsewhere stay.
    void editorKeepsSeparatorsOutsideAnEdit()
    {
        QVERIFY(CreateEditor(1, 0, 0, 240, 110, 0));
        SetWidgetText(1, QStringLiteral("a\u2029b\u2028c\uFDD0d\uFDD1e"));
        auto* editor = Native<QPlainTextEdit>(1);
        // Return typed at the end adds one CR LF. The separators that were set earlier come back
        // unchanged.
        editor->moveCursor(QTextCursor::End);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("f"));
        QCOMPARE(GetWidgetText(1), QStringLiteral("a\u2029b\u2028c\uFDD0d\uFDD1e\r\nf"));
        editor->moveCursor(QTextCursor::Start);
        // Typing at the start must not turn the separators after it into breaks.
        QTest::keyClicks(editor, QStringLiteral("0"));
        QCOMPARE(GetWidgetText(1), QStringLiteral("0a\u2029b\u2028c\uFDD0d\uFDD1e\r\nf"));
        // Delete the U+2029 after "0a" and type it back as a line break.
        editor->moveCursor(QTextCursor::Right);
        // The cursor is now after "0a", so Delete removes the U+2029. The Return typed in its
        // place reads back as CR LF, and the later separators stay.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(GetWidgetText(1), QStringLiteral("0a\r\nb\u2028c\uFDD0d\uFDD1e\r\nf"));
    }

    // A last argument of 1 makes the editor read-only. Typing is ignored, while SetWidgetText
    // still sets the text.
    void readOnlyEditorRefusesTyping()
    {
        QVERIFY(CreateEditor(1, 0, 0, 240, 110, 1));
        SetWidgetText(1, QStringLiteral("Liesmich"));
        auto* editor = Native<QPlainTextEdit>(1);
        QVERIFY(editor->isReadOnly());
        QTest::keyClicks(editor, QStringLiteral("xyz"));
        QCOMPARE(GetWidgetText(1), QStringLiteral("Liesmich"));
    }

    // The label shows each break as a single LF. The info keeps the text exactly as it was set.
    void labelShowsEachLineBreakOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("balloon LF CR") << QStringLiteral("Hallo!\n\rWie geht's?")
                                       << QStringLiteral("Hallo!\nWie geht's?");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
        QTest::newRow("two balloon breaks") << QStringLiteral("a\n\r\n\rb") << QStringLiteral("a\n\nb");
        QTest::newRow("no break") << QStringLiteral("a b") << QStringLiteral("a b");
    }

    void labelShowsEachLineBreakOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // A last argument of 1 gives a wrapping, horizontally centred label. The labelColours test
        // shows that 0 gives a left-aligned one.
        QVERIFY(CreateLabel(1, 0, 0, 191, 98, QString(), 1));
        SetWidgetText(1, text);
        auto* label = Native<QLabel>(1);
        QCOMPARE(label->text(), shown);
        QCOMPARE(GetWidgetInfo(1).text, text);
        QVERIFY(label->wordWrap());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        // The text is shown as plain text, so markup characters in it are drawn as they are.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // A label in a coloured panel does not copy the panel's colour into its own palette. Its
    // defaults are black text and the application's window colour.
    void labelColours()
    {
        QVERIFY(CreatePanel(1, 0, 0, 300, 100));
        SetColor(1, BackColor, 165 + 207 * 256 + 239 * 65536);
        QVERIFY(CreateLabel(2, 10, 10, 100, 20, QStringLiteral("Name:"), 0));
        EndPanel();
        auto* label = Native<QLabel>(2);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        QVERIFY(label->alignment() & Qt::AlignLeft);

        // 255 is pure red in the packed form, and the back colour unpacks to (165, 207, 239).
        SetColor(2, FrontColor, 255);
        SetColor(2, BackColor, 165 + 207 * 256 + 239 * 65536);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(165, 207, 239));
        QCOMPARE(GetWidgetInfo(2).frontColor, 255);
        QCOMPARE(GetWidgetInfo(2).backColor, 165 + 207 * 256 + 239 * 65536);
        // A label has no line colour, so the info keeps -1 for it.
        QCOMPARE(GetWidgetInfo(2).lineColor, -1);
    }

    // Text field, editor, list and spin field paint their back colour as the Base role, the area
    // behind their text.
    void coloursGoWhereTheKindUsesThem()
    {
        QVERIFY(CreateTextField(1, 0, 0, 90, 20, QString(), 0));
        QVERIFY(CreateEditor(2, 0, 30, 90, 60, 0));
        QVERIFY(CreateList(3, 0, 100, 90, 60));
        // The spin field runs from 0 to 200 and takes arrows only.
        QVERIFY(CreateSpinField(4, 0, 170, 40, 20, 0, 200, SpinArrowsOnly | SpinDecimal));
        QVERIFY(CreateComboBox(5, 0, 200, 90, 20));
        QVERIFY(CreatePicture(6, 0, 230, 20, 20, SolidImage(20, 20, Qt::red)));
        const int field = 253 + 253 * 256 + 253 * 65536;
        for (WidgetId id : {1, 2, 3, 4}) {
            SetColor(id, BackColor, field);
            QCOMPARE(NativeWidget(id)->palette().color(QPalette::Base), QColor(253, 253, 253));
            QCOMPARE(GetWidgetInfo(id).backColor, field);
        }
        // Combo box and picture ignore all three colour kinds, so the info stays -1 for each.
        for (WidgetId id : {5, 6}) {
            SetColor(id, BackColor, field);
            SetColor(id, FrontColor, field);
            SetColor(id, LineColor, field);
            QCOMPARE(GetWidgetInfo(id).backColor, -1);
            QCOMPARE(GetWidgetInfo(id).frontColor, -1);
            QCOMPARE(GetWidgetInfo(id).lineColor, -1);
        }
        // A text field ignores a line colour.
        SetColor(1, LineColor, field);
        QCOMPARE(GetWidgetInfo(1).lineColor, -1);
    }

    // gridX is one pixel left of column 1, on the vertical grid line, and rowY is mid-height of
    // row 0. cellX is mid-width of column 0, and gridY is one pixel above row 1, on the horizontal
    // line.
    void columnListGridInLineColour()
    {
        QVERIFY(CreateColumnList(1, 0, 0, 220, 156, QString(), 100));
        AddColumn(1, 1, QString(), 50);
        AddItem(1, -1, QStringLiteral("a\nb"));
        AddItem(1, -1, QStringLiteral("c\nd"));
        auto* table = Native<QTableWidget>(1);
        const int gridX = table->columnViewportPosition(1) - 1;
        const int rowY = table->rowViewportPosition(0) + table->rowHeight(0) / 2;
        const int cellX = table->columnViewportPosition(1) / 2;
        const int gridY = table->rowViewportPosition(1) - 1;
        const QColor face = QApplication::palette().color(QPalette::Window);
        // Before any colour is set, the grid is drawn in the window face colour.
        QCOMPARE(QColor(table->viewport()->grab().toImage().pixel(gridX, rowY)), face);

        SetColor(1, BackColor, 253 + 253 * 256 + 253 * 65536);
        SetColor(1, LineColor, 135 + 135 * 256 + 135 * 65536);
        QCOMPARE(GetWidgetInfo(1).lineColor, 135 + 135 * 256 + 135 * 65536);
        const QImage shot = table->viewport()->grab().toImage();
        // After the line colour is set, both the vertical and the horizontal grid lines take it.
        QCOMPARE(QColor(shot.pixel(gridX, rowY)), QColor(135, 135, 135));
        QCOMPARE(QColor(shot.pixel(cellX, gridY)), QColor(135, 135, 135));
    }

    // A link starts with black text and no filled background. It shows a pointing hand cursor.
    void linkLook()
    {
        QVERIFY(CreatePanel(1, 0, 0, 420, 20));
        QVERIFY(CreateLink(2, 5, 3, 60, 15, QStringLiteral("Rückblick"), 255 * 65536));
        EndPanel();
        auto* link = Native<QLabel>(2);
        QCOMPARE(link->text(), QStringLiteral("Rückblick"));
        QVERIFY(!link->autoFillBackground());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->focusPolicy(), Qt::TabFocus); // by keyboard, not taken from a field by a click

        SetColor(2, FrontColor, 255 * 65536);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // While the pointer is over the link, setting the front colour to 0 leaves the shown blue
        // in place. Leaving restores the front colour, now black.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(link, &enter);
        SetColor(2, FrontColor, 0);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));

        // Only once a back colour is set does the link fill its background.
        SetColor(2, BackColor, 198 + 223 * 256 + 248 * 65536);
        QVERIFY(link->autoFillBackground());
        QCOMPARE(link->palette().color(QPalette::Window), QColor(198, 223, 248));
        SetWidgetText(2, QStringLiteral("Speichern"));
        QCOMPARE(link->text(), QStringLiteral("Speichern"));
        QCOMPARE(GetWidgetInfo(2).text, QStringLiteral("Speichern"));
    }

    // A text field holds one line. Each break, CR LF, LF CR, lone CR or lone LF, becomes one
    // space.
    void textFieldHoldsNoLineBreak()
    {
        QVERIFY(CreateTextField(1, 0, 0, 130, 20, QStringLiteral("eins\r\nzwei"), 0));
        QCOMPARE(GetWidgetText(1), QStringLiteral("eins zwei"));
        SetWidgetText(1, QStringLiteral("a\n\rb\rc\nd"));
        QCOMPARE(GetWidgetText(1), QStringLiteral("a b c d"));
        QCOMPARE(GetWidgetInfo(1).text, QStringLiteral("a b c d"));

        auto* field = Native<QLineEdit>(1);
        SetWidgetText(1, QString());
        // A pasted break is turned into a space as well.
        QGuiApplication::clipboard()->setText(QStringLiteral("x\r\ny"));
        field->paste();
        QCOMPARE(GetWidgetText(1), QStringLiteral("x y"));
    }

    // Each character in the rejected string is dropped from typed input. "a|b\c" becomes "abc"
    // with the cursor at 3.
    void textFieldRefusesRejectedCharacters()
    {
        QVERIFY(CreateTextField(1, 0, 0, 130, 20, QString(), 0));
        SetRejectedCharacters(1, QStringLiteral("|\\"));
        auto* field = Native<QLineEdit>(1);
        QTest::keyClicks(field, QStringLiteral("a|b\\c"));
        QCOMPARE(GetWidgetText(1), QStringLiteral("abc"));
        QCOMPARE(field->cursorPosition(), 3);
        field->setCursorPosition(1);
        // Pasting "|x\y|" at position 1 inserts only "xy", giving "axybc". The cursor moves on by
        // the 2 kept characters, to 3.
        QGuiApplication::clipboard()->setText(QStringLiteral("|x\\y|"));
        field->paste();
        QCOMPARE(GetWidgetText(1), QStringLiteral("axybc"));
        QCOMPARE(field->cursorPosition(), 3);
    }

    // A last argument of 1 makes the field read-only. Its text can still be selected and copied.
    void readOnlyTextFieldCanBeSelectedNotEdited()
    {
        QVERIFY(CreateTextField(1, 0, 0, 100, 20, QStringLiteral("12"), 1));
        auto* field = Native<QLineEdit>(1);
        QVERIFY(field->isReadOnly());
        QTest::keyClicks(field, QStringLiteral("34"));
        QCOMPARE(GetWidgetText(1), QStringLiteral("12"));
        field->selectAll();
        QCOMPARE(field->selectedText(), QStringLiteral("12"));
    }

    // The spin field's text is right-aligned. Values set from outside are clamped into 0..200: 500
    // gives 200, and -3 gives 0.
    void spinFieldKeepsItsRange()
    {
        QVERIFY(CreateSpinField(1, 98, 68, 40, 20, 0, 200, SpinArrowsOnly | SpinDecimal));
        auto* spin = Native<QSpinBox>(1);
        QVERIFY(spin->alignment() & Qt::AlignRight);
        SetState(1, 85);
        QCOMPARE(GetState(1), 85);
        SetState(1, 500);
        QCOMPARE(GetState(1), 200);
        SetState(1, -3);
        QCOMPARE(GetState(1), 0);

        SetState(1, 85);
        // With SpinArrowsOnly, typing a digit is ignored, while the Up key steps by 1 from 85 to
        // 86.
        QTest::keyClicks(spin, QStringLiteral("9"));
        QCOMPARE(GetState(1), 85);
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(GetState(1), 86);
    }

    // With flags 0, the spin field accepts typed numbers. selectAll first, so "42" replaces the
    // shown value instead of being appended to it.
    void typedSpinFieldTakesNumbers()
    {
        QVERIFY(CreateSpinField(1, 0, 0, 60, 20, 0, 200, 0));
        auto* spin = Native<QSpinBox>(1);
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("42"));
        QCOMPARE(GetState(1), 42);
    }

    // The info's disabled flag follows SetDisabled both ways.
    void disabledFlagAndToolTip()
    {
        QVERIFY(CreateTextField(1, 0, 0, 90, 20, QString(), 0));
        QVERIFY(CreatePicture(2, 0, 30, 100, 120, SolidImage(10, 10, Qt::red)));
        SetDisabled(1, 1);
        QVERIFY(!NativeWidget(1)->isEnabled());
        QVERIFY(GetWidgetInfo(1).disabled);
        SetDisabled(1, 0);
        QVERIFY(NativeWidget(1)->isEnabled());
        QVERIFY(!GetWidgetInfo(1).disabled);
        SetToolTip(2, QStringLiteral("Du kannst das Bild im Media-Ordner ändern."));
        QCOMPARE(NativeWidget(2)->toolTip(), QStringLiteral("Du kannst das Bild im Media-Ordner ändern."));
    }

    // A text shows whole in the normal size, or smaller down to 7 pt; else it is cut short at 7 pt
    // and the whole text is the tooltip, in place of the widget's own tooltip.
    void staticTextFitsItsWidget_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Label") << int(LabelKind);
        QTest::newRow("Link") << int(LinkKind);
    }
    // Runs for both Label and Link. At 300 pixels the text fits at the normal size, at 180 it
    // shrinks but stays whole, and at 40 by 15 it is cut.
    void staticTextFitsItsWidget()
    {
        QFETCH(int, kind);
        // The last argument 0 means no wrapping for a label and colour 0 for a link.
        auto create = [kind](WidgetId id, int width, int height, const QString& text) {
            return kind == LabelKind ? CreateLabel(id, 0, 0, width, height, text, 0)
                                     : CreateLink(id, 0, 0, width, height, text, 0);
        };
        const QString longer = QStringLiteral("Alle Daten löschen(Zurücksetzen)");
        QVERIFY(create(1, 300, 20, longer));
        const qreal normal = PointSize(1);
        QVERIFY(create(2, 180, 20, longer));
        QVERIFY(create(3, 40, 15, longer));
        SetToolTip(3, QStringLiteral("own"));
        auto* shrunk = Native<QLabel>(2);
        auto* cut = Native<QLabel>(3);
        QCOMPARE(PointSize(1), normal);
        QVERIFY(PointSize(2) < normal);
        QVERIFY(PointSize(2) >= 7);
        QCOMPARE(shrunk->text(), longer);
        QCOMPARE(shrunk->toolTip(), QString());
        QVERIFY(ShowsAll(shrunk));
        QVERIFY(PointSize(3) >= 7);
        QVERIFY(PointSize(3) <= PointSize(2));
        // The cut text ends in U+2026, the horizontal ellipsis, and the full text replaces the
        // widget's own tooltip.
        QVERIFY(cut->text().endsWith(u'\u2026'));
        QVERIFY(ShowsAll(cut));
        QCOMPARE(cut->toolTip(), longer);
        QCOMPARE(GetWidgetInfo(3).text, longer);
        // A short text brings back the normal size and the tooltip set earlier.
        SetWidgetText(3, QStringLiteral("Ja"));
        QCOMPARE(cut->text(), QStringLiteral("Ja"));
        QCOMPARE(PointSize(3), normal);
        QCOMPARE(cut->toolTip(), QStringLiteral("own"));
    }

    // A wrapping label keeps every line that fits and cuts the last one short.
    void wrappedLabelIsCutAfterItsLastWholeLine()
    {
        // Forty "Wort" words, joined by spaces, cannot fit in 120 by 40. The label shows the lines
        // that fit, joined by LF, with an ellipsis on the last one.
        const QString words = QStringList(40, QStringLiteral("Wort")).join(u' ');
        QVERIFY(CreateLabel(1, 0, 0, 120, 40, words, 1));
        auto* label = Native<QLabel>(1);
        QVERIFY(ShowsAll(label));
        const QStringList lines = label->text().split(u'\n');
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines.last().endsWith(u'\u2026'));
        QVERIFY(words.startsWith(lines.first()));
        QCOMPARE(label->toolTip(), words);
    }

    void textMarginsKeepTheTextInside()
    {
        QVERIFY(CreateLabel(1, 0, 0, 100, 40, QStringLiteral("Hallo"), 1));
        // The margins are left 0, top 1, right 4, bottom 0. On 100 by 40 this leaves contentsRect
        // (0, 1, 96, 39).
        SetTextMargins(1, 0, 1, 4, 0);
        auto* label = Native<QLabel>(1);
        QCOMPARE(label->contentsRect(), QRect(0, 1, 96, 39));
        SetWidgetText(1, QStringList(30, QStringLiteral("Wort")).join(u' '));
        // Thirty words must still be fitted inside the reduced contents rect.
        QVERIFY(ShowsAll(label));
    }

    // A read-only field shrinks its font to fit: "12345" in 30 pixels needs a smaller size. Ten
    // digits shrink it further, but never below 7 pt, and the whole text becomes the tooltip.
    void readOnlyFieldShrinksThenShowsItsTextAsTooltip()
    {
        QVERIFY(CreateTextField(1, 0, 0, 30, 20, QStringLiteral("12"), 1));
        const qreal normal = PointSize(1);
        SetWidgetText(1, QStringLiteral("12345"));
        QVERIFY(PointSize(1) < normal);
        QVERIFY(PointSize(1) >= 7);
        const qreal smaller = PointSize(1);
        SetWidgetText(1, QStringLiteral("1234567890"));
        QVERIFY(PointSize(1) >= 7);
        QVERIFY(PointSize(1) <= smaller);
        QCOMPARE(NativeWidget(1)->toolTip(), QStringLiteral("1234567890"));
        // An editable field keeps its normal size while being typed into. The whole text still
        // goes into its tooltip.
        QVERIFY(CreateTextField(2, 0, 30, 60, 20, QString(), 0));
        QTest::keyClicks(NativeWidget(2), QStringLiteral("ein sehr langer Name"));
        QCOMPARE(PointSize(2), normal); // typing never shrinks
        QCOMPARE(NativeWidget(2)->toolTip(), QStringLiteral("ein sehr langer Name"));
    }

    void valueTakesRoomFromItsLabel()
    {
        // MakeRoomForValue takes the value id and then its label's id. "12" already fits, so the
        // value keeps its rectangle.
        QVERIFY(CreateLabel(1, 368, 8, 130, 20, QStringLiteral("Wiederholungen"), 0));
        QVERIFY(CreateTextField(2, 508, 8, 30, 20, QStringLiteral("12"), 1));
        MakeRoomForValue(2, 1);
        WidgetInfo value = GetWidgetInfo(2);
        QCOMPARE(QRect(value.x, value.y, value.width, value.height), QRect(508, 8, 30, 20));

        QVERIFY(CreateLabel(3, 368, 38, 130, 20, QStringLiteral("- mit intensivem Training"), 0));
        QVERIFY(CreateTextField(4, 508, 38, 30, 20, QStringLiteral("2147483647"), 1));
        MakeRoomForValue(4, 3);
        value = GetWidgetInfo(4);
        auto* field = Native<QLineEdit>(4);
        // The wide value grows to the left and keeps its right edge at 508 + 30 = 538. Its text
        // then fits with 8 pixels to spare, so no tooltip is needed.
        QCOMPARE(value.x + value.width, 538);
        QVERIFY(PointSize(4) >= 7);
        QVERIFY(QFontMetrics(field->font()).horizontalAdvance(field->text()) <= value.width - 8);
        QCOMPARE(field->toolTip(), QString());
        auto* label = Native<QLabel>(3);
        // The label gives up the room and ends left of the value. It either shows its whole text
        // or carries it as its tooltip.
        QVERIFY(label->geometry().right() < value.x);
        QVERIFY(ShowsAll(label));
        QVERIFY(PointSize(3) >= 7);
        QVERIFY(label->text() == GetWidgetInfo(3).text || label->toolTip() == GetWidgetInfo(3).text);
    }

    // SetPictureLimit scales an image down into 100 by 120 and keeps its shape. For 1200 by 900
    // the width bounds it: 100/1200 of 900 gives 75, so the picture is 100 by 75.
    void pictureLimitScalesLargeImagesDown()
    {
        QVERIFY(CreatePicture(1, 308, 28, 100, 120, SolidImage(1200, 900, Qt::red)));
        SetPictureLimit(1, 100, 120);
        WidgetInfo info = GetWidgetInfo(1);
        QCOMPARE(QRect(info.x, info.y, info.width, info.height), QRect(308, 28, 100, 75));
        // Pixel (50, 70) is still inside the 75 rows, so it must show the scaled red image.
        QCOMPARE(NativeWidget(1)->grab().toImage().pixelColor(50, 70), QColor(Qt::red));
        SetPictureImage(1, SolidImage(300, 600, Qt::blue));
        info = GetWidgetInfo(1);
        // For 300 by 600 the height bounds it: 120/600 is 0.2, giving 60 by 120.
        QCOMPARE(QSize(info.width, info.height), QSize(60, 120));
        SetPictureImage(1, SolidImage(40, 50, Qt::blue)); // a small one keeps its size
        info = GetWidgetInfo(1);
        QCOMPARE(QSize(info.width, info.height), QSize(40, 50));
    }

    // Only a cell whose text is cut gets that text as its tooltip. "Lauf" fits in 100 pixels,
    // while the long description does not fit in 50.
    void columnListCutCellShowsItsTextAsTooltip()
    {
        QVERIFY(CreateColumnList(1, 0, 0, 220, 156, QString(), 100));
        AddColumn(1, 1, QString(), 50);
        AddItem(1, -1, QStringLiteral("Lauf\neine sehr lange Beschreibung der Strecke"));
        auto* table = Native<QTableWidget>(1);
        QCOMPARE(table->item(0, 0)->toolTip(), QString());
        QCOMPARE(table->item(0, 1)->toolTip(), QStringLiteral("eine sehr lange Beschreibung der Strecke"));
        // Tab leaves the table instead of moving from cell to cell.
        QVERIFY(!table->tabKeyNavigation());
    }

    // Destroying the layer resets the window colour to -1 and the title to empty. It frees id 1,
    // so a new window can create a new widget with that id.
    void destroyFreesEveryId()
    {
        QVERIFY(CreateLabel(1, 0, 0, 80, 20, QStringLiteral("x"), 0));
        SetWindowColor(255);
        DestroyWidgetLayer();
        QVERIFY(!MainWindowWidget());
        QVERIFY(!NativeWidget(1));
        QCOMPARE(WindowColor(), -1);
        QCOMPARE(WindowTitle(), QString());
        QVERIFY(OpenMainWindow(0, 0, 810, 510, QStringLiteral("again"), WindowCentered));
        QVERIFY(CreateLabel(1, 0, 0, 80, 20, QStringLiteral("y"), 0));
        QCOMPARE(Native<QLabel>(1)->text(), QStringLiteral("y"));
    }
};

// QTEST_MAIN supplies main, creates the QApplication these widgets need, and runs each private
// slot in declaration order with init and cleanup around it. The moc include below is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
