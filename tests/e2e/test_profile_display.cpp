// Choosing the profile's picture on a real display: a click on the picture while the profile is
// edited opens the real file dialogue, the chosen picture shows at once and again after a restart.
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

QColor AvatarColour(const TestDisplay& display, const QString& window)
{
    return display.grab().pixelColor(display.geometry(window).topLeft() + places::AvatarPicture);
}

// The name field shows while the profile is edited, white where the name label lies on the page.
bool IsFieldWhite(const TestDisplay& display, const QString& window)
{
    const QColor c = display.grab().pixelColor(display.geometry(window).topLeft() + places::ProfileNameField);
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

bool IsGreen(const QColor& c)
{
    return c.green() > 200 && c.red() < 40 && c.blue() < 40;
}

} // namespace

class ProfilePictureDisplayTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    void pictureChosenThroughTheDialogue()
    {
        TestWorkdir work;
        work.stageNewUser();
        const QByteArray shipped = work.readFile(QStringLiteral("media/avatar.png"));
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("pictures")));
        QImage photo(200, 240, QImage::Format_RGB32);
        photo.fill(QColor(0, 255, 0));
        const QString chosen = work.path() + QStringLiteral("/pictures/me.jpg");
        QVERIFY(photo.save(chosen, "JPEG", 95));
        {
            RunningProgram program(display_, work.path());
            const QString window = program.waitForMainWindow();
            QVERIFY(!window.isEmpty());
            QVERIFY(!IsGreen(AvatarColour(display_, window)));
            // Outside profile editing the click opens nothing: a dialogue it opened would be up by the
            // time the next click has taken effect, and would have kept that click from the window.
            display_.click(window, places::AvatarPicture.x(), places::AvatarPicture.y());
            display_.click(window, places::ProfileLink.x(), places::ProfileLink.y());
            QVERIFY(WaitUntil([&] { return IsFieldWhite(display_, window); }));
            QCOMPARE(display_.visibleWindowCount(program.pid()), 1);

            display_.click(window, places::AvatarPicture.x(), places::AvatarPicture.y());
            const QString dialog = display_.waitForWindow(QStringLiteral("^Choose a picture for your profile$"));
            QVERIFY(!dialog.isEmpty());
            display_.type(dialog, chosen);
            display_.key(dialog, QStringLiteral("Return"));
            QVERIFY(WaitUntil([&] { return display_.windowGone(dialog); }));
            QVERIFY(WaitUntil([&] { return IsGreen(AvatarColour(display_, window)); }));
            display_.click(window, places::ProfileLink.x(), places::ProfileLink.y());
            display_.clickCloseBox(window);
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        }
        QVERIFY(work.readFile(QStringLiteral("media/avatar.png")).startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(work.readFile(QStringLiteral("media/avatar.previous.png")), shipped);

        RunningProgram again(display_, work.path());
        const QString window = again.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(WaitUntil([&] { return IsGreen(AvatarColour(display_, window)); }));
        display_.clickCloseBox(window);
        QVERIFY2(again.endedCleanly(), qPrintable(again.errorOutput()));
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(ProfilePictureDisplayTest)
#include "test_profile_display.moc"
