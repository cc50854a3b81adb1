/*
 * Turns the applied part of a document's undo history into a sequential group of property steps
 * and plays them on the page's own objects. extractChanges pairs old and new records,
 * addChangeSteps and addEraserStep derive steps from them, and makeStep drops those whose values
 * do not parse. On the way it keeps the first and the current record of the objects, which the
 * restore methods put back on the page. While the group runs, values arrive in
 * itemAnimationUpdate, which writes them to the object found by id. Call extractChanges before
 * start, because an empty group makes start give up instead of playing.
 */
#include "bobjectanimation.h"

#include "base/datastreamcodec.h"
#include "bpropertyanimation.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "records/toolselection.h"

#include <QColor>
#include <QDebug>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QSequentialAnimationGroup>
#include <QSignalBlocker>
#include <QTransform>
#include <QUndoStack>

#include <cmath>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kPageId = QStringLiteral("pageId");
const QString kDeleteObject = QStringLiteral("deleteObject");
const QString kCreationTime = QStringLiteral("animationCreationTime");
const QString kTimestamp = QStringLiteral("timestamp");
const QString kHtmlText = QStringLiteral("htmlText");
const QString kHtmlStates = QStringLiteral("animationHtmlStates");
const QString kEraserParent = QStringLiteral("animationEraserParent");
const QString kTransform = QStringLiteral("transform");
const QString kPath = QStringLiteral("path");
const QString kPixmap = QStringLiteral("pixmap");
const QString kFileSource = QStringLiteral("fileSource");
// Flags travel in records as text, so a set flag is compared with "1" rather than with a bool.
const QString kOne = QStringLiteral("1");
// Bookkeeping keys describe the change or the object rather than something visible, so both
// addChangeSteps and makeStep refuse them.
const QStringList kNoStepKeys{kCreationTime, kObjectId, kObjectType, kPageId,
                              QStringLiteral("isCurrentUndo")};
constexpr int kDeletionMs = 100;
constexpr int kEraserMs = 500;
constexpr int kImageMs = 500;
constexpr int kFileSourceMs = 200;
// Time per segment; parseValues multiplies it by the number of segments for a newly drawn line.
constexpr int kLineSegmentMs = 250;
// Limits for the pause measured between two timestamps: a gap of 120 ms plays as 500, 600 stays
// 600 and 3000 plays as 750.
constexpr int kShortestGapMs = 500;
constexpr int kLongestGapMs = 750;
} // namespace

