/*
 * Converts pictures to black, white or grey by comparing each pixel's grey value with a limit. The
 * three simple filters hand a small function to mapPixels, which prepares the image and applies it
 * to every pixel. The adaptive filter first builds a table of running sums, so that the mean of a
 * window of any size costs four lookups.
 */
#include "imagethreshold.h"

#include <QImage>
#include <QVector>

#include <algorithm>

namespace {
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// The weights add up to 32, so the result stays within 0 to 255: white gives 255 and pure red 2805
// / 32 = 87.
inline int greyOf(QRgb pixel)
{
    return (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
}

inline QRgb grey(int v)
{
    return qRgb(v, v, v);
}

// Other formats are converted first, so that the loops below may read 32-bit rows.
bool prepare(QImage &image)
{
    if (image.isNull())
        return false;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

template<typename Map>
void mapPixels(QImage &image, Map map)
{
    if (!prepare(image))
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = map(greyOf(row[x]));
    }
}
} // namespace

void thresholdBinary(QImage &image, int threshold, bool inverted)
{
    mapPixels(image, [threshold, inverted](int v) {
        // The comparison with inverted acts as an exclusive or. With threshold 128, grey 200 turns
        // white, or black when inverted; grey 128 itself counts as not above.
        return (v > threshold) != inverted ? kWhite : kBlack;
    });
}

void thresholdTruncate(QImage &image, int threshold)
{
    // Only the low eight bits count, so 255 leaves the grey values as they are and 300 acts like
    // 44.
    const int limit = threshold & 0xff;
    mapPixels(image, [limit](int v) { return grey(std::min(v, limit)); });
}

void thresholdToZero(QImage &image, int threshold, bool inverted)
{
    // With threshold 100 and inverted set, grey 150 stays and 80 turns black; without it, 80 stays
    // and 150 turns black.
    mapPixels(image, [threshold, inverted](int v) {
        if (inverted)
            return v > threshold ? grey(v) : kBlack;
        return v > threshold ? kBlack : grey(v);
    });
}

void thresholdAdaptive(QImage &image, double t, int windowDivisor)
{
    if (!prepare(image) || windowDivisor <= 0)
        return;
    const int width = image.width();
    const int height = image.height();
    // Unsigned sums wrap; the four-corner differences stay exact for any real window.
    // Built row by row, in the order the picture lies in memory.
    QVector<quint32> integral(width * height);
    quint32 *sums = integral.data();
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        quint32 *out = sums + qsizetype(y) * width;
        const quint32 *above = y > 0 ? out - width : nullptr;
        quint32 rowSum = 0;
        for (int x = 0; x < width; ++x) {
            rowSum += quint32(greyOf(line[x]));
            // Each entry holds the sum of all grey values from the top left corner up to and
            // including (x, y).
            out[x] = (above ? above[x] : 0) + rowSum;
        }
    }
    const auto at = [sums, width](int x, int y) { return sums[qsizetype(y) * width + x]; };
    const int half = width / windowDivisor;
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int y1 = std::max(y - half, 0);
        const int y2 = std::min(y + half, height - 1);
        for (int x = 0; x < width; ++x) {
            const int x1 = std::max(x - half, 0);
            const int x2 = std::min(x + half, width - 1);
            // The subtraction below leaves out column x1 and row y1, so the count does as well:
            // for x1 = 8 and x2 = 12 it takes columns 9 to 12, which is four.
            const int count = (x2 - x1) * (y2 - y1);
            const quint32 sum = at(x2, y2) + at(x1, y1) - at(x2, y1) - at(x1, y2);
            const int v = greyOf(row[x]);
            // Multiplying by count avoids a division by zero: an empty window compares 0 with 0
            // and gives white. With t = 0.15 and a mean of 200 the limit is 170, so 160 turns
            // black and 180 white.
            row[x] = double(sum) * (1.0 - t) > double(v) * count ? kBlack : kWhite;
        }
    }
}
