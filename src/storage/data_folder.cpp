/*
 * Decides on and enters the folder against which every relative path is resolved. ChosenDataFolder
 * takes it from the command-line option or from the user configuration, and EnterDataFolder makes
 * it the current folder. DataFolderInUse only reads back the current folder, so it is the data
 * folder only after EnterDataFolder has succeeded.
 */
#include "storage/data_folder.h"

#include "storage/user_config.h"

#include <QDir>
#include <QFileInfo>

QString ChosenDataFolder(const QString& option, QString* problem)
{
    if (!option.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(option));
    const QString configured = ReadUserConfig().dataFolder;
    if (configured.isEmpty())
        return QString();
    // A relative configured path is refused as well, because where it points would depend on the
    // start folder.
    if (!QDir::isAbsolutePath(configured) || !QFileInfo(configured).isDir()) {
        *problem = QStringLiteral("the data folder %1, chosen in %2, is missing. Connect the drive it is on, or "
                                  "start Trevamo with --data-dir FOLDER and choose another one on the Options page.")
                       .arg(configured, UserConfigPath());
        return QString();
    }
    return QDir::cleanPath(configured);
}

bool EnterDataFolder(const QString& folder, QString* problem)
{
    // An empty folder means staying where the program was started.
    if (folder.isEmpty() || QDir::setCurrent(folder))
        return true;
    *problem = QFileInfo(folder).isDir() ? QStringLiteral("cannot enter the data folder %1").arg(folder)
                                         : QStringLiteral("the data folder %1 does not exist").arg(folder);
    return false;
}

QString DataFolderInUse()
{
    return QDir::current().canonicalPath();
}
