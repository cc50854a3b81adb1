/*
 * Turns an object's state into property records and applies records back to it. properties() sends
 * most values through insertIfChanged(), which compares them with m_lastReported and puts replaced
 * ones into m_previousValues, and takeUndoProperties() hands those out as the undo half of a
 * change. setProperties() does not update these maps itself, so a caller that wants the applied
 * values as the new baseline has to call properties() afterwards. fullProperties() and
 * markReported() replace the baseline as a whole.
 */
#include "bobject.h"

#include "base/documentitemslog.h"
#include "boardviewaccess.h"
#include "records/recordcodec.h"
#include "smartanimationinterface.h"

#include <QDateTime>
#include <QDebug>
#include <QGraphicsItem>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {
const QString kPen = QStringLiteral("pen");
const QString kBrush = QStringLiteral("brush");
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kPageId = QStringLiteral("pageId");
const QString kTimestamp = QStringLiteral("timestamp");
const QString kAnimationCreationTime = QStringLiteral("animationCreationTime");
const QString kHyperlink = QStringLiteral("hyperlink");
const QString kLocked = QStringLiteral("locked");
const QString kReplicate = QStringLiteral("replicate");
const QString kRevealer = QStringLiteral("revealer");
const QString kTransform = QStringLiteral("transform");
const QString kParentItemId = QStringLiteral("parentItemId");
const QString kZValue = QStringLiteral("zValue");
const QString kDeleteObject = QStringLiteral("deleteObject");
const QString kStartSmartAnimation = QStringLiteral("startSmartAnimation");
const QString kSmartAnimationOptions = QStringLiteral("smartAnimationOptions");
// One of these keys in a record is enough for setProperties() to create the animation if the
// object has none.
const QStringList kAnimationKeys = {QStringLiteral("smartType"),   QStringLiteral("smartDirection"),
                                    QStringLiteral("smartSpeed"),  QStringLiteral("smartTrigger"),
                                    QStringLiteral("smartRepeat"), kStartSmartAnimation,
                                    kSmartAnimationOptions};

// setProperties() reads these back with toInt() != 0, so text that is not a number counts as
// false.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

// A key seen for the first time stores no previous value. Only the latest replaced value is kept:
// if a key goes from 1 to 3 to 5 in two reports, the undo value is 3, so takeUndoProperties() has
// to run after each report to catch every step.
bool BObject::trackProperty(const QString &key, const QString &value)
{
    const auto reported = m_lastReported.constFind(key);
    if (reported != m_lastReported.constEnd()) {
        if (reported.value() == value)
            return true;
        m_previousValues.insert(key, reported.value());
    }
    m_lastReported.insert(key, value);
    return false;
}

void BObject::insertIfChanged(const QString &key, const QString &value, BProperties &properties)
{
    // Tracking is skipped here because fullProperties() stores the finished record as the baseline
    // in one go. Undo values still waiting in m_previousValues are therefore left alone.
    if (m_reportingAll) {
        properties.insert(key, value);
        return;
    }
    if (!trackProperty(key, value))
        properties.insert(key, value);
}

void BObject::insertAllIfChanged(const BProperties &source, BProperties &properties)
{
    for (auto it = source.constBegin(); it != source.constEnd(); ++it)
        insertIfChanged(it.key(), it.value(), properties);
}

BProperties BObject::properties(int mode)
{
    BProperties record;
    insertIfChanged(kPen, penToBase64(m_pen), record);
    insertIfChanged(kBrush, brushToBase64(m_brush), record);
    // The id, kind and page go in whether changed or not, so that even a small delta names the
    // object it belongs to.
    record.insert(kObjectId, m_objectId);
    record.insert(kObjectType, typeName());
    record.insert(kPageId, m_pageId);
    // The clock moves on between reports, so nearly every delta has a timestamp. It is left out
    // only when two reports fall within the same millisecond.
    insertIfChanged(kTimestamp, QString::number(QDateTime::currentMSecsSinceEpoch()), record);
    insertIfChanged(kAnimationCreationTime, QString::number(m_animationCreationTime), record);
    insertIfChanged(kHyperlink, m_hyperlink, record);
    insertIfChanged(kLocked, flag(m_locked), record);
    insertIfChanged(kReplicate, flag(m_replicate), record);
    insertIfChanged(kRevealer, flag(m_revealer), record);

    // Without an item there is no transform or z value to read, and the animation keys and parent
    // id are left out as well.
    if (!m_item)
        return record;

    // A document keeps an animated object where it stands, not where the animation took it.
    const QTransform transform = mode == 1 && m_animation && m_animation->isRunning()
                                         ? m_animation->initialTransform()
                                         : m_item->transform();
    insertIfChanged(kTransform, transformToBase64(transform), record);
    if (m_animation)
        insertAllIfChanged(m_animation->properties(), record);
    insertIfChanged(kParentItemId, m_parentItemId, record);
    // Six significant digits are kept, so 0.1234567 is written as 0.123457. Z values that differ
    // only beyond that count as unchanged.
    insertIfChanged(kZValue, QString::number(m_item->zValue(), 'g', 6), record);
    return record;
}

BProperties BObject::fullProperties(int mode)
{
    // Cleared first, so that a derived kind which calls trackProperty() itself also finds its keys
    // new.
    m_lastReported.clear();
    m_reportingAll = true;
    BProperties record = properties(mode);
    // This has to be switched off again before returning, or later reports would hold every key
    // and track none.
    m_reportingAll = false;
    // Keys the record holds untracked (the id, the kind, the page) are never looked up here.
    m_lastReported = record;
    return record;
}

