/*
 * Fills a file or folder entry from the service's JSON, given as text or as a parsed object; both
 * constructors lead to read(), which calls itself for each entry of a folder.
 */
#include "qdropboxfileinfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QDropboxFileInfo::QDropboxFileInfo(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.trimmed().toUtf8());
    if (document.isObject())
        read(document.object(), 0);
}

QDropboxFileInfo::QDropboxFileInfo(const QJsonObject &object)
{
    read(object, 0);
}

void QDropboxFileInfo::read(const QJsonObject &object, int depth)
{
    // Any JSON object counts as valid, even "{}", since a missing key reads as false or empty
    // text. Text that holds no object never gets here.
    m_valid = true;
    m_isDir = object.value(QStringLiteral("is_dir")).toBool();
    m_path = object.value(QStringLiteral("path")).toString();
    m_icon = object.value(QStringLiteral("icon")).toString();
    m_revision = object.value(QStringLiteral("rev")).toString();
    m_hash = object.value(QStringLiteral("hash")).toString();
    // A folder lists its entries, which list nothing further.
    if (depth > 0)
        return;
    for (const QJsonValue &entry : object.value(QStringLiteral("contents")).toArray()) {
        if (!entry.isObject())
            continue;
        QDropboxFileInfo info;
        info.read(entry.toObject(), depth + 1);
        m_contents.append(info);
    }
}
