/*
 * Stores an action's position as two integer attributes and reads them back.
 */
#include "positionaction.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// Missing or not a number: 0.
int intAttribute(const QXmlStreamReader *reader, const QString &name)
{
    return reader->attributes().value(name).toInt();
}
} // namespace

PositionAction::PositionAction(int type, int x, int y)
    : Action(type)
    , m_x(x)
    , m_y(y)
{
}

void PositionAction::data(QXmlStreamWriter *writer) const
{
    writer->writeAttribute(kX, QString::number(m_x));
    writer->writeAttribute(kY, QString::number(m_y));
}

void PositionAction::setData(QXmlStreamReader *reader)
{
    // The attributes belong to the reader's current start element, so both must be read before the
    // reader moves on.
    m_x = intAttribute(reader, kX);
    m_y = intAttribute(reader, kY);
}
