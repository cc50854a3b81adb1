/*
 * Shows a grey panel whose edges or whole body follow the mouse. The arrow buttons lie in a frame
 * that fills the panel and pass their mouse events on; the press picks a drag mode by position,
 * each move turns the cursor's step into a new rectangle, and the release ends the drag. Desktop
 * mode works in screen coordinates, the other mode in those of the parent widget. Whenever the
 * size changes, the frame has to be resized before the buttons are placed from its size.
 */
#include "shade.h"

#include "core/settings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>

namespace {
// Plain pixels; the interface scale is not applied to the shade's buttons.
constexpr int kHandleSide = 50;
constexpr int kHandleInset = 10;
// Handles sit 30 pixels left of or above the middle, so their 50-pixel squares look centred.
constexpr int kHandleCentreOffset = 30;
constexpr int kCloseSide = 30;
constexpr int kCloseInset = 40;
constexpr int kMinimumSide = 100;
constexpr int kFrameLineWidth = 2;
const QSize kStartSize(640, 480);

Qt::WindowFlags desktopFlags()
{
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}
} // namespace

Shade::Shade(QWidget *parent)
    : CustomWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame->setLineWidth(kFrameLineWidth);
    layout->addWidget(m_frame);

    auto makeButton = [this](const QString &icon) {
        // The buttons are children of the frame, so their geometry is in frame coordinates, which
        // mousePressEvent relies on.
        auto *button = new CustomWidget(m_frame);
        button->setIconPath(icon);
        // Presses on the buttons also reach the shade, which decides what the drag does.
        button->setPropagateMouseEvents(true);
        return button;
    };
    m_closeButton = makeButton(QStringLiteral(":/icons/icons/classicMenu/Close.png"));
    m_upHandle = makeButton(QStringLiteral(":/icons/icons/classicMenu/upArrow.png"));
    m_downHandle = makeButton(QStringLiteral(":/icons/icons/classicMenu/downArrow.png"));
    m_leftHandle = makeButton(QStringLiteral(":/icons/icons/classicMenu/leftArrow.png"));
    m_rightHandle = makeButton(QStringLiteral(":/icons/icons/classicMenu/rightArrow.png"));

    setBackgroundColor(Qt::gray);
    setGeometry(QRect(QPoint(0, 0), kStartSize));
    // Matches the initial value of m_desktopMode; setDesktopMode() changes both together.
    setWindowFlags(desktopFlags());
    updateButtonsPos(kStartSize);

    connect(m_closeButton, &CustomWidget::clicked, this, &Shade::hideShade);
}

// Qt hides a visible widget when its window flags change, so showShade() has to follow for the
// shade to appear.
void Shade::setDesktopMode(bool desktop)
{
    m_desktopMode = desktop;
    setWindowFlags(desktop ? desktopFlags() : Qt::WindowFlags(Qt::FramelessWindowHint));
}

void Shade::setShadeGeometry(const QRect &geometry)
{
    setGeometry(geometry);
    m_frame->setGeometry(QRect(QPoint(0, 0), geometry.size()));
    updateButtonsPos(geometry.size());
}

QRect Shade::screenGeometry() const
{
    return Settings::instance()->currentScreenGeometry();
}

// Over the desktop the shade covers the whole screen again at each call. On a board it keeps its
// size, cut to the parent, and returns to the top left corner: 640 x 480 in a parent of 500 x 900
// becomes 500 x 480.
void Shade::showShade()
{
    QRect area;
    if (m_desktopMode) {
        area = screenGeometry();
    } else {
        // The board's view fills its window, so the window's size is the view's.
        QSize size = m_frame->size();
        if (parentWidget())
            size = size.boundedTo(parentWidget()->size());
        area = QRect(QPoint(0, 0), size);
    }
    setGeometry(area);
    m_frame->setGeometry(QRect(QPoint(0, 0), area.size()));
    updateButtonsPos(area.size());
    showWidget(false, true);
}

void Shade::hideShade()
{
    close();
    emit shadeClosed();
}

void Shade::updateButtonsPos()
{
    updateButtonsPos(m_frame->size());
}

