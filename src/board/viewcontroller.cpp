/*
 * Sets up and tears down the board's controller and ties the view, the current page and the
 * selection frame together. The constructor enters the controller in a file-level pointer and two
 * access registries, and setView() builds the selection frame through selection() on first use.
 * The page hooks stop videos, animations and the mandala of a page that is left and carry the
 * eraser frame to the one entered. That frame belongs to the controller although it sits in a
 * page's scene, so it is taken out before the page is forgotten.
 */
#include "viewcontroller.h"

#include "boardwindowfactory.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "media/bmultimedia.h"
#include "media/mediacontrols.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "multiclick.h"
#include "objects/bmindmap.h"
#include "objects/bscratchcard.h"
#include "objects/bvote.h"
#include "objects/chart.h"
#include "objects/table.h"
#include "presentation/magnifier.h"
#include "presentation/mandala.h"
#include "presentation/shade.h"
#include "presentation/shadeonpage.h"
#include "records/toolselection.h"
#include "selection.h"
#include "selectiontexteditor.h"
#include "storage/documents/bdocumentmanager.h"
#include "strokeeraser.h"

#include <QDebug>
#include <QGraphicsPathItem>
#include <QScrollBar>
#include <QVariantAnimation>

#include <limits>

namespace {
ViewController *g_controller = nullptr;
constexpr int kResizeTimerMs = 1000;
constexpr double kTopZ = std::numeric_limits<double>::max();
const char kViewScaleProperty[] = "ID_VIEWSCALE";
constexpr int kEraserFrameWidth = 4;
const QColor kEraserFrameStroke(127, 127, 127, 200);
const QColor kEraserFrameFill(100, 100, 100, 100);
} // namespace

ViewController *ViewController::instance(QObject *parent)
{
    if (g_controller)
        return g_controller;
    // This only warns. getInstance() passes no parent, so a first call through it makes a
    // controller that no parent object will delete.
    if (!parent)
        qDebug() << "Warning parent should point to MainWindow but it's NULL!";
    // The result is not kept here because the constructor stores itself in g_controller, which the
    // next line returns.
    new ViewController(parent);
    return g_controller;
}

ViewController *ViewController::existingInstance()
{
    return g_controller;
}

ViewController::ViewController(QObject *parent)
    : ViewControllerBase(parent)
{
    // The notes manager, the object clipboard and the tool windows that the tool-selection
    // signals open are created here as their own work lands; each window is made on first use.
    _resizeTimer.setInterval(kResizeTimerMs);
    connect(&_resizeTimer, &QTimer::timeout, this, &ViewController::resizeFinished);
    connect(Settings::instance(), &Settings::updateCurrentPageBackground, this,
            &ViewController::updateCurrentPageBackground);
    connect(Settings::instance(), &Settings::updateDefaultBackground, this,
            &ViewController::updateDefaultBackground);
    ToolSelection *tools = ToolSelection::instance();
    connect(tools, &ToolSelection::sceneBgChanged, this, &ViewController::setBackground);
    connect(tools, &ToolSelection::showClassicMenu, this,
            qOverload<>(&ViewController::classicAppContextMenu));
    connect(tools, &ToolSelection::startImageSlice, this, &ViewController::itemImageSlice);
    connect(tools, &ToolSelection::imageSlices, this, &ViewController::onImageSlices);
    // Set before the registrations and the notes manager below, so that code they run can call
    // instance() and get this controller; with the pointer still null it would construct a second
    // one.
    g_controller = this;
    BoardViewAccess::setRegistered(this);
    ObjectEditingAccess::setRegistered(this);
    ShadeOnPage::registerFactory();
    BScratchCard::registerObjectKind();
    BVote::registerObjectKind();
    Table::registerObjectKind();
    Chart::registerObjectKind();
    BMindMap::registerObjectKind();
    BMultimedia::registerObjectKind();
    _notesManager = BoardWindowFactory::create(BoardWindowFactory::NotesManager, this);
    connectToolLaunchers();
}

ViewController::~ViewController()
{
    cleanUp();
    if (_eraserFrame && _currentPage)
        _currentPage->removeGraphicsItem(_eraserFrame);
    delete _eraserFrame;
    // Each registration is withdrawn only while it still names this controller, so one that has
    // since been taken over stays in force.
    if (BoardViewAccess::registered() == this)
        BoardViewAccess::setRegistered(nullptr);
    if (ObjectEditingAccess::registered() == this)
        ObjectEditingAccess::setRegistered(nullptr);
    if (g_controller == this)
        g_controller = nullptr;
}

void ViewController::cleanUp()
{
    qDebug() << "ViewController clean up for object..." << this;
    delete _hyperlinkPlayer;
    _hyperlinkObject = nullptr;
}

void ViewController::destroySplitScreen()
{
    delete _splitScreen;
}

