// The program as a screen reader finds it on the desktop's accessibility bus (AT-SPI): every control
// with its role and a name in the interface language, the coach's mood as his description, and the
// focus and the shown page as the keyboard moves them.
#include "support/accessibility_bus.h"
#include "support/display.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// One control the screen reader must find: its role as AT-SPI spells it, and its name in each
// interface language; the test picks the English or German name to match the language written to
// ini.ini.
struct Control
{
    const char* role;
    const char16_t* english;
    const char16_t* german;
};

// The controls that had no name, or the wrong role, before the program told them.
constexpr Control Controls[] = {
    {"push button", u"Save", u"Speichern"},
    {"push button", u"Add exercise to the day", u"Übung zum Tag hinzufügen"},
    {"push button", u"Remove exercise from the day", u"Übung aus dem Tag entfernen"},
    {"push button", u"Add a new exercise", u"Neue Übung anlegen"},
    {"push button", u"Delete the exercise", u"Übung löschen"},
    {"check box", u"Colours:", u"Farbe:"},
    {"page tab list", u"Pages", u"Seiten"},
    {"page tab", u"Start", u"Start"},
    {"page tab", u"Review", u"Rückblick"},
    {"page tab", u"Options", u"Optionen"},
    {"page tab", u"Info", u"Info"},
    {"page tab", u"Progress", u"Fortschritt"},
    {"link", u"Training plan:", u"Trainingsplan:"},
    {"link", u"Profile:", u"Profil:"},
    {"link", u"Check for updates", u"Nach Updates suchen"},
    {"heading", u"Statistics", u"Statistiken"},
    {"combo box", u"Week", u"Woche"},
    {"combo box", u"Exercise", u"Übung"},
    {"combo box", u"Language:", u"Sprache:"},
    {"combo box", u"Measure", u"Messgröße"},
    {"list", u"Weekday", u"Wochentag"},
    {"list", u"Today's plan", u"Plan für heute"},
    {"table", u"Exercises of the day", u"Übungen des Tages"},
    {"text", u"Name:", u"Name:"},
    {"text", u"Repetitions per set or kilometres", u"Wiederholungen je Satz oder Kilometer"},
    {"text", u"Notes:", u"Notizen:"},
    {"text", u"Diary entry:", u"Tagebucheintrag:"},
    {"text", u"Profile name", u"Name im Profil"},
    {"text", u"Weeks in total", u"Wochen insgesamt"},
    {"text", u"Version:", u"Version:"},
    {"graphic", u"Coach Zurir", u"Trainer Zurir"},
    {"graphic", u"Profile picture", u"Profilbild"},
    {"chart", u"Progress chart", u"Fortschrittsdiagramm"},
};

// Returns the first node whose role and name both match exactly, or nullptr when none does; the
// pointer points into the tree, so it lives only as long as that list.
const AccessibleNode* Find(const QList<AccessibleNode>& tree, const QString& role, const QString& name)
{
    for (const AccessibleNode& node : tree) {
        if (node.role == role && node.name == name)
            return &node;
    }
    return nullptr;
}

// The widget with the keyboard focus: the outermost object below the window that says so. (A list
// also marks its current row focused.)
const AccessibleNode* Focused(const QList<AccessibleNode>& tree)
{
    const AccessibleNode* focused = nullptr;
    for (const AccessibleNode& node : tree) {
        // The strict "<" keeps the first of several focused nodes at the same depth. A list and
        // its focused row both qualify, and the list wins because it lies higher.
        if (node.depth > 1 && node.has(AtSpiFocused) && (!focused || node.depth < focused->depth))
            focused = &node;
    }
    return focused;
}

// The objects that lie directly in the window's panels and in its row of page tabs: the program's
// widgets. (Above them the window's own layers, below them the toolkit's parts of a list or an editor.)
QList<const AccessibleNode*> WidgetsOnPanels(const QList<AccessibleNode>& tree)
{
    // Works as a stack indexed by depth, so the tree must come in depth-first order. For a node at
    // depth 3, resize keeps the nodes at depths 0 to 2 on the current path, and last() is its
    // parent. A jump deeper than the stack pads with nullptr, which counts as no parent.
    QList<const AccessibleNode*> ancestors;
    QList<const AccessibleNode*> widgets;
    for (const AccessibleNode& node : tree) {
        ancestors.resize(node.depth);
        const AccessibleNode* parent = ancestors.isEmpty() ? nullptr : ancestors.last();
        // Only children of a panel that has a name, or of the page tab list, count. Unnamed panels
        // and the nodes below each widget are passed over.
        if (parent && !parent->name.isEmpty() &&
            (parent->role == QStringLiteral("panel") || parent->role == QStringLiteral("page tab list")))
            widgets.append(&node);
        // Appending after the check puts this node at index depth, where its own children will
        // find it.
        ancestors.append(&node);
    }
    return widgets;
}

