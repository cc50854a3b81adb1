#include "tokenfile.h"

#include <QtEndian>

#include <zlib.h>

QByteArray TokenFile::pack(const QByteArray &payload)
{
    // qCompress writes the same layout: the length in four big-endian bytes, then the stream.
    return qCompress(payload);
}

bool TokenFile::unpack(const QByteArray &contents, QByteArray *payload)
{
    if (contents.size() < 5)
        return false;
    const quint32 declared = qFromBigEndian<quint32>(contents.constData());
    if (declared > quint32(kMaxPayload))
        return false;
    QByteArray out(int(declared) + 1, Qt::Uninitialized);
    uLongf outLength = uLongf(out.size());
    // One byte of room past the declared length shows a stream that inflates to more.
    const int result = ::uncompress(reinterpret_cast<Bytef *>(out.data()), &outLength,
                                    reinterpret_cast<const Bytef *>(contents.constData() + 4),
                                    uLong(contents.size() - 4));
    if (result != Z_OK || outLength != uLongf(declared))
        return false;
    out.truncate(int(declared));
    *payload = out;
    return true;
}
