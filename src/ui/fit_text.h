// Every static text shows whole inside its widget at a readable size. Where it cannot, it is cut
// short with an ellipsis and the whole text becomes the widget's tooltip.
#pragma once

#include <QLabel>

// Nothing smaller is readable on an ordinary screen.
inline constexpr qreal SmallestReadablePointSize = 7.0;
// The steps in which a text is made smaller to fit.
inline constexpr qreal PointSizeStep = 0.5;

// Whether font is readable as the screen really draws it (a size falls to whole pixels).
bool IsReadable(const QFont& font);
// font in pointSize.
QFont Resized(QFont font, qreal pointSize);

// Shows text (line breaks as LF) in label: in the label's normal font size when it fits, else in the
// largest smaller readable size that fits, else in the smallest readable size cut short.
// toolTip is the widget's own tooltip, shown whenever nothing is cut.
void ShowFittedText(QLabel* label, const QString& text, const QString& toolTip);
// Whether text, laid out as label lays it out, fits label's text area in font.
bool TextFitsLabel(const QLabel* label, const QFont& font, const QString& text);
// The width the label's shown text takes up.
int UsedTextWidth(const QLabel* label);
// The width the whole text takes up in the label's normal font size, with the label's margins.
int NaturalTextWidth(const QLabel* label, const QString& text);
