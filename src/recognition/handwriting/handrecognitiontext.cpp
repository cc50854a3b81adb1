#include "handrecognitiontext.h"

#include "model/bpath.h"
#include "recognition/platform/tesseractreader.h"
#include "strokesrecognizer.h"

#include <QDebug>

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
