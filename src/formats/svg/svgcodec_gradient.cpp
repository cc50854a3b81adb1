// Reading gradients and their stops into the codec's gradients by id.
#include "svgcodec.h"

#include "svgreadvalues.h"

#include <QColor>
#include <QGradient>
#include <QXmlStreamReader>

// Builds a linear or radial gradient from the element the reader stands on, gathers its "stop"
// children, and keeps the result in m_gradients under the element's id, where gradientById finds
// it. The geometry is read before the loop because the reader's attributes belong to the current
// token and are gone once it moves on. Input that ends or breaks among the stops still yields a
// gradient, with the stops read so far.
void SvgCodec::readGradient(QXmlStreamReader *reader, int kind)
{
    if (!reader || (kind != 0 && kind != 1))
        return;
    fillTables();
    const QXmlStreamAttributes attributes = reader->attributes();
    const QString id = attributes.value(QLatin1String("id")).toString();

    QGradient *gradient = nullptr;
    if (kind == 0) {
        gradient = new QLinearGradient(readLength(QStringLiteral("x1"), 0, 1, reader),
                                       readLength(QStringLiteral("y1"), 0, 1, reader),
                                       readLength(QStringLiteral("x2"), 1, 1, reader),
                                       readLength(QStringLiteral("y2"), 0, 1, reader));
    } else {
        // The centre is read before the focal point because it is the fallback for it: with cx 0.3
        // and no fx, the focal x is 0.3 too.
        const float cx = readLength(QStringLiteral("cx"), 0.5f, 1, reader);
        const float cy = readLength(QStringLiteral("cy"), 0.5f, 1, reader);
        const float r = readLength(QStringLiteral("r"), 0.5f, 1, reader);
        const float fx = readLength(QStringLiteral("fx"), cx, 1, reader);
        const float fy = readLength(QStringLiteral("fy"), cy, 1, reader);
        gradient = new QRadialGradient(QPointF(cx, cy), r, QPointF(fx, fy));
    }
    const QString spread = attributes.hasAttribute(QLatin1String("spreadMethod"))
                                   ? attributes.value(QLatin1String("spreadMethod")).toString()
                                   : QStringLiteral("pad");
    // A spread word that the table does not know falls back to PadSpread, as a missing attribute
    // does.
    gradient->setSpread(
            static_cast<QGradient::Spread>(s_spreadMethods.value(spread, QGradient::PadSpread)));

    const QString element = reader->name().toString();
    // A document that ends, or breaks, inside the gradient ends its stops too.
    while (!reader->atEnd() && !reader->hasError()) {
        reader->readNext();
        if (reader->isEndElement() && reader->name() == element)
            break;
        if (!reader->isStartElement() || reader->name() != QLatin1String("stop"))
            continue;
        const QXmlStreamAttributes stop = reader->attributes();
        // Stops outside the gradient would be refused; a percentage is a fraction of it.
        const qreal offset = qBound(0.0f, readLength(QStringLiteral("offset"), 1, 1, reader), 1.0f);
        QColor color;
        if (stop.hasAttribute(QLatin1String("stop-color")))
            parseSvgColor(color, stop.value(QLatin1String("stop-color")).toString());
        if (stop.hasAttribute(QLatin1String("stop-opacity")))
            color.setAlphaF(
                    qBound(0.0f, stop.value(QLatin1String("stop-opacity")).toFloat(), 1.0f));
        // Read after the plain attributes, so a declaration in "style" wins: stop-opacity 0.2 as
        // an attribute and 0.5 in "style" leave an alpha of 0.5.
        if (stop.hasAttribute(QLatin1String("style"))) {
            const QStringList parts
                    = stop.value(QLatin1String("style")).toString().split(QLatin1Char(';'));
            for (const QString &part : parts) {
                const int colon = part.indexOf(QLatin1Char(':'));
                const QString value = colon >= 0 ? part.mid(colon + 1) : part;
                if (part.contains(QLatin1String("stop-color")))
                    parseSvgColor(color, value.trimmed());
                if (part.contains(QLatin1String("stop-opacity")))
                    color.setAlphaF(qBound(0.0f, value.trimmed().toFloat(), 1.0f));
            }
        }
        gradient->setColorAt(offset, color);
    }

    // The codec owns its gradients, so an earlier one with the same id is freed before insert
    // replaces its pointer; a pointer got from gradientById before this dangles afterwards. For a
    // new id, value gives null and the delete does nothing.
    delete m_gradients.value(id);
    m_gradients.insert(id, gradient);
}
