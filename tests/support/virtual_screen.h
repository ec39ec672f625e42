// A virtual X screen for tests that must see what a user sees: real fonts and a real window system.
#pragma once

#include <sys/types.h>

// Starts Xvfb on a free display and points the toolkit at it (DISPLAY, QT_QPA_PLATFORM=xcb); call
// it before the application object exists. The screen ends with the object.
class VirtualScreen
{
  public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    bool started() const { return ready_; }

  private:
    pid_t server_ = -1;
    bool ready_ = false;
};
