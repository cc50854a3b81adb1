/*
 * Carries object animations and replays for the board. Settings chosen in the form go out as an
 * action and are recorded for undo; actions that come in through onAnimationAction are applied to
 * the objects and end in the same recordAnimationSettings. Replays run on two paths: startReplay
 * makes one for a ReplayWidget and passes the bar's steps on as actions, while received actions
 * drive _replayAnimation. Both take their steps from the document's undo stack, so they need a
 * current page and a document.
 */
#include "viewcontroller.h"

#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "objects/bobjectanimation.h"
#include "objects/bsmartanimation.h"
#include "objects/replaywidget.h"
#include "objects/smartanimationsettingsform.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QMap>
#include <QUndoStack>

#include <memory>

namespace {
const QString kOne = QStringLiteral("1");
const QString kZero = QStringLiteral("0");
const QString kPageId = QStringLiteral("pageId");
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kAnimationObjectCreate = QStringLiteral("animationObjectCreate");
const QString kAnimationCreate = QStringLiteral("animationCreate");
const QString kAnimationClose = QStringLiteral("animationClose");
const QString kAnimationStart = QStringLiteral("animationStart");
const QString kAnimationPause = QStringLiteral("animationPause");
const QString kAnimationStop = QStringLiteral("animationStop");
const QString kAnimationLoop = QStringLiteral("animationLoop");
const QString kAnimationSpeed = QStringLiteral("animationSpeedMultiplier");
// Number of fields in a settings string, in the order type;speed;trigger;repeat;direction.
constexpr int kOptionCount = 5;
// The replay bar's top sits this many bar heights above the window's bottom: a bar 40 high in a
// window 600 high goes to y = 540, which leaves 20 below it.
constexpr double kReplayBarHeights = 1.5;

// Page objects get their presentation animations from the objects library.
const bool kSmartAnimationsRegistered = (BSmartAnimation::registerFactory(), true);

BSmartAnimation *smartAnimation(const BObject *object)
{
    return object ? dynamic_cast<BSmartAnimation *>(object->animation()) : nullptr;
}
} // namespace

bool ViewController::startAnimation(BObject *object, BSmartAnimation::Trigger trigger,
                                    BProperties &properties)
{
    Q_UNUSED(kSmartAnimationsRegistered)
    return startObjectAnimation(object, trigger, properties);
}

bool ViewController::startAnimations(BObjectList objects, BSmartAnimation::Trigger type)
{
    const BPropertiesList records = startObjectAnimations(objects, type);
    if (records.isEmpty())
        return false;
    publishChanges(records);
    return true;
}

bool ViewController::startClickAnimations(BObjectList objects, int trigger)
{
    return startAnimations(objects, BSmartAnimation::Trigger(trigger));
}

void ViewController::stopAnimation(BObject *object)
{
    if (BSmartAnimation *animation = smartAnimation(object))
        animation->stop();
    else if (object && object->animation())
        object->animation()->stop();
}

void ViewController::stopAnimations(BObjectList objects)
{
    for (BObject *object : qAsConst(objects)) {
        if (object)
            stopAnimation(object);
    }
}

void ViewController::itemSmartAnimation()
{
    const BObjectList selected = _selectRect ? _selectRect->selectedObjects() : BObjectList();
    if (selected.isEmpty())
        qDebug() << "Can't start object animation when no objects are selected";
    auto *form = new SmartAnimationSettingsForm(qobject_cast<QWidget *>(parent()));
    connect(form, &SmartAnimationSettingsForm::animationChanged, this,
            [this](const QString &ids, const QString &values) {
                // The message is the object ids, a '#' and the settings, the form that
                // onAnimationAction takes apart.
                emit animationAction(kAnimationObjectCreate, ids + QLatin1Char('#') + values,
                                     BPropertiesList());
                addSmartAnimationUndo(ids, values);
            });
    form->setObjects(selected);
    form->show();
    if (_selectRect)
        _selectRect->removeSelectedItems();
}

