// Installing, reinstalling and upgrading with the real `cmake --install` and the real launcher: only
// the launcher writes into the user's data folder; after an upgrade the shipped pictures and language
// files the user left alone are the new ones, and everything the user changed or added is as it was.
#include "installed_tree.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// What a newer build installs differently from this one: changed pictures, language files and data
// files of a new user, and a new language.
const char* const NewerFiles[] = {"languages/Deutsch.txt", "languages/English.txt", "languages/Suomi.txt",
                                  "media/avatar.png",      "media/save.png",        "fresh/ini.ini"};

QByteArray NewerBytes(const QString& file)
{
    return "newer " + file.toUtf8();
}

// Installs this build over prefix, then writes the newer build's files over it.
CommandResult InstallNewerBuild(const QString& prefix, const QProcessEnvironment& environment)
{
    CommandResult result = InstallBuild(prefix, environment);
    for (const char* file : NewerFiles) {
        const QString name = QString::fromLatin1(file);
        if (!WriteBytes(ShippedFolder(prefix) + QLatin1Char('/') + name, NewerBytes(name)))
            result.exitCode = -1;
    }
    return result;
}

QByteArray Sha256Line(const QByteArray& bytes, const QString& file)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  " + file.toUtf8() + '\n';
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void upgradeKeepsTheUsersFilesAndBringsTheShippedOnes_data()
    {
        QTest::addColumn<QString>("prefix"); // below the user's temporary folder
        QTest::newRow("own prefix") << QStringLiteral("prefix");
        QTest::newRow("prefix ~/.local") << QStringLiteral("home/.local");
    }

    void upgradeKeepsTheUsersFilesAndBringsTheShippedOnes()
    {
        QFETCH(QString, prefix);
        UserHome user;
        prefix = user.root(prefix);
        const QString launcher = prefix + QStringLiteral("/bin/trevamo");
        CommandResult installed = InstallBuild(prefix, user.environment());
        QVERIFY2(installed.exitCode == 0, installed.output.constData());
        QVERIFY(!QFileInfo::exists(user.dataFolder()));

        QCOMPARE(user.start(launcher).exitCode, 0);
        QCOMPARE(user.startedIn(), QDir(user.dataFolder()).canonicalPath());

        // The user changes the avatar and a shipped language file, adds a language of their own,
        // and trains and saves.
        QVERIFY(WriteBytes(user.data(QStringLiteral("media/avatar.png")), "own face"));
        const QString english = user.data(QStringLiteral("languages/English.txt"));
        QVERIFY(WriteBytes(english, ReadBytes(english).replace("Hi3 = Howdy", "Hi3 = Ahoy")));
        QVERIFY(WriteBytes(user.data(QStringLiteral("languages/Mine.txt")), "own language"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("saved/history.txt")), "ten years"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("ini.ini")), "own settings"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("tmp.txt")), "12"));
        const FolderSnapshot used = Snapshot(user.dataFolder());

        // Installing the same build again touches nothing there, nor does the next start.
        installed = InstallBuild(prefix, user.environment());
        QVERIFY2(installed.exitCode == 0, installed.output.constData());
        QCOMPARE(Snapshot(user.dataFolder()), used);
        QCOMPARE(user.start(launcher).exitCode, 0);
        QCOMPARE(Snapshot(user.dataFolder()), used);

        // The upgrade itself does not write there either; the next start brings what the user left
        // alone up to date and adds the new language.
        installed = InstallNewerBuild(prefix, user.environment());
        QVERIFY2(installed.exitCode == 0, installed.output.constData());
        QCOMPARE(Snapshot(user.dataFolder()), used);
        QCOMPARE(user.start(launcher).exitCode, 0);
        FolderSnapshot expected = used;
        for (const char* file : {"languages/Deutsch.txt", "media/save.png", "languages/Suomi.txt"})
            expected.insert(QString::fromLatin1(file), NewerBytes(QString::fromLatin1(file)));
        FolderSnapshot upgraded = Snapshot(user.dataFolder());
        QVERIFY(upgraded.take(QStringLiteral(".shipped.sha256")) != expected.take(QStringLiteral(".shipped.sha256")));
        QCOMPARE(upgraded, expected);

        // Later starts find everything up to date.
        const FolderSnapshot settled = Snapshot(user.dataFolder());
        QCOMPARE(user.start(launcher).exitCode, 0);
        QCOMPARE(Snapshot(user.dataFolder()), settled);
    }

    void installRefusesToWriteIntoTheDataFolder_data()
    {
        QTest::addColumn<QString>("prefix");   // below the user's temporary folder
        QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME below it, or unset
        QTest::newRow("the data folder") << QStringLiteral("home/.local/share/trevamo") << QString();
        QTest::newRow("inside it") << QStringLiteral("home/.local/share/trevamo/usr") << QString();
        QTest::newRow("the program's folder") << QStringLiteral("prefix") << QStringLiteral("prefix/libexec");
    }

    void installRefusesToWriteIntoTheDataFolder()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, dataHome);
        UserHome user;
        QProcessEnvironment environment = user.environment();
        QString dataFolder = user.dataFolder();
        if (!dataHome.isNull()) {
            environment.insert(QStringLiteral("XDG_DATA_HOME"), user.root(dataHome));
            dataFolder = user.root(dataHome) + QStringLiteral("/trevamo");
        }
        QVERIFY(WriteBytes(dataFolder + QStringLiteral("/ini.ini"), "own settings"));
        const FolderSnapshot before = Snapshot(user.root());

        const CommandResult installed = InstallBuild(user.root(prefix), environment);
        QVERIFY(installed.exitCode != 0);
        QVERIFY2(installed.output.contains("data folder"), installed.output.constData());
        QCOMPARE(Snapshot(user.root()), before);
    }

    // A user of an earlier version: its launcher kept no record, and installing it under ~/.local
    // put copies of the new user's data files into fresh/ in the data folder.
    void folderOfAnEarlierVersionIsBroughtUpToDate_data()
    {
        QTest::addColumn<bool>("freshChanged");
        QTest::newRow("fresh/ as installed") << false;
        QTest::newRow("fresh/ changed by the user") << true;
    }

    void folderOfAnEarlierVersionIsBroughtUpToDate()
    {
        QFETCH(bool, freshChanged);
        UserHome user;
        const QString prefix = user.home(QStringLiteral(".local"));
        const QString launcher = prefix + QStringLiteral("/bin/trevamo");
        CommandResult installed = InstallBuild(prefix, user.environment());
        QVERIFY2(installed.exitCode == 0, installed.output.constData());

        // The folder as the earlier version left it: its pictures and language files, the data files,
        // and the stray copies in fresh/. This build stands in for that version, and the checksums of
        // its files stand in for those the program knows of it.
        const FolderSnapshot shipped = Snapshot(ShippedFolder(prefix));
        QByteArray earlierList;
        for (auto it = shipped.begin(); it != shipped.end(); ++it) {
            const bool picture = it.key().startsWith(QLatin1String("media/"));
            if (picture || it.key().startsWith(QLatin1String("languages/"))) {
                QVERIFY(WriteBytes(user.data(it.key()), it.value()));
                earlierList += Sha256Line(it.value(), it.key());
            } else if (it.key().startsWith(QLatin1String("fresh/")) && it.value() != "<folder>") {
                QVERIFY(WriteBytes(user.data(it.key()), it.value()));
                QVERIFY(WriteBytes(user.data(it.key().mid(6)), it.value()));
                earlierList += Sha256Line(it.value(), it.key());
            }
        }
        QVERIFY(WriteBytes(ShippedFolder(prefix) + QStringLiteral("/shipped-earlier.sha256"), earlierList));
        QVERIFY(QDir().mkpath(user.data(QStringLiteral("saved/backups"))));
        QVERIFY(WriteBytes(user.data(QStringLiteral("media/avatar.png")), "own face"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("saved/history.txt")), "ten years"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("tmp.txt")), "12"));
        if (freshChanged)
            QVERIFY(WriteBytes(user.data(QStringLiteral("fresh/saved/notes.txt")), "own notes"));
        const FolderSnapshot before = Snapshot(user.dataFolder());

        installed = InstallNewerBuild(prefix, user.environment());
        QVERIFY2(installed.exitCode == 0, installed.output.constData());
        QCOMPARE(user.start(launcher).exitCode, 0);

        // Unchanged files of the earlier version are the newer ones now; of fresh/, only what the
        // user changed is left.
        FolderSnapshot expected = before;
        for (const char* file :
             {"languages/Deutsch.txt", "languages/English.txt", "languages/Suomi.txt", "media/save.png"})
            expected.insert(QString::fromLatin1(file), NewerBytes(QString::fromLatin1(file)));
        for (const QString& entry : before.keys()) {
            if (entry == u"fresh" || entry.startsWith(QLatin1String("fresh/")))
                expected.remove(entry);
        }
        if (freshChanged) {
            expected.insert(QStringLiteral("fresh"), "<folder>");
            expected.insert(QStringLiteral("fresh/saved"), "<folder>");
            expected.insert(QStringLiteral("fresh/saved/notes.txt"), "own notes");
        }
        FolderSnapshot upgraded = Snapshot(user.dataFolder());
        QVERIFY(upgraded.remove(QStringLiteral(".shipped.sha256")));
        QCOMPARE(upgraded, expected);
    }
};

QTEST_MAIN(TestInstall)
#include "test_install.moc"
