// The widget layer: every widget of the program is addressed by an integer WidgetId.
// Only this folder includes Qt Widgets; everything else calls these operations.
// Every operation on an id that no widget has does nothing and returns 0.
#pragma once

#include "base/image_handle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

using WidgetId = int;

enum ColorKind : int
{
    FrontColor = 1,
    BackColor = 2,
    LineColor = 3
};

// What WaitEvent returns.
enum EventKind : int
{
    NoEvent = 0,
    CloseEvent = 1,
    WidgetEvent = 2,
    TimerEvent = 3,       // a tick of StartEventTimer
    FilesChangedEvent = 4 // something changed in what WatchFiles watches
};

// EventType of a WidgetEvent. The program tests LeftClick and LeftDoubleClick.
enum EventTypeCode : int
{
    LeftClick = 0,
    RightClick = 1,
    LeftDoubleClick = 2,
    RightDoubleClick = 3,
    ChangeEvent = 4,
    FocusInEvent = 5,
    FocusOutEvent = 6,
    EscapeKey = 7, // the Escape key, reported by a widget that ends a mode (SetKeyEvent)
};

// Window flags of OpenMainWindow.
enum WindowFlag : int
{
    WindowSystemMenu = 1,
    WindowMinimizeButton = 2,
    WindowCentered = 4
};

// Initialises the toolkit (creates the application object when there is none). Nonzero on success;
// 0 when no display can be opened.
int InitWidgetLayer();
// Destroys the window, every widget and every queued event; ids become free again (for tests).
void DestroyWidgetLayer();
// DestroyWidgetLayer, then the application object the layer created: the end of the program.
void ShutdownWidgetLayer();

int OpenMainWindow(int x, int y, int innerWidth, int innerHeight, const QString& title, int flags);
void SetWindowColor(int color);

int CreatePanel(WidgetId id, int x, int y, int width, int height);
void EndPanel();
int CreateLabel(WidgetId id, int x, int y, int width, int height, const QString& text, int centred);
int CreateTextField(WidgetId id, int x, int y, int width, int height, const QString& text, int readOnly);
int CreateEditor(WidgetId id, int x, int y, int width, int height, int readOnly);
int CreateList(WidgetId id, int x, int y, int width, int height);
int CreateColumnList(WidgetId id, int x, int y, int width, int height, const QString& firstTitle, int firstWidth);
int CreateComboBox(WidgetId id, int x, int y, int width, int height);
int CreatePicture(WidgetId id, int x, int y, int width, int height, const ImageHandle& image);
int CreateLink(WidgetId id, int x, int y, int width, int height, const QString& text, int hoverColor);
enum SpinFlag : int
{
    SpinArrowsOnly = 1,
    SpinDecimal = 2
};
int CreateSpinField(WidgetId id, int x, int y, int width, int height, int minimum, int maximum, int flags);

// A bar chart: one bar per value, oldest at the left, on a value axis from 0 with ruled steps; some
// bars are named under the time axis, every bar in its tooltip.
struct ChartData
{
    std::vector<double> values;
    std::vector<QString> labels; // one per bar
    QString valueTitle;          // along the value axis
    QString timeTitle;           // under the time axis
};
int CreateChart(WidgetId id, int x, int y, int width, int height);
void SetChartData(WidgetId id, const ChartData& data);
ChartData GetChartData(WidgetId id);
// How many bars the chart can show side by side, each still a few pixels wide; 0 for no chart.
int ChartBarRoom(WidgetId id);

// What a save dialogue asks for. A name typed without any dot gets defaultSuffix (without its dot).
// refusal, when set, gives the reason a chosen path cannot be taken, or "" when it can; a refused
// path keeps the dialogue open with the reason in a message box titled refusalTitle, before any
// question whether to replace an existing file.
struct SaveFileRequest
{
    QString title;
    QString suggestedPath;
    QString filter;
    QString defaultSuffix;
    QString refusalTitle;
    std::function<QString(const QString& path)> refusal;
};
// A save dialogue on the main window; the chosen path, or "" when the user cancels.
QString AskSaveFileName(const SaveFileRequest& request);
// Tests: answer gives the path as the user would type it ("" cancels). The suffix and the refusal
// apply to it as in the dialogue; after a refusal (a message box) answer is asked again.
void SetSaveFileAnswer(std::function<QString(const QString& title, const QString& suggestedPath)> answer);
// An open dialogue on the main window for an existing file; its path, or "" when the user cancels.
QString AskOpenFileName(const QString& title, const QString& folder, const QString& filter);
// Tests: answer gives the chosen path in place of the user ("" cancels).
void SetOpenFileAnswer(std::function<QString(const QString& title)> answer);
// A dialogue on the main window that chooses an existing folder (and can make a new one), starting
// in folder; the chosen folder, or "" when the user cancels.
QString AskFolderName(const QString& title, const QString& folder);
// Tests: answer gives the chosen folder in place of the user ("" cancels).
void SetFolderAnswer(std::function<QString(const QString& title)> answer);

