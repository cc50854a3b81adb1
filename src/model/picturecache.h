#ifndef PICTURECACHE_H
#define PICTURECACHE_H

#include <QHash>
#include <QtGlobal>

#include <list>

class BImage;
class BPage;

// The decoded pictures that can be decoded again from their files, and the pages' decoded
// background pictures, the most recently painted last. Past the budget the oldest are
// released, except those on a page that a view shows, so a long document keeps only its
// recent pages' pictures in memory.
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
    // The same for a page's background picture, released by the page when it is not shown.
    void touch(BPage *page, qint64 bytes);
    void forget(BPage *page);
    // The decoded bytes the pages' backgrounds hold of decodedBytes().
    qint64 decodedBackgroundBytes() const { return m_backgroundBytes; }

private:
    // One of picture and page.
    struct Entry
    {
        BImage *picture = nullptr;
        BPage *page = nullptr;
        qint64 bytes = 0;
    };

    PictureCache() = default;
    void add(const Entry &entry);
    void remove(const void *key);
    void trim(const void *keep);

    std::list<Entry> m_order;
    QHash<const void *, std::list<Entry>::iterator> m_entries;
    qint64 m_bytes = 0;
    qint64 m_backgroundBytes = 0;
    qint64 m_budget = 0;
};

#endif // PICTURECACHE_H
