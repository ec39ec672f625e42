/*
 * Keeps the unsaved in-memory data as a copy in the state folder. WriteRecoveryCopy writes every
 * data file and then about.txt into recovery.new, and swaps that folder in for recovery.
 * FindRecoveryCopy finishes or discards a swap that was cut off, ReadRecoveryCopy loads the copy,
 * and RemoveRecoveryCopy deletes both folders. A folder counts as complete only when its about.txt
 * holds a readable written time, and about.txt is written last.
 */
#include "storage/recovery_copy.h"

#include "base/state_folder.h"
#include "storage/config.h"
#include "storage/data_files.h"
#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

const QString AboutName = QStringLiteral("about.txt");

QString CopyFolder(const QString& state)
{
    return state + QStringLiteral("/recovery");
}

QString NewFolder(const QString& state)
{
    return state + QStringLiteral("/recovery.new");
}

bool WriteAbout(const QString& folder)
{
    QFile about(folder + u'/' + AboutName);
    const QByteArray text = "Changes not saved in " + QFile::encodeName(QDir::currentPath()) + "\nwritten " +
                            QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
    // Any short write or failed flush gives false. fsync makes the written time durable before the
    // folder is renamed.
    if (!about.open(QIODevice::WriteOnly) || about.write(text) != text.size() || !about.flush())
        return false;
    return ::fsync(about.handle()) == 0;
}

QDateTime WrittenAt(const QString& folder)
{
    QFile about(folder + u'/' + AboutName);
    if (!about.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = about.readAll().split('\n');
    // mid(8) skips "written ". A missing line or an unparsable time gives an invalid QDateTime,
    // which makes the folder incomplete.
    for (const QByteArray& line : lines)
        if (line.startsWith("written "))
            return QDateTime::fromString(QString::fromUtf8(line.mid(8)), Qt::ISODate);
    return {};
}

bool Complete(const QString& folder)
{
    return WrittenAt(folder).isValid();
}

} // namespace

bool WriteRecoveryCopy(const SavedData& data, const AppState& s)
{
    const QString state = WorkingStateFolder();
    if (state.isEmpty())
        return false;
    const QString fresh = NewFolder(state);
    // A recovery.new left by an earlier attempt is discarded first.
    QDir(fresh).removeRecursively();
    if (!MakePrivateFolder(fresh + QStringLiteral("/saved")))
        return false;
    const auto in = [&](const QString& name) { return fresh + u'/' + name; };
    // The chain stops at the first failed write. Because about.txt comes last, a folder marked
    // complete had every file written.
    const bool written =
        WriteHistoryFile(in(HistoryFileName), data.history, s.DayKeys) &&
        WriteExerciseFile(in(ExerciseFileName), data.catalogue) &&
        WritePlanFile(in(PlanFileName), data.plan, s.DayKeys) && WriteNotesFile(in(NotesFileName), data.notes) &&
        WriteProfileFile(in(ProfileFileName), data.profileName, data.profileMotto) &&
        WriteConfigFile(in(ConfigFileName), s.Version, data.language, data.colorSchemeOn, data.backupEvery) &&
        WriteAbout(fresh);
    if (!written) {
        // A partial folder is removed so that it is never taken for a copy.
        QDir(fresh).removeRecursively();
        return false;
    }
    // The folder entries are synced before the rename, so the renamed folder holds its files.
    SyncFolder(fresh + QStringLiteral("/saved"));
    SyncFolder(fresh);
    // Between these two steps only the new copy exists, complete: FindRecoveryCopy puts it in place.
    QDir(CopyFolder(state)).removeRecursively();
    const bool placed = QDir().rename(fresh, CopyFolder(state));
    SyncFolder(state);
    return placed;
}

bool FindRecoveryCopy(QDateTime* writtenAt)
{
    const QString state = WorkingStateFolder(false);
    if (state.isEmpty())
        return false;
    const QString copy = CopyFolder(state);
    const QString fresh = NewFolder(state);
    // A complete recovery.new got past about.txt, so it replaces the old copy here. An incomplete
    // one is discarded.
    if (QFileInfo::exists(fresh)) {
        if (Complete(fresh)) {
            QDir(copy).removeRecursively();
            QDir().rename(fresh, copy);
            SyncFolder(state);
        } else {
            QDir(fresh).removeRecursively();
        }
    }
    if (!Complete(copy))
        return false;
    if (writtenAt)
        *writtenAt = WrittenAt(copy);
    return true;
}

bool ReadRecoveryCopy(AppState& s)
{
    const QString state = WorkingStateFolder(false);
    if (state.isEmpty() || !Complete(CopyFolder(state)))
        return false;
    const auto in = [&](const QString& name) { return CopyFolder(state) + u'/' + name; };
    // Each of these five must be a file. QueryFileSize gives -1 for a missing one and -2 for a
    // folder.
    for (const QString& name : {HistoryFileName, ExerciseFileName, PlanFileName, NotesFileName, ProfileFileName})
        if (QueryFileSize(in(name)) < 0)
            return false;
    // Loading into a scratch state leaves s untouched when any file fails to load. TodayIndex and
    // SelectedDay are carried over before loading.
    AppState copy;
    copy.TodayIndex = s.TodayIndex;
    copy.SelectedDay = s.SelectedDay;
    if (!ReadConfigFile(copy, in(ConfigFileName)) || !LoadExerciseFile(copy, in(ExerciseFileName)) ||
        !LoadHistoryFile(copy, in(HistoryFileName)) || !LoadPlanFile(copy, in(PlanFileName)) ||
        !LoadNotesFile(copy, in(NotesFileName)) || !LoadProfileFile(copy, in(ProfileFileName)))
        return false;
    // Only these fields are taken over, and everything else in s keeps its value.
    s.TrainingHistory = std::move(copy.TrainingHistory);
    s.SelectedWeek = copy.SelectedWeek;
    s.Stats = copy.Stats;
    s.ExerciseCatalogue = std::move(copy.ExerciseCatalogue);
    s.WeeklyPlan = copy.WeeklyPlan;
    s.NotesText = copy.NotesText;
    s.ProfileName = copy.ProfileName;
    s.ProfileMotto = copy.ProfileMotto;
    s.Language = copy.Language;
    s.ColorSchemeOn = copy.ColorSchemeOn;
    s.BackupEvery = copy.BackupEvery;
    return true;
}

void RemoveRecoveryCopy()
{
    const QString state = WorkingStateFolder(false);
    if (state.isEmpty())
        return;
    QDir(NewFolder(state)).removeRecursively();
    // The state folder is synced only when the copy folder was removed.
    if (QDir(CopyFolder(state)).removeRecursively())
        SyncFolder(state);
}
