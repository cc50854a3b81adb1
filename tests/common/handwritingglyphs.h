#ifndef HANDWRITINGGLYPHS_H
#define HANDWRITINGGLYPHS_H

#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>
#include <QString>

#include <cmath>

// Handwriting for tests: each character as a person writes it with a pen, stroke by stroke, in
// a box 14 units high with y growing downwards (the base line at 14). Words are written with
// a Hand that scales the glyphs to a height, places them on the page and, when asked, varies
// them a little as a real hand does (a slant and a wobble that a seed repeats). Tesseract
// reads back each digit alone, numbers ("25", "100", "2.5", "-3") and words of the capitals,
// leaning up to about five degrees; long runs of signs ("3x+1=7") it reads less surely.
namespace HandwritingGlyphs {

using Stroke = QList<QPointF>;

constexpr double kBoxHeight = 14.0;

namespace Detail {
constexpr double kPi = 3.14159265358979323846;

// Points along an ellipse around centre, from one angle to another in degrees, screen
// orientation (0 to the right, 90 downwards); the sign of the span gives the direction.
inline Stroke arc(QPointF centre, double rx, double ry, double fromDegrees, double toDegrees)
{
    const int steps = qMax(4, int(std::ceil(std::abs(toDegrees - fromDegrees) / 10.0)));
    Stroke points;
    for (int i = 0; i <= steps; ++i) {
        const double a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * kPi / 180.0;
        points.append(centre + QPointF(rx * std::cos(a), ry * std::sin(a)));
    }
    return points;
}

struct Glyph
{
    QList<Stroke> strokes;
    double width = 10.0;
};

inline QHash<QChar, Glyph> makeTable()
{
    QHash<QChar, Glyph> table;
    const auto add = [&table](char c, const QList<Stroke> &strokes, double width) {
        table.insert(QLatin1Char(c), Glyph{strokes, width});
    };
    using S = Stroke;

    // Digits: one stroke each, begun where a pen begins them.
    add('0', {arc({4, 7}, 4, 7, -90, -450)}, 8);
    add('1', {S{{1, 4}, {5, 0}, {5, 14}}}, 7);
    add('2', {arc({4.5, 4}, 4.5, 4, 200, 400) + S{{0, 14}, {10, 14}}}, 10);
    add('3', {arc({4.5, 3.5}, 4, 3.5, 210, 450) + arc({4.5, 10.5}, 4.5, 3.5, -90, 150)}, 9.5);
    add('4', {S{{7, 14}, {7, 0}, {0, 9.5}, {10, 9.5}}}, 10);
    add('5', {S{{9, 0}, {1.5, 0}, {1, 6.5}} + arc({4.5, 10}, 4.5, 4, -150, 130)}, 9.5);
    add('6', {arc({9, 8}, 8, 8, -100, -180) + arc({5, 10}, 4, 4, 180, -180)}, 9.5);
    add('7', {S{{0, 0.5}, {10, 0}, {5.5, 8}, {4.5, 14}}}, 10);
    // A figure of eight, begun at the upper right: over the top to the left, down across the
    // middle, round the bottom and back up through the middle.
    Stroke eight;
    for (int i = 0; i <= 50; ++i) {
        const double t = -kPi / 4 + 2 * kPi * i / 48;
        eight.append(QPointF(4.5 - 4 * std::sin(2 * t), 7 - 7 * std::cos(t)));
    }
    add('8', {eight}, 9);
    add('9', {arc({4.5, 4}, 4.2, 4, 0, -360) + S{{8.6, 8}, {8, 11.5}, {6.5, 13.6}, {4, 14}}}, 9.5);

    // Signs, on the letters' middle line; + and = keep a little room on either side.
    add('.', {S{{1, 13}, {2, 14}}}, 3);
    add('-', {S{{0.5, 8}, {7.5, 8}}}, 8);
    add('+', {S{{1.5, 8}, {9.5, 8}}, S{{5.5, 4}, {5.5, 12}}}, 11);
    add('=', {S{{1.5, 6.5}, {9.5, 6.5}}, S{{1.5, 10.5}, {9.5, 10.5}}}, 11);
    add('x', {S{{0, 6}, {8, 14}}, S{{8, 6}, {0, 14}}}, 8);

    // Block capitals.
    add('A', {S{{0, 14}, {5, 0}, {10, 14}}, S{{2.2, 8.5}, {7.8, 8.5}}}, 10);
    add('E', {S{{10, 0}, {0, 0}, {0, 14}, {10, 14}}, S{{0, 7}, {8, 7}}}, 10);
    add('H', {S{{0, 0}, {0, 14}}, S{{10, 0}, {10, 14}}, S{{0, 7}, {10, 7}}}, 10);
    add('I', {S{{5, 0}, {5, 14}}}, 10);
    add('L', {S{{0, 0}, {0, 14}, {10, 14}}}, 10);
    add('M', {S{{0, 14}, {0, 0}, {5, 8}, {10, 0}, {10, 14}}}, 10);
    add('N', {S{{0, 14}, {0, 0}, {10, 14}, {10, 0}}}, 10);
    add('O', {arc({5, 7}, 5, 7, -90, -450)}, 10);
    add('T', {S{{0, 0}, {10, 0}}, S{{5, 0}, {5, 14}}}, 10);
    return table;
}

inline const QHash<QChar, Glyph> &table()
{
    static const QHash<QChar, Glyph> glyphs = makeTable();
    return glyphs;
}
} // namespace Detail

// Every character the table holds.
inline QString characters()
{
    return QStringLiteral("0123456789.-+=xAEHILMNOT");
}

inline bool contains(QChar c)
{
    return Detail::table().contains(c);
}

// The character's strokes in its box; none for a character the table lacks (a space too).
inline QList<Stroke> glyph(QChar c)
{
    return Detail::table().value(c).strokes;
}

// How a hand writes: the height of a capital on the page, where the first box's top-left
// corner goes, how far the letters lean (degrees, positive to the right), how much the letters
// wander (a fraction of the height: each letter's place and size, and each stroke's place, move
// by up to that much) and the seed that repeats the wandering. Letters stand a fifth of the
// height apart; a space is half the height wide.
struct Hand
{
    double height = 14.0;
    QPointF origin;
    double slantDegrees = 0.0;
    double wobble = 0.0;
    quint32 seed = 1;
};

// The text's strokes on the page, in writing order.
inline QList<Stroke> write(const QString &text, const Hand &hand = Hand())
{
    const double scale = hand.height / kBoxHeight;
    const double lean = std::tan(hand.slantDegrees * Detail::kPi / 180.0);
    QRandomGenerator random(hand.seed);
    const auto wander = [&](double amount) {
        return (random.generateDouble() * 2.0 - 1.0) * amount * hand.wobble;
    };
    QList<Stroke> strokes;
    double left = 0.0;
    for (const QChar c : text) {
        if (c.isSpace() || !contains(c)) {
            left += kBoxHeight / 2;
            continue;
        }
        const Detail::Glyph &g = Detail::table().value(c);
        const QPointF letterShift(wander(kBoxHeight), wander(kBoxHeight));
        const double letterSize = 1.0 + wander(1.0);
        for (const Stroke &stroke : g.strokes) {
            const QPointF strokeShift(wander(kBoxHeight / 2), wander(kBoxHeight / 2));
            Stroke placed;
            for (const QPointF &p : stroke) {
                // Letters grow from their foot, where the base line holds them.
                const QPointF inBox(p.x() * letterSize,
                                    kBoxHeight - (kBoxHeight - p.y()) * letterSize);
                const QPointF leaned(left + inBox.x() + (kBoxHeight - inBox.y()) * lean, inBox.y());
                placed.append(hand.origin + (leaned + letterShift + strokeShift) * scale);
            }
            strokes.append(placed);
        }
        left += g.width + kBoxHeight / 5;
    }
    return strokes;
}

// The same strokes as paths, as the board keeps them.
inline QList<QPainterPath> writePaths(const QString &text, const Hand &hand = Hand())
{
    QList<QPainterPath> paths;
    for (const Stroke &stroke : write(text, hand)) {
        QPainterPath path(stroke.first());
        for (int i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke.at(i));
        paths.append(path);
    }
    return paths;
}

// The rectangle the strokes' points span.
inline QRectF boundsOf(const QList<Stroke> &strokes)
{
    QRectF bounds;
    bool first = true;
    for (const Stroke &stroke : strokes) {
        for (const QPointF &p : stroke) {
            if (first) {
                bounds = QRectF(p, p);
                first = false;
            }
            bounds.setLeft(qMin(bounds.left(), p.x()));
            bounds.setRight(qMax(bounds.right(), p.x()));
            bounds.setTop(qMin(bounds.top(), p.y()));
            bounds.setBottom(qMax(bounds.bottom(), p.y()));
        }
    }
    return bounds;
}

} // namespace HandwritingGlyphs

#endif // HANDWRITINGGLYPHS_H
