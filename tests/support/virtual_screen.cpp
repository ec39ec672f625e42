#include "support/virtual_screen.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Xvfb chooses a free display itself and writes its number to the pipe once it takes connections,
// so there is nothing to guess and nothing to wait for by the clock.
VirtualScreen::VirtualScreen()
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    const std::string fd = std::to_string(ready[1]);
    const char* const argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                                "1280x800x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string display;
    for (char c = 0; spawned == 0;) {
        const ssize_t n = read(ready[0], &c, 1);
        if (n == 1 && c != '\n')
            display += c;
        else if (n != -1 || errno != EINTR)
            break;
    }
    close(ready[0]);
    if (spawned != 0)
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