// Text conversion at this boundary: an Editor takes and gives line breaks as CR LF (a lone CR or LF
// and the balloon's LF CR given to it are shown as line breaks too); a Label shows the balloon line
// break (LF CR) and CR LF as one line break; a TextField never holds a line break.
void SetWidgetText(WidgetId id, const QString& text);
QString GetWidgetText(WidgetId id);
void SetState(WidgetId id, int value);
void SetPictureImage(WidgetId id, const ImageHandle& image); // SetState of a Picture
// Shows flash on the picture for 200 ms (the window is not repainted meanwhile), then rest again: the
// short flash of a button picture after an add or a delete.
void FlashPicture(WidgetId picture, const ImageHandle& flash, const ImageHandle& rest);
int GetState(WidgetId id);
void AddItem(WidgetId id, int position, const QString& text); // -1 appends; ColumnList columns split at LF
void RemoveItem(WidgetId id, int index);
void ClearItems(WidgetId id);
void SetItemText(WidgetId id, int index, const QString& text);
void AddColumn(WidgetId id, int position, const QString& title, int width);
void SetColor(WidgetId id, int colorKind, int color);
// The platform's own colours (as SetColor takes them), for the look of the window without the
// program's colour scheme.
enum PlatformColorRole : int
{
    PlatformText = 0, // text on the dialog face
    PlatformLink = 1  // a link's text
};
int PlatformColor(int role);
void SetDisabled(WidgetId id, int disabled);
void SetHidden(WidgetId id, int hidden);
void SetToolTip(WidgetId id, const QString& text);
// A read-only TextField that shows a path: cut short in the middle where it does not fit, with the
// whole path as its tooltip.
void ShowPath(WidgetId id, const QString& path);
// A TextField that refuses the given characters when the user types or pastes them.
void SetRejectedCharacters(WidgetId id, const QString& characters);
// Keeps the text of a Label or Link this many pixels inside its edges (a label lying on a picture).
void SetTextMargins(WidgetId id, int left, int top, int right, int bottom);
// Labels or Links in a row: from the first one's place on, each as wide as its text plus gap, so
// that the texts stand gap pixels apart whatever their lengths (in any language). Where the row is
// longer than its panel, the gaps narrow first.
void LineUpInRow(const std::vector<WidgetId>& ids, int gap);
// A Picture shows every image larger than width x height scaled down to fit, keeping its aspect.
void SetPictureLimit(WidgetId id, int width, int height);
// A read-only TextField whose text does not show whole takes room from the Label on its left: first
// the label's unused width, then, at the smallest readable size, all the text needs; the label
// narrows and its text is fitted again. The field's right edge stays.
void MakeRoomForValue(WidgetId field, WidgetId label);

// Blocks in the toolkit's event loop until a user event is queued, then returns the oldest.
int WaitEvent();
// Handles pending toolkit events without blocking; returns the oldest queued event or NoEvent.
int PollEvent();
WidgetId EventWidget();
int EventType();

void ShowMessageBox(const QString& title, const QString& text);
// What ShowQuestionBox returns: the first, second or third button; closing the box cancels.
enum QuestionAnswer : int
{
    AnswerAccept = 0,
    AnswerDiscard = 1,
    AnswerCancel = 2
};
// A modal question with three buttons in the platform's order: accept (the default), discard and
// cancel (also the Escape key), e.g. save, don't save, cancel.
int ShowQuestionBox(const QString& title, const QString& text, const QString& accept, const QString& discard,
                    const QString& cancel);
// A modal question with two buttons, accept and reject; the safe one of them is the default and also
// the answer of the Escape key and of closing the box (open anyway or quit: quit; restore or discard:
// restore). Returns AnswerAccept or AnswerCancel.
int ShowChoiceBox(const QString& title, const QString& text, const QString& accept, const QString& reject,
                  bool acceptIsDefault);
