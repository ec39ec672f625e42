// The event loop and the dispatch table of widget events.
#pragma once

#include "app/app_state.h"
#include "app/widget_ids.h"

// Handles one event as returned by WaitEvent/PollEvent.
void DispatchEvent(AppState& s, int eventKind);
[[noreturn]] void RunEventLoop(AppState& s);
void ShowPage(AppState& s, WidgetId page);
