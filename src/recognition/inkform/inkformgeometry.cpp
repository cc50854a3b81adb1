/*
 * Computes directions, direction differences and distances between points; directionAngle() feeds
 * directionDegrees(), whose results degreeDifference() can compare.
 */
#include "inkformgeometry.h"

#include <QLineF>

#include <cmath>

namespace {
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;
} // namespace

double directionAngle(QPointF from, QPointF to)
{
    return std::atan2(to.x() - from.x(), from.y() - to.y()) - kHalfPi;
}

double directionDegrees(double angle)
{
    return (angle > 0 ? angle : angle + kTwoPi) * 360.0 / kTwoPi;
}

double degreeDifference(double a, double b)
{
    // Whole degrees, so that 10.9 and 10 count as the same direction.
    const int d = static_cast<int>(std::fabs(a - b));
    // For 350 and 10, d is 340 and (520 % 360) - 180 is -20, so 20 is returned.
    const int r = ((d + 180) % 360) - 180;
    return std::abs(r);
}

double pointDistance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}
