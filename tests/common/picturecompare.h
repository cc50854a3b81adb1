#ifndef PICTURECOMPARE_H
#define PICTURECOMPARE_H

#include <QImage>
#include <QSize>

#include <cstdlib>

// Two pictures of the same size compared in blocks of 4 x 4 pixels, so that edges smoothed a
// little differently even out: how many blocks differ by more than the limit in a channel.
namespace PictureCompare {

inline int differingBlocks(const QImage &a, const QImage &b, int channelLimit)
{
    constexpr int block = 4;
    const QSize reduced = a.size() / block;
    const QImage x = a.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            if (std::abs(qRed(p) - qRed(q)) > channelLimit
                || std::abs(qGreen(p) - qGreen(q)) > channelLimit
                || std::abs(qBlue(p) - qBlue(q)) > channelLimit)
                ++count;
        }
    }
    return count;
}

} // namespace PictureCompare

#endif // PICTURECOMPARE_H
