/*
 * Starts a private session D-Bus daemon and the AT-SPI bus launcher for a test display, connects
 * to the accessibility bus the launcher announces, and reads one process's accessibility tree from
 * it. The constructor works in a fixed order: start the daemon, read the address it prints, start
 * the launcher with that address, then poll GetAddress on the session bus until the accessibility
 * bus answers. Any failure on the way leaves connectionName_ empty, so ok() reports false. treeNow
 * picks the registered application whose bus owner has the given pid and walks it depth first into
 * a flat list; tree repeats this until the reading settles, and Listing renders it as text.
 */
#include "support/accessibility_bus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Generous: a busy machine answers late, and a call that times out would lose part of the tree.
constexpr int CallTimeoutMs = 5000;
// Used for the children, role and state calls, and passed as the interface argument of the
// Properties Get call.
const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString Launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// Blocks for up to CallTimeoutMs. Callers do not check for errors themselves; they pass the reply
// to Answered.
QDBusMessage Call(const QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // A call to a name nobody owns yet must not make the bus start a program for it: a second bus
    // launcher would race the test's own, and the loser ends.
    message.setAutoStartService(false);
    return bus.call(message, QDBus::Block, CallTimeoutMs);
}

// An error reply and a reply without arguments both count as no answer, so callers fall back to an
// empty string, an empty list or zero.
bool Answered(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// Address of one accessible object: the bus name that owns it and its object path on that bus.
struct ObjectRef
{
    QString service;
    QString path;
};

// The reply holds an array of (bus name, object path) structures, decoded in order. No answer
// gives an empty list, which also ends a Walk at that object.
QList<ObjectRef> Children(const QDBusConnection& bus, const ObjectRef& object)
{
    const QDBusMessage reply =
        Call(bus, object.service, object.path, AccessibleInterface, QStringLiteral("GetChildren"));
    QList<ObjectRef> children;
    if (!Answered(reply))
        return children;
    const auto argument = reply.arguments().first().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        ObjectRef child;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> child.service >> path;
        argument.endStructure();
        child.path = path.path();
        children.append(child);
    }
    argument.endArray();
    return children;
}

// Properties Get wraps the value in a variant, which is unwrapped here. Without an answer the
// result is an empty string, not an error.
QString TextProperty(const QDBusConnection& bus, const ObjectRef& object, const QString& property)
{
    const QDBusMessage reply = Call(bus, object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {AccessibleInterface, property});
    return Answered(reply) ? reply.arguments().first().value<QDBusVariant>().variant().toString() : QString();
}

// GetState returns the state set as 32-bit words with the first word as the low half; for example,
// words {0x4, 0x1} give 0x100000004. A reply with fewer than two words gives 0.
quint64 States(const QDBusConnection& bus, const ObjectRef& object)
{
    const QDBusMessage reply = Call(bus, object.service, object.path, AccessibleInterface, QStringLiteral("GetState"));
    if (!Answered(reply))
        return 0;
    const QList<uint> words = qdbus_cast<QList<uint>>(reply.arguments().first());
    return words.size() < 2 ? 0 : quint64(words[0]) | (quint64(words[1]) << 32);
}

// Pre-order: a node is appended before its children, so the flat list keeps the tree order, and
// depth alone records the nesting that Listing indents.
void Walk(const QDBusConnection& bus, const ObjectRef& object, int depth, QList<AccessibleNode>& tree)
{
    AccessibleNode node;
    node.depth = depth;
    const QDBusMessage role =
        Call(bus, object.service, object.path, AccessibleInterface, QStringLiteral("GetRoleName"));
    node.role = Answered(role) ? role.arguments().first().toString() : QString();
    node.name = TextProperty(bus, object, QStringLiteral("Name"));
    node.description = TextProperty(bus, object, QStringLiteral("Description"));
    node.states = States(bus, object);
    tree.append(node);
    // Bounded: a program shows some hundred objects; more means a loop in the tree.
    if (depth < 12 && tree.size() < 2000) {
        for (const ObjectRef& child : Children(bus, object))
            Walk(bus, child, depth + 1, tree);
    }
}

} // namespace

