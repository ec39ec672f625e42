#include "ui/screen_fit.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// The frame the window manager put around the window; none before the window is framed.
QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// The start of a stretch of this length between low and end, as near to wanted as it can be; low
// when the stretch is longer, so that its start (the title bar, the left edge) stays on the screen.
int Clamp(int wanted, int length, int low, int end)
{
    return std::max(low, std::min(wanted, end - length));
}

} // namespace

void FitWindowToScreen(QWidget* window, QScrollArea* scroller, const QSize& content)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    // At a fractional scale the area and the frame are whole pixels rounded from device pixels,
    // possibly up: one pixel less keeps the window's last device pixels on the screen.
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        area.adjust(0, 0, -1, -1);
    const QMargins frame = FrameMargins(window);
    const QSize room = area.size().shrunkBy(frame);
    QSize size = content.boundedTo(room);
    // A scroll bar along one side takes its width from across the window: give that back where the
    // screen has room for it.
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    if (size.height() < content.height())
        size.setWidth(std::min(content.width() + bar, room.width()));
    if (size.width() < content.width())
        size.setHeight(std::min(content.height() + bar, room.height()));
    if (size != window->size())
        window->setFixedSize(size);
    const QSize outer = size.grownBy(frame);
    const QPoint place(Clamp(window->x(), outer.width(), area.left(), area.left() + area.width()),
                       Clamp(window->y(), outer.height(), area.top(), area.top() + area.height()));
    if (place != window->pos())
        window->move(place);
}
