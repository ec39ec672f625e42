// The part of the main window that the calendar, plan, exercise, review and coach tests drive: the
// real widgets with their ids and places, built on an offscreen window, and the pictures they show.
#pragma once

#include "app/app_state.h"
#include "app/widget_ids.h"
#include "ui/native.h"
#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>
#include <initializer_list>

inline void LoadTrainingPictures(AppState& s)
{
    const std::pair<ImageHandle*, const char*> pictures[] = {
        {&s.SaveImage, "media/save.png"},
        {&s.AddImage, "media/add.png"},
        {&s.DeleteImage, "media/del.png"},
        {&s.AddedImage, "media/added.png"},
        {&s.DeletedImage, "media/del2.png"},
        {&s.CoachSmileImage, "media/coach_zurir_smile.png"},
        {&s.BalloonImage, "media/coach_balloon.png"},
        {&s.CoachArrogantImage, "media/coach_zurir_arrogant.png"},
        {&s.CoachSmile2Image, "media/coach_zurir_smile2.png"},
        {&s.CoachNeutralImage, "media/coach_zurir_neutral.png"},
        {&s.CoachNegativeImage, "media/coach_zurir_negative.png"},
    };
    for (const auto& [image, path] : pictures)
        *image = LoadPicture(QString::fromLatin1(path));
}

// Opens the window and creates the calendar, the exercise form, the coach, the start page and the
// review page as the window build does. The working folder must hold media/.
inline bool BuildTrainingWindow(AppState& s)
{
    LoadTrainingPictures(s);
    if (!OpenMainWindow(0, 0, 810, 510, QStringLiteral("Trevamo"), WindowSystemMenu | WindowCentered))
        return false;
    CreatePicture(SaveButton, 747, 390, 60, 60, s.SaveImage);

    CreatePanel(CalendarPanel, 10, 10, 360, 210);
    CreateComboBox(WeekCombo, 9, 9, 110, 20);
    CreateList(DayList, 9, 39, 110, 156);
    CreateColumnList(CalendarList, 129, 39, 220, 156, QString(), 100);
    AddColumn(CalendarList, 1, QString(), 50);
    AddColumn(CalendarList, 2, QString(), 66);
    CreateComboBox(ExerciseCombo, 129, 9, 160, 20);
    CreatePicture(CalendarAddButton, 299, 9, 20, 20, s.AddImage);
    CreatePicture(CalendarDeleteButton, 329, 9, 20, 20, s.DeleteImage);
    EndPanel();

    CreatePanel(ExercisePanel, 10, 230, 360, 100);
    CreateLabel(ExerciseTitleLabel, 9, 9, 140, 20, QStringLiteral("Übungen bearbeiten"), 0);
    CreateTextField(ExerciseNameField, 99, 39, 90, 20, QString(), 0);
    CreateTextField(ExerciseCountField, 269, 39, 30, 20, QString(), 0);
    CreateTextField(ExerciseAmountField, 319, 39, 30, 20, QString(), 0);
    CreateTextField(ExerciseDescrField, 99, 69, 90, 20, QString(), 0);
    CreatePicture(ExerciseAddButton, 299, 9, 20, 20, s.AddImage);
    CreatePicture(ExerciseDeleteButton, 329, 9, 20, 20, s.DeleteImage);
    EndPanel();

    CreatePanel(CoachPanel, 10, 360, 730, 140);
    CreatePicture(CoachPicture, 10, 10, 118, 130, s.CoachSmileImage);
    CreatePicture(BalloonPicture, 100, 10, 215, 130, s.BalloonImage);
    CreateLabel(CoachSpeech, 122, 16, 191, 98, QString(), 1);
    EndPanel();

    CreatePanel(TabBar, 380, 10, 420, 20);
    EndPanel();

    CreatePanel(StartPage, 380, 30, 420, 300);
    CreateEditor(DiaryEditor, 168, 178, 240, 110, 0);
    CreateList(TodayPlanList, 8, 178, 150, 110);
    CreateLink(PlanLink, 8, 158, 150, 20, QStringLiteral("Trainingsplan:"), AppState::NormalTextColor);
    CreateLink(ProfileLink, 168, 8, 130, 20, QStringLiteral("Profil:"), AppState::NormalTextColor);
    EndPanel();

    CreatePanel(ReviewPage, 380, 30, 420, 300);
    const WidgetId titles[] = {ReviewTitle1, ReviewTitle2, ReviewTitle3, ReviewTitle4, ReviewTitle5, ReviewTitle6};
    const WidgetId lists[] = {ReviewList1, ReviewList2, ReviewList3, ReviewList4, ReviewList5, ReviewList6};
    for (int i = 0; i < 6; ++i) {
        CreateLabel(titles[i], 8 + (i % 3) * 135, i < 3 ? 8 : 158, 120, 20, QStringLiteral("Leer"), 1);
        CreateList(lists[i], 8 + (i % 3) * 135, i < 3 ? 28 : 178, 120, 110);
    }
    EndPanel();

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
