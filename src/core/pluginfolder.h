#ifndef PLUGINFOLDER_H
#define PLUGINFOLDER_H

#include <QString>

// Where one of the program's plugins is looked for: a single folder, the program's plugin
// folder (ProgramFolders) until another is set, and never a search path, so nothing from outside
// chooses the code loaded.
class PluginFolder
{
public:
    explicit PluginFolder(const QString &fileName);

    void set(const QString &folder);
    // The plugin's absolute path in that folder.
    QString path() const;

private:
    QString m_fileName;
    QString m_folder;
    bool m_set = false;
};

#endif // PLUGINFOLDER_H
