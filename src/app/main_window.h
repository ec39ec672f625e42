// The main window: every widget with its id, place and initial content.
#pragma once

#include "app/app_state.h"

// Opens the window and builds every widget in creation order; false when the window cannot open.
bool BuildMainWindow(AppState& s);
// The window title: "Global"/"WinTitle", today's day name, " - ", the version.
QString ComposeWindowTitle(const AppState& s);
