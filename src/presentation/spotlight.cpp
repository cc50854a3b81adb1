/*
 * Covers the screen with a dark curtain that has a round or square hole, ringed in gray, through
 * which the desktop stays visible. The hole is m_spot, in window coordinates; dragging, resizing,
 * a shape change or a new scale ends in updateMask, which places the ring, cuts the hole and moves
 * the three buttons to match. A press on or inside the ring resizes the spot around its centre,
 * and a press outside it moves the spot. The curtain and ring let the mouse through, so the window
 * itself handles these presses.
 */
#include "spotlight.h"

#include "core/settings.h"
#include "widgets/base/desktopbackdrop.h"
#include "widgets/controls/customsliderwidget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QShortcut>
#include <QtMath>

namespace {
const QString kIconFolder
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Spotlight/");
const QString kOptionFolder
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Magnifier/");
constexpr double kSpotShare = 0.3;
constexpr double kRingWidth = 20.0;
constexpr double kButtonSide = 40.0;
constexpr double kButtonGap = 15.0;
constexpr double kButtonStep = 10.0;
constexpr double kButtonRaise = 40.0;
constexpr int kOptionBarWidth = 300;
constexpr int kOptionBarHeight = 44;
constexpr int kOptionButtonSide = 30;
constexpr int kMinimumDarkness = 1;
constexpr int kMaximumDarkness = 255;

QColor curtainColor(int alpha)
{
    return QColor(0, 0, 0, alpha);
}
} // namespace

Spotlight::Spotlight(QWidget *parent)
    : CustomWidget(parent)
{
    setCloseOnCtrlW(true);
    // Without this the hole would show the window's own background instead of the desktop.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Frameless, but named in the window list and to assistive tools.
    setWindowTitle(tr("Spotlight"));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    m_curtain = new CustomWidget(this);
    m_curtain->setGeometry(Settings::instance()->currentScreenGeometry());
    m_curtain->setBackgroundColor(curtainColor(m_darkness));
    m_curtain->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A plain gray square; as the curtain's child it is cut by the curtain's mask too, which
    // leaves just the rim around the hole.
    m_ring = new CustomWidget(m_curtain);
    m_ring->setBackgroundColor(Qt::gray);
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_closeButton = new CustomWidget(this);
    m_closeButton->setIconPath(kIconFolder + QStringLiteral("Close.png"));
    m_shapeButton = new CustomWidget(this);
    m_shapeButton->setIconPath(kIconFolder + QStringLiteral("Rectangle.png"));
    m_settingsButton = new CustomWidget(this);
    m_settingsButton->setIconPath(kIconFolder + QStringLiteral("Settings.png"));

    m_optionBar = new CustomWidget(this);
    m_optionBar->setMinMaxDimensions(kOptionBarWidth, kOptionBarHeight);
    m_optionBar->setBackgroundImagePath(kOptionFolder + QStringLiteral("MagnifierOptionBar.png"));
    m_optionBar->setAutoHide(true);
    auto *barLayout = new QHBoxLayout(m_optionBar);
    barLayout->setContentsMargins(15, 7, 15, 7);
    barLayout->setSpacing(5);
    m_minusButton = new CustomWidget(m_optionBar);
    m_minusButton->setMinMaxDimensions(kOptionButtonSide, kOptionButtonSide);
    m_minusButton->setIconPath(kOptionFolder + QStringLiteral("MagnifierOut.png"));
    m_slider = new CustomSliderWidget(m_optionBar, CustomSliderWidget::SS_MAGNIFIER);
    m_slider->setRange(kMinimumDarkness, kMaximumDarkness);
    m_slider->setValue(kMaximumDarkness);
    m_plusButton = new CustomWidget(m_optionBar);
    m_plusButton->setMinMaxDimensions(kOptionButtonSide, kOptionButtonSide);
    m_plusButton->setIconPath(kOptionFolder + QStringLiteral("MagnifierIn.png"));
    barLayout->addWidget(m_minusButton);
    barLayout->addWidget(m_slider);
    barLayout->addWidget(m_plusButton);
    m_optionBar->hide();

    // Has to come before updateScale, which ends in updateMask and so needs the spot and all the
    // widgets above.
    centreSpot();
    updateScale();

    connect(m_closeButton, &CustomWidget::clicked, this, &QWidget::close);
    connect(m_shapeButton, &CustomWidget::clicked, this, &Spotlight::typeClicked);
    connect(m_settingsButton, &CustomWidget::clicked, this, &Spotlight::settingsClicked);
    connect(m_ring, &CustomWidget::clicked, this, &Spotlight::borderRelased);
    connect(m_slider, &CustomSliderWidget::valueChanged, this, &Spotlight::sliderMoved);
    connect(m_plusButton, &CustomWidget::clicked, m_slider, &CustomSliderWidget::stepUp);
    connect(m_minusButton, &CustomWidget::clicked, m_slider, &CustomSliderWidget::stepDown);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Spotlight::updateScale);
}

