/*
 * Paints a picture over the current screen and lets the mouse drag it aside, bring it back, cut it
 * down to a rectangle or swap it for a file. The mouse handlers change flags and rectangles and
 * ask for a repaint; paintEvent picks what to draw from them: the dialog state first, then the
 * rectangle choice, then the cover with its icons. m_coverRect is where the cover lies now,
 * m_savedRect where a restore puts it back. showScreenWrap loads and places the icons through
 * updateScale, so it has to run before the window can be used.
 */
#include "screenwrap.h"

#include "core/settings.h"
#include "screengrabber.h"
#include "widgets/base/desktopbackdrop.h"
#include "widgets/dialogs/filepicker.h"

#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QString kFolder = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/ScreenWrap/");
// Unscaled pixels, multiplied by the interface scale in updateScale(). The step exceeds the side
// by 10, which keeps the icons' press areas apart.
constexpr double kIconSide = 40.0;
constexpr double kIconStep = 50.0;
constexpr double kIconRightInset = 65.0;

QPixmap scaledIcon(const QString &name, int side)
{
    const QPixmap source(kFolder + name);
    if (source.isNull())
        return source;
    // An icon that is not square comes out smaller than the side in one direction, while its press
    // area stays a full square.
    return source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QRect screenGeometry()
{
    return Settings::instance()->currentScreenGeometry();
}
} // namespace

ScreenWrap::ScreenWrap(QWidget *parent)
    : QWidget(parent)
{
    // Without this the parts of the window that the cover leaves free would be filled instead of
    // showing the desktop.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Frameless, but named in the window list and to assistive tools.
    setWindowTitle(tr("Screen Wrap"));
    const QRect screen = screenGeometry();
    m_savedRect = screen;
    m_coverRect = screen;
    setGeometry(screen);
    loadDefaultCover();
}

void ScreenWrap::loadDefaultCover()
{
    m_cover = QPixmap(kFolder + QStringLiteral("screenWrap.png"));
}

// Starts afresh each time: the default picture replaces a chosen one and the whole screen replaces
// a chosen rectangle. The backdrop has to be taken before show(), and is taken only from a hidden
// window, or the cover itself would be in it.
void ScreenWrap::showScreenWrap()
{
    updateScale();
    loadDefaultCover();
    const QRect screen = screenGeometry();
    // Inside the window the cover starts at (0, 0) wherever the screen lies on the desktop, so the
    // screen's size alone counts here.
    m_savedRect = QRect(0, 0, screen.width(), screen.height());
    m_coverRect = m_savedRect;
    m_pulled = false;
    setGeometry(screen);
    updateMask();
    // Where no compositing manager blends the window, the cover pulled away would leave black:
    // the screen as it showed just before stands behind the cover instead.
    if (isHidden())
        m_backdrop = DesktopBackdrop::take(screen);
    show();
    raise();
    activateWindow();
}

void ScreenWrap::closeScreenWrap()
{
    close();
}

void ScreenWrap::restoreSavedGeometry()
{
    m_pulled = false;
    m_coverRect = m_savedRect;
    update();
}

void ScreenWrap::updateScale()
{
    const double s = Settings::instance()->uiScale;
    const int d = int(kIconSide * s);
    m_restoreIcon = scaledIcon(QStringLiteral("Restore.png"), d);
    m_resizeIcon = scaledIcon(QStringLiteral("Resize.png"), d);
    m_settingsIcon = scaledIcon(QStringLiteral("Settings.png"), d);
    m_closeIcon = scaledIcon(QStringLiteral("Close.png"), d);

    // The icons form a column at the right edge, counted up from the bottom. At scale 1 on a 1920
    // x 1080 screen they are 40 wide at x = 1855, with tops at 780, 830, 880 and 930.
    const QRect screen = screenGeometry();
    const int c = int(kIconStep * s);
    const int x = screen.width() - int(kIconRightInset * s);
    m_restoreRect = QRect(x, screen.height() - 6 * c, d, d);
    m_resizeRect = QRect(x, screen.height() - 5 * c, d, d);
    m_settingsRect = QRect(x, screen.height() - 4 * c, d, d);
    m_closeRect = QRect(x, screen.height() - 3 * c, d, d);
}

// The mask spans the whole window rather than the cover, because the icons and the rectangle
// choice are also drawn outside the cover.
void ScreenWrap::updateMask()
{
    m_maskDirty = false;
    const QRect screen = screenGeometry();
    setMask(QRegion(0, 0, screen.width(), screen.height()));
}

// Starts the choice of a rectangle; the next press and release on the snapshot finish it. The
// window hides before the grab so that the snapshot shows what lies beneath the cover.
void ScreenWrap::resizeWidget()
{
    m_selecting = true;
    m_snapshot = QPixmap();
    QScreen *screen = Settings::instance()->currentScreen();
    const QRect area = screenGeometry();
    setGeometry(area);
    hide();
    m_snapshot = ScreenGrabber::grabDesktop(screen, area);
    show();
}

