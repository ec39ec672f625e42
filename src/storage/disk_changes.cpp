/*
 * Keeps one FileStamp per data file in AppState::DiskStamps and compares each with the file on
 * disk to find changes made by something else. Files found unchanged have their stamps refreshed
 * as they are checked. tmp.txt is handled on its own and a change to it is adopted silently.
 */
#include "storage/disk_changes.h"

void StampDataFiles(AppState& s)
{
    for (int file = 0; file < DataFileCount; ++file)
        StampDataFile(s, DataFile(file));
}

void StampDataFile(AppState& s, DataFile file)
{
    s.DiskStamps[size_t(file)] = StampOf(DataFilePath(file));
}

QList<DataFile> ChangedDataFiles(AppState& s)
{
    QList<DataFile> changed;
    // The loop stops before CounterData, so tmp.txt is never listed as changed.
    for (int file = 0; file < CounterData; ++file) {
        FileStamp& recorded = s.DiskStamps[size_t(file)];
        FileStamp now;
        if (ChangedOnDisk(recorded, DataFilePath(DataFile(file)), &now))
            changed.append(DataFile(file));
        else if (now.exists)
            recorded = now;
    }
    return changed;
}

void TakeOverCounterFile(AppState& s)
{
    FileStamp& recorded = s.DiskStamps[CounterData];
    FileStamp now;
    if (!ChangedOnDisk(recorded, CounterFileName, &now)) {
        if (now.exists)
            recorded = now;
        return;
    }
    // The file is loaded into a scratch state so that only SaveCount is taken over and the
    // TutorialActive of s stays. BackupEvery is copied because LoadCounterFile reads nothing while
    // it is 0.
    AppState other;
    other.BackupEvery = s.BackupEvery;
    if (LoadCounterFile(other) == 1)
        s.SaveCount = other.SaveCount;
    // The new stamp is recorded even when loading failed, so the same change is not looked at
    // again.
    recorded = now;
}
