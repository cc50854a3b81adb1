/*
 * Joins a slider and a clickable caption plate into one band item that sets either the line
 * thickness or the transparency, as the kind given at construction decides. Slider changes and
 * plate clicks are passed on as the item's own signals. The arrange methods record the direction,
 * restyle the slider, turn the caption and place both parts again; resizeEvent then derives the
 * measures of the parts from the item's size and that direction. A caller that changes both
 * therefore sets the direction first and the size after it.
 */
#include "customtoolsizewidget.h"

#include "core/settings.h"
#include "instruments/textwidget.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/customsliderwidget.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace {
const QString kThicknessPlate = QStringLiteral(":/icons/icons/modernMenu/Tools/LineThickness.png");
const QString kThicknessPlateUpright
        = QStringLiteral(":/icons/icons/modernMenu/Tools/LineThicknessV.png");
const QString kTransparencyPlate
        = QStringLiteral(":/icons/icons/modernMenu/Tools/Transparency.png");
const QString kTransparencyPlateUpright
        = QStringLiteral(":/icons/icons/modernMenu/Tools/TransparencyV.png");
constexpr int kOpaque = 255;
// The caption plate is 6.8 times as long as it is thick.
constexpr double kPlateLength = 6.8;
constexpr double kPlateShare = 0.375;
constexpr double kCaptionShare = 0.65;
constexpr double kUprightCaptionShare = 0.45;
constexpr double kEndMarginShare = 0.05;
constexpr double kUprightPlateInset = 0.1;
constexpr int kFreeHeight = 9999;
} // namespace

CustomToolSizeWidget::CustomToolSizeWidget(QWidget *parent, int kind)
    : CustomWidget(parent)
    , m_kind(kind)
{
    setBackgroundColor(Qt::white);

    m_slider = new CustomSliderWidget(this, CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    m_captionButton = new CustomWidget(this);
    m_captionText = new TextWidget(m_captionButton);
    // The text widget is in no layout, so its geometry has to be set by hand here and again
    // whenever the plate changes.
    m_captionText->setGeometry(m_captionButton->rect());

    m_layout = new QGridLayout(this);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_slider, 0, 0);
    m_layout->addWidget(m_captionButton, 1, 0);

    if (m_kind == LineThickness) {
        // The limits are read once, at construction; a later change of the settings does not reach
        // the slider from here.
        const Settings *settings = Settings::instance();
        m_slider->setRange(settings->penWidthMinimum, settings->penWidthMaximum);
        m_slider->setValue(settings->penWidthMinimum);
        m_captionButton->setBackgroundImagePath(kThicknessPlate);
    } else {
        m_slider->setRange(0, kOpaque);
        m_slider->setValue(kOpaque);
        m_slider->setTextPercentage(true);
        m_captionButton->setBackgroundImagePath(kTransparencyPlate);
    }

    retranslate();
    // Connected after the first setValue, so the starting value is not announced as a change.
    connect(m_slider, &CustomSliderWidget::valueChanged, this,
            &CustomToolSizeWidget::sizeValueChanged);
    connect(m_captionButton, &CustomWidget::clicked, this,
            &CustomToolSizeWidget::showSizeDialogRequest);
}

void CustomToolSizeWidget::retranslate()
{
    m_captionText->setText(m_kind == LineThickness ? tr("Line Thickness") : tr("Transparency"));
}

void CustomToolSizeWidget::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CustomToolSizeWidget::setSliderValue(int value)
{
    m_slider->setValue(value);
}

// Places the plate under the slider in a row and to its right in a column. It reads m_horizontal,
// so the arrange methods set that flag before they call it.
void CustomToolSizeWidget::placeItems()
{
    m_layout->removeWidget(m_slider);
    m_layout->removeWidget(m_captionButton);
    m_layout->addWidget(m_slider, 0, 0);
    if (m_horizontal)
        m_layout->addWidget(m_captionButton, 1, 0);
    else
        m_layout->addWidget(m_captionButton, 0, 1);
    m_captionText->setGeometry(m_captionButton->rect());
}

void CustomToolSizeWidget::arrangeHorizontally()
{
    m_horizontal = true;
    m_slider->setStyle(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    m_captionText->setRotationAngle(0);
    placeItems();
}

void CustomToolSizeWidget::arrangeVertically()
{
    m_horizontal = false;
    m_slider->setStyle(CustomSliderWidget::SS_NORMAL_WITH_TEXT_VERTICAL);
    m_captionText->setRotationAngle(90);
    placeItems();
}

void CustomToolSizeWidget::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const bool lineRow = m_kind == LineThickness;
    if (m_horizontal) {
        // For an item of 150 by 50 the plate is int(18.75) = 18 thick and int(122.4) = 122 long,
        // the side margins are 14 and the end margins 2. The caption would be 11 pixels high,
        // unless the reading size is larger.
        const int b = int(h * kPlateShare);
        const int length = int(b * kPlateLength);
        m_captionButton->setMinMaxDimensions(length, b);
        m_captionText->setGeometry(0, 0, length, b);
        m_captionButton->setBackgroundImagePath(lineRow ? kThicknessPlate : kTransparencyPlate);
        // Frees the height that the upright branch set on the slider; otherwise a turned item
        // would hold on to its old length across the row.
        m_slider->setMinimumHeight(0);
        m_slider->setMaximumHeight(kFreeHeight);
        m_slider->setMinMaxWidth(length);
        const int side = int((w - length) * 0.5);
        const int end = int(h * kEndMarginShare);
        m_layout->setContentsMargins(side, end, side, end);
        m_captionText->setTextPixelSize(qMax(BarFit::readingPixelSize(), int(b * kCaptionShare)));
    } else {
        // For an item of 73 by 150 the plate is int(142.7) = 142 long and int(20.88) = 20 thick,
        // and side is 4. The slider gets int(65 * 0.5) = 32 in width, or more if its value text
        // needs it.
        const int length = int(h - w * kUprightPlateInset);
        const int plateWidth = int(length / kPlateLength);
        m_captionButton->setMinMaxDimensions(plateWidth, length);
        m_captionText->setGeometry(0, 0, plateWidth, length);
        m_captionButton->setBackgroundImagePath(lineRow ? kThicknessPlateUpright
                                                        : kTransparencyPlateUpright);
        const int side = int((h - length) * 0.5);
        // Upright, the value text stands across the slider: it is at least as wide.
        m_slider->setMinMaxDimensions(qMax(int((w - 2 * side) * 0.5), m_slider->valueTextRoom()),
                                      length);
        const int end = int(w * kEndMarginShare);
        m_layout->setContentsMargins(side, end, side, end);
        m_captionText->setTextPixelSize(
                qMax(BarFit::readingPixelSize(), int(plateWidth * kUprightCaptionShare)));
    }
}

#include "moc_customtoolsizewidget.cpp"
