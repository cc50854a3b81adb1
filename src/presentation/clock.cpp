/*
 * Puts a title bar with two buttons above a clock face and ties the face's running to the panel's
 * visibility: showClock starts it and hideClock stops it. Size and place come from updateScale,
 * which runs at construction and again on each scale request.
 */
#include "clock.h"

#include "clockwidget.h"
#include "core/settings.h"

#include <QVBoxLayout>

namespace {
const QString kFolder
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/ClockAnalogue/");
// These offsets lead from the parent's centre to the panel's top left corner. The one upward is
// half the height, while the one to the left is more than half the width of 240.
constexpr double kHalfWidthLeft = 200.0;
constexpr double kHalfHeightUp = 150.0;
constexpr double kPanelWidth = 240.0;
constexpr double kPanelHeight = 300.0;
constexpr double kTitleHeight = 60.0;
constexpr double kButtonSide = 45.0;
// The title bar has no layout, so its buttons are placed by hand: at scale 1 they span 70 to 115
// and 130 to 175, and 15 to 60 downwards, which ends at the title's full height.
constexpr double kMoveHandleX = 70.0;
constexpr double kCloseButtonX = 130.0;
constexpr double kButtonY = 15.0;
} // namespace

Clock::Clock(QWidget *parent)
    : CustomWidget(parent)
{
    setCloseOnCtrlW(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_titleBar = new CustomWidget(this);
    m_moveHandle = new CustomWidget(m_titleBar);
    m_moveHandle->setIconPath(kFolder + QStringLiteral("Move.png"));
    m_closeButton = new CustomWidget(m_titleBar);
    m_closeButton->setIconPath(kFolder + QStringLiteral("Close.png"));
    m_face = new ClockWidget(this);
    m_layout->addWidget(m_titleBar);
    m_layout->addWidget(m_face);

    // Both the handle and the face are given the panel as the widget to move.
    m_moveHandle->setMoveRequestMode(true, this);
    m_face->setMoveRequestMode(true, this);
    updateScale();

    connect(m_closeButton, &CustomWidget::clicked, this, &Clock::hideClock);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Clock::updateScale);
}

void Clock::showClock()
{
    showWidget(false, true);
    m_face->startClock();
}

void Clock::hideClock()
{
    // The face is stopped before the panel is hidden, the reverse of the order in showClock.
    m_face->stopClock();
    hideWidget();
}

void Clock::updateScale()
{
    const double s = Settings::instance()->uiScale;
    m_scale = s;
    const QSize parentSize = parentWidget() ? parentWidget()->size() : QSize();
    // In a parent of 1920 by 1080 at scale 1, the panel lands at 760, 390. A dragged position is
    // lost when the scale changes.
    setGeometry(int(parentSize.width() / 2.0 - kHalfWidthLeft * s),
                int(parentSize.height() / 2.0 - kHalfHeightUp * s), int(kPanelWidth * s),
                int(kPanelHeight * s));
    m_titleBar->setMaximumHeight(int(kTitleHeight * s));
    const int side = int(kButtonSide * s);
    m_moveHandle->setGeometry(int(kMoveHandleX * s), int(kButtonY * s), side, side);
    m_closeButton->setGeometry(int(kCloseButtonX * s), int(kButtonY * s), side, side);
    m_face->setScale(s);
}

#include "moc_clock.cpp"