// A key combination that the widget reports as an event of type (LeftClick: as if clicked) while the
// window is active and the widget takes input (neither it nor its panel is disabled or hidden).
// Pressed while the widget is shown but takes no input, it shows the widget's tooltip beside it: the
// program says there why the widget is off. keys as "Ctrl+S".
void SetKeyEvent(WidgetId id, const QString& keys, int type);
// The links of a row of tab pages, each with the page it shows. Ctrl+PgDown and Ctrl+PgUp act as a
// left click on the link of the page after or before the one shown (round the row), Ctrl+1 to Ctrl+9
// on the link of that page. Screen readers take bar for a tab row, each link for a tab (the one of the
// shown page selected) and each page as named by its link.
void SetPageTabs(WidgetId bar, const std::vector<std::pair<WidgetId, WidgetId>>& linkAndPage);

// Links and picture buttons take the keyboard focus in screen order, show a mark while they hold it
// and act on Space and Enter as on a left click. Screen readers hear every widget by its role and
// name: a Label or Link by its text, a field by the text of the Label tied to it or by the name set
// here; the description adds what the name does not say (a widget's tooltip until one is set).
void SetAccessibleName(WidgetId id, const QString& name);
void SetAccessibleDescription(WidgetId id, const QString& text);
// field is named by the text of label, now and whenever that text changes.
void TieLabel(WidgetId label, WidgetId field);
// A Picture that the program acts on when it is clicked: a push button named name, or, when
// checkedImage is given, a check box that is checked while it shows checkedImage. Only these
// pictures take the keyboard focus.
void MakePictureButton(WidgetId id, const QString& name, const ImageHandle& checkedImage = nullptr);
// A picture button that acts no more: a picture again, passed by Tab, and no longer holding the focus.
void MakePicturePlain(WidgetId id);
// A Link that the program never acts on: a title, read as a heading and passed by the Tab key.
void MakeLinkTitle(WidgetId id);
void Pause(int milliseconds);
// A long task in the event thread (the version check) runs between SetBusy(1) and SetBusy(0): the
// pointer shows a busy cursor, and mouse and keyboard input is discarded, never handled afterwards.
// The close box still queues its CloseEvent.
void SetBusy(int busy);
// Called every few milliseconds by a busy task: paints what changed and answers the window manager,
// so that the window never looks hung.
void KeepWindowAlive();
ImageHandle LoadPicture(const QString& path);
// The picture of a PNG or JPEG file (turned upright as its camera marked it) as PNG bytes, scaled
// down to fit maxSide x maxSide where it is larger; empty when the file holds no readable picture.
QByteArray PictureFileAsPng(const QString& path, int maxSide);

// SIGTERM, SIGHUP and SIGINT run handler in the event thread (from the event loop, also inside a
// message box) instead of ending the process. Call once the toolkit is initialised.
void WatchEndSignals(std::function<void()> handler);
// The desktop session's request to save before it ends runs handler before it is answered.
void WatchSessionEnd(std::function<void()> handler);
// From now on a TimerEvent is queued every so many milliseconds (never two waiting at once).
void StartEventTimer(int milliseconds);
// Watches these folders and files (replacing what was watched before; missing ones are watched once
// they exist): a change queues one FilesChangedEvent after things have been quiet for a moment, since
// a sync tool writes a temporary file and renames it into place. A file replaced by a rename stays
// watched.
void WatchFiles(const QStringList& paths);

// Tests: record message boxes instead of showing them, and let Pause return at once.
void SetMessageBoxRecorder(std::function<void(const QString& title, const QString& text)> recorder);
// Tests: the recorder is asked in place of the user and returns a QuestionAnswer.
void SetQuestionBoxRecorder(std::function<int(const QString& title, const QString& text)> recorder);
void SetPauseEnabled(bool enabled);

// Geometry, kind and look of a widget, for tests and layout checks.
enum WidgetKind : int
{
    NoWidget = 0,
    PanelKind,
    LabelKind,
    TextFieldKind,
    EditorKind,
    ListKind,
    ColumnListKind,
    ComboBoxKind,
    PictureKind,
    LinkKind,
    SpinFieldKind,
    ChartKind,
};
struct WidgetInfo
{
    WidgetKind kind = NoWidget;
    WidgetId parent = -1; // the panel, or -1 on the window
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false; // hidden itself (not through its panel)
    bool disabled = false;
    int frontColor = -1, backColor = -1, lineColor = -1; // -1 = never set
    QString text; // a Label's or Link's text as the program set it; a TextField's or Editor's as GetWidgetText reads it
};
WidgetInfo GetWidgetInfo(WidgetId id);
int ItemCount(WidgetId id);
QString ItemText(WidgetId id, int index); // a ColumnList row gives its columns joined by LF
ImageHandle PictureImage(WidgetId id);
int WindowColor(); // -1 until set
QString WindowTitle();
