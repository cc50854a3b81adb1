#include "bpage.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "base/idgenerator.h"
#include "base/limitedimagereader.h"
#include "boardviewaccess.h"
#include "bpath.h"
#include "btext.h"
#include "core/settings.h"
#include "imagereader.h"
#include "objectgroup.h"
#include "objectkindregistry.h"
#include "pageshade.h"
#include "picturecache.h"
#include "records/toolselection.h"

#include <QApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {
// Lengths passed to makeUniqueId. Copies ask for two more than newly made pages and objects do.
constexpr int kNewPageIdLength = 4;
constexpr int kCopiedPageIdLength = 6;
constexpr int kNewObjectIdLength = 6;
constexpr int kCopiedObjectIdLength = 8;
const QString kPageIdPrefix = QStringLiteral("page.");
const QString kFileUrlPrefix = QStringLiteral("file:///");

bool isGroup(const BObject *object)
{
    return object->objectType() == ToolSelection::T_GROUP;
}
} // namespace

QSize BPage::s_previewSize(285, 135);

// A given id is taken as it is, without a check against other pages. The generated one is made
// without an isTaken test, so a caller that needs uniqueness within a document has to ensure it.
BPage::BPage(const QString &id)
    : QGraphicsScene(nullptr)
    , m_pageActions(nullptr)
    , m_id(id.isEmpty() ? makePageId(kNewPageIdLength) : id)
{
    initPage();
}

// Builds the source's pending content first, since the copy takes over finished objects and not
// the build function. The copy gets its own page id, and its objects are clones that it owns.
BPage::BPage(const BPage &other)
    : QGraphicsScene(nullptr)
    , m_pageActions(nullptr)
    , m_id(makePageId(kCopiedPageIdLength))
{
    initPage();
    other.buildPendingContent();
    m_preview = other.m_preview;
    m_background = other.m_background;
    m_backgroundRecord = other.m_backgroundRecord;
    // The encoded record is taken along with its valid flag, so an unchanged background needn't be
    // encoded again for the copy.
    m_backgroundRecordValid = other.m_backgroundRecordValid;
    noteDecodedBackground();

    for (BObject *source : other.m_objects) {
        BObject *copy = source->clone();
        if (!copy)
            continue;
        // Tested against the objects copied so far, group children included. A clone whose id is
        // still free here keeps it; only a clash gets a fresh one, and it must get it before
        // addObject puts the id into the index.
        if (objectById(copy->objectId(), true))
            copy->setObjectId(makeObjectId(kCopiedObjectIdLength));
        QGraphicsItem *item = copy->graphicsItem();
        if (item && source->graphicsItem())
            item->setTransform(source->graphicsItem()->transform());
        addObject(copy);
    }

    // Flag and rectangle are set before ensureShade runs. If it can't provide a shade, the
    // rectangle is stored once more, so the copy still holds the source's geometry.
    if (other.m_hasShade) {
        m_hasShade = true;
        m_shadeRect = other.shadeGeometry();
        if (ensureShade()) {
            m_shade->setDesktopMode(false);
            m_shade->setShadeGeometry(other.shadeGeometry());
            m_shade->showShade();
        } else {
            m_shadeRect = other.shadeGeometry();
        }
    }
}

// Every new page shows the same white preview until it is first drawn; sharing one pixmap
// saves an allocation and a fill per page when a long document opens.
QPixmap BPage::blankPreview()
{
    // Allocated once and never deleted, because a static QPixmap would be destroyed at exit, after
    // the application object is gone. Returned copies share its pixels until one of them is
    // painted on.
    static QPixmap *blank = new QPixmap;
    // Also true after s_previewSize has changed: the next page gets a blank of the new size, while
    // pages that already hold the old one keep it.
    if (blank->size() != s_previewSize) {
        *blank = QPixmap(s_previewSize);
        blank->fill(Qt::white);
    }
    return *blank;
}

void BPage::initPage()
{
    m_preview = blankPreview();
    // Pages hold few items that move all the time; queries walk the items instead.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // Read once while the page is constructed. A factor of 1.5, for example, gives a transform
    // that scales both axes by 1.5.
    const double zoom = Settings::instance()->sceneZoomFactor;
    m_viewTransform = QTransform::fromScale(zoom, zoom);
}

