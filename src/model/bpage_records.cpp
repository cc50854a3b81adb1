/*
 * Turns a page and its background into key and value records, and applies such records to the page
 * and its objects. An object record enters at applyProperties() and goes to applyRecord(), which
 * deletes or updates the object with its id or else has buildObject() make one. Groups and tables
 * call applyRecord() again for the records nested in their own, one level deeper each time; a
 * member is first built as a top-level object and then moved into its owner. The background's
 * record is cached, since encoding a picture is slow, and an incoming record that equals the cache
 * is not applied again.
 */
#include "bpage.h"

#include "base/datastreamcodec.h"
#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "base/keyvaluetext.h"
#include "boardviewaccess.h"
#include "mediapathpolicy.h"
#include "objectgroup.h"
#include "objectkindregistry.h"
#include "pageshade.h"
#include "picturefilestore.h"
#include "records/recordcodec.h"
#include "records/toolselection.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsItem>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {
// Groups and tables carry their members inside their own record; a damaged or hostile record
// must not nest them without end.
constexpr int kMaxRecordNesting = 32;

const QString kPage = QStringLiteral("page");
const QString kPageId = QStringLiteral("pageId");
const QString kPageTitle = QStringLiteral("pageTitle");
const QString kPageGroup = QStringLiteral("pageGroup");
const QString kHasShade = QStringLiteral("hasShade");
const QString kShadeLeft = QStringLiteral("shadeLeft");
const QString kShadeTop = QStringLiteral("shadeTop");
const QString kShadeWidth = QStringLiteral("shadeWidth");
const QString kShadeHeight = QStringLiteral("shadeHeight");
const QString kDeletePage = QStringLiteral("deletePage");
const QString kBackgroundPixmapPath = QStringLiteral("backgroundPixmapPath");
const QString kBackgroundPixmap = QStringLiteral("backgroundPixmap");
// The keys that make a background record whole. The key naming the picture's file is not among
// them and is compared separately in backgroundMatches().
const QStringList kBackgroundKeys{QStringLiteral("backgroundColor"),
                                  QStringLiteral("backgroundGradient"), kBackgroundPixmap,
                                  kBackgroundPixmapPath, QStringLiteral("backgroundStretched")};
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kDeleteObject = QStringLiteral("deleteObject");
const QString kLocked = QStringLiteral("locked");
const QString kZValue = QStringLiteral("zValue");
const QString kAnimationCreationTime = QStringLiteral("animationCreationTime");
const QString kContent = QStringLiteral("content");
const QString kOne = QStringLiteral("1");
const QString kZero = QStringLiteral("0");

// Types that name tools rather than objects: records of them build nothing, silently.
bool buildsNothing(int type)
{
    switch (type) {
    case ToolSelection::T_NONE:
    case ToolSelection::T_SELECTION:
    case ToolSelection::T_PEN:
    case ToolSelection::T_LINE:
    case ToolSelection::T_ERASER:
    case ToolSelection::T_ERASER_LINE:
    case ToolSelection::T_ERASER_SELECTDELETE:
    case ToolSelection::T_ERASER_SCRATCHCARD:
    case ToolSelection::T_CRUISE:
    case ToolSelection::T_CONTEXTMENU:
    case ToolSelection::T_ADD_RECTANGLE:
    case ToolSelection::T_ADD_TRIANGLE:
    case ToolSelection::T_SHAPE_POLYGON:
    case ToolSelection::T_SVG:
    // Mind maps and their lines are rebuilt from their nodes, never from records of their own.
    case ToolSelection::T_MINDMAP:
    case ToolSelection::T_MINDMAP_LINE:
        return true;
    // A type that has no registered kind is not silent: it passes here, builds nothing and is then
    // logged by applyRecord().
    default:
        return false;
    }
}

bool isTopLevel(const BObject *object)
{
    // A member of a group has a parent item; an object without an item does not count as top-level
    // either.
    const QGraphicsItem *item = object->graphicsItem();
    return item && !item->parentItem();
}
} // namespace

// The page record.

