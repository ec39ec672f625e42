// The yardstick for the program's start-up: plain Qt widgets of the same kinds, places and pictures as
// the program's window, built directly and without any data, up to the first painted window.
// Run in a working folder that holds media/.
#include "first_paint.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPixmap>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// The kinds of widget a Layout row can name; MakeWidget maps each to one Qt class, with Label and
// Link both becoming a plain QLabel.
enum Kind
{
    Panel,
    Label,
    Field,
    Editor,
    List,
    Columns,
    Combo,
    Picture,
    Link,
    Spin
};

// One row of Layout: what to build and where, with coordinates relative to its parent, which is
// the window for panels and for rows before the first panel, and otherwise the latest panel above
// it.
struct Item
{
    Kind kind;
    int x, y, width, height;
    const char* text; // the label text, or the picture file of a Picture
    // Hidden rows are still built and placed, so they count in the start-up cost and in
    // ReportWidgets; they are only not shown.
    bool hidden = false;
};

// A Panel starts a new parent for the rows after it; the rows before the first panel lie on the window.
constexpr Item Layout[] = {
    {Picture, 747, 390, 60, 60, "media/save.png"},
    {Panel, 10, 10, 360, 210, ""},
    {Combo, 9, 9, 110, 20, ""},
    {List, 9, 39, 110, 156, ""},
    {Columns, 129, 39, 220, 156, ""},
    {Combo, 129, 9, 160, 20, ""},
    {Picture, 299, 9, 20, 20, "media/add.png"},
    {Picture, 329, 9, 20, 20, "media/del.png"},
    {Panel, 10, 230, 360, 100, ""},
    {Label, 9, 9, 140, 20, "Übungen bearbeiten"},
    {Label, 9, 39, 80, 20, "Name:"},
    {Field, 99, 39, 90, 20, ""},
    {Label, 199, 39, 80, 20, "Anzahl:"},
    {Field, 269, 39, 30, 20, ""},
    {Label, 299, 39, 20, 20, "x"},
    {Field, 319, 39, 30, 20, ""},
    {Label, 9, 69, 80, 20, "Beschreibung:"},
    {Field, 99, 69, 90, 20, ""},
    {Picture, 299, 9, 20, 20, "media/add.png"},
    {Picture, 329, 9, 20, 20, "media/del.png"},
    {Panel, 10, 340, 730, 20, ""},
    {Link, 5, 3, 60, 15, "Statistiken"},
    {Panel, 10, 360, 730, 140, ""},
    {Picture, 10, 10, 118, 130, "media/coach_zurir_smile.png"},
    {Picture, 100, 10, 215, 130, "media/coach_balloon.png"},
    {Label, 368, 8, 130, 20, "Wochen insgesamt:"},
    {Label, 368, 38, 130, 20, "Mit Training:"},
    {Field, 508, 8, 30, 20, "520"},
    {Field, 508, 38, 30, 20, "87"},
    {Label, 368, 68, 130, 20, "Intensives Training:"},
    {Label, 368, 98, 130, 20, "Extremes Training:"},
    {Field, 508, 68, 30, 20, "301"},
    {Field, 508, 98, 30, 20, "44"},
    {Label, 548, 38, 130, 20, "Übungen insgesamt:"},
    {Label, 548, 68, 130, 20, "Wiederholungen:"},
    {Field, 688, 38, 30, 20, "9000"},
    {Label, 548, 98, 130, 20, "Sätze:"},
    {Field, 688, 68, 30, 20, "90000"},
    {Field, 688, 98, 30, 20, "30000"},
    {Label, 548, 8, 130, 20, "Ruhetage:"},
    {Field, 688, 8, 30, 20, "1500"},
    {Label, 122, 16, 191, 98, "Hallo! Schön, dass du wieder da bist."},
    {Panel, 380, 10, 420, 20, ""},
    {Link, 5, 3, 40, 15, "Start"},
    {Link, 45, 3, 60, 15, "Rückblick"},
    {Link, 105, 3, 60, 15, "Optionen"},
    {Link, 165, 3, 60, 15, "Info"},
    {Panel, 380, 30, 420, 300, ""},
    {Label, 8, 8, 150, 20, "Notizen:"},
    {Editor, 8, 28, 150, 120, ""},
    {Editor, 168, 178, 240, 110, ""},
    {List, 8, 178, 150, 110, ""},
    {Label, 168, 158, 200, 20, "Tagebucheintrag:"},
    {Link, 8, 158, 150, 20, "Trainingsplan:"},
    {Link, 168, 8, 130, 20, "Profil:"},
    {Picture, 308, 28, 100, 120, "media/avatar.png"},
    {Label, 168, 28, 130, 20, "Dein Name"},
    {Field, 168, 28, 130, 20, "Dein Name", true},
    {Label, 168, 48, 130, 40, "Dein Motto"},
    {Field, 168, 48, 130, 20, "Dein Motto", true},
    {Panel, 380, 30, 420, 300, "", true},
    {Label, 8, 8, 120, 20, "Leer"},
    {Label, 138, 8, 120, 20, "Leer"},
    {Label, 278, 8, 120, 20, "Leer"},
    {List, 8, 28, 120, 120, ""},
    {List, 138, 28, 120, 120, ""},
    {List, 278, 28, 120, 120, ""},
    {Label, 8, 158, 120, 20, "Leer"},
    {Label, 138, 158, 120, 20, "Leer"},
    {Label, 278, 158, 120, 20, "Leer"},
    {List, 8, 178, 120, 110, ""},
    {List, 138, 178, 120, 110, ""},
    {List, 278, 178, 120, 110, ""},
    {Panel, 380, 30, 420, 300, "", true},
    {Label, 8, 8, 80, 20, "Sprache:"},
    {Combo, 98, 8, 90, 20, ""},
    {Picture, 98, 38, 80, 20, "media/check.png"},
    {Label, 8, 38, 80, 20, "Farbe:"},
    {Link, 8, 98, 180, 20, "Alle Daten löschen(Zurücksetzen)"},
    {Spin, 98, 68, 40, 20, ""},
    {Label, 8, 68, 80, 20, "Backup alle"},
    {Label, 148, 68, 100, 20, "Speicherungen"},
    {Panel, 380, 30, 420, 300, "", true},
    {Label, 8, 118, 140, 20, "Liesmich:"},
    {Editor, 8, 138, 400, 150, "Trevamo ist ein Trainingstagebuch."},
    {Label, 8, 68, 80, 20, "Version:"},
    {Field, 98, 68, 100, 20, "0.2Beta"},
    {Label, 8, 8, 80, 20, "Urheber:"},
    {Field, 98, 8, 100, 20, "Trevamo"},
    {Field, 98, 38, 100, 20, "trevamo@example.org"},
    {Label, 8, 38, 80, 20, "E-Mail:"},
    {Label, 208, 8, 80, 20, "Skype:"},
    {Field, 298, 8, 100, 20, "trevamo"},
    {Label, 208, 38, 80, 20, "ICQ:"},
    {Field, 298, 38, 100, 20, "123456789"},
    {Link, 208, 68, 190, 20, "Nach Updates suchen"},
    {Field, 208, 68, 190, 20, "", true},
};

