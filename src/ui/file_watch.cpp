// Watching the data folder for changes made by others: a sync tool replaces a file by writing a
// temporary one and renaming it over the old, an editor writes in place. Either shows as one
// FilesChangedEvent once the folder has been quiet for a moment.
#include "ui/layer_state.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int QuietMilliseconds = 300;

struct FileWatch
{
    QPointer<QFileSystemWatcher> watcher;
    QPointer<QTimer> quiet;
    QStringList paths;
};

FileWatch& Watch()
{
    static FileWatch watch;
    return watch;
}

// A file replaced by a rename is a new file: the watcher lost the old one and takes the new one up.
void WatchWhatExists()
{
    FileWatch& watch = Watch();
    const QStringList watched = watch.watcher->files() + watch.watcher->directories();
    QStringList missing;
    for (const QString& path : watch.paths)
        if (!watched.contains(path) && QFileInfo::exists(path))
            missing.append(path);
    if (!missing.isEmpty())
        watch.watcher->addPaths(missing);
}

void OnChange()
{
    Watch().quiet->start();
}

void OnQuiet()
{
    WatchWhatExists();
    const auto& queue = Layer().queue;
    if (std::none_of(queue.begin(), queue.end(), [](const QueuedEvent& e) { return e.kind == FilesChangedEvent; }))
        QueueEvent(FilesChangedEvent);
}

} // namespace

void WatchFiles(const QStringList& paths)
{
    FileWatch& watch = Watch();
    if (!QCoreApplication::instance())
        return;
    if (!watch.watcher) {
        watch.watcher = new QFileSystemWatcher(QCoreApplication::instance());
        watch.quiet = new QTimer(watch.watcher);
        watch.quiet->setSingleShot(true);
        watch.quiet->setInterval(QuietMilliseconds);
        QObject::connect(watch.quiet, &QTimer::timeout, watch.watcher, OnQuiet);
        QObject::connect(watch.watcher, &QFileSystemWatcher::fileChanged, watch.watcher, OnChange);
        QObject::connect(watch.watcher, &QFileSystemWatcher::directoryChanged, watch.watcher, OnChange);
    }
    const QStringList watched = watch.watcher->files() + watch.watcher->directories();
    if (!watched.isEmpty())
        watch.watcher->removePaths(watched);
    watch.quiet->stop();
    watch.paths = paths;
    WatchWhatExists();
}