BProperties BPage::properties() const
{
    // A copy of the cached background record, so the page's own keys added below do not get into
    // the cache.
    BProperties record = backgroundRecord();
    const QRect shade = shadeGeometry();
    record.insert(kPage, kOne);
    record.insert(kPageId, m_id);
    record.insert(kPageTitle, m_title);
    record.insert(kPageGroup, m_pageGroup);
    record.insert(kHasShade, m_hasShade ? kOne : kZero);
    record.insert(kShadeLeft, QString::number(shade.left()));
    record.insert(kShadeTop, QString::number(shade.top()));
    record.insert(kShadeWidth, QString::number(shade.width()));
    record.insert(kShadeHeight, QString::number(shade.height()));
    return record;
}

BProperties BPage::backgroundRecord() const
{
    // Encoding a background picture is slow, and every page change records every page.
    if (!m_backgroundRecordValid) {
        // This has to come before toProperties(), so that the record can name the picture's file
        // instead of carrying its bytes.
        keepBackgroundInFile();
        m_backgroundRecord = m_background.toProperties();
        m_backgroundRecordValid = true;
    }
    return m_backgroundRecord;
}

void BPage::keepBackgroundInFile() const
{
    if (!m_background.hasPixmap())
        return;
    // A picture kept in a file that the policy refuses is stored again below, because
    // withAllowedBackgroundPath() would drop that file's name when the record is read back.
    const QString kept = m_background.pictureFile();
    if (!kept.isEmpty() && MediaPathPolicy::isAllowed(kept))
        return;
    const QString file = PictureFileStore::keep(m_background.pictureBytes());
    // Not written (a full disk): the record carries the picture itself, as it always could.
    if (file.isEmpty())
        return;
    // What the page shows stays as it is: only where its picture's bytes are held changes.
    const_cast<PageBackground &>(m_background).keepPictureIn(file);
}

BProperties BPage::withAllowedBackgroundPath(const BProperties &record) const
{
    // Only the refused key is removed; colour, gradient and the other keys still apply. A record
    // that loses its picture path has at most four of the five background keys left, so it no
    // longer counts as whole.
    BProperties allowed = record;
    const auto it = record.constFind(kBackgroundPixmapPath);
    // An empty path passes, as does the path the page already has.
    if (it != record.constEnd() && !it.value().isEmpty() && it.value() != m_background.pixmapPath
        && !MediaPathPolicy::isAllowed(it.value())) {
        qDebug() << "Background picture refused, outside the document's folders:" << it.value();
        allowed.remove(kBackgroundPixmapPath);
    }
    const QString pictureKey = PageBackground::pictureFileKey();
    const auto picture = record.constFind(pictureKey);
    if (picture != record.constEnd() && !picture.value().isEmpty()
        && !MediaPathPolicy::isAllowed(picture.value())) {
        qDebug() << "Background picture file refused, outside the document's folders:"
                 << picture.value();
        allowed.remove(pictureKey);
    }
    return allowed;
}

bool BPage::backgroundMatches(const BProperties &record, bool whole) const
{
    // Without a cached record there is nothing cheap to compare with, so the record counts as
    // different and is applied.
    if (!m_backgroundRecordValid)
        return false;
    int present = 0;
    for (const QString &key : kBackgroundKeys) {
        const auto it = record.constFind(key);
        // A missing key says nothing about the background and is no mismatch.
        if (it == record.constEnd())
            continue;
        ++present;
        if (it.value() != m_backgroundRecord.value(key))
            return false;
    }
    // A record that tells the picture names its file, or has none kept in a file.
    const QString pictureKey = PageBackground::pictureFileKey();
    // A missing key reads as an empty value here. A record that carries picture bytes but names no
    // file therefore differs from a cached record that names one.
    if ((record.contains(kBackgroundPixmap) || record.contains(pictureKey))
        && record.value(pictureKey) != m_backgroundRecord.value(pictureKey))
        return false;
    // When whole is false, a record with none of the background keys matches too, so a change of
    // title leaves the picture alone as long as the cache is valid.
    return !whole || present == kBackgroundKeys.size();
}

