#ifndef MODERNPENWIDTHWIDGET_H
#define MODERNPENWIDTHWIDGET_H

#include "widgets/base/customwidget.h"

class CustomSliderWidget;

// The touch interface's line-width picker: a white panel holding a slider with its value
// written beside it. Every width is reported while the slider moves; the release says that
// the objects' border is done changing.
class ModernPenWidthWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit ModernPenWidthWidget(QWidget *parent = nullptr);

    // Shows a width without reporting it.
    void setValueSilently(int value);
    int value() const;
    CustomSliderWidget *slider() const { return m_slider; }
    QSize sizeHint() const override;

signals:
    void widthChanged(int width);
    void requestMenuPosUpdate();
    void objectBorderChanged();

public slots:
    void setCurrentValue(int value);
    void setRange(int min, int max);
    void setSideMargin(double sideMargin);
    void updateScale();
    void sliderReleased();
    void sliderValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSlider();
    int withinRange(int value) const;

    CustomSliderWidget *m_slider = nullptr;
    double m_sideMargin = 0.05;
};

#endif // MODERNPENWIDTHWIDGET_H
