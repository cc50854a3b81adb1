/*
 * Draws a tiled rectangle and lets a square brush punch transparent holes in it. While the card is
 * being dragged out it is a stub painted straight from the tile; finishCreation ends that stage
 * and bakes the tile into the cover pixmap, which scratchAt then erases piece by piece. The
 * drawStub flag, the rect and both pixmaps travel through properties and setProperties, so a
 * stored record can bring back a half-scratched card. The scratched flag links erasing to
 * recording: scratchAt sets it, and reading it, writing a record or applying one clears it.
 */
#include "bscratchcard.h"

#include "base/datastreamcodec.h"
#include "base/limitedimagereader.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bimage.h"
#include "model/objectkindregistry.h"

#include <QDebug>
#include <QImage>
#include <QPainter>

namespace {
const QString kTileResource = QStringLiteral(":/icons/icons/scratch-card-bg-tile.png");
const QString kDrawStub = QStringLiteral("drawStub");
const QString kGeometry = QStringLiteral("geometry");
const QString kPixmap = QStringLiteral("pixmap");
const QString kFullPixmap = QStringLiteral("fullPixmap");
constexpr double kScratchHalfSide = 20.0;
// The tile, rows from the top: 1 is white, 0 black.
const char *const kTileRows[] = {"00111111", "11011110", "11101101", "11110011"};

QString pixmapToBase64(const QPixmap &pixmap, int mode)
{
    return QString::fromLatin1(BImage::imageFileBytes(pixmap.toImage(), mode).toBase64());
}
} // namespace

QPixmap BScratchCard::tilePixmap()
{
    QPixmap tile(kTileResource);
    if (!tile.isNull())
        return tile;
    // Without the resource the tile is built from the rows as 8 x 4 pixels; in row 0 the first two
    // pixels come out black and the other six white.
    QImage image(8, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, kTileRows[y][x] == '1' ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return QPixmap::fromImage(image);
}

void BScratchCard::registerObjectKind()
{
    ObjectKindRegistry::instance()->registerKind(ToolSelection::T_SCRATCHCARD,
                                                 [](const ObjectKindRequest &request) -> BObject * {
                                                     // The card starts as a stub with an empty rect, and
                                                     // setProperties can then fill in geometry, tile and
                                                     // cover from the record.
                                                     return new BScratchCard(QRectF(), request.id);
                                                 });
}

BScratchCard::BScratchCard(const QRectF &rect, const QString &id)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(nullptr)
{
    setupItem();
    m_anchor = rect.topLeft();
    prepareGeometryChange();
    m_rect = rect;
}

BScratchCard::BScratchCard(const BScratchCard &other)
    : QObject(other.parent())
    , BObject(other)
    , QGraphicsItem(nullptr)
{
    // This must come before the copied fields, because the first call on a new object loads the
    // default tile and turns the stub flag on.
    setupItem();
    m_rect = other.m_rect;
    m_drawStub = other.m_drawStub;
    m_anchor = other.m_anchor;
    m_tile = other.m_tile;
    m_cover = other.m_cover;
}

BScratchCard::~BScratchCard() = default;

BObject *BScratchCard::clone() const
{
    return new BScratchCard(*this);
}

void BScratchCard::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_SCRATCHCARD);
    // A record applied to a live card keeps the card's own state.
    if (m_itemBound)
        return;
    m_itemBound = true;
    m_tile = tilePixmap();
    m_drawStub = true;
}

BProperties BScratchCard::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    insertIfChanged(kDrawStub, QString::number(m_drawStub ? 1 : 0), record);
    insertIfChanged(kGeometry, rectToBase64(m_rect), record);
    if (!m_tile.isNull())
        insertIfChanged(kPixmap, pixmapToBase64(m_tile, mode), record);
    if (!m_cover.isNull())
        insertIfChanged(kFullPixmap, pixmapToBase64(m_cover, mode), record);
    // The record just built carries the current cover, so nothing is left to report as changed.
    m_scratched = false;
    return record;
}

