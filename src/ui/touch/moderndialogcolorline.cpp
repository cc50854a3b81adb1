/*
 * Shows a strip of colour cells behind two kind buttons and a transparent button, with a ring
 * marking the colour of the checked kind. A tap stores the colour for that kind, emits the
 * matching signal and moves the ring through updateSelection. Every resize works out the cell size
 * and how many items fit on a line, and placeItems rebuilds the grid if that changed. m_order
 * gives the sequence along the strip, m_cells the colour of each cell, and the ring lies outside
 * the layout and is moved by hand.
 */
#include "moderndialogcolorline.h"

#include "widgets/palettes/colorpaletewidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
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
// The margin on each side as a share of a line's thickness, which leaves about 80 percent for the
// cell.
constexpr double kMarginShare = 0.1;

CustomWidget *makeSpacer()
{
    auto *spacer = new CustomWidget;
    spacer->setBackgroundColor(Qt::transparent);
    // The spacers at both ends take up the free length, so the items between them stay together in
    // the middle.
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
    // colorClicked reads the tapped widget's background colour, so the invalid colour set here
    // stands for no colour.
    m_transparentButton->setBackgroundColor(QColor());

    m_lineButton->setChecked(true);
    // Stays hidden until setFillColorVisible(true), so a strip starts with the line kind only.
    m_fillButton->hide();
    retranslate();

    m_spacers.append(makeSpacer());
    m_layout->addWidget(m_spacers.first(), 0, 0);
    m_layout->addWidget(m_lineButton, 0, 1);
    m_layout->addWidget(m_fillButton, 0, 2);
    m_layout->addWidget(m_transparentButton, 0, 3);

    m_cells.clear();
    const ColorPaleteWidget::ColorMap map = ColorPaleteWidget::loadColorList(QString());
    for (const QList<QColor> &row : map) {
        for (const QColor &color : row) {
            // A colour repeated in the map gets one cell, so cellOf has a single match for it.
            if (m_cells.values().contains(color))
                continue;
            auto *cell = new CustomWidget(this);
            cell->setBackgroundColor(color);
            cell->setMinMaxDimensions(kCellSide, kCellSide);
            cell->setBackgroundEllipse(true);
            connect(cell, &CustomWidget::clicked, this, &ModernDialogColorLine::colorClicked);
            // The layout's count serves as the next free column: a spacer and three buttons fill 0
            // to 3, so the first cell goes to 4 and the next to 5.
            m_layout->addWidget(cell, 0, m_layout->count());
            m_cells.insert(cell, color);
            // m_cells is sorted by pointer, which says nothing about the position on the strip, so
            // the sequence is kept separately.
            m_order.append(cell);
        }
    }
    m_spacers.append(makeSpacer());
    m_layout->addWidget(m_spacers.last(), 0, m_layout->count());
    // Prepended in reverse, so the strip begins with line, fill, transparent.
    m_order.prepend(m_transparentButton);
    m_order.prepend(m_fillButton);
    m_order.prepend(m_lineButton);
    m_vertical = !isHorizontalMenuPos(position);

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
    // QColor's comparison includes alpha, which is why currentKindColor makes its colour opaque
    // first.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (it.value() == color)
            return it.key();
    }
    return nullptr;
}

int ModernDialogColorLine::shownItems() const
{
    int shown = 0;
    // isHidden() tells whether the item itself was hidden, so the count also holds while the whole
    // strip is off screen.
    for (CustomWidget *item : m_order)
        shown += item->isHidden() ? 0 : 1;
    return shown;
}

int ModernDialogColorLine::linesFor(int length, int thickness) const
{
    const int margin = int(kMarginShare * thickness);
    const int cell = thickness - 2 * margin;
    // One spacing is added to the length because n cells have only n - 1 gaps. With length 500 and
    // thickness 60, the margin is 6 and the cell 48, so (500 - 12 + 5) / 53 gives 9 per line.
    const int perLine = qMax(1, (length - 2 * margin + kSpacing) / qMax(1, cell + kSpacing));
    // Rounds up: 20 items at 9 per line make (20 + 8) / 9 = 3 lines.
    return qMax(1, (shownItems() + perLine - 1) / perLine);
}

void ModernDialogColorLine::placeItems(int perLine, bool vertical)
{
    // Most resizes change neither value and need no rebuild. m_perLine starts at 0, which no
    // caller passes, so the first call always places the items.
    if (perLine == m_perLine && m_vertical == vertical)
        return;
    m_perLine = perLine;
    m_vertical = vertical;
    // Everything is taken out first, so no item keeps a grid place from the former arrangement.
    for (CustomWidget *item : qAsConst(m_order))
        m_layout->removeWidget(item);
    for (CustomWidget *spacer : qAsConst(m_spacers))
        m_layout->removeWidget(spacer);
    const auto place = [this](QWidget *widget, int line, int along) {
        if (m_vertical)
            m_layout->addWidget(widget, along, line);
        else
            m_layout->addWidget(widget, line, along);
    };
    place(m_spacers.first(), 0, 0);
    int index = 0;
    for (CustomWidget *item : qAsConst(m_order)) {
        // The index does not advance for a hidden item, so the shown ones close up without a gap.
        if (item->isHidden()) {
            // A hidden button keeps a place of its own, at the first line's end.
            place(item, 0, perLine + 1 + index);
            continue;
        }
        place(item, index / perLine, 1 + index % perLine);
        ++index;
    }
    // Far enough along to lie beyond the places given to hidden items.
    place(m_spacers.last(), 0, perLine + 1 + m_order.size());
}

