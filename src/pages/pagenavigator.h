#ifndef PAGENAVIGATOR_H
#define PAGENAVIGATOR_H

#include "widgets/base/customwidget.h"

#include <QPointer>

class BPage;
class CustomDialogHeader;
class CustomSliderWidget;
class GraphicsView;

// A small panel that shows the whole current page in miniature, with a zoom slider under
// it. A press on the miniature centres every view of the page, the board's included, on the
// pressed point.
class PageNavigator : public CustomWidget
{
    Q_OBJECT
public:
    explicit PageNavigator(QWidget *parent = nullptr);

    void setPage(BPage *page);
    // Scales the panel and its children by the factor of a scale change.
    void setScale(double scale);
    // The slider runs from minZoom to maxZoom, each step multiplying the zoom alike.
    void setZoomRange(double minZoom, double maxZoom);

    BPage *page() const;
    GraphicsView *view() const { return m_view; }
    CustomSliderWidget *slider() const { return m_slider; }

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void scaleChanged(int factor);

private:
    void retranslate();

    CustomDialogHeader *m_header = nullptr;
    GraphicsView *m_view = nullptr;
    QPointer<BPage> m_page;
    CustomSliderWidget *m_slider = nullptr;
    double zoomSlope = 0.0;
    double zoomOffset = 0.0;
};

#endif // PAGENAVIGATOR_H
