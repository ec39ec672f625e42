// Start-up and shut-down as a user meets them: a fresh folder, a missing picture, closing the window.
#include "app/save_all.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/languages.h"
#include "lang/string_table.h"
#include "support/test_support.h"

#include <QFile>
#include <QTest>

class StartupTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void missingPictureEndsStartUpNamingIt()
    {
        TestWorkdir work;
        work.stageFreshData();
        QVERIFY(QFile::remove(work.path() + QStringLiteral("/media/check.png")));
        const auto before = SnapshotFiles(work.path());
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7));
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messages, QStringList{QStringLiteral("Fehler|Das Bild media/check.png wurde nicht gefunden!")});
        QVERIFY(!run.windowOpened);
        QCOMPARE(SnapshotFiles(work.path()), before);
    }

    void undecodablePictureCountsAsMissing()
    {
        TestWorkdir work;
        work.stageFreshData();
        const QByteArray png = work.readFile(QStringLiteral("media/avatar.png"));
        work.writeFile(QStringLiteral("media/avatar.png"), png.left(png.size() / 2));
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messages, QStringList{QStringLiteral("Fehler|Das Bild media/avatar.png wurde nicht gefunden!")});
        QVERIFY(!run.windowOpened);
    }

    void freshFolderGreetsWithoutErrors()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        const auto before = SnapshotFiles(work.path());
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7), {QStringLiteral("close")});
        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.windowOpened);
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(SnapshotFiles(work.path()), before); // closing saves nothing
    }

    void firstDisplayOnASunday()
    {
        TestWorkdir work;
        work.stageFreshData();
        PinToday(QDate(2026, 12, 13));
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(s.TodayIndex, 6);
        QCOMPARE(s.SelectedDay, 6);
        QCOMPARE(GetState(DayList), 6);
        QCOMPARE(ItemText(DayList, 6), QStringLiteral("-Sonntag"));
        QCOMPARE(WindowTitle(), QStringLiteral("Trevamo - Sonntag - 0.2Beta"));
        QCOMPARE(s.WeekCount, 1);
        QCOMPARE(ItemCount(WeekCombo), 1);
        QVERIFY(work.messages().isEmpty());
        QVERIFY(GetWidgetInfo(ProfileLink).frontColor == AppState::MarkColor); // the tutorial greeting
        StopWindow();
        PinToday(QDate());
    }

    void schemeOffAndBackupsOffFromTheConfiguration()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.writeFile(QStringLiteral("ini.ini"), QByteArray("\xEF\xBB\xBF\r\nColor = 0\r\nBackups = 0\r\n"));
        // A counter file that says the tutorial is over is not read while backups are off.
        work.writeFile(QStringLiteral("tmp.txt"),
                       Utf16Le(QStringLiteral("$0.2\r\n")) + QByteArray("\x00\x05\0\0\0", 5));
        PinToday(QDate(2026, 12, 7));
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(s.ColorSchemeOn, 0);
        QCOMPARE(s.TutorialActive, 1);
        QCOMPARE(s.SaveCount, 0);
        QCOMPARE(PictureImage(ColorCheckBox), s.CheckOffImage);
        QCOMPARE(GetWidgetInfo(CalendarPanel).backColor, -1);
        QCOMPARE(WindowColor(), -1);
        QCOMPARE(GetState(BackupSpin), 0);
        StopWindow();
        PinToday(QDate());
    }

    // An empty language list gives an empty pick; saved, the next start looks for "languages/.txt",
    // finds nothing and shows the built-in texts with the English readme.
    void emptyLanguagePickReachesTheNextStart()
    {
        TestWorkdir work;
        work.stageFreshData();
        PinToday(QDate(2026, 12, 7));
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(ItemCount(LanguageCombo), 0);
        s.Language = GetWidgetText(LanguageCombo); // what any event of the empty combo does
        SaveAll(s);
        StopWindow();
        QVERIFY(work.readFile(QStringLiteral("ini.ini")).contains("\r\nLanguage = \r\n"));

        work.copyShippedLanguages();
        AppState next;
        QVERIFY(StartWindow(next));
        QCOMPARE(next.Language, QString());
        QCOMPARE(GetText(u"Days", u"Monday"), QStringLiteral("Montag"));
        QCOMPARE(next.ReadmeText, ChooseReadme(QStringLiteral("English")));
        QCOMPARE(GetState(LanguageCombo), 0);
        StopWindow();
        PinToday(QDate());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
