#include "classicmenu.h"

#include "classicbarcommon.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace {
constexpr int kContentSpacing = 5;
} // namespace

void ClassicMenu::initMoreDialog()
{
    m_moreDialog = new CustomWidget(parentWidget());
    auto *layout = new QHBoxLayout(m_moreDialog);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *area = new QScrollArea(m_moreDialog);
    layout->addWidget(area);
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
    area->setWidget(m_moreContent);
    // A grid: the row wraps onto more lines where the window is narrower than its items.
    auto *contentLayout = new QGridLayout(m_moreContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(kContentSpacing);
    m_moreContent->setBackgroundColor(ClassicBarCommon::kPanelColour);

    connect(m_moreDialog, &CustomWidget::focusOut, this, &ClassicMenu::moreDialogFocusOut);
    connect(m_moreContent, &CustomWidget::focusOut, this, &ClassicMenu::moreDialogFocusOut);
    m_moreDialog->hide();
}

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
    m_moreContent->update();

    const QList<CustomWidget *> held = m_items.mid(first);
    const int lineHeight = int(65 * m_scale);
    const QSize row = placeMoreItems(held, lineHeight);
    int w = row.width();
    const int h = row.height();
    m_moreContent->setGeometry(0, 0, w, h);

    const int x = rowLeft(moreItem.center().x(), w);
    if (w > barWidth)
        w = barWidth;
    // A gap off the bar on either edge, whatever the scale makes of the row's height.
    const int y = this->y() == 0 ? moreItem.bottom() + 5 : moreItem.top() - h - 5;
    m_moreDialog->setGeometry(x, y, w, h + 2);
}

void ClassicMenu::moreDialogFocusOut(QPoint globalPos)
{
    if (ClassicBarCommon::moreFocusLost(m_moreDialog, m_moreItem, globalPos))
        m_moreClickSwallowed = true;
}

bool ClassicMenu::checkIfWidgetOnMoreDialog(const QString &name) const
{
    return ClassicBarCommon::holdsItem(m_moreDialog, m_moreContent, name);
}
