#ifndef PICTURECACHE_H
#define PICTURECACHE_H

#include <QHash>
#include <QtGlobal>

#include <list>

class BImage;

// The decoded pictures that can be decoded again from their files, the most recently painted
// last. Past the budget the oldest are released, except those on a page that a view shows, so a
// long document keeps only its recent pages' pictures in memory.
class PictureCache
{
public:
    static PictureCache *instance();

    qint64 budget() const { return m_budget; }
    void setBudget(qint64 bytes);
    qint64 decodedBytes() const { return m_bytes; }
    int decodedCount() const { return int(m_order.size()); }

    // The picture was painted or read with so many decoded bytes: it becomes the most recent,
    // and older pictures are released until the budget holds again.
    void touch(BImage *picture, qint64 bytes);
    // The picture has no decoded bytes any more, or goes.
    void forget(BImage *picture);

private:
    struct Entry
    {
        BImage *picture = nullptr;
        qint64 bytes = 0;
    };

    PictureCache() = default;
    void trim(const BImage *keep);

    std::list<Entry> m_order;
    QHash<const BImage *, std::list<Entry>::iterator> m_entries;
    qint64 m_bytes = 0;
    qint64 m_budget = 0;
};

#endif // PICTURECACHE_H
