// Links and picture buttons work by keyboard too: they act on Space and Enter as on a left click and
// show a mark while they hold the keyboard focus.
#pragma once

#include <QRect>

class QImage;
class QKeyEvent;
class QPainter;
class QWidget;

// Space, Enter or Return, alone or with Shift, pressed now (not the key's repetition while held).
bool IsPressKey(const QKeyEvent* event);
// A frame around area (kept inside widget) in the platform's highlight colour.
void DrawFocusMark(QPainter& painter, const QWidget* widget, const QRect& area);
// The part of image that is not fully transparent, in the image's own (device-independent) pixels.
QRect VisiblePart(const QImage& image);
