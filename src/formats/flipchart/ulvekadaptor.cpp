/*
 * Turns a decoded flipchart into pages of a document, all of it from the constructor. It walks the
 * page records by index and translatePage builds a page for a record: a border rectangle, the grid
 * and the items, in the order in which they should cover each other. translateItem picks the
 * drawing by the item's kind, then hands the new object to applyAction and applyMedia, which add
 * links and animations. Three members carry state from page to page: the set of ids in use, the
 * list of ids given out, and the running count of grid elements that limits drawGrid.
 */
#include "ulvekadaptor.h"

#include "actionrecord.h"
#include "background.h"
#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"
#include "flipchartpagerecord.h"
#include "flipchartrecord.h"
#include "grid.h"
#include "griddesigner.h"
#include "imageitem.h"
#include "mediarecord.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/foreignhtml.h"
#include "model/keptpicture.h"
#include "model/shapeoutlines.h"
#include "model/smartanimationinterface.h"
#include "shapeitem.h"
#include "textitem.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <QUrl>

#include <cmath>
#include <limits>

namespace PrometheanImport {

namespace {
const QString kDefaultGroup = QStringLiteral("Default");
// Followed by the page's index from 0, so the first page is PrometheanPage_0. applyAction builds
// its link targets from the same prefix, so a change here reaches both.
const QString kPagePrefix = QStringLiteral("PrometheanPage_");
constexpr float kPi = 3.141592653589793f;
// In radians. An angle below this is drawn as an upright grid, which keeps drawGrid from dividing
// by a sine or tangent close to zero.
constexpr float kStraight = 0.00001f;

// How many steps of the given size fit before the end; a step that is not positive gives none.
double stepsBefore(float extent, float step)
{
    // Written as a negation so that NaN is turned away together with zero and negative steps.
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    // Extent 100 with step 30 gives 3. A negative extent, from an origin past the page's edge, or
    // a quotient too large for a double gives 0.
    const double steps = std::floor(double(extent) / double(step));
    return std::isfinite(steps) && steps > 0 ? steps : 0;
}

// How many multiples of the step stay below the end, counting 0 when from zero; infinite
// for a step that never gets there.
double multiplesBelow(float extent, float step, bool fromZero)
{
    if (!(step > 0) || !std::isfinite(step))
        return std::numeric_limits<double>::infinity();
    // The end itself does not count. Extent 100 with step 30 gives 4 from zero (0, 30, 60, 90) and
    // 3 otherwise; extent 90 gives 3 and 2. The loops in drawGrid that draw these lines stop at
    // the same bound.
    const double count = std::ceil(double(extent) / double(step)) - (fromZero ? 0 : 1);
    return qMax(0.0, count);
}

// Patterns 1, 2 and 6 do not get here, as drawGrid draws them as dots. For a value not listed the
// lines are still added to the page, but with a pen that shows nothing.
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

// The base class is constructed first, so the pages and pageRecords read here are as its
// constructor left them. Without a document nothing is built and pageIds() stays empty. The
// document is neither owned nor deleted here.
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
    // The pages of the lesson the flipchart joins count against the most a lesson holds; the
    // ids are looked up in one set, not in the document for every new page.
    const int lessonPages = int(m_taken.size());
    // Must come after lessonPages is taken: the limit below adds pageCount(), so these pages would
    // count twice. With 10 ids passed in and 3 other pages in the document, the first check sees 3
    // + 10, not 3 + 13.
    for (const BPage *page : m_document->pages())
        m_taken.insert(page->id());
    const int slotCount = int(pageRecords.size());
    int i = 0;
    // The iterator serves to count; the page itself comes from pageRecords at the same position. A
    // skipped page still advances i, so the index in ids, links and item lists stays that of the
    // record.
    for (auto it = pages.cbegin(); it != pages.cend(); ++it, ++i) {
        if (i >= slotCount) {
            qDebug().noquote() << "PrometheanImport: cannot find page: " << i << " skipping.... ";
            continue;
        }
        if (!pageRecords.at(size_t(i))) {
            qDebug().noquote() << "Page: " << i << " is null, so skipping.... ";
            continue;
        }
        // Checked anew for every page, since pageCount() grows with each page translatePage
        // appends.
        if (m_document->pageCount() + lessonPages >= BDocument::maximumPageCount) {
            qDebug() << "Flipchart has more pages than a lesson holds; the rest is left out";
            break;
        }
        translatePage(i, *pageRecords.at(size_t(i)));
    }
}

UlvekAdaptor::~UlvekAdaptor() = default;

// The border in translatePage and the page links in applyAction both take their id from here; if
// the two differed, the links would name no object.
QString UlvekAdaptor::borderId(const QString &pageId)
{
    return pageId + QStringLiteral("_Border");
}

// With PrometheanPage_3 taken, index 3 gives PrometheanPage_3_2, then PrometheanPage_3_3. The
// result is entered as taken at once, so a later call cannot return it again.
QString UlvekAdaptor::pageIdFor(int index)
{
    const QString plain = kPagePrefix + QString::number(index);
    QString id = plain;
    // A lesson the pages join may hold pages of an earlier flipchart with the same ids.
    for (int n = 2; m_taken.contains(id); ++n)
        id = plain + QLatin1Char('_') + QString::number(n);
    m_taken.insert(id);
    return id;
}

// The order of the calls decides what covers what: the border first, then the items, with the grid
// before or after them as the record's onTop says.
void UlvekAdaptor::translatePage(int index, const FlipchartPageRecord &record)
{
    const QString pageId = pageIdFor(index);
    m_pageIds.append(pageId);
    // Added as the native loader adds pages: making each one current would cost every page
    // of the document each time.
    BPage *page = m_document->appendPage(pageId, kDefaultGroup);
    if (!page)
        return;
    // A record without a positive width and height leaves the page the size it was created with.
    if (record.width > 0 && record.height > 0)
        page->setPageSize(QSize(int(record.width), int(record.height)));

    const QString border = borderId(pageId);
    BObject *frame = page->addRectangle(QRectF(0, 0, record.width, record.height), border);
    if (frame) {
        // Alpha 0 makes the outline invisible; the rectangle is there for its fill and as the aim
        // of links.
        frame->setPen(QPen(QColor(255, 255, 255, 0)));
        backgroundImageNumber = record.background ? record.background->imageNumber : 0;
        // The fill is taken from the record when the background has no image number. With one, the
        // frame is left unfilled.
        if (record.background && backgroundImageNumber == 0)
            frame->setBrush(record.background->brushForSize(record.width, record.height));
        else
            frame->setBrush(QBrush());
        // Built like the page links in applyAction, the object's own id first; a 0 stands where
        // those name the target border.
        frame->setHyperlink(QStringLiteral("pos://") + border + QStringLiteral(",0,1"));
    }

    // drawGrid dereferences both the grid and its designer without looking, so this test has to
    // cover both.
    const bool gridShown = record.showGrid && record.grid && record.gridDesigner;
    if (gridShown && record.grid->onTop == 0)
        drawGrid(page, index, record);
    // A page without an item list keeps just its border and grid. Otherwise item number 12 of the
    // first page gets the id PrometheanPage_0-12, which keeps equal item numbers on different
    // pages apart.
    const std::shared_ptr<ItemList> list = items(quint32(index));
    if (list) {
        const QString idPrefix = pageId + QLatin1Char('-');
        for (const std::shared_ptr<Item> &item : *list)
            translateItem(page, index, idPrefix, *item, record);
    }
    if (gridShown && record.grid->onTop != 0)
        drawGrid(page, index, record);
}

namespace {
// The first four are compared with an item's kind, the last three with the kind of an action's
// record; the two sets are never compared with each other.
constexpr qint16 kTextKind = 11;
constexpr qint16 kImageKind = 9;
constexpr qint16 kShapeKind = 7;
constexpr qint16 kLineKind = 3;
constexpr qint16 kNavigationKind = 23;
constexpr qint16 kFlyKind = 24;
constexpr qint16 kEffectKind = 28;

// The animation options of the program's own animations, as their records name them.
enum AnimationType { NoType = 0, FadeIn = 1, FadeOut = 2, AxisFlip = 3, FlyOut = 5 };
// applyAction writes these numbers as text into smartDirection, so the values are part of the
// stored data and cannot be renumbered.
enum AnimationDirection {
    NoDirection = 0,
    MiddleHorizontal = 1,
    MiddleVertical = 2,
    Top = 7,
    Bottom = 8,
    Left = 9,
    Right = 10,
    BottomLeft = 11,
    TopLeft = 12,
    TopRight = 13,
    BottomRight = 14
};

// Qt applies the last call first: a point is scaled, then turned, then moved. With scale 2,
// rotation 90 and position (100, 50), the point (10, 0) becomes (20, 0), then (0, 20), then (100,
// 70).
QTransform placement(const Item &item)
{
    QTransform transform;
    transform.translate(item.x, item.y);
    transform.rotate(item.rotation);
    transform.scale(item.scaleX, item.scaleY);
    return transform;
}

// The half side is cut, not rounded: a side of 7 gives a radius of 3 and a circle 6 across.
// decorate passes twice the pen width, so the radius there equals the pen width.
QPainterPath circleAround(const QPointF &centre, double side)
{
    // Whole pixels for the radius, as the program's own circles have.
    const int half = int(side / 2.0);
    return ellipsePath(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half));
}

// Adds the caps to the path's own outline, so they move and scale with the line. Cap 1 is a circle
// and cap 2 an arrow head; other values add nothing.
void decorate(BPath *path, const ShapeItem &shape)
{
    const QPainterPath outline = path->path();
    // With fewer than two elements there is no direction for an arrow head to point in.
    if (outline.elementCount() < 2)
        return;
    const QPointF e0 = outline.elementAt(0);
    const QPointF e1 = outline.elementAt(1);
    const double side = 2.0 * shape.penWidth;
    // The head grows with the pen so that a thick line does not hide it: a pen of 4 gives 19.
    const int head = shape.penWidth + 15;
    QPainterPath added = outline;
    if (shape.startCap == 1)
        added.addPath(circleAround(shape.points.first(), side));
    else if (shape.startCap == 2)
        added.addPath(arrowHeadPath(head, QLineF(e1, e0)));
    if (shape.endCap == 1)
        added.addPath(circleAround(e1, side));
    else if (shape.endCap == 2)
        added.addPath(arrowHeadPath(head, QLineF(e0, e1)));
    // The path is replaced just when a cap was added to the copy.
    if (shape.startCap == 1 || shape.startCap == 2 || shape.endCap == 1 || shape.endCap == 2)
        path->setPath(added);
}
} // namespace

