/*
 * Shows a page in a small non-interactive view, with a slider for its zoom. setPage() attaches the
 * page's content to the view, the slider's value runs through scaleChanged() to the view's
 * transform, and a press on the miniature is turned into a scene point on which the page centres
 * its views. The zoom mapping is held in zoomSlope and zoomOffset, which setZoomRange() derives
 * from the slider's range, so it has to be called again if that range changes.
 */
#include "pagenavigator.h"

#include "base/widgetscaling.h"
#include "board/graphicsview.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QColor>
#include <QMouseEvent>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QSize kNativeSize(420, 280);
constexpr int kBorderWidth = 2;
constexpr int kFrameBorderWidth = 1;
const QColor kFrameBorderColor(106, 107, 110);
constexpr int kFrameMargin = 2;
const QMargins kBodyMargins(25, 15, 25, 15);
constexpr int kBodySpacing = 10;
constexpr int kSliderHeight = 20;
constexpr int kSliderMinimum = 1;
constexpr int kSliderMaximum = 100;
constexpr int kSliderStart = 50;
constexpr double kMinZoom = 0.01;
constexpr double kMaxZoom = 0.5;
const QString kObjectName = QStringLiteral("PageNavigator");
const QString kViewObjectName = QStringLiteral("pageNavigator");
} // namespace

// Run by the constructor and again at each language change, so the title follows the language.
void PageNavigator::retranslate()
{
    m_header->setTitle(tr("Page Navigator"));
}

void PageNavigator::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

PageNavigator::PageNavigator(QWidget *parent)
    : CustomWidget(parent)
{
    // An explicit hide keeps the panel from appearing together with its parent.
    hide();
    setObjectName(kObjectName);
    setBorder(true, Qt::black, kBorderWidth);
    setThemeObject(kObjectName);
    setNativeSize(kNativeSize);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new CustomDialogHeader(this);
    retranslate();
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &CustomWidget::hideWidget);
    layout->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(kBodyMargins);
    bodyLayout->setSpacing(kBodySpacing);
    layout->addWidget(body);

    // The frame and the miniature let presses through, so that this panel's own press
    // handler sees every press inside it.
    auto *frame = new CustomWidget(body);
    frame->setBorder(true, kFrameBorderColor, kFrameBorderWidth);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    bodyLayout->addWidget(frame);

    m_view = new GraphicsView(this, ToolSelection::instance());
    m_view->setObjectName(kViewObjectName);
    m_view->setInteractive(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    frameLayout->addWidget(m_view);

    m_slider = new CustomSliderWidget(body, CustomSliderWidget::SS_PAGE_NAVIGATOR);
    m_slider->setRange(kSliderMinimum, kSliderMaximum);
    m_slider->setValue(kSliderStart);
    m_slider->setFixedHeight(kSliderHeight);
    // Connected after the start value is set, so scaleChanged() does not run before the zoom
    // mapping exists.
    connect(m_slider, &CustomSliderWidget::valueChanged, this, &PageNavigator::scaleChanged);
    bodyLayout->addWidget(m_slider);

    // Needs both the view and the slider, and applies the start zoom as well.
    setZoomRange(kMinZoom, kMaxZoom);
}

void PageNavigator::setPage(BPage *page)
{
    // Null is accepted: the view is then left as it is, and presses do nothing.
    m_page = page;
    if (page)
        page->showInView(m_view);
}

BPage *PageNavigator::page() const
{
    return m_page;
}

void PageNavigator::setScale(double scale)
{
    scaleWidgetTree(this, scale);
    // The scaled size becomes the panel's own: the touch bar places it by its native size.
    setNativeSize(minimumSize());
}

// Spreads the zoom logarithmically, so that each slider step multiplies it by the same factor.
// From 0.01 to 0.5 over the 99 steps between 1 and 100, the slope is ln(50) / 99, about 0.0395, or
// some 4 percent a step; the start value 50 gives about 0.069 and not the middle of the range.
void PageNavigator::setZoomRange(double minZoom, double maxZoom)
{
    const int span = m_slider->maximum() - m_slider->minimum();
    // The logarithm needs positive limits and the division a span; otherwise the old mapping
    // stays.
    if (minZoom <= 0.0 || maxZoom <= 0.0 || span <= 0)
        return;
    zoomSlope = std::log(maxZoom / minZoom) / span;
    zoomOffset = std::log(minZoom) - m_slider->minimum() * zoomSlope;
    // The slider does not move here, so its present value has to be applied by hand.
    scaleChanged(m_slider->value());
}

void PageNavigator::scaleChanged(int factor)
{
    const double zoom = std::exp(factor * zoomSlope + zoomOffset);
    // Replaces the transform instead of multiplying it, so zooms do not build up.
    m_view->setTransform(QTransform::fromScale(zoom, zoom));
}

void PageNavigator::mousePressEvent(QMouseEvent *event)
{
    // Replaces the panel's own press handling: no press signal, no long press, no moving.
    const QRect viewRect(m_view->mapTo(this, QPoint(0, 0)), m_view->size());
    if (!viewRect.contains(event->pos()) || !m_page)
        return;
    // Goes through global coordinates because the view sits inside nested widgets, while
    // mapToScene() expects a point in its viewport.
    const QPoint global = mapToGlobal(event->pos());
    const QPointF scenePoint = m_view->mapToScene(m_view->viewport()->mapFromGlobal(global));
    m_page->centerViewsOn(scenePoint);
}

#include "moc_pagenavigator.cpp"
