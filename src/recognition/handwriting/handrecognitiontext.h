#ifndef HANDRECOGNITIONTEXT_H
#define HANDRECOGNITIONTEXT_H

#include "model/bobject.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class StrokesRecognizer;

// Handwriting to text for the board and the sketch recognisers: the strokes' paths become
// point lists for the job object, whose text comes back through recognized(). The reading
// itself runs off the GUI thread, so recognized() arrives after recognize() has returned
// (at once, and with a null text, for an empty request).
class HandRecognitionText : public QObject
{
    Q_OBJECT
public:
    explicit HandRecognitionText(QObject *parent);
    ~HandRecognitionText() override;

    // One point list per path: every element's point in element order.
    void recognize(const QList<QPainterPath> &paths);
    // The pen strokes among the objects, in page coordinates; the other objects are skipped.
    void recognizeObjects(const BObjectList &objects);

    // Of the last finished job.
    bool hasError() const;
    QString errorString() const;
    // The last job failed because the reader could not start.
    bool cannotStart() const;
    // Top-left corner of the strokes that the last recognizeObjects() was given, in page
    // coordinates; (0, 0) until then or when it had none.
    QPointF textPosition() const { return m_textPosition; }

    static QList<QPointF> pointsOf(const QPainterPath &path);
    // The paths of the pen strokes among the objects, in page coordinates and list order.
    static QList<QPainterPath> penStrokesOf(const BObjectList &objects);
    // Top-left corner of the paths' united bounds; (0, 0) for none.
    static QPointF topLeftOf(const QList<QPainterPath> &paths);
    // The paths' united bounds, straight strokes included; a null rectangle for none.
    static QRectF boundsOf(const QList<QPainterPath> &paths);
    // The point size at which the text, in the font's family and style, stands about as tall
    // as handwriting of that height (in the units the text is drawn in), each line as tall as
    // its share; 0 when either gives no height.
    static qreal pointSizeFor(const QString &text, const QFont &font, qreal writtenHeight);

signals:
    void recognized(QString text);

private:
    QPointF m_textPosition;
    // Made on the first request; jobs outlive no reader.
    std::unique_ptr<StrokesRecognizer> m_job;
};

// The installed handwriting recognisers, which the settings window offers: the names of the
// text reader's installed languages.
QStringList installedInkRecognizers();

#endif // HANDRECOGNITIONTEXT_H
