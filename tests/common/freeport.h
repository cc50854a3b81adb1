#ifndef FREEPORT_H
#define FREEPORT_H

#include <QHostAddress>
#include <QTcpServer>

// A TCP port nobody listens on now, other than the one given: a second probe may be handed
// the port that the first has just let go. The program under test is told to listen there.
inline quint16 freePort(quint16 besides = 0)
{
    quint16 port = 0;
    do {
        QTcpServer probe;
        probe.listen(QHostAddress::Any, 0);
        port = probe.serverPort();
    } while (port == besides);
    return port;
}

#endif // FREEPORT_H