void ViewController::itemReplay()
{
    qDebug() << Q_FUNC_INFO;
    if (!_selectRect || _selectRect->selectedObjects().isEmpty())
        return;
    const BObjectList selected = _selectRect->selectedObjects();
    // The list was copied one line above; clearing the selection first would leave nothing to
    // replay.
    _selectRect->removeSelectedItems();
    QStringList ids;
    for (BObject *object : selected)
        ids.append(object->objectId());
    startReplay(ids);
}

void ViewController::showPageReplay()
{
    if (!_currentPage)
        return;
    if (_selectRect && !_selectRect->selectedObjects().isEmpty())
        _selectRect->removeSelectedItems();
    closeSpeechToText();
    QStringList ids;
    for (BObject *object : _currentPage->objects())
        ids.append(object->objectId());
    startReplay(ids);
}

// Builds a replay of the given objects from the undo stack, announces it to listeners and opens
// its control bar. Without a page or a document it returns before closing a replay that is already
// open.
void ViewController::startReplay(const QStringList &objectIds)
{
    BDocument *document = currentDocument();
    if (!_currentPage || !document)
        return;
    // One replay at a time: an open one is closed first, so the new one reads the final page.
    closeReplay();
    auto *replay = new BObjectAnimation(_currentPage, this);
    replay->extractChanges(document->undoStack(), objectIds);
    // Paired with the false sent when the bar reports aboutToClose; without that the interface
    // would stay blocked.
    emit setBlockUi(true);
    emit animationAction(kAnimationCreate, QString(), replay->descriptionRecords());

    QWidget *parentWidget = qobject_cast<QWidget *>(parent());
    auto *bar = new ReplayWidget(replay, parentWidget);
    _replayBar = bar;
    connect(bar, qOverload<QString, QString>(&ReplayWidget::animationAction), this,
            [this](const QString &action, const QString &value) {
                emit animationAction(action, value, BPropertiesList());
            });
    connect(bar, &ReplayWidget::aboutToClose, this, [this]() {
        // A closed bar waits for its deletion; it no longer holds the page.
        _replayBar = nullptr;
        emit setBlockUi(false);
    });
    if (parentWidget) {
        bool placed = false;
        double y = 0.0;
        // If both menus are visible the later one decides. Example: window 1000 by 700, bar 300 by
        // 40, menu at y = 640 and 60 high gives 700 - 60 - 60 = 580 for y and 500 - 150 = 350 for
        // x. With no visible menu the bar is not moved.
        for (QWidget *menu : {_classicMenu, _modernMenu}) {
            if (!menu || !menu->isVisible())
                continue;
            y = parentWidget->height() - kReplayBarHeights * bar->height();
            // A menu bar docked away from the top takes room from the bottom.
            if (menu->y() != 0)
                y -= menu->height();
            placed = true;
        }
        if (placed)
            bar->move(static_cast<int>(parentWidget->width() / 2.0 - bar->width() / 2.0),
                      static_cast<int>(y));
    }
    bar->showWidget();
}

ReplayWidget *ViewController::replayBar() const
{
    return _replayBar.data();
}

void ViewController::closeReplay()
{
    if (_replayBar)
        _replayBar->closeClicked();
    _replayBar = nullptr;
}

// Runs when the replay announces its own deletion, so it drops the pointer and does not delete.
void ViewController::cleanupAnimation()
{
    _replayAnimation = nullptr;
}

void ViewController::clearPageReplay()
{
    _replayAnimation = nullptr;
}