// A case that breaks goes on to the item's action and media; a case that returns skips both. The
// casts are unchecked and rely on kind() naming the matching class, so a new kind needs its own
// class here.
void UlvekAdaptor::translateItem(BPage *page, int index, const QString &idPrefix, const Item &item,
                                 const FlipchartPageRecord &record)
{
    const QString id = idPrefix + QString::number(item.number());
    BObject *object = nullptr;
    switch (item.kind()) {
    case kTextKind: {
        const auto &text = static_cast<const TextItem &>(item);
        const QString html = text.fittedHtml();
        if (html.isEmpty())
            return;
        // The text comes from another program: nothing it names outside itself is read.
        object = page->addText(QRectF(0, 0, text.width, text.height),
                               ForeignHtml::withoutOutsideResources(html), id);
        if (!object)
            return;
        // The text was added at the origin with its own size; its position, turn and scale come
        // from this transform alone.
        if (auto *graphics = object->graphicsItem())
            graphics->setTransform(placement(item));
        break;
    }
    case kImageKind: {
        const auto &image = static_cast<const ImageItem &>(item);
        const QString path
                = QDir(rawFolder).absolutePath().replace(QLatin1Char('\\'), QLatin1Char('/'))
                  + QLatin1Char('/') + image.fileName;
        if (image.fileName.isEmpty() || !QFileInfo(path).isFile())
            return;
        const QSize size = PictureFileReader(path).size();
        // Multiplied in 64 bits: 50000 by 50000 pixels is 2,500,000,000, more than a 32-bit int
        // holds.
        if (qint64(size.width()) * size.height() > LimitedImageReader::largestPixels()) {
            qDebug().noquote() << "Flipchart picture too large to import, left out: " + path;
            return;
        }
        QRectF target(image.x, image.y, image.width, image.height);
        // Modes 0 and 2 cover the whole page, whatever rectangle the item carries.
        if (image.imageMode == 0 || image.imageMode == 2)
            target = QRectF(0, 0, record.width, record.height);
        // Kept as its file and decoded when its page is shown, so a long flipchart does not
        // hold every page's pixels.
        object = KeptPicture::add(page, target, path, id, true);
        if (!object) {
            qDebug() << "Error, unable to add image to document.";
            return;
        }
        if (auto *graphics = object->graphicsItem()) {
            // Turned about its corner as drawn, then stretched from its file's size to it.
            const QTransform placed = graphics->transform();
            // The turn has to go between the move and the stretch already in place. Turning first
            // and stretching afterwards would shear a picture whose width and height are scaled
            // differently.
            graphics->setTransform(QTransform::fromTranslate(placed.dx(), placed.dy())
                                           .rotate(image.rotation)
                                           .scale(placed.m11(), placed.m22()));
        }
        break;
    }
    case kShapeKind: {
        const auto &shape = static_cast<const ShapeItem &>(item);
        if (shape.points.isEmpty())
            return;
        const bool closed = shape.isClosed(ShapeItem::closedTolerance);
        // A closed shape becomes an outline with a brush; an open one becomes a plain path that
        // can carry caps and gets no fill.
        if (closed) {
            QPainterPath outline;
            outline.addPolygon(QPolygonF(shape.points));
            object = page->addShapePath(outline, id);
            if (object)
                object->setBrush(shape.brush());
        } else {
            object = page->addPath(shape.points, id);
        }
        if (!object)
            return;
        object->setPen(shape.pen());
        // Not the order of placement(): here the points are turned before they are scaled. With
        // rotation 90 and scales 2 and 1, (10, 0) ends at (0, 10), where placement() would give
        // (0, 20). A flag10036 other than 0 leaves the turn out.
        QTransform transform;
        transform.translate(shape.x, shape.y);
        transform.scale(shape.scaleX, shape.scaleY);
        if (shape.flag10036 == 0)
            transform.rotate(shape.rotation);
        if (auto *graphics = object->graphicsItem())
            graphics->setTransform(transform);
        auto *path = dynamic_cast<BPath *>(object);
        // A closed outline has no ends to decorate, and a single point has no direction. The
        // styles follow setPen so that the item's own values are the last ones set.
        if (!closed && shape.points.size() > 1) {
            object->setPenStyle(Qt::PenStyle(shape.penStyle));
            object->setPenCapStyle(Qt::PenCapStyle(shape.capStyle));
            object->setPenJoinStyle(Qt::PenJoinStyle(shape.joinStyle));
            if (path)
                decorate(path, shape);
        }
        // Comes after decorate, so the caps are already in the outline when the drawing is
        // finished.
        if (path)
            path->finishDrawing();
        break;
    }
    case kLineKind: {
        const auto &line = static_cast<const ShapeItem &>(item);
        if (line.points.isEmpty())
            return;
        BObject *drawn = page->addPath(line.points, id);
        if (!drawn)
            return;
        drawn->setPen(line.pen());
        if (auto *graphics = drawn->graphicsItem())
            graphics->setTransform(placement(item));
        drawn->setPenStyle(Qt::PenStyle(line.penStyle));
        drawn->setPenCapStyle(Qt::PenCapStyle(line.capStyle));
        drawn->setPenJoinStyle(Qt::PenJoinStyle(line.joinStyle));
        // Returns instead of breaking, so a line gets neither an action nor a media link.
        return;
    }
    default:
        return;
    }
    // Both calls can set the object's hyperlink. Media runs second, so where an item has both, its
    // link is the last one set.
    applyAction(object, index, item);
    applyMedia(object, item);
}

