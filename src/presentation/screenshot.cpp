/*
 * Shows a movable bar of buttons and runs one capture at a time through a ScreenWidget overlay. A
 * button press picks the mode, hides the bar and starts the overlay; the overlay's newScreenshot
 * signal brings the bar back and, if there is a picture, sends it on through ToolSelection. The
 * mouse handlers move the bar and share m_moved with buttonClicked, so that a drag is not taken
 * for a click.
 */
#include "screenshot.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "records/toolselection.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace {
const QString kCaptureFolder = QStringLiteral(":/icons/icons/ScreenCapture/");
constexpr int kButtonSide = 64;
constexpr int kCloseSide = 50;
constexpr int kSpacing = 10;
constexpr int kBorderWidth = 2;
// Opaque and light: the icons are dark, and a see-through bar shows black wherever nothing
// blends it with the screen below.
const QColor kBackground(236, 240, 241);
const QColor kBorder(41, 45, 49);
constexpr double kLeftShare = 0.1;
constexpr double kTopShare = 0.7;
} // namespace

Screenshot::Screenshot(QWidget *parent)
    : CustomWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Frameless, but named in the window list and to assistive tools.
    setWindowTitle(tr("Screenshot"));
    setMovable(true, true, true);
    setBackgroundColor(kBackground);
    setBorder(true, kBorder, kBorderWidth);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    // Buttons join the layout in the order they are made, so the order of the calls below is the
    // order on the bar.
    auto makeButton = [this, layout](const QString &normal, const QString &checked, int side) {
        auto *button = new CustomWidget(this);
        button->setIconPath(normal, checked);
        button->setMinMaxDimensions(side, side);
        layout->addWidget(button);
        return button;
    };
    m_moveButton = makeButton(QStringLiteral(":/icons/icons/modernMenu/DesktopMenu/Move.png"),
                              QStringLiteral(":/icons/icons/modernMenu/DesktopMenu/MoveActive.png"),
                              kButtonSide);
    // Presses on the grip reach the bar, which moves itself.
    m_moveButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_desktopButton
            = makeButton(kCaptureFolder + QStringLiteral("AllScreen.png"),
                         kCaptureFolder + QStringLiteral("AllScreenActive.png"), kButtonSide);
    m_rectangleButton
            = makeButton(kCaptureFolder + QStringLiteral("Selection.png"),
                         kCaptureFolder + QStringLiteral("SelectionActive.png"), kButtonSide);
    m_freeHandButton
            = makeButton(kCaptureFolder + QStringLiteral("FreeSelection.png"),
                         kCaptureFolder + QStringLiteral("FreeSelectionActive.png"), kButtonSide);
    m_closeButton = makeButton(kCaptureFolder + QStringLiteral("Close.png"), QString(), kCloseSide);
    for (CustomWidget *button : {m_desktopButton, m_rectangleButton, m_freeHandButton})
        button->setContextMenuPolicy(Qt::NoContextMenu);
    for (CustomWidget *button :
         {m_desktopButton, m_rectangleButton, m_freeHandButton, m_closeButton}) {
        // Keeps mouse events on these buttons from passing up to the bar, where a press would
        // start a drag.
        button->setAttribute(Qt::WA_NoMousePropagation);
        connect(button, &CustomWidget::released, this, &Screenshot::buttonClicked);
    }
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Screenshot::updateScale);
    adjustSize();
}

void Screenshot::showBar()
{
    prepareToScreenshot();
}

void Screenshot::prepareToScreenshot()
{
    const QRect a = Settings::instance()->currentScreenAvailableGeometry();
    // The bar starts a tenth of the width in from the left edge: on a screen 1920 wide that begins
    // at x = 1920, this is 1920 + 192 = 2112.
    move(int(a.left() + kLeftShare * a.width()), int(kTopShare * a.height()));
    showWidget(false, true);
}

void Screenshot::buttonClicked()
{
    // A release that ends a drag only clears the flag and chooses nothing.
    if (m_moved) {
        m_moved = false;
        return;
    }
    // The choice rests on sender(), so this has to run from a button's signal. Called directly, it
    // matches no button and returns before the bar is hidden.
    QObject *button = sender();
    if (button == m_closeButton) {
        hideWidget();
        emit ToolSelection::instance()->showDesktopMenu();
        return;
    }
    if (button == m_desktopButton)
        m_mode = ScreenWidget::ST_DESKTOP;
    else if (button == m_rectangleButton)
        m_mode = ScreenWidget::ST_RECT;
    else if (button == m_freeHandButton)
        m_mode = ScreenWidget::ST_SELECTED;
    else
        return;
    // Hidden before the capture starts, so that the bar has time to leave the screen and does not
    // appear in the picture.
    hide();
    // Made on the first capture and then reused, which also keeps the signal connected only once.
    // The bar is its parent and deletes it.
    if (!m_overlay) {
        m_overlay = new ScreenWidget(this);
        connect(m_overlay, &ScreenWidget::newScreenshot, this, &Screenshot::newScreenshot);
    }
    // Set anew each time, as the current screen may have changed. It must come before
    // makeScreenshot, because the overlay counts its selection from this geometry.
    m_overlay->setGeometry(Settings::instance()->currentScreenAvailableGeometry());
    m_overlay->makeScreenshot(m_mode);
}

void Screenshot::newScreenshot(QPixmap picture)
{
    // The mode is reset and the bar shown before the null check, so a cancelled or failed capture
    // also brings the bar back.
    m_mode = ScreenWidget::ST_NONE;
    showWidget(false, true);
    if (picture.isNull())
        return;
    QImage image = picture.toImage();
    // The board places a picture of a part of the screen where that part was.
    const QRect area = m_overlay ? m_overlay->capturedArea() : QRect();
    // The area travels inside the image as text: a part at (100, 50), 300 wide and 200 high,
    // becomes "100,50,300,200". Without a valid area the text is left out.
    if (area.isValid())
        image.setText(QStringLiteral("screenArea"), QStringLiteral("%1,%2,%3,%4")
                                                            .arg(area.x())
                                                            .arg(area.y())
                                                            .arg(area.width())
                                                            .arg(area.height()));
    emit ToolSelection::instance()->addScreenshot(image);
}

void Screenshot::updateScale()
{
    Settings *settings = Settings::instance();
    // The scale signal leads to scaleChangeFactor, while a call from anywhere else uses the whole
    // uiScale.
    scaleWidgetTree(this, sender() == settings ? settings->scaleChangeFactor : settings->uiScale);
}

void Screenshot::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_dragAnchor = event->globalPos();
    // Only the highlight depends on the grip; a press elsewhere on the bar starts a drag as well.
    // The grip ignores the mouse, so the bar has to set its checked state.
    if (event->pos().x() <= m_moveButton->width() && event->pos().y() <= m_moveButton->height())
        m_moveButton->setChecked(true);
}

void Screenshot::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_moved = true;
    move(pos() + event->globalPos() - m_dragAnchor);
    // The anchor follows the pointer, so each move adds only the step since the last one. Global
    // positions are used because local ones shift as the bar moves.
    m_dragAnchor = event->globalPos();
}

void Screenshot::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_moved = false;
    if (m_moveButton->isChecked())
        m_moveButton->setChecked(false);
}

#include "moc_screenshot.cpp"