void ScreenWrap::changeCurrentPixmap()
{
    m_dialogOpen = true;
    // repaint() draws at once, so the cover is gone before the dialog opens; the second call
    // brings it back even when the user cancels.
    repaint();
    const QString file = pickFileToOpen(this, tr("Select image"), pictureFileFilter(),
                                        QStringLiteral("pictures"));
    m_dialogOpen = false;
    repaint();
    if (file.isEmpty())
        return;
    // A file that is no picture would turn the cover grey in front of the class: the cover
    // keeps its picture and the teacher is told.
    const QPixmap chosen(file);
    if (chosen.isNull()) {
        qDebug() << "Screen cover: the chosen picture cannot be read:" << file;
        emit userMessage(tr("The picture could not be read: %1").arg(QFileInfo(file).fileName()));
        return;
    }
    m_cover = chosen;
    update();
}

void ScreenWrap::mousePressEvent(QMouseEvent *event)
{
    // Serves as the starting point of a cover drag or as the first corner of a chosen rectangle.
    m_pressPosition = event->pos();
    m_pressStartedSelection = false;
    // The restore icon is painted only while the cover is pulled; otherwise a press in its place
    // starts a drag.
    if (m_pulled && m_restoreRect.contains(m_pressPosition)) {
        m_pulled = false;
        m_coverRect = m_savedRect;
        update();
    } else if (m_resizeRect.contains(m_pressPosition)) {
        m_pressStartedSelection = true;
        resizeWidget();
    } else if (m_settingsRect.contains(m_pressPosition)) {
        changeCurrentPixmap();
    } else if (m_closeRect.contains(m_pressPosition)) {
        close();
    } else {
        m_dragging = true;
    }
}

void ScreenWrap::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // The press position follows the cursor, so each step adds just the latest movement: from
    // (100, 100) to (130, 90) the cover shifts by (30, -10). During a rectangle choice it must
    // stay put as the fixed corner, and the move merely redraws the outline.
    if (!m_selecting) {
        m_pulled = true;
        m_coverRect.translate(event->pos() - m_pressPosition);
        m_pressPosition = event->pos();
        m_maskDirty = true;
    }
    update();
}

void ScreenWrap::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    if (!m_selecting || m_pressStartedSelection) {
        m_pressStartedSelection = false;
        return;
    }
    m_selecting = false;
    const QRect screen = screenGeometry();
    // A click without movement keeps the rectangle saved before.
    QRect chosen = m_savedRect;
    if (event->pos() != m_pressPosition) {
        QPoint end = event->pos();
        // A rectangle dragged to the screen's edge reaches it.
        if (end.x() >= screen.width() - 1)
            end.setX(screen.width());
        if (end.y() >= screen.height() - 1)
            end.setY(screen.height());
        // The drag may run in any direction, so the smaller coordinates give the corner. On 1920 x
        // 1080, a drag from (100, 200) to (1919, 1079) ends at (1920, 1080) and gives 1820 x 880,
        // which includes the last column and row.
        const int left = qMin(end.x(), m_pressPosition.x());
        const int top = qMin(end.y(), m_pressPosition.y());
        chosen = QRect(left, top, qAbs(end.x() - m_pressPosition.x()),
                       qAbs(end.y() - m_pressPosition.y()));
        m_savedRect = chosen;
    }
    m_pulled = false;
    m_coverRect = chosen;
    m_maskDirty = true;
    update();
}

void ScreenWrap::paintEvent(QPaintEvent *)
{
    const QRect screen = screenGeometry();
    if (m_dialogOpen) {
        // Fully transparent while the file dialog is up, so the dialog is what the user sees.
        setMask(QRegion(0, 0, screen.width(), screen.height()));
        // The next ordinary paint then sets the mask again through updateMask().
        m_maskDirty = true;
        if (!m_backdrop.isNull())
            QPainter(this).drawPixmap(0, 0, m_backdrop);
        return;
    }
    QPainter painter(this);
    if (m_selecting) {
        if (!m_snapshot.isNull())
            painter.drawPixmap(0, 0, m_snapshot);
        if (m_dragging) {
            painter.setPen(QPen(Qt::red, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
            const QPoint p = m_pressPosition;
            // The cursor position is in desktop coordinates; taking off the screen's corner makes
            // it match the press position, which is relative to the window.
            const QPoint c = QCursor::pos() - screen.topLeft();
            painter.drawLine(p.x(), p.y(), c.x(), p.y());
            painter.drawLine(p.x(), p.y(), p.x(), c.y());
            painter.drawLine(p.x(), c.y(), c.x(), c.y());
            painter.drawLine(c.x(), p.y(), c.x(), c.y());
        }
    } else {
        if (!m_backdrop.isNull())
            painter.drawPixmap(0, 0, m_backdrop);
        if (!m_cover.isNull()) {
            // The picture is stretched to the rectangle without keeping its proportions, anew at
            // each paint, hence the fast scaling.
            painter.drawPixmap(m_coverRect.topLeft(),
                               m_cover.scaled(m_coverRect.size(), Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation));
        } else {
            // A picture that could not be read still covers the screen.
            painter.fillRect(m_coverRect, Qt::lightGray);
        }
        if (m_pulled)
            painter.drawPixmap(m_restoreRect.topLeft(), m_restoreIcon);
        painter.drawPixmap(m_resizeRect.topLeft(), m_resizeIcon);
        painter.drawPixmap(m_settingsRect.topLeft(), m_settingsIcon);
        painter.drawPixmap(m_closeRect.topLeft(), m_closeIcon);
    }
    // Painting ends before the mask of the same window is changed.
    painter.end();
    if (m_maskDirty)
        updateMask();
}

#include "moc_screenwrap.cpp"
