// The part of the main window that the calendar, plan, exercise, review and coach tests drive: the
// real widgets with their ids and places, built on an offscreen window, and the pictures they show.
#pragma once

#include "app/app_state.h"
#include "app/calendar_handlers.h"
#include "app/exercise_handlers.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/widget_ids.h"
#include "coach/coach.h"
#include "coach/coach_view.h"
#include "lang/string_table.h"
#include "training/calendar_view.h"
#include "training/exercises_view.h"
#include "training/plan_view.h"
#include "training/stats_view.h"
#include "ui/native.h"
#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>
#include <initializer_list>

// The real window with every widget, built from s without loading any data file or filling any
// list, so each test puts in exactly the records it needs. The working folder must hold media/.
inline bool BuildTrainingWindow(AppState& s)
{
    LoadStringTable(QString());
    if (!LoadPictures(s).isEmpty() || !BuildMainWindow(s))
        return false;
    for (const QString& day : s.DayKeys)
        AddItem(DayList, -1, day);
    return true;
}

// The rows of a List, ComboBox or ColumnList, in order.
inline QStringList Rows(WidgetId id)
{
    QStringList rows;
    for (int i = 0; i < ItemCount(id); ++i)
        rows.append(ItemText(id, i));
    return rows;
}

// Selects a row of a list view the way the user does, with a left click on it.
inline void ClickRow(WidgetId id, int row)
{
    auto* view = qobject_cast<QAbstractItemView*>(NativeWidget(id));
    QVERIFY(view);
    const QModelIndex index = view->model()->index(row, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// The text a Label or Link shows (line breaks as the toolkit's "\n").
inline QString ShownText(WidgetId id)
{
    const auto* label = qobject_cast<QLabel*>(NativeWidget(id));
    return label ? label->text() : QString();
}
