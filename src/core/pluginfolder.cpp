/*
 * Joins a fixed file name to one folder, asking ProgramFolders on each call until set() has given
 * another, even empty.
 */
#include "pluginfolder.h"

#include "programfolders.h"

#include <QDir>

PluginFolder::PluginFolder(const QString &fileName)
    : m_fileName(fileName)
{
}

void PluginFolder::set(const QString &folder)
{
    m_folder = folder;
    m_set = true;
}

QString PluginFolder::path() const
{
    const QString folder = m_set ? m_folder : ProgramFolders::plugins();
    return QDir(folder).absoluteFilePath(m_fileName);
}
