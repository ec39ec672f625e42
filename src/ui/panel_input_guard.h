// A disabled panel takes no mouse or keyboard input while its children keep their look, so the
// panel cannot simply be disabled in the toolkit; an application-wide filter eats that input instead.
// The same filter eats all input while the layer is busy (SetBusy).
#pragma once

class QWidget;

void InstallPanelInputGuard(); // once per application object
bool InsideDisabledPanel(const QWidget* widget);
// Whether the user can use widget now: shown, enabled, outside every disabled panel, and the layer not busy.
bool TakesInput(const QWidget* widget);
// Moves the keyboard focus out of panel, so typing cannot reach a child of a panel being disabled.
void MoveFocusOutOf(QWidget* panel);
