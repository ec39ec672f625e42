// Label and Link both show a static text, fitted into the widget; the text's line breaks become the toolkit's.
#pragma once

#include "ui/layer_state.h"

// The vertical alignment of the text of a Label or Link of this height.
Qt::Alignment LineAlignment(const QWidget* widget, int height);
// Shows entry.text in the Label or Link of entry, with entry.toolTip while nothing is cut off.
void ShowLabelText(RegisteredWidget& entry);