void BPage::applyBackgroundRecord(const BProperties &record, bool fresh)
{
    const BProperties allowed = withAllowedBackgroundPath(record);
    // Undo and redo hand every page its own background again; decoding and encoding the
    // pictures of all pages for that would stall each step.
    if (backgroundMatches(allowed, fresh))
        return;
    // A fresh background takes defaults for the keys the record lacks; otherwise those keep their
    // present values.
    PageBackground background = fresh ? PageBackground() : m_background;
    background.fromProperties(allowed);
    // A picture decoded from the record while a lesson is read took its pixels from the
    // lesson's budget; one the record left as it was keeps what it held.
    const bool same = background.decodedKey() == m_background.decodedKey();
    const bool decoded = background.decodedBytes() > 0 && !same;
    std::shared_ptr<DocumentBudget> heldBudget = same ? m_backgroundBudget : nullptr;
    const qint64 heldPixels = same ? m_backgroundPixels : 0;
    // The held count reads 0 while setBackground() runs; the amount and its budget, put aside
    // above, are held again after it.
    if (same)
        m_backgroundPixels = 0;
    setBackground(background);
    if (decoded) {
        // The product is taken in 64 bits: 50000 by 50000 pixels is 2500000000, more than a 32-bit
        // int can hold.
        const QSize size = background.decodedSize();
        holdBackgroundPixels(DocumentBudget::currentShared(), qint64(size.width()) * size.height());
    } else if (same) {
        holdBackgroundPixels(std::move(heldBudget), heldPixels);
    }
    // A whole record without a picture, or naming the file its picture was taken from, is a
    // record of the new background already; one carrying a picture's bytes (a lesson of an
    // earlier version) is made again with the picture kept in a file.
    const bool whole = std::all_of(kBackgroundKeys.cbegin(), kBackgroundKeys.cend(),
                                   [&](const QString &key) { return allowed.contains(key); });
    const QString pictureKey = PageBackground::pictureFileKey();
    const QString pictureFile = allowed.value(pictureKey);
    // Asked of the page's background after the record was applied, so the name counts only if the
    // picture was really taken from that file.
    const bool named = !pictureFile.isEmpty() && m_background.pictureFile() == pictureFile;
    const bool bare = allowed.value(kBackgroundPixmapPath).isEmpty()
                      && allowed.value(kBackgroundPixmap).isEmpty();
    if (whole && (named || bare)) {
        // The cache is filled from the record, which spares backgroundRecord() the encoding. Keys
        // are copied one by one because the record may also carry the page's own keys, such as its
        // id and title.
        m_backgroundRecord.clear();
        for (const QString &key : kBackgroundKeys)
            m_backgroundRecord.insert(key, allowed.value(key));
        if (named)
            m_backgroundRecord.insert(pictureKey, pictureFile);
        m_backgroundRecordValid = true;
    }
}

void BPage::setProperties(const BProperties &properties)
{
    // The rectangle is put together from four separate keys, and a key the record lacks counts as
    // 0.
    QRect shade(0, 0, 0, 0);
    // Taken before the loop, since showing the shade there can affect its geometry.
    const QRect previous = shadeGeometry();
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == kPageId) {
            m_id = value;
        } else if (key == kPageTitle) {
            m_title = value;
        } else if (key == kPageGroup) {
            m_pageGroup = value;
        } else if (key == kHasShade) {
            if (value.toInt() == int(m_hasShade))
                continue;
            m_hasShade = value.toInt() != 0;
            // Only the page on view shows or hides its shade now; another page just remembers the
            // flag.
            if (BoardViewAccess::pageInView() != this)
                continue;
            if (m_hasShade)
                showShade();
            else if (m_shade)
                m_shade->hideShade();
        } else if (key == kShadeLeft) {
            // Moving an edge keeps the size and setting the width keeps the left edge, so the keys
            // may come in any order: left 10 and width 200 give a right edge of 209 either way.
            shade.moveLeft(value.toInt());
        } else if (key == kShadeTop) {
            shade.moveTop(value.toInt());
        } else if (key == kShadeWidth) {
            shade.setWidth(value.toInt());
        } else if (key == kShadeHeight) {
            shade.setHeight(value.toInt());
        }
    }
    // Done after the loop, when all four values are in. The shade widget holds the geometry if
    // there is one by now, otherwise the page keeps it.
    if (shade != previous) {
        if (m_shade)
            m_shade->setShadeGeometry(shade);
        else
            m_shadeRect = shade;
    }
    // Not fresh: keys the record lacks keep the page's present background.
    applyBackgroundRecord(properties, false);
}

