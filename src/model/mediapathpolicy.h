#ifndef MEDIAPATHPOLICY_H
#define MEDIAPATHPOLICY_H

#include <QString>
#include <QStringList>

// Which local files records may make the program read. Records come from documents and
// from peers, so a picture they name is read only from the program's temporary folder, from
// the media folder of an open document, or from the built-in resources.
class MediaPathPolicy
{
public:
    static bool isAllowed(const QString &path);
    // The media folders of open documents; each document adds its own and removes it again.
    static void addMediaFolder(const QString &folder);
    static void removeMediaFolder(const QString &folder);
    static QStringList mediaFolders();
};

#endif // MEDIAPATHPOLICY_H
