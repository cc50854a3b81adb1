#ifndef FILLPALETEWIDGET_H
#define FILLPALETEWIDGET_H

#include "colorpaletewidget.h"

class QSlider;

// The fill-colour palette of the classic menus: the colour grid under an opacity slider,
// with a "no fill" cell in the top-left corner.
class FillPaleteWidget : public ColorPaleteWidget
{
    Q_OBJECT
public:
    explicit FillPaleteWidget(QWidget *parent = nullptr);

    // Shows alpha on the slider without reporting it; with "no fill" selected the slider
    // hides and the opacity stays whole.
    void setOpacity(int alpha);
    QSlider *opacitySlider() const { return m_menuSlider; }

signals:
    void objectFillChanged();
    void opacityChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void opacityChanged(int value);
    void slotActionHandler(int action);
    void sliderReleased();

private:
    void drawNoFillCell();
    void updateSliderVisibility();

    QSlider *m_menuSlider = nullptr;
    bool m_overlayDirty = true;
    bool m_noFillPending = true;
};

#endif // FILLPALETEWIDGET_H
