#include "viewcontrollerbase.h"

#include "core/settings.h"
#include "graphicsview.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

ViewControllerBase::ViewControllerBase(QObject *parent)
    : QObject(parent)
{
}

ViewControllerBase::~ViewControllerBase() = default;

void ViewControllerBase::finalizeCurrentItem()
{
    if (_currentItem && _currentItem->objectType() == ToolSelection::T_SELECTION) {
        // The lasso reports its area on release; its selectionArea connection belongs to the
        // scene input work, which disconnects it before this release.
        QGraphicsItem *item = _currentItem->graphicsItem();
        if (item && _currentPage) {
            QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
            release.setButton(Qt::LeftButton);
            release.setButtons(Qt::LeftButton);
            _currentPage->sendEvent(item, &release);
        }
        _currentItem = nullptr;
    }
    if (_view)
        _view->finishTouchItems();
}

void ViewControllerBase::updatePagePreviews(QStringList pageIds)
{
    if (!_documentManager || !_view)
        return;
    for (const QString &id : qAsConst(pageIds)) {
        BPage *page = _documentManager->page(id);
        // A page still to be built gets its preview once the document has built it.
        if (page && !page->hasPendingContent())
            page->updatePreview(_view);
    }
    // Rendering a preview shows the page in the view; the current page comes back.
    if (_currentPage)
        _currentPage->showInView(_view);
}

void ViewControllerBase::updatePagePreview()
{
    if (!_documentManager || !_view || !_documentManager->document())
        return;
    if (BPage *page = _documentManager->document()->currentPage())
        page->updatePreview(_view);
}

void ViewControllerBase::setViewCursor(QCursor cursor)
{
    if (_view)
        _view->setCursor(cursor);
}

void ViewControllerBase::updateCurrentPageBackground()
{
    if (!_currentPage || !_view)
        return;
    _view->setPageBackground(_currentPage->background());
    _view->viewport()->update();
}

void ViewControllerBase::updateDefaultScene()
{
    if (!_currentPage) {
        qDebug() << "ViewController: update default scene error, null pointer";
        return;
    }
    Settings *settings = Settings::instance();
    if (settings->hasDefaultBg) {
        _currentPage->setBackground(settings->defaultBackground);
        updateCurrentPageBackground();
    }
}

void ViewControllerBase::delSelection(QPainterPath path)
{
    qDebug() << Q_FUNC_INFO;
    if (_selectRect && _selectRect->isVisible()) {
        qDebug() << "-- Deleting and selectRect is visible! Hiding it";
        _selectRect->removeSelectedItems();
    }
    if (!_currentPage)
        return;
    const QTransform deviceTransform = _view ? _view->viewportTransform() : QTransform();
    BObjectList objects = _currentPage->objectsAt(path, Qt::IntersectsItemShape, Qt::AscendingOrder,
                                                  deviceTransform);
    if (objects.isEmpty())
        return;
    if (path.elementCount() == 2) {
        // A tap deletes only the topmost object under it.
        BObject *top = objects.first();
        for (BObject *object : qAsConst(objects)) {
            if (object->graphicsItem() && top->graphicsItem()
                && object->graphicsItem()->zValue() > top->graphicsItem()->zValue())
                top = object;
        }
        objects = BObjectList{top};
    }
    const int count = objects.size();
    removeSceneObjects(objects);
    qDebug() << "- deleted items" << count;
}
