#include "platformfolders.h"

#include <QDir>
#include <QStandardPaths>

QString PlatformFolders::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString PlatformFolders::programDataFolder()
{
    // The last generic data location is the most machine-wide one (/usr/share on Debian).
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return locations.isEmpty() ? QString() : locations.last();
}

QString PlatformFolders::tempFolder()
{
    return QDir::tempPath();
}
