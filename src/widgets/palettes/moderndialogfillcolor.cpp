/*
 * Joins an opacity slider and a colour grid into one picker that keeps its state in m_color and
 * m_opacity. A tap on the grid emits the colour with the current opacity, the slider emits the
 * stored colour with a new one, and its release emits objectFillChanged(). setCurrentColor() and
 * setOpacity() load values through setValueSilently(), so they are not reported back.
 */
#include "moderndialogfillcolor.h"

#include "core/settings.h"
#include "moderndialogcolor.h"
#include "modernpenwidthwidget.h"

#include <QVBoxLayout>

namespace {
// The grid is a quarter smaller here than on its own.
constexpr double kGridScale = 0.75;
constexpr int kSpacing = 5;
constexpr int kOpaque = 255;
} // namespace

ModernDialogFillColor::ModernDialogFillColor(QWidget *parent)
    : CustomWidget(parent)
{
    setAutoHide(true);

    m_slider = new ModernPenWidthWidget(this);
    m_slider->updateScale();
    m_grid = new ModernDialogColor(this);
    m_grid->setScale(kGridScale * Settings::instance()->uiScale);
    // The grid hides itself in its constructor, so it would not appear with this panel unless
    // shown explicitly.
    m_grid->show();
    m_slider->show();
    fitSliderToGrid();
    // The range comes before the value, which is clamped to it; both come before the connections,
    // so this widget reports nothing yet.
    m_slider->setRange(0, kOpaque);
    m_slider->setCurrentValue(kOpaque);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_slider);
    layout->addWidget(m_grid);
    adjustSize();

    connect(m_slider, &ModernPenWidthWidget::widthChanged, this,
            qOverload<int>(&ModernDialogFillColor::opacityChanged));
    connect(m_slider, &ModernPenWidthWidget::objectBorderChanged, this,
            &ModernDialogFillColor::sliderReleased);
    connect(m_grid, &ModernDialogColor::colorChanged, this, &ModernDialogFillColor::onColorChanged);
}

void ModernDialogFillColor::fitSliderToGrid()
{
    m_slider->setMinMaxWidth(m_grid->minimumWidth());
}

void ModernDialogFillColor::onColorChanged(QColor color)
{
    m_color = color;
    color.setAlpha(m_opacity);
    emit colorChanged(color);
}

void ModernDialogFillColor::opacityChanged(int opacity)
{
    m_opacity = opacity;
    // An invalid colour stays invalid: nothing was picked yet.
    if (m_color.isValid())
        m_color.setAlpha(opacity);
    emit opacityChanged(m_color);
}

void ModernDialogFillColor::sliderReleased()
{
    emit objectFillChanged();
}

void ModernDialogFillColor::setCurrentColor(QColor color)
{
    m_opacity = color.alpha();
    m_slider->setValueSilently(m_opacity);
    color.setAlpha(kOpaque);
    m_color = color;
    m_grid->setCurrentColor(color);
}

void ModernDialogFillColor::setOpacity(int opacity)
{
    m_opacity = opacity;
    m_slider->setValueSilently(opacity);
}

void ModernDialogFillColor::updateScale()
{
    // The slider's updateScale() sets its own width again, so it is fitted to the grid after both
    // have been scaled.
    m_slider->updateScale();
    m_grid->setScale(kGridScale * Settings::instance()->uiScale);
    fitSliderToGrid();
    adjustSize();
}

#include "moc_moderndialogfillcolor.cpp"