// Binding.

Selection *ViewController::selection()
{
    if (!_selectRect) {
        auto *frame = new Selection(this);
        // The frame sits above every page object; in double arithmetic the top value minus 10
        // is the top value itself, which the page's z bookkeeping ignores.
        frame->setZValue(kTopZ - 10);
        connect(frame, &Selection::isItemSelected, this, &ViewController::isItemSelected);
        // One media bar serves every audio and video object; the frame attaches it.
        auto *mediaBar = new MediaControls(toolWindowParent());
        mediaBar->hide();
        connect(mediaBar, &MediaControls::screens, this, &ViewController::inserScreeens);
        frame->setMediaControls(mediaBar);
        connect(frame, &Selection::mirroredUp, this, &ViewController::itemMirroredUp);
        connect(frame, &Selection::mirroredRight, this, &ViewController::itemMirroredRight);
        connect(frame, &Selection::mirroredBottom, this, &ViewController::itemMirroredBottom);
        connect(frame, &Selection::mirroredLeft, this, &ViewController::itemMirroredLeft);
        connect(frame, &Selection::reversalVertical, this, &ViewController::itemReversalVertical);
        connect(frame, &Selection::reversalHorizontal, this,
                &ViewController::itemReversalHorizontal);
        connect(frame, &Selection::hyperLinkClicked, this, &ViewController::itemHyperLinkClicked);
        connect(frame, &Selection::textSelectionDisabled, this, &ViewController::textEditHide);
        _selectRect = frame;
        // The text format bar lives above the board; the program registers its maker. It is
        // made when text is first edited, which keeps it off the way to the first window.
        frame->setTextEditUiMaker([this, frame]() -> SelectionTextEditor * {
            QObject *made = BoardWindowFactory::create(BoardWindowFactory::TextEditor,
                                                       toolWindowParent());
            // The cast gives null both for a missing object and for one without the interface, so
            // one test covers the two cases, and deleting a null pointer does nothing.
            auto *editor = qobject_cast<SelectionTextEditor *>(made);
            if (!editor) {
                delete made;
                qDebug() << "The text format bar is not available";
                return nullptr;
            }
            editor->barWidget()->hide();
            // Only a plain QObject is known here, so the signal is connected by name. Qt checks
            // the name at run time: a renamed signal still compiles and shows up only as a
            // warning.
            connect(made, SIGNAL(focusLost()), this, SLOT(textEditHide()));
            // The bar can be deleted before the frame, for instance with its parent window; the
            // frame then drops its pointer. With the frame as context, the connection ends if the
            // frame goes first.
            connect(made, &QObject::destroyed, frame, [frame]() { frame->setTextEditUi(nullptr); });
            return editor;
        });
    }
    return _selectRect;
}

void ViewController::setView(GraphicsView *newView)
{
    // The zoom is stored on the view being left, so each view gets its own back. Leaving view A at
    // 1.5 for a view without a stored value gives 1.0, and returning to A gives 1.5 again.
    if (_view)
        _view->setProperty(kViewScaleProperty, _viewScale);
    _view = newView;
    if (!_view)
        return;
    const QVariant stored = _view->property(kViewScaleProperty);
    _viewScale = stored.isValid() ? stored.toDouble() : 1.0;

    Selection *frame = selection();
    frame->hide();
    frame->setHandleScale(_viewScale);
    if (Settings::instance()->classicMode)
        setClassicMenu();
    else
        setModernMenu();
    // Without anchors Qt does not shift the scene by itself when the view is zoomed or resized.
    _view->setTransformationAnchor(QGraphicsView::NoAnchor);
    _view->setResizeAnchor(QGraphicsView::NoAnchor);
    _view->setSelection(frame);
    if (_currentPage)
        _view->setPage(_currentPage);
}

void ViewController::pageLeaving()
{
    if (_multiClickItem && _multiClickItem->isActive())
        finishMultiClickAdd();
    // Leaving the page only ends the mandala: what was drawn on it is dropped.
    if (_mandala && _mandala->isVisible()) {
        _mandala->clear();
        onMandalaFinished();
    }
}

void ViewController::pageLeft(BPage *page)
{
    // The frame is only taken off, not deleted: pageEntered() puts the same one on the next page.
    if (_eraserFrame && _eraserFrame->scene() == page)
        page->removeGraphicsItem(_eraserFrame);
    // Videos and object animations of the page left behind stop with it.
    const BObjectList left = page->objects();
    stopVideos(left);
    stopAnimations(left);
    emit invalidateAndHidePropertyBrowser();
}

void ViewController::forgetObject(BObject *object)
{
    // With the pointer cleared, the destructor leaves the object alone and ensureEraserFrame()
    // builds a new frame on the next need.
    if (object == _eraserFrame)
        _eraserFrame = nullptr;
    ViewControllerBase::forgetObject(object);
}

