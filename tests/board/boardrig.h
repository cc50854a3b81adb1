#ifndef BOARDRIG_H
#define BOARDRIG_H

#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"

#include <QPainterPath>
#include <QWidget>

#include <memory>

// A finished rectangle shape covering rect, drawn at the origin and moved there by its
// transform, put on the controller's current page; a silent one is neither published nor an
// undo step.
inline BPath *addRectangleShape(ViewController *controller, const QRectF &rect, bool silent)
{
    auto *path = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(QPointF(0, 0), rect.size()));
    path->setPath(outline, false);
    path->finishDrawing();
    path->setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    controller->addToCurrentPage(path, silent);
    return path;
}

// The board the controller works on in a test: a window with its view, and a fresh document
// for every test function.
class BoardRig
{
protected:
    // Pointer tests turn the scroll bars off, so that view and viewport points agree.
    void buildBoard(const QSize &viewSize, const QSize &windowSize, bool pointerInput)
    {
        window = std::make_unique<QWidget>();
        window->resize(windowSize);
        controller = ViewController::instance(window.get());
        view = new GraphicsView(window.get(), ToolSelection::instance());
        if (pointerInput) {
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        view->resize(viewSize);
        controller->setView(view);
    }

    // A new, unmodified document shown on the board; a valid scene rectangle is given to its
    // page and the view is reset to it.
    void openDocument(const QRectF &sceneRect = QRectF())
    {
        documents = std::make_unique<BDocumentManager>(controller);
        controller->setDocumentManager(documents.get());
        controller->setPage(page());
        if (sceneRect.isValid()) {
            page()->setSceneRect(sceneRect);
            view->resetView();
        }
        documents->setDocumentModified(false);
    }

    void closeDocument()
    {
        controller->setPage(nullptr);
        controller->setDocumentManager(nullptr);
        documents.reset();
    }

    // A stroke of the given tool along the rectangle's outline, added as the user's own.
    BPath *addPath(const QRectF &rect, int type = ToolSelection::T_PEN_PEN)
    {
        auto *path = new BPath(ToolSelection::Tools(type));
        QPainterPath shape;
        shape.addRect(rect);
        path->setPath(shape, false);
        controller->addToCurrentPage(path, true);
        return path;
    }

    BDocument *document() const { return documents->document(); }
    BPage *page() const { return document()->currentPage(); }

    ViewController *controller = nullptr;
    GraphicsView *view = nullptr;
    std::unique_ptr<BDocumentManager> documents;
    std::unique_ptr<QWidget> window;
};

#endif // BOARDRIG_H