QRect Spotlight::screenGeometry() const
{
    return Settings::instance()->currentScreenGeometry();
}

void Spotlight::centreSpot()
{
    const QRect screen = screenGeometry();
    const int side = int(kSpotShare * screen.height());
    // Only the screen's size counts, since the window starts at its top left corner: on 1920 x
    // 1080 the side is 324 and the spot's corner 798, 378.
    m_spot = QRect(int(screen.width() / 2.0 - side / 2.0), int(screen.height() / 2.0 - side / 2.0),
                   side, side);
}

void Spotlight::showSpotlight()
{
    // Each call starts afresh with the darkest curtain and a centred circle. The snapshot is taken
    // only while the window is hidden, or it would show the spotlight itself.
    const QRect screen = screenGeometry();
    setGeometry(screen);
    m_darkness = kMaximumDarkness;
    centreSpot();
    m_slider->setValue(kMaximumDarkness);
    if (!m_circle) {
        m_circle = true;
        m_shapeButton->setIconPath(kIconFolder + QStringLiteral("Rectangle.png"));
    }
    updateMask();
    m_curtain->setGeometry(0, 0, screen.width(), screen.height());
    // Where no compositing manager blends the window, the curtain darkens a snapshot of the
    // screen instead of a black window.
    if (isHidden())
        m_backdrop = DesktopBackdrop::take(screen);
    showWidget(false, true);
}

void Spotlight::updateScale()
{
    m_scale = Settings::instance()->uiScale;
    const int side = int(kButtonSide * m_scale);
    for (CustomWidget *button : {m_closeButton, m_shapeButton, m_settingsButton})
        button->setMinMaxDimensions(side, side);
    updateMask();
}

void Spotlight::updateMask()
{
    const QRect screen = screenGeometry();
    const double s = m_scale;
    m_curtain->setBackgroundColor(curtainColor(m_darkness));

    // The spot plus 20 scaled pixels on each side: at scale 1 a 324-pixel spot at 798, 378 gives a
    // 364-pixel ring at 778, 358.
    const QRect ring(int(m_spot.left() - kRingWidth * s), int(m_spot.top() - kRingWidth * s),
                     int(m_spot.width() + 2 * kRingWidth * s),
                     int(m_spot.height() + 2 * kRingWidth * s));
    m_ring->setGeometry(ring);

    const QRegion whole(0, 0, screen.width(), screen.height());
    if (m_circle) {
        m_ring->setRoundedMask(int(ring.height() / 2.0));
        m_curtain->setMask(whole.subtracted(QRegion(m_spot, QRegion::Ellipse)));
    } else {
        m_ring->clearMask();
        m_curtain->setMask(whole.subtracted(QRegion(m_spot)));
    }

    // The buttons go right of the ring, or left of it when they would leave the screen.
    const int buttonWidth = m_closeButton->width();
    // For that ring right() is 1141 and x is 1156. With the ring's right edge at 1870 on a
    // 1920-pixel screen, 1885 + 40 passes 1919, so the buttons go to the left side, at 1452.
    int x = ring.right() + int(kButtonGap * s);
    if (screen.left() + x + buttonWidth > screen.right())
        x = ring.left() - buttonWidth - int(kButtonGap * s);
    // The other two buttons are placed from the close button's new geometry, so it has to be moved
    // first.
    const int y = int((ring.top() + ring.bottom()) / 2 - kButtonRaise * s);
    m_closeButton->move(x, y);
    m_shapeButton->move(x, int(m_closeButton->geometry().bottom() + kButtonStep * s));
    m_settingsButton->move(x, int(m_shapeButton->geometry().bottom() + kButtonStep * s));
    update();
}

void Spotlight::borderRelased()
{
    m_pressed = false;
}

