// Lowers the largest size a file of this process (and of the children it starts) may grow to.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit
{
  public:
    // ignoreSignal: a write past the limit fails as on a full disk; otherwise the signal kills the
    // process that writes, as a crash in the middle of saving would.
    FileSizeLimit(rlim_t bytes, bool ignoreSignal)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
