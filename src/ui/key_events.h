// Key combinations of the main window. Several widgets may answer the same combination (Escape ends
// whichever mode is on), so each combination has one shortcut that runs every action given for it.
#pragma once

#include <QString>
#include <functional>

void AddKeyAction(const QString& keys, std::function<void()> action);
