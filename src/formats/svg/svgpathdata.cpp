/*
 * Turns SVG path data into drawing calls on a QPainterPath, and separately turns a text of
 * coordinate pairs into points. parsePathData walks the string once with a position that the
 * number readers advance by reference: it takes a letter, gathers the numbers behind it and uses
 * them up group by group. Arcs pass through arcToCubics, which finds the centre where the ellipse
 * is a unit circle, and then arcSegmentToCubic, which maps each piece back as one cubic. Nothing
 * is kept between calls; the current point, subpath start and last control point are locals of
 * parsePathData.
 */
#include "svgpathdata.h"

#include "svgnumbers.h"

#include <QDebug>
#include <QPainterPath>
#include <QVector>

#include <cmath>

namespace {
constexpr int kNumberBufferSize = 255;
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kFullTurn = 6.283185307179586;
// A little more than a quarter turn, so that an exact quarter arc stays one piece.
constexpr double kLargestPiece = 1.5717963267948964;
// This is 8/3. For a quarter turn it gives 8/3 * sin²(22.5°) / sin(45°) = 0.5523, the usual handle
// length for a quarter circle.
constexpr double kCubicArcFactor = 2.6666666666666665;

// Limited to ASCII, unlike QChar::isDigit, because the figures are later narrowed to char and
// computed with c - '0'.
inline bool isFigure(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

inline void skipSpaces(const QChar *&position, const QChar *end)
{
    while (position < end && position->isSpace())
        ++position;
}

// parseNumber consumes at least one character for each start accepted here, which is what lets the
// loop in parseNumberList end.
inline bool startsNumber(QChar c)
{
    return isFigure(c) || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
}

// The number as the C locale's decimal conversion reads it; an exponent without figures is
// left out rather than spoiling the whole number.
double convertText(QByteArray text)
{
    bool ok = false;
    double value = text.toDouble(&ok);
    while (!ok && !text.isEmpty()) {
        const char last = text.at(text.size() - 1);
        // "12e-" loses '-' and then 'e' and gives 12. A text that ends in a figure and still
        // fails, such as "1e999", which is beyond a double, gives 0.
        if (last != 'e' && last != 'E' && last != '+' && last != '-' && last != '.')
            break;
        text.chop(1);
        value = text.toDouble(&ok);
    }
    return ok ? value : 0.0;
}

bool isRelative(QChar command)
{
    return command.unicode() >= 'a' && command.unicode() <= 'z';
}
} // namespace

// Reads one number and leaves position on the first character it did not take, so numbers need no
// separator where the grammar already splits them: "10-5" gives 10 and -5, "1.5.5" gives 1.5 and
// .5. It skips no leading spaces, and a sign or point without figures yields 0.
double parseNumber(const QChar *&position, const QChar *end)
{
    char buffer[kNumberBufferSize + 1];
    int length = 0;
    bool exponent = false;
    // Returns false once the buffer is full, so that the conditions using it do not advance past a
    // character that was not stored. The spare byte in the buffer is for the terminator.
    auto take = [&](QChar c) {
        if (length >= kNumberBufferSize)
            return false;
        buffer[length++] = static_cast<char>(c.unicode());
        return true;
    };

    if (position < end && *position == QLatin1Char('-')) {
        take(*position);
        ++position;
    } else if (position < end && *position == QLatin1Char('+')) {
        ++position;
    }
    while (position < end && isFigure(*position) && take(*position))
        ++position;
    if (position < end && *position == QLatin1Char('.') && take(*position))
        ++position;
    while (position < end && isFigure(*position) && take(*position))
        ++position;
    // The letter is consumed even if no figures follow it; convertText then drops it from the
    // value.
    if (position < end && (*position == QLatin1Char('e') || *position == QLatin1Char('E'))
        && take(*position)) {
        exponent = true;
        ++position;
        if (position < end && (*position == QLatin1Char('-') || *position == QLatin1Char('+'))
            && take(*position))
            ++position;
        while (position < end && isFigure(*position) && take(*position))
            ++position;
    }
    buffer[length] = '\0';

    // Fewer than ten characters cannot overflow the integer, and a double holds it exactly.
    // "-12.5" becomes 125 with one decimal, then 12.5, and gets its sign at the end from the first
    // character.
    if (!exponent && length < 10) {
        // Short plain numbers are the common case: add the figures up instead of converting.
        qint64 integer = 0;
        int decimals = 0;
        bool afterPoint = false;
        for (int i = 0; i < length; ++i) {
            const char c = buffer[i];
            if (c == '.') {
                afterPoint = true;
            } else if (c >= '0' && c <= '9') {
                integer = integer * 10 + (c - '0');
                if (afterPoint)
                    ++decimals;
            }
        }
        double value = static_cast<double>(integer);
        for (int i = 0; i < decimals; ++i)
            value /= 10.0;
        return length > 0 && buffer[0] == '-' ? -value : value;
    }
    return convertText(QByteArray(buffer, length));
}

// Appends without clearing, so the caller empties the list first. One comma with spaces around it
// may separate two numbers; a second comma, or anything else that cannot start a number, ends the
// list.
void parseNumberList(const QChar *&position, const QChar *end, SvgNumberList &numbers)
{
    skipSpaces(position, end);
    while (position < end && startsNumber(*position)) {
        numbers.append(parseNumber(position, end));
        skipSpaces(position, end);
        if (position < end && *position == QLatin1Char(','))
            ++position;
        skipSpaces(position, end);
    }
}

// Returns false at the first unknown letter that has numbers behind it; whatever was drawn before
// that stays in path. A letter without numbers, other than z, has no effect.
bool parsePathData(QPainterPath &path, const QString &data)
{
    const QChar *position = data.constData();
    const QChar *const end = position + data.size();
    double x = 0.0;
    double y = 0.0;
    // Start of the current subpath, to which closing returns the current point.
    double x0 = 0.0;
    double y0 = 0.0;
    // Last control point in absolute coordinates. It counts only if lastCommand is a curve of the
    // matching kind, cubic for S and quadratic for T.
    double controlX = 0.0;
    double controlY = 0.0;
    char lastCommand = 0;
    SvgNumberList numbers;

    while (true) {
        skipSpaces(position, end);
        if (position >= end)
            break;
        QChar command = *position++;
        numbers.clear();
        parseNumberList(position, end, numbers);
        // Closing takes no numbers, so a placeholder makes the loop below run for it.
        if (command == QLatin1Char('z') || command == QLatin1Char('Z'))
            numbers.append(0.0);

        int index = 0;
        // One pass uses one group, so "L 1 2 3 4" draws two lines. Each branch must advance index
        // or return, or the loop would not end; the branches that continue for want of numbers
        // leave lastCommand as it was.
        while (index < numbers.size()) {
            const int left = numbers.size() - index;
            const double *n = numbers.constData() + index;
            // Worked out anew for each group, because the current point has moved: "l 1 0 1 0"
            // from the origin ends at 2,0.
            const double offsetX = isRelative(command) ? x : 0.0;
            const double offsetY = isRelative(command) ? y : 0.0;
            // Narrowing a character beyond Latin-1 would cut it down to some other letter, U+014D
            // to 'M' for instance, so these become 0 and end in the default branch.
            const char letter = command.unicode() < 256 ? static_cast<char>(command.unicode()) : 0;
            switch (letter) {
            case 'M':
            case 'm':
                if (left < 2) {
                    ++index;
                    continue;
                }
                x = x0 = n[0] + offsetX;
                y = y0 = n[1] + offsetY;
                path.moveTo(x, y);
                index += 2;
                // Further pairs after a move are lines: "M 0 0 10 0 10 10" moves once and draws
                // two lines.
                command = letter == 'm' ? QLatin1Char('l') : QLatin1Char('L');
                break;
            case 'L':
            case 'l':
                if (left < 2) {
                    ++index;
                    continue;
                }
                x = n[0] + offsetX;
                y = n[1] + offsetY;
                path.lineTo(x, y);
                index += 2;
                break;
            case 'H':
            case 'h':
                x = n[0] + offsetX;
                path.lineTo(x, y);
                index += 1;
                break;
            case 'V':
            case 'v':
                y = n[0] + offsetY;
                path.lineTo(x, y);
                index += 1;
                break;
            case 'C':
            case 'c': {
                // An incomplete group is dropped together with the rest of the list, while
                // complete groups before it stay drawn.
                if (left < 6) {
                    index = numbers.size();
                    continue;
                }
                const QPointF c1(n[0] + offsetX, n[1] + offsetY);
                const QPointF c2(n[2] + offsetX, n[3] + offsetY);
                const QPointF e(n[4] + offsetX, n[5] + offsetY);
                path.cubicTo(c1, c2, e);
                controlX = c2.x();
                controlY = c2.y();
                x = e.x();
                y = e.y();
                index += 6;
                break;
            }
            case 'S':
            case 's': {
                if (left < 4) {
                    index = numbers.size();
                    continue;
                }
                QPointF c1(x, y);
                // After another cubic the first control point mirrors the previous one about the
                // current point: at 10,0 with the last control at 8,4 it is 12,-4. Otherwise it is
                // the current point itself.
                if (lastCommand == 'C' || lastCommand == 'c' || lastCommand == 'S'
                    || lastCommand == 's')
                    c1 = QPointF(2 * x - controlX, 2 * y - controlY);
                const QPointF c2(n[0] + offsetX, n[1] + offsetY);
                const QPointF e(n[2] + offsetX, n[3] + offsetY);
                path.cubicTo(c1, c2, e);
                controlX = c2.x();
                controlY = c2.y();
                x = e.x();
                y = e.y();
                index += 4;
                break;
            }
            case 'Q':
            case 'q': {
                if (left < 4) {
                    index = numbers.size();
                    continue;
                }
                const QPointF c(n[0] + offsetX, n[1] + offsetY);
                const QPointF e(n[2] + offsetX, n[3] + offsetY);
                path.quadTo(c, e);
                controlX = c.x();
                controlY = c.y();
                x = e.x();
                y = e.y();
                index += 4;
                break;
            }
            case 'T':
            case 't': {
                if (left < 2) {
                    index = numbers.size();
                    continue;
                }
                const QPointF e(n[0] + offsetX, n[1] + offsetY);
                QPointF c(x, y);
                if (lastCommand == 'Q' || lastCommand == 'q' || lastCommand == 'T'
                    || lastCommand == 't')
                    c = QPointF(2 * x - controlX, 2 * y - controlY);
                path.quadTo(c, e);
                // The mirrored point is stored as well, so that a chain of T commands keeps
                // reflecting from one to the next.
                controlX = c.x();
                controlY = c.y();
                x = e.x();
                y = e.y();
                index += 2;
                break;
            }
            case 'A':
            case 'a': {
                if (left < 7) {
                    index = numbers.size();
                    continue;
                }
                const double endX = n[5] + offsetX;
                const double endY = n[6] + offsetY;
                // Only the end point is relative; radii, rotation and flags are taken as written.
                // x and y must still hold the start of the arc here, so they are updated
                // afterwards.
                arcToCubics(path, n[0], n[1], n[2], n[3], n[4], endX, endY, x, y);
                x = endX;
                y = endY;
                index += 7;
                break;
            }
            case 'Z':
            case 'z':
                path.closeSubpath();
                // A relative command after the close counts from the subpath's start.
                x = x0;
                y = y0;
                index += 1;
                break;
            default:
                // Numbers after a letter that is no command: nothing more can be trusted.
                return false;
            }
            lastCommand = command.unicode() < 256 ? letter : 0;
        }
    }
    return true;
}

// Draws from the path's own current position, which must equal currentX, currentY. Rotation is in
// degrees. Input that allows no ellipse to be computed falls back to a straight line, so the path
// still reaches the end point.
void arcToCubics(QPainterPath &path, double rx, double ry, double rotation, double largeArc,
                 double sweep, double endX, double endY, double currentX, double currentY)
{
    // An arc that ends where it starts draws nothing; one without a radius is a straight line.
    if (endX == currentX && endY == currentY)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0.0 || ry == 0.0 || !std::isfinite(rx) || !std::isfinite(ry)
        || !std::isfinite(rotation)) {
        path.lineTo(endX, endY);
        return;
    }
    const double phi = rotation * kDegreesToRadians;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);

    const double dx = (currentX - endX) / 2.0;
    const double dy = (currentY - endY) / 2.0;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    // Above 1 the radii are too small to span both ends and grow just enough to do so. From 0,0 to
    // 20,0 with radii of 5, lambda is 100/25 = 4 and the radii become 10.
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }

    // This matrix undoes the rotation and divides by the radii, so that both ends lie on a circle
    // of radius 1.
    const double a00 = cosPhi / rx;
    const double a01 = sinPhi / rx;
    const double a10 = -sinPhi / ry;
    const double a11 = cosPhi / ry;
    const double p0x = a00 * currentX + a01 * currentY;
    const double p0y = a10 * currentX + a11 * currentY;
    const double p1x = a00 * endX + a01 * endY;
    const double p1y = a10 * endX + a11 * endY;
    const double d = (p1x - p0x) * (p1x - p0x) + (p1y - p0y) * (p1y - p0y);
    // d is the squared distance between the ends; the negated test also catches NaN.
    if (!(d > 0.0) || !std::isfinite(d)) {
        path.lineTo(endX, endY);
        return;
    }
    // The centre's distance from the chord's middle, divided by the chord's length, squared. When
    // the ends are a full diameter apart, d is 4 and rounding can push this just below zero, where
    // the root would be NaN.
    double sFactorSquared = 1.0 / d - 0.25;
    if (sFactorSquared < 0.0)
        sFactorSquared = 0.0;
    double sFactor = std::sqrt(sFactorSquared);
    // Two unit circles pass through both ends, and the flags choose between their centres. For a
    // radius of 10 from 10,0 to 0,10 the ends become 1,0 and 0,1, d is 2 and the factor 0.5; with
    // sweep 1 and large arc 0 it stays positive and the centre is 0,0.
    if (SvgNumbers::clampedInt(sweep) == SvgNumbers::clampedInt(largeArc))
        sFactor = -sFactor;
    const double xc = 0.5 * (p0x + p1x) - sFactor * (p1y - p0y);
    const double yc = 0.5 * (p0y + p1y) + sFactor * (p1x - p0x);

    const double theta0 = std::atan2(p0y - yc, p0x - xc);
    const double theta1 = std::atan2(p1y - yc, p1x - xc);
    double delta = theta1 - theta0;
    // Gives the angle the direction that sweep asks for: from 135° to -135° the difference is
    // -270°, which becomes +90° with sweep set.
    if (delta < 0 && sweep != 0)
        delta += kFullTurn;
    else if (delta > 0 && sweep == 0)
        delta -= kFullTurn;
    if (!std::isfinite(delta)) {
        path.lineTo(endX, endY);
        return;
    }

    // A quarter turn divides to just under 1 and stays one piece; a half turn gives two.
    const int pieces = static_cast<int>(std::ceil(std::fabs(delta / kLargestPiece)));
    for (int i = 0; i < pieces; ++i)
        arcSegmentToCubic(path, xc, yc, theta0 + i * delta / pieces,
                          theta0 + (i + 1) * delta / pieces, rx, ry, rotation);
}

