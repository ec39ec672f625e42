// The update link of the info page.
#pragma once

#include "app/app_state.h"

// The reaction to an event of UpdatesLink: asks the version servers, then leads the user step by
// step to the download link, which is only shown, never opened. While the servers are asked the
// link says so, and the window stays alive but takes no input.
void CheckForUpdates(AppState& s);
