#ifndef ORVIXMESSAGEPARSER_H
#define ORVIXMESSAGEPARSER_H

#include <QByteArray>
#include <QObject>

class OrvixAction;

// Reads one viewer request, hands its action to the controller and writes the reply.
class OrvixMessageParser : public QObject
{
    Q_OBJECT
public:
    explicit OrvixMessageParser(QObject *parent = nullptr);
    ~OrvixMessageParser() override;

    // False for an empty request or one that is not a JSON object.
    bool parseMessage(const QByteArray &request);
    // The reply to the request last parsed, as compact JSON.
    QByteArray reply();

private:
    OrvixAction *pending = nullptr;
};

#endif // ORVIXMESSAGEPARSER_H
