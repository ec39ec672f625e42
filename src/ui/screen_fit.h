// Keeps the main window inside the free area of its screen. A window larger than that area gets as
// much of it as there is, and its inner area scrolls; on a screen that holds it, nothing changes.
#pragma once

class QScrollArea;
class QSize;
class QWidget;

// window: the top-level window, which scroller fills; content: the size of its inner area as laid out.
// Sets the window's size and moves it so that its frame (title bar first) lies on the screen.
void FitWindowToScreen(QWidget* window, QScrollArea* scroller, const QSize& content);