BObjectAnimation::BObjectAnimation(BPage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_group(new QSequentialAnimationGroup(this))
{
    // The group is a child of this object and owns the steps added to it, so deleting the replay
    // deletes them too.
    connect(m_group, &QSequentialAnimationGroup::finished, this,
            &BObjectAnimation::itemAnimationFinished);
}

BObjectAnimation::~BObjectAnimation() = default;

// Counts the steps that survived parsing; merged erasures of one object count once.
int BObjectAnimation::stepCount() const
{
    return m_group->animationCount();
}

bool BObjectAnimation::isRunning() const
{
    return m_group->state() == QAbstractAnimation::Running;
}

bool BObjectAnimation::isPaused() const
{
    return m_group->state() == QAbstractAnimation::Paused;
}

// Saves the final records, builds steps from the commands in order, and leaves the page in its
// final state again. An empty id list stands for the objects now on the page, so an object that is
// no longer there gets no steps in that case.
void BObjectAnimation::extractChanges(QUndoStack *stack, QStringList objectIds)
{
    if (!stack || !m_page)
        return;
    if (objectIds.isEmpty()) {
        for (BObject *object : m_page->objects())
            objectIds.append(object->objectId());
    }
    qDebug() << "Extracting changes for BObjectAnimation. Objects:" << objectIds;
    m_stack = stack;
    m_removedObjectIds.clear();
    m_objectIds = objectIds;

    for (BObject *object : m_page->objects()) {
        if (!m_objectIds.contains(object->objectId()))
            continue;
        object->clearTrackedProperties();
        // The current state is recorded before a scratch card is hidden; restoreFinalSettings
        // shows the card again at the end.
        m_finalRecords.append(object->properties(0));
        if (object->objectType() == ToolSelection::T_SCRATCHCARD && object->graphicsItem())
            object->graphicsItem()->hide();
    }

    QStringList withInitial;
    m_lastPaths.clear();
    // index() counts the applied commands, so undone changes are left out: with 10 commands and an
    // index of 7, commands 0 to 6 are read. Commands of another class are passed over.
    for (int i = 0; i < stack->index(); ++i) {
        const auto *command = dynamic_cast<const BObjectListUndo *>(stack->command(i));
        if (!command)
            continue;
        const BPropertiesList undoRecords = command->undoProperties();
        const BPropertiesList redoRecords = command->redoProperties();
        if (redoRecords.isEmpty())
            continue;
        for (const BProperties &redo : redoRecords) {
            if (redo.value(kPageId) != m_page->id())
                continue;
            const QString id = redo.value(kObjectId);
            if (id.isEmpty() || !m_objectIds.contains(id))
                continue;
            // The first redo record met for an object becomes the state a replay starts from; the
            // same record still goes on to produce steps.
            if (!withInitial.contains(id)) {
                withInitial.append(id);
                m_initialRecords.append(redo);
            }
            // Stays empty when the command holds no old record of this object; addChangeSteps then
            // treats its keys as new.
            BProperties undo;
            for (const BProperties &candidate : undoRecords) {
                if (candidate.value(kObjectId) == id) {
                    undo = candidate;
                    break;
                }
            }
            addChangeSteps(undo, redo);
        }
        // The outlines an eraser later cuts are the last ones recorded for their objects.
        for (const BProperties &redo : redoRecords) {
            // Filled after the command's own steps are built, so an eraser in this command is
            // subtracted from the outline recorded before it.
            if (redo.value(kPageId) == m_page->id() && !redo.value(kPath).isEmpty())
                m_lastPaths.insert(redo.value(kObjectId), redo.value(kPath));
        }
    }
    m_lastPaths.clear();
    qDebug() << "Creating animation. Undo count:" << stack->count()
             << "animation count:" << m_group->animationCount();
    restoreFinalSettings();
}

// Turns one object's change into at most one step per key. An eraser record goes to addEraserStep
// instead, because what it changes on screen is another object.
void BObjectAnimation::addChangeSteps(const BProperties &oldRecord, const BProperties &newRecord)
{
    if (!newRecord.value(kEraserParent).isEmpty()) {
        addEraserStep(newRecord);
        return;
    }
    const QString id = newRecord.value(kObjectId);
    const QString type = newRecord.value(kObjectType);
    // An old record flagged as deleted means that this change brought the object into being. A
    // table is kept out, so its keys are treated like those of a later change.
    const bool created = oldRecord.value(kDeleteObject) == kOne && type != QLatin1String("T_TABLE");

    int duration = 0;
    // A recorded creation time wins over the timestamps. With neither, the duration stays 0 and
    // the step takes effect at once, unless its key or kind sets a time of its own.
    if (newRecord.contains(kCreationTime)) {
        duration = newRecord.value(kCreationTime).toInt();
        if (duration == 0 && type == QLatin1String("T_LINE_LINE"))
            duration = kLineSegmentMs;
    } else if (newRecord.contains(kTimestamp) && oldRecord.contains(kTimestamp)) {
        const qint64 gap = newRecord.value(kTimestamp).toLongLong()
                           - oldRecord.value(kTimestamp).toLongLong();
        duration = static_cast<int>(qBound<qint64>(kShortestGapMs, gap, kLongestGapMs));
    }

    // Three fields with the deletion flag among them make a plain deletion. The start and end
    // texts differ because parseValues refuses equal ones.
    if (newRecord.size() == 3 && newRecord.value(kDeleteObject) == kOne) {
        if (auto *step = makeStep(id, kDeleteObject, QStringLiteral("0.0"), QStringLiteral("1.0"),
                                  kDeletionMs, QString(), false))
            appendStep(step);
        return;
    }

    const bool image = type == QLatin1String("T_IMAGE");
    const bool shape3d = type.contains(QLatin1String("T_3DSHAPE"));
    BPropertyAnimation *lastOfChange = nullptr;
    for (auto it = newRecord.cbegin(); it != newRecord.cend(); ++it) {
        const QString &key = it.key();
        if (kNoStepKeys.contains(key) || key == kHtmlStates)
            continue;
        int stepDuration = duration;
        QString stepKey = key;
        // What a creation animates depends on the kind: an image its keys except the pixmap, a 3D
        // shape just its transform, other objects just their path. When the creation is the
        // object's first record, the remaining properties come with the initial settings.
        if (image) {
            stepDuration = kImageMs;
            if (key == kPixmap)
                continue;
            if (key == kFileSource)
                stepDuration = kFileSourceMs;
        } else if (shape3d) {
            if (created && key != kTransform)
                continue;
        } else if (created && key != kPath) {
            continue;
        }
        if (key == kTimestamp)
            continue;
        // Fresh makes parseValues ignore the old value and start from a blank one, such as an
        // empty path. It also holds when the old record was that of a deleted object.
        const bool fresh = !oldRecord.contains(key) || oldRecord.value(kDeleteObject) == kOne;
        if (!fresh && key == kHtmlText && !oldRecord.contains(kHtmlText))
            stepDuration = 1;
        QString from = oldRecord.value(key);
        // An emptied value falls back to the old one. Apart from text with recorded states,
        // parseValues then refuses the step because both texts are equal.
        QString to = it.value();
        if (to.isEmpty())
            to = from;
        if (from == to && created && !image && key != kHtmlText)
            continue;
        // A file source cannot be blended, so the step carries a progress from 0 to 1, which
        // itemAnimationUpdate uses as opacity.
        if (key == kFileSource) {
            from = QStringLiteral("0.0");
            to = QStringLiteral("1.0");
        }
        // Without an old transform there is nothing to move from. A table or 3D shape then fades
        // in through a pixmap step, and other objects get no transform step.
        if (key == kTransform && from.isEmpty()) {
            if (type == QLatin1String("T_TABLE") || shape3d) {
                stepKey = kPixmap;
                from = QStringLiteral("0.0");
                to = QStringLiteral("1.0");
            } else {
                continue;
            }
        }
        const QString extra = key == kHtmlText ? newRecord.value(kHtmlStates) : QString();
        BPropertyAnimation *step = makeStep(id, stepKey, from, to, stepDuration, extra, fresh);
        if (!step)
            continue;
        // A text object is placed before its text shows.
        const bool placeFirst = key == kTransform && !oldRecord.contains(kHtmlText)
                                && !newRecord.value(kHtmlText).isEmpty();
        // The 1 ms placement is inserted in front of the change's previous step: if that one sits
        // at index 4, the placement takes index 4 and the other moves to 5. Without a previous
        // step it is simply appended.
        if (placeFirst && lastOfChange) {
            step->setDuration(1);
            m_group->insertAnimation(m_group->indexOfAnimation(lastOfChange), step);
            step->setPage(m_page);
        } else {
            appendStep(step);
        }
        lastOfChange = step;
    }
}

// Compares the erased object's last outline with the same outline minus the eraser's and keeps the
// step if the two encoded texts differ. The new step takes over the eraser ids of earlier ones and
// goes to the end of the group, so the fade plays at the latest erasure.
void BObjectAnimation::addEraserStep(const BProperties &eraserRecord)
{
    const QString parentId = eraserRecord.value(kEraserParent);
    const QString eraserId = eraserRecord.value(kObjectId);
    const QPainterPath parent = pathFromBase64(m_lastPaths.value(parentId));
    const QPainterPath eraser = pathFromBase64(eraserRecord.value(kPath));
    const QString from = pathToBase64(parent);
    const QString to = pathToBase64(parent.subtracted(eraser));
    qDebug() << "Creating animation" << parentId << kEraserParent << kEraserMs;
    auto *step = new BPropertyAnimation(parentId, kEraserParent, from, to, kEraserMs);
    step->setPage(m_page);
    // The step belongs to no group yet, so a refusal has to delete it here. An object with an
    // empty outline is refused as well.
    if (parent.isEmpty() || !step->parseValues(true)) {
        qDebug() << "Could not successfully parse eraser animation" << parentId << eraserId;
        delete step;
        return;
    }
    step->addEraserObjectIds({eraserId});
    // The erasures of one object make one step; its deletion shows through the fading.
    for (int i = m_group->animationCount() - 1; i >= 0; --i) {
        // Running backwards keeps the indexes still to be visited valid while steps are taken out.
        // removeAnimation hands ownership back to the caller, hence the delete after it.
        auto *earlier = static_cast<BPropertyAnimation *>(m_group->animationAt(i));
        if (earlier->objectId() != parentId)
            continue;
        if (earlier->propertyName() == kDeleteObject) {
            m_group->removeAnimation(earlier);
            delete earlier;
        } else if (earlier->propertyName() == kEraserParent) {
            // Earlier ids come first: a step for erasers a and b followed by a new one for c gives
            // a, b, c.
            QStringList merged = earlier->eraserObjectIds();
            for (const QString &id : step->eraserObjectIds()) {
                if (!merged.contains(id))
                    merged.append(id);
            }
            step->setEraserObjectIds(merged);
            m_group->removeAnimation(earlier);
            delete earlier;
        }
    }
    appendStep(step);
}

// Builds and checks one step. Null means there is nothing to play; a returned step belongs to the
// caller until it is added to the group.
BPropertyAnimation *BObjectAnimation::makeStep(const QString &objectId, const QString &key,
                                               const QString &from, const QString &to, int duration,
                                               const QString &extra, bool fresh)
{
    if (objectId.isEmpty() || kNoStepKeys.contains(key))
        return nullptr;
    qDebug() << "Creating animation" << objectId << key << duration;
    auto *step = new BPropertyAnimation(objectId, key, from, to, duration, extra);
    // The page must be set before parseValues, which looks the object up there to learn its tool.
    step->setPage(m_page);
    if (!step->parseValues(fresh)) {
        qDebug() << "Could not successfully parse animation values:" << objectId << key << duration
                 << from.left(64) << to.left(64);
        delete step;
        return nullptr;
    }
    return step;
}

void BObjectAnimation::appendStep(BPropertyAnimation *step)
{
    m_group->addAnimation(step);
}

// Plays from the beginning, or carries on if paused. With no page or no steps it emits toBeDeleted
// and schedules its own deletion, so callers must not hold on to the pointer after that.
void BObjectAnimation::start()
{
    if (isPaused()) {
        resume();
        return;
    }
    if (!m_page || m_group->animationCount() == 0) {
        qDebug() << "Could not start an animation! Page:" << !m_page.isNull()
                 << "animation count:" << m_group->animationCount();
        emit toBeDeleted();
        deleteLater();
        return;
    }
    for (int i = 0; i < m_group->animationCount(); ++i) {
        auto *step = static_cast<BPropertyAnimation *>(m_group->animationAt(i));
        // The unique connection keeps a second start from delivering each value twice.
        connect(step, &BPropertyAnimation::valueChanged, this,
                &BObjectAnimation::itemAnimationUpdate, Qt::UniqueConnection);
        step->setCurrentTime(0);
    }
    // Comes after the rewinding, because a rewound step may emit a value that shows or changes its
    // object.
    restoreInitialSettings(true);
    m_group->start();
}

// The page keeps whatever the last value showed; the final records are not restored here.
void BObjectAnimation::stop()
{
    m_group->stop();
}

void BObjectAnimation::pause()
{
    if (isRunning())
        m_group->pause();
}

void BObjectAnimation::resume()
{
    if (isPaused())
        m_group->resume();
}

void BObjectAnimation::deleteRemovedObjects()
{
    if (!m_page)
        return;
    for (const QString &id : qAsConst(m_removedObjectIds))
        m_page->removeObjectById(id, true);
}

// Runs when the group reaches its end. A loop of -1 resets the page and plays again without
// emitting animationFinished; with other values the replay ends here.
void BObjectAnimation::itemAnimationFinished()
{
    if (m_loop == -1) {
        restoreInitialSettings(true);
        m_group->start();
        return;
    }
    emit animationFinished();
    // Checked after the signal, since a receiver may have deleted the page.
    if (!m_page)
        return;
    for (BObject *object : m_page->objects()) {
        // The loop covers the whole page, so objects that had no steps become visible too.
        if (QGraphicsItem *item = object->graphicsItem())
            item->show();
        clearBrushProgress(object);
        if (m_removedObjectIds.contains(object->objectId()) && object->graphicsItem())
            object->graphicsItem()->setOpacity(0);
    }
}

// Writes one step's value to its object. The lookup by id is repeated for each value, so an object
// that has left the page meanwhile is passed over.
void BObjectAnimation::itemAnimationUpdate(QVariant newValue, QString propertyName,
                                           QString objectId)
{
    BObject *object = m_page ? m_page->objectById(objectId) : nullptr;
    QGraphicsItem *item = object ? object->graphicsItem() : nullptr;
    if (!item)
        return;
    // Replayed objects are hidden at the start; the first value that arrives brings one on stage,
    // and a deletion step takes it off again.
    if (propertyName == kDeleteObject)
        item->hide();
    else if (!item->isVisible())
        item->show();

    if (propertyName == kPath) {
        if (auto *path = dynamic_cast<BPath *>(object)) {
            QPainterPath value = newValue.value<QPainterPath>();
            if (object->objectType() == ToolSelection::T_PEN_TEXTURE)
                value = QPainterPathStroker().createStroke(value);
            // A paint brush value is just the latest piece from brushPiece, so it is handed over
            // as a step instead of replacing the whole path.
            if (object->objectType() == ToolSelection::T_PEN_PAINT_BRUSH)
                path->animateBrushStep(value);
            else
                path->setPath(value, false);
        }
    } else if (propertyName == QLatin1String("brush")) {
        object->setBrushColor(newValue.value<QColor>());
    } else if (propertyName == QLatin1String("pen")) {
        // A pen step carries either a colour or a width, as parseValues chose, and the value's
        // type tells which.
        if (newValue.userType() == QMetaType::QColor)
            object->setPenColor(newValue.value<QColor>());
        else
            object->setPenWidth(newValue.toInt());
    } else if (propertyName == kTransform) {
        item->resetTransform();
        item->setTransform(newValue.value<QTransform>());
    } else if (propertyName == kHtmlText) {
        if (auto *text = dynamic_cast<BText *>(object))
            text->setHtml(newValue.toString());
    } else if (propertyName == kFileSource || propertyName == kPixmap) {
        // Progress serves as opacity: 0.25 shows the item at a quarter.
        item->setOpacity(newValue.toDouble());
    } else if (propertyName == kEraserParent) {
        // The reverse of a fade-in: a progress of 0.3 leaves an opacity of 0.7.
        item->setOpacity(1.0 - newValue.toDouble());
        // The strokes that cut the object show while it fades.
        if (const auto *step = qobject_cast<const BPropertyAnimation *>(sender())) {
            // sender() yields the step while its signal is being delivered; a direct call of this
            // slot skips this part.
            for (const QString &id : step->eraserObjectIds()) {
                BObject *eraser = m_page->objectById(id);
                if (QGraphicsItem *eraserItem = eraser ? eraser->graphicsItem() : nullptr) {
                    eraserItem->setOpacity(1.0);
                    eraserItem->show();
                }
            }
        }
    }
    item->update();
}

// Accepts null and leaves objects of other kinds alone. With the progress back at 0, brushPiece
// begins at the first element again.
void BObjectAnimation::clearBrushProgress(BObject *object)
{
    auto *brush = dynamic_cast<BPath *>(object);
    if (!brush || brush->objectType() != ToolSelection::T_PEN_PAINT_BRUSH)
        return;
    brush->clearAnimatedPath();
    brush->setDrawProgress(0.0);
}

// Applies the first record of each object. With hide set, the objects then stay out of sight until
// their first step plays.
void BObjectAnimation::restoreInitialSettings(bool hide)
{
    if (!m_page)
        return;
    QString ids;
    for (const BProperties &record : qAsConst(m_initialRecords)) {
        const QString id = record.value(kObjectId);
        BObject *object = m_page->objectById(id);
        if (object && object->graphicsItem())
            object->graphicsItem()->resetTransform();
        // From here on the pointer is what applyProperties returned, which is checked for null
        // before use.
        object = m_page->applyProperties(record);
        // A soft brush paints its pieces again from nothing on every run.
        clearBrushProgress(object);
        if (hide && object && object->graphicsItem()) {
            // An image also waits fully transparent, because its file source step raises the
            // opacity from 0.
            if (object->objectType() == ToolSelection::T_IMAGE)
                object->graphicsItem()->setOpacity(0);
            object->graphicsItem()->hide();
        }
        ids += id + QLatin1Char(' ');
    }
    for (const QString &id : qAsConst(m_removedObjectIds)) {
        BObject *object = m_page->objectById(id);
        if (object && object->graphicsItem())
            object->graphicsItem()->hide();
        clearBrushProgress(object);
    }
    qDebug().noquote() << QStringLiteral("Restoring initial settings for: ") + ids;
}

// Reapplies the records taken when extractChanges began. Objects that have since left the page are
// skipped, not created again.
void BObjectAnimation::restoreFinalSettings()
{
    if (!m_page)
        return;
    QStringList ids;
    for (const BProperties &record : qAsConst(m_finalRecords)) {
        const QString id = record.value(kObjectId);
        BObject *object = m_page->objectById(id);
        if (!object)
            continue;
        if (object->graphicsItem())
            object->graphicsItem()->resetTransform();
        m_page->applyProperties(record);
        if (QGraphicsItem *item = object->graphicsItem()) {
            item->show();
            // Takes back the transparency an image got from the initial settings or from a fade
            // that was cut short.
            if (object->objectType() == ToolSelection::T_IMAGE)
                item->setOpacity(1);
            item->update();
            item->setSelected(false);
        }
        ids.append(id);
    }
    for (const QString &id : qAsConst(m_removedObjectIds)) {
        BObject *object = m_page->objectById(id);
        if (object && object->graphicsItem())
            object->graphicsItem()->hide();
    }
    qDebug() << "Restoring final settings for: " << ids;
}

// Rescales the steps while keeping the relative place both within each step and within the whole
// replay.
void BObjectAnimation::setSpeedMultiplier(double multiplier)
{
    // NaN fails every comparison, so the check asks for a finite value above zero.
    if (!std::isfinite(multiplier) || !(multiplier > 0)) {
        qDebug() << "Replay speed multiplier ignored:" << multiplier;
        return;
    }
    m_speedMultiplier = multiplier;
    // Read before the loop, because the total changes with the durations of the steps.
    const int groupTime = m_group->currentTime();
    const int oldTotal = m_group->totalDuration();
    const double groupFraction = oldTotal > 0 ? double(groupTime) / oldTotal : 0.0;
    const QAbstractAnimation *playing = m_group->currentAnimation();
    for (int i = 0; i < m_group->animationCount(); ++i) {
        auto *step = static_cast<BPropertyAnimation *>(m_group->animationAt(i));
        // Only the step on stage shows its change; the others keep their objects as they are.
        const QSignalBlocker quiet(step == playing ? nullptr : step);
        const int oldDuration = step->duration();
        const double fraction = oldDuration > 0 ? double(step->currentTime()) / oldDuration : 0.0;
        // Taken from the base duration, so repeated calls do not add up: 500 ms becomes 250 at a
        // multiplier of 2 and 1000 at a later 0.5. At 2, a step standing at 200 of 500 ms moves to
        // 100 of 250.
        const int newDuration = static_cast<int>(step->baseDuration() / multiplier);
        step->setDuration(newDuration);
        step->setCurrentTime(static_cast<int>(newDuration * fraction));
    }
    // A group at 600 of 1500 ms continues at 300 of 750. A stopped group has no place to keep.
    if (m_group->state() != QAbstractAnimation::Stopped)
        m_group->setCurrentTime(static_cast<int>(m_group->totalDuration() * groupFraction));
}

// Lists the initial records first, marked as such, and then the steps in playing order, so a
// receiver can set up the page before it replays.
BPropertiesList BObjectAnimation::animationProperties() const
{
    BPropertiesList records;
    // Taken by value, because the mark must not get into the stored record.
    for (BProperties record : m_initialRecords) {
        record.insert(QStringLiteral("initialConditions"), kOne);
        records.append(record);
    }
    for (int i = 0; i < m_group->animationCount(); ++i) {
        const auto *step = static_cast<const BPropertyAnimation *>(m_group->animationAt(i));
        // The duration is the current one, with a speed change already applied. Eraser ids are
        // joined as in a;b.
        records.append({{kObjectId, step->objectId()},
                        {QStringLiteral("propertyName"), step->propertyName()},
                        {QStringLiteral("from"), step->fromText()},
                        {QStringLiteral("to"), step->toText()},
                        {QStringLiteral("animationDuration"), QString::number(step->duration())},
                        {kHtmlStates, step->extraText()},
                        {QStringLiteral("animationEraserObjects"),
                         step->eraserObjectIds().join(QLatin1Char(';'))}});
    }
    return records;
}

#include "moc_bobjectanimation.cpp"
