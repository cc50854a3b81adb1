/*
 * Translates references both ways between a page and its package: reading hands the reference to
 * the SmartFile for extraction, writing picks a folder by object type and registers the file with
 * the resource lists.
 */
#include "smartiriresolver.h"

#include "records/toolselection.h"
#include "smartfile.h"
#include "smartresourcelists.h"

#include <QFileInfo>
#include <QUrl>

SmartIriResolver::SmartIriResolver(SmartFile *file, SmartResourceLists *lists)
    : m_file(file)
    , m_lists(lists)
{
}

QString SmartIriResolver::resolve(const QString &reference, const QString &id)
{
    Q_UNUSED(id)
    if (!m_file || reference.isEmpty())
        return QString();
    return m_file->extractEntry(reference);
}

QString SmartIriResolver::toIri(const QString &localPath, int objectType)
{
    // Audio and video may play from an address: that is no file to pack.
    const QString scheme = QUrl(localPath).scheme();
    // A one-letter scheme is a Windows drive: "C:/a.png" parses with scheme "c" and must still be
    // packed, while "https" returns unchanged.
    if (scheme.size() > 1 && scheme.compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return localPath;
    SmartResourceLists::Folder folder;
    switch (objectType) {
    case ToolSelection::T_IMAGE:
        folder = SmartResourceLists::Images;
        break;
    case ToolSelection::T_AUDIO_VLC:
        folder = SmartResourceLists::Sounds;
        break;
    case ToolSelection::T_VIDEO_VLC:
        folder = SmartResourceLists::Videos;
        break;
    default:
        // Other types are never added to the lists; "/tmp/a.pdf" just gives "/a.pdf".
        return QLatin1Char('/') + QFileInfo(localPath).fileName();
    }
    if (m_lists)
        return m_lists->add(folder, localPath);
    // Without lists nothing is registered, and files of the same name from different directories
    // get the same reference.
    return SmartResourceLists::folderName(folder) + QLatin1Char('/')
           + QFileInfo(localPath).fileName();
}
