/*
 * Splits a file name into number and ending, and collects the tag offsets and media endings found
 * for that file.
 */
#include "flipchartrecord.h"

FlipchartRecord::FlipchartRecord(const QString &name, qint16 kind, bool synthetic)
    : extension(name)
    , kind(kind > 0 ? kind : 0)
    , synthetic(synthetic)
{
    // "12.io" gives number 12 and ending "io"; a name of one part stays whole as the ending, with
    // number 0.
    const QStringList parts = name.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() > 1) {
        extension = parts.last();
        bool ok = false;
        const quint32 value = parts.first().toUInt(&ok, 10);
        number = ok ? value : 0;
    }
}

void FlipchartRecord::addField(qint32 tag, qint64 position)
{
    // A multimap puts the new entry after the equal keys: the order the records were found in.
    fields.emplace(tag, position);
}

void FlipchartRecord::appendMedia(const QString &ending)
{
    if (synthetic) {
        mediaList += ending;
        return;
    }
    // Both ".png" and "png" add ",png"; mediaEndings skips the empty part before the first comma.
    QString plain = ending;
    if (plain.startsWith(QLatin1Char('.')))
        plain.remove(0, 1);
    mediaList += QLatin1Char(',') + plain;
}

QStringList FlipchartRecord::mediaEndings() const
{
    return mediaList.split(QLatin1Char(','), Qt::SkipEmptyParts);
}
