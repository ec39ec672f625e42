/*
 * Parses the command line against one table of options and runs the chosen one, or reports that
 * the window is to open. RunCommandLine takes an optional leading --data-dir DIR, looks up the
 * next argument in Options and checks its argument count. For options whose Place is not Anywhere
 * it changes into the data folder, then calls the option's run function with its argument and
 * dataDir. Usage errors return 2, folder failures 1, a run function its own status; -1 means no
 * option was given and the folder has been entered.
 */
#include "app/command_line.h"

#include "app/app_state.h"
#include "app/backup_commands.h"
#include "app/command_line_view.h"
#include "app/history_export.h"
#include "storage/data_folder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace {

// What an option runs in: the data folder in use, or wherever it was given. An option that names a
// file runs in the data folder with that file found from where the command was given.
enum class Place
{
    Anywhere,
    DataFolder,
    DataFolderWithFile
};

struct Option
{
    const char* name;
    const char* argument; // nullptr for none
    const char* help;
    // Receives the option's argument (empty when it takes none) and the absolute --data-dir path,
    // empty when none was given.
    int (*run)(const QString& argument, const QString& dataDir);
    Place place;
};

// Declared ahead because Options names it while its body walks Options.
int PrintHelp(const QString&, const QString&);

int PrintVersion(const QString&, const QString&)
{
    // A default AppState is built only to read its Version.
    std::printf("trevamo %s\n", qUtf8Printable(AppState().Version));
    return 0;
}

int ShowError(const QString& text, const QString&)
{
    return ShowErrorBox(text);
}

int Fail(const QString& problem)
{
    std::fprintf(stderr, "trevamo: %s\n", qUtf8Printable(problem));
    return 1;
}

// The folder a start would use, or an empty line for the folder it is started in. The installed
// launcher asks so and prepares that folder.
int PrintDataFolder(const QString&, const QString& dataDir)
{
    QString problem;
    const QString folder = ChosenDataFolder(dataDir, &problem);
    if (!problem.isEmpty())
        return Fail(problem);
    std::printf("%s\n", qUtf8Printable(folder));
    return 0;
}

int Export(const QString& target, const QString&)
{
    return RunExportCommand(target);
}

int ListBackups(const QString& argument, const QString&)
{
    return RunListBackupsCommand(argument);
}

int Restore(const QString& name, const QString&)
{
    return RunRestoreCommand(name);
}

const char DataDirName[] = "--data-dir";
const char DataDirHelp[] = "use the data folder DIR for this start (before any other option)";

constexpr Option Options[] = {
    {"--export-csv", "FILE", "write the whole training history to FILE as CSV", Export, Place::DataFolderWithFile},
    {"--list-backups", nullptr, "list the daily backups, oldest first", ListBackups, Place::DataFolder},
    {"--restore", "NAME", "put the daily backup NAME back, after a backup of the data as they are", Restore,
     Place::DataFolder},
    {"--data-folder", nullptr, "print the data folder chosen by --data-dir or trevamo.conf, if any", PrintDataFolder,
     Place::Anywhere},
    {"--show-error", "TEXT", "show TEXT in a message box (the installed launcher reports its failures so)", ShowError,
     Place::Anywhere},
    {"--version", nullptr, "print the version and end", PrintVersion, Place::Anywhere},
    {"--help", nullptr, "print this help and end", PrintHelp, Place::Anywhere},
};

void PrintOption(const char* name, const char* argument, const char* help)
{
    // The name followed by the argument when the option takes one, as in "--restore NAME".
    const QString head = QString::fromLatin1(name) + (argument ? u' ' + QString::fromLatin1(argument) : QString());
    // Padded to 19 characters so the help texts line up in one column.
    std::printf("  %-19s %s\n", qUtf8Printable(head), help);
}