// Applies an action by name. Start, pause, stop, loop and speed act on _replayAnimation and do
// nothing until a create action has made one; the object-create action changes animation settings
// on page objects instead.
void ViewController::onAnimationAction(QString action, QString value, BPropertiesList properties)
{
    Q_UNUSED(properties)
    BDocument *document = currentDocument();
    if (action == kAnimationCreate) {
        if (_replayAnimation) {
            // Disconnected first: the old replay lives until the event loop deletes it, and a late
            // toBeDeleted from it would clear the pointer to its successor.
            _replayAnimation->disconnect(this);
            _replayAnimation->deleteLater();
            _replayAnimation = nullptr;
        }
        if (_currentPage && document) {
            _replayAnimation = new BObjectAnimation(_currentPage, this);
            connect(_replayAnimation, &BObjectAnimation::toBeDeleted, this,
                    &ViewController::cleanupAnimation);
            QStringList ids;
            for (BObject *object : _currentPage->objects())
                ids.append(object->objectId());
            _replayAnimation->extractChanges(document->undoStack(), ids);
        }
    } else if (action == kAnimationClose) {
        if (_replayAnimation) {
            _replayAnimation->stop();
            _replayAnimation->restoreFinalSettings();
            _replayAnimation->disconnect(this);
            _replayAnimation->deleteLater();
            _replayAnimation = nullptr;
        }
    } else if (action == kAnimationStart) {
        if (_replayAnimation)
            _replayAnimation->start();
    } else if (action == kAnimationPause) {
        if (_replayAnimation)
            _replayAnimation->pause();
    } else if (action == kAnimationStop) {
        if (_replayAnimation)
            _replayAnimation->stop();
    } else if (action == kAnimationLoop) {
        if (_replayAnimation) {
            qDebug() << "\n\nSets animation loop to:\n" << value.toInt();
            _replayAnimation->setLoop(value.toInt());
        }
    } else if (action == kAnimationSpeed) {
        if (_replayAnimation) {
            bool ok = false;
            double multiplier = value.toDouble(&ok);
            // Text that is not a number, zero and negative values fall back to 1: "abc" and "-2"
            // give 1, "0.5" is used as it is.
            if (!ok || multiplier <= 0) {
                qDebug() << "Animation speed parsing error, got:" << value;
                multiplier = 1;
            }
            _replayAnimation->setSpeedMultiplier(multiplier);
        }
    } else if (action == kAnimationObjectCreate) {
        // Example: "a;b;a#2;1;0;0;3" gives the ids a and b once each, and type 2, speed 1, trigger
        // 0, repeat 0, direction 3.
        const QStringList fields = value.split(QLatin1Char('#'));
        if (fields.size() < 2)
            return;
        const QStringList options = fields.at(1).split(QLatin1Char(';'));
        // Fewer than five settings are refused; extra ones are ignored here and cut off before the
        // settings are recorded.
        if (options.size() < kOptionCount)
            return;
        QStringList ids = fields.at(0).split(QLatin1Char(';'));
        ids.removeDuplicates();
        const int type = options.at(0).toInt();
        const int speed = options.at(1).toInt();
        const int trigger = options.at(2).toInt();
        const int repeat = options.at(3).toInt();
        const int direction = options.at(4).toInt();
        QStringList changed;
        for (const QString &id : qAsConst(ids)) {
            // The object may lie on a page other than the one shown here, so the document's pages
            // are searched when the current one does not have it.
            BObject *object = _currentPage ? _currentPage->objectById(id) : nullptr;
            if (!object && document) {
                for (BPage *page : document->pages()) {
                    if ((object = page->objectById(id)))
                        break;
                }
            }
            if (!object)
                continue;
            if (!object->animation())
                object->createAnimation();
            if (BSmartAnimation *animation = smartAnimation(object)) {
                // The arguments are not in the order of the message: direction comes second here
                // but last in the string, and trigger is last here but third there.
                animation->setAnimation(static_cast<BSmartAnimation::Type>(type),
                                        static_cast<BSmartAnimation::Direction>(direction),
                                        static_cast<BSmartAnimation::Speed>(speed),
                                        static_cast<BSmartAnimation::Repeat>(repeat),
                                        static_cast<BSmartAnimation::Trigger>(trigger));
            } else if (object->animation()) {
                object->animation()->setProperties(
                        {{QStringLiteral("smartType"), QString::number(type)},
                         {QStringLiteral("smartSpeed"), QString::number(speed)},
                         {QStringLiteral("smartTrigger"), QString::number(trigger)},
                         {QStringLiteral("smartRepeat"), QString::number(repeat)},
                         {QStringLiteral("smartDirection"), QString::number(direction)}});
            } else {
                // An object that still has no animation is left out of changed, so no undo record
                // is made for it.
                continue;
            }
            changed.append(id);
        }
        if (!changed.isEmpty())
            recordAnimationSettings(changed, options.mid(0, kOptionCount).join(QLatin1Char(';')));
    } else {
        qDebug() << "Animation action without local effect:" << action;
    }
    // A peer's action is applied here and not sent on again.
    qDebug() << "Done processing incoming message!";
    emit doneProcessingIncomingMessage();
}