void BScratchCard::setProperties(const BProperties &properties)
{
    BObject::setProperties(properties);
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        if (it.key() == kDrawStub) {
            m_drawStub = it.value().toInt() != 0;
        } else if (it.key() == kGeometry) {
            prepareGeometryChange();
            m_rect = rectFromBase64(it.value());
        } else if (it.key() == kPixmap) {
            m_tile = QPixmap::fromImage(LimitedImageReader::fromData(fromBase64Text(it.value())));
        } else if (it.key() == kFullPixmap) {
            QImage image = LimitedImageReader::fromData(fromBase64Text(it.value()));
            // Scratching writes transparent pixels, so a decoded image without one of these alpha
            // formats is converted first. A null image is left as it is and gives a null cover,
            // which paint and scratchAt skip.
            if (!image.isNull() && image.format() != QImage::Format_ARGB32
                && image.format() != QImage::Format_ARGB32_Premultiplied)
                image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            m_cover = QPixmap::fromImage(image, Qt::NoOpaqueDetection);
        }
    }
    m_scratched = false;
    update();
}

QRectF BScratchCard::boundingRect() const
{
    return m_rect;
}

void BScratchCard::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (m_drawStub) {
        painter->fillRect(m_rect, QBrush(m_tile));
        return;
    }
    if (!m_cover.isNull())
        painter->drawPixmap(m_rect.topLeft(), m_cover);
}

void BScratchCard::resizeTo(double x, double y)
{
    // boundingRect returns m_rect, so the scene has to be told before the rect changes.
    prepareGeometryChange();
    if (x > m_anchor.x())
        m_rect.setWidth(x - m_rect.left());
    else
        m_rect.setLeft(x);
    if (y > m_anchor.y())
        m_rect.setHeight(y - m_rect.top());
    else
        m_rect.setTop(y);
}

void BScratchCard::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_rect = rect;
}

void BScratchCard::finishCreation()
{
    m_drawStub = false;
    buildCover();
}

void BScratchCard::buildCover()
{
    // The sides are truncated to whole pixels and kept at 1 or more, so a rect of 120.7 x 0.4
    // gives a 120 x 1 image.
    const QSize size(qMax(1, int(m_rect.width())), qMax(1, int(m_rect.height())));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is turned into a pixmap.
        QPainter painter(&image);
        painter.fillRect(image.rect(), QBrush(m_tile));
    }
    // The fresh cover may be fully opaque; skipping opaque detection keeps its alpha channel for
    // later scratches.
    m_cover = QPixmap::fromImage(image, Qt::NoOpaqueDetection);
    update();
}

void BScratchCard::scratchAt(const QPointF &scenePoint)
{
    const QPointF p = mapFromScene(scenePoint);
    const QRectF brush(p.x() - kScratchHalfSide, p.y() - kScratchHalfSide, 2 * kScratchHalfSide,
                       2 * kScratchHalfSide);
    if (!brush.intersects(m_rect)) {
        qDebug() << "-- not in rect";
        return;
    }
    if (m_cover.isNull())
        return;
    QPainter painter(&m_cover);
    // Source mode replaces the pixels; with the default blending, a transparent fill would change
    // nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The cover's pixel (0, 0) lies at the rect's top left. With the rect at (60, 10) and a touch
    // at (100, 50), the brush starts at (80, 30) and clears the cover from (20, 20).
    painter.fillRect(brush.translated(-m_rect.topLeft()), Qt::transparent);
    painter.end();
    update();
    m_scratched = true;
}

bool BScratchCard::isFullyScratched() const
{
    const QImage image = m_cover.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // White has blue 255, while black and cleared pixels have 0, so leftover black pixels
            // don't count. A null cover has no rows and counts as fully scratched.
            if (qBlue(line[x]) == 255)
                return false;
        }
    }
    return true;
}

bool BScratchCard::takeScratched()
{
    const bool scratched = m_scratched;
    m_scratched = false;
    return scratched;
}

#include "moc_bscratchcard.cpp"
