// The installed launcher: it prepares the user's working folder and starts the program inside it,
// and never replaces a file that is already there.
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An installed tree under a temporary prefix: bin/trevamo made from the template as CMake makes it,
// a stand-in program that notes the folder it was started in, and a small share/trevamo.
class InstalledTree
{
  public:
    InstalledTree()
    {
        QFile source(SourceDir() + QStringLiteral("/packaging/trevamo.in"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray launcher = source.readAll();
        launcher.replace("@TREVAMO_SHARE_FROM_BIN@", "../share/trevamo");
        launcher.replace("@TREVAMO_PROGRAM_FROM_BIN@", "../libexec/trevamo/trevamo");
        QVERIFY(WriteBytes(launcherPath(), launcher));
        QVERIFY(WriteBytes(prefix() + QStringLiteral("/libexec/trevamo/trevamo"),
                           "#!/bin/sh\npwd > \"$TREVAMO_TEST_STARTED_IN\"\n"));
        for (const QString& program : {launcherPath(), prefix() + QStringLiteral("/libexec/trevamo/trevamo")})
            QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        for (const char* file : {"media/avatar.png", "media/save.png", "languages/English.txt", "fresh/ini.ini",
                                 "fresh/saved/history.txt", "fresh/saved/notes.txt"})
            QVERIFY(WriteBytes(share(QString::fromLatin1(file)), QByteArray("shipped ") + file));
    }

    QString prefix() const { return dir_.path() + QStringLiteral("/prefix"); }
    QString launcherPath() const { return prefix() + QStringLiteral("/bin/trevamo"); }
    QString share(const QString& file) const { return prefix() + QStringLiteral("/share/trevamo/") + file; }
    QString home() const { return dir_.path() + QStringLiteral("/home"); }
    QString dataHome() const { return dir_.path() + QStringLiteral("/data"); }
    QString work(const QString& file = QString()) const { return dataHome() + QStringLiteral("/trevamo/") + file; }
    QString startedIn() const
    {
        return QFileInfo::exists(mark()) ? QString::fromUtf8(ReadBytes(mark()).trimmed()) : QString();
    }

    // What a desktop session gives the launcher; tests change it before run.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
        environment.insert(QStringLiteral("TREVAMO_TEST_STARTED_IN"), mark());
        return environment;
    }

    QProcess* run(const QProcessEnvironment& environment, const QString& program = QString())
    {
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(dir_.path());
        process_.start(program.isEmpty() ? launcherPath() : program, {});
        process_.waitForFinished();
        return &process_;
    }

  private:
    QString mark() const { return dir_.path() + QStringLiteral("/started-in"); }

    QTemporaryDir dir_;
    QProcess process_;
};

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void firstStartPreparesTheWorkingFolder()
    {
        InstalledTree tree;
        QCOMPARE(tree.run(tree.environment())->exitCode(), 0);
        QCOMPARE(tree.startedIn(), QDir(tree.work()).canonicalPath());
        QVERIFY(QFileInfo(tree.work(QStringLiteral("saved/backups"))).isDir());
        for (const char* file : {"media/avatar.png", "media/save.png", "languages/English.txt"})
            QCOMPARE(ReadBytes(tree.work(QString::fromLatin1(file))), QByteArray("shipped ") + file);
        for (const char* file : {"ini.ini", "saved/history.txt", "saved/notes.txt"})
            QCOMPARE(ReadBytes(tree.work(QString::fromLatin1(file))), QByteArray("shipped fresh/") + file);
    }

    void laterStartAddsNewFilesAndKeepsTheUsers()
    {
        InstalledTree tree;
        QVERIFY(WriteBytes(tree.work(QStringLiteral("saved/history.txt")), "ten years"));
        QVERIFY(WriteBytes(tree.work(QStringLiteral("ini.ini")), "own settings"));
        QVERIFY(WriteBytes(tree.work(QStringLiteral("media/avatar.png")), "own face"));
        QVERIFY(WriteBytes(tree.work(QStringLiteral("saved/notes.txt")), ""));
        QVERIFY(WriteBytes(tree.share(QStringLiteral("languages/Deutsch.txt")), "new language"));

        QCOMPARE(tree.run(tree.environment())->exitCode(), 0);
        QCOMPARE(ReadBytes(tree.work(QStringLiteral("saved/history.txt"))), QByteArray("ten years"));
        QCOMPARE(ReadBytes(tree.work(QStringLiteral("ini.ini"))), QByteArray("own settings"));
        QCOMPARE(ReadBytes(tree.work(QStringLiteral("media/avatar.png"))), QByteArray("own face"));
        QCOMPARE(ReadBytes(tree.work(QStringLiteral("saved/notes.txt"))), QByteArray());
        QCOMPARE(ReadBytes(tree.work(QStringLiteral("languages/Deutsch.txt"))), QByteArray("new language"));
        QCOMPARE(ReadBytes(tree.work(QStringLiteral("media/save.png"))), QByteArray("shipped media/save.png"));
    }

    void withoutDisplaySaysSoAndTouchesNothing()
    {
        InstalledTree tree;
        QProcessEnvironment environment = tree.environment();
        for (const QString& name :
             {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
            environment.remove(name);
        QProcess* process = tree.run(environment);
        QCOMPARE(process->exitCode(), 1);
        const QList<QByteArray> lines = process->readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains("no display"));
        QVERIFY(!QFileInfo::exists(tree.work()));
        QVERIFY(tree.startedIn().isEmpty());
    }

    void dataHomeFallsBackToHome_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::newRow("unset") << QString();
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("relative") << QStringLiteral("relative/data");
    }

    void dataHomeFallsBackToHome()
    {
        QFETCH(QString, dataHome);
        InstalledTree tree;
        QProcessEnvironment environment = tree.environment();
        if (dataHome.isNull())
            environment.remove(QStringLiteral("XDG_DATA_HOME"));
        else
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        QCOMPARE(tree.run(environment)->exitCode(), 0);
        const QString expected = tree.home() + QStringLiteral("/.local/share/trevamo");
        QCOMPARE(tree.startedIn(), QDir(expected).canonicalPath());
        QVERIFY(QFileInfo::exists(expected + QStringLiteral("/ini.ini")));
    }

    void startedThroughALinkFindsItsOwnTree()
    {
        InstalledTree tree;
        QTemporaryDir elsewhere;
        const QString link = elsewhere.path() + QStringLiteral("/trevamo");
        QVERIFY(QFile::link(tree.launcherPath(), link));
        QCOMPARE(tree.run(tree.environment(), link)->exitCode(), 0);
        QCOMPARE(ReadBytes(tree.work(QStringLiteral("ini.ini"))), QByteArray("shipped fresh/ini.ini"));
    }
};

QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
