#include "app/save_view.h"

#include "app/widget_ids.h"

void ShowSaving(const AppState& s)
{
    SetPictureImage(SaveButton, s.SavingImage);
}

void ShowSaved(const AppState& s)
{
    SetPictureImage(SaveButton, s.SavedImage);
    Pause(500);
    SetPictureImage(SaveButton, s.SaveImage);
}
