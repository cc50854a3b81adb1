#ifndef PAGESDIALOG_H
#define PAGESDIALOG_H

#include "board/viewcontroller.h"
#include "model/bdocument.h"
#include "records/bproperties.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class BPage;
class CustomPageWidget;
class PageContainer;

namespace Ui {
class PagesDialog;
}

// The teacher's overview of the document: every page as a thumbnail under its group header.
// A tap makes a page current; pages are added, duplicated, moved by dragging or with their up
// and down buttons, and removed several at once. Adding, moving and removing are one undo step
// each and go out as change sets through documentUpdate().
class PagesDialog : public CustomWidget
{
    Q_OBJECT
public:
    explicit PagesDialog(QWidget *parent = nullptr);
    ~PagesDialog() override;

    void setDocument(BDocument *document);
    BDocument *document() const { return m_document; }
    void setViewController(ViewController *controller);

    bool isRemoveMode() const { return m_removeMode; }
    // The thumbnails, made now if the dialog put them off while hidden.
    QList<CustomPageWidget *> pageWidgets();
    PageContainer *pageContainer() const;

public slots:
    void showPages();
    void nextPage();
    void prevPage();
    void addGroup(const QString &name);
    void changeGroupName(const QString &oldName, const QString &newName);
    void updatePageWidgets(int fromIndex = 0, int toIndex = 0);
    void clearDialog();
    void onNelvoraPageUpdated();
    void initPages();
    BPage *addEmptyPage(bool suppressUndoCreation = false);

signals:
    void currentIndexChanged(int index);
    void pagesCountChanged(int count);
    void documentUpdate(BPropertiesList properties, bool isFull);

private slots:
    void updateAfterAdded(int pos);
    void updateAfterRemoved(int pos);
    void updateAfterRemoved(const QString &id);
    void updateAfterMoved(int from, int to);
    void duplicatePage();
    void selectedChanged();
    void selectPage(const QString &id);
    void remove();
    void removeAccepted();
    void removeCanceled();
    void selectAllPages();
    void itemsPosChanged(int from, int to);
    void draggedItem();
    void mouseLeftItem();
    void movedItem();
    void groupChanged(CustomPageWidget *widget, const QString &group);
    void moveWidgetUp();
    void moveWidgetDown();
    void updateScale();
    void scrollToCurrentPage();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Texts the form does not hold, in the interface language; again when it changes.
    void retranslate();
    void rebuildPages();
    void buildPendingThumbnails();
    void buildThumbnails();
    // Tells the menus where the document stands without any thumbnails.
    void reportPosition();
    void buildPageWidget(int index);
    void flushLayoutRequests(int count);
    // Builds the waiting pages whose thumbnails the column shows, once they have settled.
    void buildShownPagesLater();
    void buildShownPages();
    // Whether the thumbnails show exactly the document's pages as they stand.
    bool showsPagesOf(const BDocument *document) const;
    void connectDocument(bool connect);
    // Records a relabel that no move followed (a drop on a header right where the page is).
    void recordPendingRelabel();

    std::unique_ptr<Ui::PagesDialog> m_ui;
    QList<CustomPageWidget *> m_pageWidgets;
    QPointer<BDocument> m_document;
    bool m_removeMode = false;
    // The release that ends a drag arrives as a click; that click must not change the page.
    bool m_ignoreNextClick = false;
    // True while a drag of this dialog moves a page in the document.
    bool m_dragMoving = false;
    // The pages as they were before a drop relabelled one, kept for the move that follows.
    BPropertiesList m_pagesBeforeRelabel;
    bool m_relabelPending = false;
    // The thumbnails wait until the dialog is shown: a long lesson opens without thousands
    // of widgets that nobody sees.
    bool m_thumbnailsPending = false;
    QTimer m_shownPagesTimer;
    QString m_currentPageId;
    double m_scale = 1.0;
    QPointer<ViewController> m_viewController;
    QList<QMetaObject::Connection> m_documentConnections;
    QMetaObject::Connection m_controllerConnection;
};

#endif // PAGESDIALOG_H
