#include "support/virtual_screen.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Xvfb chooses a free display itself and writes its number to the pipe once it takes connections,
// so there is nothing to guess and nothing to wait for by the clock. It ends with the test process,
// even one that aborts.
VirtualScreen::VirtualScreen()
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string display;
    for (char c = 0; pid > 0;) {
        const ssize_t n = read(ready[0], &c, 1);
        if (n == 1 && c != '\n')
            display += c;
        else if (n != -1 || errno != EINTR)
            break;
    }
    close(ready[0]);
    if (pid <= 0)
        return;
    server_ = pid;
    if (display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return;
    }
    ready_ = true;
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

VirtualScreen::~VirtualScreen()
{
    if (server_ <= 0)
        return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}
