#ifndef BOBJECTANIMATION_H
#define BOBJECTANIMATION_H

#include "records/bproperties.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include "model/bpage.h"
class BObject;
class BPropertyAnimation;
class QSequentialAnimationGroup;
class QUndoStack;

// Replays how objects of a page came about, step by step from the document's undo history,
// on the page itself, and puts the page back in its final state afterwards.
class BObjectAnimation : public QObject
{
    Q_OBJECT
public:
    BObjectAnimation(BPage *page, QObject *parent);
    ~BObjectAnimation() override;

    // Builds the steps of these objects (all objects of the page for an empty list).
    void extractChanges(QUndoStack *stack, QStringList objectIds);
    bool isRunning() const;
    bool isPaused() const;
    void setSpeedMultiplier(double multiplier);
    double speedMultiplier() const { return m_speedMultiplier; }
    // 1 plays once, -1 repeats.
    void setLoop(int loop) { m_loop = loop; }
    int loop() const { return m_loop; }
    void restoreInitialSettings(bool hide);
    void restoreFinalSettings();
    // The replay for classroom peers.
    BPropertiesList animationProperties() const;
    BPropertiesList descriptionRecords() const { return animationProperties(); }
    QSequentialAnimationGroup *group() const { return m_group; }
    int stepCount() const;
    QStringList objectIds() const { return m_objectIds; }

signals:
    void animationFinished();
    void toBeDeleted();

public slots:
    void start();
    void stop();
    void pause();
    void resume();
    void deleteRemovedObjects();
    void itemAnimationFinished();
    void itemAnimationUpdate(QVariant newValue, QString propertyName, QString objectId);

private:
    void addChangeSteps(const BProperties &oldRecord, const BProperties &newRecord);
    BPropertyAnimation *makeStep(const QString &objectId, const QString &key, const QString &from,
                                 const QString &to, int duration, const QString &extra, bool fresh);
    void appendStep(BPropertyAnimation *step);
    // One eraser record: the erased object fades from its outline to what the eraser left.
    void addEraserStep(const BProperties &eraserRecord);
    static void clearBrushProgress(BObject *object);

    QPointer<BPage> m_page;
    QSequentialAnimationGroup *m_group = nullptr;
    QStringList m_objectIds;
    BPropertiesList m_initialRecords;
    BPropertiesList m_finalRecords;
    double m_speedMultiplier = 1.0;
    int m_loop = 1;
    QStringList m_removedObjectIds;
    QPointer<QUndoStack> m_stack;
    // While the steps are built: the last recorded outline of each object.
    QHash<QString, QString> m_lastPaths;
};

#endif // BOBJECTANIMATION_H
