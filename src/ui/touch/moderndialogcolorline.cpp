#include "moderndialogcolorline.h"

#include "widgets/base/gridturn.h"

#include "widgets/palettes/colorpaletewidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QTimer>

namespace {
const QString kLineIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/LineIcon.png");
const QString kLineIconActive = QStringLiteral(":/icons/icons/modernMenu/Tools/LineIconActive.png");
const QString kFillIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/FillIcon.png");
const QString kFillIconActive = QStringLiteral(":/icons/icons/modernMenu/Tools/FillIconActive.png");
const QString kTranspIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/TranspIcon.png");
const QString kTranspIconActive
        = QStringLiteral(":/icons/icons/modernMenu/Tools/TranspIconActive.png");
const QString kSelectorIcon = QStringLiteral(":/icons/icons/modernMenu/Tools/ColorSelector.png");
const QColor kBackground(246, 246, 246);
constexpr int kSpacing = 5;
constexpr int kCellSide = 50;
constexpr int kSlideMsecs = 350;
// The selector follows a hidden or shown fill button once the strip has laid itself out.
constexpr int kSelectionDelayMsecs = 100;
constexpr double kMarginShare = 0.1;

CustomWidget *makeSpacer()
{
    auto *spacer = new CustomWidget;
    spacer->setBackgroundColor(Qt::transparent);
    spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    return spacer;
}
} // namespace

ModernDialogColorLine::ModernDialogColorLine(ModernMenuPos position, QWidget *parent)
    : CustomWidget(parent)
    , menuPosition(position)
{
    setBackgroundColor(kBackground);
    setAnimationType(OPACITY);

    m_layout = new QGridLayout(this);
    m_layout->setSpacing(kSpacing);

    m_lineButton = new CustomWidget(this);
    m_lineButton->setIconPath(kLineIcon, kLineIconActive);
    m_fillButton = new CustomWidget(this);
    m_fillButton->setIconPath(kFillIcon, kFillIconActive);
    m_transparentButton = new CustomWidget(this);
    m_transparentButton->setIconPath(kTranspIcon, kTranspIconActive);
    m_transparentButton->setBackgroundColor(QColor());

    m_lineButton->setChecked(true);
    m_fillButton->hide();

    m_layout->addWidget(makeSpacer(), 0, 0);
    m_layout->addWidget(m_lineButton, 0, 1);
    m_layout->addWidget(m_fillButton, 0, 2);
    m_layout->addWidget(m_transparentButton, 0, 3);

    m_cells.clear();
    const ColorPaleteWidget::ColorMap map = ColorPaleteWidget::loadColorList(QString());
    for (const QList<QColor> &row : map) {
        for (const QColor &color : row) {
            if (m_cells.values().contains(color))
                continue;
            auto *cell = new CustomWidget(this);
            cell->setBackgroundColor(color);
            cell->setMinMaxDimensions(kCellSide, kCellSide);
            cell->setBackgroundEllipse(true);
            connect(cell, &CustomWidget::clicked, this, &ModernDialogColorLine::colorClicked);
            m_layout->addWidget(cell, 0, m_layout->count());
            m_cells.insert(cell, color);
        }
    }
    m_layout->addWidget(makeSpacer(), 0, m_layout->count());

    // Drawn over the cells; a tap on the ringed cell still reaches the cell.
    m_selector = new CustomWidget(this);
    m_selector->setIconPath(kSelectorIcon);
    m_selector->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation = new QPropertyAnimation(m_selector, "pos", this);
    m_animation->setDuration(kSlideMsecs);
    m_animation->setEasingCurve(QEasingCurve::InOutBack);

    hide();
    connect(this, &CustomWidget::showAnimationEnded, this, &ModernDialogColorLine::updateSelection);
    connect(m_lineButton, &CustomWidget::clicked, this, &ModernDialogColorLine::colorTypeChanged);
    connect(m_fillButton, &CustomWidget::clicked, this, &ModernDialogColorLine::colorTypeChanged);
    connect(m_transparentButton, &CustomWidget::clicked, this,
            &ModernDialogColorLine::colorClicked);
}

CustomWidget *ModernDialogColorLine::cellOf(const QColor &color) const
{
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (it.value() == color)
            return it.key();
    }
    return nullptr;
}

