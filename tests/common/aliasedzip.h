#ifndef ALIASEDZIP_H
#define ALIASEDZIP_H

#include <QByteArray>
#include <QStringList>
#include <QtEndian>

// Zip archives whose directory gives one stored entry under more names than its own, as a
// sender does who wants a few kilobytes unpacked again and again. Works on the bytes of any
// classic (non-ZIP64) archive without a comment.
namespace AliasedZip {

// The archive with a further directory record for each of names, each a copy of target's
// record (its sizes, method and the offset of its one local header) under the new name.
// Returns the archive unchanged when it has no entry named target.
inline QByteArray withAliases(const QByteArray &archive, const QString &target,
                              const QStringList &names)
{
    const int end = archive.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > archive.size())
        return archive;
    const char *endRecord = archive.constData() + end;
    const quint16 count = qFromLittleEndian<quint16>(endRecord + 10);
    const quint32 directoryOffset = qFromLittleEndian<quint32>(endRecord + 16);
    const QByteArray wanted = target.toUtf8();
    QByteArray directory = archive.mid(int(directoryOffset), end - int(directoryOffset));
    QByteArray model;
    for (int at = 0; at + 46 <= directory.size();) {
        const char *record = directory.constData() + at;
        const int nameLength = qFromLittleEndian<quint16>(record + 28);
        const int length = 46 + nameLength + qFromLittleEndian<quint16>(record + 30)
                           + qFromLittleEndian<quint16>(record + 32);
        if (directory.mid(at + 46, nameLength) == wanted) {
            // Kept without its extra field and comment: the name is all that changes.
            model = directory.mid(at, 46);
            qToLittleEndian<quint16>(0, model.data() + 30);
            qToLittleEndian<quint16>(0, model.data() + 32);
            break;
        }
        at += length;
    }
    if (model.isEmpty())
        return archive;
    for (const QString &name : names) {
        const QByteArray bytes = name.toUtf8();
        QByteArray record = model;
        qToLittleEndian<quint16>(quint16(bytes.size()), record.data() + 28);
        directory += record + bytes;
    }
    const quint16 total = quint16(count + names.size());
    QByteArray result = archive.left(int(directoryOffset)) + directory;
    QByteArray tail(endRecord, 22);
    qToLittleEndian<quint16>(total, tail.data() + 8);
    qToLittleEndian<quint16>(total, tail.data() + 10);
    qToLittleEndian<quint32>(quint32(directory.size()), tail.data() + 12);
    qToLittleEndian<quint16>(0, tail.data() + 20);
    return result + tail;
}

} // namespace AliasedZip

#endif // ALIASEDZIP_H
