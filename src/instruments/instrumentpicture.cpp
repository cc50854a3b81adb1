#include "instrumentpicture.h"

#include "widgets/base/cachedpixmap.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSet>
#include <QtMath>

namespace {
const QColor kPlate(235, 235, 235);
const QColor kInk(60, 60, 60);
const QColor kMetal(170, 175, 180);

// A new QPixmap has undefined contents, so it is cleared before anything is drawn on it.
QPixmap blank(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The 2 pixel outline is centred on the ellipse's edge. Moving that edge in by 1 keeps the whole
// stroke on the pixmap: a 40 pixel plate is inked from 0 to 40.
void plate(QPainter &painter, const QRectF &area, const QColor &fill)
{
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(fill);
    painter.drawEllipse(area.adjusted(1, 1, -1, -1));
}

// 0 degrees points right and, as y grows downwards, 90 points down. With the tip at (40, 25) and 0
// degrees the other corners are (33, 30) and (33, 20). The outline takes the pen the caller has
// set, and the brush stays changed afterwards.
void arrowHead(QPainter &painter, const QPointF &tip, double directionDegrees)
{
    const double a = qDegreesToRadians(directionDegrees);
    const QPointF back(-qCos(a) * 7, -qSin(a) * 7);
    const QPointF side(-qSin(a) * 5, qCos(a) * 5);
    painter.setBrush(kInk);
    painter.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
}

// Each branch sets its own pixmap size, and its painter ends with the block, before the pixmap is
// returned. A name not listed gets a bare 40 by 40 plate, so callers still receive something to
// lay out.
QPixmap drawSubstitute(const QString &name)
{
    QPixmap pixmap;
    if (name == QLatin1String("close.png")) {
        pixmap = blank(40, 40);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        plate(p, pixmap.rect(), kPlate);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 13), QPointF(27, 27));
        p.drawLine(QPointF(27, 13), QPointF(13, 27));
    } else if (name == QLatin1String("resize.png")) {
        pixmap = blank(50, 50);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        plate(p, pixmap.rect(), kPlate);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        // The shaft stops 3 pixels short of each arrow tip, so its round caps, 1.5 pixels long,
        // stay hidden inside the heads.
        p.drawLine(QPointF(13, 25), QPointF(37, 25));
        p.setPen(QPen(kInk, 1));
        arrowHead(p, QPointF(40, 25), 0);
        arrowHead(p, QPointF(10, 25), 180);
    } else if (name == QLatin1String("rotate.png")) {
        pixmap = blank(48, 48);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        plate(p, pixmap.rect(), kPlate);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. The arc starts
        // at the top, passes left and bottom and ends at the right, leaving the upper right
        // quarter open for the arrow head.
        p.drawArc(QRectF(13, 13, 22, 22), 90 * 16, 270 * 16);
        p.setPen(QPen(kInk, 1));
        arrowHead(p, QPointF(24, 13), 0);
    } else if (name == QLatin1String("changeMode1.png")
               || name == QLatin1String("changeMode2.png")) {
        pixmap = blank(40, 40);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        plate(p, pixmap.rect(), kPlate);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        const QRectF circle(10, 10, 20, 20);
        // Both pictures show the same 240 degrees, as an open arc in the first and as a filled
        // sector in the second.
        if (name == QLatin1String("changeMode1.png")) {
            p.setBrush(Qt::NoBrush);
            p.drawArc(circle, 0, 240 * 16);
        } else {
            p.setBrush(kMetal);
            p.drawPie(circle, 0, 240 * 16);
        }
    } else if (name == QLatin1String("ok.png")) {
        pixmap = blank(44, 43);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        plate(p, pixmap.rect(), QColor(39, 174, 96));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(12, 22), QPointF(19, 29), QPointF(32, 14)}));
    } else if (name == QLatin1String("blueNode.png") || name == QLatin1String("blackNode.png")) {
        const bool blue = name == QLatin1String("blueNode.png");
        // The blue node is one pixel taller than the black one, and its ellipse follows the
        // pixmap's size.
        pixmap = blank(48, blue ? 49 : 48);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(blue ? QColor(41, 128, 185) : QColor(Qt::black));
        p.drawEllipse(QRectF(pixmap.rect()).adjusted(2, 2, -2, -2));
    } else if (name == QLatin1String("bigBubble.png")) {
        pixmap = blank(82, 82);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(30, 60, 100), 2));
        p.setBrush(QColor(41, 128, 185, 220));
        p.drawEllipse(QRectF(pixmap.rect()).adjusted(1, 1, -1, -1));
    } else if (name == QLatin1String("compassLeftLeg.png")) {
        // The needle is at the lower left corner, the hinge at the right end.
        pixmap = blank(340, 30);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 1));
        p.setBrush(kMetal);
        p.drawPolygon(QPolygonF({QPointF(0, 30), QPointF(30, 20), QPointF(340, 6), QPointF(340, 30),
                                 QPointF(30, 30)}));
    } else if (name == QLatin1String("compassRightLeg.png")) {
        // The hinge is at the lower left corner, the pencil tip at the lower right corner.
        pixmap = blank(340, 117);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 1));
        p.setBrush(kMetal);
        p.drawPolygon(
                QPolygonF({QPointF(0, 88), QPointF(250, 88), QPointF(340, 117), QPointF(0, 117)}));
        p.setBrush(kPlate);
        p.drawRoundedRect(QRectF(170, 50, 80, 40), 6, 6);
    } else if (name == QLatin1String("compassHolder.png")) {
        pixmap = blank(44, 108);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 1));
        p.setBrush(kMetal);
        p.drawRoundedRect(QRectF(12, 0, 20, 70), 6, 6);
        p.setBrush(kPlate);
        p.drawEllipse(QRectF(2, 64, 40, 40));
    } else if (name == QLatin1String("protract_toggle_off.png")
               || name == QLatin1String("protract_toggle_on.png")) {
        const bool on = name == QLatin1String("protract_toggle_on.png");
        pixmap = blank(40, 40);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 1));
        p.setBrush(on ? QColor(2, 180, 254) : kPlate);
        p.drawRoundedRect(QRectF(2, 10, 36, 20), 10, 10);
        p.setBrush(Qt::white);
        // The knob is 16 wide and stays 2 pixels off the ends of the track, which runs from 2 to
        // 38: it covers 4 to 20 when off and 20 to 36 when on.
        p.drawEllipse(QRectF(on ? 20 : 4, 12, 16, 16));
    } else {
        pixmap = blank(40, 40);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        plate(p, pixmap.rect(), kPlate);
    }
    return pixmap;
}
} // namespace

QPixmap loadInstrumentPicture(const QString &path)
{
    const QPixmap picture = cachedPixmap(path);
    if (!picture.isNull())
        return picture;
    // Held in Qt's pixmap cache, which goes with the application, not in a static of our own.
    const QString key = QStringLiteral("instrument-substitute:") + path;
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn))
        return drawn;
    // Outlives the cached drawing: the cache may drop entries when it fills up, and a drawing made
    // again must not be reported again.
    static QSet<QString> reported;
    if (!reported.contains(path)) {
        reported.insert(path);
        qDebug().noquote() << "Instrument picture" << path
                           << "is missing; a plain drawing stands in";
    }
    // Chosen by file name alone but cached under the whole path, so equal names in two folders
    // look the same and are held separately.
    drawn = drawSubstitute(QFileInfo(path).fileName());
    QPixmapCache::insert(key, drawn);
    return drawn;
}
