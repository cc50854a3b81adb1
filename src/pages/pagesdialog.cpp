/*
 * Keeps a column of page thumbnails in step with a document and turns taps, drags and button
 * presses on them into document changes. User actions go to the document first; its signals then
 * come back to slots that change m_pageWidgets and the container together, so both hold the same
 * thumbnails in the same order. m_currentPageId is the shared record of which page is highlighted.
 * While thumbnails are pending, those slots only report count and position, and the real build
 * happens on show or when pageWidgets() asks. Undo commands are pushed empty and filled
 * afterwards, and each change is also sent out through documentUpdate().
 */
#include "pagesdialog.h"

#include "ui_pagesdialog.h"

#include "base/widgetscaling.h"
#include "board/viewcontroller.h"
#include "core/settings.h"
#include "custompagewidget.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpageundo.h"
#include "pagecontainer.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

namespace {
// Sizes in pixels at scale 1; updateScale() multiplies them by the interface scale.
constexpr int kDialogWidth = 456;
constexpr int kFooterWidth = 385;
constexpr int kFooterButtonSide = 45;
constexpr int kHeaderHeight = 80;
constexpr int kSelectAllHeight = 30;
constexpr int kTitlePixelSize = 44;
// The container leaves the dialog's side margins free.
constexpr int kContainerInset = 4;
// How often the shown thumbnails are looked at again while they slide to their slots.
constexpr int kSettleCheckMs = 50;
// The group a new page gets when no thumbnail asked for it.
const QString kDefaultGroup = QStringLiteral("Default");
// Keys and values of the records sent with documentUpdate(). Flags and indexes travel as strings,
// and a key is matched by its exact spelling, so a change here must be made wherever the records
// are read.
const QString kPageIndex = QStringLiteral("pageIndex");
const QString kCurrentPage = QStringLiteral("currentPage");
const QString kSuppressUndo = QStringLiteral("suppresUndoCreation");
const QString kOne = QStringLiteral("1");
const QString kZero = QStringLiteral("0");
const QString kDialogTheme = QStringLiteral("PageDialog");
const QString kTitleTheme = QStringLiteral("PageDialogTitle");
const QString kFooterTheme = QStringLiteral("PageDialogFooter");
const QString kCancelIcon = QStringLiteral(":/icons/icons/PageDialog/Cancel.png");
const QString kCancelIconPressed = QStringLiteral(":/icons/icons/PageDialog/CancelPressed.png");
const QString kApplyIcon = QStringLiteral(":/icons/icons/PageDialog/Apply.png");
const QString kApplyIconPressed = QStringLiteral(":/icons/icons/PageDialog/ApplyPressed.png");
const QString kRecycleIcon = QStringLiteral(":/icons/icons/PageDialog/RecycleBin.png");
const QString kRecycleIconPressed
        = QStringLiteral(":/icons/icons/PageDialog/RecycleBinClicked.png");
const QString kSelectAllIcon = QStringLiteral(":/icons/icons/PageDialog/SelectButton2.png");
const QString kSelectAllIconOn = QStringLiteral(":/icons/icons/PageDialog/SelectButtonActive2.png");

// The cast cuts the fraction off instead of rounding: 45 at scale 1.5 is 67.5 and gives 67.
int scaled(int value, double scale)
{
    return int(value * scale);
}
} // namespace

