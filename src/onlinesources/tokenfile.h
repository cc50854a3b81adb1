#ifndef TOKENFILE_H
#define TOKENFILE_H

#include <QByteArray>

// The packing of the online sources' token files: a 4-byte big-endian length and a zlib
// stream that inflates to exactly that many bytes.
class TokenFile
{
public:
    // The largest payload a token file may declare; a few strings never come near it.
    static constexpr int kMaxPayload = 64 * 1024;

    static QByteArray pack(const QByteArray &payload);
    // False, with payload untouched, for a file that declares more than kMaxPayload, does not
    // inflate or inflates to another length.
    static bool unpack(const QByteArray &contents, QByteArray *payload);
};

#endif // TOKENFILE_H