void Spotlight::typeClicked()
{
    m_circle = !m_circle;
    // The icon shows the shape that the next click brings, not the current one.
    m_shapeButton->setIconPath(
            kIconFolder
            + (m_circle ? QStringLiteral("Rectangle.png") : QStringLiteral("Circle.png")));
    updateMask();
}

void Spotlight::settingsClicked()
{
    if (m_optionBar->isVisible()) {
        m_optionBar->hideWidget();
        return;
    }
    const QRect button = m_settingsButton->geometry();
    m_optionBar->move(button.right() + int(kButtonStep * m_scale), button.top() - 2);
    m_optionBar->showWidget(false, true);
}

int Spotlight::getLengthToMid(QPoint p)
{
    // m_centre is set by a press, so the result has a meaning only after one. It is cut to whole
    // pixels: an offset of 10, 10 gives 14.
    const QPoint d = p - m_centre;
    return int(qSqrt(double(d.x()) * d.x() + double(d.y()) * d.y()));
}

void Spotlight::sliderMoved(int value)
{
    // Only the colour changes, so the mask and positions stay as they are; the value is kept for
    // the next updateMask.
    m_darkness = value;
    m_curtain->setBackgroundColor(curtainColor(value));
}

void Spotlight::mousePressEvent(QMouseEvent *event)
{
    CustomWidget::mousePressEvent(event);
    // With the bar open, a press on it must not start a drag, while a press elsewhere hides it and
    // then counts as a normal press.
    if (m_optionBar->isVisible()) {
        m_pressed = false;
        const QRect bar(m_optionBar->mapToGlobal(QPoint(0, 0)), m_optionBar->size());
        if (bar.contains(event->globalPos()))
            return;
        m_optionBar->hideWidget();
    }
    m_pressed = true;
    // Fixed for the whole drag, so resizing keeps the centre the spot had at the press.
    m_centre = QPoint(int(m_spot.width() / 2.0 + m_spot.left()),
                      int(m_spot.height() / 2.0 + m_spot.top()));
    const QRect ring = m_ring->geometry();
    // The ring's rim counts as inside. For a circle the corners of its square do not, so a press
    // there moves the spot.
    const bool inside = m_circle ? ring.width() / 2.0 >= getLengthToMid(event->pos())
                                 : ring.contains(event->pos());
    if (inside) {
        m_moving = false;
    } else {
        m_lastPosition = event->pos();
        m_moving = true;
    }
}

void Spotlight::mouseReleaseEvent(QMouseEvent *event)
{
    CustomWidget::mouseReleaseEvent(event);
    m_pressed = false;
}

void Spotlight::mouseMoveEvent(QMouseEvent *event)
{
    CustomWidget::mouseMoveEvent(event);
    if (!m_pressed)
        return;
    const QRect screen = screenGeometry();
    const QPoint pointer = event->pos();
    if (m_moving) {
        // Movement since the last event; each axis is dropped on its own below, so the spot can
        // still slide along a limit.
        QPoint d = pointer - m_lastPosition;
        const QRect ring = m_ring->geometry();
        const QRect close = m_closeButton->geometry();
        // The spot may leave the screen sideways until part of the ring is left, but not so far
        // up or down that its buttons would leave it.
        if (screen.left() + ring.left() + d.x() > screen.right()
            || screen.left() + ring.right() + d.x() < screen.left())
            d.setX(0);
        if (screen.top() + close.bottom() + d.y() > screen.bottom()
            || screen.top() + close.top() + d.y() < screen.top())
            d.setY(0);
        m_spot.translate(d);
        m_lastPosition = pointer;
    } else {
        // Caps the radius at 540 on 1920 x 1080, so that the spot never grows taller than the
        // screen.
        const int limit = qMin(screen.width(), screen.height()) / 2;
        const int r = qMin(getLengthToMid(pointer), limit);
        // Both corners of a QRect are inclusive, hence the - 1: radius 100 around 960 spans 860 to
        // 1059, 200 pixels, and the next press finds 960 again.
        m_spot = QRect(QPoint(m_centre.x() - r, m_centre.y() - r),
                       QPoint(m_centre.x() + r - 1, m_centre.y() + r - 1));
    }
    updateMask();
}

void Spotlight::paintEvent(QPaintEvent *event)
{
    // Painted here, so that the curtain, a child drawn after its parent, darkens it.
    if (!m_backdrop.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_backdrop);
    }
    CustomWidget::paintEvent(event);
}

#include "moc_spotlight.cpp"
