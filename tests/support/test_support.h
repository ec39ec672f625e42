// Shared test fixtures: a fresh working folder, a pinned date, recorded message boxes.
#pragma once

#include "app/app_state.h"
#include "ui/widgets.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct RecordedMessage
{
    QString title;
    QString text;
};

// A fresh temporary working folder, made the current folder for the test's lifetime, holding
// media/ (the program's pictures), saved/, saved/backups/ and an empty languages/. Message boxes
// are recorded instead of shown and Pause returns at once while it lives. XDG_STATE_HOME,
// XDG_RUNTIME_DIR and XDG_CONFIG_HOME name fresh temporary folders of its own meanwhile (for the
// program it starts too), so the recovery copy, the journal, the locks and trevamo.conf outside the
// working folder are the test's.
class TestWorkdir
{
  public:
    explicit TestWorkdir(bool withMedia = true);
    ~TestWorkdir();
    QString path() const;
    const QList<RecordedMessage>& messages() const;
    void clearMessages();
    void writeFile(const QString& relativePath, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relativePath) const;
    bool exists(const QString& relativePath) const;
    void copyShippedLanguages() const; // languages/*.txt of the source tree
    void stageFreshData() const;       // the data files and ini.ini a new user starts with
    void stageNewUser() const;         // the fresh data set and the shipped language files
    QString statePath() const;         // $XDG_STATE_HOME
    QString configPath() const;        // $XDG_CONFIG_HOME
    // The state folder of this working folder ($XDG_STATE_HOME/trevamo/<key>); "" before it exists.
    QString workingStatePath() const;

  private:
    QTemporaryDir dir_;
    QTemporaryDir state_;
    QTemporaryDir runtime_;
    QTemporaryDir config_;
    QByteArray previousState_;
    QByteArray previousRuntime_;
    QByteArray previousConfig_;
    QString previous_;
    std::shared_ptr<QList<RecordedMessage>> messages_;
};

// Bytes of text as the data files hold them: UTF-16LE, no mark. Use "\r\n" in the text for line ends.
QByteArray Utf16Le(const QString& text);
QString SourceDir(); // the repository root
// Every file below folder (hidden ones too) by its path relative to folder, with its bytes.
QMap<QString, QByteArray> SnapshotFiles(const QString& folder);
// Runs start-up steps into s on the real window (offscreen); the caller pins the date first.
bool StartWindow(AppState& s);
// Handles every queued user event through the dispatch table, without blocking.
void DispatchPending(AppState& s);
// Ends a window test: destroys the widgets and closes any open preferences file.
void StopWindow();
// A left click on a widget of the running window, then its handling.
void ClickWidget(AppState& s, WidgetId id);
// A combo box row chosen as the user does it, then its handling.
void ChooseRow(AppState& s, WidgetId id, int row);
// The texts of the rows of a list or combo box.
QStringList ItemRows(WidgetId id);

struct RunResult
{
    int exitCode = -1;
    bool crashed = false;
    QStringList messages;  // "title|text" per message box
    QStringList questions; // "title|text" per question box
    QString notes;         // what the notes editor showed at the end, when the runner got there
    bool windowOpened = false;
    QString output;
};
// A test run by root runs process as the user nobody, for whom file permissions count; the state and
// runtime folders of the test become nobody's.
void RunAsNobody(QProcess& process);
// Runs the start-up runner in folder with a pinned date (and extra arguments such as "save").
// unprivileged: a test run by root runs it as the user nobody, for whom file permissions count.
RunResult RunProgram(const QString& folder, const QDate& today, const QStringList& arguments = {},
                     bool unprivileged = false);

// The real trevamo run with arguments in folder, without a display, as a script runs it.
struct CommandOutcome
{
    int exitCode = -1; // -1 also when it crashed or did not end within 30 seconds
    QString output;
    QString errors;
};
CommandOutcome RunTrevamo(const QString& folder, const QStringList& arguments);
