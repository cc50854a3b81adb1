#ifndef SVGNUMBERS_H
#define SVGNUMBERS_H

#include <QString>

#include <cmath>
#include <limits>

// The number formats of the SVG dialect. QString::number never follows the user's locale, so
// a decimal comma can never reach a file.
namespace SvgNumbers {

// What a QTextStream writes by default: six significant figures, shortest form.
inline QString plain(double value)
{
    return QString::number(value, 'g', 6);
}

inline QString general(double value, int figures)
{
    return QString::number(value, 'g', figures);
}

inline QString fixed(double value)
{
    return QString::number(value, 'f', 2);
}

// The whole part of a number read from a file, held inside what an int can take: converting
// a value beyond it (or NaN) is undefined behaviour, and a file may write "1e30" anywhere.
inline int clampedInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    if (value <= kLowest)
        return std::numeric_limits<int>::min();
    if (value >= kHighest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

inline QString truncated(double value)
{
    return QString::number(clampedInt(value));
}

} // namespace SvgNumbers

#endif // SVGNUMBERS_H
