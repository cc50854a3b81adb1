#ifndef VIEWCONTROLLERBASE_H
#define VIEWCONTROLLERBASE_H

#include "graphicsview.h"
#include "model/bobject.h"

#include <QCursor>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QStringList>

class BDocumentManager;
class BPage;
class Selection;

// The controller of one board view and the page shown in it: it knows the view, the current
// page, the object being drawn, the selection frame and the documents. The board's own
// controller and the split view's each provide the seven operations below.
class ViewControllerBase : public QObject
{
    Q_OBJECT
public:
    explicit ViewControllerBase(QObject *parent = nullptr);
    ~ViewControllerBase() override;

    // Tool dispatch of a pressed scene point; true stops the press from reaching the items.
    virtual bool checkTools(const QPointF &scenePoint) = 0;
    // Publishes an object's changed properties; null publishes the selected objects.
    virtual void requestObjectPropertiesChanged(BObject *object) = 0;
    virtual Selection *selection() = 0;
    virtual void setPage(BPage *page) = 0;
    virtual bool isActive() = 0;
    virtual void removeSceneObjects(BObjectList objects) = 0;

    GraphicsView *view() const { return _view; }
    BPage *currentPage() const { return _currentPage; }
    BObject *currentItem() const { return _currentItem; }
    void setCurrentItem(BObject *object) { _currentItem = object; }
    bool isInternalPageChange() const { return _internalPageChange; }
    void setInternalPageChange(bool internal) { _internalPageChange = internal; }
    void setDocumentManager(BDocumentManager *manager) { _documentManager = manager; }
    BDocumentManager *documentManager() const { return _documentManager; }

    void updateDefaultScene();

signals:
    void requestPagesListUpdate();

public slots:
    void finalizeCurrentItem();
    void updatePagePreviews(QStringList pageIds);
    void updatePagePreview();
    void setViewCursor(QCursor cursor);
    virtual void updatePagesList() = 0;
    void updateCurrentPageBackground();
    void delSelection(QPainterPath path);

protected:
    BObject *_currentItem = nullptr;
    // Guarded: the main window deletes its view before the controller.
    QPointer<GraphicsView> _view;
    BPage *_currentPage = nullptr;
    QPointer<Selection> _selectRect;
    bool _internalPageChange = false;
    BDocumentManager *_documentManager = nullptr;
};

#endif // VIEWCONTROLLERBASE_H
