/*
 * Presents a ChartData record as a widget with a title, a diagram and a legend, which are child
 * items placed by nested layouts. New data goes through setChartData(), which stores it, fills in
 * colours and, if the chart is in a scene, rebuilds the children. A chart outside a scene only
 * keeps the data until addedToPage() builds them. Each rebuild deletes the old children first, so
 * pointers to them do not survive a data change in a scene.
 */
#include "chart.h"

#include "base/datastreamcodec.h"
#include "chartitem.h"
#include "damagenotice.h"
#include "model/objectkindregistry.h"
#include "objecteditingaccess.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsGridLayout>
#include <QGraphicsLinearLayout>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPainter>

namespace {
const QString kGeometry = QStringLiteral("geometry");
const QString kContent = QStringLiteral("content");
constexpr double kDefaultSide = 325.0;
constexpr int kLayoutSpacing = 20;
constexpr double kDiagramSide = 200.0;
constexpr int kSwatchSide = 20;
} // namespace

void Chart::registerObjectKind()
{
    // Registering the name lets ChartData be used in queued signal connections and looked up by
    // name.
    qRegisterMetaType<ChartData>("ChartData");
    ObjectKindRegistry::instance()->registerKind(
            ToolSelection::T_CHART,
            [](const ObjectKindRequest &request) -> BObject * { return new Chart(request.id); });
}

Chart::Chart(const QString &id)
    : BObject(id)
    , QGraphicsWidget(nullptr)
{
    setupItem();
}

// Child items are not shared: the new chart is in no scene yet, so setChartData() only stores the
// record and the copy builds its own children later.
Chart::Chart(const Chart &other)
    : BObject(other)
    , QGraphicsWidget(nullptr)
{
    setupItem();
    setGeometry(other.geometry());
    setChartData(other.m_data);
}

Chart::Chart(const QRectF &rect, const QString &id)
    : Chart(id)
{
    // One side at or below zero replaces both. A rectangle at (40, 60) sized 0 x 100 becomes 325 x
    // 325, still at (40, 60). The position goes into the transform, not into pos().
    const bool empty = rect.width() <= 0 || rect.height() <= 0;
    resize(empty ? QSizeF(kDefaultSide, kDefaultSide) : rect.size());
    setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
}

Chart::Chart(const QPointF &position, const QSizeF &size, const ChartData &data, const QString &id)
    : Chart(id)
{
    const bool empty = size.width() <= 0 || size.height() <= 0;
    resize(empty ? QSizeF(kDefaultSide, kDefaultSide) : size);
    setChartData(data);
    setTransform(QTransform::fromTranslate(position.x(), position.y()));
}

Chart::~Chart()
{
    // The base class would delete the children too, but only after m_data is destroyed. Clearing
    // here removes the diagram while the record it was given still exists.
    clearItems();
}

BObject *Chart::clone() const
{
    return new Chart(*this);
}

void Chart::setupItem()
{
    // These pointers are reset without deleting anything, so this is meant for a fresh chart. On
    // one with children, clearItems() could no longer find the title and diagram.
    m_titleLabel = nullptr;
    m_titleProxy = nullptr;
    m_chartItem = nullptr;
    BObject::setGraphicsItem(this);
    setObjectType(ToolSelection::T_CHART);
    setHasEditor(true);
}

BProperties Chart::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    insertIfChanged(kGeometry, valueToBase64(geometry()), record);
    insertIfChanged(kContent, m_data.toBase64(), record);
    return record;
}

void Chart::setProperties(const BProperties &properties)
{
    BObject::setProperties(properties);
    // The size follows the layout, so a stored geometry is not read back.
    const auto content = properties.constFind(kContent);
    // A record without content leaves the current chart data untouched.
    if (content == properties.constEnd())
        return;
    bool damaged = false;
    const ChartData data = ChartData::fromBase64(content.value(), &damaged);
    if (damaged) {
        qWarning().noquote() << "Error: damaged chart record read as far as it goes:" << objectId();
        DamageNotice::report(QCoreApplication::translate(
                "Chart",
                "A chart in this document is damaged and is shown as far as it could be read."));
    }
    setChartData(data);
}

void Chart::addedToPage()
{
    rebuildItems();
    update();
}

QRectF Chart::boundingRect() const
{
    // geometry() is in the parent's coordinates, so only its size is used and the origin stays at
    // the item's own (0, 0).
    return QRectF(QPointF(0, 0), geometry().size());
}

void Chart::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    // The children draw on top of this fill. The title and legend labels have transparent
    // backgrounds, so the chart's colour shows through them.
    painter->fillRect(boundingRect(), m_data.backgroundColor);
}

void Chart::setChartData(const ChartData &data)
{
    prepareGeometryChange();
    m_data = data;
    setOpacity(m_data.opacity);
    // Colours are completed before any rebuild, so the new diagram starts with a colour for every
    // value.
    ensureColors();
    if (scene())
        addedToPage();
    // Comes last because a rebuild can change the layout, and the frame should follow the final
    // state.
    if (isSelected())
        ObjectEditingAccess::current()->updateSelectionFrame();
}

