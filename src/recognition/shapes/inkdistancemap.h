#ifndef INKDISTANCEMAP_H
#define INKDISTANCEMAP_H

#include <QImage>
#include <QPoint>

#include <vector>

// How far a pixel position lies from the ink of a black-on-white picture, counted in square
// rings (Chebyshev distance) as the shape recogniser's bounded ring search counts it: 0 on ink
// away from the first row and column, 1 to 60 for the first ring that holds ink, 120 when
// none of the 60 rings does. Positions outside the picture search the clamped rings.
//
// The ink of each row is listed once, so that thousands of look-ups cost a few row searches
// each instead of a walk over every ring; each answer equals the ring search's.
class InkDistanceMap
{
public:
    static constexpr int MaxRing = 60;
    static constexpr int FarDistance = 120;

    explicit InkDistanceMap(const QImage &image);

    int distance(const QPoint &position) const;

    // The ring search itself, for a single position.
    static int ringDistance(const QImage &image, int px, int py);
    // Whether the first stored byte of the pixel is 0: black on a black-on-white picture.
    static bool isInk(const QImage &image, int x, int y);
    static int clampCoordinate(int value, int size);

private:
    // Distance along x from px (clamped to cx) to the nearest ink of the row; a column other
    // than cx counts its full distance, since clamped rings meet it only that far out.
    int rowDistance(int row, int px, int cx) const;

    int m_width = 0;
    int m_height = 0;
    // The ink columns of every row, in order: row y holds m_columns[m_rowStart[y]] up to
    // m_columns[m_rowStart[y + 1]].
    std::vector<int> m_rowStart;
    std::vector<int> m_columns;
};

#endif // INKDISTANCEMAP_H
