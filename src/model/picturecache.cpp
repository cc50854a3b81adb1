#include "picturecache.h"

#include "bimage.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace {
// About eight full-HD photos: the pages around the current one switch without a decode.
constexpr qint64 kDefaultBudget = 64LL * 1024 * 1024;

bool isShown(const BImage *picture)
{
    const QGraphicsScene *page = picture->scene();
    if (!page)
        return false;
    const QList<QGraphicsView *> views = page->views();
    for (const QGraphicsView *view : views) {
        if (view->isVisible())
            return true;
    }
    return false;
}
} // namespace

PictureCache *PictureCache::instance()
{
    static PictureCache cache;
    if (cache.m_budget == 0)
        cache.m_budget = kDefaultBudget;
    return &cache;
}

void PictureCache::setBudget(qint64 bytes)
{
    m_budget = qMax<qint64>(1, bytes);
    trim(nullptr);
}

void PictureCache::touch(BImage *picture, qint64 bytes)
{
    const auto known = m_entries.find(picture);
    if (known != m_entries.end()) {
        m_bytes -= known.value()->bytes;
        m_order.erase(known.value());
        m_entries.erase(known);
    }
    m_order.push_back({picture, bytes});
    m_entries.insert(picture, std::prev(m_order.end()));
    m_bytes += bytes;
    if (m_bytes > m_budget)
        trim(picture);
}

void PictureCache::forget(BImage *picture)
{
    const auto known = m_entries.find(picture);
    if (known == m_entries.end())
        return;
    m_bytes -= known.value()->bytes;
    m_order.erase(known.value());
    m_entries.erase(known);
}

void PictureCache::trim(const BImage *keep)
{
    auto it = m_order.begin();
    while (m_bytes > m_budget && it != m_order.end()) {
        BImage *picture = it->picture;
        if (picture == keep || isShown(picture)) {
            ++it;
            continue;
        }
        m_bytes -= it->bytes;
        m_entries.remove(picture);
        it = m_order.erase(it);
        // The picture keeps its file; it is decoded again when it is painted.
        picture->releaseDecoded();
    }
}
