/*
 * Hands the arguments to the command line first; a negative status starts the program instead.
 */
#include "app/command_line.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    const int status = RunCommandLine(argc, argv);
    if (status >= 0)
        return status;
    StartUp();
}