int PrintHelp(const QString&, const QString&)
{
    std::fputs("usage: trevamo [--data-dir DIR] [OPTION]\n"
               "Without an option the training diary opens in its data folder: DIR, else the folder\n"
               "DataFolder names in ~/.config/trevamo/trevamo.conf, else the current folder.\n\n",
               stdout);
    PrintOption(DataDirName, "DIR", DataDirHelp);
    for (const Option& option : Options)
        PrintOption(option.name, option.argument, option.help);
    return 0;
}

// The problem and the short form of the usage; --help has the long one.
int Usage(const QString& problem)
{
    QString forms;
    for (const Option& option : Options) {
        // Joined with " | ", giving "--export-csv FILE | --list-backups | --restore NAME | ...".
        forms += (forms.isEmpty() ? QString() : QStringLiteral(" | ")) + QString::fromLatin1(option.name);
        if (option.argument)
            forms += u' ' + QString::fromLatin1(option.argument);
    }
    std::fprintf(stderr, "trevamo: %s\nusage: trevamo [%s DIR] [%s]\n", qUtf8Printable(problem), DataDirName,
                 qUtf8Printable(forms));
    return 2;
}

QString Argument(char* text)
{
    return QFile::decodeName(text);
}

// Changes into the data folder of this start; the exit status of the failure, or -1.
int EnterChosenFolder(const QString& dataDir)
{
    QString problem;
    const QString folder = ChosenDataFolder(dataDir, &problem);
    // EnterDataFolder is tried only when ChosenDataFolder reported no problem.
    if (!problem.isEmpty() || !EnterDataFolder(folder, &problem))
        return Fail(problem);
    return -1;
}

} // namespace

int RunCommandLine(int argc, char** argv)
{
    int first = 1;
    QString dataDir;
    // --data-dir is recognised only as argv[1]; anywhere else it reaches the message at the end.
    if (argc > 1 && std::strcmp(argv[1], DataDirName) == 0) {
        if (argc < 3 || argv[2][0] == '\0')
            return Usage(QStringLiteral("%1 needs DIR").arg(QString::fromLatin1(DataDirName)));
        // Made absolute now, against the folder the command was given in, before any option
        // changes the current folder.
        dataDir = QDir::current().absoluteFilePath(Argument(argv[2]));
        first = 3;
    }
    // No option after --data-dir: on success EnterChosenFolder returns -1 and the window opens.
    if (argc <= first)
        return EnterChosenFolder(dataDir);
    for (const Option& option : Options) {
        if (std::strcmp(argv[first], option.name) != 0)
            continue;
        // Example: "trevamo --restore X" has first 1 and expected 3; "trevamo --data-dir D
        // --list-backups" has first 3 and expected 4; argc must equal expected.
        const int expected = first + (option.argument ? 2 : 1);
        // A missing or empty argument is refused; an option without an argument never reads
        // argv[first + 1].
        if (argc < expected || (option.argument && argv[first + 1][0] == '\0'))
            return Usage(QStringLiteral("%1 needs %2")
                             .arg(QString::fromLatin1(option.name), QString::fromLatin1(option.argument)));
        if (argc > expected)
            return Usage(QStringLiteral("unexpected argument: %1").arg(Argument(argv[expected])));
        QString argument = option.argument ? Argument(argv[first + 1]) : QString();
        if (option.place != Place::Anywhere) {
            QString problem;
            const QString folder = ChosenDataFolder(dataDir, &problem);
            // The file is resolved against the folder the command was given in, before
            // EnterDataFolder changes the current folder.
            if (option.place == Place::DataFolderWithFile && !folder.isEmpty())
                argument = QDir::current().absoluteFilePath(argument);
            if (!problem.isEmpty() || !EnterDataFolder(folder, &problem))
                return Fail(problem);
        }
        return option.run(argument, dataDir);
    }
    // A second --data-dir lands here, as it is not in Options.
    if (std::strcmp(argv[first], DataDirName) == 0)
        return Usage(QStringLiteral("%1 comes once, before the other option").arg(QString::fromLatin1(DataDirName)));
    return Usage(QStringLiteral("unknown option: %1").arg(Argument(argv[first])));
}
