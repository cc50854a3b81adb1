#ifndef EVENTCONTROL_H
#define EVENTCONTROL_H

#include "action.h"

#include <QList>
#include <QMap>
#include <QObject>

class QXmlStreamReader;
class QXmlStreamWriter;

// The actions a page runs when it is entered and when it is left, per event in the order
// they were added. Stored with the page as an "actions" element holding one element per
// event, named after the event.
class EventControl : public QObject
{
    Q_OBJECT
public:
    enum Event { PageEnter = 0, PageExit = 1 };
    Q_ENUM(Event)

    explicit EventControl(QObject *parent = nullptr);
    ~EventControl() override;

    // Takes ownership of the action.
    void addAction(Action *action, Event event);
    QList<Action *> actions(Event event) const;
    // Runs the event's actions in their order; nothing when the event has none.
    void execute(Event event);

    // Reads from the "actions" start element up to its end element. False when the input
    // ended or broke first; the actions read until then are kept.
    bool read(QXmlStreamReader *reader);
    // One "actions" element, empty when the page has no actions.
    void write(QXmlStreamWriter *writer) const;

private:
    QMap<Event, QList<Action *>> m_actions;
};

#endif // EVENTCONTROL_H
