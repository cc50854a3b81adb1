/*
 * Lends pairs of pixmaps to owners by slot number. A slot is free while its owner is null, and
 * since slots are never removed, a number stays valid for the process's life. Buffers are made
 * when a slot is added, or when a free one has the wrong size.
 */
#include "strokecachepool.h"

#include <QDebug>
#include <QPixmap>

StrokeCachePool *StrokeCachePool::instance()
{
    // Kept until the process ends: strokes may still give their slots back during shutdown.
    static StrokeCachePool *pool = new StrokeCachePool();
    return pool;
}

void StrokeCachePool::allocate(CacheSlot &slot)
{
    slot.front = std::make_unique<QPixmap>(m_bufferSize);
    slot.back = std::make_unique<QPixmap>(m_bufferSize);
    if (slot.front->isNull())
        qDebug() << "Error: failed to create cache front buffer.";
    if (slot.back->isNull())
        qDebug() << "Error: failed to create cache back buffer.";
}

void StrokeCachePool::setBufferSize(const QSize &size)
{
    m_bufferSize = size;
    for (const std::shared_ptr<CacheSlot> &slot : qAsConst(m_slots)) {
        if (!slot->owner && (!slot->front || slot->front->size() != size))
            allocate(*slot);
    }
}

int StrokeCachePool::acquire(const void *owner)
{
    for (int i = 0; i < m_slots.size(); ++i) {
        CacheSlot &slot = *m_slots.at(i);
        if (slot.owner)
            continue;
        slot.owner = owner;
        // A slot that was lent during a size change comes back with its old buffers; they are
        // replaced here, at the next loan.
        if (!slot.front || slot.front->size() != m_bufferSize)
            allocate(slot);
        return i;
    }
    auto slot = std::make_shared<CacheSlot>();
    slot->owner = owner;
    allocate(*slot);
    // Slots are held by shared pointer because QVector needs copyable elements, which the
    // unique_ptr members rule out.
    m_slots.append(slot);
    return m_slots.size() - 1;
}

bool StrokeCachePool::release(int slot, const void *owner)
{
    // A null owner is refused explicitly, since it would match the null owner of a free slot and
    // report a release.
    if (slot < 0 || slot >= m_slots.size() || m_slots.at(slot)->owner != owner || !owner)
        return false;
    m_slots.at(slot)->owner = nullptr;
    return true;
}

QPixmap *StrokeCachePool::frontBuffer(int slot) const
{
    return slot >= 0 && slot < m_slots.size() ? m_slots.at(slot)->front.get() : nullptr;
}

QPixmap *StrokeCachePool::backBuffer(int slot) const
{
    return slot >= 0 && slot < m_slots.size() ? m_slots.at(slot)->back.get() : nullptr;
}

bool StrokeCachePool::isInUse(int slot) const
{
    return slot >= 0 && slot < m_slots.size() && m_slots.at(slot)->owner;
}
