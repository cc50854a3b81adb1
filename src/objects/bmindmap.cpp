/*
 * Provides the mind map node of the board: a rounded box with a centred title. Its fields live in
 * a MindMapNodeData record behind m_data, which may be null until something is set. Records and
 * XML are read into it and written from it, and paint() draws straight from it. updateSize()
 * derives the item's size from title and font, while applyRecordStyle() carries colours and line
 * width over to the pen and brush of the base object, so code that replaces the record runs both.
 */
#include "bmindmap.h"

#include "records/toolselection.h"
#include "model/objectkindregistry.h"

#include <QDebug>
#include <QDomDocument>
#include <QFontMetricsF>
#include <QPainter>
#include <QXmlStreamWriter>

#include <cmath>

namespace {
// properties() writes these keys and setProperties() looks for the same ones; changing a string
// makes nodes saved before lose that field on loading.
const QString kMapId = QStringLiteral("mmMindMapId");
const QString kId = QStringLiteral("mmId");
const QString kTitle = QStringLiteral("mmTitle");
const QString kNote = QStringLiteral("mmNote");
const QString kConnections = QStringLiteral("mmConnections");
const QString kAngle = QStringLiteral("mmAngle");
const QString kParentId = QStringLiteral("mmParentId");
const QString kPenColor = QStringLiteral("mmPenColor");
const QString kPenSize = QStringLiteral("mmPenSize");
const QString kFillColor = QStringLiteral("mmFillColor");
const QString kFont = QStringLiteral("mmFont");
const QString kFontColor = QStringLiteral("mmFontColor");
const QString kXmlRoot = QStringLiteral("MindMapNodeData");
constexpr double kMinimumWidth = 130.0;
constexpr double kMinimumHeight = 70.0;

// Opaque colours keep the short form older files hold; a translucent one carries its alpha.
QString colorText(const QColor &color)
{
    // Half-transparent red with alpha 128 gives #80ff0000, opaque red #ff0000. QColor reads both
    // forms back.
    return color.alpha() < 255 ? color.name(QColor::HexArgb) : color.name();
}

QString angleText(double angle)
{
    // Six significant digits are kept: 33.33333333 is written as 33.3333.
    return QString::number(angle, 'g', 6);
}

QFont fontFromText(const QString &text)
{
    // A text that QFont cannot parse gives the default font, so a damaged entry does not stop the
    // node from loading.
    QFont font;
    if (!font.fromString(text))
        return QFont();
    return font;
}

// How a string list reads as one string: its only entry, or nothing.
QString singleEntry(const QStringList &list)
{
    return list.size() == 1 ? list.first() : QString();
}
} // namespace

void BMindMap::registerObjectKind()
{
    // The maker uses just the id of the request; the new node has no record yet and draws nothing
    // until it gets one.
    ObjectKindRegistry::instance()->registerKind(
            ToolSelection::T_MINDMAP_NODE,
            [](const ObjectKindRequest &request) -> BObject * { return new BMindMap(request.id); });
}

BMindMap::BMindMap(const QString &id)
    : QObject(nullptr)
    , BObject(id)
    , QGraphicsItem(nullptr)
{
    setupItem();
}

// A copy is a lone node: it shows the same title and style, and belongs to no tree or map.
BMindMap::BMindMap(const BMindMap &other)
    : QObject(nullptr)
    , BObject(other)
    , QGraphicsItem(nullptr)
{
    setupItem();
    if (other.m_data) {
        // The record is duplicated, not shared, so restyling the copy leaves the original alone.
        // The id must then follow the new object, and the links to parent and neighbours are
        // cleared because they describe the original's place in its tree.
        auto data = QSharedPointer<MindMapNodeData>::create(*other.m_data);
        data->id = objectId();
        data->parentId.clear();
        data->connections.clear();
        setNodeData(data);
    }
}

BMindMap::~BMindMap() = default;

BObject *BMindMap::clone() const
{
    return new BMindMap(*this);
}

void BMindMap::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_MINDMAP_NODE);
    m_expanded = true;
}

void BMindMap::penChanged(const QPen &oldPen)
{
    // The outline lives in the record.
    Q_UNUSED(oldPen)
}

// Creates the record on first use, so setters work on a fresh node. The reference belongs to the
// present record: do not keep it across setNodeData(), which may release that record.
MindMapNodeData &BMindMap::ensureData()
{
    if (!m_data)
        m_data = QSharedPointer<MindMapNodeData>::create();
    return *m_data;
}

