// What screen readers hear of the main window: names for the widgets that have no text of their own,
// each field tied to the label beside it.
#pragma once

#include "app/app_state.h"

// Once, after the window is built; the texts are the interface language's.
void NameWidgetsForScreenReaders(const AppState& s);
