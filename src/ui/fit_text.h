// Text for a small fixed label that must show all of it: the largest font that fits, down to 6 pt.
#pragma once

#include "ui/widgets.h"

// Sets the text of a Label as SetWidgetText does, in the label's normal font size or, when the text
// would not fit inside the label that way, in the largest smaller size that fits (6 pt at least).
void SetFittedText(WidgetId id, const QString& text);
