#include "ulvekadaptor.h"

#include "background.h"
#include "flipchartpagerecord.h"
#include "grid.h"
#include "griddesigner.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"

#include <QDebug>
#include <QPen>

#include <cmath>
#include <limits>

namespace PrometheanImport {

namespace {
const QString kDefaultGroup = QStringLiteral("Default");
const QString kPagePrefix = QStringLiteral("PrometheanPage_");
constexpr float kPi = 3.141592653589793f;
constexpr float kStraight = 0.00001f;

// How many steps of the given size fit before the end; a step that is not positive gives none.
double stepsBefore(float extent, float step)
{
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    const double steps = std::floor(double(extent) / double(step));
    return std::isfinite(steps) && steps > 0 ? steps : 0;
}

// How many multiples of the step stay below the end, counting 0 when from zero; infinite
// for a step that never gets there.
double multiplesBelow(float extent, float step, bool fromZero)
{
    if (!(step > 0) || !std::isfinite(step))
        return std::numeric_limits<double>::infinity();
    const double count = std::ceil(double(extent) / double(step)) - (fromZero ? 0 : 1);
    return qMax(0.0, count);
}

Qt::PenStyle lineStyle(qint32 pattern)
{
    switch (pattern) {
    case 3:
        return Qt::SolidLine;
    case 4:
        return Qt::DotLine;
    case 5:
        return Qt::DashLine;
    default:
        return Qt::NoPen;
    }
}
} // namespace

UlvekAdaptor::UlvekAdaptor(const QString &rawFolder, const QString &baseFolder,
                           FlipchartGraph *graph, BDocument *document,
                           const QSet<QString> &takenPageIds)
    : Adaptor(rawFolder, baseFolder, graph)
    , m_document(document)
    , m_taken(takenPageIds)
{
    backgroundImageNumber = 0;
    if (!m_document)
        return;
    const int slotCount = int(pageRecords.size());
    int i = 0;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it, ++i) {
        if (i >= slotCount) {
            qDebug().noquote() << "PrometheanImport: cannot find page: " << i << " skipping.... ";
            continue;
        }
        if (!pageRecords.at(size_t(i))) {
            qDebug().noquote() << "Page: " << i << " is null, so skipping.... ";
            continue;
        }
        if (m_document->pageCount() + int(m_taken.size()) >= BDocument::maximumPageCount) {
            qDebug() << "Flipchart has more pages than a lesson holds; the rest is left out";
            break;
        }
        translatePage(i, *pageRecords.at(size_t(i)));
    }
}

UlvekAdaptor::~UlvekAdaptor() = default;

QString UlvekAdaptor::borderId(const QString &pageId)
{
    return pageId + QStringLiteral("_Border");
}

QString UlvekAdaptor::pageIdFor(int index)
{
    const QString plain = kPagePrefix + QString::number(index);
    QString id = plain;
    // A lesson the pages join may hold pages of an earlier flipchart with the same ids.
    for (int n = 2; m_taken.contains(id) || m_document->containsPage(id); ++n)
        id = plain + QLatin1Char('_') + QString::number(n);
    m_taken.insert(id);
    return id;
}

void UlvekAdaptor::translatePage(int index, const FlipchartPageRecord &record)
{
    const QString pageId = pageIdFor(index);
    m_pageIds.append(pageId);
    BPage *page = m_document->addPage(pageId, kDefaultGroup);
    if (!page)
        return;
    if (record.width > 0 && record.height > 0)
        page->setPageSize(QSize(int(record.width), int(record.height)));

    const QString border = borderId(pageId);
    BObject *frame = page->addRectangle(QRectF(0, 0, record.width, record.height), border);
    if (frame) {
        frame->setPen(QPen(QColor(255, 255, 255, 0)));
        backgroundImageNumber = record.background ? record.background->imageNumber : 0;
        if (record.background && backgroundImageNumber == 0)
            frame->setBrush(record.background->brushForSize(record.width, record.height));
        else
            frame->setBrush(QBrush());
        frame->setHyperlink(QStringLiteral("pos://") + border + QStringLiteral(",0,1"));
    }

    const bool gridShown = record.showGrid && record.grid && record.gridDesigner;
    if (gridShown && record.grid->onTop == 0)
        drawGrid(page, index, record);
    // The page's texts, pictures, shapes and lines are drawn here once they are read.
    if (gridShown && record.grid->onTop != 0)
        drawGrid(page, index, record);
}