void ModernDialogColorLine::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    int side = 0;
    switch (menuPosition) {
    case MP_BOTTOM:
    case MP_TOP:
        side = height();
        break;
    case MP_LEFT:
    case MP_RIGHT:
        side = width();
        break;
    default:
        return;
    }
    const int margin = int(kMarginShare * side);
    int cell = side - 2 * margin;
    m_layout->setContentsMargins(margin, margin, margin, margin);
    // Buttons, cells and the ring take the strip's thickness; the transparent spacers take
    // the rest of its length and so centre the row.
    QList<CustomWidget *> items;
    const QList<CustomWidget *> children = findChildren<CustomWidget *>();
    for (CustomWidget *child : children) {
        if (child->backgroundColor() != QColor(Qt::transparent) || child == m_transparentButton)
            items.append(child);
    }
    items.removeAll(m_selector);
    // A strip shorter than its row (a side bar on a low screen, a large scale) gets smaller
    // cells and gaps, so that every colour stays in sight.
    const int length
            = isHorizontalMenuPos(menuPosition) ? event->size().width() : event->size().height();
    int shown = 0;
    for (CustomWidget *item : qAsConst(items))
        shown += item->isHidden() ? 0 : 1;
    int spacing = kSpacing;
    if (shown > 1 && cell * shown + spacing * (shown - 1) > length - 2 * margin) {
        spacing = qMax(1, qMin(kSpacing, cell / 10));
        cell = qMax(1, qMin(cell, (length - 2 * margin - spacing * (shown - 1)) / shown));
    }
    m_layout->setSpacing(spacing);
    for (CustomWidget *item : qAsConst(items))
        item->setMinMaxDimensions(cell, cell);
    m_selector->setMinMaxDimensions(cell, cell);
}

QColor ModernDialogColorLine::currentKindColor() const
{
    QColor color = m_lineButton->isChecked() ? m_lineColor : m_fillColor;
    color.setAlpha(255);
    return color;
}

void ModernDialogColorLine::colorClicked()
{
    auto *source = qobject_cast<CustomWidget *>(sender());
    if (!source)
        return;
    if (m_lineButton->isChecked()) {
        m_lineColor = source->backgroundColor();
        emit colorChanged(m_lineColor);
    } else {
        m_fillColor = source->backgroundColor();
        emit fillColorChanged(m_fillColor);
    }
    updateSelection();
}

void ModernDialogColorLine::colorTypeChanged()
{
    const bool line = sender() == m_lineButton;
    m_lineButton->setChecked(line);
    m_fillButton->setChecked(!line);
    updateSelection();
}

void ModernDialogColorLine::setColor(QColor color, bool fillColor)
{
    if (fillColor)
        m_fillColor = color;
    else
        m_lineColor = color;
    updateSelection();
}

void ModernDialogColorLine::setColor(QColor color)
{
    setColor(color, false);
}

void ModernDialogColorLine::updateSelection()
{
    CustomWidget *cell = cellOf(currentKindColor());
    if (!cell)
        return;
    // The cells have their places even while the strip is hidden.
    m_layout->activate();
    if (m_selector->pos() == cell->pos())
        return;
    if (!isVisible()) {
        m_animation->stop();
        m_selector->move(cell->pos());
        return;
    }
    m_animation->stop();
    m_animation->setStartValue(m_selector->pos());
    m_animation->setEndValue(cell->pos());
    m_animation->start();
}

void ModernDialogColorLine::setFillColorVisible(bool visible)
{
    m_fillButton->setVisible(visible);
    if (!visible && !m_lineButton->isChecked()) {
        m_lineButton->setChecked(true);
        m_fillButton->setChecked(false);
    }
    QTimer::singleShot(kSelectionDelayMsecs, this, &ModernDialogColorLine::updateSelection);
}

bool ModernDialogColorLine::isFillColorVisible() const
{
    return m_fillButton->isVisible();
}

void ModernDialogColorLine::arrangeHorizontally()
{
    turnGridToRow(m_layout);
    CustomWidget *cell = cellOf(currentKindColor());
    if (!cell) {
        qDebug("Error, selector widget null for horizontal re-layout.");
        return;
    }
    m_layout->activate();
    m_animation->stop();
    m_selector->move(cell->pos());
}

void ModernDialogColorLine::arrangeVertically()
{
    turnGridToColumn(m_layout);
    CustomWidget *cell = cellOf(currentKindColor());
    if (!cell) {
        qDebug("Error, selector widget null for vertical re-layout.");
        return;
    }
    m_layout->activate();
    m_animation->stop();
    m_selector->move(cell->pos());
}
