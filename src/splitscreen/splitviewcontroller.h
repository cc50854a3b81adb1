#ifndef SPLITVIEWCONTROLLER_H
#define SPLITVIEWCONTROLLER_H

#include "board/viewcontrollerbase.h"
#include "model/bobjectlistundo.h"
#include "records/bproperties.h"
#include "records/toolselection.h"

#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <memory>

class BDocument;
class BPath;
class ModernMenu;
class QGraphicsPathItem;
class QGraphicsSceneMouseEvent;
class QWidget;
class StrokeEraser;

// The controller of one split window's board: turns pointer input on its page into page
// objects, erasing, filling and selection, and records each change in the split document's own
// undo history. Its tool state is its own, and nothing is published to classroom peers.
class SplitViewController : public ViewControllerBase, public BObjectListUndo::BoardHooks
{
    Q_OBJECT
public:
    explicit SplitViewController(QWidget *window);
    ~SplitViewController() override;

    ToolSelection *toolSelection() const override { return m_tools; }
    BDocument *document() const;

    // ViewControllerBase.
    bool checkTools(const QPointF &scenePos) override;
    Selection *selection() override;
    bool isActive() override { return true; }
    void removeSceneObjects(BObjectList objects) override;

    // Undo and redo of the split document: the frame lets go of objects the pass may delete,
    // and takes back those still there.
    bool beginApply() override;
    void finishApply(bool previous) override;
    void pagesApplied() override;
    void mindMapsApplied(const BPropertiesList &records) override;

    void setView(GraphicsView *view);
    void setMenu(ModernMenu *menu);
    ModernMenu *menu() const;

    // Object creation (splitviewcontroller_create.cpp).
    BObject *addSceneItem(QRectF rect, ToolSelection::Tools tool, bool finishNow, int creationTime);
    BObject *addSceneItem(QPointF scenePos);
    BObject *addSceneItem(ToolSelection::Tools tool, QRectF rect);
    void addObject(BObject *object, bool noRecord);
    void eraseStrokes(QPointF scenePos);
    void fillBorder(QPointF scenePos, ToolSelection::ToolParams params);
    void cloneSelection();
    void recordPropertyChanges(BObjectList objects);

    // Links, animations and pages (splitviewcontroller_links.cpp).
    void openHyperlink(QString link, int kind);
    bool startClickAnimations(BObjectList objects, int trigger) override;

signals:

public slots:
    void requestObjectPropertiesChanged(BObject *object) override;
    void requestObjectPropertiesChanged();
    void removeSceneObject(BObject *object) override;
    void removeObjectsFromPage(BPage *page, BObjectList objects) override;
    void discardUnpublishedObject(BObject *object) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void clearPage();
    void doShapeDetection(QPainterPath path, int creationTime, BPath *item) override;

private:
    bool scenePress(QGraphicsSceneMouseEvent *event);
    bool sceneMove(QGraphicsSceneMouseEvent *event);
    bool sceneRelease(QGraphicsSceneMouseEvent *event);
    void finishEraserGesture();
    // A faded laser stroke leaves the page without an undo step; it is still signalling.
    void removeFadedLaser(BObject *laser) override;
    void pageLeaving() override;
    void pageShown(BPage *page) override;
    BDocument *boardDocument() const override;
    void showLinkMessage(const QString &text) override;
    // The split windows stay over the board: a link leaves the desktop mode alone.
    bool linksLeaveForTheDesktop() const override { return false; }
    void strokeAboutToBeCut(BPath *stroke) override;
    void startInfiniteClone() override { cloneSelection(); }
    void addCreatedObject(BObject *object, bool complete) override;
    void pushUndo(const QString &text, const BPropertiesList &undoRecords,
                  const BPropertiesList &redoRecords);
    bool isEraserTool() const;

    ToolSelection *m_tools = nullptr;
    std::unique_ptr<StrokeEraser> m_eraser;
    QPointer<ModernMenu> m_menu;
    double m_viewZoom = 1.0;
    bool m_moved = false;
    // Ids of the objects selected when an undo or redo pass began.
    QStringList m_historySelection;
    bool m_pagesRebuilt = false;
    // A stroke added while it was still being drawn: recorded when its gesture ends.
    BObject *m_unrecorded = nullptr;
};

#endif // SPLITVIEWCONTROLLER_H