// The order of the steps matters: first everything outside that refers to the page lets go, then
// helper items are deleted, then the objects they may point to, and the shade last.
BPage::~BPage()
{
    // A board still showing this page takes back what it placed on it.
    BoardViewAccess::pageDestroyed(this);
    PictureCache::instance()->forget(this);
    cancelBackgroundDecode();
    holdBackgroundPixels(nullptr, 0);
    // The members are emptied before anything is deleted, so code that runs during the deletions
    // and looks up an object finds none instead of one that is half gone. The local copy keeps the
    // pointers for the loops below.
    const QList<BObject *> objects = m_objects;
    m_objects.clear();
    m_index.clear();
    // An object hung under another one's item would go with that item and then again here.
    QSet<QGraphicsItem *> objectItems;
    for (BObject *object : objects) {
        QGraphicsItem *item = object->graphicsItem();
        if (item && item->parentItem())
            item->setParentItem(nullptr);
        if (item)
            objectItems.insert(item);
    }
    // Selection frames and markers on the page keep pointers to its objects and use them when
    // they go: they go first, while the objects still exist.
    for (;;) {
        QGraphicsItem *helper = nullptr;
        // Queried anew after each deletion, because deleting one helper may take others with it
        // and leave dangling pointers in the earlier list.
        const QList<QGraphicsItem *> all = items();
        for (QGraphicsItem *item : all) {
            // Child items are skipped, as they go with their parent. Items of the page's objects
            // are left to the final loop, which deletes them through their objects.
            if (!item->parentItem() && !objectItems.contains(item)) {
                helper = item;
                break;
            }
        }
        if (!helper)
            break;
        delete helper;
    }
    for (BObject *object : objects)
        delete object;
    delete m_shade;
    m_shade = nullptr;
    if (m_eventFilter)
        removeEventFilter(m_eventFilter);
    qCDebug(documentItemsLog).noquote() << "--- Deleted page:" << m_id;
}

QString BPage::makePageId(int length, const std::function<bool(const QString &)> &isTaken)
{
    // The prefix is added before asking, so isTaken sees whole page ids: the candidate "ab12" is
    // tested as "page.ab12". Without a predicate the lambda accepts every candidate.
    const QByteArray suffix = makeUniqueId(length, [&](const QByteArray &candidate) {
        return isTaken && isTaken(kPageIdPrefix + QString::fromLatin1(candidate));
    });
    return kPageIdPrefix + QString::fromLatin1(suffix);
}

// Unique within this page only, but counting the children of groups as well, so that ungrouping
// can't bring up an id handed out here.
QString BPage::makeObjectId(int length) const
{
    return QString::fromLatin1(makeUniqueId(length, [this](const QByteArray &candidate) {
        return objectById(QString::fromLatin1(candidate), true) != nullptr;
    }));
}

// Identity and plain state.

void BPage::setBackground(const PageBackground &background)
{
    // A decode still running belongs to the old picture and must not deliver into the new one. The
    // old picture's pixels are given back before the new ones are recorded.
    cancelBackgroundDecode();
    holdBackgroundPixels(nullptr, 0);
    // Has to be compared before the assignment, after which both keys would be the same.
    const bool newPicture = background.decodedKey() != m_background.decodedKey();
    // Copied whole, so that a picture's stored bytes come with it and its record needn't
    // encode it again.
    m_background = background;
    // Set while a lesson is read, the picture's later decodes spend that lesson's budget. A
    // picture its reader decoded from a file or a record's bytes took its pixels from it, and
    // holds them until it is given back.
    if (std::shared_ptr<DocumentBudget> budget = DocumentBudget::currentShared()) {
        // Multiplied as qint64, since large pictures exceed an int: 50000 by 50000 is
        // 2,500,000,000 pixels, above the limit of 2,147,483,647.
        const QSize size = m_background.decodedSize();
        if (newPicture && m_background.isDecodedFromPacked())
            holdBackgroundPixels(budget, qint64(size.width()) * size.height());
        m_backgroundBudget = std::move(budget);
    }
    invalidateBackgroundRecord();
    noteDecodedBackground();
}

