#ifndef SLIDERHANDLE_H
#define SLIDERHANDLE_H

// Where a slider's handle is drawn, asked of its style, so tests can press it as a user would.
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

inline QRect sliderHandleRect(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

#endif // SLIDERHANDLE_H
