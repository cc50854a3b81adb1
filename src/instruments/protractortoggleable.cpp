/*
 * Gives one protractor two modes by choosing, event by event, between the half-circle base class
 * and the full-circle one. m_fullCircle steers rendering and mouse moves; a press on the toggle
 * flips it and rebuilds picture and mask from the start position. The toggle's rectangle is kept
 * in unturned coordinates, so both the hit test and the painting apply m_transform.
 */
#include "protractortoggleable.h"

#include "instrumentpicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kToggleSide = 40;
const QString kToggleOffPicture
        = QStringLiteral(":/icons/icons/Tools/Disciplines/protract_toggle_off.png");
const QString kToggleOnPicture
        = QStringLiteral(":/icons/icons/Tools/Disciplines/protract_toggle_on.png");
} // namespace

ProtractorToggleable::ProtractorToggleable(QWidget *parent)
    : GeoProtractor(parent)
    , m_toggleOffPicture(loadInstrumentPicture(kToggleOffPicture)
                                 .scaled(kToggleSide, kToggleSide, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation))
    , m_toggleOnPicture(loadInstrumentPicture(kToggleOnPicture)
                                .scaled(kToggleSide, kToggleSide, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation))
    , m_toggleRect(0, 0, kToggleSide, kToggleSide)
{
    m_kind = 2;
    m_zeroAtLeft = true;
}

void ProtractorToggleable::renderPicture()
{
    if (m_fullCircle)
        GeoProtractor::renderPicture();
    else
        Protractor::renderPicture();
    const QPoint centre = m_bodyRect.center();
    // Half the 40 px side on top of the radius puts the toggle's left edge at the circle's rim;
    // its lower edge lies level with the centre.
    m_toggleRect.moveCenter(QPoint(centre.x() + 20 + int(kRadius), centre.y() - 20));
    // The toggle stands just outside the circle; without this the mask would cut it away.
    m_outlinePolygon = m_outlinePolygon.united(QPolygonF(QRectF(m_toggleRect)));
}

void ProtractorToggleable::mousePressEvent(QMouseEvent *event)
{
    if (!m_transform.mapRect(m_toggleRect).contains(event->pos())) {
        Protractor::mousePressEvent(event);
        return;
    }
    m_fullCircle = !m_fullCircle;
    resetToStart();
    // Adds the toggle to m_outlinePolygon, so it has to run before the mask is computed and
    // applied.
    renderPicture();
    updateMaskPolygon();
    applyMask();
}

void ProtractorToggleable::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_fullCircle) {
        Protractor::mouseMoveEvent(event);
        return;
    }
    GeoProtractor::mouseMoveEvent(event);
    // In full-circle mode the turn is added here, once the base class has handled the move.
    if (m_rotating)
        rotateStep(event->pos());
}

void ProtractorToggleable::paintEvent(QPaintEvent *event)
{
    // Returns before the painter below is opened, since a widget takes one active painter at a
    // time.
    Protractor::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(m_transform);
    painter.drawPixmap(m_toggleRect, m_fullCircle ? m_toggleOnPicture : m_toggleOffPicture);
}

#include "moc_protractortoggleable.cpp"
