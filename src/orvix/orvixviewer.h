#ifndef ORVIXVIEWER_H
#define ORVIXVIEWER_H

#include <QObject>

class OrvixNetwork;

// The remote control's entry: the main window makes it at its first show and starts it; the
// servers listen until the window goes.
class OrvixViewer : public QObject
{
    Q_OBJECT
public:
    static OrvixViewer *instance(QObject *parent = nullptr);
    ~OrvixViewer() override;

    void start();
    OrvixNetwork *network() const { return m_network; }

private:
    explicit OrvixViewer(QObject *parent);

    OrvixNetwork *m_network = nullptr;
};

#endif // ORVIXVIEWER_H
