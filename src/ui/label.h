// Label and Link both show a static text; the text's line breaks become the toolkit's.
#pragma once

#include <QLabel>

void SetLabelText(QLabel* label, const QString& text);
