/*
 * Fills a grid layout with one round cell per colour and marks one of them with a ring drawn on
 * top. A tap slides the ring onto the cell and emits its colour without touching m_currentColor;
 * setCurrentColor() stores a colour and puts the ring on the matching cell at once. The stored
 * colour lets updateSelection() and setScale() find the place again after the show animation or a
 * change of size.
 */
#include "moderndialogcolor.h"

#include "colorpaletewidget.h"

#include <QGridLayout>
#include <QPropertyAnimation>

namespace {
const QString kSelectorPicture = QStringLiteral(":/icons/icons/modernMenu/Tools/ColorSelector.png");
// Seven columns need 7 * 50 + 6 * 6 + 2 * 2 = 390 of the 400 pixels, six rows 6 * 50 + 5 * 6 + 2 *
// 2 = 334 of the 340.
constexpr int kWidth = 400;
constexpr int kHeight = 340;
constexpr int kCellSide = 50;
constexpr int kMargin = 2;
constexpr int kSpacing = 6;
constexpr int kSlideMsecs = 300;
} // namespace

ModernDialogColor::ModernDialogColor(QWidget *parent)
    : CustomWidget(parent)
{
    hide();
    setMinMaxDimensions(kWidth, kHeight);
    // Practically invisible, but the panel still takes the pointer between its cells.
    setBackgroundColor(QColor(0, 0, 0, 1));
    setAutoHide(true);
    setAnimationType(OPACITY);

    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_layout->setSpacing(kSpacing);

    m_colors = ColorPaleteWidget::loadColorList(QString());
    for (int row = 0; row < m_colors.size(); ++row) {
        const QList<QColor> &colors = m_colors.at(row);
        for (int column = 0; column < colors.size(); ++column) {
            auto *cell = new CustomWidget(this);
            cell->setBackgroundColor(colors.at(column));
            cell->setMinMaxDimensions(kCellSide, kCellSide);
            cell->setBackgroundEllipse(true);
            connect(cell, &CustomWidget::clicked, this, &ModernDialogColor::colorClicked);
            m_layout->addWidget(cell, row, column, Qt::AlignCenter);
        }
    }

    // Made after the cells so that it is drawn over them; a tap on the ringed cell still
    // reaches the cell.
    m_selector = new CustomWidget(this);
    // The ring stays out of the layout, which would otherwise set its geometry against the
    // animation; setScale() therefore sizes it separately.
    m_selector->setBackgroundImagePath(kSelectorPicture);
    m_selector->setMinMaxDimensions(kCellSide, kCellSide);
    m_selector->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_animation = new QPropertyAnimation(m_selector, "geometry", this);
    m_animation->setDuration(kSlideMsecs);
    m_animation->setEasingCurve(QEasingCurve::OutBack);

    connect(this, &CustomWidget::showAnimationEnded, this, &ModernDialogColor::updateSelection);
}

CustomWidget *ModernDialogColor::cell(int row, int column) const
{
    QLayoutItem *item = m_layout->itemAtPosition(row, column);
    return item ? qobject_cast<CustomWidget *>(item->widget()) : nullptr;
}

void ModernDialogColor::colorClicked()
{
    auto *cell = qobject_cast<CustomWidget *>(sender());
    if (!cell)
        return;
    // Starting from the ring's present geometry lets a tap during a slide carry on from where the
    // ring is.
    m_animation->stop();
    m_animation->setStartValue(m_selector->geometry());
    m_animation->setEndValue(cell->geometry());
    m_animation->start();
    emit colorChanged(cell->backgroundColor());
}

void ModernDialogColor::setCurrentColor(QColor color)
{
    // Equality of QColor includes alpha, so a red of (255, 0, 0, 128) is made opaque to match an
    // opaque red cell. If no cell matches, the ring stays where it was.
    color.setAlpha(255);
    m_currentColor = color;
    // The cells have their places even while the panel is hidden.
    m_layout->activate();
    for (int row = 0; row < m_layout->rowCount(); ++row) {
        for (int column = 0; column < m_layout->columnCount(); ++column) {
            CustomWidget *candidate = cell(row, column);
            if (candidate && candidate->backgroundColor() == m_currentColor) {
                m_animation->stop();
                m_selector->setGeometry(candidate->geometry());
                return;
            }
        }
    }
}

void ModernDialogColor::updateSelection()
{
    if (m_currentColor.isValid())
        setCurrentColor(m_currentColor);
}

void ModernDialogColor::setScale(double scale)
{
    m_scale = float(scale);
    // Sizes come from the base constants, so repeated calls do not add up. A scale of 0.75 gives a
    // panel of 300 by 255 and cells of int(37.5) = 37 pixels.
    setMinMaxDimensions(int(kWidth * m_scale), int(kHeight * m_scale));
    const int side = int(kCellSide * m_scale);
    m_selector->setMinMaxDimensions(side, side);
    for (int row = 0; row < m_layout->rowCount(); ++row) {
        for (int column = 0; column < m_layout->columnCount(); ++column) {
            QLayoutItem *item = m_layout->itemAtPosition(row, column);
            if (item && item->widget()) {
                item->widget()->setMinimumSize(side, side);
                item->widget()->setMaximumSize(side, side);
            }
        }
    }
    // The cells have new sizes but the layout has not placed them yet; setCurrentColor() activates
    // it before the ring copies a cell's geometry.
    if (m_currentColor.isValid())
        setCurrentColor(m_currentColor);
}

#include "moc_moderndialogcolor.cpp"