// For 640 x 480 the down handle lands at (290, 420), the up handle at (290, 10), the left one at
// (10, 210), the right one at (580, 210) and the close button at (600, 440), 10 pixels from both
// edges.
void Shade::updateButtonsPos(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    m_downHandle->setGeometry(int(w / 2.0 - kHandleCentreOffset), h - kHandleSide - kHandleInset,
                              kHandleSide, kHandleSide);
    m_upHandle->setGeometry(int(w / 2.0 - kHandleCentreOffset), kHandleInset, kHandleSide,
                            kHandleSide);
    m_leftHandle->setGeometry(kHandleInset, int(h / 2.0 - kHandleCentreOffset), kHandleSide,
                              kHandleSide);
    m_rightHandle->setGeometry(w - kHandleSide - kHandleInset, int(h / 2.0 - kHandleCentreOffset),
                               kHandleSide, kHandleSide);
    m_closeButton->setGeometry(w - kCloseInset, h - kCloseInset, kCloseSide, kCloseSide);
}

void Shade::mousePressEvent(QMouseEvent *event)
{
    CustomWidget::mousePressEvent(event);
    // An accepted press is not handed on by Qt to the parent widget.
    event->accept();
    // Global coordinates are needed because the shade moves under the cursor during a drag, which
    // would shift positions measured inside it.
    m_lastPosition = event->globalPos();
    const QPoint point = m_frame->mapFrom(this, event->pos());
    if (m_upHandle->geometry().contains(point))
        m_dragMode = DragTop;
    else if (m_downHandle->geometry().contains(point))
        m_dragMode = DragBottom;
    else if (m_leftHandle->geometry().contains(point))
        m_dragMode = DragLeft;
    else if (m_rightHandle->geometry().contains(point))
        m_dragMode = DragRight;
    else
        m_dragMode = DragMove;
}

void Shade::mouseReleaseEvent(QMouseEvent *event)
{
    CustomWidget::mouseReleaseEvent(event);
    // Moves that arrive after this leave the geometry alone.
    m_dragMode = DragNone;
}

void Shade::mouseMoveEvent(QMouseEvent *event)
{
    CustomWidget::mouseMoveEvent(event);
    if (m_dragMode == DragNone)
        return;

    const QPoint global = event->globalPos();
    const QPoint d = global - m_lastPosition;
    // A page's shade lies in its window and moves in the window's coordinates; over the
    // desktop it lies on the screen.
    const QRect screen = m_desktopMode || !parentWidget()
                                 ? screenGeometry()
                                 : QRect(QPoint(0, 0), parentWidget()->size());
    const int x = pos().x();
    const int y = pos().y();
    // QRect's right() and bottom() name the last pixel inside, so a span is the size less one: 640
    // wide at x = 100 ends at 739, a span of 639. The rectangle built from two corners below
    // counts the same way, which preserves the size.
    const int spanX = geometry().right() - geometry().left();
    const int spanY = geometry().bottom() - geometry().top();

    int left = x;
    int top = y;
    int right = x + spanX;
    int bottom = y + spanY;
    switch (m_dragMode) {
    case DragTop:
        top = qMax(y + d.y(), 0);
        break;
    case DragBottom:
        bottom += d.y();
        // The bottom edge stops one row short of the screen's last one.
        if (bottom + 1 > screen.bottom())
            bottom = screen.bottom() - 1;
        break;
    case DragLeft:
        left = qMax(x + d.x(), screen.left());
        break;
    case DragRight:
        // The right edge likewise stops one column short: on a screen 1920 wide starting at 0,
        // right() is 1919 and the edge halts at 1918.
        right += d.x();
        if (right + 1 > screen.right())
            right = screen.right() - 1;
        break;
    case DragMove:
        left = qMax(x + d.x(), 0);
        top = qMax(y + d.y(), 0);
        // Both far edges are rebuilt from the spans, so a move keeps the size. They have no limit
        // here, and the panel can slide past the right and bottom of its area.
        right = left + spanX;
        bottom = top + spanY;
        break;
    default:
        break;
    }
    // Pulling the top or left edge past the minimum pushes the opposite edge along; pulling
    // the bottom or right edge stops there.
    if ((m_dragMode == DragTop || m_dragMode == DragBottom) && bottom - top + 1 < kMinimumSide)
        bottom = top + kMinimumSide - 1;
    // With the right edge at 739, pulling the left one to 700 leaves 40 columns, so the right edge
    // moves to 799. Pulling the right edge to 150 with the left at 100 sets it to 199.
    if ((m_dragMode == DragLeft || m_dragMode == DragRight) && right - left + 1 < kMinimumSide)
        right = left + kMinimumSide - 1;

    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    // The layout follows only once the event loop runs; the buttons must follow now.
    m_frame->setGeometry(rect());
    // Each event measures from the one before. Movement beyond a limit is not stored up, so a
    // halted edge moves again as soon as the cursor turns back.
    m_lastPosition = global;
    updateButtonsPos();
    // Sent for plain moves as well as for changes of size.
    emit shadeResized();
}

#include "moc_shade.cpp"
