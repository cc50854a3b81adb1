#ifndef MAGNIFIERWIDGET_H
#define MAGNIFIERWIDGET_H

#include "widgets/base/customwidget.h"

#include <QGraphicsView>
#include <QPointer>

class MagnifierView;

// The circle inside the magnifier's frame: it holds the lens view and the zoom, and lines the
// view up with the board so that the lens shows, enlarged, what lies under its centre.
class MagnifierWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit MagnifierWidget(QWidget *parent = nullptr);

    MagnifierView *view() const { return m_view; }
    QGraphicsView *boardView() const { return m_boardView; }
    void setBoardView(QGraphicsView *view) { m_boardView = view; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom) { m_zoom = zoom; }

    void updateView();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MagnifierView *m_view = nullptr;
    QPointer<QGraphicsView> m_boardView;
    double m_zoom = 2.0;
};

#endif // MAGNIFIERWIDGET_H
