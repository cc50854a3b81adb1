/*
 * Lays a nearly transparent layer over the parent, with a lens in the middle and controls beside
 * it. The lens looks at the same scene as the board's view, so setSourceView belongs before
 * showMagnifier, which connects the two. Zooming runs from the buttons through the slider to the
 * lens, and the interface scale enters each size and distance through m_scale. A press on the
 * layer outside the lens and controls brings up a notice.
 */
#include "magnifier.h"

#include "core/settings.h"
#include "magnifierborder.h"
#include "magnifierinfodialog.h"
#include "magnifierview.h"
#include "magnifierwidget.h"
#include "model/bpage.h"
#include "widgets/controls/customsliderwidget.h"

#include <QCloseEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QMouseEvent>

namespace {
const QString kFolder = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Magnifier/");
const QColor kLayerColor(0, 0, 0, 5);
const QColor kButtonColor(30, 32, 37);
const QColor kButtonCheckedColor(2, 180, 254);
constexpr double kButtonSide = 40.0;
constexpr double kBarWidth = 300.0;
constexpr double kBarHeight = 44.0;
constexpr double kZoomButtonSide = 30.0;
constexpr double kLensShare = 0.4;
constexpr double kButtonGap = 10.0;
constexpr int kMinimumZoom = 10;
constexpr int kMaximumZoom = 50;
constexpr int kStartZoom = 20;
} // namespace

Magnifier::Magnifier(QWidget *parent)
    : CustomWidget(parent)
{
    setCloseOnCtrlW(true);
    setBackgroundColor(kLayerColor);

    m_lens = new MagnifierBorder(this);
    auto makeRoundButton = [this](const QString &icon) {
        auto *button = new CustomWidget(this);
        button->setMinMaxDimensions(int(kButtonSide), int(kButtonSide));
        button->setIconPath(kFolder + icon);
        button->setBackgroundColors(kButtonColor, kButtonCheckedColor);
        button->setBackgroundEllipse(true);
        return button;
    };
    m_closeButton = makeRoundButton(QStringLiteral("Close.png"));
    m_optionsButton = makeRoundButton(QStringLiteral("MagnifyOptions.png"));

    m_optionBar = new CustomWidget(this);
    m_optionBar->setMinMaxDimensions(int(kBarWidth), int(kBarHeight));
    m_optionBar->setBackgroundImagePath(kFolder + QStringLiteral("MagnifierOptionBar.png"));
    m_optionBar->setAutoHide(true);
    auto *barLayout = new QHBoxLayout(m_optionBar);
    barLayout->setContentsMargins(15, 7, 15, 7);
    barLayout->setSpacing(5);
    m_zoomSlider = new CustomSliderWidget(m_optionBar, CustomSliderWidget::SS_MAGNIFIER);
    m_zoomSlider->setRange(kMinimumZoom, kMaximumZoom);
    // Set before valueChanged is connected to the lens, so this value does not reach the lens by
    // that signal; the lens's own starting scale has to agree with it.
    m_zoomSlider->setValue(kStartZoom);
    m_zoomInButton = new CustomWidget(m_optionBar);
    m_zoomInButton->setMinMaxDimensions(int(kZoomButtonSide), int(kZoomButtonSide));
    m_zoomInButton->setIconPath(kFolder + QStringLiteral("MagnifierIn.png"));
    m_zoomOutButton = new CustomWidget(m_optionBar);
    m_zoomOutButton->setMinMaxDimensions(int(kZoomButtonSide), int(kZoomButtonSide));
    m_zoomOutButton->setIconPath(kFolder + QStringLiteral("MagnifierOut.png"));
    barLayout->addWidget(m_zoomOutButton);
    barLayout->addWidget(m_zoomSlider);
    barLayout->addWidget(m_zoomInButton);
    m_optionBar->hide();

    m_notice = new MagnifierInfoDialog(this);
    m_notice->hide();

    connect(m_closeButton, &CustomWidget::clicked, this, &QWidget::close);
    connect(m_optionsButton, &CustomWidget::clicked, this, &Magnifier::settingsClicked);
    connect(m_lens, &MagnifierBorder::resized, this, &Magnifier::updateButtonsPos);
    connect(m_zoomSlider, &CustomSliderWidget::valueChanged, m_lens,
            &MagnifierBorder::setCurrentScale);
    // The buttons only step the slider, which leaves it the one holder of the zoom value and keeps
    // the zoom in its range.
    connect(m_zoomInButton, &CustomWidget::clicked, m_zoomSlider, &CustomSliderWidget::stepUp);
    connect(m_zoomOutButton, &CustomWidget::clicked, m_zoomSlider, &CustomSliderWidget::stepDown);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Magnifier::updateScale);

    // Comes last because it resizes and places the lens's neighbours, all of which must exist by
    // then.
    updateScale();
}

void Magnifier::setSourceView(QGraphicsView *view)
{
    m_lens->innerWidget()->setBoardView(view);
}

