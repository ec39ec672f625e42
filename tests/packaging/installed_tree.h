// The packaging tests' fixtures: a real installation of this build by `cmake --install` under a
// prefix in a temporary folder, and a user with a home of their own who starts the installed launcher.
// Starting a window is not what these tests look at, so the installed program is replaced by a
// stand-in that notes the folder it was started in.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry below a folder, hidden ones included: a file's bytes, or what a folder or a link is.
using FolderSnapshot = QMap<QString, QByteArray>;

inline FolderSnapshot Snapshot(const QString& folder)
{
    FolderSnapshot entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = entry.filePath().mid(folder.size() + 1);
        if (entry.isSymLink())
            entries.insert(name, "<link to " + entry.symLinkTarget().toUtf8() + '>');
        else if (entry.isDir())
            entries.insert(name, "<folder>");
        else
            entries.insert(name, ReadBytes(entry.filePath()));
    }
    return entries;
}

struct CommandResult
{
    int exitCode = -1;
    QByteArray output; // standard output and error together
};

inline CommandResult RunCommand(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.readAll()};
    return {process.exitCode(), process.readAll()};
}

inline QString ShippedFolder(const QString& prefix)
{
    return prefix + QStringLiteral("/share/org.trevamo.Trevamo");
}

// Installs this build under prefix as `make install PREFIX=…` does, then puts the stand-in in place
// of the program. The launcher's question which data folder to use still goes to the real program.
inline CommandResult InstallBuild(const QString& prefix, QProcessEnvironment environment)
{
    environment.remove(QStringLiteral("DESTDIR"));
    CommandResult result =
        RunCommand(QStringLiteral(TREVAMO_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(TREVAMO_BUILD_DIR), QStringLiteral("--prefix"), prefix},
                   environment);
    const QString program = prefix + QStringLiteral("/libexec/trevamo/trevamo");
    const QString real = program + QStringLiteral(".real");
    // An install over an earlier one finds the earlier real program beside the stand-in.
    QFile::remove(real);
    if (result.exitCode == 0 &&
        (!QFile::rename(program, real) ||
         !WriteBytes(program, "#!/bin/sh\n"
                              "case \" $* \" in *\" --data-folder \"*) exec \"$0.real\" \"$@\" ;; esac\n"
                              "{ pwd; printf '%s\\n' \"$@\"; } > \"$TREVAMO_TEST_STARTED_IN\"\n") ||
         !QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner)))
        result.exitCode = -1;
    return result;
}

// One user: a home in a temporary folder, the data folder the launcher uses when XDG_DATA_HOME is
// not set, and the environment a desktop session gives.
class UserHome
{
  public:
    QString root(const QString& path = QString()) const { return dir_.path() + QLatin1Char('/') + path; }
    QString home(const QString& path = QString()) const { return root(QStringLiteral("home/") + path); }
    QString data(const QString& path = QString()) const { return home(QStringLiteral(".local/share/trevamo/") + path); }
    QString dataFolder() const { return home(QStringLiteral(".local/share/trevamo")); }
    // This user's trevamo.conf, where the data folder chosen on the Options page is remembered.
    QString config() const { return home(QStringLiteral(".config/trevamo/trevamo.conf")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
        environment.insert(QStringLiteral("TREVAMO_TEST_STARTED_IN"), mark());
        return environment;
    }

    CommandResult start(const QString& launcher) const { return start(launcher, environment()); }
    CommandResult start(const QString& launcher, const QProcessEnvironment& environment,
                        const QStringList& arguments = {}) const
    {
        QFile::remove(mark());
        return RunCommand(launcher, arguments, environment);
    }
    // Where the stand-in program was last started, "" when it was not.
    QString startedIn() const { return startLines().value(0); }
    // The arguments the stand-in program was last started with.
    QStringList startedWith() const { return startLines().mid(1); }

  private:
    QString mark() const { return root(QStringLiteral("started-in")); }
    QStringList startLines() const
    {
        if (!QFileInfo::exists(mark()))
            return {};
        return QString::fromUtf8(ReadBytes(mark())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir_;
};
