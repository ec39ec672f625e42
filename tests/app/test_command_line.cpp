// The command line of the real program: --help and --version answer and end without a window, with
// or without a display (also after --data-dir DIR); a missing or unknown argument shows the usage and
// ends with status 2.
#include "support/test_support.h"

#include <QProcess>
#include <QTest>

namespace {

// ended stays false and exitCode stays -1 when the program had to be killed.
struct Answer
{
    bool ended = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

Answer Run(const QStringList& arguments, bool display)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Every display variable is removed first, and offscreen is set only when a display is wanted,
    // so "without a display" really has none and "with" shows no window.
    for (const QString& name :
         {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
        env.remove(name);
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QDir::currentPath());
    process.start(QStringLiteral(TREVAMO_BINARY), arguments);
    // A window would wait for the user: an answer comes at once or not at all.
    Answer answer;
    // Fifteen seconds: a program that answers ends long before, and one that opened its window
    // does not end at all.
    answer.ended = process.waitForFinished(15000);
    if (!answer.ended) {
        // Killed and waited for, so no program is left running after the test.
        process.kill();
        process.waitForFinished();
        return answer;
    }
    // A crash gives -1, so it can never pass as status 0 or 2.
    answer.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Output and errors are read only after the end, when the process has written all of them.
    answer.output = QString::fromUtf8(process.readAllStandardOutput());
    answer.errors = QString::fromUtf8(process.readAllStandardError());
    return answer;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // what standard output begins with
        QTest::addColumn<QString>("errors"); // what standard error begins with
        // Begins with a newline because it follows the one-line error, e.g. "trevamo: --data-dir
        // needs DIR" and then the usage line.
        const QString usage =
            QStringLiteral("\nusage: trevamo [--data-dir DIR] [--export-csv FILE | --list-backups | --restore NAME | "
                           "--data-folder | --show-error TEXT | --version | --help]\n");
        // Each case runs twice, once without a display and once with the offscreen one, so the
        // answer never depends on a display.
        for (bool display : {false, true}) {
            const char* where = display ? " with a display" : " without a display";
            QTest::addRow("--help%s", where)
                << QStringList{QStringLiteral("--help")} << display << 0
                << QStringLiteral("usage: trevamo [--data-dir DIR] [OPTION]\n") << QString();
            QTest::addRow("--version%s", where) << QStringList{QStringLiteral("--version")} << display << 0
                                                << QStringLiteral("trevamo 0.2Beta\n") << QString();
            QTest::addRow("--export-csv without FILE%s", where)
                << QStringList{QStringLiteral("--export-csv")} << display << 2 << QString()
                << QStringLiteral("trevamo: --export-csv needs FILE") + usage;
            QTest::addRow("unknown option%s", where)
                << QStringList{QStringLiteral("--frobnicate")} << display << 2 << QString()
                << QStringLiteral("trevamo: unknown option: --frobnicate") + usage;
            QTest::addRow("--version with more%s", where)
                << QStringList{QStringLiteral("--version"), QStringLiteral("now")} << display << 2 << QString()
                << QStringLiteral("trevamo: unexpected argument: now") + usage;
            // --data-dir with its DIR before --version still gives the plain version answer and
            // status 0.
            QTest::addRow("--version after --data-dir%s", where)
                << QStringList{QStringLiteral("--data-dir"), QStringLiteral("elsewhere"), QStringLiteral("--version")}
                << display << 0 << QStringLiteral("trevamo 0.2Beta\n") << QString();
            QTest::addRow("--data-dir without DIR%s", where)
                << QStringList{QStringLiteral("--data-dir")} << display << 2 << QString()
                << QStringLiteral("trevamo: --data-dir needs DIR") + usage;
            // A second --data-dir is refused with status 2 instead of one value replacing the
            // other.
            QTest::addRow("--data-dir twice%s", where)
                << QStringList{QStringLiteral("--data-dir"), QStringLiteral("a"), QStringLiteral("--data-dir"),
                               QStringLiteral("b")}
                << display << 2 << QString()
                << QStringLiteral("trevamo: --data-dir comes once, before the other option") + usage;
            QTest::addRow("--restore without NAME%s", where)
                << QStringList{QStringLiteral("--restore")} << display << 2 << QString()
                << QStringLiteral("trevamo: --restore needs NAME") + usage;
        }
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        TestWorkdir work;
        work.stageNewUser();
        // The staged files are snapshotted so the comparison below proves that no answer, not even
        // an error, writes to disk.
        const auto before = SnapshotFiles(work.path());

        const Answer answer = Run(arguments, display);

        QVERIFY2(answer.ended, "the program opened its window instead of answering");
        QCOMPARE(answer.exitCode, exitCode);
        // Only the start of standard output is checked, while standard error must match in full,
        // empty for the answers with status 0.
        QVERIFY2(answer.output.startsWith(output), qPrintable(answer.output));
        QCOMPARE(answer.errors, errors);
        QCOMPARE(SnapshotFiles(work.path()), before);
    }

    // --help names every option with its argument.
    void helpListsEveryOption()
    {
        TestWorkdir work;
        const Answer answer = Run({QStringLiteral("--help")}, false);
        // Each option must start a line of its own in the --help text, indented by two spaces.
        for (const char* option : {"--data-dir DIR", "--export-csv FILE", "--list-backups", "--restore NAME",
                                   "--data-folder", "--show-error TEXT", "--version", "--help"})
            QVERIFY2(answer.output.contains(QLatin1String("\n  ") + QLatin1String(option)), option);
    }
};

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
