#include "storage/data_files.h"
#include "storage/text_file.h"

// Backups are never overwritten: a folder of that name counts as taken as well.
QString BackupFileName()
{
    for (int number = 0;; ++number) {
        const QString name = QStringLiteral("saved/backups/history") + QString::number(number) + QStringLiteral(".txt");
        if (QueryFileSize(name) == -1)
            return name;
    }
}
