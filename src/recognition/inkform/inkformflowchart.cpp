#include "inkformflowchart.h"

#include "model/bpath.h"
#include "model/btext.h"

#include <QGraphicsItem>
#include <QVariant>

namespace {
const char *const kNoteProperty = "noteObject";
constexpr double kNoteInset = 5.0;
} // namespace

InkformFlowChart::InkformFlowChart()
    : InkformRecognizer(nullptr)
{
}

bool InkformFlowChart::handleStroke(BObject *stroke, const QPainterPath &path)
{
    Q_UNUSED(stroke)
    Q_UNUSED(path)
    return false;
}

void InkformFlowChart::buildObjects() { }

void InkformFlowChart::reset() { }

BText *InkformFlowChart::noteForShape(BPath *shape)
{
    if (!shape || !shape->graphicsItem())
        return nullptr;
    const QVariant stored = shape->property(kNoteProperty);
    if (stored.isValid())
        return dynamic_cast<BText *>(stored.value<QObject *>());

    const QRectF r = shape->graphicsItem()->sceneBoundingRect();
    auto *note = new BText(QString());
    note->moveTo(QPointF(r.x() + kNoteInset, r.y() + kNoteInset));
    note->setTextWidth(r.width() - 2 * kNoteInset);
    shape->setProperty(kNoteProperty, QVariant::fromValue<QObject *>(note));
    // A note deleted with its page must not leave the shape pointing at it.
    connect(note, &QObject::destroyed, shape,
            [shape]() { shape->setProperty(kNoteProperty, QVariant()); });
    emit processAuxilaryObjects({note}, {});
    return note;
}
