/*
 * Supplies the parts of a split board that surround drawing: the selection frame, the attached
 * view, links, entry animations and removal of objects. setView() stores the outgoing view's zoom,
 * then calls selection(), which builds the frame on first use, and hands that frame and the
 * current page to the new view. Clearing a page and the removal slots lead into
 * removeSceneObjects(), which reads undo records first, takes the objects off the page next and
 * pushes one undo step last. discardUnpublishedObject() takes an object off without a record. Both
 * removal paths clear _currentItem and m_unrecorded when they point to a leaving object.
 */
#include "splitviewcontroller.h"

#include "board/boardwindowfactory.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectiontexteditor.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/smartanimationinterface.h"
#include "objects/bsmartanimation.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubform.h"

#include <QDebug>
#include <QGraphicsPathItem>

#include <limits>

namespace {
constexpr double kTopZ = std::numeric_limits<double>::max();
const QString kPageId = QStringLiteral("pageId");
const QString kLaserType = QStringLiteral("T_PEN_LASER");
const QString kObjectType = QStringLiteral("objectType");

// Null for a null object, for one without an animation and for an animation of another class, so
// callers test the result once.
BSmartAnimation *smartAnimation(const BObject *object)
{
    return object ? dynamic_cast<BSmartAnimation *>(object->animation()) : nullptr;
}
} // namespace

// The selection frame.

Selection *SplitViewController::selection()
{
    // Built on first demand and reused afterwards. Code that only has to tidy an existing frame
    // tests _selectRect itself, so that no frame is made just for that.
    if (!_selectRect) {
        auto *frame = new Selection(this);
        // The half's own tools end its text edits; the board's tools are another board's.
        frame->setToolSelection(m_tools);
        // In double arithmetic the top value minus 10 is the top value itself.
        frame->setZValue(kTopZ - 10.0);
        connect(frame, &Selection::isItemSelected, this, &SplitViewController::isItemSelected);
        connect(frame, &Selection::hyperLinkClicked, this, &SplitViewController::openHyperlink);
        connect(frame, &Selection::textSelectionDisabled, this, &SplitViewController::textEditHide);
        // Stored before the text editor is made, so a nested call to selection() from here on gets
        // this frame instead of building a second one.
        _selectRect = frame;
        // Each split board edits its texts with a bar of its own, in its own window.
        QObject *made = BoardWindowFactory::create(BoardWindowFactory::TextEditor,
                                                   qobject_cast<QWidget *>(parent()));
        if (auto *editor = qobject_cast<SelectionTextEditor *>(made)) {
            frame->setTextEditUi(editor);
            editor->barWidget()->hide();
            // The string form finds the signal at run time on the object's real class; made is
            // known here only as a QObject.
            connect(made, SIGNAL(focusLost()), this, SLOT(textEditHide()));
            // The frame is the context object, so this connection ends with the frame; if the
            // editor goes first, the frame drops its pointer to it.
            connect(made, &QObject::destroyed, frame, [frame]() { frame->setTextEditUi(nullptr); });
        } else {
            // Reached when the factory gave nothing or an object of another class; deleting null
            // does nothing.
            delete made;
        }
    }
    return _selectRect;
}

// Click animations.

bool SplitViewController::startClickAnimations(BObjectList objects, int trigger)
{
    // Nothing is published from a half: the records only tell whether any started.
    return !startObjectAnimations(objects, trigger).isEmpty();
}

// Links.

void SplitViewController::openHyperlink(QString link, int kind)
{
    followLink(link, kind);
}

BDocument *SplitViewController::boardDocument() const
{
    return document();
}

void SplitViewController::showLinkMessage(const QString &text)
{
    MessageHubForm::instance()->addMessage(text, false);
}

// Pages and the view.

void SplitViewController::pageLeaving()
{
    // The pending stroke belongs to the page being left; a kept pointer would let a later gesture
    // act on an object of a page no longer shown.
    m_unrecorded = nullptr;
}

void SplitViewController::pageShown(BPage *page)
{
    // The page must not be null. Only animations that have a type and the page-entry trigger start
    // here; the others stay still.
    for (BObject *object : page->objects()) {
        BSmartAnimation *animation = smartAnimation(object);
        if (animation && animation->type() != BSmartAnimation::NoType
            && animation->trigger() == BSmartAnimation::PageEntry)
            animation->start(BSmartAnimation::PageEntry);
    }
}

