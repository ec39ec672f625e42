// The installed launcher: it prepares the user's data folder and starts the program inside it, and
// never replaces a file the user made or changed.
#include "installed_tree.h"

#include <QtTest>

// Qt Test suite over one installed tree in prefixDir_, shared by every slot; each slot makes its
// own UserHome, runs the launcher and checks the data folder and what user.startedIn() and
// user.startedWith() report about the program's start.
class TestLauncher : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // One installation serves every test; each user has a home of their own.
    void initTestCase()
    {
        // Every slot builds paths from prefix(), so the run stops here if the temporary folder
        // could not be made.
        QVERIFY(prefixDir_.isValid());
        // The system environment is used because no UserHome exists yet; initTestCase runs once,
        // before every other slot.
        const CommandResult installed = InstallBuild(prefix(), QProcessEnvironment::systemEnvironment());
        // On failure the install command's output becomes the message.
        QVERIFY2(installed.exitCode == 0, installed.output.constData());
    }

    void firstStartPreparesTheDataFolder()
    {
        UserHome user;
        // A brand new home, with no data folder yet, must start successfully.
        QCOMPARE(user.start(launcher()).exitCode, 0);
        // canonicalPath resolves links in the temporary path and is empty for a missing folder, so
        // this also shows the data folder exists.
        QCOMPARE(user.startedIn(), QDir(user.dataFolder()).canonicalPath());

        // Exactly the shipped pictures and language files, the data files of a new user, an empty
        // backups folder and the record of what was copied.
        FolderSnapshot expected;
        // Folders appear in a snapshot as entries with the value "<folder>", as the shipped
        // snapshot's folders do.
        for (const QString& folder : {QStringLiteral("media"), QStringLiteral("languages"), QStringLiteral("saved"),
                                      QStringLiteral("saved/backups")})
            expected.insert(folder, "<folder>");
        const FolderSnapshot shipped = Snapshot(ShippedFolder(prefix()));
        for (auto it = shipped.begin(); it != shipped.end(); ++it) {
            // Shipped media/ and languages/ files keep their path; a file under fresh/ loses its
            // six-character prefix, e.g. fresh/ini.ini is expected as ini.ini. Folder entries
            // under fresh/ are skipped because the folders are listed above.
            if (it.key().startsWith(QLatin1String("media/")) || it.key().startsWith(QLatin1String("languages/")))
                expected.insert(it.key(), it.value());
            else if (it.key().startsWith(QLatin1String("fresh/")) && it.value() != "<folder>")
                expected.insert(it.key().mid(6), it.value());
        }
        FolderSnapshot prepared = Snapshot(user.dataFolder());
        // The record's contents are checksums, so it is only required to exist and is removed
        // before comparing.
        QVERIFY(prepared.remove(QStringLiteral(".shipped.sha256")));
        QCOMPARE(prepared, expected);
        // These two checks make sure the shipped tree had them, so an empty install cannot pass
        // the comparison above.
        QVERIFY(expected.contains(QStringLiteral("media/avatar.png")));
        QVERIFY(expected.contains(QStringLiteral("saved/history.txt")));
    }

    void laterStartAddsMissingFilesAndKeepsTheUsers()
    {
        UserHome user;
        // Files the user made before the first start, an empty one and a changed shipped language
        // file among them; each must be kept byte for byte.
        QVERIFY(WriteBytes(user.data(QStringLiteral("saved/history.txt")), "ten years"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("ini.ini")), "own settings"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("media/avatar.png")), "own face"));
        QVERIFY(WriteBytes(user.data(QStringLiteral("saved/notes.txt")), ""));
        QVERIFY(WriteBytes(user.data(QStringLiteral("languages/English.txt")), "own words"));
        const QString picture = ShippedFolder(prefix()) + QStringLiteral("/media/save.png");
        // A link into the shipped tree in place of a picture must still be that same link
        // afterwards, not a copy.
        QVERIFY(QFile::link(picture, user.data(QStringLiteral("media/save.png"))));

        QCOMPARE(user.start(launcher()).exitCode, 0);
        QCOMPARE(ReadBytes(user.data(QStringLiteral("saved/history.txt"))), QByteArray("ten years"));
        QCOMPARE(ReadBytes(user.data(QStringLiteral("ini.ini"))), QByteArray("own settings"));
        QCOMPARE(ReadBytes(user.data(QStringLiteral("media/avatar.png"))), QByteArray("own face"));
        QCOMPARE(ReadBytes(user.data(QStringLiteral("saved/notes.txt"))), QByteArray());
        QCOMPARE(ReadBytes(user.data(QStringLiteral("languages/English.txt"))), QByteArray("own words"));
        QCOMPARE(QFileInfo(user.data(QStringLiteral("media/save.png"))).symLinkTarget(), picture);
        const QString shipped = ShippedFolder(prefix());
        // Missing files come from the shipped tree: saved/ files from under fresh/, others from
        // the same path, e.g. saved/plan.txt is compared with the shipped fresh/saved/plan.txt.
        for (const char* file : {"languages/Deutsch.txt", "media/save2.png", "saved/plan.txt"}) {
            const QString name = QString::fromLatin1(file);
            const QString source =
                name.startsWith(QLatin1String("saved/")) ? QStringLiteral("/fresh/") : QStringLiteral("/");
            QCOMPARE(ReadBytes(user.data(name)), ReadBytes(shipped + source + name));
        }
    }

    void withoutDisplaySaysSoAndTouchesNothing()
    {
        UserHome user;
        QProcessEnvironment environment = user.environment();
        // With all three variables gone the launcher must find no display at all.
        for (const QString& name :
             {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
            environment.remove(name);
        const CommandResult result = user.start(launcher(), environment);
        // Exit code 1 and a single line of output, with no home folder made and no program
        // started.
        QCOMPARE(result.exitCode, 1);
        // An empty output also gives one, empty, element after splitting, which the contains check
        // then rejects.
        const QList<QByteArray> lines = result.output.trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains("no display"));
        // user.home() not existing shows the display is checked before any folder is made.
        QVERIFY(!QFileInfo::exists(user.home()));
        QVERIFY(user.startedIn().isEmpty());
    }

    // `trevamo --export-csv FILE` from a script: no display needed, the program told the user's folder
    // and run from where the command was given (it finds FILE from there), the folder exactly as it was.
    void exportRunsInTheDataFolderAndPreparesNothing_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("after a first start") << true;
        QTest::newRow("before any start") << false;
    }

    void exportRunsInTheDataFolderAndPreparesNothing()
    {
        QFETCH(bool, started);
        UserHome user;
        // Only the "after a first start" row has a prepared data folder beforehand.
        if (started)
            QCOMPARE(user.start(launcher()).exitCode, 0);
        // The whole home, data folder included, must be identical after the export.
        const FolderSnapshot before = Snapshot(user.home());
        const QString reports = user.root(QStringLiteral("reports"));
        QVERIFY(QDir().mkpath(reports));
        QProcessEnvironment environment = user.environment();
        environment.remove(QStringLiteral("DISPLAY"));
        // "$1" is reports and "$2" the launcher, with the extra "sh" filling $0; the cd makes
        // reports the working folder, so year.csv is relative to it.
        const CommandResult result =
            RunCommand(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && exec \"$2\" --export-csv year.csv"),
                        QStringLiteral("sh"), reports, launcher()},
                       environment);
        QCOMPARE(Snapshot(user.home()), before);
        // Without a prepared folder the launcher refuses instead of preparing one, and starts no
        // program.
        if (!started) {
            QCOMPARE(result.exitCode, 1);
            QVERIFY2(result.output.contains("start Trevamo once first"), result.output.constData());
            QVERIFY(user.startedIn().isEmpty());
            return;
        }
        QCOMPARE(result.exitCode, 0);
        // The program runs where the command was given, not in the data folder.
        QCOMPARE(user.startedIn(), QDir(reports).canonicalPath());
        QStringList arguments = user.startedWith();
        // The second argument is the folder the launcher passed; cleanPath turns e.g.
        // "a//share/trevamo/" into "a/share/trevamo", so only the folder itself is compared.
        arguments[1] = QDir::cleanPath(arguments.value(1));
        QCOMPARE(arguments, (QStringList{QStringLiteral("--data-dir"), QDir::cleanPath(user.dataFolder()),
                                         QStringLiteral("--export-csv"), QStringLiteral("year.csv")}));
    }

    // The data folder can be chosen: for one start with --data-dir (named from where the command was
    // given), for every start in trevamo.conf (the Options page writes it). The launcher prepares that
    // folder as it prepares the default one, and leaves the default alone.
    void chosenDataFolderIsPrepared_data()
    {
        QTest::addColumn<QString>("configured"); // below the user's temporary folder, "" for none
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // Each row gives the folder written to trevamo.conf, the command's arguments and the
        // folder expected to be prepared; the third row has both and expects --data-dir to win.
        QTest::newRow("--data-dir") << QString()
                                    << QStringList{QStringLiteral("--data-dir"), QStringLiteral("usb/diary")}
                                    << QStringLiteral("usb/diary");
        QTest::newRow("trevamo.conf") << QStringLiteral("sync/trevamo") << QStringList()
                                      << QStringLiteral("sync/trevamo");
        QTest::newRow("--data-dir before trevamo.conf")
            << QStringLiteral("sync/trevamo") << QStringList{QStringLiteral("--data-dir"), QStringLiteral("usb/diary")}
            << QStringLiteral("usb/diary");
    }

    void chosenDataFolderIsPrepared()
    {
        QFETCH(QString, configured);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        UserHome user;
        if (!configured.isEmpty()) {
            QVERIFY(QDir().mkpath(user.root(configured)));
            // The config has a UTF-8 byte order mark and CRLF line ends, so the launcher's reading
            // of DataFolder must accept both.
            QVERIFY(
                WriteBytes(user.config(), "\xEF\xBB\xBF\r\nDataFolder = " + user.root(configured).toUtf8() + "\r\n"));
        }
        // After the cd, shift drops the folder, so "$@" is the launcher followed by the row's
        // arguments; a relative usb/diary is thus named from user.root().
        const CommandResult result =
            RunCommand(QStringLiteral("sh"),
                       QStringList{QStringLiteral("-c"), QStringLiteral("cd \"$1\" && shift && exec \"$@\""),
                                   QStringLiteral("sh"), user.root(), launcher()} +
                           arguments,
                       user.environment());
        QVERIFY2(result.exitCode == 0, result.output.constData());
        const QString folder = user.root(expected);
        QCOMPARE(user.startedIn(), QDir(folder).canonicalPath());
        // The chosen folder, not the default, is passed to the program after --data-dir.
        QCOMPARE(user.startedWith(), (QStringList{QStringLiteral("--data-dir"), QDir::cleanPath(folder)}));
        // One file from each part of a prepared folder must be there.
        for (const char* file : {"ini.ini", "saved/history.txt", "media/avatar.png", "languages/English.txt"})
            QVERIFY2(QFileInfo::exists(folder + u'/' + QLatin1String(file)), file);
        // The default data folder is never made when another is chosen.
        QVERIFY(!QFileInfo::exists(user.dataFolder()));
    }

    // A folder chosen in trevamo.conf that is missing (a drive not connected) is not made anew as an
    // empty diary: the start fails where the user sees it and names the folder.
    void missingChosenFolderIsNotMadeAnew()
    {
        UserHome user;
        const QString shown = user.root(QStringLiteral("shown"));
        const QString tools = user.root(QStringLiteral("tools"));
        // A zenity script put first on PATH writes its arguments, one per line, into shown, so the
        // test sees what dialogue the launcher asked for.
        QVERIFY(WriteBytes(tools + QStringLiteral("/zenity"),
                           "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + shown.toUtf8() + "\"\n"));
        // Owner read and execute are enough for the shell to run the script.
        QVERIFY(QFile::setPermissions(tools + QStringLiteral("/zenity"), QFile::ReadOwner | QFile::ExeOwner));
        // Nothing of this path is made; the check on root/media below shows no part of it was
        // created.
        const QString usb = user.root(QStringLiteral("media/usb/trevamo"));
        QVERIFY(WriteBytes(user.config(), "\xEF\xBB\xBF\r\nDataFolder = " + usb.toUtf8() + "\r\n"));
        QProcessEnvironment environment = user.environment();
        environment.insert(QStringLiteral("PATH"), tools + u':' + environment.value(QStringLiteral("PATH")));

        const CommandResult result = user.start(launcher(), environment);

        QCOMPARE(result.exitCode, 1);
        // The message names the folder, the config file it was chosen in and the word "missing".
        QVERIFY2(result.output.contains(usb.toUtf8() + ", chosen in " + user.config().toUtf8() + ", is missing"),
                 result.output.constData());
        // The same folder must reach the desktop dialogue.
        QVERIFY2(ReadBytes(shown).contains(usb.toUtf8()), ReadBytes(shown).constData());
        QVERIFY(!QFileInfo::exists(user.root(QStringLiteral("media"))));
        QVERIFY(!QFileInfo::exists(user.dataFolder()));
        QVERIFY(user.startedIn().isEmpty());
    }

    // The daily backups' commands run on the folder in use as it is, without a display.
    void backupCommandsGoToTheProgramWithTheFolder()
    {
        UserHome user;
        QCOMPARE(user.start(launcher()).exitCode, 0);
        const FolderSnapshot before = Snapshot(user.home());
        QProcessEnvironment environment = user.environment();
        environment.remove(QStringLiteral("DISPLAY"));
        // Each command is passed on unchanged after --data-dir and the folder; only the forwarding
        // and the unchanged home are checked.
        for (const QStringList& command :
             {QStringList{QStringLiteral("--list-backups")},
              QStringList{QStringLiteral("--restore"), QStringLiteral("2026-12-09-081500")}}) {
            QCOMPARE(user.start(launcher(), environment, command).exitCode, 0);
            QStringList arguments = user.startedWith();
            arguments[1] = QDir::cleanPath(arguments.value(1));
            QCOMPARE(arguments,
                     QStringList({QStringLiteral("--data-dir"), QDir::cleanPath(user.dataFolder())}) + command);
        }
        // Neither command may change anything under the home.
        QCOMPARE(Snapshot(user.home()), before);
    }

    void dataFolderFollowsXdgDataHome_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected"); // below the user's temporary folder
        // Unset, empty and relative XDG_DATA_HOME all fall back to home/.local/share; only the
        // absolute row gives data/trevamo.
        QTest::newRow("unset") << QString() << QStringLiteral("home/.local/share/trevamo");
        QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("home/.local/share/trevamo");
        QTest::newRow("relative") << QStringLiteral("relative/data") << QStringLiteral("home/.local/share/trevamo");
        QTest::newRow("absolute") << QStringLiteral("<root>/data") << QStringLiteral("data/trevamo");
    }

    void dataFolderFollowsXdgDataHome()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        UserHome user;
        QProcessEnvironment environment = user.environment();
        // A null QString means unset; QStringLiteral("") is empty but not null, so the "empty" row
        // sets the variable to "". The <root>/ marker becomes the user's temporary folder.
        if (!dataHome.isNull())
            environment.insert(QStringLiteral("XDG_DATA_HOME"),
                               dataHome.replace(QLatin1String("<root>/"), user.root()));
        QCOMPARE(user.start(launcher(), environment).exitCode, 0);
        QCOMPARE(user.startedIn(), QDir(user.root(expected)).canonicalPath());
        // The folder must also be prepared, not just used.
        QVERIFY(QFileInfo::exists(user.root(expected) + QStringLiteral("/ini.ini")));
    }

    void startedThroughALinkFindsItsOwnTree()
    {
        UserHome user;
        // The link lies outside the prefix, so the launcher must resolve it to find its shipped
        // files.
        const QString link = user.root(QStringLiteral("trevamo"));
        QVERIFY(QFile::link(launcher(), link));
        QCOMPARE(user.start(link).exitCode, 0);
        // The new user's ini.ini being the shipped fresh/ini.ini shows the right tree was found.
        QCOMPARE(ReadBytes(user.data(QStringLiteral("ini.ini"))),
                 ReadBytes(ShippedFolder(prefix()) + QStringLiteral("/fresh/ini.ini")));
    }

    // Two starts at the same instant on a new user's folder (a double click in a menu) both start the
    // program, and the record names every shipped file with the checksum it has in the folder.
    // TREVAMO_SOAK_RUNS sets the number of double starts (scripts/soak-kills runs many).
    void simultaneousStartsPrepareOnce()
    {
        // Default of 10 runs; a value that is not a number gives 0, so no runs.
        const int runs =
            qEnvironmentVariableIsSet("TREVAMO_SOAK_RUNS") ? qEnvironmentVariableIntValue("TREVAMO_SOAK_RUNS") : 10;
        for (int run = 0; run < runs; ++run) {
            UserHome user;
            QProcess first, second;
            // Both share one user's environment, and merged channels let readAll show any error
            // text.
            for (QProcess* launch : {&first, &second}) {
                launch->setProcessEnvironment(user.environment());
                launch->setProcessChannelMode(QProcess::MergedChannels);
            }
            // Both start without waiting for each other, so both prepare the same new folder at
            // once.
            first.start(launcher(), {});
            second.start(launcher(), {});
            // Each launcher gets up to 60000 ms.
            QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
            QVERIFY2(first.exitCode() == 0, first.readAll().constData());
            QVERIFY2(second.exitCode() == 0, second.readAll().constData());

            // sha256sum -c checks every line of the record against the file in the data folder;
            // --quiet prints only failures, which become the message.
            const CommandResult check =
                RunCommand(QStringLiteral("sh"),
                           {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && sha256sum --quiet -c .shipped.sha256"),
                            QStringLiteral("sh"), user.dataFolder()},
                           user.environment());
            QVERIFY2(check.exitCode == 0, check.output.constData());
            const QByteArray record = ReadBytes(user.data(QStringLiteral(".shipped.sha256")));
            const FolderSnapshot shipped = Snapshot(ShippedFolder(prefix()));
            // Each shipped media/ and languages/ file needs a line ending in two spaces, its path
            // and a newline, the format sha256sum writes.
            for (auto it = shipped.begin(); it != shipped.end(); ++it)
                if (it.key().startsWith(QLatin1String("media/")) || it.key().startsWith(QLatin1String("languages/")))
                    QVERIFY2(record.contains("  " + it.key().toUtf8() + '\n'), qPrintable(it.key()));
            // No name containing ".trevamo-copy." or ending in ".part" may be left once both have
            // finished.
            for (const QString& name : Snapshot(user.dataFolder()).keys())
                QVERIFY2(!name.contains(QLatin1String(".trevamo-copy.")) && !name.endsWith(QLatin1String(".part")),
                         qPrintable(name));
        }
    }

    // A start from the menu that fails says so where the user looks: a desktop dialogue or
    // notification when one works, else the program's own message box; standard error as well.
    void failureIsShownOnTheDesktop_data()
    {
        QTest::addColumn<bool>("dialogueWorks");
        QTest::newRow("a dialogue tool") << true;
        QTest::newRow("no dialogue tool that works") << false;
    }

    void failureIsShownOnTheDesktop()
    {
        QFETCH(bool, dialogueWorks);
        UserHome user;
        // A plain file used as XDG_DATA_HOME means blocker/trevamo cannot be created.
        QVERIFY(WriteBytes(user.root(QStringLiteral("blocker")), "a file where a folder belongs"));
        const QString tools = user.root(QStringLiteral("tools"));
        const QString shown = user.root(QStringLiteral("shown"));
        // In the working row zenity records its arguments in shown; every other tool here exits 1,
        // so no desktop tool works.
        for (const char* tool : {"zenity", "notify-send"}) {
            const QString path = tools + u'/' + QLatin1String(tool);
            const QByteArray script = dialogueWorks && QByteArray(tool) == "zenity"
                                          ? "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + shown.toUtf8() + "\"\n"
                                          : QByteArray("#!/bin/sh\nexit 1\n");
            QVERIFY(WriteBytes(path, script));
            // Owner execute is added to the permissions the file already has.
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
        }
        QProcessEnvironment environment = user.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), user.root(QStringLiteral("blocker")));
        environment.insert(QStringLiteral("PATH"), tools + u':' + environment.value(QStringLiteral("PATH")));

        const CommandResult result = user.start(launcher(), environment);

        QCOMPARE(result.exitCode, 1);
        // Standard error carries the message in both rows.
        QVERIFY2(result.output.contains("trevamo: cannot create"), result.output.constData());
        if (dialogueWorks) {
            QVERIFY2(
                ReadBytes(shown).contains("cannot create " + user.root(QStringLiteral("blocker/trevamo")).toUtf8()),
                ReadBytes(shown).constData());
            // A dialogue that works is enough; the program is not started.
            QVERIFY(user.startedIn().isEmpty());
        } else {
            // Without one, the program is started with --show-error and the message as the next
            // argument.
            QCOMPARE(user.startedWith().value(0), QStringLiteral("--show-error"));
            QVERIFY2(user.startedWith().value(1).startsWith(QStringLiteral("cannot create")),
                     qPrintable(user.startedWith().join(u' ')));
        }
    }

    // Options are the program's to answer, without a display and without preparing anything.
    void optionsGoToTheProgram()
    {
        UserHome user;
        QProcessEnvironment environment = user.environment();
        environment.remove(QStringLiteral("DISPLAY"));
        // --version with no display set and no home made yet.
        const CommandResult result = user.start(launcher(), environment, {QStringLiteral("--version")});
        QCOMPARE(result.exitCode, 0);
        // Options go to the program alone, without --data-dir.
        QCOMPARE(user.startedWith(), QStringList{QStringLiteral("--version")});
        // Nothing is prepared: the home does not even exist.
        QVERIFY(!QFileInfo::exists(user.home()));
    }

  private:
    QString prefix() const { return prefixDir_.path(); }
    // Path of the installed launcher under the shared prefix.
    QString launcher() const { return prefix() + QStringLiteral("/bin/trevamo"); }

    // QTemporaryDir removes the folder and the installed tree when the test object is destroyed.
    QTemporaryDir prefixDir_;
};

// QTEST_MAIN runs the private slots in order of declaration, initTestCase first.
QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
