/*
 * Turns attribute values of SVG elements into numbers, colours and HTML paragraph alignment. The
 * functions share no state: they take the reader at its current element, or plain text, and return
 * the value or change the argument passed in. An absent attribute gives the default length or
 * leaves the HTML untouched.
 */
#include "svgreadvalues.h"

#include "svgcodec.h"

#include <QColor>
#include <QXmlStreamReader>

#include <cmath>

float readLength(const QString &name, float defaultValue, float scale, QXmlStreamReader *reader)
{
    if (!reader || !reader->attributes().hasAttribute(name))
        return defaultValue;
    const QStringRef value = reader->attributes().value(name);
    if (value.contains(QLatin1Char('%'))) {
        // The last character is dropped as the percent sign. With scale 200, "50%" gives 0.5 * 200
        // = 100.
        const float fraction = value.left(value.size() - 1).toFloat() / 100.0f * scale;
        // A gradient's 50% is half way, not rounded to one of its ends.
        if (scale == 1.0f)
            return fraction;
        return std::floor(fraction + 0.5f);
    }
    return value.toFloat();
}

void parseSvgColor(QColor &color, const QString &text)
{
    color = QColor();
    color.setNamedColor(text);
    if (color.isValid() || !text.startsWith(QLatin1String("rgb")))
        return;
    // Every search starts after the previous hit and is skipped once one fails, so the single test
    // of close covers all four positions.
    const int open = text.indexOf(QLatin1Char('('));
    const int firstComma = open >= 0 ? text.indexOf(QLatin1Char(','), open + 1) : -1;
    const int secondComma = firstComma >= 0 ? text.indexOf(QLatin1Char(','), firstComma + 1) : -1;
    const int close = secondComma >= 0 ? text.indexOf(QLatin1Char(')'), secondComma + 1) : -1;
    if (close < 0)
        return;
    // Takes what lies strictly between two separators: "rgb(300, 0, 10)" gives 255, 0 and 10 after
    // trimming and clamping.
    auto component = [&text](int from, int to) {
        const int value = text.midRef(from + 1, to - from - 1).trimmed().toInt(nullptr, 10);
        return qBound(0, value, 255);
    };
    color.setRgb(component(open, firstComma), component(firstComma, secondComma),
                 component(secondComma, close), 255);
}

void insertParagraphAlign(const QString &alignment, QString &html)
{
    // The blank belongs to the tag, so "<p>" and "<pre" do not match.
    const QString tag = QStringLiteral("<p ");
    const int position = html.lastIndexOf(tag);
    if (position < 0)
        return;
    html.insert(position + tag.size(), QStringLiteral("align=") + alignment + QLatin1Char(' '));
}

void applyTextAlign(QXmlStreamReader *reader, QString &html)
{
    if (!reader || !reader->attributes().hasAttribute(QLatin1String("text-align")))
        return;
    insertParagraphAlign(
            SvgCodec::svgToCssValue(
                    reader->attributes().value(QLatin1String("text-align")).toString()),
            html);
}