void Magnifier::showMagnifier()
{
    QWidget *parent = parentWidget();
    // Only a windowed start watches the parent for resizing; closeEvent removes the filter again.
    if (Settings::instance()->startWindowed && parent)
        parent->installEventFilter(this);
    if (parent)
        setGeometry(parent->rect());
    showWidget(false, true);

    // A parent 1920 by 1080 at scale 1 gives a side of 432, placed at (744, 324).
    const int side = int(kLensShare * (parent ? parent->height() : height()) * m_scale);
    m_lens->setGeometry(width() / 2 - side / 2, height() / 2 - side / 2, side, side);
    MagnifierWidget *inner = m_lens->innerWidget();
    // Half the width as radius makes the mask round, so it is read only after the lens has its new
    // geometry.
    inner->setRoundedMask(inner->width() / 2);

    // The lens shows the page the board shows, with that page's background.
    if (QGraphicsView *board = inner->boardView()) {
        // A page sets up the lens's view itself; for another kind of scene, the plain scene is
        // shared. Either way the view has its scene before updateView is called.
        if (auto *page = qobject_cast<BPage *>(board->scene()))
            page->showInView(inner->view());
        else
            inner->view()->setScene(board->scene());
    }
    inner->updateView();
    updateButtonsPos();
}

// Runs at construction and at each scale request. The lens's side is not computed here but in
// showMagnifier, from the m_scale stored now.
void Magnifier::updateScale()
{
    const double s = Settings::instance()->uiScale;
    m_scale = s;
    const int side = int(kButtonSide * s);
    m_closeButton->setMinMaxDimensions(side, side);
    m_optionsButton->setMinMaxDimensions(side, side);
    m_optionBar->setMinMaxDimensions(int(kBarWidth * s), int(kBarHeight * s));
    // Only a parking place: settingsClicked positions the bar each time before showing it.
    m_optionBar->move(0, 0);
    const int zoomSide = int(kZoomButtonSide * s);
    m_zoomInButton->setMinMaxDimensions(zoomSide, zoomSide);
    m_zoomOutButton->setMinMaxDimensions(zoomSide, zoomSide);
    m_lens->setBorderScale(s);
    updateButtonsPos();
}

// Places both buttons right of the lens, above and below its middle. With the lens at (744, 324),
// a side of 432 and scale 1, the right edge is 1176 and the middle 540, so the 40 pixel close
// button goes to (1186, 490) and the options button to (1186, 550).
void Magnifier::updateButtonsPos()
{
    const QRect lens = m_lens->geometry();
    const double right = lens.x() + lens.width();
    const double middle = lens.y() + lens.height() / 2.0;
    m_closeButton->move(int(right + kButtonGap * m_scale),
                        int(middle - kButtonGap * m_scale - m_closeButton->height()));
    m_optionsButton->move(int(right + kButtonGap * m_scale), int(middle + kButtonGap * m_scale));
}

void Magnifier::settingsClicked()
{
    if (m_optionBar->isVisible()) {
        m_optionBar->hideWidget();
        return;
    }
    const QRect options = m_optionsButton->geometry();
    // At scale 1 the bar is 4 pixels higher than the button, so starting 2 pixels further up
    // centres it on the button.
    m_optionBar->move(int(options.x() + options.width() + kButtonGap * m_scale), options.top() - 2);
    m_optionBar->showWidget(false, true);
}

// Returning without ignoring the event keeps the press from travelling on to the parent.
void Magnifier::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->pos();
    if (m_lens->geometry().contains(point) || m_closeButton->geometry().contains(point)
        || m_optionsButton->geometry().contains(point)
        || (m_optionBar->isVisible() && m_optionBar->geometry().contains(point)))
        return;
    // While the notice is being animated a further press is dropped, so it does not jump to
    // another place midway.
    if (m_notice->isAnimationRunning())
        return;
    // The notice appears where the board was pressed, kept wholly inside the window.
    const QSize size = MagnifierInfoDialog::scaledSize();
    m_notice->resize(size);
    int x = point.x();
    int y = point.y();
    // The press lies inside the window, so the notice can only stick out at the right or bottom.
    // In a window 1920 wide, a notice 400 wide pressed at 1700 moves back to 1520.
    if (x + size.width() > width())
        x = width() - size.width();
    if (y + size.height() > height())
        y = height() - size.height();
    m_notice->move(x, y);
    m_notice->showWidget(false, true);
}

bool Magnifier::eventFilter(QObject *watched, QEvent *event)
{
    // The lens is refreshed, but the event is not consumed here, so the parent can still handle
    // its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        m_lens->innerWidget()->updateView();
    return CustomWidget::eventFilter(watched, event);
}

void Magnifier::closeEvent(QCloseEvent *event)
{
    // Removing a filter that was not installed does nothing, so startWindowed need not be checked
    // again.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    CustomWidget::closeEvent(event);
}

#include "moc_magnifier.cpp"