void UlvekAdaptor::applyAction(BObject *object, int index, const Item &item)
{
    if (!item.action || !item.action->record)
        return;
    const ActionRecord &action = *item.action;
    const qint16 kind = action.record->kind;
    if (kind == kNavigationKind) {
        const int n = int(pageRecords.size());
        int target = -1;
        // A target of -1 means no link, for an unknown value or a move that leads nowhere. On the
        // last of 5 pages (index 4), 260 gives 0 and 90 gives 3, while 261 and 91 give none.
        switch (action.value20004) {
        case 260:
            target = index > 0 ? 0 : -1;
            break;
        case 261:
            target = n >= 2 && index != n - 1 ? n - 1 : -1;
            break;
        case 91:
            target = index + 1 < n ? index + 1 : -1;
            break;
        case 90:
            target = index - 1 >= 0 ? index - 1 : -1;
            break;
        default:
            break;
        }
        if (target >= 0)
            object->setHyperlink(QStringLiteral("pos://") + object->objectId() + QLatin1Char(',')
                                 + borderId(kPagePrefix + QString::number(target))
                                 + QStringLiteral(",1"));
        return;
    }
    if (kind != kFlyKind && kind != kEffectKind)
        return;
    int type = NoType;
    int direction = NoDirection;
    if (kind == kFlyKind) {
        // A fly-out leaves towards a side or a corner; the two edge values of the file are
        // taken as the side and the corner that the same values mean when written out.
        static const QMap<int, int> directions
                = {{335, TopLeft},    {336, Top},     {337, TopRight},
                   {338, Left},       {339, TopLeft}, {340, Right},
                   {341, BottomLeft}, {342, Bottom},  {343, BottomRight}};
        if (directions.contains(action.actionType)) {
            type = FlyOut;
            direction = directions.value(action.actionType);
        }
    } else {
        switch (action.actionType) {
        case 3:
        case 4:
            type = FadeOut;
            break;
        case 5:
            type = FadeIn;
            break;
        case 15:
            type = AxisFlip;
            direction = MiddleHorizontal;
            break;
        case 16:
            type = AxisFlip;
            direction = MiddleVertical;
            break;
        default:
            break;
        }
    }
    // Also reached with an action type not listed above; the object then gets an animation with
    // type 0 and direction 0.
    object->createAnimation();
    if (SmartAnimationInterface *animation = object->animation())
        animation->setProperties({{QStringLiteral("smartType"), QString::number(type)},
                                  {QStringLiteral("smartDirection"), QString::number(direction)},
                                  {QStringLiteral("smartSpeed"), QStringLiteral("1")},
                                  {QStringLiteral("smartRepeat"), QStringLiteral("0")},
                                  {QStringLiteral("smartTrigger"), QStringLiteral("0")}});
}

