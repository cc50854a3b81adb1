/*
 * Stores an action as an XML element and builds it again: toXml() writes the type number and
 * whatever data() adds, and fromString() picks the class by that number, then lets setData() read
 * the same element.
 */
#include "action.h"

#include "instrumentaction.h"

#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kAction = QStringLiteral("action");
const QString kType = QStringLiteral("type");

Action *newAction(int type)
{
    // These numbers are what stored records hold, so renumbering a case changes what those records
    // load as.
    switch (type) {
    case 0:
        return new ShowRulerTool(0, 0);
    case 1:
        return new HideRulerTool();
    case 2:
        return new ShowProtractorTool(0, 0);
    case 3:
        return new HideProtractorTool();
    case 4:
        return new ShowGeoProtractorTool(0, 0);
    case 5:
        return new HideGeoProtractorTool();
    case 6:
        return new ShowProtractorToggleableTool(0, 0);
    case 7:
        return new HideProtractorToggleableTool();
    case 8:
        return new ShowCompassTool(0, 0);
    case 9:
        return new HideCompassTool();
    case 10:
        return new ShowTriangleTool(0, 0);
    case 11:
        return new HideTriangleTool();
    default:
        return nullptr;
    }
}
} // namespace

Action::Action(int type)
    : m_type(type)
{
}

Action::~Action() = default;

// Kinds without attributes of their own inherit this and the empty setData().
void Action::data(QXmlStreamWriter *) const { }

void Action::setData(QXmlStreamReader *) { }

void Action::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(kAction);
    writer->writeAttribute(kType, QString::number(m_type));
    // Must run before the end element, while the start tag is still open for attributes.
    data(writer);
    writer->writeEndElement();
}

Action *Action::fromString(QXmlStreamReader *reader)
{
    // A missing or unreadable type counts as 0.
    const int type = reader->attributes().value(kType).toInt();
    Action *action = newAction(type);
    if (!action) {
        qCritical() << "BPage::Action::fromString: Unknown action type" << type;
        return nullptr;
    }
    action->setData(reader);
    return action;
}
