// The colour scheme of the window and its check box.
#pragma once

#include "app/app_state.h"

void ApplyColorScheme(AppState& s);
// Marks the link of the page on view (ShownPage) as the current one and gives the other page links
// and the export, reset and update links the look of links: in the colour scheme's colours while
// they are painted, in the platform's text and link colours otherwise.
void PaintLinks(AppState& s);
void ToggleColorScheme(AppState& s);
