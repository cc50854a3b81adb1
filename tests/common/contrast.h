#ifndef CONTRAST_H
#define CONTRAST_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <cmath>

// Readability of what a widget shows, measured on its rendered pixels: the most common colour
// of an area is its background, the pixel farthest from it in luminance its ink (text or
// icon), and their contrast ratio is the one the web's accessibility guidelines use (1 to 21;
// 4.5 reads well, 3 is the least for large text and icons).
namespace Contrast {

inline double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel))
           + 0.0722 * channel(qBlue(pixel));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

inline QRgb background(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    return common;
}

// The contrast of the area's ink against its background; 1 when it shows one colour only.
inline double ofArea(const QImage &picture, const QRect &area)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = background(image, area);
    double best = 1.0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = qMax(best, ratio(ground, image.pixel(x, y)));
    }
    return best;
}

inline double ofImage(const QImage &image)
{
    return ofArea(image, image.rect());
}

} // namespace Contrast

#endif // CONTRAST_H