void BPage::writePropertiesXml(QXmlStreamWriter *writer, const BProperties &properties)
{
    if (!writer)
        return;
    writer->writeStartElement(kPage);
    // Keys become attribute names, so they have to be valid XML names; the writer escapes the
    // values.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        writer->writeAttribute(it.key(), it.value());
    writer->writeEndElement();
}

BProperties BPage::deletePageRecord(const QString &pageId)
{
    return {{kPage, kOne}, {kPageId, pageId}, {kDeletePage, kOne}};
}

// Object records.

BObject *BPage::applyProperties(const BProperties &properties)
{
    // Existing objects must be there before the lookup by id, or a record meant to update one
    // would build a second object with the same id.
    buildPendingContent();
    return applyRecord(properties, 0);
}

BObject *BPage::applyRecord(const BProperties &record, int depth)
{
    const QString id = record.value(kObjectId);
    // A damaged field would reach Qt's painting with values it cannot take; the rest of the
    // page is kept.
    const QString damaged = damagedRecordField(record);
    // The check comes before the lookup, so a damaged record neither updates nor deletes anything.
    if (!damaged.isEmpty()) {
        qWarning().noquote() << "Error: damaged object record skipped:" << id << "field" << damaged;
        return nullptr;
    }
    // Members of groups are searched too, so a record can change or delete an object where it sits
    // inside a group.
    BObject *object = objectById(id, true);
    if (record.value(kDeleteObject) == kOne) {
        qCDebug(documentItemsLog).noquote() << QStringLiteral("Deleting object: ") + id;
        if (object) {
            removeObject(object, true);
            return nullptr;
        }
    } else if (object) {
        updateObject(object, record);
        return object;
    }

    const int type = record.contains(kObjectType)
                             ? ToolSelection::toolFromName(record.value(kObjectType))
                             : -1;
    // Comes before the document's budget is asked, so a record that only names a tool uses up none
    // of it. Updates have returned by then as well.
    if (buildsNothing(type))
        return nullptr;
    // Past what the document being read may hold, the rest of the page is left out.
    if (DocumentBudget *budget = DocumentBudget::current(); budget && !budget->takeObject(this))
        return nullptr;
    buildObject(type, id, record, depth);

    // The object is looked up by the record's id instead of taken from the return value: one that
    // cannot be found under that id counts as not added.
    BObject *built = objectById(id, true);
    if (!built) {
        qDebug().noquote() << QStringLiteral("Error: unable to add object: ") + id;
        return nullptr;
    }
    qCDebug(documentItemsLog).noquote() << "Adding new object:" << built->objectId() << "which is a"
                                        << ToolSelection::toolName(built->objectType());
    // A missing or unreadable time becomes 0.
    built->setAnimationCreationTime(record.value(kAnimationCreationTime).toInt());
    built->setPageId(m_id);
    if (QGraphicsItem *item = built->graphicsItem())
        item->setData(ToolSelection::ID_TODELETE, false);
    return built;
}

void BPage::updateObject(BObject *object, const BProperties &record)
{
    QGraphicsItem *item = object->graphicsItem();
    // Id, type and z-value are noted first, because applying the record may change each of them.
    const QString idBefore = object->objectId();
    const int typeBefore = object->objectType();
    const double zBefore = item ? item->zValue() : 0.0;
    const bool topLevel = isTopLevel(object);

    object->setProperties(record);
    if (item)
        item->update();
    // Only a record that mentions the lock changes it.
    if (record.contains(kLocked))
        BoardViewAccess::changeLock(object, record.value(kLocked).toInt() != 0);

    // The index is built from these values, so it is marked stale and made again at a later
    // lookup.
    if (object->objectId() != idBefore || object->objectType() != typeBefore)
        m_indexValid = false;
    // Members of groups play no part in the page's top. If the top object sinks from 7 to 3,
    // forgetting 7 makes the cache stale; if another rises from 3 to 9, noting 9 is enough.
    if (topLevel && item && record.contains(kZValue)) {
        if (item->zValue() < zBefore)
            forgetZValue(zBefore);
        noteZValue(item->zValue());
    }
}

