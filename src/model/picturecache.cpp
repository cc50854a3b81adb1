/*
 * Keeps decoded pictures and page backgrounds in a list, oldest use first, with a hash from object
 * address to list node and running byte totals. A touch moves the object to the end and, past the
 * budget, trims from the front. The cache owns none of these objects, so an object must be
 * forgotten before it is destroyed.
 */
#include "picturecache.h"

#include "bimage.h"
#include "bpage.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace {
// About eight full-HD photos: the pages around the current one switch without a decode.
constexpr qint64 kDefaultBudget = 64LL * 1024 * 1024;

bool isShown(const QGraphicsScene *page)
{
    if (!page)
        return false;
    const QList<QGraphicsView *> views = page->views();
    for (const QGraphicsView *view : views) {
        if (view->isVisible())
            return true;
    }
    return false;
}

bool isShown(const BImage *picture)
{
    return isShown(picture->scene());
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
    // At least 1, because instance() reads a budget of 0 as not set and would put the default
    // back.
    m_budget = qMax<qint64>(1, bytes);
    trim(nullptr);
}

void PictureCache::touch(BImage *picture, qint64 bytes)
{
    add({picture, nullptr, bytes});
}

void PictureCache::forget(BImage *picture)
{
    remove(picture);
}

void PictureCache::touch(BPage *page, qint64 bytes)
{
    add({nullptr, page, bytes});
}

void PictureCache::forget(BPage *page)
{
    remove(page);
}

void PictureCache::add(const Entry &entry)
{
    const void *key = entry.picture ? static_cast<const void *>(entry.picture) : entry.page;
    // Dropping the old entry first keeps one per object, so repeated touches replace its byte
    // count instead of adding to it.
    remove(key);
    m_order.push_back(entry);
    m_entries.insert(key, std::prev(m_order.end()));
    m_bytes += entry.bytes;
    if (entry.page)
        m_backgroundBytes += entry.bytes;
    // The entry just added is exempt, so a picture larger than the whole budget still stays
    // decoded.
    if (m_bytes > m_budget)
        trim(key);
}

void PictureCache::remove(const void *key)
{
    const auto known = m_entries.find(key);
    if (known == m_entries.end())
        return;
    const Entry &entry = *known.value();
    m_bytes -= entry.bytes;
    if (entry.page)
        m_backgroundBytes -= entry.bytes;
    m_order.erase(known.value());
    m_entries.erase(known);
}

void PictureCache::trim(const void *keep)
{
    auto it = m_order.begin();
    while (m_bytes > m_budget && it != m_order.end()) {
        // A copy, since remove() destroys the list node; the iterator likewise steps on before the
        // removal.
        const Entry entry = *it;
        const void *key = entry.picture ? static_cast<const void *>(entry.picture) : entry.page;
        if (key == keep || (entry.picture ? isShown(entry.picture) : isShown(entry.page))) {
            ++it;
            continue;
        }
        ++it;
        remove(key);
        // The picture keeps its file or bytes; it is decoded again when it is painted.
        if (entry.picture)
            entry.picture->releaseDecoded();
        else
            entry.page->releaseDecodedBackground();
    }
}
