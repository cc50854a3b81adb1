#include "handrecognitiontext.h"

#include "model/bpath.h"
#include "recognition/platform/tesseractreader.h"
#include "strokesrecognizer.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QStringList>

namespace {
// The size the letters' ink is measured at, and the sizes a recognised text is kept within.
constexpr qreal kProbePointSize = 100.0;
constexpr qreal kSmallestPointSize = 8.0;
constexpr qreal kLargestPointSize = 300.0;
} // namespace

HandRecognitionText::HandRecognitionText(QObject *parent)
    : QObject(parent)
{
}

HandRecognitionText::~HandRecognitionText() = default;

QList<QPointF> HandRecognitionText::pointsOf(const QPainterPath &path)
{
    QList<QPointF> points;
    points.reserve(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        points.append(QPointF(element.x, element.y));
    }
    return points;
}

void HandRecognitionText::recognize(const QList<QPainterPath> &paths)
{
    if (paths.isEmpty()) {
        qDebug() << "Info: paths is empty";
        emit recognized(QString());
        return;
    }
    QList<QList<QPointF>> strokes;
    strokes.reserve(paths.size());
    for (const QPainterPath &path : paths)
        strokes.append(pointsOf(path));

    if (!m_job) {
        m_job = std::make_unique<StrokesRecognizer>();
        connect(m_job.get(), &StrokesRecognizer::recognized, this,
                &HandRecognitionText::recognized);
    }
    m_job->recognize(strokes);
}

QList<QPainterPath> HandRecognitionText::penStrokesOf(const BObjectList &objects)
{
    QList<QPainterPath> paths;
    for (BObject *object : objects) {
        if (!object || object->objectTypeGroup() != ToolSelection::T_PEN)
            continue;
        auto *stroke = dynamic_cast<BPath *>(object);
        if (!stroke)
            continue;
        // A stroke that was moved or turned keeps its outline in its own coordinates.
        paths.append(stroke->sceneTransform().map(stroke->path()));
    }
    return paths;
}

QPointF HandRecognitionText::topLeftOf(const QList<QPainterPath> &paths)
{
    // QRectF::united drops rectangles without area, which a straight stroke has; a path
    // without a point has no place at all.
    bool found = false;
    QPointF topLeft(0, 0);
    for (const QPainterPath &path : paths) {
        if (path.elementCount() == 0)
            continue;
        const QPointF corner = path.boundingRect().topLeft();
        topLeft = found ? QPointF(qMin(topLeft.x(), corner.x()), qMin(topLeft.y(), corner.y()))
                        : corner;
        found = true;
    }
    return topLeft;
}

QRectF HandRecognitionText::boundsOf(const QList<QPainterPath> &paths)
{
    // Gathered corner by corner, as above: united() would drop a straight stroke.
    bool found = false;
    QPointF topLeft;
    QPointF bottomRight;
    for (const QPainterPath &path : paths) {
        if (path.elementCount() == 0)
            continue;
        const QRectF box = path.boundingRect();
        topLeft = found ? QPointF(qMin(topLeft.x(), box.left()), qMin(topLeft.y(), box.top()))
                        : box.topLeft();
        bottomRight = found ? QPointF(qMax(bottomRight.x(), box.right()),
                                      qMax(bottomRight.y(), box.bottom()))
                            : box.bottomRight();
        found = true;
    }
    return found ? QRectF(topLeft, bottomRight) : QRectF();
}

qreal HandRecognitionText::pointSizeFor(const QString &text, const QFont &font, qreal writtenHeight)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || writtenHeight <= 0)
        return 0;
    // The ink of the text's own letters (capitals, ascenders, descenders) is matched to the
    // ink of the writing, measured once at a large size: it grows with the size in step.
    QFont probe(font);
    probe.setPointSizeF(kProbePointSize);
    const QFontMetricsF metrics(probe);
    qreal inkHeight = 0;
    for (const QString &line : lines)
        inkHeight = qMax(inkHeight, metrics.tightBoundingRect(line).height());
    if (inkHeight <= 0)
        return 0;
    const qreal lineHeight = writtenHeight / lines.size();
    return qBound(kSmallestPointSize, kProbePointSize * lineHeight / inkHeight, kLargestPointSize);
}

void HandRecognitionText::recognizeObjects(const BObjectList &objects)
{
    const QList<QPainterPath> paths = penStrokesOf(objects);
    m_textPosition = topLeftOf(paths);
    recognize(paths);
}

bool HandRecognitionText::hasError() const
{
    return m_job && !m_job->errorString().isEmpty();
}

bool HandRecognitionText::cannotStart() const
{
    return m_job && m_job->cannotStart();
}

QString HandRecognitionText::errorString() const
{
    return m_job ? m_job->errorString() : QString();
}

QStringList installedInkRecognizers()
{
    const QStringList names = TesseractReader::installedLanguages();
    if (names.isEmpty())
        qDebug() << "Error, unable to retrieve recognizer list.";
    return names;
}

#include "moc_handrecognitiontext.cpp"
