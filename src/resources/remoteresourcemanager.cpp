#include "remoteresourcemanager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

namespace {
const QString kDropMimeType = QStringLiteral("application/x-tavrin-resource-item");
constexpr int kMaxItemIdLength = 4096;
constexpr int kMaxSuffixLength = 8;
} // namespace

RemoteResourceManager::RemoteResourceManager(const QString &backendId,
                                             const QString &downloadFolder, QObject *parent)
    : QObject(parent)
    , m_backendId(backendId)
    , m_downloadFolder(downloadFolder)
{
}

RemoteResourceManager::~RemoteResourceManager() = default;

QString RemoteResourceManager::dropMimeType()
{
    return kDropMimeType;
}

bool RemoteResourceManager::isValidItemId(const QString &itemId)
{
    if (itemId.isEmpty() || itemId.size() > kMaxItemIdLength)
        return false;
    for (const QChar c : itemId) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString RemoteResourceManager::localFileFor(const QString &itemId) const
{
    // The name is a digest of the id, so nothing in the id can steer the path; only a short
    // plain suffix is kept, for the file's kind.
    QString name = QString::fromLatin1(
            QCryptographicHash::hash(itemId.toUtf8(), QCryptographicHash::Sha1).toHex());
    const QString lastPart = itemId.section(QRegularExpression(QStringLiteral("[/\\\\?#]")), -1);
    const int dot = lastPart.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString suffix = lastPart.mid(dot + 1);
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]+$"));
        if (!suffix.isEmpty() && suffix.size() <= kMaxSuffixLength
            && plain.match(suffix).hasMatch())
            name += QLatin1Char('.') + suffix.toLower();
    }
    return QDir(m_downloadFolder).filePath(name);
}
