#include "mediapacklist.h"

#include "base/documentitemslog.h"

#include <QDebug>
#include <QFileInfo>

namespace {
// The page description is the package's own first entry; no media file may take its name.
const QString kPageDescription = QStringLiteral("pages.xml");
} // namespace

MediaPackList::MediaPackList()
{
    take(kPageDescription);
}

void MediaPackList::take(const QString &name)
{
    m_takenNames.insert(name.toLower());
}

QString MediaPackList::freeName(const QString &name) const
{
    if (!m_takenNames.contains(name.toLower()))
        return name;
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    // Names are never given back, so every number below the last one found is taken: a
    // lesson of thousands of pictures of one name goes on from there, not from 0 each time.
    int &number = m_nextNumber[name.toLower()];
    for (;; ++number) {
        QString candidate = base + QString::number(number);
        if (!suffix.isEmpty())
            candidate += QLatin1Char('.') + suffix;
        if (!m_takenNames.contains(candidate.toLower())) {
            qCDebug(documentItemsLog).noquote() << "New file name generated:" << candidate;
            return candidate;
        }
    }
}

QString MediaPackList::addFile(const QString &path)
{
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    const auto known = m_nameOfFile.constFind(key);
    if (known != m_nameOfFile.constEnd())
        return known.value();

    const QString name = freeName(info.fileName());
    if (name != info.fileName())
        qCDebug(documentItemsLog).noquote()
                << "Save: duplicate detected for file:" << info.fileName() << "new name:" << name;
    if (!info.isFile() || !info.isReadable())
        m_missing.append(path);
    take(name);
    m_nameOfFile.insert(key, name);
    m_entries.append({name, key, QByteArray(), QImage()});
    return name;
}

QString MediaPackList::addData(const QString &name, const QByteArray &data)
{
    const QString free = freeName(name);
    take(free);
    m_entries.append({free, QString(), data, QImage()});
    return free;
}

QString MediaPackList::addImage(const QString &name, const QImage &image)
{
    const QString free = freeName(name);
    take(free);
    m_entries.append({free, QString(), QByteArray(), image});
    return free;
}