// Each early return leaves connectionName_ empty, so ok() and treeNow() treat the bus as absent,
// and later members may still be null.
AccessibilityBus::AccessibilityBus(const TestDisplay& display) : display_(display)
{
    if (!QFileInfo::exists(Launcher)) {
        qWarning("%s is missing (at-spi2-core)", qPrintable(Launcher));
        return;
    }
    sessionBus_ = std::make_unique<QProcess>();
    sessionBus_->setProcessEnvironment(display.environment());
    sessionBus_->start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    sessionBus_->waitForStarted(5000);
    QByteArray written;
    // --print-address=1 makes the daemon write its address and a newline to standard output.
    // Reading stops at that newline, or when the daemon is no longer running.
    WaitUntil([&] {
        sessionBus_->waitForReadyRead(100);
        written += sessionBus_->readAllStandardOutput();
        return written.contains('\n') || sessionBus_->state() != QProcess::Running;
    });
    sessionAddress_ = QString::fromUtf8(written).trimmed();
    // An empty address or a dead daemon both end setup here, before any launcher is started.
    if (sessionAddress_.isEmpty() || sessionBus_->state() != QProcess::Running) {
        qWarning("the session bus did not come up");
        return;
    }

    launcher_ = std::make_unique<QProcess>();
    QProcessEnvironment launcherEnvironment = display.environment();
    launcherEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
    launcher_->setProcessEnvironment(launcherEnvironment);
    // Merged channels put the launcher's error output into readAll, which the warning below prints
    // if the bus never answers.
    launcher_->setProcessChannelMode(QProcess::MergedChannels);
    launcher_->start(Launcher, {QStringLiteral("--launch-immediately")});
    launcher_->waitForStarted(5000);

    // Named connections are shared across the whole process, so the object's address makes the
    // name unique to this instance.
    const QString sessionName = QStringLiteral("session-%1").arg(quintptr(this));
    const QDBusConnection session = QDBusConnection::connectToBus(sessionAddress_, sessionName);
    QString address;
    // Polls until the launcher answers GetAddress on the private session bus, or stops early if
    // the launcher has exited.
    WaitUntil([&] {
        const QDBusMessage reply = Call(session, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        address = Answered(reply) ? reply.arguments().first().toString() : QString();
        return !address.isEmpty() || launcher_->state() != QProcess::Running;
    });
    // The session connection was only needed to learn the address. Everything later talks to the
    // accessibility bus.
    QDBusConnection::disconnectFromBus(sessionName);
    if (address.isEmpty()) {
        qWarning("the accessibility bus did not come up: %s", launcher_->readAll().constData());
        return;
    }
    // This name is kept and used to reopen the same connection in registered() and treeNow().
    connectionName_ = QStringLiteral("atspi-%1").arg(quintptr(this));
    if (!QDBusConnection::connectToBus(address, connectionName_).isConnected()) {
        qWarning("cannot connect to the accessibility bus at %s", qPrintable(address));
        connectionName_.clear();
    }
}

// The bus connection is dropped before the processes behind it are stopped, and the launcher is
// stopped before the session daemon it was started against.
AccessibilityBus::~AccessibilityBus()
{
    if (!connectionName_.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName_);
    Stop(launcher_);
    Stop(sessionBus_);
}

// The launcher must still be running at the time of the call, not only at construction.
bool AccessibilityBus::ok() const
{
    return !connectionName_.isEmpty() && launcher_ && launcher_->state() == QProcess::Running;
}

// Environment for a program under test: the display's variables, the private session bus through
// which the accessibility bus is found, and Qt's switch to keep accessibility on.
QProcessEnvironment AccessibilityBus::environment() const
{
    QProcessEnvironment environment = display_.environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return environment;
}

// A diagnostic string with one "bus-name pid" entry per registered application, using "?" when the
// pid query gets no answer.
QString AccessibilityBus::registered() const
{
    const QDBusConnection bus(connectionName_);
    QStringList known;
    const ObjectRef registry{QStringLiteral("org.a11y.atspi.Registry"),
                             QStringLiteral("/org/a11y/atspi/accessible/root")};
    for (const ObjectRef& application : Children(bus, registry)) {
        const QDBusMessage owner = Call(bus, QStringLiteral("org.freedesktop.DBus"),
                                        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                                        QStringLiteral("GetConnectionUnixProcessID"), {application.service});
        known.append(application.service + u' ' + (Answered(owner) ? owner.arguments().first().toString() : u"?"_s));
    }
    return known.isEmpty() ? QStringLiteral("no application") : known.join(u", ");
}

// Returns empty when the bus is not usable or no registered application belongs to pid. Only the
// first matching application is walked.
QList<AccessibleNode> AccessibilityBus::treeNow(qint64 pid)
{
    QList<AccessibleNode> tree;
    if (!ok())
        return tree;
    const QDBusConnection bus(connectionName_);
    const ObjectRef registry{QStringLiteral("org.a11y.atspi.Registry"),
                             QStringLiteral("/org/a11y/atspi/accessible/root")};
    for (const ObjectRef& application : Children(bus, registry)) {
        const QDBusMessage owner = Call(bus, QStringLiteral("org.freedesktop.DBus"),
                                        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                                        QStringLiteral("GetConnectionUnixProcessID"), {application.service});
        if (Answered(owner) && owner.arguments().first().toLongLong() == pid) {
            Walk(bus, application, 0, tree);
            break;
        }
    }
    return tree;
}

// A window node is required before any reading can settle. Because previous starts empty, at least
// two readings are always taken. On timeout the result is empty, and the last listing and the
// registry contents are printed as a warning.
QList<AccessibleNode> AccessibilityBus::tree(qint64 pid, int timeoutMs)
{
    // Whole once the window is there and two readings in a row agree.
    QList<AccessibleNode> tree;
    QString previous;
    const bool whole = WaitUntil(
        [&] {
            tree = treeNow(pid);
            const bool window = std::any_of(tree.begin(), tree.end(), [](const AccessibleNode& node) {
                return node.depth == 1 && node.name.startsWith(QStringLiteral("Trevamo - "));
            });
            const QString listing = Listing(tree);
            const bool settled = window && listing == previous;
            previous = listing;
            return settled;
        },
        timeoutMs);
    if (!whole)
        qWarning("the tree of process %lld did not settle; the last reading had %lld objects:\n%s\n"
                 "the registry knows: %s",
                 pid, qlonglong(tree.size()), qPrintable(previous), qPrintable(registered()));
    return whole ? tree : QList<AccessibleNode>();
}

// Each node becomes one line: two spaces per depth level, the role, the name in single quotes with
// newlines turned into spaces, and the description in brackets when it is present. For example,
// depth 1, role "frame", name "x" gives "  frame 'x'".
QString Listing(const QList<AccessibleNode>& tree)
{
    QStringList lines;
    for (const AccessibleNode& node : tree) {
        QString line = QString(node.depth * 2, u' ') + node.role + QStringLiteral(" '") +
                       QString(node.name).replace(u'\n', u' ') + u'\'';
        if (!node.description.isEmpty())
            line += QStringLiteral(" [") + node.description + u']';
        lines.append(line);
    }
    return lines.join(u'\n');
}