void BPage::addBuiltObject(BObject *object, const BProperties &record, bool recordFirst)
{
    // With the record applied first, the object already has its final id and type when it joins
    // the page, so the index needs no check afterwards.
    if (recordFirst) {
        object->setProperties(record);
        addObject(object);
        return;
    }
    // Reading the top also makes the cache valid, which the comparison after the record was
    // applied relies on.
    const double topBefore = topZValue();
    addObject(object);
    const QString idBefore = object->objectId();
    const int typeBefore = object->objectType();
    object->setProperties(record);
    if (object->objectId() != idBefore || object->objectType() != typeBefore)
        m_indexValid = false;
    QGraphicsItem *item = object->graphicsItem();
    // Say the others' top is 7 and adding the object raised it to 8. If the record then puts the
    // object at 3, the top goes back to 7; if at 12, it becomes 12. Without this step each object
    // built from a record would lift the top by one.
    if (item && record.contains(kZValue) && m_topZValid && m_topZ == topBefore + 1) {
        // The record moved the new object from the top it was given: the others' top counts.
        m_topZ = topBefore;
        if (isTopLevel(object))
            noteZValue(item->zValue());
    }
}

BObject *BPage::buildObject(int type, const QString &id, const BProperties &record, int depth)
{
    const bool container = type == ToolSelection::T_GROUP || type == ToolSelection::T_TABLE;
    // Containers at depths 0 to 31 are built and one at depth 32 is refused; a plain object at
    // depth 32 is still built, since it cannot nest further.
    if (container && depth >= kMaxRecordNesting) {
        qDebug().noquote() << QStringLiteral("Error: object records nested too deep: ") + id;
        return nullptr;
    }
    if (type == ToolSelection::T_GROUP)
        return buildGroup(id, record, depth);
    if (type == ToolSelection::T_TABLE)
        return buildTable(id, record, depth);

    const ObjectKindRegistry::Kind *kind = ObjectKindRegistry::instance()->kind(type);
    if (!kind || !kind->build)
        return nullptr;
    ObjectKindRequest request;
    request.type = type;
    request.id = id;
    request.record = record;
    request.page = this;
    request.controller = BoardViewAccess::controller();
    request.toolSelection = ToolSelection::instance();
    // Copied: registering another kind while this one builds must not pull it away.
    const ObjectKindRegistry::Kind entry = *kind;
    BObject *object = entry.build(request);
    if (!object)
        return nullptr;
    // The page has the object from here on, and the kind's finish step below sees it on the page
    // with its record applied.
    addBuiltObject(object, record, entry.applyRecordFirst);
    if (entry.finish)
        entry.finish(object, record);
    return object;
}

BObject *BPage::buildGroup(const QString &id, const BProperties &record, int depth)
{
    qCDebug(documentItemsLog) << "++----- BGroup start";
    ObjectKindRequest request;
    request.type = ToolSelection::T_GROUP;
    request.id = id;
    request.record = record;
    request.page = this;
    request.controller = BoardViewAccess::controller();
    request.toolSelection = ToolSelection::instance();
    BObject *object = ObjectKindRegistry::instance()->build(request);
    ObjectGroup *group = ObjectGroup::of(object);
    if (!group) {
        qDebug() << "Error: no group kind is registered that takes children.";
        delete object;
        return nullptr;
    }
    // The group joins the page still empty; its children follow one at a time.
    addBuiltObject(object, record, false);

    // A child's record may name the group itself or one around it. applyRecord() would then return
    // that group, and this list lets the loop recognise and refuse it.
    m_groupsInBuild.append(object);
    // The map is ordered by its number keys, so children join the group in ascending order of
    // those keys.
    const QMap<uint, BProperties> children = ObjectGroup::childRecords(record);
    for (auto it = children.constBegin(); it != children.constEnd(); ++it) {
        // Null stands for a record that was skipped, refused or a deletion; the other children are
        // still read.
        BObject *child = applyRecord(it.value(), depth + 1);
        if (!child)
            continue;
        // Only a top-level object may move into the group: one that sits in another group,
        // or a group being built around it, would be owned twice or contain itself.
        if (!m_objects.contains(child) || m_groupsInBuild.contains(child)) {
            qDebug().noquote() << "Error: group child is not a top-level object:"
                               << child->objectId();
            continue;
        }
        // The child leaves the page's list undeleted before the group takes it, so it never has
        // two owners.
        removeObject(child, false);
        qCDebug(documentItemsLog).noquote()
                << "-- remove group object from scene:"
                << ToolSelection::toolName(child->objectType()) << child->objectId();
        group->addChild(child);
    }
    m_groupsInBuild.removeOne(object);
    qCDebug(documentItemsLog) << "++----- BGroup end";
    return object;
}

