#include "documentmediafolder.h"

#include "core/settings.h"
#include "model/bdocument.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kFolderTemplate = QStringLiteral("media-XXXXXX");
} // namespace

DocumentMediaFolder::DocumentMediaFolder(BDocument *document)
    : QObject(document)
    , m_dir(QDir(Settings::instance()->tempPath()).filePath(kFolderTemplate))
{
}

DocumentMediaFolder::~DocumentMediaFolder() = default;

DocumentMediaFolder *DocumentMediaFolder::find(BDocument *document)
{
    return document ? document->findChild<DocumentMediaFolder *>(QString(),
                                                                 Qt::FindDirectChildrenOnly)
                    : nullptr;
}

QString DocumentMediaFolder::folderOf(BDocument *document)
{
    if (!document)
        return QString();
    if (DocumentMediaFolder *existing = find(document))
        return existing->m_dir.path();

    auto *folder = new DocumentMediaFolder(document);
    if (!folder->m_dir.isValid()) {
        qWarning() << "Media folder cannot be made:" << folder->m_dir.errorString();
        delete folder;
        return QString();
    }
    document->setMediaFolder(folder->m_dir.path());
    return folder->m_dir.path();
}

void DocumentMediaFolder::release(BDocument *document)
{
    DocumentMediaFolder *folder = find(document);
    if (!folder)
        return;
    if (document->mediaFolder() == folder->m_dir.path())
        document->setMediaFolder(QString());
    delete folder;
}

QString DocumentMediaFolder::freePath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString target = dir.filePath(name);
    const QFileInfo info(name);
    for (int number = 0; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++number) {
        QString candidate = info.completeBaseName() + QString::number(number);
        if (!info.suffix().isEmpty())
            candidate += QLatin1Char('.') + info.suffix();
        target = dir.filePath(candidate);
    }
    return target;
}
