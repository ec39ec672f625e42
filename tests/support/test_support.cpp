/*
 * Sets up separate working folders for tests and runs the program or its start-up runner as child
 * processes. TestWorkdir makes a temporary folder, moves the current directory and the XDG state,
 * runtime and configuration variables to its own temporary folders, records message boxes and
 * turns pauses off; its destructor restores each of these. RunProgram runs the start-up runner
 * offscreen, optionally as an unprivileged user, and sorts its tagged output lines into a
 * RunResult. The widget helpers work on widgets in the same process and call DispatchPending after
 * each simulated input.
 */
#include "support/test_support.h"

#include "ui/native.h"
#include "ui/widgets.h"

#include <QComboBox>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <grp.h>
#include <unistd.h>

QString SourceDir()
{
    return QStringLiteral(TREVAMO_SOURCE_DIR);
}

QMap<QString, QByteArray> SnapshotFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files and subfolders are included, and the map's keys keep the leading slash: with
    // folder "/tmp/x", "/tmp/x/saved/a.txt" becomes "/saved/a.txt". Files that cannot be opened
    // are left out.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName().mid(folder.size()), file.readAll());
    }
    return files;
}

static void CopyFolder(const QString& from, const QString& to, const QStringList& patterns)
{
    QDir().mkpath(to);
    // Copies only the folder's own files that match the patterns, without recursion.
    for (const QFileInfo& info : QDir(from).entryInfoList(patterns, QDir::Files))
        QFile::copy(info.absoluteFilePath(), to + QLatin1Char('/') + info.fileName());
}

TestWorkdir::TestWorkdir(bool withMedia) : messages_(std::make_shared<QList<RecordedMessage>>())
{
    previous_ = QDir::currentPath();
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("saved/backups"));
    root.mkpath(QStringLiteral("languages"));
    if (withMedia)
        CopyFolder(SourceDir() + QStringLiteral("/media"), dir_.path() + QStringLiteral("/media"),
                   {QStringLiteral("*.png")});
    QDir::setCurrent(dir_.path());
    // qgetenv returns a null array for an unset variable, which lets the destructor tell unset
    // from empty.
    previousState_ = qgetenv("XDG_STATE_HOME");
    previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    previousConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    // The lambda captures its own copy of the shared pointer, so the list lives as long as the
    // recorder does.
    auto messages = messages_;
    SetMessageBoxRecorder([messages](const QString& title, const QString& text) { messages->append({title, text}); });
    SetPauseEnabled(false);
}

