/*
 * Holds the actions of each page event, runs them, and converts them to and from XML. Adding and
 * reading fill the same map of lists, which running and writing then walk. The object owns the
 * actions it holds and deletes them with itself. Event elements are named by the enumerator keys,
 * so renaming an enumerator changes both what is written and which stored elements are recognised.
 */
#include "eventcontrol.h"

#include <QDebug>
#include <QMetaEnum>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kActions = QStringLiteral("actions");
const QString kAction = QStringLiteral("action");
} // namespace

EventControl::EventControl(QObject *parent)
    : QObject(parent)
{
}

EventControl::~EventControl()
{
    for (const QList<Action *> &list : qAsConst(m_actions))
        qDeleteAll(list);
}

void EventControl::addAction(Action *action, Event event)
{
    // Indexing the map creates a missing list, so a null action is turned away first; otherwise
    // write() would give the event an empty element.
    if (action)
        m_actions[event].append(action);
}

QList<Action *> EventControl::actions(Event event) const
{
    return m_actions.value(event);
}

void EventControl::execute(Event event)
{
    const auto it = m_actions.constFind(event);
    if (it == m_actions.constEnd())
        return;
    // A copy: an action may lead to a page change that touches this list.
    const QList<Action *> list = it.value();
    // The copied list still holds the same pointers, so the actions themselves must stay alive
    // until the loop ends.
    for (Action *action : list)
        action->execute();
}

bool EventControl::read(QXmlStreamReader *reader)
{
    const QMetaEnum events = QMetaEnum::fromType<Event>();
    bool inEvent = false;
    Event current = PageEnter;
    // atEnd() also holds after a reader error, so damaged input ends the loop too.
    while (!reader->atEnd()) {
        const QXmlStreamReader::TokenType token = reader->readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader->name() == kAction) {
                Action *action = Action::fromString(reader);
                // An action outside any event has nothing to run for.
                if (action && inEvent)
                    addAction(action, current);
                else
                    delete action;
            } else {
                bool known = false;
                const int value = events.keyToValue(
                        reader->name().toString().toLocal8Bit().constData(), &known);
                // Any start element other than an action selects the event. An unknown name
                // switches it off, so the actions that follow are deleted until a known event
                // starts.
                inEvent = known;
                if (known)
                    current = static_cast<Event>(value);
            }
        } else if (token == QXmlStreamReader::EndElement && reader->name() == kActions) {
            return true;
        }
    }
    qDebug() << "Page actions end early:"
             << (reader->hasError() ? reader->errorString() : QStringLiteral("end of input"));
    return false;
}

void EventControl::write(QXmlStreamWriter *writer) const
{
    const QMetaEnum events = QMetaEnum::fromType<Event>();
    writer->writeStartElement(kActions);
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        writer->writeStartElement(QString::fromLatin1(events.valueToKey(it.key())));
        for (const Action *action : it.value())
            action->toXml(writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

#include "moc_eventcontrol.cpp"
