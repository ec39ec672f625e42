// Line breaks at the layer's boundary. The program's texts break lines with CR LF, the coach's
// balloon with LF CR; a lone CR or LF counts as a break too.
#pragma once

#include <QString>

// Replaces each line break (CR LF and LF CR as one, read left to right, then a lone CR or LF) with replacement.
QString ReplaceLineBreaks(const QString& text, QStringView replacement);
