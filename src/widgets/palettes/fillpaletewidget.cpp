/*
 * Puts an opacity slider and a no-fill cell into a band above an inherited colour grid. Moving the
 * slider rewrites the alpha of m_selectedColor and emits the result, while objectFillChanged()
 * marks the change as one to commit. The no-fill cell is painted into the inherited m_cache, and
 * its rectangle and colour become the last rows of m_cellRects and m_colorMap. A resize marks the
 * picture stale and takes the colour row out, and the next paint puts the cell back.
 */
#include "fillpaletewidget.h"

#include "core/settings.h"

#include <QAbstractSlider>
#include <QPainter>
#include <QSlider>
#include <QtDebug>

namespace {
constexpr int kSliderBandHeight = 38;
constexpr int kNoFillPenWidth = 4;
} // namespace

FillPaleteWidget::FillPaleteWidget(QWidget *parent)
    : ColorPaleteWidget(parent)
    , m_menuSlider(new QSlider(Qt::Horizontal, this))
{
    m_menuSlider->setObjectName(QStringLiteral("menuSlider"));
    m_menuSlider->setRange(0, 255);
    m_menuSlider->setFocusPolicy(Qt::NoFocus);
    m_menuSlider->resize(m_paletteSize.width() - 2 * m_cellSize.width() - m_leftMargin,
                         m_cellSize.height());
    m_menuSlider->move(2 * m_cellSize.width(), 0);

    // The grid starts below the slider's band.
    const int band = int(kSliderBandHeight * Settings::instance()->uiScale);
    // At a uiScale of 1.5 the band is int(38 * 1.5) = 57 pixels high.
    m_paletteSize.setHeight(m_paletteSize.height() + band);
    m_topMargin = band;
    m_markerRect = QRect(QPoint(0, 0), m_cellSize);

    // The name opacityChanged belongs both to a signal taking a QColor and to a slot taking an
    // int, so qOverload picks the slot.
    connect(m_menuSlider, &QSlider::valueChanged, this,
            qOverload<int>(&FillPaleteWidget::opacityChanged));
    connect(m_menuSlider, &QSlider::sliderReleased, this, &FillPaleteWidget::sliderReleased);
    connect(m_menuSlider, &QSlider::actionTriggered, this, &FillPaleteWidget::slotActionHandler);
    setMaximumSize(m_paletteSize);
    resize(m_paletteSize);
}

void FillPaleteWidget::setOpacity(int alpha)
{
    m_alpha = alpha;
    const QSignalBlocker blocker(m_menuSlider);
    m_menuSlider->setValue(alpha);
    // QColor compares alpha too, so fillColor's RGB at another opacity does not count as "no
    // fill".
    if (m_selectedColor == Settings::instance()->fillColor) {
        m_menuSlider->hide();
        m_alpha = 255;
    }
}

void FillPaleteWidget::opacityChanged(int value)
{
    m_alpha = value;
    m_selectedColor.setAlpha(value);
    emit opacityChanged(m_selectedColor);
}

void FillPaleteWidget::sliderReleased()
{
    emit objectFillChanged();
}

void FillPaleteWidget::slotActionHandler(int action)
{
    // A drag commits once, on release; steps and clicks on the groove commit at once.
    if (action != QAbstractSlider::SliderMove)
        emit objectFillChanged();
}

void FillPaleteWidget::updateSliderVisibility()
{
    m_menuSlider->setVisible(m_selectedColor != Settings::instance()->fillColor);
}

void FillPaleteWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class handles the press first, so the slider follows the selection as it stands
    // afterwards.
    ColorPaleteWidget::mousePressEvent(event);
    updateSliderVisibility();
}

void FillPaleteWidget::resizeEvent(QResizeEvent *event)
{
    // m_overlayDirty says that the picture lacks the cell, m_noFillPending that m_colorMap lacks
    // its row. Before the first paint that row is not there yet, and removing the last one would
    // lose real colours.
    m_overlayDirty = true;
    // The grid is drawn again from the colour rows alone; the no-fill row follows it anew,
    // so that its rectangle and its colour stay in the same row.
    if (!m_noFillPending && !m_colorMap.isEmpty()) {
        m_colorMap.removeLast();
        m_noFillPending = true;
    }
    ColorPaleteWidget::resizeEvent(event);
}

void FillPaleteWidget::paintEvent(QPaintEvent *event)
{
    // The no-fill cell goes into the picture before it is shown, so the first paint has it.
    ensureCache();
    if (m_overlayDirty)
        drawNoFillCell();
    ColorPaleteWidget::paintEvent(event);
}

void FillPaleteWidget::drawNoFillCell()
{
    // Returning here leaves m_overlayDirty set, so the next paint tries again.
    if (m_cache.isNull()) {
        qWarning().noquote() << QStringLiteral("Cache pixmap is null!");
        return;
    }
    QPainter painter(&m_cache);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::red, kNoFillPenWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));

    // The left margin serves as the top offset as well: this cell sits in the slider's band, not
    // below m_topMargin.
    const QRect cell(QPoint(m_leftMargin, m_leftMargin), m_cellSize);
    painter.drawRoundedRect(cell, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
    const int inset = int(pen.widthF() * 0.5);
    painter.drawLine(cell.left() + inset, cell.top() + inset, cell.right(), cell.bottom());

    m_cellRects.append({cell});
    if (m_noFillPending) {
        m_colorMap.append({Settings::instance()->fillColor});
        m_noFillPending = false;
    }
    m_overlayDirty = false;
}

#include "moc_fillpaletewidget.cpp"
