#include "app/history_export.h"
#include "app/startup.h"

#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--export-csv") == 0)
        return RunExportCommand(argc, argv);
    StartUp();
}
