// Kept apart from the other test support so that tests without a window do not link the whole program.
#include "support/test_support.h"

#include "app/dispatch.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "base/preferences_file.h"
#include "ui/widgets.h"

bool StartWindow(AppState& s)
{
    return StartUpSteps(s);
}

void DispatchPending(AppState& s)
{
    for (int kind = PollEvent(); kind != NoEvent; kind = PollEvent())
        DispatchEvent(s, kind);
}

void StopWindow()
{
    ClosePreferencesFile();
    UnlockWorkingFolder();
    DestroyWidgetLayer();
}