// The cache entry goes in any case, but the pixels return to the budget only if releasePixmap
// reports that it let go of the pixmap. Otherwise they are still in use and stay charged.
void BPage::releaseDecodedBackground()
{
    PictureCache::instance()->forget(this);
    if (m_background.releasePixmap())
        holdBackgroundPixels(nullptr, 0);
}

PageBackground BPage::shownBackground()
{
    if (m_background.isReleased()) {
        decodeBackgroundLater();
        return m_background.standIn();
    }
    // Shown, it becomes the cache's most recent.
    if (m_background.hasPixmap())
        noteDecodedBackground();
    return m_background;
}

// The waiting counterpart of shownBackground, for callers that need the real picture now. It
// cancels a running reader first, so the same picture isn't delivered a second time afterwards.
PageBackground BPage::decodedBackground()
{
    if (m_background.isReleased()) {
        cancelBackgroundDecode();
        // The returned pixmap is dropped; the call is made for its effect on m_background, which
        // is checked next.
        m_background.pixmap();
    }
    if (m_background.hasPixmap())
        noteDecodedBackground();
    return m_background;
}

void BPage::decodeBackgroundLater()
{
    // A preview drawn meanwhile shows the small copy and is drawn again once it arrived.
    notePreviewPictureDecoding(&m_background);
    // One reader at a time is enough. The check comes after the preview note, so a preview drawn
    // while a decode is already running is noted too.
    if (m_backgroundReader)
        return;
    const QSize shown = LimitedImageReader::screenSize(m_background.packedSize());
    {
        // The reader takes the budget of the scope it is made in.
        const DocumentBudget::Scope budgetScope(m_backgroundBudget);
        m_backgroundReader = new ImageReader(QString(), shown);
    }
    // The lambda captures this pointer and not the member, so that adoptDecodedBackground can tell
    // which reader is reporting even after m_backgroundReader has changed. Source and connection
    // are in place before start, so no result can be missed.
    ImageReader *reader = m_backgroundReader;
    reader->setSourceBytes(m_background.packedBytes());
    reader->setDecodedToShow(true);
    connect(reader, &ImageReader::image, this,
            [this, reader](const QImage &decoded) { adoptDecodedBackground(reader, decoded); });
    reader->start();
}

void BPage::adoptDecodedBackground(ImageReader *reader, const QImage &image)
{
    // A result of a reader that was cancelled or replaced meanwhile; that reader was released when
    // it was dropped.
    if (reader != m_backgroundReader)
        return;
    m_backgroundReader = nullptr;
    reader->disconnect(this);
    const std::shared_ptr<DocumentBudget> budget = reader->budget();
    // Must be taken before release, because a reader gives pixels that nobody claimed back to the
    // budget. From here on the page answers for them: it either holds them or returns them itself.
    const qint64 reserved = reader->takeReservedPixels();
    reader->release();
    notePreviewPictureArrived(&m_background);
    if (!m_background.adoptDecoded(image)) {
        // Refused by the budget: the small copy goes on standing in.
        if (budget && reserved > 0)
            budget->releasePixels(reserved);
        return;
    }
    // The charge passes from the reader to the page without being returned in between, so the
    // budget keeps counting pixels that are in memory.
    holdBackgroundPixels(budget, reserved);
    noteDecodedBackground();
    const QList<QGraphicsView *> shownIn = views();
    for (QGraphicsView *view : shownIn)
        BoardViewAccess::applyViewBackground(view, m_background);
}

void BPage::cancelBackgroundDecode()
{
    if (!m_backgroundReader)
        return;
    // Released unclaimed, the reader gives its pixels back to the budget as it goes.
    m_backgroundReader->disconnect(this);
    m_backgroundReader->release();
    m_backgroundReader = nullptr;
    // Ends the wait that decodeBackgroundLater announced to the preview, although no picture came.
    notePreviewPictureArrived(&m_background);
}