TestWorkdir::~TestWorkdir()
{
    // The recorder is removed first so nothing records into the list while the object is
    // destroyed.
    SetMessageBoxRecorder(nullptr);
    SetPauseEnabled(true);
    QDir::setCurrent(previous_);
    for (const auto& [name, value] :
         {std::pair{"XDG_STATE_HOME", previousState_}, std::pair{"XDG_RUNTIME_DIR", previousRuntime_},
          std::pair{"XDG_CONFIG_HOME", previousConfig_}}) {
        // A variable that was unset before is removed again instead of being left set to an empty
        // value.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

QString TestWorkdir::statePath() const
{
    return state_.path();
}

QString TestWorkdir::configPath() const
{
    return config_.path();
}

QString TestWorkdir::workingStatePath() const
{
    const QStringList keys =
        QDir(state_.path() + QStringLiteral("/trevamo")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Exactly one subfolder is required; none or several give an empty string.
    return keys.size() == 1 ? state_.path() + QStringLiteral("/trevamo/") + keys.first() : QString();
}

QString TestWorkdir::path() const
{
    return dir_.path();
}

const QList<RecordedMessage>& TestWorkdir::messages() const
{
    return *messages_;
}

void TestWorkdir::clearMessages()
{
    messages_->clear();
}

void TestWorkdir::writeFile(const QString& relativePath, const QByteArray& bytes) const
{
    QFile file(dir_.path() + QLatin1Char('/') + relativePath);
    // On failure QVERIFY2 records the failure and returns from this function, so nothing is
    // written; parent folders are not created.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(relativePath));
    file.write(bytes);
}

void TestWorkdir::stageNewUser() const
{
    stageFreshData();
    copyShippedLanguages();
}

QByteArray TestWorkdir::readFile(const QString& relativePath) const
{
    QFile file(dir_.path() + QLatin1Char('/') + relativePath);
    // A missing file and an empty file both give an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TestWorkdir::exists(const QString& relativePath) const
{
    return QFileInfo::exists(dir_.path() + QLatin1Char('/') + relativePath);
}

void TestWorkdir::copyShippedLanguages() const
{
    CopyFolder(SourceDir() + QStringLiteral("/languages"), dir_.path() + QStringLiteral("/languages"),
               {QStringLiteral("*.txt")});
}

void TestWorkdir::stageFreshData() const
{
    const QString fresh = SourceDir() + QStringLiteral("/data/fresh");
    QDirIterator it(fresh, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // The path below the source folder is kept, so the subfolder tree is rebuilt under the
        // working folder.
        const QString to = dir_.path() + from.mid(fresh.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }
}

QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes;
    // Each UTF-16 unit is written low byte first: "A" (0x0041) becomes 0x41 0x00. Characters
    // outside the basic plane come out as two surrogate units.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

void RunAsNobody(QProcess& process)
{
    // Switching users is only possible as root; for anyone else the child keeps the current user.
    if (::geteuid() != 0)
        return;
    // The user's own state, runtime and configuration folders are the user's.
    for (const char* name : {"XDG_STATE_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) {
        const QString folder = qEnvironmentVariable(name);
        if (folder.isEmpty())
            continue;
        QStringList entries{folder};
        // Every entry below each folder is handed over, not only the folder itself; lchown changes
        // links without following them.
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next());
        for (const QString& entry : entries)
            if (::lchown(QFile::encodeName(entry).constData(), 65534, 65534) != 0)
                qWarning("cannot hand %s to nobody", qPrintable(entry));
    }
    // Runs in the child between fork and exec: supplementary groups are cleared first, and the
    // group is set before the user, since after setuid the group can no longer be changed.
    process.setChildProcessModifier([] {
        const gid_t nobody = 65534;
        // If a step fails, the child exits with 127 instead of running the program under the wrong
        // user.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(127);
    });
}

RunResult RunProgram(const QString& folder, const QDate& today, const QStringList& arguments, bool unprivileged)
{
    RunResult result;
    QProcess process;
    if (unprivileged)
        RunAsNobody(process);
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the runner open its window without any display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // The date always comes first, as the runner reads its first argument as the pinned day.
    process.start(QStringLiteral(TREVAMO_STARTUP_RUNNER), QStringList{today.toString(Qt::ISODate)} + arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    // A runner killed after the 60-second limit also ends with an abnormal status and counts as
    // crashed.
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : result.output.split(QLatin1Char('\n'))) {
        // The tag and its space are cut off, so "MESSAGE title|text" is stored as "title|text".
        // Several NOTES lines keep only the last one.
        if (line.startsWith(QStringLiteral("MESSAGE ")))
            result.messages.append(line.mid(8));
        else if (line.startsWith(QStringLiteral("QUESTION ")))
            result.questions.append(line.mid(9));
        else if (line.startsWith(QStringLiteral("NOTES ")))
            result.notes = line.mid(6);
        else if (line == QStringLiteral("WINDOW"))
            result.windowOpened = true;
    }
    return result;
}

CommandOutcome RunTrevamo(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TREVAMO_BINARY), arguments);
    CommandOutcome result;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        // On a timeout the outcome is returned as it was default-constructed, with no output read.
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void ClickWidget(AppState& s, WidgetId id)
{
    QWidget* widget = NativeWidget(id);
    QVERIFY(widget);
    // The click lands 5 pixels from the top-left corner, inside the widget.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
    DispatchPending(s);
}

void ChooseRow(AppState& s, WidgetId id, int row)
{
    auto* combo = qobject_cast<QComboBox*>(NativeWidget(id));
    QVERIFY(combo && row < combo->count());
    combo->setCurrentIndex(row);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted here by hand.
    Q_EMIT combo->activated(row);
    DispatchPending(s);
}

QStringList ItemRows(WidgetId id)
{
    QStringList rows;
    // Rows come in index order, from 0 up to ItemCount(id) minus one.
    for (int i = 0; i < ItemCount(id); ++i)
        rows.append(ItemText(id, i));
    return rows;
}
