/*
 * Starts a private X server and window manager for end-to-end tests, drives windows on it through
 * X command-line tools, and runs the real program there. TestDisplay starts Xvfb, reads the
 * display number it picks, then starts the window manager with an environment that points at that
 * number, so startServer must succeed before startWindowManager. Every query and input goes
 * through tool(), which runs one short-lived process per call with environment(). RunningProgram
 * borrows the display's environment and adds a fixed locale. WaitUntil is the shared polling loop
 * behind every wait for a window, a server or a manager.
 */
#include "support/display.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

bool WaitUntil(const std::function<bool()>& cond, int timeoutMs)
{
    // cond runs before the deadline is checked, so it is tried at least once even with a timeout
    // of zero.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (cond())
            return true;
        if (deadline.hasExpired())
            return false;
        // Handles pending events for at most 10 ms, then sleeps 20 ms, so each round takes about
        // 30 ms plus the time cond takes.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(20);
    }
}

namespace {

// Runs a program to its end (at most timeoutMs) and returns its standard output.
QByteArray RunTool(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments,
                   int* exitCode, int timeoutMs = 10000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Starting and finishing each get the full timeout, so a call can take up to twice timeoutMs.
    const bool finished = process.waitForStarted(timeoutMs) && process.waitForFinished(timeoutMs);
    if (!finished) {
        // A tool that hangs is killed so it cannot outlive the call; what it wrote before that is
        // still returned.
        process.kill();
        process.waitForFinished(1000);
    }
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

} // namespace

void Stop(std::unique_ptr<QProcess>& process)
{
    // A null pointer means nothing was started or it was already stopped, so calling this twice is
    // harmless.
    if (!process)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
    // The QProcess is destroyed here, which lets the next start use a fresh object.
    process.reset();
}

TestDisplay::TestDisplay(const QSize& screen, qreal scale) : screen_(screen), scale_(scale)
{
    // A window manager that does not come up now and then on a busy machine gets a fresh server.
    for (int attempt = 0; attempt < 3 && !ok(); ++attempt) {
        Stop(windowManager_);
        Stop(server_);
        // Reset before each attempt so that ok() stays false until a new server has written its
        // number.
        number_ = -1;
        // A server that cannot start is not retried; only a window manager that fails gets another
        // round.
        if (!startServer())
            return;
        startWindowManager();
    }
}

bool TestDisplay::startServer()
{
    // Xvfb picks a free display number itself and writes it once it accepts connections: tests
    // that run side by side cannot take the same number.
    server_ = std::make_unique<QProcess>();
    server_->setStandardErrorFile(QProcess::nullDevice());
    server_->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen_.width()).arg(screen_.height()), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    if (!server_->waitForStarted(5000)) {
        qWarning("Xvfb cannot be started: %s", qPrintable(server_->errorString()));
        server_.reset();
        return false;
    }
    QByteArray written;
    // Waits up to 30 s for the newline that ends the number, or for the server to exit before
    // writing it.
    WaitUntil(
        [&] {
            server_->waitForReadyRead(100);
            written += server_->readAllStandardOutput();
            return written.contains('\n') || server_->state() != QProcess::Running;
        },
        30000);
    bool isNumber = false;
    // For example "17\n" trims to "17" and gives display 17; empty or partial text fails the
    // number check.
    const int number = written.trimmed().toInt(&isNumber);
    if (!isNumber || server_->state() != QProcess::Running) {
        qWarning("Xvfb did not come up");
        Stop(server_);
        return false;
    }
    number_ = number;
    return true;
}

