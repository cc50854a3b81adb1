#ifndef NOTIFICATIONWIDGET_H
#define NOTIFICATIONWIDGET_H

#include <QWidget>

#include <memory>

namespace Ui {
class NotificationWidget;
}

// One toast: a dark translucent box with an icon, a bold title and the message, shown as a
// frameless tool window that stays on top. It closes, and deletes itself, when its time is
// up or when it is clicked.
class NotificationWidget : public QWidget
{
    Q_OBJECT
public:
    NotificationWidget(const QString &message, const QString &title, QWidget *parent = nullptr);
    ~NotificationWidget() override;

    void setIcon(const QPixmap &icon);
    QString title() const;
    QString message() const;

    // Shows the toast and closes it after that many milliseconds.
    void showFor(int milliseconds);
    // Scales the sizes and the fonts by the factor.
    void setScale(double factor);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    std::unique_ptr<Ui::NotificationWidget> ui;
    int m_timerId = -1;
};

#endif // NOTIFICATIONWIDGET_H
