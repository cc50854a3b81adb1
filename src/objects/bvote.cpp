/*
 * Draws a vote as an icon on a page and carries its position and definition to and from text
 * records. properties() and setProperties() mirror each other: they share two keys, and the values
 * are read back from Base64 text through QDataStream. Both constructors run setupItem(), which
 * loads the icon, so painting needs only m_position and m_icon.
 */
#include "bvote.h"

#include "base/datastreamcodec.h"
#include "model/objectkindregistry.h"
#include "records/toolselection.h"

#include <QDataStream>
#include <QDebug>
#include <QPainter>

namespace {
const QString kIconResource = QStringLiteral(":/icons/icons/Nelvora/EmbedVote.png");
const QString kEmbeddedVote = QStringLiteral("embeddedVotePath");
const QString kPosition = QStringLiteral("position");
constexpr int kIconSide = 64;

// Undecodable text gives the empty value, and with it an empty vote.
template<typename T>
T streamedValue(const QString &text)
{
    QDataStream stream(fromBase64Text(text));
    T value;
    stream >> value;
    // A short or corrupt stream can leave a half-filled value, so the status decides: a bad
    // position becomes QPoint(0, 0).
    return stream.status() == QDataStream::Ok ? value : T();
}
} // namespace

void BVote::registerObjectKind()
{
    ObjectKindRegistry::instance()->registerKind(
            ToolSelection::T_VOTE,
            [](const ObjectKindRequest &request) -> BObject * { return new BVote(request.id); });
}

BVote::BVote(const QString &id)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(nullptr)
{
    setupItem();
}

// m_vote is not in the initializer list, so it starts default-built. The copy shares the QObject
// parent but has no parent item.
BVote::BVote(const BVote &other)
    : QObject(other.parent())
    , BObject(other)
    , QGraphicsItem(nullptr)
    , m_position(other.m_position)
    , m_icon(other.m_icon)
{
    setupItem();
}

BVote::~BVote() = default;

BObject *BVote::clone() const
{
    return new BVote(*this);
}

BProperties BVote::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    insertIfChanged(kEmbeddedVote, valueToBase64(m_vote.toXml(false)), record);
    insertIfChanged(kPosition, valueToBase64(m_position), record);
    return record;
}

void BVote::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_VOTE);
    m_icon = QPixmap(kIconResource)
                     .scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void BVote::setProperties(const BProperties &properties)
{
    BObject::setProperties(properties);
    // A key absent from the record leaves the current value alone, so a record with only a
    // position moves the icon and keeps the definition.
    const auto position = properties.constFind(kPosition);
    if (position != properties.constEnd())
        setPosition(streamedValue<QPoint>(position.value()));
    const auto definition = properties.constFind(kEmbeddedVote);
    if (definition != properties.constEnd()) {
        // A damaged definition keeps what could be read; the rest of the page loads.
        if (!m_vote.fromXml(streamedValue<QString>(definition.value())))
            qWarning().noquote() << "Vote definition damaged:" << objectId();
    }
    update();
}

QRectF BVote::boundingRect() const
{
    // The pen width widens the icon's rectangle on all sides: at (10, 20) with a pen of 2, the 64
    // x 64 icon gives (8, 18) with size 68 x 68.
    const double margin = pen().widthF();
    return QRectF(QRect(m_position, m_icon.size())).adjusted(-margin, -margin, margin, margin);
}

void BVote::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    // Qt 5.15 has no separate high-quality antialiasing for raster painting.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    painter->drawPixmap(m_position, m_icon);
}

void BVote::setPosition(const QPoint &position)
{
    // Must come before the assignment, because boundingRect() is computed from m_position and the
    // scene has to learn of the change while the old bounds still hold.
    prepareGeometryChange();
    m_position = position;
}

#include "moc_bvote.cpp"
