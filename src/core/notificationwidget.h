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
    // Another title, elided to the line the toast has for it: the toast keeps its size.
    void setTitle(const QString &title);
    // The message as it was given.
    QString message() const { return m_message; }
    // The message as the toast shows it: broken into the lines of the label, the last line
    // ending in an ellipsis when the whole message would make the toast too tall.
    QString shownMessage() const;

    // Shows the toast and closes it after that many milliseconds.
    void showFor(int milliseconds);
    // Scales the sizes and the fonts by the factor; the toast is sized for its text again.
    void setScale(double factor);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Gives the toast its final size before it is placed: as tall as its message needs, up
    // to a limit and never larger than the screen, so it does not grow once shown.
    void fitToText();

    std::unique_ptr<Ui::NotificationWidget> ui;
    QString m_title;
    QString m_message;
    QSize m_baseSize;
    double m_scale = 1.0;
    int m_timerId = -1;
};

#endif // NOTIFICATIONWIDGET_H
