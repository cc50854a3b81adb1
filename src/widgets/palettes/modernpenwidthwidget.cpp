/*
 * Wraps a slider in a bordered panel, passing its value changes on as widthChanged() and its
 * release as requestMenuPosUpdate() followed by objectBorderChanged(). Values set from code are
 * clamped to the slider's range; setCurrentValue() leaves the signals on, setValueSilently()
 * blocks them. The slider is in no layout: placeSlider() works out its geometry from the panel's
 * minimum size at construction, on a resize and when the side margin changes.
 */
#include "modernpenwidthwidget.h"

#include "core/settings.h"
#include "widgets/controls/customsliderwidget.h"

#include <QResizeEvent>
#include <QSignalBlocker>

namespace {
constexpr int kWidth = 255;
constexpr int kHeight = 60;
const QColor kBorderColor(41, 45, 49);
constexpr int kBorderWidth = 2;
// The slider takes the middle half of the height.
constexpr double kSliderTop = 0.25;
constexpr double kSliderHeight = 0.5;
} // namespace

ModernPenWidthWidget::ModernPenWidthWidget(QWidget *parent)
    : CustomWidget(parent)
    , m_slider(new CustomSliderWidget(this, CustomSliderWidget::SS_NORMAL_WITH_TEXT))
{
    setMinMaxDimensions(kWidth, kHeight);
    setBackgroundColor(Qt::white);
    setBorder(true, kBorderColor, kBorderWidth);
    const Settings *settings = Settings::instance();
    m_slider->setRange(settings->penWidthMinimum, settings->penWidthMaximum);
    connect(m_slider, &CustomSliderWidget::valueChanged, this,
            &ModernPenWidthWidget::sliderValueChanged);
    connect(m_slider, &CustomSliderWidget::sliderReleased, this,
            &ModernPenWidthWidget::sliderReleased);
    placeSlider();
}

void ModernPenWidthWidget::setValueSilently(int value)
{
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(withinRange(value));
}

// With limits of 4 and 50, a value of 1 gives 4 and 80 gives 50. Should the maximum lie below the
// minimum, qMax() raises it and the result is the minimum.
int ModernPenWidthWidget::withinRange(int value) const
{
    // A thinner object (a hairline from a file) shows the thinnest width the picker can give.
    return qBound(m_slider->minimum(), value, qMax(m_slider->minimum(), m_slider->maximum()));
}

int ModernPenWidthWidget::value() const
{
    return m_slider->value();
}

QSize ModernPenWidthWidget::sizeHint() const
{
    return size();
}

void ModernPenWidthWidget::setCurrentValue(int value)
{
    m_slider->setValue(withinRange(value));
}

void ModernPenWidthWidget::setRange(int min, int max)
{
    m_slider->setRange(min, max);
}

void ModernPenWidthWidget::setSideMargin(double sideMargin)
{
    m_sideMargin = sideMargin;
    placeSlider();
}

void ModernPenWidthWidget::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    // This overrides a width set from outside, so an owner that fits the panel to something else
    // has to do so again afterwards.
    setMinMaxDimensions(int(kWidth * scale), int(kHeight * scale));
}

void ModernPenWidthWidget::sliderReleased()
{
    emit requestMenuPosUpdate();
    emit objectBorderChanged();
}

void ModernPenWidthWidget::sliderValueChanged(int value)
{
    emit widthChanged(value);
}

void ModernPenWidthWidget::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    placeSlider();
}

void ModernPenWidthWidget::placeSlider()
{
    // A panel of 255 by 60 with a side margin of 0.05 puts the slider at x = 12, y = 15 with a
    // width of 229 and a height of 30, fractions being cut off.
    const int w = minimumWidth();
    const int h = minimumHeight();
    m_slider->setGeometry(int(w * m_sideMargin), int(h * kSliderTop),
                          int((1 - 2 * m_sideMargin) * w), int(h * kSliderHeight));
}

#include "moc_modernpenwidthwidget.cpp"
