#ifndef PENWIDTHWIDGET_H
#define PENWIDTHWIDGET_H

#include "widgets/base/customwidget.h"

class QSlider;
class QVBoxLayout;

// The pen-width slider of the classic menus. A drag reports every width and commits once on
// release; a click on the groove reports and commits at once.
class PenWidthWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit PenWidthWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Shows the width without reporting it.
    void setWidth(int width);
    // Takes the pen-width limits from the settings again.
    void updateRange();
    QSlider *slider() const { return m_hSlider; }

signals:
    void widthChanged(int width);
    void requestMenuPosUpdate();
    void objectBorderChanged();

private slots:
    void slotActionHandler(int action);
    void sliderReleased();
    void sliderValueChanged(int value);

private:
    void setUpForm();
    void scaleStyleSheet();

    QVBoxLayout *m_verticalLayout = nullptr;
    QSlider *m_hSlider = nullptr;
    int m_lastAction = -1;
};

#endif // PENWIDTHWIDGET_H
