#ifndef PAGESHADE_H
#define PAGESHADE_H

#include <QObject>
#include <QRect>

#include <functional>

class QWidget;

// The screen shade a page carries. The shade widget belongs to the presentation tools, which
// register a factory at start-up; a page made while none is registered has no shade widget
// and keeps only the shade's flag and geometry.
class PageShade : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<PageShade *(QWidget *parent)>;

    static void setFactory(const Factory &factory);
    // A new shade for a page, or null while no factory is registered.
    static PageShade *create(QWidget *parent);

    // True: a frameless top-level window over the desktop; false: a child of the board view.
    virtual void setDesktopMode(bool desktop) = 0;
    virtual void setShadeGeometry(const QRect &geometry) = 0;
    virtual QRect shadeGeometry() const = 0;
    // Fits the shade to the board view (or the screen) and shows it.
    virtual void showShade() = 0;
    virtual void hideShade() = 0;
    // Stacks the shade widget directly under the given widget.
    virtual void stackUnder(QWidget *widget) = 0;

signals:
    // The shade's own close control was used.
    void shadeClosed();
    // The user changed the shade's geometry.
    void shadeResized();
};

#endif // PAGESHADE_H
