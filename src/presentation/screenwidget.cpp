/*
 * Takes a picture of the whole screen, a dragged rectangle or a free-hand outline and hands it out
 * through newScreenshot. makeScreenshot clears the last run and either starts a delayed grab or
 * shows this widget as an overlay, whose geometry the caller must have set. Mouse events then
 * build the selection in overlay coordinates, and accepting it hides the overlay before the
 * picture is cut out. m_mode steers the mouse and paint handlers. A cancelled or failed capture
 * emits a null pixmap, so the caller gets an answer then too.
 */
#include "screenwidget.h"

#include "core/settings.h"
#include "screengrabber.h"
#include "widgets/base/desktopbackdrop.h"

#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTimer>
#include <QtMath>

namespace {
constexpr int kDesktopDelayMsecs = 250;
const QSize kButtonSize(64, 64);
constexpr int kHandleHalf = 15;
constexpr int kButtonGap = 10;
constexpr int kButtonSpacing = 20;
const QColor kVeil(0, 0, 0, 50);
const QColor kSelectionFill(0, 0, 0, 5);
constexpr QRgb kOpaqueBlack = 0xFF000000;

QPixmap buttonPicture(const QString &path)
{
    const QPixmap source(path);
    // Scaling a null pixmap would only print a warning, so a missing picture is returned as it is.
    if (source.isNull())
        return source;
    return source.scaled(kButtonSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

ScreenWidget::ScreenWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registering the type lets it travel through queued connections and QVariant.
    qRegisterMetaType<ScreenWidget::ScreenshotType>("ScreenWidget::ScreenshotType");
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_acceptPicture = buttonPicture(QStringLiteral(":/icons/icons/Hyperlink/Accept.png"));
    m_closePicture = buttonPicture(QStringLiteral(":/icons/icons/Hyperlink/Remove.png"));
}

void ScreenWidget::setRectangleOnly()
{
    // From now on clearAndClose also emits selectedRectangle; newScreenshot is still sent as well.
    m_rectangleOnly = true;
}

double ScreenWidget::devicePixelRatioOfScreen() const
{
    const QScreen *screen = Settings::instance()->currentScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QRect ScreenWidget::toDevicePixels(const QRect &rect) const
{
    // An empty rectangle that has been moved keeps its offset, so it is turned back into a plain
    // null one. clearAndClose relies on this after a cancel.
    if (rect.width() == 0 && rect.height() == 0)
        return QRect();
    // Each value is rounded down by itself: at a ratio of 1.5, a rectangle at (10, 20) of 101 by
    // 50 becomes (15, 30) of 151 by 75.
    const double r = devicePixelRatioOfScreen();
    return QRect(qFloor(r * rect.left()), qFloor(r * rect.top()), qFloor(r * rect.width()),
                 qFloor(r * rect.height()));
}

void ScreenWidget::makeScreenshot(ScreenWidget::ScreenshotType type)
{
    // The selection is cleared so that an old rectangle is neither painted nor hit by the first
    // press. The outline needs no reset here, as a press in ST_SELECTED mode starts it anew.
    m_mode = type;
    m_backdrop = QPixmap();
    m_selection = QRect();
    m_handles.clear();
    m_dragState = Idle;
    m_pressed = false;
    switch (type) {
    case ST_DESKTOP:
        // The caller's window has just been hidden; give the screen time to show what is below.
        QTimer::singleShot(kDesktopDelayMsecs, this, &ScreenWidget::acceptDesktopScreenshot);
        break;
    case ST_RECT:
    case ST_SELECTED:
        // Without a compositing manager the veil would be black: the screen shows under it
        // instead, taken once the caller's bar has left it, and the picture is cut from that
        // same snapshot.
        if (DesktopBackdrop::isNeeded())
            QTimer::singleShot(kDesktopDelayMsecs, this, &ScreenWidget::showOverlay);
        else
            showOverlay();
        break;
    case ST_NONE:
        break;
    }
}

void ScreenWidget::showOverlay()
{
    // This may run from a timer, and another call of makeScreenshot may have changed the mode
    // meanwhile.
    if (m_mode != ST_RECT && m_mode != ST_SELECTED)
        return;
    // The snapshot must be taken before show(), or the overlay itself would be in it.
    m_backdrop = DesktopBackdrop::take(geometry());
    show();
    raise();
    activateWindow();
    update();
}

void ScreenWidget::acceptDesktopScreenshot()
{
    // A capture of the whole screen has no partial area to report, so one left from an earlier run
    // is dropped.
    m_capturedArea = QRect();
    const QRect g = Settings::instance()->currentScreenGeometry();
    QPixmap picture = grabScreen(g);
    if (!picture.isNull())
        picture.setDevicePixelRatio(1.0 / devicePixelRatioOfScreen());
    emit newScreenshot(picture);
}

void ScreenWidget::acceptRectScreenshot()
{
    // Adding the overlay's corner turns overlay coordinates into desktop ones: x = 100 on an
    // overlay that starts at 1920 gives 2020.
    m_capturedArea = m_selection.translated(geometry().topLeft());
    // A copy is needed because clearAndClose may empty or shift m_selection, and the capture below
    // may run only after a delay.
    const QRect selection = m_selection;
    clearAndClose();
    whenOverlayGone([this, selection]() {
        QPixmap picture = screenPicture();
        if (!picture.isNull())
            picture = picture.copy(toDevicePixels(selection));
        emit newScreenshot(picture);
    });
}

QPixmap ScreenWidget::grabScreen(const QRect &area) const
{
    return ScreenGrabber::grabDesktop(Settings::instance()->currentScreen(), area);
}

QPixmap ScreenWidget::screenPicture() const
{
    // The snapshot under the overlay holds the screen as the teacher saw it, without the
    // overlay's own veil and handles.
    if (!m_backdrop.isNull()) {
        // Works on a copy, so changing the ratio leaves m_backdrop as it was.
        QPixmap picture = m_backdrop;
        picture.setDevicePixelRatio(1.0 / devicePixelRatioOfScreen());
        return picture;
    }
    // The overlay's own area, which the selection's coordinates count from.
    const QRect g = toDevicePixels(geometry());
    QPixmap picture = grabScreen(g);
    if (!picture.isNull())
        picture.setDevicePixelRatio(1.0 / devicePixelRatioOfScreen());
    return picture;
}

// With a backdrop the capture runs before this returns; otherwise it runs later from the event
// loop. Passing this widget as the timer's context drops the capture if the widget is destroyed
// first.
void ScreenWidget::whenOverlayGone(const std::function<void()> &capture)
{
    // A snapshot taken before the overlay showed is ready now; a grab of the live screen waits
    // until the hidden overlay has left it.
    if (!m_backdrop.isNull())
        capture();
    else
        QTimer::singleShot(kDesktopDelayMsecs, this, capture);
}

void ScreenWidget::acceptSelectedScreenshot()
{
    // A QRect built from two points includes both, hence the - 1: left 10 and right 110 give a
    // width of 100.
    m_capturedArea = QRect(QPoint(m_outlineLeft, m_outlineTop),
                           QPoint(m_outlineRight - 1, m_outlineBottom - 1))
                             .translated(geometry().topLeft());
    clearAndClose();
    // The outline and its bounds are read from the members when the capture runs, which works
    // because clearAndClose leaves them untouched.
    whenOverlayGone([this]() { cutOutline(screenPicture()); });
}

// Cuts a free-hand shape by painting it black on a transparent mask, copying the same box from
// picture and mask, and clearing each picture pixel whose mask pixel is not black. The polygon
// closes itself from the last point to the first, so the stroke need not end where it began.
void ScreenWidget::cutOutline(const QPixmap &picture)
{
    // A tap or a straight stroke encloses nothing; copying its empty box would copy the whole
    // screen, and a transparent picture that size would catch the teacher's later presses.
    const bool enclosesNothing = m_outline.size() < 3 || m_outlineRight <= m_outlineLeft
                                 || m_outlineBottom <= m_outlineTop;
    if (picture.isNull() || enclosesNothing) {
        emit newScreenshot(QPixmap());
        return;
    }
    const double r = devicePixelRatioOfScreen();
    // The mask is as large as the whole picture, so the outline needs scaling but no shifting, and
    // one box fits both.
    QImage mask(picture.size(), QImage::Format_ARGB32);

    mask.fill(Qt::transparent);
    QPolygon outline;
    for (const QPoint &point : qAsConst(m_outline))
        outline.append(QPoint(qRound(point.x() * r), qRound(point.y() * r)));
    {
        // The painter works without antialiasing, so mask pixels are either opaque black or
        // transparent. Smoothed edges would fail the exact comparison below. The inner block ends
        // the painter before the mask is copied.
        QPainter painter(&mask);
        painter.setPen(QPen(Qt::black));
        painter.setBrush(Qt::black);
        // With the odd-even rule, a region the stroke encloses twice counts as outside.
        painter.drawPolygon(outline, Qt::OddEvenFill);
    }

    const QRect box = toDevicePixels(QRect(QPoint(m_outlineLeft, m_outlineTop),
                                           QPoint(m_outlineRight - 1, m_outlineBottom - 1)));
    // The loop below reads pixels as QRgb and writes 0 for transparent, which needs 32 bits with
    // an alpha channel.
    QImage image = picture.copy(box).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage maskPart = mask.copy(box).convertToFormat(QImage::Format_ARGB32);
    if (image.size() != maskPart.size()) {
        qDebug() << "ScreenWidget error: image and mask size dont match";
        // The caller waits for an answer to come back; no picture is one.
        emit newScreenshot(QPixmap());
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *maskPixels = reinterpret_cast<const QRgb *>(maskPart.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (maskPixels[x] != kOpaqueBlack)
                pixels[x] = 0;
        }
    }
    image.setDevicePixelRatio(1.0 / r);
    emit newScreenshot(QPixmap::fromImage(image));
}

void ScreenWidget::clearAndClose()
{
    // Ends the selection first, so the mouse handlers take no further action for it. Listeners are
    // told before the overlay is hidden.
    m_mode = ST_NONE;
    update();
    if (m_rectangleOnly) {
        if (m_cancelled)
            m_selection = QRect();
        // Shifts the selection by the screen's origin for selectedRectangle, changing the member
        // itself; a cancel sends an empty rectangle.
        m_selection.translate(Settings::instance()->currentScreenGeometry().topLeft());
        emit selectedRectangle(toDevicePixels(m_selection));
    }
    if (m_cancelled) {
        emit newScreenshot(QPixmap());
        // Cleared here so that the next capture does not start as cancelled.
        m_cancelled = false;
    }
    hide();
}

void ScreenWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    const QPoint point = event->pos();
    // The buttons keep their places from an earlier run, so they count only while there is a
    // selection they belong to.
    if (m_mode == ST_RECT && !m_selection.isEmpty()) {
        if (m_acceptButton.contains(point)) {
            acceptRectScreenshot();
            return;
        }
        if (m_closeButton.contains(point)) {
            m_cancelled = true;
            clearAndClose();
            return;
        }
        // Handles are tested before the inside of the selection, which they partly cover. Going
        // backwards lets the bottom right corner win when the handles of a small selection
        // overlap.
        for (int k = m_handles.size() - 1; k >= 0; --k) {
            if (!m_handles.at(k).contains(point))
                continue;
            m_dragState = Resizing;
            m_handleIndex = k;
            // The order mirrors the corners in placeControls: handle 1 is the top right, so the
            // bottom left stays fixed while it is dragged.
            const QPoint opposite[] = {m_selection.bottomRight(), m_selection.bottomLeft(),
                                       m_selection.topRight(), m_selection.topLeft()};
            m_anchor = opposite[k];
            return;
        }
        if (m_selection.contains(point)) {
            m_dragState = Moving;
            m_anchor = point;
            return;
        }
    }
    // A press outside the selection, its handles and its buttons discards the old rectangle and
    // starts a new one.
    if (m_mode == ST_RECT) {
        m_anchor = point;
        m_selection = QRect();
        m_dragState = DrawingNew;
    } else if (m_mode == ST_SELECTED) {
        m_outline = {point};
        m_outlineLeft = m_outlineRight = point.x();
        m_outlineTop = m_outlineBottom = point.y();
    }
}

void ScreenWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint point = event->pos();
    if (m_mode == ST_RECT) {
        if (m_dragState == Moving) {
            // While moving, the anchor is the last pointer position; while drawing or resizing it
            // is the fixed corner.
            m_selection.translate(point - m_anchor);
            m_anchor = point;
        } else if (m_dragState == DrawingNew || m_dragState == Resizing) {
            // A drag straight along one axis would leave an empty rectangle.
            if (point.x() == m_anchor.x() || point.y() == m_anchor.y())
                return;
            // Normalizing allows a drag up or left past the anchor, which would otherwise give a
            // negative size.
            m_selection = QRect(m_anchor, point).normalized();
        }
        placeControls();
        update();
    } else if (m_mode == ST_SELECTED) {
        m_outline.append(point);
        m_outlineLeft = qMin(m_outlineLeft, point.x());
        m_outlineTop = qMin(m_outlineTop, point.y());
        m_outlineRight = qMax(m_outlineRight, point.x());
        m_outlineBottom = qMax(m_outlineBottom, point.y());
        update();
    }
}

// Has to follow each change of the selection, because presses are tested against these rectangles.
// A corner at (100, 100) gets a handle from 85 to 114 on both axes.
void ScreenWidget::placeControls()
{
    const QPoint corners[] = {m_selection.topLeft(), m_selection.topRight(),
                              m_selection.bottomLeft(), m_selection.bottomRight()};
    m_handles.clear();
    for (const QPoint &c : corners)
        m_handles.append(QRect(QPoint(c.x() - kHandleHalf, c.y() - kHandleHalf),
                               QPoint(c.x() + kHandleHalf - 1, c.y() + kHandleHalf - 1)));

    m_acceptButton
            = QRect(QPoint(m_selection.left(), m_selection.bottom() + kButtonGap), kButtonSize);
    m_closeButton = QRect(QPoint(m_acceptButton.right() + kButtonSpacing, m_acceptButton.top()),
                          kButtonSize);
    // Both buttons stay on the screen, beside each other.
    const QRect screen = Settings::instance()->currentScreenGeometry();
    // Only the close button is measured, as it is the rightmost: with the selection's left at 1800
    // on a screen 1920 wide it ends at 1946, so both buttons move 26 to the left.
    const int overRight = m_closeButton.right() - screen.width();
    if (overRight > 0) {
        m_acceptButton.translate(-overRight, 0);
        m_closeButton.translate(-overRight, 0);
    }
    const int overBottom = m_closeButton.bottom() - screen.height();
    if (overBottom > 0) {
        m_acceptButton.translate(0, -overBottom);
        m_closeButton.translate(0, -overBottom);
    }
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_dragState = Idle;
    // Releasing the mouse completes a free-hand capture at once, while a rectangle stays open for
    // changes until its accept button is pressed.
    if (m_mode == ST_SELECTED)
        acceptSelectedScreenshot();
}

void ScreenWidget::paintEvent(QPaintEvent *)
{
    if (m_mode == ST_DESKTOP)
        return;
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawPixmap(rect(), m_backdrop);
    if (m_mode == ST_RECT && !m_selection.isNull()) {
        const QRect s = m_selection;
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(kSelectionFill);
        painter.drawRect(s);
        // The veil around the selection, in four bands that leave the selection clear.
        painter.fillRect(QRect(QPoint(0, 0), QPoint(s.left() - 1, height() - 1)), kVeil);
        // The side bands take the full height and the other two only the selection's width.
        // Overlapping bands would darken the corners twice, as the veil is half transparent.
        painter.fillRect(QRect(QPoint(s.right() + 1, 0), QPoint(width() - 1, height() - 1)), kVeil);
        painter.fillRect(QRect(QPoint(s.left(), 0), QPoint(s.right(), s.top() - 1)), kVeil);
        painter.fillRect(QRect(QPoint(s.left(), s.bottom() + 1), QPoint(s.right(), height() - 1)),
                         kVeil);
        for (const QRect &handle : qAsConst(m_handles))
            painter.fillRect(handle, kVeil);
        painter.drawPixmap(m_acceptButton.topLeft(), m_acceptPicture);
        painter.drawPixmap(m_closeButton.topLeft(), m_closePicture);
        return;
    }
    painter.fillRect(rect(), kVeil);
    if (m_mode == ST_SELECTED && m_pressed && m_outline.size() >= 2) {
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPolyline(m_outline.constData(), m_outline.size());
    }
}

#include "moc_screenwidget.cpp"
