#ifndef STROKECACHEPOOL_H
#define STROKECACHEPOOL_H

#include <QPoint>
#include <QSize>
#include <QVector>

#include <memory>

class QPixmap;

// Screen-sized front and back buffers lent to the strokes being drawn. Slots are reused, never
// freed, so the pool holds as many pairs as strokes were ever drawn at the same time.
class StrokeCachePool
{
public:
    static StrokeCachePool *instance();

    // Size of every buffer. A new size reallocates the buffers of the free slots at once; a
    // slot still lent keeps its buffers until it comes back, since its stroke draws into them.
    QSize bufferSize() const { return m_bufferSize; }
    void setBufferSize(const QSize &size);

    // Added to item coordinates to address a buffer.
    QPoint offset() const { return m_offset; }
    void setOffset(const QPoint &offset) { m_offset = offset; }

    // Lends the first free slot (appending one when all are lent) to owner; its buffers have
    // the current size but are not cleared.
    int acquire(const void *owner);
    // Takes the slot back when owner still holds it; false otherwise.
    bool release(int slot, const void *owner);

    QPixmap *frontBuffer(int slot) const;
    QPixmap *backBuffer(int slot) const;
    int slotCount() const { return m_slots.size(); }
    bool isInUse(int slot) const;

private:
    struct CacheSlot
    {
        std::unique_ptr<QPixmap> front;
        std::unique_ptr<QPixmap> back;
        const void *owner = nullptr;
    };

    StrokeCachePool() = default;
    void allocate(CacheSlot &slot);

    QVector<std::shared_ptr<CacheSlot>> m_slots;
    QSize m_bufferSize;
    QPoint m_offset;
};

#endif // STROKECACHEPOOL_H
