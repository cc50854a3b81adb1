/*
 * Turns one viewer request into an action for the controller and the controller's result into a
 * JSON reply. The outcome of a request lies in the controller's succeeded and errorString and in
 * pending, so reply() has to follow its own parseMessage() before another request is parsed.
 */
#include "orvixmessageparser.h"

#include "core/settings.h"
#include "orvixaction.h"
#include "orvixcontroller.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

OrvixMessageParser::OrvixMessageParser(QObject *parent)
    : QObject(parent)
{
    OrvixController::instance()->succeeded = true;
}

OrvixMessageParser::~OrvixMessageParser()
{
    delete pending;
}

bool OrvixMessageParser::parseMessage(const QByteArray &request)
{
    OrvixController *controller = OrvixController::instance();
    // An action is still here when the last request got no reply() call, as happens when its
    // socket had gone.
    delete pending;
    pending = nullptr;
    if (request.isEmpty()) {
        controller->succeeded = false;
        controller->errorString = QStringLiteral("Error, empty data.");
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(request);
    // A top-level array such as [1] is refused too, since the action is read from an object.
    if (document.isEmpty() || document.isNull() || !document.isObject()) {
        controller->succeeded = false;
        controller->errorString = QStringLiteral("Error, JSON empty data.");
        return false;
    }
    controller->succeeded = true;
    controller->errorString.clear();

    pending = new OrvixAction();
    pending->parse(document.object());
    switch (pending->type) {
    case OrvixAction::OPEN_FILE:
        controller->clearQueue();
        if (!controller->acceptOpenFile(pending)) {
            controller->succeeded = false;
            break;
        }
        controller->enqueue(pending);
        // The action is now in the controller's queue, so reply() must not delete it. A refused
        // action stays in pending and is deleted by reply().
        pending = nullptr;
        break;
    case OrvixAction::START_VIEW:
        if (!controller->startViewing(pending->newDocument))
            controller->succeeded = false;
        break;
    case OrvixAction::STOP_VIEW:
        controller->stopViewing(pending->newDocument);
        break;
    // GET_DEVICE_STATUS has nothing to carry out and ends here; pending is kept because reply()
    // looks at its type.
    default:
        break;
    }
    return true;
}

QByteArray OrvixMessageParser::reply()
{
    OrvixController *controller = OrvixController::instance();
    QJsonObject object;
    if (!controller->succeeded) {
        object.insert(QStringLiteral("errorString"), controller->errorString);
        object.insert(QStringLiteral("status"), QStringLiteral("error"));
    } else if (pending && pending->type == OrvixAction::GET_DEVICE_STATUS) {
        object.insert(QStringLiteral("device"), Settings::productName());
    } else {
        object.insert(QStringLiteral("status"), QStringLiteral("ok"));
    }
    delete pending;
    pending = nullptr;
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    qDebug() << "Reply JSON:" << text;
    return text;
}

#include "moc_orvixmessageparser.cpp"
