#ifndef INKFORMGEOMETRY_H
#define INKFORMGEOMETRY_H

#include <QPointF>

// Directions and distances the sketch recognisers share. Screen y grows downwards, so
// angles grow clockwise on screen.

// Radians: 0 when `to` lies to the right of `from`, pi/2 below, -pi/2 above, -pi to the left.
double directionAngle(QPointF from, QPointF to);
// The angle in degrees within (0, 360]: about 90 downwards, 180 to the left, 270 upwards and
// 360 (never 0) to the right.
double directionDegrees(double angle);
// The difference of two directions in whole degrees, 0 to 180, across the 360/0 seam.
double degreeDifference(double a, double b);
double pointDistance(QPointF a, QPointF b);

#endif // INKFORMGEOMETRY_H
