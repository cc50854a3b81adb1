#ifndef NOTIFICATION_H
#define NOTIFICATION_H

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QVector>

class NotificationWidget;
class QScreen;

// Short on-screen messages (toasts) at the right edge of the screen the main window is on.
// They stack downwards, start a further column to the left when a column is full, leave by
// themselves after five seconds or when clicked, and the others close up the gap.
class Notification : public QObject
{
    Q_OBJECT
public:
    enum Kind { Info = 0, Warning = 1, Error = 2 };
    Q_ENUM(Kind)

    // The main window makes the first call with itself as parent; later callers pass none.
    static Notification *instance(QObject *parent = nullptr);
    ~Notification() override;

    // Toasts on screen at once; past them a post is only logged, so that a burst of faults
    // (a lesson with thousands of unreadable pictures) cannot fill the screen and memory.
    static constexpr int kMostShown = 50;
    void addNotification(Notification::Kind kind, const QString &title, const QString &message);
    void infoNotification(const QString &title, const QString &message);
    void infoNotification(const QString &message);

    // Removes every toast at once.
    void removeAll();
    // While disabled, posts are ignored.
    void disable();
    void enable();
    // While held, new toasts are kept back; releasing shows them and lays the stack out anew.
    void setHold(bool hold);

    // News that may come in floods (each picture of a damaged lesson that does not decode):
    // while a toast of the same title is on screen, it counts the news in its title instead of
    // another toast being added.
    void addCountedNotification(Kind kind, const QString &title, const QString &message);

    // The toasts on screen, oldest first.
    QVector<NotificationWidget *> notifications() const { return m_toasts; }

public slots:
    void errorNotification(const QString &title, const QString &message);
    void removeNotify(QObject *object);

private:
    explicit Notification(QObject *parent);
    void place(NotificationWidget *toast);
    void relayout(int from);

    QVector<NotificationWidget *> m_toasts;
    // The toast of counted news of each title, and how many news it counts.
    struct Counted
    {
        QPointer<NotificationWidget> toast;
        int count = 0;
    };
    QHash<QString, Counted> m_counted;
    bool m_hold = false;
    QPointer<QScreen> m_screen;
    int m_nextY = -1;
    int m_column = 1;
    bool m_enabled = true;
    QPixmap m_infoIcon;
    QPixmap m_warningIcon;
    QPixmap m_errorIcon;
};

#endif // NOTIFICATION_H