void TestDisplay::startWindowManager()
{
    windowManager_ = std::make_unique<QProcess>();
    // environment() builds DISPLAY from number_, which startServer has just set.
    windowManager_->setProcessEnvironment(environment());
    // Merged channels let the warning below show the manager's error messages along with its
    // output.
    windowManager_->setProcessChannelMode(QProcess::MergedChannels);
    windowManager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    const bool managed = windowManager_->waitForStarted(5000) &&
                         WaitUntil(
                             [&] {
                                 // The root window property is set by the manager once it manages
                                 // the screen; an exit of the manager ends the wait early, and the
                                 // check after it rejects that case.
                                 return windowManager_->state() != QProcess::Running ||
                                        tool(QStringLiteral("xprop"),
                                             {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                            .contains(QStringLiteral("window id"));
                             },
                             15000) &&
                         windowManager_->state() == QProcess::Running;
    if (!managed) {
        qWarning("the window manager did not come up on %s: %s", qPrintable(name()),
                 windowManager_->readAll().constData());
        Stop(windowManager_);
    }
}

TestDisplay::~TestDisplay()
{
    Stop(windowManager_);
    Stop(server_);
}

bool TestDisplay::ok() const
{
    // A dead window manager also makes the display count as not ready, even when the server still
    // runs.
    return number_ >= 0 && windowManager_ && windowManager_->state() == QProcess::Running;
}

QString TestDisplay::name() const
{
    return QStringLiteral(":%1").arg(number_);
}

QProcessEnvironment TestDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing the platform variable keeps an inherited offscreen setting from hiding the programs
    // from this X server.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    environment.insert(QStringLiteral("DISPLAY"), name());
    // Removed first so a factor inherited from the caller never applies; it is set again only for
    // a scale other than 1.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (scale_ != 1)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale_));
    return environment;
}

QString TestDisplay::tool(const QString& program, const QStringList& arguments, int* exitCode) const
{
    return QString::fromUtf8(RunTool(environment(), program, arguments, exitCode)).trimmed();
}

QImage TestDisplay::grab() const
{
    int code = -1;
    const QByteArray png = RunTool(environment(), QStringLiteral("import"),
                                   {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}, &code);
    // A non-zero exit of the capture tool gives a null image instead of decoding partial output.
    return code == 0 ? QImage::fromData(png, "PNG") : QImage();
}

QString TestDisplay::waitForWindow(const QString& titlePattern, int timeoutMs) const
{
    QString window;
    WaitUntil(
        [&] {
            int code = -1;
            // Only the first matching window id is kept. window is reassigned on each poll, so it
            // holds the last poll's result when the time runs out.
            window = tool(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                           titlePattern},
                          &code)
                         .section(QLatin1Char('\n'), 0, 0);
            return code == 0 && !window.isEmpty();
        },
        timeoutMs);
    return window;
}

bool TestDisplay::windowGone(const QString& window) const
{
    int code = -1;
    tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}, &code);
    // The tool fails once the id no longer names a window, so any non-zero exit counts as gone.
    return code != 0;
}

QRect TestDisplay::geometry(const QString& window) const
{
    // xwininfo, not xdotool: xdotool counts the frame's offset twice for a window inside a frame.
    const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    auto value = [&](const QString& label) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s+(-?\\d+)").arg(label));
        // A label missing from the output captures nothing and gives 0, e.g. "Width:  640" gives
        // 640.
        return pattern.match(info).captured(1).toInt();
    };
    return QRect(value(QStringLiteral("Absolute upper-left X")), value(QStringLiteral("Absolute upper-left Y")),
                 value(QStringLiteral("Width")), value(QStringLiteral("Height")));
}

QRect TestDisplay::frameGeometry(const QString& window) const
{
    // Left, right, top and bottom, as the window manager gives them.
    const QStringList extents =
        tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")})
            .section(QLatin1Char('='), 1)
            .split(QLatin1Char(','));
    // Missing items read as 0, so a window without the property gets a frame equal to its inner
    // area.
    auto extent = [&](int i) { return extents.value(i).trimmed().toInt(); };
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom,
    // hence the order 0, 2, 1, 3. With "= 2, 3, 20, 4" the rectangle grows by 2 left, 20 top, 3
    // right, 4 bottom.
    return geometry(window).marginsAdded(QMargins(extent(0), extent(2), extent(1), extent(3)));
}

void TestDisplay::activate(const QString& window) const
{
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

void TestDisplay::moveTo(const QString& window, int x, int y) const
{
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y)});
}

