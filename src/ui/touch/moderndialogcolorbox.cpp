/*
 * Wraps a colour grid in a picture frame with one wide margin, on the side where the menu bar
 * lies. applyFrame turns menuPosition into margins, flip and rotation, and its callers then fix
 * the box size from the grid's size plus those margins. Colours chosen in the grid are passed on
 * through colorChanged, while setCurrentColor goes the other way. A change to menuPosition shows
 * only after onModernMenuPositionChanged or setScale runs.
 */
#include "moderndialogcolorbox.h"

#include "core/settings.h"
#include "widgets/palettes/moderndialogcolor.h"

#include <QHBoxLayout>

namespace {
const QString kFramePicture = QStringLiteral(":/icons/icons/modernMenu/Tools/ColorDialog.png");
// The pointer side of the frame is wider than the other three.
constexpr int kPointerMargin = 30;
constexpr int kMargin = 10;
} // namespace

ModernDialogColorBox::ModernDialogColorBox(ModernMenuPos position, QWidget *parent)
    : CustomWidget(parent)
    , menuPosition(position)
{
    hide();
    setBackgroundImagePath(kFramePicture);
    setAnimationType(OPACITY);

    m_layout = new QHBoxLayout(this);
    m_grid = new ModernDialogColor(this);
    // The box does the fading and hiding for both, so the grid inside stays shown and unanimated.
    m_grid->setAutoHide(false);
    m_grid->setAnimated(false);
    m_grid->show();
    m_layout->addWidget(m_grid);
    // Needs the grid and the layout, so it comes after both are made.
    setScale(Settings::instance()->uiScale);

    connect(m_grid, &ModernDialogColor::colorChanged, this, &ModernDialogColorBox::colorChanged);
    connect(this, &CustomWidget::showAnimationEnded, m_grid, &ModernDialogColor::updateSelection);
    connect(this, &CustomWidget::focusOut, this, &ModernDialogColorBox::onFocusOut);
}

bool ModernDialogColorBox::applyFrame(int pointerMargin, int margin)
{
    // The picture is used unturned for MP_BOTTOM; the other cases flip or turn it so that its wide
    // side matches the margin a.
    const int a = pointerMargin;
    const int b = margin;
    switch (menuPosition) {
    case MP_BOTTOM:
        m_layout->setContentsMargins(b, b, b, a);
        setBackgroundFlipY(false);
        backgroundRotation = 0;
        break;
    case MP_TOP:
        m_layout->setContentsMargins(b, a, b, b);
        setBackgroundFlipY(true);
        backgroundRotation = 0;
        break;
    case MP_LEFT:
        m_layout->setContentsMargins(a, b, b, b);
        setBackgroundFlipY(false);
        backgroundRotation = 90;
        break;
    case MP_RIGHT:
        m_layout->setContentsMargins(b, b, a, b);
        setBackgroundFlipY(false);
        backgroundRotation = -90;
        break;
    default:
        // An unknown position leaves margins and picture as they were, and the callers then leave
        // the size alone too.
        return false;
    }
    update();
    return true;
}

void ModernDialogColorBox::setScale(double scale)
{
    m_grid->setScale(scale);
    // At scale 1.5, a is 45 and b is 15, so a box at MP_BOTTOM is the grid's width + 30 by its
    // height + 60.
    const int a = int(kPointerMargin * scale);
    const int b = int(kMargin * scale);
    if (!applyFrame(a, b))
        return;
    const QSize grid = m_grid->minMaxSize();
    if (isHorizontalMenuPos(menuPosition))
        setMinMaxDimensions(grid.width() + 2 * b, grid.height() + a + b);
    else
        setMinMaxDimensions(grid.width() + a + b, grid.height() + 2 * b);
}

void ModernDialogColorBox::onModernMenuPositionChanged()
{
    const double scale = Settings::instance()->uiScale;
    const int a = int(kPointerMargin * scale);
    const int b = int(kMargin * scale);
    if (!applyFrame(a, b))
        return;
    const QSize grid = m_grid->minMaxSize();
    // Beside a side bar the box keeps 2b more than its margins need.
    if (isHorizontalMenuPos(menuPosition))
        setMinMaxDimensions(grid.width() + 2 * b, grid.height() + a + b);
    else
        setMinMaxDimensions(grid.width() + a + 3 * b, grid.height() + 2 * b);
}

void ModernDialogColorBox::setCurrentColor(QColor color)
{
    m_grid->setCurrentColor(color);
}

void ModernDialogColorBox::onFocusOut(QPoint point)
{
    const QRect global(mapToGlobal(QPoint(0, 0)), size());
    // The point is compared in screen coordinates. Focus lost to a place inside the box is taken
    // back, so a later move outside is noticed as well.
    if (global.contains(point))
        setFocus(Qt::OtherFocusReason);
    else
        hideWidget();
}

#include "moc_moderndialogcolorbox.cpp"