void ViewController::addSmartAnimationUndo(QString objects, QString values)
{
    qDebug() << Q_FUNC_INFO;
    // Empty parts are dropped, so "a;;b" records a and b.
    recordAnimationSettings(objects.split(QLatin1Char(';'), Qt::SkipEmptyParts), values);
}

// Builds one undo step for settings that are already on the objects. Undo holds the previous
// settings and, for each page, a record with animationObjectCreate 0; redo holds a record for each
// page with the new settings string. Ids that no page of the document knows are skipped, and with
// none left nothing is pushed.
void ViewController::recordAnimationSettings(const QStringList &objectIds, const QString &values)
{
    BDocument *document = currentDocument();
    if (!document)
        return;
    // Objects by page, so that undo and redo find each object where it is.
    QMap<QString, QStringList> idsByPage;
    BPropertiesList previousSettings;
    for (const QString &id : objectIds) {
        BObject *object = _currentPage ? _currentPage->objectById(id) : nullptr;
        BPage *page = object ? _currentPage : nullptr;
        if (!object) {
            for (BPage *candidate : document->pages()) {
                if ((object = candidate->objectById(id))) {
                    page = candidate;
                    break;
                }
            }
        }
        if (!object)
            continue;
        idsByPage[page->id()].append(id);
        if (BSmartAnimation *animation = smartAnimation(object)) {
            BProperties previous = animation->previousProperties();
            previous.insert(kObjectId, id);
            previous.insert(kObjectType, ToolSelection::toolName(object->objectType()));
            previous.insert(kPageId, page->id());
            previousSettings.append(previous);
        }
    }
    if (idsByPage.isEmpty())
        return;

    // Example: a and b on page p1 and c on page p2, all with smart animations, give three previous
    // records plus two page records for undo and two page records for redo, with ids "a;b" and
    // "c".
    BPropertiesList undoRecords = previousSettings;
    BPropertiesList redoRecords;
    for (auto it = idsByPage.cbegin(); it != idsByPage.cend(); ++it) {
        const QString joined = it.value().join(QLatin1Char(';'));
        undoRecords.append(
                {{kAnimationObjectCreate, kZero}, {kPageId, it.key()}, {kObjectId, joined}});
        redoRecords.append({{kAnimationObjectCreate, kOne},
                            {kPageId, it.key()},
                            {kObjectId, joined},
                            {QStringLiteral("value"), values}});
    }
    // The settings get an undo step of their own, not a share of whatever step is newest.
    auto *command = new BObjectListUndo(tr("Object animation changed"));
    // Holds the command until the stack has taken it; if the push is refused, the return below
    // deletes it.
    std::unique_ptr<BObjectListUndo> unpushed(command);
    if (!document->pushUndoCommand(command))
        return;
    unpushed.release();
    // Filled after the push: pushing runs redo at once, and with empty lists that changes nothing
    // on objects that already have the settings.
    command->setDocument(document);
    command->setPropertyLists(undoRecords, redoRecords);
}
