#ifndef STROKEPICTURE_H
#define STROKEPICTURE_H

#include <QImage>
#include <QList>
#include <QPointF>

// Handwritten strokes drawn as a black-on-white picture of the size a text reader reads best:
// the strokes are scaled so that a typical stroke (about a letter) is some fifty pixels
// tall, whatever the zoom they were written at.
struct StrokePicture
{
    QImage image;
    // The writing looks like one line (its height is under two letters).
    bool singleLine = true;
    // Picture pixels per stroke unit, and where the strokes' top-left corner went.
    double scale = 1.0;
    QPointF offset;

    // A null image when no stroke holds a point.
    static StrokePicture render(const QList<QList<QPointF>> &strokes);
    // Whether every coordinate is a finite number.
    static bool isDrawable(const QList<QPointF> &stroke);
};

#endif // STROKEPICTURE_H
