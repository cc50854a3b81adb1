#ifndef PAGERECORDS_H
#define PAGERECORDS_H

#include "records/bproperties.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What the page description of a native file holds, copied out of the document so that the
// XML can be written later, in any thread: the metadata, the storage mode, each page's record,
// actions and object records, and the notebook's notes.
struct PageRecords
{
    struct Page
    {
        BProperties record;
        // The page's "actions" element as a small XML document of its own, replayed into the
        // description when it is written.
        QByteArray actions;
        QList<BProperties> objects;
    };

    QList<QPair<QString, QString>> metadata;
    bool internalStorage = true;
    QList<Page> pages;
    bool hasNotes = false;
    QByteArray notes;
};

#endif // PAGERECORDS_H