void Chart::moveCenterTo(qreal x, qreal y)
{
    // Half of 325 is 162.5, so the centre (500, 400) puts the origin at (337.5, 237.5). The whole
    // transform is replaced, including any scaling or rotation in it.
    setTransform(QTransform::fromTranslate(x - kDefaultSide / 2, y - kDefaultSide / 2));
}

void Chart::updateOpacity()
{
    setOpacity(m_data.opacity);
}

QColor Chart::colorAt(int position)
{
    // Each missing colour is derived from the one before it, so gaps are filled in order. With an
    // empty list and position 2, the series colour is added first, then two successors, and the
    // third is returned. Existing colours are kept. The position must not be negative.
    while (m_data.colors.size() <= position) {
        const int next = m_data.colors.size();
        m_data.colors.append(next == 0 ? chartSeriesColor()
                                       : nextChartColor(m_data.colors.at(next - 1)));
    }
    return m_data.colors.at(position);
}

void Chart::ensureColors()
{
    // Without values the last index would be -1, which colorAt() cannot take.
    if (!m_data.values.isEmpty())
        colorAt(m_data.values.size() - 1);
}

void Chart::clearItems()
{
    // The layout holds the proxies and the diagram but owns none of them.
    setLayout(nullptr);
    // Deleting a proxy also deletes the widget embedded in it, so m_titleLabel is only reset.
    // Since the pointers are nulled and the list emptied, a second call does nothing.
    delete m_titleProxy;
    m_titleProxy = nullptr;
    m_titleLabel = nullptr;
    delete m_chartItem;
    m_chartItem = nullptr;
    qDeleteAll(m_legendItems);
    m_legendItems.clear();
}

QGraphicsProxyWidget *Chart::addLegendRow(const QColor &color, const QString &text)
{
    // Created without a parent because a proxy can only embed a top-level widget; the proxy then
    // owns it.
    auto *swatch = new QWidget;
    swatch->setFixedSize(kSwatchSide, kSwatchSide);
    // The border is the swatch colour at two thirds of its brightness.
    swatch->setStyleSheet(QStringLiteral("background-color:") + color.name()
                          + QStringLiteral("; border:1px solid ") + color.darker(150).name());
    auto *swatchProxy = new QGraphicsProxyWidget(this);
    swatchProxy->setWidget(swatch);
    swatchProxy->setAcceptedMouseButtons(Qt::NoButton);
    m_legendItems.append(swatchProxy);

    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    auto *labelProxy = new QGraphicsProxyWidget(this);
    labelProxy->setWidget(label);
    labelProxy->setAcceptedMouseButtons(Qt::NoButton);
    m_legendItems.append(labelProxy);
    return swatchProxy;
}

void Chart::rebuildItems()
{
    clearItems();
    auto *outer = new QGraphicsLinearLayout(Qt::Vertical);
    outer->setSpacing(kLayoutSpacing);

    m_titleLabel = new QLabel(m_data.title);
    m_titleLabel->setStyleSheet(
            QStringLiteral("font-weight:bold; background-color: rgba(255, 255, 255, 0);"));
    m_titleLabel->setAlignment(Qt::AlignHCenter);
    m_titleProxy = new QGraphicsProxyWidget(this);
    m_titleProxy->setWidget(m_titleLabel);
    // Presses on the chart's parts select and drag the chart itself.
    m_titleProxy->setAcceptedMouseButtons(Qt::NoButton);
    outer->addItem(m_titleProxy);

    auto *inner = new QGraphicsLinearLayout(Qt::Horizontal);
    inner->setSpacing(kLayoutSpacing);
    // The diagram receives the address of the chart's own record, not a copy.
    m_chartItem = new ChartItem(this, &m_data);
    m_chartItem->setChartSize(QSizeF(kDiagramSide, kDiagramSide));
    m_chartItem->setAcceptedMouseButtons(Qt::NoButton);
    inner->addItem(m_chartItem);
    inner->setAlignment(m_chartItem, Qt::AlignCenter);

    auto *legend = new QGraphicsGridLayout;
    // addLegendRow() returns the swatch and appends the label last, so last() is this row's label
    // only while that order holds.
    auto addRow = [&](int row, const QColor &color, const QString &text) {
        QGraphicsProxyWidget *swatch = addLegendRow(color, text);
        legend->addItem(swatch, row, 0);
        legend->setAlignment(swatch, Qt::AlignLeft | Qt::AlignVCenter);
        legend->addItem(m_legendItems.last(), row, 1);
    };
    // A pie needs a row for each label, as its colours differ by position. Labels may outnumber
    // values, in which case colorAt() extends the list. The other types show one series and get a
    // single row.
    if (m_data.type == ChartData::Pie) {
        for (int i = 0; i < m_data.labels.size(); ++i)
            addRow(i, colorAt(i), m_data.labels.at(i));
    } else {
        addRow(0, chartSeriesColor(), QCoreApplication::translate("QGraphicsWidget", "Series 1"));
    }
    inner->addItem(legend);
    inner->setStretchFactor(legend, 1);
    outer->addItem(inner);
    setLayout(outer);
    // Lays the children out at once instead of on a later event, so positions are settled when
    // setChartData() updates the selection frame.
    outer->activate();
}
