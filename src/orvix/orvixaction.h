#ifndef ORVIXACTION_H
#define ORVIXACTION_H

#include <QObject>
#include <QString>
#include <QTimer>

class QJsonObject;

// One viewer request: its kind, its keys and, for an opened document, the page timer.
class OrvixAction : public QObject
{
    Q_OBJECT
public:
    enum Type { INVALID = 0, START_VIEW = 1, STOP_VIEW = 2, OPEN_FILE = 3, GET_DEVICE_STATUS = 4 };
    Q_ENUM(Type)

    explicit OrvixAction(QString id = QString(), QObject *parent = nullptr);
    ~OrvixAction() override;

    // Reads the request's keys; false for an empty object or an unknown action, with the
    // controller's error state set.
    bool parse(const QJsonObject &object);
    bool isOpenFile() const { return type == OPEN_FILE; }
    // Pages on after delay; each turn starts the next delay once it is done, so a turn that
    // comes late never shortens the time the page after it is shown.
    void restartTimer();
    void stopTimer();
    bool isTimerRunning() const { return m_paging; }

    static QString typeName(int type);
    static QString makeId(int length);

    QString id;
    Type type = INVALID;
    QString srcFile;
    bool loop = false;
    bool newDocument = true;
    int delay = -1;

signals:
    void switchPage();

private:
    void turnPage();

    QTimer m_pageTimer;
    bool m_paging = false;
};

#endif // ORVIXACTION_H
