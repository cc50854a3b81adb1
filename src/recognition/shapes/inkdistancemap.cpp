#include "inkdistancemap.h"

#include <algorithm>

namespace {
// Beyond this margin every clamped ring of a far position meets the same pixels as at the
// margin itself: the map reaches no further.
constexpr int kFullMargin = InkDistanceMap::MaxRing + 2;
// Distances are kept up to one past the last ring; anything larger is no ink in reach.
constexpr std::uint8_t kCap = InkDistanceMap::MaxRing + 1;

bool strictlyInside(int x, int y, int width, int height)
{
    return 0 < x && x < width && 0 < y && y < height;
}
} // namespace

InkDistanceMap::InkDistanceMap(const QImage &image, const QVector<QPoint> &queries)
    : m_image(image)
    , m_width(image.width())
    , m_height(image.height())
{
    if (image.isNull() || m_width <= 0 || m_height <= 0)
        return;
    for (const QPoint &p : queries) {
        const int outside
                = std::max({-p.x(), p.x() - (m_width - 1), -p.y(), p.y() - (m_height - 1)});
        m_margin = std::max(m_margin, outside);
    }
    m_margin = std::min(m_margin, kFullMargin);
    m_stride = m_width + 2 * m_margin;
    const int rows = m_height + 2 * m_margin;
    m_distances.assign(std::size_t(m_stride) * std::size_t(rows), kCap);

    // The ring search clamps its rings into the picture, which is the same as repeating the
    // border rows and columns outwards.
    std::vector<std::uint8_t> start(std::size_t(m_stride), kCap);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_stride; ++x)
            start[x] = isInk(image, clampCoordinate(x - m_margin, m_width), y) ? 0 : kCap;
        const int first = y == 0 ? 0 : y + m_margin;
        const int last = y == m_height - 1 ? rows - 1 : y + m_margin;
        for (int row = first; row <= last; ++row)
            std::copy(start.begin(), start.end(),
                      m_distances.begin() + std::size_t(row) * m_stride);
    }

    // Two sweeps over the 3 x 3 neighbourhood give the exact square-ring distance.
    const auto fromRow = [this](std::uint8_t *row, const std::uint8_t *other) {
        for (int x = 0; x < m_stride; ++x) {
            std::uint8_t nearest = other[x];
            if (x > 0)
                nearest = std::min(nearest, other[x - 1]);
            if (x + 1 < m_stride)
                nearest = std::min(nearest, other[x + 1]);
            row[x] = std::min<std::uint8_t>(row[x], nearest + 1);
        }
    };
    for (int y = 0; y < rows; ++y) {
        std::uint8_t *row = m_distances.data() + std::size_t(y) * m_stride;
        if (y > 0)
            fromRow(row, row - m_stride);
        for (int x = 1; x < m_stride; ++x)
            row[x] = std::min<std::uint8_t>(row[x], row[x - 1] + 1);
    }
    for (int y = rows - 1; y >= 0; --y) {
        std::uint8_t *row = m_distances.data() + std::size_t(y) * m_stride;
        if (y + 1 < rows)
            fromRow(row, row + m_stride);
        for (int x = m_stride - 2; x >= 0; --x)
            row[x] = std::min<std::uint8_t>(row[x], row[x + 1] + 1);
    }
}

int InkDistanceMap::distance(const QPoint &position) const
{
    if (m_distances.empty())
        return FarDistance;
    const int px = position.x();
    const int py = position.y();
    const bool covered = px >= -m_margin && px < m_width + m_margin && py >= -m_margin
                         && py < m_height + m_margin;
    if (!covered && m_margin < kFullMargin)
        return ringDistance(m_image, px, py);
    const int x = std::clamp(px, -m_margin, m_width - 1 + m_margin) + m_margin;
    const int y = std::clamp(py, -m_margin, m_height - 1 + m_margin) + m_margin;
    int d = m_distances[std::size_t(y) * m_stride + x];
    // Only a position well inside may sit on ink at distance 0; the first row and column and
    // everything outside start their search at the first ring.
    if (!strictlyInside(px, py, m_width, m_height))
        d = std::max(d, 1);
    return d > MaxRing ? FarDistance : d;
}

int InkDistanceMap::ringDistance(const QImage &image, int px, int py)
{
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || width <= 0 || height <= 0)
        return FarDistance;
    if (strictlyInside(px, py, width, height) && isInk(image, px, py))
        return 0;
    const auto inkAt = [&](int x, int y) {
        return isInk(image, clampCoordinate(x, width), clampCoordinate(y, height));
    };
    for (int i = 1; i <= MaxRing; ++i) {
        for (int x = px - i; x <= px + i; ++x) {
            if (inkAt(x, py - i) || inkAt(x, py + i))
                return i;
        }
        for (int y = py - i + 1; y <= py + i - 1; ++y) {
            if (inkAt(px - i, y) || inkAt(px + i, y))
                return i;
        }
    }
    return FarDistance;
}

bool InkDistanceMap::isInk(const QImage &image, int x, int y)
{
    const uchar *bits = image.constBits();
    return bits[std::size_t(y) * image.bytesPerLine() + std::size_t(x) * image.depth() / 8] == 0;
}

int InkDistanceMap::clampCoordinate(int value, int size)
{
    return std::clamp(value, 0, size - 1);
}
