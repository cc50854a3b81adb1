/*
 * Keeps the bar items that do not fit in a popup row beside the bar, and scrolls that row when it
 * is wider than the bar. initMoreDialog has to run before the row is shown or scrolled, since the
 * widgets it makes are then used without a null check. Each opening refills the row from the tail
 * of m_items, so the same item widgets move into the popup and are not copied. Dragging and the
 * arrows both end in the hidden horizontal scroll bar, whose signals bring the arrows up to date.
 */
#include "classicmenu.h"

#include "classicbarcommon.h"
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

namespace {
// The content layout and the width sums in layOutMoreRow both use this gap; if they differed, the
// content would be too wide or too narrow for its items.
constexpr int kContentSpacing = 5;
} // namespace

void ClassicMenu::initMoreDialog()
{
    // A child of the bar's parent, as a child of the bar itself would be clipped to the bar's own
    // area.
    m_moreDialog = new CustomWidget(parentWidget());
    auto *layout = new QHBoxLayout(m_moreDialog);
    layout->setContentsMargins(0, 0, 0, 0);

    // Arrows at the row's ends show that it holds more than it shows, and bring it in.
    const auto makeArrow = [this](const QString &name, const QString &text) {
        auto *arrow = new CustomWidget(m_moreDialog);
        arrow->setObjectName(name);
        arrow->setText(text, Qt::AlignCenter);
        arrow->setBackgroundColor(ClassicBarCommon::kPanelColour);
        arrow->setTextColor(QColor(38, 41, 47));
        arrow->hide();
        return arrow;
    };
    m_moreBack = makeArrow(QStringLiteral("moreRowBack"), QStringLiteral("\u25C0"));
    m_moreOn = makeArrow(QStringLiteral("moreRowOn"), QStringLiteral("\u25B6"));
    m_moreBack->setToolTip(tr("Earlier items"));
    m_moreOn->setToolTip(tr("Further items"));
    connect(m_moreBack, &CustomWidget::clicked, this, [this]() { scrollMoreRow(false); });
    connect(m_moreOn, &CustomWidget::clicked, this, [this]() { scrollMoreRow(true); });

    auto *area = new QScrollArea(m_moreDialog);
    m_moreArea = area;
    layout->addWidget(m_moreBack);
    layout->addWidget(area);
    layout->addWidget(m_moreOn);
    // The bar is switched off below but still keeps its value and range, so one slot covers drags,
    // arrow clicks and a change of content width.
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ClassicMenu::updateMoreArrows);
    connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &ClassicMenu::updateMoreArrows);
    QScroller *scroller = QScroller::scroller(area->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    properties.setScrollMetric(QScrollerProperties::ScrollingCurve, 0);
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.33);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.935);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.33);
    scroller->setScrollerProperties(properties);
    QScroller::grabGesture(area, QScroller::LeftMouseButtonGesture);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);

    m_moreContent = new CustomWidget(area);
    // The area owns the content from here on. It is not set to resize its widget, so the content
    // keeps the full width that layOutMoreRow gives it.
    area->setWidget(m_moreContent);
    auto *contentLayout = new QHBoxLayout(m_moreContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(kContentSpacing);
    m_moreContent->setBackgroundColor(ClassicBarCommon::kPanelColour);

    connect(m_moreDialog, &CustomWidget::focusOut, this, &ClassicMenu::moreDialogFocusOut);
    connect(m_moreContent, &CustomWidget::focusOut, this, &ClassicMenu::moreDialogFocusOut);
    m_moreDialog->hide();
}

// The rectangle of the "more" item must be in the coordinates of parentWidget(), because the popup
// is placed straight from it.
void ClassicMenu::showMoreActions(QRect rect)
{
    layOutMoreRow(rect);
    m_moreDialog->showWidget(false, true);
    m_moreDialog->update();
}

void ClassicMenu::layOutMoreRow(const QRect &moreItem)
{
    // The bar may have changed width while it was hidden (the desktop mode): its split and the
    // row are both made for the width it has now.
    showMenuItems();
    const int barWidth = width();
    const int first = firstOverflowIndex();
    QLayout *layout = m_moreContent->layout();
    // Deleting a layout item leaves its widget alive, which matters because m_items still points
    // to it.
    while (QLayoutItem *child = layout->takeAt(0))
        delete child;
    m_moreContent->update();

    const QList<CustomWidget *> held = m_items.mid(first);
    for (CustomWidget *widget : held) {
        layout->addWidget(widget);
        // Adding the widget to the layout gives it a new parent, which can leave it hidden.
        widget->setVisible(true);
    }
    const int h = int(65 * m_scale);
    int w = int(rowWidth(held, kContentSpacing) - kContentSpacing);
    m_moreContent->setGeometry(0, 0, w, h);

    const int x = rowLeft(moreItem.center().x(), w);
    // Only the popup is capped; the content keeps its full width and the difference is scrolled.
    // Content of 900 on a bar of 800 gives a popup of 800 and, with two arrows of 22 at scale 1, a
    // view of at most 756. The test for arrows sums the width again because w no longer holds it.
    if (w > barWidth)
        w = barWidth;
    // A row wider than the window shows its arrows, each as wide as a third of an item.
    const bool arrows = int(rowWidth(held, kContentSpacing) - kContentSpacing) > barWidth;
    const int arrowWidth = int(22 * m_scale);
    for (CustomWidget *arrow : {m_moreBack, m_moreOn}) {
        arrow->setFixedSize(arrowWidth, h);
        QFont font = arrow->getTextFont();
        font.setPixelSize(int(18 * m_scale));
        arrow->setTextFont(font);
        arrow->setVisible(arrows);
    }
    // A gap off the bar on either edge, whatever the scale makes of the row's height.
    const int y = this->y() == 0 ? moreItem.bottom() + 5 : moreItem.top() - h - 5;
    m_moreDialog->setGeometry(x, y, w, h + 2);
}

void ClassicMenu::scrollMoreRow(bool forward)
{
    QScrollBar *bar = m_moreArea->horizontalScrollBar();
    // A view 500 wide moves by 400, so a fifth of the old view stays in sight. The lower limit of
    // 1 keeps a very narrow view moving, and setValue stops at the ends of the range.
    const int step = qMax(1, int(0.8 * m_moreArea->viewport()->width()));
    bar->setValue(bar->value() + (forward ? step : -step));
}

void ClassicMenu::updateMoreArrows()
{
    // This also holds while the popup itself is hidden, because a child of a hidden widget does
    // not count as visible.
    if (!m_moreBack->isVisible() && !m_moreOn->isVisible())
        return;
    // An arrow with nothing more on its side stays, dimmed, so that the row keeps its place.
    const QScrollBar *bar = m_moreArea->horizontalScrollBar();
    m_moreBack->setEnabled(bar->value() > bar->minimum());
    m_moreOn->setEnabled(bar->value() < bar->maximum());
}

void ClassicMenu::moreDialogFocusOut(QPoint globalPos)
{
    // The flag is only ever raised here; a focus loss that does not count leaves it as it was.
    if (ClassicBarCommon::moreFocusLost(m_moreDialog, m_moreItem, globalPos))
        m_moreClickSwallowed = true;
}

bool ClassicMenu::checkIfWidgetOnMoreDialog(const QString &name) const
{
    return ClassicBarCommon::holdsItem(m_moreDialog, m_moreContent, name);
}
