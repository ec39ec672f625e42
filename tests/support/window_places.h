// Where the end-to-end tests click and look: window-relative pixels of the inner area, taken from the
// window's layout (a child's place is its panel's place plus its own).
#pragma once

#include <QPoint>
#include <QRect>

namespace places {

// Calendar panel at (10, 10), exercise panel at (10, 230), tab bar at (380, 10), pages at (380, 30).
constexpr QPoint CalendarDeleteButton{349, 29};
constexpr QPoint CalendarPanelCorner{12, 217}; // inside the panel, beside its children
constexpr QPoint ExerciseAddButton{319, 249};
constexpr QPoint ExerciseNameField{154, 279};
constexpr QPoint ExerciseCountField{284, 279};
constexpr QPoint ExerciseAmountField{334, 279};
constexpr QPoint ExerciseWeightField{304, 309};
constexpr QPoint CalendarAddButton{319, 29};
// The page links stand 16 pixels apart by their drawn widths; these are the English texts' places.
constexpr QPoint InfoLink{555, 20};
constexpr QRect InfoLinkText{544, 13, 22, 15};
constexpr QPoint ProgressLink{605, 20};
constexpr QRect ProgressLinkText{582, 13, 48, 15};
constexpr QPoint NotesEditor{463, 118};
constexpr QPoint DiaryEditor{668, 263};
constexpr QPoint ProfileLink{580, 48};
constexpr QPoint ProfileNameField{613, 68};
constexpr QPoint AvatarPicture{738, 118}; // inside the picture as shipped, and any picture scaled into its place
constexpr QPoint PlanLink{395, 198};
constexpr QPoint UpdatesLink{620, 108};
constexpr QRect UpdatesLinkArea{588, 98, 190, 20};
constexpr QPoint ChartInside{588, 73}; // inside the chart's top margin; the start page has its profile there
constexpr QPoint ExportLink{420, 312};
constexpr QPoint ProgressMeasureCombo{483, 48};
constexpr QRect ChartArea{388, 68, 400, 136};
constexpr QPoint SaveButton{777, 420};
constexpr QRect SaveButtonArea{747, 390, 60, 60};
constexpr QRect PageArea{380, 30, 420, 300}; // where each tab page lies

} // namespace places
