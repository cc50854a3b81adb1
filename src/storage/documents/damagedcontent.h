#ifndef DAMAGEDCONTENT_H
#define DAMAGEDCONTENT_H

#include <QList>
#include <QString>

// What a reader tells the teacher when a file's XML breaks off inside its pages: the objects
// before the fault are kept, the rest of that page could not be read. Every format says it
// the same way, once for the whole file.
class DamagedContent
{
public:
    // The pages are counted from 1, each named once, in order.
    static QString message(const QString &fileName, QList<int> pages);
};

#endif // DAMAGEDCONTENT_H