void ViewController::forgetPage(BPage *page)
{
    // Done before the base class handles the page, because a graphics scene deletes the items
    // still in it when it is destroyed, and _eraserFrame would be left dangling.
    if (page == _currentPage && _eraserFrame && _eraserFrame->scene() == page)
        page->removeGraphicsItem(_eraserFrame);
    ViewControllerBase::forgetPage(page);
}

void ViewController::pageEntered(BPage *page)
{
    if (_eraserFrame) {
        page->addGraphicsItem(_eraserFrame);
        _eraserFrame->hide();
    }
}

void ViewController::pageShown(BPage *page)
{
    // Maps are rebuilt from their nodes, lines included, the first time their page is shown.
    restoreMindMaps(page);
    // Objects copied on the desktop layer for the document arrive on the next page shown.
    itemPasteFromDesktop();
}

void ViewController::releasePage()
{
    // The page is released first and the flag cleared last, so a modification noted during the
    // release does not stay set.
    setPage(nullptr);
    if (_documentManager)
        _documentManager->setDocumentModified(false);
}

QRectF ViewController::availableViewRect(bool full) const
{
    if (!_view)
        return QRectF();
    QRectF rect(0, 0, _view->width(), _view->height());
    Settings *settings = Settings::instance();
    if (full || settings->classicMode || !_modernMenu)
        return rect;
    // The touch bar's strip is cut from the bottom, top, left or right for 0 to 3; other values
    // cut nothing. setX() and setY() move one edge and keep the opposite one, so the size shrinks
    // too: with a view of 1920 by 1080 and a bar 80 high, 0 gives y 0 and height 1000, 1 gives y
    // 80 and height 1000.
    switch (settings->modernMenuPos) {
    case 0:
        rect.setHeight(rect.height() - _modernMenu->height());
        break;
    case 1:
        rect.setY(rect.y() + _modernMenu->height());
        break;
    case 2:
        rect.setX(rect.x() + _modernMenu->width());
        break;
    case 3:
        rect.setWidth(rect.width() - _modernMenu->width());
        break;
    default:
        break;
    }
    return rect;
}

void ViewController::moveViewToPos(QPointF position, bool isAnimated)
{
    moveViewTo(position, isAnimated);
}

void ViewController::updateMenuPos(bool updateSize)
{
    // Reads the pointer instead of calling selection(), so a position update does not build a
    // frame that nobody has needed yet.
    if (!_selectRect || !_selectRect->isVisible())
        return;
    if (updateSize)
        _selectRect->updateContentRect();
    _selectRect->positionMenus();
}

void ViewController::onResize()
{
    updateMagniferSize();
    // Stopping the timer drops a pending resizeFinished(), so the signal sent next is not repeated
    // for the same resize.
    _resizeTimer.stop();
    emit viewResizeFinished();
    if (_mandala && _mandala->isVisible() && _view)
        _mandala->setArea(_view->viewport()->rect());
}

void ViewController::resizeFinished()
{
    // A QTimer repeats unless told otherwise, so it is stopped here to report once per start.
    _resizeTimer.stop();
    emit viewResizeFinished();
}

QList<QGraphicsItem *> ViewController::itemsAt(QPointF point) const
{
    if (!_view)
        return {};
    // The point is in view coordinates and is rounded to whole pixels.
    return _view->items(point.toPoint());
}

BObjectList ViewController::objectsAt(QPointF point) const
{
    return objectsAtViewPoint(point.toPoint());
}

// Eraser frame.

BPath *ViewController::ensureEraserFrame()
{
    if (!_eraserFrame && _currentPage) {
        // The frame takes its look from the tool parameters it is built with.
        ToolSelection *tools = ToolSelection::instance();
        const ToolSelection::ToolParams previous = tools->currentParams();
        // A copy of the current parameters with only width and colours replaced. The originals
        // have to be put back right after the frame is built, or the next object drawn would take
        // the frame's grey look.
        ToolSelection::ToolParams frameParams = previous;
        frameParams.width = kEraserFrameWidth;
        frameParams.strokeColor = kEraserFrameStroke;
        frameParams.fillColor = kEraserFrameFill;
        tools->setCurrentParams(frameParams, true);
        _eraserFrame = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
        tools->setCurrentParams(previous, true);
        _eraserFrame->setZValue(kTopZ);
        _currentPage->addGraphicsItem(_eraserFrame);
        _eraserFrame->hide();
    }
    // Null when no frame exists and there is no current page to put one on. A new frame comes back
    // hidden, so the caller shows it.
    return _eraserFrame;
}

void ViewController::hideEraserFrame()
{
    if (_eraserFrame)
        _eraserFrame->hide();
}

#include "moc_viewcontroller.cpp"
