#ifndef CUSTOMRESIZER_H
#define CUSTOMRESIZER_H

#include "widgets/base/customwidget.h"

#include <QPoint>

// A grip in the bottom-right corner of its parent: dragging it resizes the parent so that
// the parent's corner follows the pointer, never below a minimum size and, when asked,
// keeping the parent's aspect ratio.
class CustomResizer : public CustomWidget
{
    Q_OBJECT
public:
    explicit CustomResizer(QWidget *parent = nullptr);

    // Width / height of the parent to keep; a height of 0 or less leaves the ratio free.
    void setAspectRatio(int width, int height);
    // 0 leaves the ratio free.
    void setAspectRatio(double ratio);
    double aspectRatio() const { return m_aspectRatio; }
    // x is the smallest width, y the smallest height.
    void setMinimumParentSize(const QPoint &size);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onResizeRequest(QPoint delta);
    void updateResizerPos();

private:
    int m_minimumParentWidth = 10;
    int m_minimumParentHeight = 10;
    double m_aspectRatio = 0.0;
};

#endif // CUSTOMRESIZER_H