void UlvekAdaptor::applyMedia(BObject *object, const Item &item)
{
    if (!item.media)
        return;
    const MediaRecord &media = *item.media;
    // A web address wins over a local file, which is then not looked at.
    if (media.fileName.startsWith(QLatin1String("http:"))) {
        object->setHyperlink(media.fileName);
        return;
    }
    const QString local = Item::plainFileName(media.localFile);
    if (local.isEmpty())
        return;
    const QString path = QDir(rawFolder).absolutePath() + QLatin1Char('/') + local;
    // The link names the file where it lies in rawFolder, as nothing is copied here; a file that
    // is not there gives no link.
    if (QFileInfo(path).isFile())
        object->setHyperlink(QUrl::fromLocalFile(path).toString());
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
    // Counted from the origin, and the loops run from 0 to one less. With width 800, origin 20 and
    // spacing 40 this is 19, so the last column stands at 740.
    const double columns = stepsBefore(width - originX, sx);
    const double rows = stepsBefore(height - originY, sy);
    float degrees = 0;
    // Mode 2 is a fixed 45 degrees, mode 3 the designer's own angle without its sign; in other
    // modes the grid is upright.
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
        // These sums mirror the loops below and must change with them. A slanted grid also has
        // lines that start on a second edge: at 45 degrees with spacing 40 and height 100, two
        // more start on the left edge, at 40 and 80.
        if (designer.verticalLines)
            elements += columns + (slanted ? multiplesBelow(height, t * sx, false) : 0);
        if (designer.horizontalLines)
            elements += rows + (slanted ? multiplesBelow(width, sy / t, true) : 0);
    }
    // The negated comparison refuses NaN too, and a spacing of zero arrives in a slanted grid as
    // infinity.
    if (!(elements <= maximumGridElements)
        || m_gridElements + elements > maximumImportGridElements) {
        qDebug().noquote() << QStringLiteral("Grid of page %1 not drawn: it would need %2 lines "
                                             "or dots")
                                      .arg(index)
                                      .arg(elements);
        return;
    }
    // A refused grid takes nothing from the allowance, so a smaller one on a later page can still
    // be drawn.
    m_gridElements += elements;

    if (dots) {
        // Zero rows make the product 0 however large the column count is, and that count might not
        // fit the int of the loop below.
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
        // A pen made from a colour is solid, so the style has to be set after it.
        path->setPen(QPen(colour));
        path->setPenStyle(style);
    };
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    // Runs right and down until the nearer of the right and bottom edges. At 45 degrees on an 800
    // by 600 page, a start at (400, 0) ends at (800, 400); a start at (40, 0) would reach 760, so
    // it ends at (640, 600).
    auto downward = [&](float x0, float y0) {
        const float y = y0 + sinA * (width - x0) / cosA;
        if (y <= height)
            line(QPointF(x0, y0), QPointF(width, y));
        else
            line(QPointF(x0, y0), QPointF(x0 + cosA * (height - y0) / sinA, height));
    };
    // The mirror of downward, ending at the right or top edge: at 45 degrees on a page 800 wide,
    // (0, 300) ends at (300, 0).
    auto upward = [&](float x0, float y0) {
        const float y = y0 - sinA * (width - x0) / cosA;
        if (y >= 0)
            line(QPointF(x0, y0), QPointF(width, y));
        else
            line(QPointF(x0, y0), QPointF(x0 + cosA * y0 / sinA, 0));
    };

    // Upright lines end a whole number of steps from the origin, not at the page's edge. With
    // height 600, origin 20 and spacing 40, the verticals end at 580 and the last horizontal is at
    // 540.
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
        // Lines sx apart along the top edge are tan(a) times sx apart down the left edge, so these
        // continue the same family. Counting starts at 1 because 0 would be the corner itself.
        const float k = t * sx;
        for (int l = 1; float(l) * k < height; ++l)
            downward(0, float(l) * k);
    }
    if (designer.horizontalLines) {
        for (int l = 0; l < int(rows); ++l)
            upward(0, float(l) * sy + originY);
        // The same for the rising lines: sy apart on the left edge makes sy / t along the bottom.
        // This one starts at 0, since the rows above stop short of the bottom corner.
        const float q = sy / t;
        for (int r = 0; float(r) * q < width; ++r)
            upward(float(r) * q, height);
    }
}

} // namespace PrometheanImport
