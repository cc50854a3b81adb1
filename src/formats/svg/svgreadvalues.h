#ifndef SVGREADVALUES_H
#define SVGREADVALUES_H

#include <QString>

class QColor;
class QXmlStreamReader;

// Values of the SVG dialect as the readers take them.

// The attribute as a number, defaultValue when it is absent. A percentage is that fraction
// of scale; with the scale 1 of gradients it stays a fraction, with any other it is rounded.
float readLength(const QString &name, float defaultValue, float scale, QXmlStreamReader *reader);

// A colour keyword, a "#" form or "rgb(r,g,b)"; the colour stays invalid when none reads.
void parseSvgColor(QColor &color, const QString &text);

// Gives the last paragraph tag of html the alignment ("align=right ").
void insertParagraphAlign(const QString &alignment, QString &html);
// The element's "text-align", when it has one, as the alignment of the last paragraph.
void applyTextAlign(QXmlStreamReader *reader, QString &html);

#endif // SVGREADVALUES_H
