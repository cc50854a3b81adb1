/*
 * Answers how many square rings lie between a position and the nearest ink, from column lists
 * gathered once in the constructor. distance() starts at the position's own row and moves
 * outwards, asking rowDistance() for each row, until a further row cannot improve the result. The
 * picture is not needed after construction. ringDistance() gets the same answer straight from a
 * picture, so the two must keep the same border and range rules.
 */
#include "inkdistancemap.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Distances are looked for up to one past the last ring; anything larger is no ink in reach.
constexpr int kCap = InkDistanceMap::MaxRing + 1;

// The limits are uneven: column 0 and row 0 are not inside, but the last column and row are.
bool strictlyInside(int x, int y, int width, int height)
{
    return 0 < x && x < width && 0 < y && y < height;
}
} // namespace

InkDistanceMap::InkDistanceMap(const QImage &image)
    : m_width(image.width())
    , m_height(image.height())
{
    // Zero sizes mark an empty map. The row lists stay empty too, so distance() must test the
    // width before it touches them.
    if (image.isNull() || m_width <= 0 || m_height <= 0) {
        m_width = 0;
        m_height = 0;
        return;
    }
    const uchar *bits = image.constBits();
    const std::size_t bytesPerLine = std::size_t(image.bytesPerLine());
    const int depth = image.depth();
    m_rowStart.reserve(std::size_t(m_height) + 1);
    for (int y = 0; y < m_height; ++y) {
        m_rowStart.push_back(int(m_columns.size()));
        const uchar *line = bits + std::size_t(y) * bytesPerLine;
        if (depth == 8) {
            for (int x = 0; x < m_width; ++x) {
                if (line[x] == 0)
                    m_columns.push_back(x);
            }
        } else {
            for (int x = 0; x < m_width; ++x) {
                // The byte offset follows from the depth: at 32 bits, column 3 reads byte 12, the
                // first of its pixel.
                if (line[std::size_t(x) * depth / 8] == 0)
                    m_columns.push_back(x);
            }
        }
    }
    // The closing entry gives the last row an end, so rowDistance() can read row + 1 for every
    // valid row.
    m_rowStart.push_back(int(m_columns.size()));
}

int InkDistanceMap::rowDistance(int row, int px, int cx) const
{
    const auto begin = m_columns.begin() + m_rowStart[row];
    const auto end = m_columns.begin() + m_rowStart[row + 1];
    // Columns are sorted, so only the first ink at or after cx and the one before it can be
    // nearest. With ink at 2 and 9 and px = cx = 5, the distances are 4 and 3, and the result is
    // 3.
    const auto next = std::lower_bound(begin, end, cx);
    if (next != end && *next == cx)
        return 0;
    int nearest = kCap;
    if (next != end)
        nearest = std::min(nearest, std::abs(*next - px));
    if (next != begin)
        nearest = std::min(nearest, std::abs(*(next - 1) - px));
    return nearest;
}

int InkDistanceMap::distance(const QPoint &position) const
{
    if (m_width == 0)
        return FarDistance;
    const int px = position.x();
    const int py = position.y();
    const int cx = std::clamp(px, 0, m_width - 1);
    const int cy = std::clamp(py, 0, m_height - 1);
    // The clamped rings reach the rows as copies of the border rows and columns reaching
    // outwards: the nearest ink over all rows, nearest rows first.
    int best = rowDistance(cy, px, cx);
    const int outside = std::abs(py - cy);
    // A row k steps from cy is at least k + outside rings away, so the search ends once that
    // reaches best. With ink only at (5, 8) and a start at (5, 5), best drops from 61 to 3 at k =
    // 3, and k = 4 ends the loop.
    for (int k = 1; k + outside < best; ++k) {
        bool inRange = false;
        for (int row : {cy - k, cy + k}) {
            if (row < 0 || row >= m_height)
                continue;
            inRange = true;
            const int dy = std::abs(py - row);
            // A ring is square, so the larger of the row and column distances is the ring that
            // meets the ink.
            if (dy < best)
                best = std::min(best, std::max(dy, rowDistance(row, px, cx)));
        }
        if (!inRange)
            break;
    }
    // Only a position well inside may sit on ink at distance 0; the first row and column and
    // everything outside start their search at the first ring.
    if (!strictlyInside(px, py, m_width, m_height))
        best = std::max(best, 1);
    return best > MaxRing ? FarDistance : best;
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
        // Top and bottom edges include the corners, so the side loop below leaves them out.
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

// The size must be at least 1, as std::clamp needs ordered limits; ringDistance() returns early on
// empty pictures for that reason.
int InkDistanceMap::clampCoordinate(int value, int size)
{
    return std::clamp(value, 0, size - 1);
}
