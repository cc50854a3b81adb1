#ifndef SCREENDETECTION_H
#define SCREENDETECTION_H

#include <QObject>
#include <QRect>

class QScreen;
class QWidget;

// The screen the user chose with "defaultScreen", and placing windows on it.
class ScreenDetection : public QObject
{
    Q_OBJECT
public:
    static ScreenDetection *instance(QObject *parent = nullptr);

    QScreen *screen(int index = -1) const;
    QRect screenRect(int index, bool full);
    void placeOnScreen(QWidget *widget, bool center, bool full);

signals:
    void updateScreen();

private:
    explicit ScreenDetection(QObject *parent);

    QRect m_screenRect;
};

#endif // SCREENDETECTION_H
