/*
 * Builds a thumbnail as a row of move buttons, preview picture and number column, with a select
 * box that floats over the preview's lower edge outside the layouts. The buttons only turn their
 * clicks into signals; nothing here changes a page. Sizes are constants for scale 1.0 that the
 * constructor multiplies by the interface scale and setScale() multiplies again for a new one,
 * always from the constants, so rounding does not add up. The preview size is also handed to BPage
 * through a static call, so it is shared by the thumbnails and not kept per page.
 */
#include "custompagewidget.h"

#include "core/settings.h"
#include "core/theme.h"
#include "model/bpage.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/imagewidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 385;
constexpr int kHeight = 175;
constexpr int kPreviewWidth = 285;
constexpr int kPreviewHeight = 135;
constexpr int kNumberPixelSize = 26;
constexpr int kNumberMaxHeight = 28;
constexpr int kPageButtonSide = 28;
constexpr int kMoveButtonSide = 25;
constexpr int kSelectBoxSide = 30;
constexpr int kSelectBoxRaise = 10;
constexpr int kMarginSide = 10;
constexpr int kMarginTopBottom = 20;
constexpr int kRightSpacing = 10;
const QString kThemeObject = QStringLiteral("PageDialogPreviewWidget");
const QString kUpIcon = QStringLiteral(":/icons/icons/PageDialog/UpButton.png");
const QString kDownIcon = QStringLiteral(":/icons/icons/PageDialog/DownButton.png");
const QString kAddIcon = QStringLiteral(":/icons/icons/PageDialog/AddPage.png");
const QString kCopyIcon = QStringLiteral(":/icons/icons/PageDialog/CopyPage.png");
const QString kSelectIcon = QStringLiteral(":/icons/icons/PageDialog/SelectButton.png");
const QString kSelectIconOn = QStringLiteral(":/icons/icons/PageDialog/SelectButtonActive.png");

// New pages render their previews at the size the thumbnails show; the first one sets it.
bool g_previewSizeSet = false;

// Cuts the fraction off instead of rounding: 385 at scale 1.25 is 481.25 and becomes 481.
int scaled(int value, double scale)
{
    return int(value * scale);
}
} // namespace

