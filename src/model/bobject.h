#ifndef BOBJECT_H
#define BOBJECT_H

#include "records/bproperties.h"
#include "records/toolselection.h"

#include <QBrush>
#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QVector>

class SmartAnimationInterface;
class QGraphicsItem;
class QXmlStreamWriter;

// The base of every page object. Each kind combines it with a graphics item class and binds
// that item in setupItem(). It reports its state as property records, only what changed
// since the last report, and keeps the replaced values for undo.
class BObject
{
public:
    // Bits of styleLocks(): a set bit keeps that part of the pen or brush as it is.
    enum StyleLock : quint32 {
        LockBrushColor = 1,
        LockBrushStyle = 2, // also the brush colour's alpha
        LockPenColor = 4,
        LockPenWidth = 8,
        LockPenCap = 16,
        LockPenJoin = 32,
        LockPenStyle = 64, // also the dash pattern and offset
        AllStyleLocks = 127
    };

    BObject();
    explicit BObject(const QString &id);
    // A copy with a new 8-character id, on no page and outside any parent.
    BObject(const BObject &other);
    BObject &operator=(const BObject &) = delete;
    virtual ~BObject();

    virtual BObject *clone() const = 0;
    // mode 1 asks for the state to keep in a document (a running animation's start transform).
    virtual BProperties properties(int mode = 0);
    virtual BProperties takeUndoProperties();
    virtual bool containsScenePoint(const QPointF &scenePoint) const;
    virtual void addedToPage();
    virtual QList<BObject *> childObjects() const;
    virtual QRectF objectRect() const;
    virtual void setupItem() = 0;
    virtual void penChanged(const QPen &oldPen);
    virtual void brushChanged(const QBrush &oldBrush);
    virtual void setProperties(const BProperties &properties);

    void setGraphicsItem(QGraphicsItem *item);
    QGraphicsItem *graphicsItem() const { return m_item; }

    QString objectId() const { return m_objectId; }
    void setObjectId(const QString &id) { m_objectId = id; }
    int objectType() const { return m_objectType; }
    void setObjectType(int type) { m_objectType = type; }
    ToolSelection::Tools objectTypeGroup() const { return ToolSelection::toolGroup(m_objectType); }
    QString pageId() const { return m_pageId; }
    void setPageId(const QString &id);
    QString parentItemId() const { return m_parentItemId; }
    void setParentItemId(const QString &id) { m_parentItemId = id; }
    bool hasParentItemId() const { return !m_parentItemId.isEmpty(); }
    BObject *parentObject() const { return m_parentObject; }
    void setParentObject(BObject *parent);
    QString hyperlink() const { return m_hyperlink; }
    void setHyperlink(const QString &link) { m_hyperlink = link; }
    bool hasHyperlink() const { return !m_hyperlink.isEmpty(); }
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    bool isReplicate() const { return m_replicate; }
    void setReplicate(bool replicate) { m_replicate = replicate; }
    bool isRevealer() const { return m_revealer; }
    void setRevealer(bool revealer) { m_revealer = revealer; }
    bool hasEditor() const { return m_hasEditor; }
    void setHasEditor(bool hasEditor) { m_hasEditor = hasEditor; }
    int animationCreationTime() const { return m_animationCreationTime; }
    void setAnimationCreationTime(int milliseconds) { m_animationCreationTime = milliseconds; }

    // Style.
    QPen pen() const { return m_pen; }
    QBrush brush() const { return m_brush; }
    quint32 styleLocks() const { return m_styleLocks; }
    void setStyleLocks(quint32 locks) { m_styleLocks = locks & AllStyleLocks; }
    void addStyleLocks(quint32 locks) { setStyleLocks(m_styleLocks | locks); }
    void removeStyleLocks(quint32 locks) { m_styleLocks &= ~locks; }
    bool isStyleUnlocked(quint32 locks) const { return (m_styleLocks & locks) == 0; }
    void setPen(const QPen &pen);
    void setPenColor(const QColor &color);
    void setPenWidth(int width);
    void setPenWidthF(qreal width);
    void setPenCapStyle(Qt::PenCapStyle style);
    void setPenJoinStyle(Qt::PenJoinStyle style);
    void setPenStyle(Qt::PenStyle style);
    void setPenDashPattern(const QVector<qreal> &pattern);
    void setPenDashOffset(qreal offset);
    void setBrush(const QBrush &brush);
    void setBrushColor(const QColor &color);
    void setBrushStyle(Qt::BrushStyle style);
    void setBrushAlpha(qreal alpha);
    void copyStyle(const BObject *other);

    // Records.
    // The delta rule: true when the key was last reported with this value.
    bool trackProperty(const QString &key, const QString &value);
    void insertIfChanged(const QString &key, const QString &value, BProperties &properties);
    void insertAllIfChanged(const BProperties &source, BProperties &properties);
    // Makes the next properties() report every key.
    void clearTrackedProperties() { m_lastReported.clear(); }
    // The record with every key, as properties() gives it after clearTrackedProperties(), and
    // what later records are told against from now on; tracked at once, not key by key.
    BProperties fullProperties(int mode);
    // Takes a record read from a document as the last one reported, so that the first change
    // of a loaded object is told against it instead of being recorded as its creation.
    void markReported(const BProperties &record);
    // The same for an object built from no record: its whole record as it stands.
    void markReported();
    bool wasReported() const { return !m_lastReported.isEmpty() || !m_previousValues.isEmpty(); }
    static BProperties deletionProperties(const QString &objectId, const QString &pageId);
    BProperties animationProperties() const;
    BProperties stopAnimationProperties() const;
    static void writePropertiesXml(QXmlStreamWriter *writer, const BProperties &properties);

    // Animation and timing.
    SmartAnimationInterface *animation() const { return m_animation; }
    void createAnimation();
    void setAnimation(SmartAnimationInterface *animation);
    // Stores how long the user took to draw the object, once.
    void recordCreationTime();
    // The drawing time kept for an elapsed time: the time itself up to a minute, else 50.
    static int creationTimeFromElapsed(qint64 elapsedMs);

protected:
    QString typeName() const { return ToolSelection::toolName(m_objectType); }
    // Direct access for kinds that change their style without the setters' hooks and locks.
    QPen &penRef() { return m_pen; }
    QBrush &brushRef() { return m_brush; }

private:
    quint32 m_styleLocks = 0;
    QBrush m_brush;
    QPen m_pen = QPen(Qt::black, 1);
    BProperties m_lastReported;
    BProperties m_previousValues;
    // While fullProperties() runs: every key goes into the record untracked.
    bool m_reportingAll = false;
    bool m_hasEditor = false;
    QGraphicsItem *m_item = nullptr;
    SmartAnimationInterface *m_animation = nullptr;
    int m_objectType = ToolSelection::T_NONE;
    QString m_objectId;
    QString m_pageId;
    QString m_parentItemId;
    BObject *m_parentObject = nullptr;
    QString m_hyperlink;
    bool m_locked = false;
    bool m_replicate = false;
    bool m_revealer = false;
    int m_animationCreationTime = 0;
    QElapsedTimer m_creationTimer;
};

using BObjectList = QList<BObject *>;

// Objects travel through signals (a faded laser stroke, recognition results).
Q_DECLARE_METATYPE(BObject *)
Q_DECLARE_METATYPE(BObjectList)

#endif // BOBJECT_H