// Replaces the page's charge but reserves nothing: the caller must already have taken the pixels
// from the budget. If 2,073,600 pixels (1920 by 1080) are held and 307,200 (640 by 480) are
// passed, the first number is returned and the second recorded. A null budget or a count of zero
// just returns what was held; m_backgroundBudget itself stays set, as decodeBackgroundLater uses
// it for later decodes.
void BPage::holdBackgroundPixels(std::shared_ptr<DocumentBudget> budget, qint64 pixels)
{
    if (m_backgroundBudget && m_backgroundPixels > 0)
        m_backgroundBudget->releasePixels(m_backgroundPixels);
    m_backgroundPixels = 0;
    if (!budget || pixels <= 0)
        return;
    m_backgroundBudget = std::move(budget);
    m_backgroundPixels = pixels;
}

// Brings the cache in line with the background: decoded pixels are entered, or moved up, under
// this page with their size, and a background without any loses its entry. Call it after each
// change to the pixmap.
void BPage::noteDecodedBackground()
{
    const qint64 bytes = m_background.decodedBytes();
    if (bytes > 0)
        PictureCache::instance()->touch(this, bytes);
    else
        PictureCache::instance()->forget(this);
}

void BPage::setBackgroundProperties(const BProperties &properties)
{
    applyBackgroundRecord(properties, true);
}

int BPage::sceneWidth() const
{
    // Cuts off the fraction: a width of 1919.8 gives 1919.
    return static_cast<int>(sceneRect().width());
}

int BPage::sceneHeight() const
{
    return static_cast<int>(sceneRect().height());
}

// Puts an item into the scene only. It isn't entered in m_objects, so object queries don't find
// it, and the destructor treats it as a helper if it has no parent.
void BPage::addGraphicsItem(QGraphicsItem *item)
{
    if (item)
        addItem(item);
}

// Items of other scenes are left alone, since removeItem only accepts its own. The item isn't
// deleted; the caller owns it afterwards.
void BPage::removeGraphicsItem(QGraphicsItem *item)
{
    if (item && item->scene() == this)
        removeItem(item);
}

void BPage::installEventFilterOn(QObject *filter)
{
    installEventFilter(filter);
    // Only the filter installed last is remembered, and it is the one the destructor removes.
    m_eventFilter = filter;
}

void BPage::removeEventFilterIfAny(QObject *filter)
{
    if (!filter)
        return;
    removeEventFilter(filter);
    if (m_eventFilter == filter)
        m_eventFilter = nullptr;
}

// Objects.

void BPage::setPendingContent(std::function<void(BPage *)> build, int objects)
{
    // Stores the function without running it; a later call replaces one that hasn't run yet.
    m_pendingContent = std::move(build);
    m_pendingObjects = objects;
}

// Const because const queries such as objectById trigger it. The build may call addObject and
// lookups freely, as by then the page counts as having nothing pending.
void BPage::runPendingContent() const
{
    // Taken out first: whatever the build asks of the page must not start it again.
    const std::function<void(BPage *)> build = std::move(m_pendingContent);
    // Set explicitly, since a moved-from std::function is left in an unspecified state and might
    // still look callable.
    m_pendingContent = nullptr;
    m_previewOwed = true;
    build(const_cast<BPage *>(this));
}

// Takes ownership, and null is ignored. The object must not be on the page already, as it would be
// listed, and later deleted, twice. With a topmost z-value of 7 it is placed at 8, in front of the
// others. An id that is already in use is accepted; lookups then return the first object with it.
void BPage::addObject(BObject *object)
{
    if (!object)
        return;
    buildPendingContent();
    // The new object's own z-value does not count: the top is that of the others.
    const double z = topZValue() + 1;
    m_objects.append(object);
    indexObject(object);
    QGraphicsItem *item = object->graphicsItem();
    if (item)
        item->setZValue(z);
    noteZValue(z);
    object->setPageId(m_id);
    if (item && item->scene() != this)
        addItem(item);
    // Comes last, when the object is listed, indexed, stacked and in the scene, so that it can
    // rely on its page.
    object->addedToPage();
}

