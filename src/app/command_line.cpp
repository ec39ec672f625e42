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

void PrintOptions(std::FILE* out)
{
    std::fputs("usage: trevamo [OPTION]\n"
               "Without an option the training diary opens in the current folder.\n\n",
               out);
    for (const Option& option : Options) {
        const QString head = QString::fromLatin1(option.name) +
                             (option.argument ? u' ' + QString::fromLatin1(option.argument) : QString());
        std::fprintf(out, "  %-19s %s\n", qUtf8Printable(head), option.help);
    }
}

int PrintHelp(const QString&)
{
    PrintOptions(stdout);
    return 0;
}

int Usage(const char* problem)
{
    std::fprintf(stderr, "trevamo: %s\n", problem);
    PrintOptions(stderr);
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
            return Usage(qPrintable(QStringLiteral("%1 needs %2")
                                        .arg(QString::fromLatin1(option.name), QString::fromLatin1(option.argument))));
        if (argc > expected)
            return Usage(qPrintable(QStringLiteral("unexpected argument: %1").arg(QFile::decodeName(argv[expected]))));
        return option.run(option.argument ? QFile::decodeName(argv[2]) : QString());
    }
    return Usage(qPrintable(QStringLiteral("unknown option: %1").arg(QFile::decodeName(argv[1]))));
}