void SplitViewController::setView(GraphicsView *view)
{
    // The zoom lives on the view as a dynamic property, so it comes back when that view is
    // attached again. The byte array stays a local because constData() points into it.
    const QByteArray zoomProperty
            = ToolSelection::itemDataName(ToolSelection::ID_VIEWSCALE).toLatin1();
    if (_view)
        _view->setProperty(zoomProperty.constData(), m_viewZoom);
    _view = view;
    if (!_view)
        return;
    // A view that never had a zoom stored gives an invalid variant and starts at 1.0.
    const QVariant stored = _view->property(zoomProperty.constData());
    m_viewZoom = stored.isValid() ? stored.toDouble() : 1.0;
    Selection *frame = selection();
    frame->hide();
    frame->setHandleScale(m_viewZoom);
    // Without anchors, Qt does not shift the scene by itself when the view is scaled or resized.
    _view->setTransformationAnchor(QGraphicsView::NoAnchor);
    _view->setResizeAnchor(QGraphicsView::NoAnchor);
    _view->setSelection(frame);
    if (_currentPage)
        _view->setPage(_currentPage);
}

void SplitViewController::clearPage()
{
    // The list is passed by value, so taking objects off the page does not disturb the loop that
    // goes through it.
    if (_currentPage)
        removeSceneObjects(_currentPage->objects());
}

void SplitViewController::removeSceneObject(BObject *object)
{
    if (object)
        removeSceneObjects(BObjectList{object});
}

void SplitViewController::removeSceneObjects(BObjectList objects)
{
    // Nulls go first because both loops below dereference their objects unchecked.
    objects.removeAll(nullptr);
    if (!_currentPage || objects.isEmpty())
        return;
    // Removing is one undo step, so that a cleared page or a lasso delete can be taken back.
    BPropertiesList before;
    // The two lists run in step: before holds an object's state for undo, after its deletion
    // record for redo. They are filled while the objects are still on the page.
    BPropertiesList after;
    for (BObject *object : qAsConst(objects)) {
        if (!_currentPage->objects().contains(object))
            continue;
        object->clearTrackedProperties();
        BProperties record = object->properties(0);
        // A laser stroke is removed below but leaves no record: two pen strokes and a laser give
        // two records, and a laser alone gives no undo step.
        if (record.value(kObjectType) == kLaserType)
            continue;
        // Undo needs to know which page the object came from, so a record without a page id gets
        // the current one.
        if (record.value(kPageId).isEmpty())
            record.insert(kPageId, _currentPage->id());
        before.append(record);
        after.append(BObject::deletionProperties(object->objectId(), _currentPage->id()));
    }
    if (_selectRect)
        _selectRect->removeLockSelections();
    stopHyperLinkPlayback(objects);
    for (BObject *object : qAsConst(objects)) {
        if (QGraphicsItem *item = object->graphicsItem())
            qDebug() << "deleting object with Z:" << item->zValue();
        if (object == _currentItem)
            _currentItem = nullptr;
        // Cleared before the object leaves the page, so that the end of a gesture cannot record a
        // removed stroke.
        if (object == m_unrecorded)
            m_unrecorded = nullptr;
        _currentPage->removeObject(object, true);
    }
    if (!before.isEmpty())
        pushUndo(tr("Objects have been removed"), before, after);
}

void SplitViewController::removeObjectsFromPage(BPage *page, BObjectList objects)
{
    // Only the shown page of a half changes.
    if (page == _currentPage)
        removeSceneObjects(objects);
}

void SplitViewController::discardUnpublishedObject(BObject *object)
{
    // Nothing recorded it, so it leaves without an undo step.
    if (!object || !_currentPage || !_currentPage->objects().contains(object))
        return;
    // The frame forgets the object while it is still on the page, before removeObject() takes it
    // away.
    if (_selectRect)
        _selectRect->forgetRemovedObject(object);
    if (object == _currentItem)
        _currentItem = nullptr;
    if (object == m_unrecorded)
        m_unrecorded = nullptr;
    _currentPage->removeObject(object, true);
}
