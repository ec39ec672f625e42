// The sixteen pictures of media/ that the window shows.
#pragma once

#include "app/app_state.h"

// Loads the pictures in their fixed order and stops at the first that cannot be loaded; returns
// its path as written ("media/check.png"), or "" when all sixteen are loaded.
QString LoadPictures(AppState& s);
// The pictures of from, for a record built afresh while the program runs.
void TakePictures(AppState& to, const AppState& from);
// Loads again each picture that loads (another data folder has its own profile picture); one that
// does not keeps the picture s has.
void ReloadPictures(AppState& s);
