// The sixteen pictures of media/ that the window shows.
#pragma once

#include "app/app_state.h"

// Loads the pictures in their fixed order and stops at the first that cannot be loaded; returns
// its path as written ("media/check.png"), or "" when all sixteen are loaded.
QString LoadPictures(AppState& s);
