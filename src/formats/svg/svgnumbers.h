#ifndef SVGNUMBERS_H
#define SVGNUMBERS_H

#include <QString>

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

inline QString truncated(double value)
{
    return QString::number(static_cast<int>(value));
}

} // namespace SvgNumbers

#endif // SVGNUMBERS_H