BObject *BPage::buildTable(const QString &id, const BProperties &record, int depth)
{
    ObjectKindRegistry *registry = ObjectKindRegistry::instance();
    // Checked before any cell is read, so no content is built that would have no table to go into.
    if (!registry->hasKind(ToolSelection::T_TABLE)
        || !registry->hasKind(ToolSelection::T_TABLECELL))
        return nullptr;

    ObjectKindRequest request;
    request.page = this;
    request.controller = BoardViewAccess::controller();
    request.toolSelection = ToolSelection::instance();

    QList<BObject *> cells;
    // The content is base64 text of a data stream: a 32-bit count, then one string of key and
    // value text for each cell. A count of 1000 with 40 bytes left is taken as 0, and the table is
    // built without cells.
    QDataStream stream(fromBase64Text(record.value(kContent)));
    qint32 count = 0;
    stream >> count;
    // Every cell takes bytes of its own, so a count above the bytes left is damage.
    if (stream.status() != QDataStream::Ok || count < 0
        || count > stream.device()->bytesAvailable()) {
        qDebug() << "Error: table cell count does not fit its data, no cells read:" << count;
        count = 0;
    }
    for (qint32 i = 0; i < count; ++i) {
        QString cellText;
        stream >> cellText;
        // The cells read before the break are kept.
        if (stream.status() != QDataStream::Ok) {
            qDebug() << "Error: table cell data ends early, cells read:" << i;
            break;
        }
        const BProperties cellRecord = parseKeyValueText(cellText);
        BObject *content = nullptr;
        const QString contentText = cellRecord.value(kContent);
        if (!contentText.isEmpty()) {
            // The content may itself be a group or a table, so it counts as one level deeper.
            content = applyRecord(propertiesFromBase64(contentText), depth + 1);
            if (!content) {
                qDebug() << "Error, cell content object is null.";
            } else if (m_objects.contains(content)) {
                // applyRecord() put the content on the page; it is taken off here, undeleted, for
                // the cell to receive.
                takeObject(content);
            } else {
                // An object owned elsewhere on the page cannot become a cell's content too.
                qDebug() << "Table Cell content object error, object not on the list...";
                // Cleared so that the cell does not get it and the failure branch below does not
                // delete an object that has another owner.
                content = nullptr;
            }
        }
        // One request serves all cells and then the table, so each round sets these four fields
        // anew.
        request.type = ToolSelection::T_TABLECELL;
        request.id = cellRecord.value(kObjectId);
        request.record = cellRecord;
        request.content = content;
        BObject *cell = registry->build(request);
        if (!cell) {
            // The content has already left the page and no cell took it, so nothing else would
            // delete it. Deleting null does nothing.
            delete content;
            continue;
        }
        // Cells do not pass through addBuiltObject(), so their record is applied here.
        cell->setProperties(cellRecord);
        cells.append(cell);
    }

    request.type = ToolSelection::T_TABLE;
    request.id = id;
    request.record = record;
    // The request still points at the last cell's content, which must not be handed to the table
    // as well.
    request.content = nullptr;
    request.cells = cells;
    BObject *table = registry->build(request);
    if (!table) {
        // Until a table takes them, the finished cells belong to nobody but this list.
        qDeleteAll(cells);
        return nullptr;
    }
    addBuiltObject(table, record, false);
    return table;
}