// insertIfChanged() leaves out values already handed out, so a complete record needs the tracked
// properties cleared first, as the notebook does before saving. A node without data adds no more
// than its map id to the base fields.
BProperties BMindMap::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    insertIfChanged(kMapId, m_mindMapId, record);
    if (!m_data)
        return record;
    const MindMapNodeData &d = *m_data;
    insertIfChanged(kId, d.id, record);
    insertIfChanged(kTitle, d.title, record);
    insertIfChanged(kNote, d.note, record);
    // Ids are joined by semicolons, a and b as a;b, so an id must not contain one itself.
    insertIfChanged(kConnections, d.connections.join(QLatin1Char(';')), record);
    insertIfChanged(kAngle, angleText(d.angle), record);
    insertIfChanged(kParentId, d.parentId, record);
    insertIfChanged(kPenColor, colorText(d.penColor), record);
    insertIfChanged(kPenSize, QString::number(d.penSize), record);
    insertIfChanged(kFillColor, colorText(d.fillColor), record);
    insertIfChanged(kFont, d.font.toString(), record);
    insertIfChanged(kFontColor, colorText(d.fontColor), record);
    return record;
}

// Works with partial records: a key that is absent leaves its field as it was, and keys unknown
// here are passed over, the base class having received the whole record first. Fields are written
// directly instead of through the setters, so size and style are brought up to date once, after
// the loop.
void BMindMap::setProperties(const BProperties &properties)
{
    BObject::setProperties(properties);
    MindMapNodeData &d = ensureData();
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == kMapId) {
            m_mindMapId = value;
        } else if (key == kId) {
            d.id = value;
        } else if (key == kTitle) {
            d.title = value;
        } else if (key == kNote) {
            d.note = value;
        } else if (key == kConnections) {
            // Splitting an empty string would give a list with one empty id, so no connections
            // needs its own case.
            d.connections = value.isEmpty() ? QStringList() : value.split(QLatin1Char(';'));
        } else if (key == kAngle) {
            d.angle = value.toDouble();
        } else if (key == kParentId) {
            d.parentId = value;
        } else if (key == kPenColor) {
            d.penColor = QColor(value);
        } else if (key == kPenSize) {
            d.penSize = value.toInt();
        } else if (key == kFillColor) {
            d.fillColor = QColor(value);
        } else if (key == kFont) {
            d.font = fontFromText(value);
        } else if (key == kFontColor) {
            d.fontColor = QColor(value);
        }
    }
    // Has to wait until the loop is done, since the size depends on title and font together and
    // either may come later in the record.
    updateSize();
    applyRecordStyle();
    update();
}

// The record is shared with the caller, not copied: a later setter call on this node changes the
// caller's data too. With null the node keeps its last size but paints nothing.
void BMindMap::setNodeData(const QSharedPointer<MindMapNodeData> &data)
{
    m_data = data;
    updateSize();
    applyRecordStyle();
}

// Brings the base object's pen and brush in line with the record. paint() does not need this, as
// it reads the record itself.
void BMindMap::applyRecordStyle()
{
    if (!m_data)
        return;
    // Copies: each setter writes back into the record.
    const int width = m_data->penSize;
    const QColor pen = m_data->penColor;
    const QColor fill = m_data->fillColor;
    setStrokeWidth(width);
    setStrokeColor(pen);
    setFillColor(fill);
}

void BMindMap::updateSize()
{
    if (!m_data)
        return;
    const QFontMetricsF metrics(m_data->font);
    // One and a half line heights, also added to the title's width so that the centred text has
    // room at both ends. With a line height of 20 and a title 180 wide, h is 30 and w is 210; the
    // minimum height then makes the node 210 by 70.
    const int h = static_cast<int>(metrics.height() * 1.5);
    const double w = h + metrics.horizontalAdvance(m_data->title);
    // Must come before m_size changes: the scene needs the old bounding rectangle to keep its
    // index right and to repaint the area the node leaves.
    prepareGeometryChange();
    m_size = QSizeF(w > kMinimumWidth ? w : kMinimumWidth, h > kMinimumHeight ? h : kMinimumHeight);
}

// Record and brush are changed together, so that painting, saving and the base object agree on the
// colour.
void BMindMap::setFillColor(QColor color)
{
    qDebug() << Q_FUNC_INFO << color;
    ensureData().fillColor = color;
    QBrush brush = this->brush();
    brush.setColor(color);
    // A brush without a style paints nothing whatever its colour, so it is made solid; a style
    // already chosen is kept.
    if (brush.style() == Qt::NoBrush)
        brush.setStyle(Qt::SolidPattern);
    setBrush(brush);
    update();
}

void BMindMap::setFillOpacity(double alpha)
{
    qDebug() << Q_FUNC_INFO << alpha;
    MindMapNodeData &d = ensureData();
    // The value is on QColor's scale of 0 to 255, not 0 to 1, and its fraction is cut off: 127.6
    // becomes 127.
    d.fillColor.setAlpha(static_cast<int>(alpha));
    QBrush brush = this->brush();
    brush.setColor(d.fillColor);
    if (brush.style() == Qt::NoBrush)
        brush.setStyle(Qt::SolidPattern);
    setBrush(brush);
    update();
}

