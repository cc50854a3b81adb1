#ifndef SHAPERECOGNIZER_H
#define SHAPERECOGNIZER_H

#include <QHash>
#include <QImage>
#include <QLine>
#include <QObject>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QVector>

class BPath;

// Decides which shape a single hand-drawn stroke is meant to be, by template matching: the
// stroke is drawn into a picture the size of its box, every template of the set is made at
// that size, and each is compared with the stroke both ways (template points against the
// stroke's ink, stroke points against the template's ink). The template with the smallest
// mean distance wins when that stays below a fixed limit and the stroke keeps close to the
// template's ink.
//
// A subclass supplies one template set; results are its template indices, or -1.
class ShapeRecognizer : public QObject
{
    Q_OBJECT
public:
    // A template wins only with a mean distance below this.
    static constexpr double ScoreLimit = 42.0;
    // The score of a template without points.
    static constexpr double NoPointsScore = 2147483647.0;
    // Boxes larger than this on their longer side are matched at this size, the stroke and
    // the templates scaled together; the created shape still fills the real box.
    static constexpr int MaxMatchingSide = 1024;

    explicit ShapeRecognizer(QObject *parent = nullptr);

    // The stroke in scene coordinates, its curves already flattened. Returns the winning
    // template index, the index preClassify() chose, or -1. Replaces strokeRect() and
    // strokeImage().
    int recognize(const QPainterPath &stroke);

    // The box of the last stroke (its control points), in the stroke's own coordinates.
    QRectF strokeRect() const { return m_strokeRect; }
    // The last stroke drawn black on white at the matching size.
    QImage strokeImage() const { return m_strokeImage; }

    // The shape of a template index placed by strokeRect(); owned by the caller and on no
    // page yet. Null here and for every index outside the subclass's set.
    virtual BPath *createShape(int index);
    // A template index chosen without matching, or -1 to match.
    virtual int preClassify(const QPainterPath &stroke);
    // Template index to the template's points, for a picture of that size.
    virtual QHash<int, QVector<QPoint>> pointTemplates(QSize size) const = 0;
    // Template index to the template drawn into a picture of that size. Holds every index
    // that pointTemplates() holds.
    virtual QHash<int, QImage> imageTemplates(QSize size) const = 0;

    // The size a box is matched at.
    static QSize matchingSize(const QSizeF &boxSize);
    // Distance of a pixel position to the picture's ink, by the bounded ring search.
    static int distanceToInk(const QImage &image, int px, int py);
    // Mean distance of the template's points to the stroke's ink.
    static double pointTemplateScore(const QImage &strokeImage, const QVector<QPoint> &points);
    // Mean distance of the stroke's points to the template's ink.
    static double imageTemplateScore(const QImage &templateImage,
                                     const QVector<QPoint> &strokePoints);

protected:
    // Template rules shared by the sets; w and h are the picture's size.
    // Thirty points along the outline, a closed one's start point twice.
    static QVector<QPoint> outlinePoints(const QPainterPath &outline);
    // The outline drawn black, 3 wide, without antialiasing, on white.
    static QImage outlineImage(QSize size, const QPainterPath &outline);
    static QImage lineImage(QSize size, const QLine &line);
    // Eleven points along each edge of the picture.
    static QVector<QPoint> edgeRectanglePoints(QSize size);
    static QVector<QPoint> fallingLinePoints(QSize size);
    static QVector<QPoint> risingLinePoints(QSize size);
    static QImage fallingLineImage(QSize size);
    static QImage risingLineImage(QSize size);
    // Centre and radius of the largest square centred in the box, as the pentagon and star
    // outlines take them: (centre x, centre y, radius, radius).
    static QRectF centreBox(const QRectF &box);
    // Whether a box so flat or so thin can only be a straight line.
    static bool isStraightLineBox(const QRectF &box);

private:
    // Draws the stroke into strokeImage() and returns its path elements at the matching
    // scale, relative to the box.
    QVector<QPoint> rasterizeStroke(const QPainterPath &stroke);

    QRectF m_strokeRect;
    QImage m_strokeImage;
};

#endif // SHAPERECOGNIZER_H