// Wires the form, the page container and the settings together. The document is not set here, so
// until setDocument() is called the slots must cope with a null m_document.
PagesDialog::PagesDialog(QWidget *parent)
    : CustomWidget(parent)
    , m_ui(std::make_unique<Ui::PagesDialog>())
{
    // Creates the child widgets behind m_ui, so it has to run before any line that reaches through
    // m_ui.
    m_ui->setupUi(this);
    m_scale = Settings::instance()->uiScale;

    setFocusPolicy(Qt::StrongFocus);
    setAutoHide(true);
    // Parts first: a themed part colours its own labels, and the dialog's colours go only to
    // labels that no part has claimed (the title is white on its dark bar).
    m_ui->widgetHeader->setThemeObject(kTitleTheme);
    m_ui->scrollAreaWidget->setThemeObject(kDialogTheme);
    m_ui->widgetPages->setThemeObject(kDialogTheme);
    m_ui->widgetRemove->setBackgroundRounded(true, -1, false);
    m_ui->widgetRemove->setThemeObject(kFooterTheme);
    setThemeObject(kDialogTheme);
    m_ui->buttonCancelRemove->setIconPath(kCancelIcon, kCancelIconPressed);
    m_ui->buttonAcceptRemove->setIconPath(kApplyIcon, kApplyIconPressed);
    m_ui->buttonRemove->setIconPath(kRecycleIcon, kRecycleIconPressed);
    m_ui->selectAllCheckBox->setIconOnLeft(false);
    m_ui->selectAllCheckBox->setCheckIcons(kSelectAllIcon, kSelectAllIconOn);
    retranslate();
    m_ui->selectFrame->hide();
    m_ui->buttonCancelRemove->hide();
    m_ui->buttonAcceptRemove->hide();

    PageContainer *container = m_ui->widgetPages;
    connect(m_ui->buttonRemove, &CustomWidget::clicked, this, &PagesDialog::remove);
    connect(m_ui->buttonAcceptRemove, &CustomWidget::clicked, this, &PagesDialog::removeAccepted);
    connect(m_ui->buttonCancelRemove, &CustomWidget::clicked, this, &PagesDialog::removeCanceled);
    connect(m_ui->selectAllCheckBox, &CustomWidget::clicked, this, &PagesDialog::selectAllPages);
    connect(container, &PageContainer::itemPosChanged, this, &PagesDialog::itemsPosChanged);
    connect(container, &PageContainer::groupChanged, this, &PagesDialog::groupChanged);
    // Slots run in the order they were connected: the container lays its items out first, and only
    // then is the current page scrolled into view.
    connect(this, &CustomWidget::showAnimationEnded, container, &PageContainer::updateItems);
    connect(this, &CustomWidget::showAnimationEnded, this, &PagesDialog::scrollToCurrentPage);
    connect(container, &PageContainer::addAnimationFinished, this,
            &PagesDialog::scrollToCurrentPage);
    // Losing the focus leaves remove mode, so ticks never wait behind a dialog the user has turned
    // away from.
    connect(this, &CustomWidget::focusOut, this, &PagesDialog::removeCanceled);
    // One start gives one pass; buildShownPages() starts the timer again itself while things are
    // still moving.
    m_shownPagesTimer.setSingleShot(true);
    connect(&m_shownPagesTimer, &QTimer::timeout, this, &PagesDialog::buildShownPages);
    // Scrolling reaches the timer and not buildShownPages() directly, so a burst of value changes
    // ends in one pass.
    connect(m_ui->scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PagesDialog::buildShownPagesLater);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &PagesDialog::updateScale);
    // If no controller exists yet, m_viewController stays null and page adding skips the
    // controller steps until setViewController() is called.
    if (ViewController *controller = ViewController::existingInstance())
        setViewController(controller);

    // Both trees are scaled before updateScale(), which then sets the check box height and the
    // title font size from the base constants, so those two values do not depend on what was done
    // here.
    scaleWidgetTree(m_ui->selectAllCheckBox, m_scale);
    scaleWidgetTree(m_ui->labelHeader, m_scale);
    updateScale();
}

// Defined here because the unique_ptr needs the complete Ui::PagesDialog to delete it, and the
// header only declares that class.
PagesDialog::~PagesDialog() = default;

PageContainer *PagesDialog::pageContainer() const
{
    return m_ui->widgetPages;
}

// Document and controller ----------------------------------------------------------------

