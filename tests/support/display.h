// End-to-end tests on a real X display: an Xvfb server with a window manager that the test starts
// itself, the real trevamo executable running in a working folder on it, and real input through the
// XTest extension (xdotool). What offscreen tests cannot see shows here: a crash at exit, a message
// box the user has to dismiss, a text cut off by the real font, a close box on a title bar.
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Polls cond every 20 ms until it holds or timeoutMs passed; true when it held.
bool WaitUntil(const std::function<bool()>& cond, int timeoutMs = 10000);
// Ends a server the test started (asked first, killed after three seconds) and forgets it.
void Stop(std::unique_ptr<QProcess>& process);

// Xvfb on a free display number, 1280 x 800 unless told, with a window manager; both end with the
// object. scale: the scale factor that programs on it run with (QT_SCALE_FACTOR), as a user of a
// high-resolution screen sets it.
class TestDisplay
{
  public:
    explicit TestDisplay(const QSize& screen = QSize(1280, 800), qreal scale = 1);
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    bool ok() const;      // the server and the window manager are up
    QString name() const; // ":N"
    // The environment for programs on this display: DISPLAY set, no offscreen platform.
    QProcessEnvironment environment() const;
    // Runs an X tool (xdotool, xprop, ...) on this display; its standard output, trimmed.
    QString tool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) const;
    QImage grab() const; // the whole screen

    // The id of a visible window whose title matches the regular expression, or "" after timeoutMs.
    QString waitForWindow(const QString& titlePattern, int timeoutMs = 10000) const;
    bool windowGone(const QString& window) const;
    // The inner area of a window in screen pixels.
    QRect geometry(const QString& window) const;
    // The window with the window manager's frame around it (title bar and borders), in screen pixels.
    QRect frameGeometry(const QString& window) const;

    // Input, with window-relative pixels of the inner area.
    void moveTo(const QString& window, int x, int y) const;
    void click(const QString& window, int x, int y, int button = 1) const;
    // Activates window, then presses keys (xdotool names, one after another: "Return", "ctrl+s Tab"); with no window
    // the keys go to whatever holds the keyboard, such as an open menu.
    void key(const QString& window, const QString& keys) const;
    // The visible windows of a process (main window, message boxes, menus).
    int visibleWindowCount(qint64 pid) const;
    void type(const QString& window, const QString& text) const;
    // Moves the pointer to the window manager's close box on the title bar and clicks it.
    void clickCloseBox(const QString& window) const;

  private:
    bool startServer();
    void startWindowManager();
    void activate(const QString& window) const;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    int number_ = -1;
    QSize screen_;
    qreal scale_ = 1;
};

// Pixels of area (window-relative, in the inner area) that are not grey: a picture greyed while it
// takes no input has none.
int ColouredPixels(const TestDisplay& display, const QString& window, const QRect& area);

// The real program in a working folder on a display; killed when the object goes if still running.
// program may name a runner that starts the program in another setting (UpdateRunner); extra adds
// to the environment (an accessibility bus).
class RunningProgram
{
  public:
    RunningProgram(const TestDisplay& display, const QString& folder, const QStringList& arguments = {},
                   const QString& program = QStringLiteral(TREVAMO_BINARY),
                   const QProcessEnvironment& extra = QProcessEnvironment());
    ~RunningProgram();
    // The main window ("Trevamo - ..."), or "" when it did not appear.
    QString waitForMainWindow(int timeoutMs = 15000);
    // True when the program ended within timeoutMs; then exitCode() and crashed() tell how.
    bool waitForExit(int timeoutMs = 10000);
    int exitCode() const;
    bool crashed() const; // ended by a signal
    // The program ended by itself within timeoutMs with exit status 0, not by a signal.
    bool endedCleanly(int timeoutMs = 10000);
    QString errorOutput();
    qint64 pid() const;

  private:
    const TestDisplay& display_;
    QProcess process_;
};
