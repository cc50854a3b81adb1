/*
 * Derives the plugin and data folders from the folder the program lies in. The calls without a
 * parameter pass on the running program's folder; both kinds end in one check of the disk, made
 * again at each call.
 */
#include "programfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kInstalledProgramFolder = QStringLiteral("bin");
const QString kInstalledPluginFolder = QStringLiteral("../lib/tavrin");
const QString kInstalledDataFolder = QStringLiteral("../share/tavrin");

// The installed layout's folder when the program lies in a "bin" folder that has it beside,
// otherwise the program's own folder.
QString installedOrOwn(const QString &programFolder, const QString &installed)
{
    const QDir program(programFolder);
    if (program.dirName() == kInstalledProgramFolder) {
        // For /opt/app/bin the plugins' "../lib/tavrin" becomes /opt/app/lib/tavrin. cleanPath()
        // folds the ".." as text, without following links.
        const QString folder = QDir::cleanPath(program.absoluteFilePath(installed));
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return programFolder;
}
} // namespace

QString ProgramFolders::plugins()
{
    return plugins(QCoreApplication::applicationDirPath());
}

QString ProgramFolders::data()
{
    return data(QCoreApplication::applicationDirPath());
}

QString ProgramFolders::plugins(const QString &programFolder)
{
    return installedOrOwn(programFolder, kInstalledPluginFolder);
}

QString ProgramFolders::data(const QString &programFolder)
{
    return installedOrOwn(programFolder, kInstalledDataFolder);
}