void PagesDialog::setDocument(BDocument *document)
{
    // Only the connections made by an earlier setDocument() are cut, by their handles; anything
    // else connected to the old document is left alone.
    for (const QMetaObject::Connection &connection : qAsConst(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();
    m_document = document;
    if (!document) {
        // The thumbnails show the old pages' previews by pointer; they must not outlive them.
        clearDialog();
        return;
    }
    // The handles are kept so that the next call can cut exactly these. pageRemoved exists with a
    // position and with an id, and each overload goes to the slot of the same shape.
    m_documentConnections
            << connect(document, &BDocument::pageChanged, this, &PagesDialog::selectPage)
            << connect(document, &BDocument::pageAdded, this, &PagesDialog::updateAfterAdded)
            << connect(document, QOverload<int>::of(&BDocument::pageRemoved), this,
                       QOverload<int>::of(&PagesDialog::updateAfterRemoved))
            << connect(document, QOverload<QString>::of(&BDocument::pageRemoved), this,
                       QOverload<const QString &>::of(&PagesDialog::updateAfterRemoved))
            << connect(document, &BDocument::pageMoved, this, &PagesDialog::updateAfterMoved)
            << connect(document, &BDocument::nelvoraPageUpdated, this,
                       &PagesDialog::onNelvoraPageUpdated)
            << connect(document, &QObject::destroyed, this, &PagesDialog::clearDialog);
    // Read before initPages(), because the rebuild highlights the thumbnail whose id equals
    // m_currentPageId.
    BPage *current = document->currentPage();
    m_currentPageId = current ? current->id() : QString();
    initPages();
}

void PagesDialog::setViewController(ViewController *controller)
{
    // On the first call the handle is empty and this does nothing. Later it stops the former
    // controller from asking for rebuilds.
    disconnect(m_controllerConnection);
    m_viewController = controller;
    if (controller)
        m_controllerConnection = connect(controller, &ViewControllerBase::requestPagesListUpdate,
                                         this, &PagesDialog::initPages);
}

// Rebuilding -----------------------------------------------------------------------------

void PagesDialog::initPages()
{
    qDebug() << "PagesDialog: rebuilding the page thumbnails";
    rebuildPages();
}

void PagesDialog::onNelvoraPageUpdated()
{
    // When the thumbnails still match the document, a visible dialog only renumbers and highlights
    // them again; see showsPagesOf().
    rebuildPages();
}

// Compares count, order, id, group and the address of the preview. The address matters: a page
// object made anew with the same id has another preview, and a thumbnail kept for it would point
// at the old one. An empty list never matches, so it takes the full rebuild.
bool PagesDialog::showsPagesOf(const BDocument *document) const
{
    if (!document || m_pageWidgets.isEmpty() || m_pageWidgets.size() != document->pageCount())
        return false;
    for (int i = 0; i < m_pageWidgets.size(); ++i) {
        BPage *page = document->page(i);
        const CustomPageWidget *widget = m_pageWidgets.at(i);
        if (!page || widget->pageId() != page->id() || widget->pageGroup() != page->pageGroup()
            || widget->previewSource() != &page->preview())
            return false;
    }
    return true;
}

// Forces a pending build even while the dialog is hidden, so callers get one thumbnail per page
// and not an empty list.
QList<CustomPageWidget *> PagesDialog::pageWidgets()
{
    buildPendingThumbnails();
    return m_pageWidgets;
}

// Thumbnails put off while hidden are made here; the timer pass then looks for shown pages whose
// content is still waiting.
void PagesDialog::showEvent(QShowEvent *event)
{
    CustomWidget::showEvent(event);
    buildPendingThumbnails();
    buildShownPagesLater();
}

void PagesDialog::buildPendingThumbnails()
{
    if (!m_thumbnailsPending)
        return;
    buildThumbnails();
}

// Indexes go out counted from 1: the page at index 0 is reported as 1. The count is sent first,
// and is 0 without a document. An unknown current id sends no index at all.
void PagesDialog::reportPosition()
{
    const int count = m_document ? m_document->pageCount() : 0;
    emit pagesCountChanged(count);
    if (m_document && !m_currentPageId.isEmpty()) {
        const int index = m_document->pageIndex(m_currentPageId);
        if (index >= 0)
            emit currentIndexChanged(index + 1);
    }
}

// The single entry for a full refresh. It builds at once when visible, otherwise drops the old
// thumbnails and marks the build as pending.
void PagesDialog::rebuildPages()
{
    if (!isVisible()) {
        // Whatever stood in the list goes; the thumbnails are made when they are first seen.
        if (!m_pageWidgets.isEmpty()) {
            // The list is emptied before the container, so it never holds pointers to widgets the
            // container has let go.
            m_pageWidgets.clear();
            m_ui->widgetPages->clear();
        }
        m_thumbnailsPending = true;
        // Taken from the document now, since no thumbnail exists that could tell which page is
        // current.
        if (m_document && m_document->currentPage())
            m_currentPageId = m_document->currentPage()->id();
        reportPosition();
        return;
    }
    buildThumbnails();
}

// Either keeps the thumbnails as they are or replaces the whole column; it never patches single
// ones.
void PagesDialog::buildThumbnails()
{
    // Cleared first, because updatePageWidgets() does nothing but report the position while this
    // flag is set.
    m_thumbnailsPending = false;
    // A long lesson is asked for its page list more than once as it opens; thumbnails that
    // already show its very pages, in order and groups, are kept instead of made again.
    if (showsPagesOf(m_document)) {
        updatePageWidgets(0, 0);
        return;
    }
    m_pageWidgets.clear();
    m_ui->scrollArea->verticalScrollBar()->setValue(0);
    PageContainer *container = m_ui->widgetPages;
    container->clear();
    if (!m_document)
        return;
    // One layout pass for the whole column instead of one per thumbnail: every thumbnail
    // still slides from the top to its slot.
    container->setLayoutDeferred(true);
    for (int i = 0; i < m_document->pageCount(); ++i) {
        buildPageWidget(i);
        flushLayoutRequests(i);
    }
    // Lifted before updatePageWidgets(), whose updateItems() call is the one layout pass for the
    // new column.
    container->setLayoutDeferred(false);
    updatePageWidgets(0, 0);
}

void PagesDialog::flushLayoutRequests(int count)
{
    // Each thumbnail asks for a layout pass. Left queued for thousands of pages, every further
    // request searches the whole queue, which costs the square of the pages; handled in small
    // batches the queue stays short.
    constexpr int kBatch = 64;
    // Counts from 0, so the flush comes after the 64th item: with 200 pages it runs at 63, 127 and
    // 191. A null receiver delivers the waiting layout requests of all widgets, not only of this
    // dialog.
    if (count % kBatch == kBatch - 1)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Makes one thumbnail, wires it and puts it at the same index in the list and the container; a
// null page makes none. The thumbnail is the context of the preview connection, so the lambda
// cannot run after either the page or the thumbnail is gone.
void PagesDialog::buildPageWidget(int index)
{
    BPage *page = m_document->page(index);
    if (!page)
        return;
    auto *widget = new CustomPageWidget(this);
    widget->setPageId(page->id());
    widget->setPreview(&page->preview());
    // A preview drawn again later (its pictures arrived, its page was built) shows at once.
    connect(page, &BPage::previewChanged, widget,
            [widget, page] { widget->setPreview(&page->preview()); });
    widget->showSelectButton(false);
    widget->setPageGroup(page->pageGroup());

    // The slots below find their thumbnail with sender(), so they rely on being called by its
    // signal. The lambda for addRequest has this dialog as context, which keeps sender() valid
    // inside addEmptyPage() and gives the new page the thumbnail's group.
    connect(widget, &CustomWidget::clicked, this, &PagesDialog::selectedChanged);
    connect(widget, &CustomPageWidget::addRequest, this, [this] { addEmptyPage(false); });
    connect(widget, &CustomPageWidget::duplicateRequest, this, &PagesDialog::duplicatePage);
    connect(widget, &CustomWidget::pressed, this, &PagesDialog::draggedItem);
    connect(widget, &CustomWidget::pressedAndMoved, this, &PagesDialog::movedItem);
    connect(widget, &CustomWidget::mouseLeft, this, &PagesDialog::mouseLeftItem);
    connect(widget, &CustomPageWidget::moveWidgetUpRequest, this, &PagesDialog::moveWidgetUp);
    connect(widget, &CustomPageWidget::moveWidgetDownRequest, this, &PagesDialog::moveWidgetDown);

    // A page index past the thumbnails (a list out of step) still gets its thumbnail.
    index = qBound(0, index, m_pageWidgets.size());
    // An index of 12 with 5 thumbnails has become 5 by now, so the widget is appended.
    m_pageWidgets.insert(index, widget);
    m_ui->widgetPages->addWidget(widget, index);
}

// Renumbers and highlights the thumbnails from fromIndex up to, but not including, toIndex; 0 for
// toIndex means the end. With 10 thumbnails, (3, 0) touches indexes 3 to 9 and numbers them 4 to
// 10. Callers pass the place of a change, since numbers before it stay the same.
void PagesDialog::updatePageWidgets(int fromIndex, int toIndex)
{
    if (m_thumbnailsPending) {
        reportPosition();
        return;
    }
    qDebug() << "PagesDialog: updating the page thumbnails";
    if (toIndex == 0)
        toIndex = m_pageWidgets.size();
    for (int i = qMax(fromIndex, 0); i < toIndex && i < m_pageWidgets.size(); ++i) {
        CustomPageWidget *widget = m_pageWidgets.at(i);
        widget->setPageNumber(i + 1);
        if (widget->pageId() == m_currentPageId) {
            widget->setSelected(true);
            emit currentIndexChanged(i + 1);
        } else {
            widget->setSelected(false);
        }
        widget->update();
        // update() and the setters can queue events for each thumbnail, so the queue is kept short
        // here as it is while building.
        flushLayoutRequests(i);
    }
    m_ui->buttonAcceptRemove->hide();
    m_ui->buttonCancelRemove->hide();
    m_ui->selectFrame->hide();
    m_ui->widgetPages->updateItems();
    emit pagesCountChanged(m_pageWidgets.size());
    buildShownPagesLater();
}

// Calls made while the timer runs fold into the pass already planned. A delay of 0 still waits for
// the event loop, so the caller finishes its changes first.
void PagesDialog::buildShownPagesLater()
{
    // Thumbnails sliding to their slots pass through the column: their places count once
    // they have settled.
    if (!m_shownPagesTimer.isActive())
        m_shownPagesTimer.start(m_ui->widgetPages->isAnimating() ? kSettleCheckMs : 0);
}

void PagesDialog::buildShownPages()
{
    // Nothing is lost by leaving here: showEvent() plans a new pass once the dialog is visible.
    if (!m_document || !isVisible() || m_thumbnailsPending)
        return;
    // The dialog's own show animation counts too, as thumbnail places mean little until both have
    // come to rest.
    if (isAnimationRunning() || m_ui->widgetPages->isAnimating()) {
        m_shownPagesTimer.start(kSettleCheckMs);
        return;
    }
    // A page past what the lesson builds ahead of need is built once its thumbnail is seen,
    // so that its preview shows what is on it; the pages nobody scrolls to stay unbuilt.
    QWidget *viewport = m_ui->scrollArea->viewport();
    const QRect shown = viewport->rect();
    QList<BPage *> waiting;
    // Thumbnails still waiting at the top for their first slide lie on one another: no more
    // than the column holds count.
    int room = -1;
    for (CustomPageWidget *widget : qAsConst(m_pageWidgets)) {
        // The thumbnail's rectangle is brought into viewport coordinates, so the scroll position
        // is already taken into account.
        if (!QRect(widget->mapTo(viewport, QPoint()), widget->size()).intersects(shown))
            continue;
        // Set from the first thumbnail in view. A column 600 high with thumbnails of 200 gives 600
        // / 200 + 2 = 5, the 2 allowing for ones cut off at the top and bottom. qMax() avoids a
        // division by zero for a thumbnail without height.
        if (room < 0)
            room = shown.height() / qMax(1, widget->height()) + 2;
        // Tested before it is lowered: with room for 5, the fifth thumbnail sees 1 and passes, the
        // sixth sees 0 and ends the loop.
        if (room-- == 0)
            break;
        BPage *page = m_document->pageById(widget->pageId());
        if (page && page->hasPendingContent())
            waiting.append(page);
    }
    m_document->buildPagesSoon(waiting);
}

// Empties the column without touching m_document or m_currentPageId. It also runs when the
// document is destroyed.
void PagesDialog::clearDialog()
{
    m_ui->scrollArea->verticalScrollBar()->setValue(0);
    m_pageWidgets.clear();
    m_ui->widgetPages->clear();
}

// Current page ---------------------------------------------------------------------------

void PagesDialog::selectPage(const QString &id)
{
    // An empty id keeps the present highlight.
    if (id.isEmpty())
        return;
    // Only marks the page here and does not call the document, so it can serve as the slot for
    // pageChanged without starting another page change.
    m_currentPageId = id;
    if (m_thumbnailsPending) {
        reportPosition();
        return;
    }
    for (CustomPageWidget *widget : qAsConst(m_pageWidgets)) {
        const bool current = widget->pageId() == id;
        widget->setSelected(current);
        // pageNumber() already counts from 1, as set by updatePageWidgets().
        if (current)
            emit currentIndexChanged(widget->pageNumber());
        widget->update();
    }
}

// Handles a click on a thumbnail, which may be a tap, a tick in remove mode or the end of a drag.
void PagesDialog::selectedChanged()
{
    auto *widget = qobject_cast<CustomPageWidget *>(sender());
    if (!widget)
        return;
    // Takes back the closed hand that draggedItem() set on the press.
    QApplication::restoreOverrideCursor();
    m_currentPageId = widget->pageId();
    m_ui->widgetPages->animationFinished();
    // Remove mode is tested first, so a click there always toggles the tick. A drag flag left over
    // is cleared by the next press.
    if (m_removeMode) {
        widget->setRemoveSelected();
        return;
    }
    if (m_ignoreNextClick) {
        m_ignoreNextClick = false;
        return;
    }
    // The highlight is not moved here; that is the work of selectPage(), which is connected to the
    // document's pageChanged.
    if (m_document)
        m_document->setCurrentPageById(m_currentPageId);
}

void PagesDialog::nextPage()
{
    if (m_document)
        m_document->nextPage();
}

void PagesDialog::prevPage()
{
    if (m_document)
        m_document->previousPage();
}

// Remove mode is left before the dialog appears, so it opens in its normal state, and fresh
// previews are requested before the show animation starts.
void PagesDialog::showPages()
{
    removeCanceled();
    if (m_document)
        emit m_document->previewUpdateRequest();
    showWidget(false, true);
}

// Does nothing when no thumbnail carries the current id, for example while the build is pending.
void PagesDialog::scrollToCurrentPage()
{
    for (CustomPageWidget *widget : qAsConst(m_pageWidgets)) {
        if (widget->pageId() == m_currentPageId) {
            m_ui->scrollArea->ensureWidgetVisible(widget, 0, 0);
            return;
        }
    }
}

// Adding and duplicating -----------------------------------------------------------------

BPage *PagesDialog::addEmptyPage(bool suppressUndoCreation)
{
    // Callers must expect null: no page is added in remove mode or without a document.
    if (m_removeMode || !m_document)
        return nullptr;
    QApplication::restoreOverrideCursor();
    // Null when the call comes from code or from another widget, and the page then goes to the
    // default group.
    auto *thumbnail = qobject_cast<CustomPageWidget *>(sender());
    const QString group = thumbnail ? thumbnail->pageGroup() : kDefaultGroup;

    // Adding makes the page current, which would record a page change of its own. Recording
    // is off during a slide show, so it returns to what it was rather than on.
    const bool wasRecording = m_document->isUndoRecording();
    m_document->setUndoRecording(false);
    // Stays set over the whole change, including updateDefaultScene(), and is cleared only after
    // it.
    if (m_viewController)
        m_viewController->setInternalPageChange(true);
    BPage *page = m_document->addPage(QString(), group);
    m_document->setUndoRecording(wasRecording);

    if (!suppressUndoCreation) {
        // Pushed while empty, so the stack's first redo applies nothing: the page exists.
        auto *command = new BPageUndo(tr("Adding a new page"));
        // The command belongs to the stack only if the push succeeds; otherwise it is still ours
        // and is deleted.
        if (m_document->pushUndoCommand(command)) {
            command->setDocument(m_document);
            command->recordAddedPage(page);
        } else {
            delete command;
        }
    }

    BProperties record = page->properties();
    // Read after the page was added, so it is the page's real place in the document.
    record.insert(kPageIndex, QString::number(m_document->pageIndex(page->id())));
    record.insert(kCurrentPage, kOne);
    record.insert(kSuppressUndo, suppressUndoCreation ? kOne : kZero);

    if (m_viewController) {
        m_viewController->updateDefaultScene();
        m_viewController->setInternalPageChange(false);
    }
    // Sent last, when the controller already works with the new page. The list holds this one
    // record, hence isFull is false.
    emit documentUpdate(BPropertiesList{record}, false);
    return page;
}

// Records no undo step and sends no documentUpdate() itself. The new thumbnail comes through
// pageAdded.
void PagesDialog::duplicatePage()
{
    auto *thumbnail = qobject_cast<CustomPageWidget *>(sender());
    if (m_removeMode || !thumbnail || !m_document)
        return;
    // The copy becomes current; that page change must not become an undo step.
    const bool wasRecording = m_document->isUndoRecording();
    m_document->setUndoRecording(false);
    m_document->duplicatePage(thumbnail->pageId());
    m_document->setUndoRecording(wasRecording);
}

// Moving ---------------------------------------------------------------------------------

void PagesDialog::draggedItem()
{
    // A new press starts a new gesture: a drag whose release fell outside its thumbnail
    // must not swallow this one.
    m_ignoreNextClick = false;
    // At most one override cursor is pushed, so a single restore on click or on leaving brings the
    // normal cursor back.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void PagesDialog::mouseLeftItem()
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void PagesDialog::movedItem()
{
    auto *thumbnail = qobject_cast<CustomPageWidget *>(sender());
    if (!thumbnail)
        return;
    PageContainer *container = m_ui->widgetPages;
    // True only during itemMoved(). The move comes back through itemsPosChanged(), the document
    // and updateAfterMoved() within that call, and there the flag tells a drag from other moves.
    m_dragMoving = true;
    container->itemMoved(thumbnail, container->mapFromGlobal(QCursor::pos()));
    m_dragMoving = false;
}

// Moves through the container as a drag does, but leaves m_dragMoving false: no release click
// follows, so the next tap must count. The first thumbnail stays where it is.
void PagesDialog::moveWidgetUp()
{
    auto *thumbnail = qobject_cast<CustomPageWidget *>(sender());
    if (!thumbnail || m_pageWidgets.isEmpty() || m_pageWidgets.first() == thumbnail)
        return;
    m_ui->widgetPages->itemMoved(thumbnail,
                                 QPoint(thumbnail->x(), thumbnail->y() - thumbnail->height()));
}

void PagesDialog::moveWidgetDown()
{
    auto *thumbnail = qobject_cast<CustomPageWidget *>(sender());
    if (!thumbnail || m_pageWidgets.isEmpty() || m_pageWidgets.last() == thumbnail)
        return;
    // Aims at the last pixel row of the next thumbnail. With y 200 and height 200 the target is
    // 200 + 400 - 1 = 599, and a neighbour of the same height directly below covers 400 to 599.
    m_ui->widgetPages->itemMoved(
            thumbnail, QPoint(thumbnail->x(), thumbnail->y() + 2 * thumbnail->height() - 1));
}

// Called when a drop puts a thumbnail under another group header. The undo step is not recorded
// here but by the move that follows or, without one, by the zero timer.
void PagesDialog::groupChanged(CustomPageWidget *widget, const QString &group)
{
    if (!widget)
        return;
    widget->setPageGroup(group);
    if (!m_document)
        return;
    BPage *page = m_document->pageById(widget->pageId());
    if (!page)
        return;
    // The move that usually follows must be undone to the page's old group as well.
    if (!m_relabelPending) {
        // Taken before setPageGroup() below, so the list still has the old group. Further relabels
        // before the timer fires keep this first list.
        m_pagesBeforeRelabel = m_document->pagesProperties();
        m_relabelPending = true;
        QTimer::singleShot(0, this, [this] { recordPendingRelabel(); });
    }
    m_document->setPageGroup(page, group);
}

void PagesDialog::recordPendingRelabel()
{
    // itemsPosChanged() has already used the list and cleared the flag, so the relabel is part of
    // that undo step.
    if (!m_relabelPending)
        return;
    m_relabelPending = false;
    const BPropertiesList before = m_pagesBeforeRelabel;
    m_pagesBeforeRelabel.clear();
    // The document may have gone between the drop and this timer call.
    if (!m_document)
        return;
    const BPropertiesList after = m_document->pagesProperties();
    auto *command = new BPageUndo(tr("Moving a page"));
    if (m_document->pushUndoCommand(command)) {
        command->setDocument(m_document);
        command->setPropertyLists(before, after);
    } else {
        delete command;
    }
    emit documentUpdate(after, false);
}

// Records a move as one undo step with the page lists before and after it. A relabel just made is
// folded in by starting from the list saved in groupChanged().
void PagesDialog::itemsPosChanged(int from, int to)
{
    if (!m_document)
        return;
    BPropertiesList before;
    if (m_relabelPending) {
        before = m_pagesBeforeRelabel;
        m_pagesBeforeRelabel.clear();
        m_relabelPending = false;
    } else {
        before = m_document->pagesProperties();
    }
    // The thumbnails are not moved here; the document's pageMoved does that through
    // updateAfterMoved().
    m_document->movePage(from, to);
    const BPropertiesList after = m_document->pagesProperties();
    auto *command = new BPageUndo(tr("Moving a page"));
    // The lists are set only after the push, so the redo that a push triggers has nothing to apply
    // and the page is not moved twice.
    if (m_document->pushUndoCommand(command)) {
        command->setDocument(m_document);
        command->setPropertyLists(before, after);
    } else {
        delete command;
    }
    emit documentUpdate(after, false);
}

void PagesDialog::updateAfterMoved(int from, int to)
{
    if (m_thumbnailsPending) {
        reportPosition();
        return;
    }
    if (from == to || from < 0 || to < 0 || from >= m_pageWidgets.size()
        || to >= m_pageWidgets.size())
        return;
    // Only the release that ends this dialog's own drag arrives as a click to be ignored; a
    // move by an undo, a redo or a peer leaves the next tap alone.
    if (m_dragMoving)
        m_ignoreNextClick = true;
    // Both pointers are taken before the list changes. Moving 1 to 3 in A B C D gives A C D B: the
    // moved B is now number 4 and the displaced D number 3.
    CustomPageWidget *moved = m_pageWidgets.at(from);
    CustomPageWidget *displaced = m_pageWidgets.at(to);
    m_pageWidgets.move(from, to);
    m_ui->widgetPages->moveItem(from, to);
    if (moved->pageId() == m_currentPageId)
        emit currentIndexChanged(to + 1);
    if (displaced->pageId() == m_currentPageId)
        emit currentIndexChanged(m_pageWidgets.indexOf(displaced) + 1);
    updatePageWidgets(0, 0);
    m_ui->widgetPages->updateItems();
}

// Document notifications -----------------------------------------------------------------

void PagesDialog::updateAfterAdded(int pos)
{
    if (!m_document)
        return;
    // No thumbnail needs inserting; the later build reads the pages as they are then.
    if (m_thumbnailsPending) {
        reportPosition();
        return;
    }
    buildPageWidget(pos);
    // Thumbnails before pos keep their numbers, so the update starts at the new one.
    updatePageWidgets(pos, 0);
}

void PagesDialog::updateAfterRemoved(int pos)
{
    if (m_thumbnailsPending) {
        reportPosition();
        return;
    }
    if (pos < 0 || pos >= m_pageWidgets.size())
        return;
    // The list and the container lose the same index together; otherwise every later index would
    // point at different thumbnails in the two.
    m_pageWidgets.removeAt(pos);
    m_ui->widgetPages->removeWidget(pos);
    updatePageWidgets(pos, 0);
}

void PagesDialog::updateAfterRemoved(const QString &id)
{
    if (m_thumbnailsPending) {
        reportPosition();
        return;
    }
    // Runs backwards, so a removal does not shift the entries still to be visited.
    for (int i = m_pageWidgets.size() - 1; i >= 0; --i) {
        if (m_pageWidgets.at(i)->pageId() == id)
            m_pageWidgets.removeAt(i);
    }
    m_ui->widgetPages->removeWidget(id);
    updatePageWidgets(0, 0);
}

// Groups ---------------------------------------------------------------------------------

void PagesDialog::addGroup(const QString &name)
{
    m_ui->widgetPages->addGroup(name);
}

// The document renames the group on its pages and the container renames its header. Without a
// document only the container changes.
void PagesDialog::changeGroupName(const QString &oldName, const QString &newName)
{
    if (m_document)
        m_document->renamePageGroup(oldName, newName);
    m_ui->widgetPages->changeGroupName(oldName, newName);
}

// Removing -------------------------------------------------------------------------------

void PagesDialog::remove()
{
    // Starts remove mode: ticks are cleared and the highlight is taken off, while m_currentPageId
    // is kept so that removeCanceled() can bring it back.
    m_removeMode = true;
    m_ui->widgetPages->setRemoveMode(true);
    m_ui->buttonRemove->hide();
    m_ui->buttonAcceptRemove->show();
    m_ui->buttonCancelRemove->show();
    m_ui->selectFrame->show();
    m_ui->selectAllCheckBox->setChecked(false);
    for (CustomPageWidget *widget : qAsConst(m_pageWidgets)) {
        widget->setRemoveSelected(false);
        widget->setSelected(false);
        widget->showSelectButton(true);
        widget->update();
    }
}

// Unticking the box clears the ticks of all thumbnails, including those set one by one.
void PagesDialog::selectAllPages()
{
    const bool all = m_ui->selectAllCheckBox->isChecked();
    for (CustomPageWidget *widget : qAsConst(m_pageWidgets))
        widget->setRemoveSelected(all);
}

// The common way back to normal: the cancel button, loss of focus, showPages() and the end of
// removeAccepted() all come here, so it must also work when remove mode is off.
void PagesDialog::removeCanceled()
{
    m_removeMode = false;
    m_ui->widgetPages->setRemoveMode(false);
    m_ui->buttonRemove->show();
    m_ui->buttonAcceptRemove->hide();
    m_ui->buttonCancelRemove->hide();
    m_ui->selectFrame->hide();
    for (CustomPageWidget *widget : qAsConst(m_pageWidgets))
        widget->showSelectButton(false);
    if (m_document)
        m_document->setCurrentPageById(m_currentPageId);
    // Called directly as well, because remove() took every highlight off and the document may have
    // no page change to report.
    selectPage(m_currentPageId);
}

void PagesDialog::removeAccepted()
{
    // Must be off before addEmptyPage() below, which refuses to add a page in remove mode.
    m_removeMode = false;
    m_ui->widgetPages->setRemoveMode(false);
    if (!m_document) {
        removeCanceled();
        return;
    }
    // Ids and records are gathered before anything is removed: the records need the pages to
    // exist, and each removal changes m_pageWidgets, which must not happen while it is being
    // walked.
    QStringList ids;
    BPropertiesList removed;
    for (CustomPageWidget *widget : qAsConst(m_pageWidgets)) {
        widget->showSelectButton(false);
        if (!widget->isRemoveSelected())
            continue;
        ids.append(widget->pageId());
        if (BPage *page = m_document->pageById(widget->pageId()))
            removed += m_document->pageProperties(page);
    }

    // The document never stays without a page: the blank page is added first, so that
    // one undo step both brings the old pages back and takes it away.
    BProperties addedRecord;
    // With 3 of 3 pages ticked a blank one is added; with 2 of 3 none is. The true argument leaves
    // out the blank page's own undo step, and its record says index 0 because it will be the only
    // page left.
    if (!ids.isEmpty() && ids.size() >= m_pageWidgets.size()) {
        if (BPage *page = addEmptyPage(true)) {
            addedRecord = page->properties();
            addedRecord.insert(kPageIndex, kZero);
            addedRecord.insert(kCurrentPage, kOne);
        }
    }

    auto *command = new BPageUndo(tr("Removing pages"));
    const bool pushed = m_document->pushUndoCommand(command);
    // Filled even if the push failed, since redoProperties() supplies the change set sent out
    // below. That is why the command is deleted only after the emit.
    command->setDocument(m_document);
    command->recordRemovedPages(removed, addedRecord);
    emit documentUpdate(command->redoProperties(), false);
    if (!pushed)
        delete command;

    // Walks the copied ids, as each removal comes back through updateAfterRemoved() and shortens
    // the thumbnail list.
    for (const QString &id : qAsConst(ids))
        m_document->removePage(id);
    removeCanceled();
}

// Scaling --------------------------------------------------------------------------------

void PagesDialog::updateScale()
{
    // Sizes are computed from the base constants each time, not from the present sizes, so
    // repeated scale changes do not add up rounding losses.
    m_scale = Settings::instance()->uiScale;
    const double s = m_scale;
    // Has to come before the container's width, which is taken from width(). At scale 1.5 the
    // dialog is 684 wide and the container 680, as the inset is not scaled.
    setFixedWidth(scaled(kDialogWidth, s));
    m_ui->widgetRemove->setFixedWidth(scaled(kFooterWidth, s));
    const QSize buttonSize(scaled(kFooterButtonSide, s), scaled(kFooterButtonSide, s));
    m_ui->buttonAcceptRemove->setFixedSize(buttonSize);
    m_ui->buttonCancelRemove->setFixedSize(buttonSize);
    m_ui->buttonRemove->setFixedSize(buttonSize);
    m_ui->widgetHeader->setFixedHeight(scaled(kHeaderHeight, s));
    m_ui->selectAllCheckBox->setFixedHeight(scaled(kSelectAllHeight, s));
    QFont font = m_ui->labelHeader->font();
    font.setPixelSize(scaled(kTitlePixelSize, s));
    m_ui->labelHeader->setFont(font);
    m_ui->widgetPages->setFixedWidth(width() - kContainerInset);
    m_ui->widgetPages->setScale(s);
}

void PagesDialog::retranslate()
{
    // Set from code, so it has to be repeated after a language change.
    m_ui->selectAllCheckBox->setText(tr("Select All"));
}

void PagesDialog::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's texts are renewed first and retranslate() comes last, so the check box text set
    // in code is the one that stays.
    m_ui->retranslateUi(this);
    retranslate();
}

#include "moc_pagesdialog.cpp"