// With destroy unset the object only leaves the list, the index and the z bookkeeping: its item
// stays in the scene and the caller becomes the owner. takeObject is the variant that takes the
// item out too. Returns false for an object that isn't on the page.
bool BPage::removeObject(BObject *object, bool destroy)
{
    buildPendingContent();
    const int index = m_objects.indexOf(object);
    if (index < 0) {
        qDebug() << "Error: removing object not on page.";
        return false;
    }
    m_objects.removeAt(index);
    unindexObject(object);
    QGraphicsItem *item = object->graphicsItem();
    if (item)
        forgetZValue(item->zValue());
    if (!destroy)
        return true;

    // Mind map and lock are dealt with while the object still exists, since both calls need it.
    if (object->objectType() == ToolSelection::T_MINDMAP_NODE)
        BoardViewAccess::forgetMindMap(object);
    BoardViewAccess::changeLock(object, false);
    // Read before the item leaves the scene; it is needed for the repaint after the object has
    // been deleted.
    const QRectF area = item ? item->sceneBoundingRect() : QRectF();
    if (item && item->scene() == this)
        removeItem(item);
    delete object;
    update(area);
    return true;
}

// Finds top-level objects only. The id of an object inside a group gives false, as removeObject
// couldn't take it out of m_objects.
bool BPage::removeObjectById(const QString &objectId, bool destroy)
{
    BObject *object = objectById(objectId, false);
    return object ? removeObject(object, destroy) : false;
}

// Hands the object and its item over to the caller without deleting either, for instance to put
// them on another page.
void BPage::takeObject(BObject *object)
{
    buildPendingContent();
    const int index = m_objects.indexOf(object);
    if (index < 0) {
        qDebug() << "Object not found!";
        return;
    }
    m_objects.removeAt(index);
    unindexObject(object);
    QGraphicsItem *item = object->graphicsItem();
    if (!item)
        return;
    forgetZValue(item->zValue());
    if (item->scene() == this)
        removeItem(item);
}

// Returns a reference to a member: the live list, which changes as objects come and go, or the
// sorted one, which the next call with byZ overwrites. Copy it before changing the page in a loop.
// Objects with equal z-values come in no fixed order, as std::sort isn't stable.
const QList<BObject *> &BPage::objects(bool byZ)
{
    buildPendingContent();
    if (!byZ)
        return m_objects;
    m_objectsByZ = m_objects;
    std::sort(m_objectsByZ.begin(), m_objectsByZ.end(), zValueLessThan);
    return m_objectsByZ;
}

void BPage::markBuiltObjectsReported()
{
    // Pending content is left unbuilt here, unlike in the other object functions: objects that
    // don't exist yet have nothing to mark.
    if (hasPendingContent())
        return;
    for (BObject *object : qAsConst(m_objects)) {
        if (!object->wasReported())
            object->markReported();
    }
}

QList<BObject *> BPage::objectList(bool sortByZ, bool withGroupChildren) const
{
    buildPendingContent();
    QList<BObject *> result = m_objects;
    // The group count spares pages without groups the walk. Children are appended after all
    // top-level objects, and the groups themselves stay in the list.
    if (withGroupChildren && m_groupCount > 0) {
        for (BObject *object : m_objects) {
            ObjectGroup *group = isGroup(object) ? ObjectGroup::of(object) : nullptr;
            if (group)
                result.append(group->allChildren());
        }
    }
    if (sortByZ)
        std::sort(result.begin(), result.end(), zValueLessThan);
    return result;
}

// Looks in the index first and then, if asked to, through the groups, whose children aren't
// indexed. Returns null if nothing matches.
BObject *BPage::objectById(const QString &objectId, bool withGroupChildren) const
{
    buildPendingContent();
    if (!m_indexValid)
        rebuildIndex();
    BObject *found = m_index.value(objectId);
    // The id of an indexed object may have changed since. If an object entered as "a" is now
    // called "b", a lookup of "a" finds it, sees the mismatch and rebuilds, after which "a" gives
    // null or another object that really has that id.
    if (found && found->objectId() != objectId) {
        rebuildIndex();
        found = m_index.value(objectId);
    }
    if (found || !withGroupChildren || m_groupCount == 0)
        return found;
    for (BObject *object : m_objects) {
        ObjectGroup *group = isGroup(object) ? ObjectGroup::of(object) : nullptr;
        if (!group)
            continue;
        const QList<BObject *> children = group->allChildren();
        for (BObject *child : children) {
            if (child->objectId() == objectId)
                return child;
        }
    }
    return nullptr;
}

