#include "svgtransform.h"

#include "base/transformparts.h"

#include <QStringList>
#include <QVector>

namespace {
QVector<qreal> numbersOf(const QString &arguments)
{
    QVector<qreal> numbers;
    const QStringList parts = arguments.split(QLatin1Char(','));
    for (const QString &part : parts)
        numbers.append(part.trimmed().toFloat());
    return numbers;
}

// "0" is how files say an unchanged axis.
qreal scaleFactor(const QString &written, qreal value)
{
    return written.trimmed() == QLatin1String("0") ? 1.0 : value;
}
} // namespace

QTransform withoutRotation(const QTransform &transform, const QRectF &rect)
{
    const TransformParts parts = decomposeTransform(transform, rect);
    QTransform undo;
    undo.translate(parts.centerX, parts.centerY);
    undo.rotate(parts.angle);
    undo.translate(-parts.centerX, -parts.centerY);
    return transform * undo;
}

QTransform transformFromSvgText(const QString &text)
{
    QTransform result;
    const QStringList functions = text.trimmed().split(QLatin1Char(')'));
    for (const QString &function : functions) {
        const int open = function.indexOf(QLatin1Char('('));
        if (open < 0)
            continue;
        const QString name = function.left(open).trimmed();
        const QString arguments = function.mid(open + 1);
        // A function without numbers says nothing.
        if (arguments.trimmed().isEmpty())
            continue;
        const QVector<qreal> n = numbersOf(arguments);
        if (name == QLatin1String("matrix")) {
            if (n.size() < 6)
                continue;
            // The dialect lists m11, m21, m12, m22, dx, dy.
            result = QTransform(n[0], n[2], n[1], n[3], n[4], n[5]);
        } else if (name == QLatin1String("translate")) {
            result.translate(n[0], n.size() > 1 ? n[1] : 0.0);
        } else if (name == QLatin1String("rotate")) {
            const qreal angle = n[0];
            if (angle == 0.0)
                continue;
            // A centre needs both coordinates; a lone second number is no centre.
            const bool centred = n.size() > 2;
            const qreal cx = centred ? n[1] : 0.0;
            const qreal cy = centred ? n[2] : 0.0;
            if (centred)
                result.translate(cx, cy);
            result.rotate(angle);
            if (cx != 0.0 || cy != 0.0)
                result.translate(-cx, -cy);
        } else if (name == QLatin1String("scale")) {
            const QStringList written = arguments.split(QLatin1Char(','));
            const qreal sx = scaleFactor(written[0], n[0]);
            const qreal sy = n.size() > 1 ? scaleFactor(written[1], n[1]) : sx;
            result.scale(sx, sy);
        }
    }
    return result;
}
