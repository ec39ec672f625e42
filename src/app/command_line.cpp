#include "app/command_line.h"

#include "app/app_state.h"
#include "app/command_line_view.h"
#include "app/history_export.h"
#include "app/history_import.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct Option
{
    const char* name;
    const char* argument; // nullptr for none
    const char* flag;     // an optional flag after the argument, nullptr for none
    const char* help;
    int (*run)(const QString& argument, bool flag);
};

int PrintHelp(const QString&, bool);

int PrintVersion(const QString&, bool)
{
    std::printf("trevamo %s\n", qUtf8Printable(AppState().Version));
    return 0;
}

constexpr Option Options[] = {
    {"--export-csv", "FILE", nullptr, "write the whole training history of the current folder to FILE as CSV",
     [](const QString& file, bool) { return RunExportCommand(file); }},
    {"--import-csv", "FILE", "--dry-run",
     "import the training history in FILE into the current folder (not while Trevamo runs there); "
     "--dry-run only shows what would change",
     RunImportCommand},
    {"--show-error", "TEXT", nullptr, "show TEXT in a message box (the installed launcher reports its failures so)",
     [](const QString& text, bool) { return ShowErrorBox(text); }},
    {"--version", nullptr, nullptr, "print the version and end", PrintVersion},
    {"--help", nullptr, nullptr, "print this help and end", PrintHelp},
};

// The option as the usage writes it: its name, its argument and its optional flag.
QString Form(const Option& option)
{
    QString form = QString::fromLatin1(option.name);
    if (option.argument)
        form += u' ' + QString::fromLatin1(option.argument);
    if (option.flag)
        form += QStringLiteral(" [") + QString::fromLatin1(option.flag) + u']';
    return form;
}

int PrintHelp(const QString&, bool)
{
    std::fputs("usage: trevamo [OPTION]\n"
               "Without an option the training diary opens in the current folder.\n\n",
               stdout);
    qsizetype width = 0;
    for (const Option& option : Options)
        width = std::max(width, Form(option).size());
    for (const Option& option : Options)
        std::printf("  %-*s  %s\n", int(width), qUtf8Printable(Form(option)), option.help);
    return 0;
}

// The problem and the short form of the usage; --help has the long one.
int Usage(const QString& problem)
{
    QString forms;
    for (const Option& option : Options)
        forms += (forms.isEmpty() ? QString() : QStringLiteral(" | ")) + Form(option);
    std::fprintf(stderr, "trevamo: %s\nusage: trevamo [%s]\n", qUtf8Printable(problem), qUtf8Printable(forms));
    return 2;
}

} // namespace

int RunCommandLine(int argc, char** argv)
{
    if (argc < 2)
        return -1;
    for (const Option& option : Options) {
        if (std::strcmp(argv[1], option.name) != 0)
            continue;
        const int expected = option.argument ? 3 : 2;
        if (argc < expected || (option.argument && argv[2][0] == '\0'))
            return Usage(QStringLiteral("%1 needs %2")
                             .arg(QString::fromLatin1(option.name), QString::fromLatin1(option.argument)));
        const bool flag = option.flag && argc > expected && std::strcmp(argv[expected], option.flag) == 0;
        const int given = expected + (flag ? 1 : 0);
        if (argc > given)
            return Usage(QStringLiteral("unexpected argument: %1").arg(QFile::decodeName(argv[given])));
        return option.run(option.argument ? QFile::decodeName(argv[2]) : QString(), flag);
    }
    return Usage(QStringLiteral("unknown option: %1").arg(QFile::decodeName(argv[1])));
}