CustomPageWidget::CustomPageWidget(QWidget *parent)
    : CustomWidget(parent)
{
    const double scale = Settings::instance()->uiScale;
    // Kept because setPreview() and placeSelectBox() size and place things later, outside any call
    // that brings a scale.
    m_scale = scale;
    setThemeObject(kThemeObject);
    setFixedSize(scaled(kWidth, scale), scaled(kHeight, scale));

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(kMarginSide, kMarginTopBottom, kMarginSide, kMarginTopBottom);

    m_leftColumn = new QVBoxLayout;
    m_leftColumn->setContentsMargins(0, 0, 0, 0);
    m_leftColumn->setSpacing(0);
    // Sized before their pictures are set, so that each picture is scaled once.
    m_upButton = new CustomWidget(this);
    m_upButton->setFixedSize(scaled(kMoveButtonSide, scale), scaled(kMoveButtonSide, scale));
    m_upButton->setIconPath(kUpIcon);
    m_downButton = new CustomWidget(this);
    m_downButton->setFixedSize(scaled(kMoveButtonSide, scale), scaled(kMoveButtonSide, scale));
    m_downButton->setIconPath(kDownIcon);
    // This expanding spacer and its twin below the buttons share the spare height, which keeps the
    // two move buttons in the vertical middle.
    m_leftColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_leftColumn->addWidget(m_upButton);
    m_leftColumn->addWidget(m_downButton);
    m_leftColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_preview = new ImageWidget(this);
    m_preview->setFixedSize(scaled(kPreviewWidth, scale), scaled(kPreviewHeight, scale));

    m_rightColumn = new QVBoxLayout;
    m_rightColumn->setContentsMargins(0, 0, 0, 0);
    m_rightColumn->setSpacing(kRightSpacing);
    m_numberLabel = new QLabel(this);
    m_numberLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_numberLabel->font();
    font.setPixelSize(scaled(kNumberPixelSize, scale));
    m_numberLabel->setFont(font);
    m_numberLabel->setMaximumHeight(scaled(kNumberMaxHeight, scale));
    m_addButton = new CustomWidget(this);
    m_addButton->setFixedSize(scaled(kPageButtonSide, scale), scaled(kPageButtonSide, scale));
    m_addButton->setIconPath(kAddIcon);
    m_duplicateButton = new CustomWidget(this);
    m_duplicateButton->setFixedSize(scaled(kPageButtonSide, scale), scaled(kPageButtonSide, scale));
    m_duplicateButton->setIconPath(kCopyIcon);
    m_rightColumn->addWidget(m_numberLabel);
    m_rightColumn->addWidget(m_addButton);
    m_rightColumn->addWidget(m_duplicateButton);

    m_mainLayout->addLayout(m_leftColumn);
    m_mainLayout->addWidget(m_preview, 0, Qt::AlignCenter);
    m_mainLayout->addLayout(m_rightColumn);

    // Belongs to no layout, so placeSelectBox() has to position it. Made after its siblings, it is
    // stacked above the preview that it overlaps.
    m_selectBox = new CustomCheckBox(this);
    m_selectBox->setFixedSize(scaled(kSelectBoxSide, scale), scaled(kSelectBoxSide, scale));
    m_selectBox->setCheckIcons(kSelectIcon, kSelectIconOn);
    m_selectBox->hide();

    // Only the first thumbnail ever built passes this size on; later ones leave BPage's setting
    // alone until a setScale() call changes it.
    if (!g_previewSizeSet) {
        g_previewSizeSet = true;
        BPage::setPreviewSize(QSize(scaled(kPreviewWidth, scale), scaled(kPreviewHeight, scale)));
    }

    // Signal to signal: the thumbnail adds no data, so a receiver has to find out from the sender
    // which page is meant.
    connect(m_addButton, &CustomWidget::clicked, this, &CustomPageWidget::addRequest);
    connect(m_duplicateButton, &CustomWidget::clicked, this, &CustomPageWidget::duplicateRequest);
    connect(m_upButton, &CustomWidget::clicked, this, &CustomPageWidget::moveWidgetUpRequest);
    connect(m_downButton, &CustomWidget::clicked, this, &CustomPageWidget::moveWidgetDownRequest);
}

void CustomPageWidget::setPreview(const QPixmap *preview)
{
    // A null preview is ignored and the picture shown before stays, so this cannot be used to
    // clear the thumbnail.
    if (!preview)
        return;
    // Only the pointer is kept, so the picture has to outlive its use here and in previewSource().
    m_previewSource = preview;
    m_preview->setPixmap(preview);
    // The picture view asks for the picture's size; the thumbnail keeps its own.
    m_preview->setFixedSize(scaled(kPreviewWidth, m_scale), scaled(kPreviewHeight, m_scale));
}

void CustomPageWidget::setSelected(bool selected)
{
    // isSelected() answers from this flag, while setChecked() passes the state to the base widget.
    // Selection marks the current page and is independent of the select box, which marks pages for
    // removal.
    m_selected = selected;
    setChecked(selected);
}

void CustomPageWidget::setPageNumber(int number)
{
    m_pageNumber = number;
    m_numberLabel->setText(QString::number(number));
}

bool CustomPageWidget::isRemoveSelected() const
{
    return m_selectBox->isChecked();
}

// Without an argument this toggles the mark: a checked box becomes unchecked and the other way
// round. The overload below sets a definite state.
void CustomPageWidget::setRemoveSelected()
{
    m_selectBox->setChecked(!m_selectBox->isChecked());
}

