/*
 * Collects, for each media folder, the local files to pack and the names they take there. Two
 * arrays indexed by folder stand side by side: an ordered list of absolute paths and a pack list
 * that settles the names. Adding a file feeds both, and listing the entries joins them again by
 * path.
 */
#include "smartresourcelists.h"

#include <QFileInfo>

QString SmartResourceLists::folderName(Folder folder)
{
    switch (folder) {
    case Images:
        return QStringLiteral("images");
    case Sounds:
        return QStringLiteral("sounds");
    case Attachments:
        return QStringLiteral("attachments");
    case Flash:
        return QStringLiteral("flash");
    case Videos:
        return QStringLiteral("videos");
    case AnnotationMetadata:
        return QStringLiteral("annotationmetadata");
    case Brushes:
        return QStringLiteral("brush");
    }
    return QString();
}

QString SmartResourceLists::add(Folder folder, const QString &path)
{
    // Both stores compare absolute paths, so a relative and an absolute spelling of one path meet
    // here.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString name = m_names[folder].addFile(absolute);
    if (!m_files[folder].contains(absolute))
        m_files[folder].append(absolute);
    return folderName(folder) + QLatin1Char('/') + name;
}

const QStringList &SmartResourceLists::files(Folder folder) const
{
    return m_files[folder];
}

QStringList SmartResourceLists::entries(Folder folder) const
{
    QStringList result;
    const QList<MediaPackList::Entry> packed = m_names[folder].entries();
    // Walking the path list rather than the pack list keeps the order of first use.
    for (const QString &file : m_files[folder]) {
        for (const MediaPackList::Entry &entry : packed) {
            if (entry.sourcePath == file) {
                result << folderName(folder) + QLatin1Char('/') + entry.name;
                break;
            }
        }
    }
    return result;
}

QStringList SmartResourceLists::missingFiles() const
{
    QStringList missing;
    for (const MediaPackList &names : m_names)
        missing += names.missingFiles();
    return missing;
}
