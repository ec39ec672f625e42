#include "app/command_line.h"

#include "app/app_state.h"
#include "app/history_export.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace {

struct Option
{
    const char* name;
    const char* argument; // nullptr for none
    const char* help;
    int (*run)(const QString& argument);
};

int PrintHelp(const QString&);

int PrintVersion(const QString&)
{
    std::printf("trevamo %s\n", qUtf8Printable(AppState().Version));
    return 0;
}

// Without a display the message goes to standard error (the message box layer does that).
int ShowErrorBox(const QString& text)
{
    InitWidgetLayer();
    ShowMessageBox(QStringLiteral("Trevamo"), text);
    ShutdownWidgetLayer();
    return 0;
}

constexpr Option Options[] = {
    {"--export-csv", "FILE", "write the whole training history of the current folder to FILE as CSV", RunExportCommand},
    {"--show-error", "TEXT", "show TEXT in a message box (the installed launcher reports its failures so)",
     ShowErrorBox},
    {"--version", nullptr, "print the version and end", PrintVersion},
    {"--help", nullptr, "print this help and end", PrintHelp},
};

int PrintHelp(const QString&)
{
    std::fputs("usage: trevamo [OPTION]\n"
               "Without an option the training diary opens in the current folder.\n\n",
               stdout);
    for (const Option& option : Options) {
        const QString head = QString::fromLatin1(option.name) +
                             (option.argument ? u' ' + QString::fromLatin1(option.argument) : QString());
        std::printf("  %-19s %s\n", qUtf8Printable(head), option.help);
    }
    return 0;
}

// The problem and the short form of the usage; --help has the long one.
int Usage(const QString& problem)
{
    QString forms;
    for (const Option& option : Options) {
        forms += (forms.isEmpty() ? QString() : QStringLiteral(" | ")) + QString::fromLatin1(option.name);
        if (option.argument)
            forms += u' ' + QString::fromLatin1(option.argument);
    }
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
        if (argc > expected)
            return Usage(QStringLiteral("unexpected argument: %1").arg(QFile::decodeName(argv[expected])));
        return option.run(option.argument ? QFile::decodeName(argv[2]) : QString());
    }
    return Usage(QStringLiteral("unknown option: %1").arg(QFile::decodeName(argv[1])));
}