void BMindMap::setStrokeColor(QColor color)
{
    qDebug() << Q_FUNC_INFO << color;
    ensureData().penColor = color;
    // Starting from the present pen keeps its width and style; only the colour is replaced.
    QPen pen = this->pen();
    pen.setColor(color);
    setPen(pen);
    update();
}

// The node's size stays the same, because paint() moves the outline inwards by the line width
// instead of growing the box.
void BMindMap::setStrokeWidth(int width)
{
    qDebug() << Q_FUNC_INFO << width;
    ensureData().penSize = width;
    QPen pen = this->pen();
    pen.setWidth(width);
    setPen(pen);
    update();
}

// The origin is the top left corner. The result depends on m_size alone, so any new code that
// changes m_size has to call prepareGeometryChange() first, as updateSize() does.
QRectF BMindMap::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void BMindMap::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!m_data)
        return;
    const MindMapNodeData &d = *m_data;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    painter->setPen(QPen(d.penColor, d.penSize));
    painter->setBrush(QBrush(d.fillColor, Qt::SolidPattern));
    const int p = d.penSize;
    // A pen draws half its width to either side of the line, so the box is inset by that half. For
    // a 130 by 70 node with line width 4, the rectangle starts at 2,2 and measures 126 by 66,
    // which puts the outer edge of the line on the bounding rectangle. The corner radius is 14, a
    // fifth of the height.
    const int corner = static_cast<int>(p * 0.5);
    const double radius = m_size.height() * 0.2;
    painter->drawRoundedRect(QRectF(corner, corner, static_cast<int>(m_size.width() - p),
                                    static_cast<int>(m_size.height() - p)),
                             radius, radius, Qt::AbsoluteSize);
    if (!d.title.isEmpty()) {
        painter->setPen(d.fontColor);
        painter->setFont(d.font);
        painter->drawText(boundingRect(), Qt::AlignCenter, d.title);
    }
}

QByteArray BMindMap::toXml() const
{
    // A node without a record is written with the default values, so the XML has the same elements
    // either way.
    const MindMapNodeData d = m_data ? *m_data : MindMapNodeData();
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(kXmlRoot);
    writer.writeTextElement(QStringLiteral("id"), d.id);
    writer.writeTextElement(QStringLiteral("title"), d.title);
    writer.writeTextElement(QStringLiteral("note"), d.note);
    writer.writeTextElement(QStringLiteral("connections"), singleEntry(d.connections));
    writer.writeTextElement(QStringLiteral("angle"), angleText(d.angle));
    writer.writeTextElement(QStringLiteral("parentId"), d.parentId);
    writer.writeTextElement(QStringLiteral("penColor"), colorText(d.penColor));
    writer.writeTextElement(QStringLiteral("fillColor"), colorText(d.fillColor));
    writer.writeTextElement(QStringLiteral("penSize"), QString::number(d.penSize));
    writer.writeTextElement(QStringLiteral("fontColor"), colorText(d.fontColor));
    writer.writeTextElement(QStringLiteral("font"), d.font.toString());
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

// Text that is not well-formed XML leaves the fields as they were. Elements that are missing do
// the same for their own field, so a partial document changes just what it names.
void BMindMap::fromXml(const QString &xml)
{
    MindMapNodeData &d = ensureData();
    QDomDocument document;
    if (!document.setContent(xml))
        return;
    // Finds the element at any depth. If there are several, they are read in document order and
    // the later values win.
    const QDomNodeList roots = document.elementsByTagName(kXmlRoot);
    for (int i = 0; i < roots.count(); ++i) {
        for (QDomNode child = roots.at(i).firstChild(); !child.isNull();
             child = child.nextSibling()) {
            // Comments between the elements are nodes as well and carry no field.
            if (!child.isElement())
                continue;
            const QDomElement element = child.toElement();
            const QString tag = element.tagName();
            const QString text = element.text();
            if (tag == QLatin1String("id"))
                d.id = text;
            else if (tag == QLatin1String("title"))
                d.title = text;
            else if (tag == QLatin1String("note"))
                d.note = text;
            else if (tag == QLatin1String("parentId"))
                d.parentId = text;
            else if (tag == QLatin1String("connections"))
                d.connections = QStringList{text};
            else if (tag == QLatin1String("angle"))
                d.angle = text.toDouble();
            else if (tag == QLatin1String("penColor"))
                d.penColor = QColor(text);
            else if (tag == QLatin1String("fillColor"))
                d.fillColor = QColor(text);
            else if (tag == QLatin1String("fontColor"))
                d.fontColor = QColor(text);
            else if (tag == QLatin1String("penSize"))
                d.penSize = text.toInt();
            else if (tag == QLatin1String("font"))
                d.font = fontFromText(text);
        }
    }
}

#include "moc_bmindmap.cpp"
