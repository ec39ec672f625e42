// The program in a Wayland session, on Weston's headless compositor that the test starts: it opens
// a native Wayland window (the session's X display is a dead one, so an X11 window could not open),
// Ctrl+S on the compositor's keyboard saves, and the compositor's close request ends it with exit
// status 0. Weston's headless back end has no input of its own: a module of the test's
// (tests/wayland/weston_test_seat.c) gives it a keyboard and sends the close request.
#include "support/display.h"
#include "support/test_support.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Linux input key codes.
constexpr int KeyLeftCtrl = 29;
constexpr int KeyS = 31;

// Weston on the headless back end with the test's keyboard module, in a runtime folder of its own.
class WestonSession
{
  public:
    WestonSession()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime_.path());
        environment.insert(u"TREVAMO_WESTON_CONTROL"_s, controlPath());
        weston_.setProcessEnvironment(environment);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.start(u"weston"_s,
                      {u"--backend=headless-backend.so"_s, u"--socket=trevamo"_s, u"--width=1280"_s, u"--height=800"_s,
                       u"--idle-time=0"_s, u"--no-config"_s, u"--modules="_s + QStringLiteral(TREVAMO_WESTON_MODULE)});
        ok_ = weston_.waitForStarted(5000) &&
              WaitUntil(
                  [&] {
                      control_.connectToServer(controlPath());
                      return control_.waitForConnected(100) || weston_.state() != QProcess::Running;
                  },
                  15000) &&
              control_.state() == QLocalSocket::ConnectedState;
        if (!ok_)
            qWarning("weston did not come up: %s", weston_.readAll().constData());
    }

    ~WestonSession()
    {
        control_.abort();
        weston_.terminate();
        if (!weston_.waitForFinished(3000)) {
            weston_.kill();
            weston_.waitForFinished(3000);
        }
    }

    bool ok() const { return ok_; }
    QString runtimeFolder() const { return runtime_.path(); }

    // Sends a command to the module and returns its answer, up to the line that ends it.
    QString command(const QString& text, const QString& last = u"ok"_s)
    {
        control_.write(text.toUtf8() + '\n');
        QString answer;
        WaitUntil(
            [&] {
                control_.waitForReadyRead(50);
                answer += QString::fromUtf8(control_.readAll());
                return answer.endsWith(last + u'\n');
            },
            5000);
        return answer;
    }

  private:
    QString controlPath() const { return runtime_.path() + u"/control"_s; }

    QTemporaryDir runtime_;
    QProcess weston_;
    QLocalSocket control_;
    bool ok_ = false;
};

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"weston"_s).isEmpty())
            QSKIP("weston is not installed (scripts/install-deps installs it)");
        QVERIFY2(!QStringLiteral(TREVAMO_WESTON_MODULE).isEmpty(),
                 "the keyboard module for weston was not built: libweston-10-dev is missing");
        QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms/libqwayland-generic.so"_s),
                 "the toolkit's Wayland platform is missing: qt6-wayland (scripts/install-deps installs it)");
    }

    void savesAndClosesAsANativeWaylandClient()
    {
        WestonSession session;
        QVERIFY(session.ok());
        TestWorkdir work;
        work.stageNewUser();

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.insert(u"WAYLAND_DISPLAY"_s, u"trevamo"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, session.runtimeFolder());
        environment.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
        environment.insert(u"DISPLAY"_s, u":65000"_s); // the session's X display, which is not there
        environment.insert(u"LANG"_s, u"C.UTF-8"_s);
        environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(work.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TREVAMO_BINARY), QStringList());
        QVERIFY(program.waitForStarted(5000));

        QString windows;
        QVERIFY2(WaitUntil(
                     [&] {
                         windows = session.command(u"windows"_s, u"end"_s);
                         return windows.contains(u" Trevamo - "_s) || program.state() != QProcess::Running;
                     },
                     20000) &&
                     program.state() == QProcess::Running,
                 qPrintable(u"the compositor shows: "_s + windows));
        // Size, then the application id, which names the desktop entry and so the icon.
        const QStringList window = windows.section(u" Trevamo - "_s, 0, 0).section(u'\n', -1).split(u' ');
        const QStringList size = window.value(0).split(u'x');
        QVERIFY2(size.value(0).toInt() >= 810 && size.value(1).toInt() >= 510, qPrintable(windows));
        QCOMPARE(window.value(1), u"org.trevamo.Trevamo"_s);

        QVERIFY(!work.exists(u"tmp.txt"_s));
        QCOMPARE(session.command(u"key %1 %2"_s.arg(KeyLeftCtrl).arg(KeyS)), u"ok\n"_s);
        QVERIFY(WaitUntil([&] { return work.exists(u"tmp.txt"_s); }));

        QCOMPARE(session.command(u"close"_s), u"ok\n"_s);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(WaylandTest)
#include "test_wayland.moc"
