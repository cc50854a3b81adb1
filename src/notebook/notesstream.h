#ifndef NOTESSTREAM_H
#define NOTESSTREAM_H

#include "records/bproperties.h"

#include <QByteArray>

// The bytes of a notes file: a big-endian length, then a zlib stream of a data stream holding
// the count of object records and each record as a string map. Reading is bounded, so a
// damaged or hostile file fails cleanly instead of exhausting memory.
class NotesStream
{
public:
    // The framed, compressed bytes of the records, in their order.
    static QByteArray encode(const BPropertiesList &records);
    // False (and no records) when the bytes are not a complete notes stream; error says why.
    static bool decode(const QByteArray &bytes, BPropertiesList *records, QString *error = nullptr);

    // The uncompressed content; false when the container is damaged or larger than the limit.
    static bool uncompress(const QByteArray &bytes, QByteArray *content, QString *error = nullptr);

    // Largest uncompressed content read back (a notebook of pen strokes is far smaller).
    static constexpr qint64 MaxContentBytes = 64 * 1024 * 1024;
    // Most object records read back; the records past it are left out with a log line, since
    // every record becomes an object of the notebook.
    static constexpr int MaxRecords = 5000;
};

#endif // NOTESSTREAM_H
