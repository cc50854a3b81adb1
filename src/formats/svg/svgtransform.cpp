#include "svgtransform.h"

#include "base/transformparts.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// The numbers of a function's arguments, separated by commas, blanks or both as SVG allows;
// each with how it was written. "10-5" is two numbers.
struct Arguments
{
    QVector<qreal> values;
    QStringList written;
};

Arguments argumentsOf(const QString &text)
{
    static const QRegularExpression number(
            QStringLiteral("[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?"));
    Arguments arguments;
    QRegularExpressionMatchIterator found = number.globalMatch(text);
    while (found.hasNext()) {
        const QString written = found.next().captured();
        arguments.written << written;
        arguments.values << written.toDouble();
    }
    return arguments;
}

// "0" is how files say an unchanged axis.
qreal scaleFactor(const Arguments &arguments, int index)
{
    return arguments.written.at(index) == QLatin1String("0") ? 1.0 : arguments.values.at(index);
}

QTransform functionTransform(const QString &name, const Arguments &arguments)
{
    const QVector<qreal> &n = arguments.values;
    QTransform function;
    if (name == QLatin1String("matrix")) {
        // a, b, c, d, e, f: x' = a x + c y + e, y' = b x + d y + f.
        if (n.size() >= 6)
            function = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
    } else if (name == QLatin1String("translate")) {
        function.translate(n[0], n.size() > 1 ? n[1] : 0.0);
    } else if (name == QLatin1String("rotate")) {
        // A centre needs both coordinates; a lone second number is no centre.
        const bool centred = n.size() > 2;
        if (n[0] != 0.0) {
            if (centred)
                function.translate(n[1], n[2]);
            function.rotate(n[0]);
            if (centred)
                function.translate(-n[1], -n[2]);
        }
    } else if (name == QLatin1String("scale")) {
        const qreal sx = scaleFactor(arguments, 0);
        function.scale(sx, n.size() > 1 ? scaleFactor(arguments, 1) : sx);
    } else if (name == QLatin1String("skewX")) {
        function.shear(std::tan(qDegreesToRadians(n[0])), 0.0);
    } else if (name == QLatin1String("skewY")) {
        function.shear(0.0, std::tan(qDegreesToRadians(n[0])));
    }
    return function;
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
    // Functions follow one another with or without commas and blanks between them; the
    // first one written acts last on the points.
    static const QRegularExpression function(QStringLiteral("([A-Za-z]+)\\s*\\(([^()]*)\\)"));
    QTransform result;
    QRegularExpressionMatchIterator found = function.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        const Arguments arguments = argumentsOf(match.captured(2));
        // A function without numbers says nothing, and one past what a number holds is damage.
        if (arguments.values.isEmpty()
            || std::any_of(arguments.values.cbegin(), arguments.values.cend(),
                           [](qreal value) { return !std::isfinite(value); }))
            continue;
        result = functionTransform(match.captured(1), arguments) * result;
    }
    return result;
}