// The settings file as the program reads it: a UTF-8 byte order mark, CRLF line ends, the given
// language name, and the colour scheme on.
QByteArray Settings(const char* language)
{
    return QByteArray("\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\nLanguage = ") + language +
           "\r\nColor = 1\r\nBackups = 85\r\n";
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)");
        QVERIFY2(bus_.ok(), "dbus-daemon and at-spi2-core must be installed (scripts/install-deps)");
    }

    void everyControlHasItsRoleAndName_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Deutsch") << false;
    }

    void everyControlHasItsRoleAndName()
    {
        QFETCH(bool, english);
        TestWorkdir work;
        work.stageNewUser();
        work.writeFile(QStringLiteral("ini.ini"), Settings(english ? "English" : "Deutsch"));
        // The bus's environment lets the program register on this test's accessibility bus rather
        // than the desktop's.
        RunningProgram program(display_, work.path(), {}, QStringLiteral(TREVAMO_BINARY), bus_.environment());
        QVERIFY(!program.waitForMainWindow().isEmpty());
        // One snapshot of the tree serves every lookup below, taken once the main window shows.
        const QList<AccessibleNode> tree = bus_.tree(program.pid());
        QVERIFY2(!tree.isEmpty(), "the program did not show itself on the accessibility bus");
        // The full listing goes to the log, so a missing role or name can be checked against what
        // the bus really held.
        qInfo("%s", qPrintable(Listing(tree)));

        for (const Control& control : Controls) {
            const QString name = QString::fromUtf16(english ? control.english : control.german);
            const QString role = QString::fromLatin1(control.role);
            QVERIFY2(Find(tree, role, name), qPrintable(role + u' ' + name));
        }
        // Every widget on the panels (those above among them): named, and none a mere filler.
        const QList<const AccessibleNode*> widgets = WidgetsOnPanels(tree);
        // Checks that the walk reaches both the panels and the tab row. A Find that returned
        // nullptr would fail here too, because the list holds no null entries.
        for (const AccessibleNode* known :
             {Find(tree, QStringLiteral("combo box"), english ? QStringLiteral("Week") : QStringLiteral("Woche")),
              Find(tree, QStringLiteral("page tab"), QStringLiteral("Info"))})
            QVERIFY(widgets.contains(known));
        for (const AccessibleNode* node : widgets) {
            QVERIFY2(node->role != QStringLiteral("filler"), qPrintable(node->role + u' ' + node->name));
            QVERIFY2(!node->name.trimmed().isEmpty(), qPrintable(node->role));
        }
        const AccessibleNode* coach = Find(tree, QStringLiteral("graphic"),
                                           english ? QStringLiteral("Coach Zurir") : QStringLiteral("Trainer Zurir"));
        // A new user's coach starts with the mood "smiling", and the mood is exposed as the
        // description in the interface language.
        QCOMPARE(coach->description, english ? QStringLiteral("smiling") : QStringLiteral("lächelt"));
        display_.key(program.waitForMainWindow(), QStringLiteral("alt+F4"));
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

    // What the keyboard does, the screen reader is told: where the focus is and which page is shown.
    void focusAndPageFollowTheKeyboard()
    {
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram program(display_, work.path(), {}, QStringLiteral(TREVAMO_BINARY), bus_.environment());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(!bus_.tree(program.pid()).isEmpty());
        // Each try reads a fresh tree with treeNow, because the focus reaches the bus some time
        // after the key press.
        auto focusedNow = [&](const QString& role, const QString& name) {
            return WaitUntil([&] {
                const QList<AccessibleNode> tree = bus_.treeNow(program.pid());
                const AccessibleNode* focused = Focused(tree);
                return focused && focused->role == role && focused->name == name;
            });
        };
        // The focus starts on the Week combo. Two Tabs reach "Add exercise to the day", and three
        // shift+Tabs back from there reach Save, so Save comes right before Week in the tab order.
        QVERIFY(focusedNow(QStringLiteral("combo box"), QStringLiteral("Week")));
        display_.key(window, QStringLiteral("Tab Tab"));
        QVERIFY(focusedNow(QStringLiteral("push button"), QStringLiteral("Add exercise to the day")));
        display_.key(window, QStringLiteral("shift+Tab shift+Tab shift+Tab"));
        QVERIFY(focusedNow(QStringLiteral("push button"), QStringLiteral("Save")));

        // Returns the name of the first page tab marked selected, or an empty string when none is.
        auto selectedTab = [&] {
            for (const AccessibleNode& node : bus_.treeNow(program.pid())) {
                if (node.role == QStringLiteral("page tab") && node.has(AtSpiSelected))
                    return node.name;
            }
            return QString();
        };
        QCOMPARE(selectedTab(), QStringLiteral("Start"));
        // ctrl+Next moves one tab on, from Start to Review. ctrl+4 then goes straight to Info,
        // which shows that the jump does not depend on the current tab.
        display_.key(window, QStringLiteral("ctrl+Next"));
        QVERIFY(WaitUntil([&] { return selectedTab() == QStringLiteral("Review"); }));
        display_.key(window, QStringLiteral("ctrl+4"));
        QVERIFY(WaitUntil([&] { return selectedTab() == QStringLiteral("Info"); }));
        display_.key(window, QStringLiteral("alt+F4"));
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

  private:
    TestDisplay display_;
    // Declared after display_, so it is built once the display exists; it is given that display.
    AccessibilityBus bus_{display_};
};

QTEST_MAIN(ScreenReaderTest)
#include "test_screen_reader.moc"
