/*
 * Builds one half of the split screen and connects its parts. The controller comes first because
 * the view takes its tool selection, then the document manager, and only then can the controller
 * receive the view and the current page. The touch bar is made later, a short delay after the
 * first showing, and works on the same tool selection as the view. Page changes of the document go
 * through updatePage, which hands the page to the controller and restores its zoom and position.
 */
#include "splitview.h"

#include "board/graphicsview.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "splitviewcontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QTimer>

namespace {
constexpr int kMenuDelayMs = 300;
constexpr double kZoomStep = 0.1;
constexpr int kSplitMenuKind = 1;
} // namespace

SplitView::SplitView(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    m_controller = new SplitViewController(this);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    Qt::WindowFlags flags
            = windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;
    // Read once: the frame stays as it is for the life of the window.
    if (Settings::instance()->splitScreenViewMode == 0)
        flags |= Qt::FramelessWindowHint;
    // Set before the window is ever shown, because changing the flags of a visible window hides
    // it.
    setWindowFlags(flags);

    m_view = new GraphicsView(this, m_controller->toolSelection());
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setController(m_controller);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page can be panned without bound.
    m_view->setSceneRect(-2147483648.0, -2147483648.0, 4294967295.0, 4294967295.0);

    m_documents = new BDocumentManager(m_controller, this);
    m_layout->addWidget(m_view);
    m_controller->setDocumentManager(m_documents);
    m_controller->setView(m_view);
    if (BDocument *doc = document()) {
        m_controller->setPage(doc->currentPage());
        connect(doc, &BDocument::previewUpdateRequest, m_controller,
                &ViewControllerBase::updatePagePreview);
        connect(doc, &BDocument::previewsUpdateRequest, m_controller,
                &ViewControllerBase::updatePagePreviews);
        connect(doc, &BDocument::pageChanged, this, &SplitView::updatePage);
        // Undo and redo of this document are the split board's own business.
        doc->setUndoHooks(m_controller);
    }
}

SplitView::~SplitView()
{
    // The page goes with the document manager; the controller lets go of it first.
    m_controller->setPage(nullptr);
    // The controller and the manager are children of this window and are deleted after this body,
    // so both can still be used. Clearing the hooks keeps the document from calling a controller
    // that may go before it.
    if (BDocument *doc = document())
        doc->setUndoHooks(nullptr);
}

BDocument *SplitView::document() const
{
    // The manager is null until the constructor has made it, so callers have to expect a null
    // document.
    return m_documents ? m_documents->document() : nullptr;
}

ModernMenu *SplitView::menu() const
{
    return m_menu.data();
}

void SplitView::setMenuPosition(int position)
{
    m_menuPosition = position;
}

void SplitView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_menu)
        m_menu->updateMenu();
}

void SplitView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Both tests are needed: m_menu covers a bar that exists, m_menuScheduled a second showing
    // while the timer is still running.
    if (!m_menu && !m_menuScheduled) {
        m_menuScheduled = true;
        // With this window as context, the call is dropped if the window is destroyed before the
        // delay ends.
        QTimer::singleShot(kMenuDelayMs, this, &SplitView::initMenu);
    }
}

void SplitView::initMenu()
{
    m_menuScheduled = false;
    if (m_menu)
        return;
    QElapsedTimer timer;
    timer.start();
    m_menu = new ModernMenu(this, kSplitMenuKind, ModernMenuPos(m_menuPosition),
                            m_controller->toolSelection());
    m_menu->setDocument(document());
    // Closing from the bar takes the same way as closing the window, so an event filter on the
    // window sees it too.
    connect(m_menu, &ModernMenu::closeSplitScreen, this, &QWidget::close);
    connect(m_menu, &ModernMenu::zoomInRequest, this, &SplitView::zoomIn);
    connect(m_menu, &ModernMenu::zoomOutRequest, this, &SplitView::zoomOut);
    connect(m_menu, &ModernMenu::resetPageTransform, this, &SplitView::resetPageTransform);
    m_controller->setMenu(m_menu);
    m_menu->showWidget(false, true);
    qDebug() << "Created ModernMenu for:" << objectName() << "in" << timer.elapsed();
}

void SplitView::zoomIn()
{
    m_view->setZoom(kZoomStep, true);
}

void SplitView::zoomOut()
{
    m_view->setZoom(-kZoomStep, true);
}

void SplitView::resetPageTransform()
{
    m_view->resetView();
}

void SplitView::updatePage()
{
    BDocument *doc = document();
    BPage *page = doc ? doc->currentPage() : nullptr;
    // A null page is passed on as well, so the controller does not keep the old one. The transform
    // comes after it because it belongs to the new page.
    m_controller->setPage(page);
    if (page)
        m_view->restoreTransform(page->viewTransform(), page->scrollPosition());
}

#include "moc_splitview.cpp"
