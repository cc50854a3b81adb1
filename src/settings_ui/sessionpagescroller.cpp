/*
 * Builds scroll areas whose content follows a finger or a pressed left mouse button. fillPage
 * gives a bare page a layout without margins, puts one area in it and hands that to setUp, which
 * installs the contents widget and tunes the kinetic scroller of the viewport. Callers put their
 * own layout on the widget they get back.
 */
#include "sessionpagescroller.h"

#include "widgets/base/customwidget.h"

#include <QEasingCurve>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>
#include <QVBoxLayout>

namespace {
const QString kThemeObject = QStringLiteral("SessionTools");
}

CustomWidget *SessionPageScroller::setUp(QScrollArea *area)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setLineWidth(0);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A page longer than the board shows that it scrolls.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Makes the contents widget follow the viewport's width, so its layout adapts to the page.
    area->setWidgetResizable(true);

    auto *contents = new CustomWidget(area);
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The area takes ownership here, so callers must not delete the widget they are given.
    area->setWidget(contents);
    contents->setThemeObject(kThemeObject);

    QWidget *viewport = area->viewport();
    QScroller *scroller = QScroller::scroller(viewport);
    // This is a copy: the metrics set below take effect only when setScrollerProperties hands it
    // back.
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0);
    // Given in metres, so a drag begins after one millimetre.
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    properties.setScrollMetric(QScrollerProperties::ScrollingCurve,
                               QVariant::fromValue(QEasingCurve(QEasingCurve::Linear)));
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.33);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.935);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.33);
    properties.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.33);
    // A tap reaches the tile at once; held back, it would be replayed to whatever widget is
    // under the pointer by then.
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    scroller->setScrollerProperties(properties);
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    return contents;
}

// The page must not have a layout yet, since a widget accepts only one.
CustomWidget *SessionPageScroller::fillPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(page);
    area->setObjectName(QStringLiteral("scrollArea"));
    layout->addWidget(area);
    return setUp(area);
}