// The centre and angles belong to the unit circle, while rx and ry are the radii after any
// enlargement. The start point is not passed to the path, so pieces must be added in order, each
// beginning where the last ended.
void arcSegmentToCubic(QPainterPath &path, double centerX, double centerY, double startAngle,
                       double endAngle, double rx, double ry, double rotation)
{
    const double phi = rotation * kDegreesToRadians;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    // The inverse of the matrix in arcToCubics: scale by the radii, then rotate.
    const double a00 = cosPhi * rx;
    const double a01 = -sinPhi * ry;
    const double a10 = sinPhi * rx;
    const double a11 = cosPhi * ry;

    const double half = 0.5 * (endAngle - startAngle);
    const double sinHalf = std::sin(half);
    const double quarter = std::sin(half * 0.5);
    // Handle length along the tangent, equal to 4/3 * tan(half / 2). It is negative for a negative
    // angle, which turns both handles around, and the zero case avoids dividing by zero.
    const double t = sinHalf != 0.0 ? kCubicArcFactor * quarter * quarter / sinHalf : 0.0;
    const double x1 = centerX + std::cos(startAngle) - t * std::sin(startAngle);
    const double y1 = centerY + std::sin(startAngle) + t * std::cos(startAngle);
    const double x3 = centerX + std::cos(endAngle);
    const double y3 = centerY + std::sin(endAngle);
    const double x2 = x3 + t * std::sin(endAngle);
    const double y2 = y3 - t * std::cos(endAngle);

    path.cubicTo(a00 * x1 + a01 * y1, a10 * x1 + a11 * y1, a00 * x2 + a01 * y2, a10 * x2 + a11 * y2,
                 a00 * x3 + a01 * y3, a10 * x3 + a11 * y3);
}

// Adds to the points already present. A pair must contain the coordinate separator exactly once;
// others, including the empty ones left by doubled pair separators, are reported and skipped. A
// coordinate that is no number becomes 0.
void putPointsFromString(QVector<QPointF> &points, const QString &text,
                         const QString &pairSeparator, const QString &coordinateSeparator)
{
    // The pieces below only refer into this string, so it has to stay alive and unchanged until
    // the loop is done.
    const QString trimmed = text.trimmed();
    const QVector<QStringRef> pairs = trimmed.splitRef(pairSeparator);
    points.reserve(points.size() + pairs.size());
    for (const QStringRef &pair : pairs) {
        const int separator = pair.indexOf(coordinateSeparator);
        if (separator < 0 || pair.indexOf(coordinateSeparator, separator + 1) >= 0) {
            qWarning() << "Wrong data for putPointsFromString or bad seperators given";
            continue;
        }
        points.append(QPointF(pair.left(separator).toFloat(),
                              pair.mid(separator + coordinateSeparator.size()).toFloat()));
    }
}
