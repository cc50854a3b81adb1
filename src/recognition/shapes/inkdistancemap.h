#ifndef INKDISTANCEMAP_H
#define INKDISTANCEMAP_H

#include <QImage>
#include <QPoint>
#include <QVector>

#include <cstdint>
#include <vector>

// How far a pixel position lies from the ink of a black-on-white picture, counted in square
// rings (Chebyshev distance) as the shape recogniser's bounded ring search counts it: 0 on ink
// away from the first row and column, 1 to 60 for the first ring that holds ink, 120 when
// none of the 60 rings does. Positions outside the picture search the clamped rings.
//
// The distances of one picture are worked out once, for every position at a time, so that
// thousands of look-ups cost no more than the picture's size; each one equals the ring search.
class InkDistanceMap
{
public:
    static constexpr int MaxRing = 60;
    static constexpr int FarDistance = 120;

    // queries are the positions that will be asked for; they decide how far around the
    // picture the map reaches (other positions are still answered, by the ring search).
    InkDistanceMap(const QImage &image, const QVector<QPoint> &queries);

    int distance(const QPoint &position) const;

    // The ring search itself, for a single position.
    static int ringDistance(const QImage &image, int px, int py);
    // Whether the first stored byte of the pixel is 0: black on a black-on-white picture.
    static bool isInk(const QImage &image, int x, int y);
    static int clampCoordinate(int value, int size);

private:
    const QImage m_image;
    int m_width = 0;
    int m_height = 0;
    // How far beyond each side of the picture the map reaches.
    int m_margin = 0;
    int m_stride = 0;
    std::vector<std::uint8_t> m_distances;
};

#endif // INKDISTANCEMAP_H