void CustomPageWidget::setRemoveSelected(bool selected)
{
    m_selectBox->setChecked(selected);
}

// Switches the thumbnail in and out of its removal look. The box's check state is not touched
// here, so a caller that wants a fresh start has to reset it with setRemoveSelected(false).
void CustomPageWidget::showSelectButton(bool show)
{
    m_selectBox->setVisible(show);
    // The box is placed again at each showing, because the layout may have changed while it was
    // hidden.
    if (show)
        placeSelectBox();
    // The colors are read from the theme on each call, under this widget's own theme object, so a
    // switch picks up the theme then in force.
    const QMap<int, QString> colors = Theme::instance()->section(getThemeObject());
    const QColor normal = themeColor(colors.value(Theme::BgColor));
    const QColor checked = themeColor(colors.value(Theme::BgColorChecked));
    // During a removal the current page must not look chosen for removal.
    if (show)
        setBackgroundColor(normal);
    else
        setBackgroundColors(normal, checked);
}

void CustomPageWidget::setFontColor(const QColor &color)
{
    QPalette palette = m_numberLabel->palette();
    // QPalette::All covers the active, inactive and disabled groups, so the number keeps its color
    // when the window loses focus.
    palette.setColor(QPalette::All, QPalette::WindowText, color);
    m_numberLabel->setPalette(palette);
}

// Applies a new scale to the same parts the constructor sized, plus the margins and the right
// column's spacing. A part added to the constructor with a scaled size needs its line here too.
void CustomPageWidget::setScale(double scale)
{
    // Stored first, since placeSelectBox() at the end reads it.
    m_scale = scale;
    setFixedSize(scaled(kWidth, scale), scaled(kHeight, scale));
    const QSize previewSize(scaled(kPreviewWidth, scale), scaled(kPreviewHeight, scale));
    m_preview->setFixedSize(previewSize);
    m_preview->update();
    // Has no first-time guard, unlike the constructor, so the thumbnail scaled last decides the
    // shared size.
    BPage::setPreviewSize(previewSize);

    QFont font = m_numberLabel->font();
    font.setPixelSize(scaled(kNumberPixelSize, scale));
    m_numberLabel->setFont(font);
    m_numberLabel->setMaximumHeight(scaled(kNumberMaxHeight, scale));
    m_addButton->setFixedSize(scaled(kPageButtonSide, scale), scaled(kPageButtonSide, scale));
    m_duplicateButton->setFixedSize(scaled(kPageButtonSide, scale), scaled(kPageButtonSide, scale));
    m_upButton->setFixedSize(scaled(kMoveButtonSide, scale), scaled(kMoveButtonSide, scale));
    m_downButton->setFixedSize(scaled(kMoveButtonSide, scale), scaled(kMoveButtonSide, scale));
    m_selectBox->setFixedSize(scaled(kSelectBoxSide, scale), scaled(kSelectBoxSide, scale));
    m_mainLayout->setContentsMargins(scaled(kMarginSide, scale), scaled(kMarginTopBottom, scale),
                                     scaled(kMarginSide, scale), scaled(kMarginTopBottom, scale));
    m_rightColumn->setSpacing(scaled(kRightSpacing, scale));
    // Has to come last: the place depends on the new widget width, box size, preview size and
    // margins set above.
    placeSelectBox();
}

void CustomPageWidget::placeSelectBox()
{
    // The preview's place comes from the layout, which a hidden thumbnail has not run yet.
    m_mainLayout->activate();
    // Centres the box and lets it overlap the preview's lower edge. At scale 1.0 the x is (385 -
    // 30) / 2 = 177; a preview 135 high with its top at 20 has its bottom at 154, so the box
    // starts at 144. QRect::bottom() is top plus height minus one.
    m_selectBox->move((width() - m_selectBox->width()) / 2,
                      m_preview->geometry().bottom() - scaled(kSelectBoxRaise, m_scale));
}

#include "moc_custompagewidget.cpp"
