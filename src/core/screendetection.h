#ifndef SCREENDETECTION_H
#define SCREENDETECTION_H

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QScreen;
class QWidget;

// The screen the user chose with "defaultScreen", placing windows on it, and the names of
// the attached monitors for the settings window. When a screen goes away, the main window
// comes back to the primary screen instead of staying where no monitor shows it.
class ScreenDetection : public QObject
{
    Q_OBJECT
public:
    static ScreenDetection *instance(QObject *parent = nullptr);

    // The screen with that index, the chosen screen for -1; null outside the list.
    QScreen *screen(int index = -1) const;
    // The screen's whole or available geometry; null with one screen, for index 0 and beyond
    // the list. Also remembered as the rectangle that later placements use.
    QRect screenRect(int index, bool full);
    // Places a window on the chosen screen; with one screen, or screen 0 chosen, it stays
    // where the system puts it. The rectangle is taken at the first placement.
    void placeOnScreen(QWidget *widget, bool center, bool full);
    // One name per screen, in the order of the screens: the monitor's maker and model with
    // the connector, or the screen's own name when the monitor does not say.
    QStringList screenNames() const;
    // Centres the widget on the whole geometry of the screen it is on.
    void centerOnOwnScreen(QWidget *widget);
    // Puts the window on the primary screen, keeping full-screen and maximised windows so.
    void moveToPrimaryScreen(QWidget *window);

    // The geometry placeOnScreen gives a window with that geometry for the area.
    static QRect placedGeometry(const QRect &area, const QRect &geometry, bool center, bool full,
                                int titleBarHeight);
    // The geometry fitted into the area and centred on it.
    static QRect geometryInArea(const QRect &geometry, const QRect &area);

signals:
    void updateScreen();

private:
    explicit ScreenDetection(QObject *parent);
    void onScreenRemoved(QScreen *removed);

    QRect m_screenRect;
    // The screen m_screenRect was taken from.
    QPointer<QScreen> m_rectScreen;
};

#endif // SCREENDETECTION_H