void ModernDialogColorLine::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    if (menuPosition != MP_BOTTOM && menuPosition != MP_TOP && menuPosition != MP_LEFT
        && menuPosition != MP_RIGHT)
        return;
    const bool horizontal = isHorizontalMenuPos(menuPosition);
    const int whole = horizontal ? height() : width();
    // With a line thickness set, a strip grown to several lines keeps its cell size; otherwise the
    // cells would grow with the strip.
    const int side = m_lineThickness > 0 ? qMin(m_lineThickness, whole) : whole;
    const int margin = int(kMarginShare * side);
    const int cell = side - 2 * margin;
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(kSpacing);
    // Buttons, cells and the ring keep one line's thickness; a strip shorter than its row (a
    // side bar on a low screen, a large scale) goes on in further lines.
    const int length = horizontal ? event->size().width() : event->size().height();
    // The same formula as in linesFor. The two must stay in step, or the owner would reserve a
    // different number of lines than are filled here.
    const int perLine = qMax(1, (length - 2 * margin + kSpacing) / qMax(1, cell + kSpacing));
    for (CustomWidget *item : qAsConst(m_order))
        item->setMinMaxDimensions(cell, cell);
    m_selector->setMinMaxDimensions(cell, cell);
    placeItems(perLine, !horizontal);
}

QColor ModernDialogColorLine::currentKindColor() const
{
    QColor color = m_lineButton->isChecked() ? m_lineColor : m_fillColor;
    // The cells are looked up by opaque colour, so a translucent one still finds its cell. Only
    // this copy changes; the stored colour keeps its alpha.
    color.setAlpha(255);
    return color;
}

void ModernDialogColorLine::colorClicked()
{
    auto *source = qobject_cast<CustomWidget *>(sender());
    if (!source)
        return;
    // The checked kind decides both which colour is stored and which signal goes out.
    if (m_lineButton->isChecked()) {
        m_lineColor = source->backgroundColor();
        emit colorChanged(m_lineColor);
    } else {
        m_fillColor = source->backgroundColor();
        emit fillColorChanged(m_fillColor);
    }
    updateSelection();
}

void ModernDialogColorLine::retranslate()
{
    // The same names the bands give these kinds.
    m_lineButton->setToolTip(QCoreApplication::translate("ModernDialogMultiTool", "Line Colour"));
    m_fillButton->setToolTip(QCoreApplication::translate("ModernDialogMultiTool", "Fill Colour"));
    m_transparentButton->setToolTip(QCoreApplication::translate("ClassicMenu", "Transparent"));
}

void ModernDialogColorLine::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ModernDialogColorLine::colorTypeChanged()
{
    // The two kinds exclude each other: whichever button was tapped becomes checked and the other
    // is cleared.
    const bool line = sender() == m_lineButton;
    m_lineButton->setChecked(line);
    m_fillButton->setChecked(!line);
    updateSelection();
}

void ModernDialogColorLine::setColor(QColor color, bool fillColor)
{
    // Only stores the colour and moves the ring. No signal is sent, so an owner can set it without
    // hearing its own change back.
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
    // A colour without a cell leaves the ring where it is.
    if (!cell)
        return;
    // The cells have their places even while the strip is hidden.
    m_layout->activate();
    if (m_selector->pos() == cell->pos())
        return;
    // Off screen there is no slide to see, so the ring jumps straight to its place.
    if (!isVisible()) {
        m_animation->stop();
        m_selector->move(cell->pos());
        return;
    }
    m_animation->stop();
    // Starts from where the ring is now, so a second tap during a slide carries on from there
    // without a jump.
    m_animation->setStartValue(m_selector->pos());
    m_animation->setEndValue(cell->pos());
    m_animation->start();
}

void ModernDialogColorLine::setFillColorVisible(bool visible)
{
    m_fillButton->setVisible(visible);
    // Without this the hidden fill kind would stay checked, and taps would go on changing the fill
    // colour.
    if (!visible && !m_lineButton->isChecked()) {
        m_lineButton->setChecked(true);
        m_fillButton->setChecked(false);
    }
    QTimer::singleShot(kSelectionDelayMsecs, this, &ModernDialogColorLine::updateSelection);
}

bool ModernDialogColorLine::isFillColorVisible() const
{
    // Also false while the strip itself is not on screen, unlike the isHidden() test that
    // shownItems uses.
    return m_fillButton->isVisible();
}

void ModernDialogColorLine::arrangeHorizontally()
{
    // Zero never equals a requested count, so placeItems rebuilds even if nothing else changed.
    m_perLine = 0;
    placeItems(qMax(1, shownItems()), false);
    CustomWidget *cell = cellOf(currentKindColor());
    if (!cell) {
        qDebug("Error, selector widget null for horizontal re-layout.");
        return;
    }
    m_layout->activate();
    // A slide still running would carry the ring on to its old target after the move.
    m_animation->stop();
    m_selector->move(cell->pos());
}

void ModernDialogColorLine::arrangeVertically()
{
    m_perLine = 0;
    // One line again, but running downwards: placeItems swaps row and column, so all shown items
    // share column 0.
    placeItems(qMax(1, shownItems()), true);
    CustomWidget *cell = cellOf(currentKindColor());
    if (!cell) {
        qDebug("Error, selector widget null for vertical re-layout.");
        return;
    }
    m_layout->activate();
    m_animation->stop();
    m_selector->move(cell->pos());
}

#include "moc_moderndialogcolorline.cpp"
