// The configuration file ini.ini: reading with defaults, recreating it, and the fatal paths.
#include "app/startup.h"
#include "base/preferences_file.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "support/test_support.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>

namespace {

const QString Ini = QStringLiteral("ini.ini");

QByteArray DefaultIni()
{
    return QByteArray("\xEF\xBB\xBF\r\n"
                      "Version = 0.2Beta\r\n"
                      "Language = English\r\n"
                      "Color = 1\r\n"
                      "Backups = 85\r\n");
}

// A fatal message ends the process, so those paths run in a copy of this test program started in
// the folder to check; it prints every message box and returns only when the program went on.
const char ChildOption[] = "--config-child";

int RunChild(const QString& action)
{
    SetMessageBoxRecorder([](const QString& title, const QString& text) {
        std::printf("MESSAGE %s|%s\n", qUtf8Printable(title), qUtf8Printable(text));
        std::fflush(stdout);
    });
    LoadStringTable(QString());
    SetFatalHandler(Shutdown);
    AppState s;
    if (action == QStringLiteral("load"))
        LoadConfig(s);
    else
        SaveConfig(s);
    std::printf("WENT ON\n");
    return 3;
}

struct ChildResult
{
    int exitCode = -1;
    QStringList lines;
};

ChildResult RunInChild(const QString& folder, const QString& action)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildOption), action});
    process.waitForFinished(60000);
    ChildResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

} // namespace

class ConfigTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { LoadStringTable(QString()); }

    void missingFileIsReportedAndRecreated()
    {
        // Each case here and below builds a fresh work folder and calls LoadConfig in this
        // process, so the message recorder of that folder catches the error box instead of a real
        // dialog.
        TestWorkdir work(false);
        AppState s;
        LoadConfig(s);
        // Exactly one message: the error about the missing file, and no second one about
        // recreating it, because creating the file here succeeds.
        QCOMPARE(work.messages().size(), 1);
        QCOMPARE(work.messages()[0].title, QStringLiteral("Fehler"));
        QCOMPARE(work.messages()[0].text, QStringLiteral("Die Konfigurationsdatei ini.ini wurde nicht gefunden!"));
        QCOMPARE(work.readFile(Ini), DefaultIni());
        // The values after recreation are the same four written in DefaultIni, so the state
        // matches what the file now holds.
        QCOMPARE(s.Version, QStringLiteral("0.2Beta"));
        QCOMPARE(s.Language, QStringLiteral("English"));
        QCOMPARE(s.ColorSchemeOn, 1);
        QCOMPARE(s.BackupEvery, 85);
    }

    // Rows not naming a key expect its default: version 0.2Beta, English, colour 1 and 85 backups.
    // A key that is present but unreadable takes a value of its own, as the Color row shows.
    void load_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("backups");

        const QString version = QStringLiteral("0.2Beta");
        const QString english = QStringLiteral("English");
        // The layout SaveConfig writes: byte-order mark, an empty line, then the four keys. Each
        // value must replace its default, including a 0 for both numbers.
        QTest::newRow("all four keys")
            << QByteArray("\xEF\xBB\xBF\r\nVersion = 0.3\r\nLanguage = Deutsch\r\nColor = 0\r\nBackups = 0\r\n")
            << QStringLiteral("0.3") << QStringLiteral("Deutsch") << 0 << 0;
        QTest::newRow("only Backups") << QByteArray("Backups = 10\r\n") << version << english << 1 << 10;
        // Key names are matched without regard to case.
        QTest::newRow("key in capitals") << QByteArray("BACKUPS = 7\r\n") << version << english << 1 << 7;
        // A Color that is no number reads as 0 (off), while an absent Color keeps the default 1.
        QTest::newRow("Color not a number") << QByteArray("Color = blue\r\n") << version << english << 0 << 85;
        // "$0" gives 0 and "$1Fx" gives 31, so the reader takes "$" as a hex prefix and stops at
        // the first character that is not a digit.
        QTest::newRow("numbers as ParseInt reads them")
            << QByteArray("Color = $0\r\nBackups = $1Fx\r\n") << version << english << 0 << 31;
        // The colour check box knows off and on only; the spin field offers 0 to 200 backups.
        QTest::newRow("any colour but 0 is on") << QByteArray("Color = 2\r\n") << version << english << 1 << 85;
        // Any nonzero value, negative ones too, turns the colour on.
        QTest::newRow("negative colour is on") << QByteArray("Color = -1\r\n") << version << english << 1 << 85;
        // Backups are clamped to the 0 to 200 range of the spin field: 500 gives 200, 200 stays,
        // and "-3x" gives 0.
        QTest::newRow("backups above the spin field")
            << QByteArray("Backups = 500\r\n") << version << english << 1 << 200;
        QTest::newRow("backups at the top of the spin field")
            << QByteArray("Backups = 200\r\n") << version << english << 1 << 200;
        QTest::newRow("negative backups") << QByteArray("Backups = -3x\r\n") << version << english << 1 << 0;
        // Only the value's right side is kept as written: the two trailing blanks stay part of the
        // language name.
        QTest::newRow("trailing blanks of the language stay")
            << QByteArray("Language = Deutsch  \r\n") << version << QStringLiteral("Deutsch  ") << 1 << 85;
        // Only keys before any [group] line are read, so this Backups = 3 is ignored and the
        // default 85 stays.
        QTest::newRow("keys inside a group are not settings")
            << QByteArray("[Settings]\r\nBackups = 3\r\n") << version << english << 1 << 85;
        // An empty file that exists is not a missing file: defaults and no message.
        QTest::newRow("empty file") << QByteArray() << version << english << 1 << 85;
    }

    // Loading only reads. Even when a value was clamped or defaulted, no message appears and the
    // file keeps exactly the bytes written.
    void load()
    {
        QFETCH(QByteArray, content);
        TestWorkdir work(false);
        work.writeFile(Ini, content);
        AppState s;
        LoadConfig(s);
        QTEST(s.Version, "version");
        QTEST(s.Language, "language");
        QTEST(s.ColorSchemeOn, "color");
        QTEST(s.BackupEvery, "backups");
        QVERIFY(work.messages().isEmpty());
        QCOMPARE(work.readFile(Ini), content);
    }

    // Loading needs read access alone: a file nobody may write is still read without complaint.
    void readOnlyFileIsRead()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "Backups = 12\r\n");
        // Ini is a relative name, so this call reaches the written file only while the work folder
        // is the current directory.
        QVERIFY(QFile::setPermissions(Ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        AppState s;
        LoadConfig(s);
        QCOMPARE(s.BackupEvery, 12);
        QVERIFY(work.messages().isEmpty());
    }

    // Saving writes the file from scratch, so comments, groups and foreign keys disappear. Values
    // go out as held, so -5 is written unclamped, and the name is UTF-8 encoded. Reading the file
    // back clamps -5 to 0.
    void saveReplacesTheWholeFile()
    {
        TestWorkdir work(false);
        work.writeFile(Ini, "; my notes\r\n[Extra]\r\nKey = value\r\nBackups = 1\r\n");
        AppState s;
        s.Version = QStringLiteral("0.2Beta");
        s.Language = QStringLiteral("Español");
        s.ColorSchemeOn = 0;
        s.BackupEvery = -5;
        SaveConfig(s);
        QCOMPARE(work.readFile(Ini), QByteArray("\xEF\xBB\xBF\r\n"
                                                "Version = 0.2Beta\r\n"
                                                "Language = Espa\xC3\xB1ol\r\n"
                                                "Color = 0\r\n"
                                                "Backups = -5\r\n"));
        QVERIFY(work.messages().isEmpty());
        AppState read;
        LoadConfig(read);
        QCOMPARE(read.Language, s.Language);
        QCOMPARE(read.BackupEvery, 0); // what the options page can show
    }

    // If SaveConfig left a preferences file open, ReadValue would find Version there. Getting the
    // fallback "none" shows that nothing stays open.
    void saveLeavesNoPreferencesFileOpen()
    {
        TestWorkdir work(false);
        AppState s;
        SaveConfig(s);
        QCOMPARE(ReadValue(QStringLiteral("Version"), QStringLiteral("none")), QStringLiteral("none"));
    }

    // A failing load first reports the missing file and then fails to create it, so two boxes
    // appear. A failing save shows only the second one.
    void uncreatableFileEndsTheProgram_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("messages");
        const QString config1 = QStringLiteral("MESSAGE Fehler|Die Konfigurationsdatei ini.ini wurde nicht gefunden!");
        const QString config2 = QStringLiteral("MESSAGE Fehler|Die Konfigurationsdatei ini.ini konnte nicht erstellt "
                                               "werden! Haben Sie die Datei vielleicht schon geöffnet?");
        QTest::newRow("load") << QStringLiteral("load") << QStringList{config1, config2};
        QTest::newRow("save") << QStringLiteral("save") << QStringList{config2};
    }

    // A folder named ini.ini can be neither opened nor created; a read-only ini.ini cannot be
    // replaced when saving, even by root.
    void uncreatableFileEndsTheProgram()
    {
        QFETCH(QString, action);
        TestWorkdir work(false);
        if (action == QStringLiteral("load")) {
            // A folder named ini.ini makes the config file impossible both to open and to create.
            QVERIFY(QDir(work.path()).mkdir(Ini));
        } else {
            work.writeFile(Ini, "Backups = 3\r\n");
            // The file is made owner-read-only, so replacing it on save fails. The test then
            // checks that its bytes stay unchanged.
            QVERIFY(QFile::setPermissions(Ini, QFileDevice::ReadOwner));
        }
        // The check runs in a child process, because the fatal path ends the process it runs in.
        const ChildResult run = RunInChild(work.path(), action);
        // Exit code 0 comes from the fatal handler ending the child. If the child went on, it
        // would return 3 and also print WENT ON, which no expected list contains.
        QCOMPARE(run.exitCode, 0);
        QTEST(run.lines, "messages");
        if (action == QStringLiteral("save"))
            QCOMPARE(work.readFile(Ini), QByteArray("Backups = 3\r\n"));
    }
};

// Exactly two arguments, the first being ChildOption, switch to child mode. That only records
// messages, so a QCoreApplication is enough there. A normal run gets a QGuiApplication and the
// test object.
int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0) {
        QCoreApplication app(argc, argv);
        return RunChild(QString::fromLocal8Bit(argv[2]));
    }
    QGuiApplication app(argc, argv);
    ConfigTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_config.moc"