void BPage::indexObject(BObject *object)
{
    // Counted even while the index is invalid, because objectList reads the count without
    // rebuilding.
    if (isGroup(object))
        ++m_groupCount;
    if (!m_indexValid)
        return;
    // The first object with an id keeps the entry, the same choice rebuildIndex makes by walking
    // the list in order. Later ones only set the flag, which unindexObject needs.
    const auto it = m_index.constFind(object->objectId());
    if (it == m_index.constEnd())
        m_index.insert(object->objectId(), object);
    else if (it.value() != object)
        m_duplicateIds = true;
}

// The object must already be out of m_objects, or the next rebuild would enter it again. If A and
// B share an id and A is removed, the index is only marked invalid, and the next lookup rebuilds
// it and finds B.
void BPage::unindexObject(BObject *object)
{
    if (isGroup(object))
        --m_groupCount;
    if (!m_indexValid)
        return;
    const auto it = m_index.find(object->objectId());
    if (it == m_index.end() || it.value() != object || m_duplicateIds) {
        // Another object may now be the first with this id, or the id changed on the way.
        m_indexValid = false;
        return;
    }
    m_index.erase(it);
}

// Recomputes index, duplicate flag and group count from m_objects alone, so it also clears a
// duplicate flag whose cause has been removed. Const, as lookups call it when needed.
void BPage::rebuildIndex() const
{
    m_index.clear();
    m_duplicateIds = false;
    m_groupCount = 0;
    for (BObject *object : m_objects) {
        if (isGroup(object))
            ++m_groupCount;
        if (m_index.contains(object->objectId()))
            m_duplicateIds = true;
        else
            m_index.insert(object->objectId(), object);
    }
    m_indexValid = true;
}

// Creation helpers.

BObject *BPage::finishPathHelper(BObject *object)
{
    // The cast is unchecked, so only a BPath may be passed. The path is finished before addObject
    // puts it into the scene.
    static_cast<BPath *>(object)->finishDrawing();
    addObject(object);
    return object;
}

BObject *BPage::addDot(const QPointF &center, float radius, const QString &objectId)
{
    auto *dot = new BPath(ToolSelection::T_SHAPE_CIRCLE,
                          objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId,
                          BoardViewAccess::controller(), ToolSelection::instance());
    const float diameter = radius * 2.0f;
    // The square around the circle: centre (100, 50) and radius 10 give a rectangle at (90, 40),
    // 20 wide and 20 high.
    dot->makeCircle(
            QRectF(center.x() - diameter / 2, center.y() - diameter / 2, diameter, diameter));
    return finishPathHelper(dot);
}

BObject *BPage::addEllipse(const QPointF &center, double radiusX, double radiusY,
                           const QString &objectId)
{
    auto *ellipse = new BPath(ToolSelection::T_SHAPE_ELLIPSE,
                              objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId,
                              BoardViewAccess::controller(), ToolSelection::instance());
    // The radii are half the sides: centre (100, 50) with radii 30 and 10 gives a rectangle at
    // (70, 40), 60 by 20.
    ellipse->makeEllipse(
            QRectF(center.x() - radiusX, center.y() - radiusY, 2 * radiusX, 2 * radiusY));
    return finishPathHelper(ellipse);
}

BObject *BPage::addLine(const QRectF &rect, const QString &objectId)
{
    auto *line = new BPath(ToolSelection::T_LINE_LINE,
                           objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId,
                           BoardViewAccess::controller(), ToolSelection::instance());
    line->makeLine(rect, false);
    return finishPathHelper(line);
}

BObject *BPage::addPath(const QVector<QPointF> &points, const QString &objectId)
{
    auto *path = new BPath(ToolSelection::T_LINE_LINE,
                           objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId,
                           BoardViewAccess::controller(), ToolSelection::instance());
    path->setPoints(points);
    return finishPathHelper(path);
}