// Builds one widget as a child of parent and returns it; the parent owns it through Qt's
// parent-child tree, so main deletes none of them.
QWidget* MakeWidget(const Item& item, QWidget* parent, QMap<QString, QPixmap>& pictures)
{
    const QString text = QString::fromUtf8(item.text);
    switch (item.kind) {
    case Panel: {
        auto* panel = new QWidget(parent);
        // Without auto-fill the palette's Window colour would not be painted behind the panel's
        // children.
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, QColor(165, 207, 239));
        panel->setPalette(palette);
        return panel;
    }
    case Label:
    case Link:
        return new QLabel(text, parent);
    case Field:
        return new QLineEdit(text, parent);
    case Editor:
        return new QTextEdit(text, parent);
    case List:
        return new QListWidget(parent);
    // A three-column tree with its header hidden.
    case Columns: {
        auto* columns = new QTreeWidget(parent);
        columns->setColumnCount(3);
        columns->header()->hide();
        return columns;
    }
    case Combo:
        return new QComboBox(parent);
    case Picture: {
        // Each picture file is loaded once and then shared through the map: media/add.png and
        // media/del.png each appear twice in Layout but are read once. A file that cannot be read
        // gives a null pixmap, which leaves the label empty.
        if (!pictures.contains(text))
            pictures.insert(text, QPixmap(text));
        auto* picture = new QLabel(parent);
        picture->setPixmap(pictures.value(text));
        return picture;
    }
    case Spin:
        return new QSpinBox(parent);
    }
    // Reached only for a value outside Kind.
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The 8-point font is set before any widget exists, so every widget built below takes it.
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(810, 510);
    QMap<QString, QPixmap> pictures;
    QWidget* parent = &window;
    // Rows are built in Layout order: a Panel is always parented to the window and then becomes
    // the parent of the rows after it. For example, the save picture lies on the window, while the
    // Combo right after the first Panel sits inside that panel at 9,9.
    for (const Item& item : Layout) {
        QWidget* widget = MakeWidget(item, item.kind == Panel ? &window : parent, pictures);
        widget->setGeometry(item.x, item.y, item.width, item.height);
        // A hidden panel hides its children too; three hidden panels share 380,30,420,300 with the
        // visible one.
        widget->setHidden(item.hidden);
        if (item.kind == Panel)
            parent = widget;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres the 810x510 window in the screen's free area: on an area 1920 wide starting at 0, x
    // is (1920 - 810) / 2 = 555.
    window.move(area.x() + (area.width() - 810) / 2, area.y() + (area.height() - 510) / 2);
    window.show();

    // With --report, the widget counts are printed before the event loop starts and the first
    // painted window is saved as first-paint-bare.png.
    const bool report = ReportAsked(argc, argv);
    if (report)
        ReportWidgets(&window, "bare");
    ExitAfterFirstPaint(&window, report ? QStringLiteral("first-paint-bare.png") : QString());
}