void UlvekAdaptor::drawGrid(BPage *page, int index, const FlipchartPageRecord &record)
{
    const GridDesigner &designer = *record.gridDesigner;
    const float width = float(record.width);
    const float height = float(record.height);
    const float scale = float(record.grid->scale);
    const float sx = scale * float(designer.spacingX);
    const float sy = scale * float(designer.spacingY);
    const float originX = float(designer.originX);
    const float originY = float(designer.originY);
    const double columns = stepsBefore(width - originX, sx);
    const double rows = stepsBefore(height - originY, sy);
    float degrees = 0;
    if (designer.angleMode == 2)
        degrees = 45;
    else if (designer.angleMode == 3)
        degrees = std::fabs(float(designer.angle));
    const float a = degrees * kPi / 180.0f;
    const QColor colour = designer.gridColour.toColor();
    const bool dots = designer.pattern == 1 || designer.pattern == 2 || designer.pattern == 6;
    const bool slanted = !dots && a >= kStraight;
    const float t = std::tan(a);

    // Count first: a damaged spacing or angle must not make the import draw forever.
    double elements = 0;
    if (dots) {
        elements = columns * rows;
    } else {
        if (designer.verticalLines)
            elements += columns + (slanted ? multiplesBelow(height, t * sx, false) : 0);
        if (designer.horizontalLines)
            elements += rows + (slanted ? multiplesBelow(width, sy / t, true) : 0);
    }
    if (!(elements <= maximumGridElements)
        || m_gridElements + elements > maximumImportGridElements) {
        qDebug().noquote() << QStringLiteral("Grid of page %1 not drawn: it would need %2 lines "
                                             "or dots")
                                      .arg(index)
                                      .arg(elements);
        return;
    }
    m_gridElements += elements;

    if (dots) {
        if (elements == 0)
            return;
        const float size = designer.pattern == 1 ? 1.0f : designer.pattern == 2 ? 2.0f : 3.0f;
        for (int i = 0; i < int(columns); ++i) {
            for (int j = 0; j < int(rows); ++j) {
                BObject *dot = page->addDot(QPointF(i * sx + originX, j * sy + originY), size,
                                            QString());
                if (!dot)
                    continue;
                dot->setPen(QPen(colour));
                dot->setBrush(QBrush(colour, Qt::SolidPattern));
            }
        }
        return;
    }

    const Qt::PenStyle style = lineStyle(designer.pattern);
    auto line = [&](const QPointF &from, const QPointF &to) {
        BObject *path = page->addPath({from, to}, QString());
        if (!path)
            return;
        path->setPen(QPen(colour));
        path->setPenStyle(style);
    };
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    auto downward = [&](float x0, float y0) {
        const float y = y0 + sinA * (width - x0) / cosA;
        if (y <= height)
            line(QPointF(x0, y0), QPointF(width, y));
        else
            line(QPointF(x0, y0), QPointF(x0 + cosA * (height - y0) / sinA, height));
    };
    auto upward = [&](float x0, float y0) {
        const float y = y0 - sinA * (width - x0) / cosA;
        if (y >= 0)
            line(QPointF(x0, y0), QPointF(width, y));
        else
            line(QPointF(x0, y0), QPointF(x0 + cosA * y0 / sinA, 0));
    };

    if (!slanted) {
        if (designer.verticalLines) {
            for (int i = 0; i < int(columns); ++i) {
                const float x = i * sx + originX;
                line(QPointF(x, 0), QPointF(x, float(rows) * sy + originY));
            }
        }
        if (designer.horizontalLines) {
            for (int j = 0; j < int(rows); ++j) {
                const float y = j * sy + originY;
                line(QPointF(0, y), QPointF(float(columns) * sx + originX, y));
            }
        }
        return;
    }
    if (designer.verticalLines) {
        for (int i = 0; i < int(columns); ++i)
            downward(i * sx + originX, 0);
        const float k = t * sx;
        for (int l = 1; float(l) * k < height; ++l)
            downward(0, float(l) * k);
    }
    if (designer.horizontalLines) {
        for (int l = 0; l < int(rows); ++l)
            upward(0, float(l) * sy + originY);
        const float q = sy / t;
        for (int r = 0; float(r) * q < width; ++r)
            upward(float(r) * q, height);
    }
}

} // namespace PrometheanImport