void TestDisplay::click(const QString& window, int x, int y, int button) const
{
    moveTo(window, x, y);
    tool(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

void TestDisplay::key(const QString& window, const QString& keys) const
{
    if (!window.isEmpty())
        activate(window);
    // Each space-separated name becomes its own argument, and held modifiers are cleared so they
    // do not combine with the keys.
    tool(QStringLiteral("xdotool"),
         QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys.split(u' ', Qt::SkipEmptyParts));
}

int TestDisplay::visibleWindowCount(qint64 pid) const
{
    const QString windows = tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                             QStringLiteral("--pid"), QString::number(pid)});
    // The output is trimmed, so two ids "a\nb" hold one newline and count as 2; empty output is 0.
    return windows.isEmpty() ? 0 : int(windows.count(QLatin1Char('\n'))) + 1;
}

void TestDisplay::type(const QString& window, const QString& text) const
{
    activate(window);
    // Each character is sent with a 20 ms delay between them.
    tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void TestDisplay::clickCloseBox(const QString& window) const
{
    // The frame says how far the title bar reaches above the inner area; the close box is the
    // right-most button on it.
    const QRect inner = geometry(window);
    const QRect frame = frameGeometry(window);
    // The title bar's height is the distance from the frame's top to the inner area's top.
    const int top = inner.top() - frame.top();
    // The close box is taken as a square of that height at the right end of the bar. With inner
    // top 120, frame top 100 and frame right 900: top = 20, x = 890, y = 110.
    const int x = frame.right() - top / 2;
    const int y = inner.top() - top / 2;
    // No --window argument here: x and y are screen coordinates, not window-relative ones.
    tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    tool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

int ColouredPixels(const TestDisplay& display, const QString& window, const QRect& area)
{
    const QImage screen = display.grab();
    // area is relative to the inner area, so it is shifted by the inner area's top-left on the
    // screen.
    const QRect onScreen = area.translated(display.geometry(window).topLeft());
    int coloured = 0;
    // QRect's right and bottom are inclusive, so both loops run through the last row and column.
    for (int y = onScreen.top(); y <= onScreen.bottom(); ++y) {
        for (int x = onScreen.left(); x <= onScreen.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            // A pixel counts when its three channels are not all equal, so black, white and any
            // grey count as 0.
            coloured += c.red() != c.green() || c.green() != c.blue();
        }
    }
    return coloured;
}

RunningProgram::RunningProgram(const TestDisplay& display, const QString& folder, const QStringList& arguments,
                               const QString& program, const QProcessEnvironment& extra)
    : display_(display)
{
    QProcessEnvironment environment = display.environment();
    // A fixed locale keeps the program's text the same whatever the machine's language setting.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Inserted last, so extra overrides both the display's variables and the locale.
    environment.insert(extra);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder);
    // Standard output is discarded while standard error stays buffered for errorOutput().
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(program, arguments);
    process_.waitForStarted(5000);
}

RunningProgram::~RunningProgram()
{
    // A program that already ended is left alone; otherwise it is killed without a chance to save.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString RunningProgram::waitForMainWindow(int timeoutMs)
{
    return display_.waitForWindow(QStringLiteral("^Trevamo - "), timeoutMs);
}

bool RunningProgram::waitForExit(int timeoutMs)
{
    // A process that is not running returns true at once without waiting.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

int RunningProgram::exitCode() const
{
    // A program ended by a signal reports -1 instead of its raw exit code.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

bool RunningProgram::endedCleanly(int timeoutMs)
{
    // waitForExit runs first so that crashed() and exitCode() read the final status.
    return waitForExit(timeoutMs) && !crashed() && exitCode() == 0;
}

bool RunningProgram::crashed() const
{
    return process_.exitStatus() == QProcess::CrashExit;
}

qint64 RunningProgram::pid() const
{
    return process_.processId();
}

QString RunningProgram::errorOutput()
{
    // Reading drains the buffer, so a second call returns only what was written since the first.
    return QString::fromLocal8Bit(process_.readAllStandardError());
}
