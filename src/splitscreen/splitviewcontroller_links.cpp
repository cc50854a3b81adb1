#include "splitviewcontroller.h"

#include "board/boardwindowfactory.h"
#include "board/graphicsview.h"
#include "board/historystep.h"
#include "board/selection.h"
#include "board/selectiontexteditor.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "model/smartanimationinterface.h"
#include "objects/bsmartanimation.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubform.h"

#include <QDebug>
#include <QGraphicsPathItem>
#include <QUndoStack>

#include <limits>

namespace {
constexpr double kTopZ = std::numeric_limits<double>::max();
const QString kPageId = QStringLiteral("pageId");
const QString kLaserType = QStringLiteral("T_PEN_LASER");
const QString kObjectType = QStringLiteral("objectType");

BSmartAnimation *smartAnimation(const BObject *object)
{
    return object ? dynamic_cast<BSmartAnimation *>(object->animation()) : nullptr;
}
} // namespace

// The selection frame.

Selection *SplitViewController::selection()
{
    if (!_selectRect) {
        auto *frame = new Selection(this);
        // The half's own tools end its text edits; the board's tools are another board's.
        frame->setToolSelection(m_tools);
        // In double arithmetic the top value minus 10 is the top value itself.
        frame->setZValue(kTopZ - 10.0);
        connect(frame, &Selection::isItemSelected, this, &SplitViewController::isItemSelected);
        connect(frame, &Selection::hyperLinkClicked, this, &SplitViewController::openHyperlink);
        connect(frame, &Selection::textSelectionDisabled, this, &SplitViewController::textEditHide);
        _selectRect = frame;
        // Each split board edits its texts with a bar of its own, in its own window.
        QObject *made = BoardWindowFactory::create(BoardWindowFactory::TextEditor,
                                                   qobject_cast<QWidget *>(parent()));
        if (auto *editor = qobject_cast<SelectionTextEditor *>(made)) {
            frame->setTextEditUi(editor);
            editor->barWidget()->hide();
            connect(made, SIGNAL(focusLost()), this, SLOT(textEditHide()));
            connect(made, &QObject::destroyed, frame, [frame]() { frame->setTextEditUi(nullptr); });
        } else {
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
    m_unrecorded = nullptr;
}

void SplitViewController::pageShown(BPage *page)
{
    for (BObject *object : page->objects()) {
        BSmartAnimation *animation = smartAnimation(object);
        if (animation && animation->type() != BSmartAnimation::NoType
            && animation->trigger() == BSmartAnimation::PageEntry)
            animation->start(BSmartAnimation::PageEntry);
    }
}

void SplitViewController::setView(GraphicsView *view)
{
    const QByteArray zoomProperty
            = ToolSelection::itemDataName(ToolSelection::ID_VIEWSCALE).toLatin1();
    if (_view)
        _view->setProperty(zoomProperty.constData(), m_viewZoom);
    _view = view;
    if (!_view)
        return;
    const QVariant stored = _view->property(zoomProperty.constData());
    m_viewZoom = stored.isValid() ? stored.toDouble() : 1.0;
    Selection *frame = selection();
    frame->hide();
    frame->setHandleScale(m_viewZoom);
    _view->setTransformationAnchor(QGraphicsView::NoAnchor);
    _view->setResizeAnchor(QGraphicsView::NoAnchor);
    _view->setSelection(frame);
    if (_currentPage)
        _view->setPage(_currentPage);
}

void SplitViewController::updatePagesList()
{
    BDocument *doc = document();
    if (!doc)
        return;
    QStringList ids;
    for (BPage *page : doc->pages())
        ids.append(page->id());
    updatePagePreviews(ids);
    emit requestPagesListUpdate();
    setPage(nullptr);
    setPage(doc->currentPage());
}

void SplitViewController::clearPage()
{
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
    objects.removeAll(nullptr);
    if (!_currentPage || objects.isEmpty())
        return;
    // Removing is one undo step, so that a cleared page or a lasso delete can be taken back.
    BPropertiesList before;
    BPropertiesList after;
    for (BObject *object : qAsConst(objects)) {
        if (!_currentPage->objects().contains(object))
            continue;
        object->clearTrackedProperties();
        BProperties record = object->properties(0);
        if (record.value(kObjectType) == kLaserType)
            continue;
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
        if (object == m_unrecorded)
            m_unrecorded = nullptr;
        _currentPage->removeObject(object, true);
    }
    if (!before.isEmpty())
        pushUndo(tr("Objects have been removed"), before, after);
}

void SplitViewController::noteTextEditStarted(BObject *text)
{
    m_editedTextId.clear();
    m_editedTextStart = -1;
    m_editedTextMadeAt = -1;
    BDocument *doc = document();
    if (!text || !doc)
        return;
    const QUndoStack *stack = doc->undoStack();
    m_editedTextId = text->objectId();
    m_editedTextStart = stack->index();
    const int top = stack->index() - 1;
    if (top >= 0 && stack->index() == stack->count()
        && HistoryStep::makes(stack->command(top), m_editedTextId))
        m_editedTextMadeAt = top;
}

void SplitViewController::removeEmptyText(BPage *page, BObject *text)
{
    if (!page || !text || page != _currentPage || !page->objects().contains(text))
        return;
    const QString id = text->objectId();
    const bool edited = id == m_editedTextId;
    const int madeAt = edited ? m_editedTextMadeAt : -1;
    const int start = edited ? m_editedTextStart : -1;
    m_editedTextId.clear();
    m_editedTextStart = -1;
    m_editedTextMadeAt = -1;
    BDocument *doc = document();
    QUndoStack *stack = doc ? doc->undoStack() : nullptr;
    // The steps this edit left, when nothing else came between.
    int first = -1;
    if (stack && stack->index() == stack->count()) {
        first = madeAt >= 0 ? madeAt : start;
        for (int i = qMax(first, 0); first >= 0 && i < stack->count(); ++i) {
            if (!HistoryStep::onlyConcerns(stack->command(i), id))
                first = -1;
        }
    }
    if (first < 0 || first >= stack->count()) {
        removeSceneObjects(BObjectList{text});
        return;
    }
    // Each step's before records, newest first, bring the text back as it was before them.
    BPropertiesList before;
    text->clearTrackedProperties();
    BProperties now = text->properties(0);
    if (now.value(kPageId).isEmpty())
        now.insert(kPageId, page->id());
    before.append(now);
    for (int i = stack->count() - 1; i >= first; --i)
        before.append(static_cast<const BObjectListUndo *>(stack->command(i))->undoProperties());
    // The steps leave the history without being applied: the text goes below.
    while (stack->count() > first) {
        auto *step = const_cast<QUndoCommand *>(stack->command(stack->count() - 1));
        static_cast<BObjectListUndo *>(step)->setDocument(nullptr);
        step->setObsolete(true);
        stack->undo();
    }
    if (_selectRect)
        _selectRect->forgetRemovedObject(text);
    if (text == _currentItem)
        _currentItem = nullptr;
    if (text == m_unrecorded)
        m_unrecorded = nullptr;
    page->removeObject(text, true);
    // A text that held text before its edit goes as one step that brings it back.
    if (madeAt < 0)
        pushUndo(tr("Objects have been removed"), before,
                 BPropertiesList{BObject::deletionProperties(id, page->id())});
}
