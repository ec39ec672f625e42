// The layer's own record: the window, the registry of widgets by id, and the queue of user events.
#pragma once

#include "ui/widgets.h"

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <vector>

// What a Picture or Link stands for, for the keyboard and screen readers.
enum class Purpose
{
    Plain,    // a Link that acts when clicked; a Picture that only shows
    Button,   // a Picture that acts when clicked
    CheckBox, // a Picture that acts when clicked and shows checked with checkedImage
    Title,    // a Link that never acts
};

struct RegisteredWidget
{
    QPointer<QWidget> widget;
    WidgetKind kind = NoWidget;
    WidgetId parent = -1;
    bool hidden = false;
    bool disabled = false;
    int frontColor = -1, backColor = -1, lineColor = -1;
    QString text;    // a Label's or Link's text as the program set it
    QString toolTip; // as the program set it; a text cut short shows the whole text instead
    Purpose purpose = Purpose::Plain;
    ImageHandle checkedImage;
    WidgetId labelFor = -1; // the field a Label names (TieLabel)
};

struct QueuedEvent
{
    int kind = NoEvent;
    WidgetId widget = -1;
    int type = 0;
};

struct LayerState
{
    QPointer<QWidget> window;  // owns every widget through Qt parenthood
    QPointer<QWidget> surface; // the window's inner area as laid out, where the widgets lie; it
                               // scrolls inside the window where the screen is too small for it
    QString windowTitle;
    int windowColor = -1;
    std::map<WidgetId, RegisteredWidget> widgets;
    WidgetId openPanel = -1;
    std::deque<QueuedEvent> queue;
    QueuedEvent last;
    bool busy = false; // between SetBusy(1) and SetBusy(0)
    // What each key combination of SetKeyEvent and SetPageTabs does, by its portable text.
    std::map<QString, std::vector<std::function<void()>>> keyActions;
    WidgetId tabBar = -1;
    std::vector<std::pair<WidgetId, WidgetId>> pageTabs; // link, page
};

LayerState& Layer();
RegisteredWidget* FindWidget(WidgetId id);    // nullptr for an unknown id
WidgetId FindWidgetId(const QWidget* widget); // -1 when widget has no id
void QueueEvent(int kind, WidgetId widget = -1, int type = 0);

// Where a new widget with this id goes: the open panel, else the window; nullptr when the id is
// negative or taken, or no window is open.
QWidget* CreationParent(WidgetId id);
// Records widget under id (its parent from CreationParent), places it relative to that parent and shows it.
int RegisterWidget(WidgetId id, QWidget* widget, WidgetKind kind, int x, int y, int width, int height);
