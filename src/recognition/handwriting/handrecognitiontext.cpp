#include "handrecognitiontext.h"

#include "model/bpath.h"
#include "recognition/platform/tesseractreader.h"
#include "strokesrecognizer.h"

#include <QDebug>
#include <QRectF>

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

void HandRecognitionText::recognizeObjects(const BObjectList &objects)
{
    QList<QPainterPath> paths;
    QRectF bounds;
    bool first = true;
    for (BObject *object : objects) {
        if (!object || object->objectTypeGroup() != ToolSelection::T_PEN)
            continue;
        auto *stroke = dynamic_cast<BPath *>(object);
        if (!stroke)
            continue;
        // A stroke that was moved or turned keeps its outline in its own coordinates.
        const QPainterPath path = stroke->sceneTransform().map(stroke->path());
        const QRectF rect = path.boundingRect();
        if (first) {
            bounds = rect;
            first = false;
        } else {
            bounds = QRectF(
                    QPointF(qMin(bounds.left(), rect.left()), qMin(bounds.top(), rect.top())),
                    QPointF(qMax(bounds.right(), rect.right()),
                            qMax(bounds.bottom(), rect.bottom())));
        }
        paths.append(path);
    }
    m_textPosition = paths.isEmpty() ? QPointF(0, 0) : bounds.topLeft();
    recognize(paths);
}

bool HandRecognitionText::hasError() const
{
    return m_job && !m_job->errorString().isEmpty();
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