void BObject::markReported(const BProperties &record)
{
    m_lastReported = record;
    // Seeding the identity keys drops older undo values and makes the next undo record non-empty,
    // so the next change is not taken for a creation.
    m_previousValues
            = BProperties{{kObjectId, m_objectId}, {kPageId, m_pageId}, {kObjectType, typeName()}};
}

void BObject::markReported()
{
    // Mode 0 takes the item's present transform even while an animation runs.
    markReported(fullProperties(0));
}

BProperties BObject::takeUndoProperties()
{
    // A new object that was reported once returns an empty record here, because first values
    // replace nothing. BObjectListUndo::createUndoPoint() reads an empty undo record as a
    // creation. The seeding below makes later calls return at least the identity keys.
    BProperties result = m_previousValues;
    m_previousValues
            = BProperties{{kObjectId, m_objectId}, {kPageId, m_pageId}, {kObjectType, typeName()}};
    if (!result.isEmpty()) {
        // These can be missing when a new object was reported twice before its first call here,
        // since then only the changed keys were stored.
        if (!result.contains(kObjectId))
            result.insert(kObjectId, m_objectId);
        if (!result.contains(kPageId))
            result.insert(kPageId, m_pageId);
    }
    return result;
}

void BObject::setProperties(const BProperties &properties)
{
    // The parent is restored before the loop because the transform branch asks whether the item
    // has one. An empty id is ignored and does not detach the object.
    const QString parentId = properties.value(kParentItemId);
    if (!parentId.isEmpty()) {
        m_parentItemId = parentId;
        BoardViewAccess::restoreParent(this);
    }

    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        // Keys without a branch, such as the timestamp, are passed over without an error.
        if (key == kObjectId) {
            if (value != m_objectId) {
                qDebug().noquote() << "This should not be happening... changing object ID from"
                                   << m_objectId << "to" << value << "object type:" << typeName();
                m_objectId = value;
            }
        } else if (key == kObjectType) {
            const int type = ToolSelection::toolFromName(value);
            if (type != m_objectType)
                m_objectType = type;
        } else if (key == kPageId) {
            setPageId(value);
        } else if (key == kLocked) {
            m_locked = value.toInt() != 0;
        } else if (key == kReplicate) {
            m_replicate = value.toInt() != 0;
        } else if (key == kRevealer) {
            m_revealer = value.toInt() != 0;
        } else if (key == kHyperlink) {
            m_hyperlink = value;
        } else if (key == kAnimationCreationTime) {
            // Written with every full record; the page replay needs it back after loading.
            m_animationCreationTime = value.toInt();
        } else if (key == kPen) {
            // Assigned past the setters, so that style locks cannot hold back a recorded pen.
            // penChanged() is not called either.
            m_pen = penFromBase64(value);
        } else if (key == kBrush) {
            m_brush = brushFromBase64(value);
        } else if (key == kZValue) {
            if (m_item)
                m_item->setZValue(value.toDouble());
        } else if (key == kTransform) {
            // Inside a group the group's own transform places the child; a table cell does not.
            const bool free
                    = m_item
                      && (!m_item->parentItem()
                          || (m_parentObject
                              && m_parentObject->objectType() == ToolSelection::T_TABLECELL));
            if (free) {
                const QTransform transform = transformFromBase64(value);
                m_item->resetTransform();
                m_item->setTransform(transform);
                qCDebug(documentItemsLog)
                        << "---Set transform:" << transform << "object type:" << typeName()
                        << m_objectId << "parent:" << m_item->parentItem();
            }
        }
    }

    if (!m_item)
        return;
    const bool hasAnimationKeys
            = std::any_of(kAnimationKeys.cbegin(), kAnimationKeys.cend(),
                          [&](const QString &key) { return properties.contains(key); });
    if (hasAnimationKeys) {
        createAnimation();
        if (m_animation)
            m_animation->setProperties(properties);
    }
    if (m_animation) {
        // A missing key reads as "0", so a record that only moves the object also stops its
        // animation.
        const QString state = properties.value(kStartSmartAnimation, QStringLiteral("0"));
        if (state == QLatin1String("1"))
            m_animation->start(SmartAnimationInterface::Click);
        else if (state == QLatin1String("0"))
            m_animation->stop();
        else
            qDebug() << "Info: animation state not specified.";
    }
}

BProperties BObject::deletionProperties(const QString &objectId, const QString &pageId)
{
    // Static and built from ids alone, so it also works when no object is at hand. BObjectListUndo
    // uses it to replace empty records.
    return {{kObjectId, objectId}, {kPageId, pageId}, {kDeleteObject, QStringLiteral("1")}};
}

BProperties BObject::animationProperties() const
{
    BProperties record{{kObjectId, m_objectId},
                       {kObjectType, typeName()},
                       {kPageId, m_pageId},
                       {kStartSmartAnimation, QStringLiteral("1")}};
    // Without an animation the record still asks for a start but has no options. An option value
    // of 1.5 is written as 1.500000.
    if (m_animation)
        record.insert(kSmartAnimationOptions, QString::number(m_animation->optionValue(), 'f', 6));
    else
        qDebug() << "Error, getting animation properties on null animation object.";
    return record;
}

BProperties BObject::stopAnimationProperties() const
{
    return {{kObjectId, m_objectId},
            {kObjectType, typeName()},
            {kPageId, m_pageId},
            {kStartSmartAnimation, QStringLiteral("0")}};
}

void BObject::writePropertiesXml(QXmlStreamWriter *writer, const BProperties &properties)
{
    if (!writer)
        return;
    writer->writeStartElement(QStringLiteral("BObject"));
    // Each key becomes an attribute name, so keys must be valid XML names. The writer escapes the
    // values.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        writer->writeAttribute(it.key(), it.value());
    writer->writeEndElement();
}
