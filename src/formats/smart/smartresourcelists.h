#ifndef SMARTRESOURCELISTS_H
#define SMARTRESOURCELISTS_H

#include "storage/native/mediapacklist.h"

#include <QString>
#include <QStringList>

// What a SMART Notebook save collects while it writes the pages: the local files to copy into
// each media folder of the package and the entry names of the page documents. Two different
// files of one name get distinct entries in their folder; one file used twice is stored once.
class SmartResourceLists
{
public:
    enum Folder { Images, Sounds, Attachments, Flash, Videos, AnnotationMetadata, Brushes };
    static constexpr int kPackedFolders = Videos + 1;

    // The folder's name in the package ("images").
    static QString folderName(Folder folder);

    // The entry a local file takes in the folder ("images/cat.png"), listing it on first use.
    QString add(Folder folder, const QString &path);
    // The local files of a folder, in the order they were first used.
    const QStringList &files(Folder folder) const;
    // The entries of a folder's files, in the same order.
    QStringList entries(Folder folder) const;
    // Files that were listed but do not exist.
    QStringList missingFiles() const;

    QStringList pages;

private:
    QStringList m_files[Brushes + 1];
    MediaPackList m_names[Brushes + 1];
};

#endif // SMARTRESOURCELISTS_H
