/*
 * A modal dialog that lets the user choose a colour and its opacity and emits them as one.
 * showForColor() loads the starting colour; after that the palette updates m_color and the slider
 * updates m_transparency, each refreshing the preview. m_transparency is an alpha value, from 0
 * for invisible to 255 for opaque, and takes the place of m_color's own alpha. apply() joins the
 * two, emits selectedColor() and closes, while the cancel button and the header's request close
 * without emitting.
 */
#include "selectdefaultcolorswidget.h"

#include "colorpaletewidget.h"
#include "core/settings.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kApplyIcon = QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/OK.png");
const QString kCancelIcon = QStringLiteral(":/icons/icons/Tools/Disciplines/GraphCalc/Cancel.png");
const QString kPreviewStyle = QStringLiteral("background-color: rgba(%1, %2, %3, %4)");
constexpr int kBaseSide = 40; // header height and button side
constexpr int kPreviewSide = 28;
} // namespace

SelectDefaultColorsWidget::SelectDefaultColorsWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setUpForm();

    setMovable(true, true, true, false);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColor(QColor(242, 242, 242));
    setBorder(true, QColor(66, 71, 82), 2);
    m_header->setTitle(tr("Colour Settings"));
    m_header->setMoveRequestMode(true, this);
    m_applyButton->setIconPath(kApplyIcon);
    m_cancelButton->setIconPath(kCancelIcon);

    m_transparency = 255;
    m_transparencySlider->setRange(0, 255);
    // Set before the slider is connected, so transparencyChanged() does not run during
    // construction.
    m_transparencySlider->setValue(255);
    m_transparencySlider->setStyle(CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    m_transparencySlider->setTextPercentage(true);
    // setUpForm() uses the base sizes; this applies the current scale, and the connection to
    // scaleUpdateRequest below repeats it when that signal arrives.
    updateScale();

    connect(m_applyButton, &CustomWidget::clicked, this, &SelectDefaultColorsWidget::apply);
    connect(m_cancelButton, &CustomWidget::clicked, this, &QWidget::close);
    connect(m_colorSelector, &ColorPaleteWidget::colorChanged, this,
            &SelectDefaultColorsWidget::colorChanged);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    // The dialog is the receiver, so Qt drops this connection when the dialog is destroyed and the
    // settings object cannot call into a deleted one.
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &SelectDefaultColorsWidget::updateScale);
    connect(m_transparencySlider, &CustomSliderWidget::valueChanged, this,
            &SelectDefaultColorsWidget::transparencyChanged);
}

void SelectDefaultColorsWidget::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SelectDefaultColorsWidget"));
    resize(345, 345);
    setWindowTitle(QStringLiteral("Form"));

    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinimumHeight(kBaseSide);
    m_header->setMaximumHeight(kBaseSide);
    m_verticalLayout->addWidget(m_header);

    m_bgWidget = new CustomWidget(this);
    m_bgWidget->setObjectName(QStringLiteral("bgWidget"));
    m_gridLayout = new QGridLayout(m_bgWidget);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(5);
    m_gridLayout->setContentsMargins(8, 8, 8, 8);

    m_colorSelector = new ColorPaleteWidget(m_bgWidget);
    m_colorSelector->setObjectName(QStringLiteral("colorSelector"));
    m_gridLayout->addWidget(m_colorSelector, 0, 0);
    // Row 0 alone has a stretch factor, so extra height goes to the palette.
    m_gridLayout->setRowStretch(0, 1);

    // Created without a parent; addLayout() below hands it to m_gridLayout, which then owns it.
    // The button row is handled the same way.
    m_transparencyLayout = new QHBoxLayout();
    m_transparencyLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_transparencyPreview = new QWidget(m_bgWidget);
    m_transparencyPreview->setObjectName(QStringLiteral("transparencyPreview"));
    m_transparencyPreview->setMinimumSize(kPreviewSide, kPreviewSide);
    m_transparencyPreview->setMaximumWidth(kPreviewSide);
    m_transparencyLayout->addWidget(m_transparencyPreview);
    m_transparencySlider = new CustomSliderWidget(m_bgWidget);
    m_transparencySlider->setObjectName(QStringLiteral("transparencySlider"));
    m_transparencySlider->setMinimumSize(150, kPreviewSide);
    m_transparencyLayout->addWidget(m_transparencySlider);
    m_gridLayout->addLayout(m_transparencyLayout, 1, 0);

    m_buttonLayout = new QHBoxLayout();
    m_buttonLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_buttonLayout->setSpacing(5);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_applyButton = new CustomWidget(m_bgWidget);
    m_applyButton->setObjectName(QStringLiteral("tB_Apply"));
    m_applyButton->setFixedSize(kBaseSide, kBaseSide);
    m_buttonLayout->addWidget(m_applyButton);
    m_cancelButton = new CustomWidget(m_bgWidget);
    m_cancelButton->setObjectName(QStringLiteral("tB_Cancel"));
    m_cancelButton->setFixedSize(kBaseSide, kBaseSide);
    m_buttonLayout->addWidget(m_cancelButton);
    m_gridLayout->addLayout(m_buttonLayout, 3, 0);

    m_verticalLayout->addWidget(m_bgWidget);
}

void SelectDefaultColorsWidget::showForColor(const QColor &color)
{
    m_colorSelector->setSelectedColor(color);
    // The members are assigned after the palette call, so they hold even if it emits a colour
    // change, and before setValue(), whose signal leads to transparencyChanged() and a preview
    // drawn from m_color. The direct updatePreview() covers a slider that is already at this value
    // and may have nothing to signal.
    m_color = color;
    m_transparency = color.alpha();
    m_transparencySlider->setValue(m_transparency);
    updatePreview(color);
    show();
}

void SelectDefaultColorsWidget::apply()
{
    // A red m_color with m_transparency at 128 goes out as (255, 0, 0, 128).
    QColor chosen = m_color;
    chosen.setAlpha(m_transparency);
    emit selectedColor(chosen);
    close();
}

void SelectDefaultColorsWidget::colorChanged(const QColor &color)
{
    // The alpha of the picked colour does not move the slider, which still decides the opacity.
    m_color = color;
    updatePreview(m_color);
}

void SelectDefaultColorsWidget::transparencyChanged(int transparency)
{
    m_transparency = transparency;
    updatePreview(m_color);
}

void SelectDefaultColorsWidget::updateScale()
{
    const int side = int(kBaseSide * Settings::instance()->uiScale);
    m_header->setFixedHeight(side);
    m_applyButton->setFixedSize(side, side);
    m_cancelButton->setFixedSize(side, side);
    m_colorSelector->updateScale();
    // This comes last because the fitting size follows from the child sizes set above.
    adjustSize();
}

void SelectDefaultColorsWidget::updatePreview(const QColor &color)
{
    // Red with m_transparency at 128 becomes "background-color: rgba(255, 0, 0, 128)". The alpha
    // is read from the member and not from the colour passed in, so callers have to update
    // m_transparency first.
    m_transparencyPreview->setStyleSheet(kPreviewStyle.arg(color.red())
                                                 .arg(color.green())
                                                 .arg(color.blue())
                                                 .arg(m_transparency));
}

#include "moc_selectdefaultcolorswidget.cpp"