BObject *BPage::addPolygon(const QVector<QPointF> &points, const QString &objectId)
{
    auto *polygon = new BPath(ToolSelection::T_SHAPE_POLYGON,
                              objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId,
                              BoardViewAccess::controller(), ToolSelection::instance());
    // Drawn as an outline only, without a fill.
    polygon->setBrush(QBrush(Qt::NoBrush));
    polygon->setPolygon(points);
    return finishPathHelper(polygon);
}

BObject *BPage::addRectangle(const QRectF &rect, const QString &objectId)
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE,
                                objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId,
                                BoardViewAccess::controller(), ToolSelection::instance());
    rectangle->makeRectangle(rect);
    return finishPathHelper(rectangle);
}

BObject *BPage::addShapePath(const QPainterPath &path, const QString &objectId)
{
    auto *shape = new BPath(ToolSelection::T_SHAPE,
                            objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId,
                            BoardViewAccess::controller(), ToolSelection::instance());
    shape->setBoundedPath(path);
    return finishPathHelper(shape);
}

BObject *BPage::addText(const QRectF &rect, const QString &html, const QString &objectId)
{
    auto *text = new BText(rect, html,
                           objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId);
    addObject(text);
    return text;
}

BObject *BPage::addTextLine(const QString &html, const QString &objectId)
{
    const QFontMetricsF metrics(QApplication::font());
    // The box starts at the scene's origin and its sides are cut to whole units, so a measured
    // width of 83.7 becomes 83.
    const QRectF box(0, 0, std::trunc(metrics.horizontalAdvance(html)),
                     std::trunc(metrics.height()));
    return addText(box, html, objectId);
}

// Shared by addImage and addMultimedia: the registry supplies the functions that create the object
// and load its file. Returns null, with the page's objects unchanged, if the type has no such
// functions, the object can't be built or the file is refused.
BObject *BPage::buildForFile(int type, const QRectF &rect, const QString &fileName,
                             const QString &objectId, bool threaded, bool fileUrls)
{
    qDebug("adding %s", qPrintable(fileName));
    const ObjectKindRegistry::Kind *registered = ObjectKindRegistry::instance()->kind(type);
    if (!registered || !registered->build || !registered->loadFile) {
        qDebug() << "Error: no object kind loads files of type" << ToolSelection::toolName(type);
        return nullptr;
    }
    // Copied, so that the loadFile call further down doesn't depend on the registry's entry still
    // being in place after build has run.
    const ObjectKindRegistry::Kind kind = *registered;
    ObjectKindRequest request;
    request.type = type;
    request.id = objectId.isEmpty() ? makeObjectId(kNewObjectIdLength) : objectId;
    request.page = this;
    request.controller = BoardViewAccess::controller();
    request.toolSelection = ToolSelection::instance();
    BObject *object = kind.build(request);
    if (!object)
        return nullptr;

    // A file URL names a local file; anything else is taken as the path it is.
    QString path = fileName;
    // toLocalFile also decodes escapes, so a URL ending in a%20b.png becomes a path ending in "a
    // b.png".
    if (fileUrls && fileName.startsWith(kFileUrlPrefix))
        path = QUrl(fileName).toLocalFile();
    // Loaded before it is added: an object that fails isn't in the list or index yet and can
    // simply be deleted.
    if (!kind.loadFile(object, rect, path, threaded)) {
        delete object;
        return nullptr;
    }
    addObject(object);
    return object;
}

BObject *BPage::addImage(const QRectF &rect, const QString &fileName, const QString &objectId,
                         bool threaded)
{
    return buildForFile(ToolSelection::T_IMAGE, rect, fileName, objectId, threaded, true);
}

BObject *BPage::addMultimedia(const QRectF &rect, const QString &fileName, const QString &objectId)
{
    // The media player takes file URLs as they are.
    return buildForFile(ToolSelection::T_MULTIMEDIA, rect, fileName, objectId, false, false);
}

#include "moc_bpage.cpp"
