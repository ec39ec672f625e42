// The desktop's accessibility bus for end-to-end tests, as a screen reader finds it: a session D-Bus
// and the AT-SPI bus launcher (Debian's at-spi2-core), both started by the test and ended with the
// object, and a reader of the tree of objects that a program shows on that bus.
#pragma once

#include "support/display.h"

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <memory>

// AT-SPI's numbers of the states the tests look at.
enum AtSpiState : int
{
    AtSpiChecked = 4,
    AtSpiEnabled = 8,
    AtSpiFocusable = 11,
    AtSpiFocused = 12,
    AtSpiSelected = 23,
    AtSpiShowing = 25,
};

// One object of the tree, in depth-first order: the application is depth 0, its window depth 1.
struct AccessibleNode
{
    int depth = 0;
    QString role; // AT-SPI's role name: "push button", "page tab", "text", ...
    QString name;
    QString description;
    quint64 states = 0;
    bool has(AtSpiState state) const { return (states >> state) & 1; }
};

class AccessibilityBus
{
  public:
    explicit AccessibilityBus(const TestDisplay& display);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool ok() const;
    // What a program needs to show itself on the bus: the session bus, and the toolkit's bridge on.
    QProcessEnvironment environment() const;
    // The tree of the program with process id pid once it shows its main window whole, or an empty
    // list (and the last reading as a warning) after timeoutMs.
    QList<AccessibleNode> tree(qint64 pid, int timeoutMs = 60000);
    // The tree as it stands now, or empty when the program is not on the bus.
    QList<AccessibleNode> treeNow(qint64 pid);

  private:
    QString registered() const; // the applications the registry knows, with their process ids

    const TestDisplay& display_;
    std::unique_ptr<QProcess> sessionBus_;
    std::unique_ptr<QProcess> launcher_;
    QString sessionAddress_;
    QString connectionName_;
};

// One line per object, indented by depth: role 'name' [description].
QString Listing(const QList<AccessibleNode>& tree);
