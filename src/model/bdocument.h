#ifndef BDOCUMENT_H
#define BDOCUMENT_H

#include "bobjectlistundo.h"
#include "records/bproperties.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUndoStack>

class BObject;
class BPage;
class BoardViewAccess;

// The pages the user works on, in order and divided into named page groups, with one current
// page and the undo stack. Group g holds the pages from the end of group g - 1 (0 for the
// first group) up to, not including, its own end.
class BDocument : public QObject
{
    Q_OBJECT
public:
    enum Kind { DesktopDocument = 0, BoardDocument = 1 };

    // board is the board the document's pages are shown on; null means the registered one.
    explicit BDocument(int kind, BoardViewAccess *board = nullptr, QObject *parent = nullptr);
    ~BDocument() override;

    // Pages.
    // Creates a page at the end of the group (made when missing) and makes it current; an
    // empty id gives the page a new one that no page of the document has.
    BPage *addPage(const QString &pageId, const QString &group);
    // The same without making the page current and without pageAdded(): a reader adding many
    // pages chooses the current one once at the end, so no page is entered, left or previewed
    // meanwhile, and the views rebuild their page lists once the load is announced.
    BPage *appendPage(const QString &pageId, const QString &group);
    // A copy of the page at the end of its group, made current; nothing for an unknown id.
    void duplicatePage(const QString &pageId);
    // Deletes the page; returns the fresh page made when none was left, else null.
    BPage *removePage(const QString &pageId);
    void movePage(int from, int to);

    // Page groups.
    QStringList pageGroupNames() const { return m_groups.keys(); }
    int groupOfPage(int pageIndex) const;
    void addPageGroup(const QString &name);
    void renamePageGroup(const QString &oldName, const QString &newName);
    void removePageGroup(const QString &name);
    QList<int> groupEnds() const { return m_groupEnds; }
    // Puts the page into the group (made when missing); the group ends follow the labels.
    void setPageGroup(BPage *page, const QString &group);

    // Current page.
    void setCurrentPage(int index);
    void setCurrentPageById(const QString &pageId);
    void nextPage();
    void previousPage();
    int currentPageIndex() const { return m_currentIndex; }
    // The current page; null while the document holds none (after clear()).
    BPage *currentPage() const;

    // Lookup.
    // The page at the index; null when the index is out of range.
    BPage *page(int index) const;
    QList<BPage *> pages() const { return m_pages; }
    int pageCount() const { return m_pages.size(); }
    BPage *pageById(const QString &pageId) const;
    int pageIndex(const QString &pageId) const;
    bool containsPage(const QString &pageId) const { return pageIndex(pageId) >= 0; }
    bool isPageIdFree(const QString &pageId) const { return !containsPage(pageId); }
    BPage *pageOfObject(const QString &objectId) const;
    BObject *findObject(const QString &objectId) const;
    bool isBoardDocument() const { return m_kind != DesktopDocument; }
    // More pages than a lesson ever has; readers refuse documents beyond it.
    static constexpr int maximumPageCount = 10000;

    // The folder this document's media are extracted to; records may name files inside it.
    QString mediaFolder() const { return m_mediaFolder; }
    void setMediaFolder(const QString &folder);

    // Undo.
    QUndoStack *undoStack() { return &m_undoStack; }
    // The board that shows this document is told of its undo and redo passes; without hooks of
    // its own the document's passes go to the hooks the main board registered.
    void setUndoHooks(BObjectListUndo::BoardHooks *hooks) { m_undoHooks = hooks; }
    BObjectListUndo::BoardHooks *undoHooks() const { return m_undoHooks; }
    bool isUndoEnabled() const { return m_undoRecording; }
    bool isUndoRecording() const { return m_undoRecording; }
    void setUndoRecording(bool recording) { m_undoRecording = recording; }
    // Pushes while undo recording is on; the stack owns the command from then on. False, and
    // nothing pushed, otherwise.
    bool pushUndoCommand(QUndoCommand *command);
    bool undo();
    bool redo();
    void dumpUndoStack() const;

    // Records.
    BPropertiesList pagesProperties() const;
    BPropertiesList pageProperties(BPage *page) const;
    // Asks the views to refresh the previews of these pages.
    void requestPreviewsUpdate(const QStringList &pageIds);
    // Builds the pages that still wait for their content a few at a time while the program
    // has nothing else to do, until it has built some ten thousand objects so; a page needed
    // earlier, or past that, is built when it is needed.
    void buildPendingPagesLater();
    // Whether idle time is still to build waiting pages.
    bool isBuildingPendingPages() const { return m_pendingBuildQueued; }
    // The waiting pages whose previews are shown now are built on the coming idle turns, past
    // what idle time builds ahead of need, and their previews drawn, one at least a turn. They
    // take the place of those asked for before: a page scrolled past before its turn waits on.
    void buildPagesSoon(const QList<BPage *> &pages);
    // Lets go of the decoded pixels of every picture its file can give again: another
    // lesson is about to be read, and this one stays, decoded again when shown, should that fail.
    void releaseDecodedPictures();

public slots:
    void clear();

signals:
    void previewUpdateRequest();
    void previewsUpdateRequest(QStringList pageIds);
    void pageChanged(QString pageId);
    void pageAdded(int index);
    void pageRemoved(int index);
    void pageMoved(int from, int to);
    // A page went into another group, or a group was renamed.
    void pageGroupsChanged();
    void nelvoraPageUpdated();
    void pageRemoved(QString pageId);
    void documentUpdate(BPropertiesList properties, bool isFull);
    void undoRequsted();
    // A user's undo or redo moved through the history: the content changed.
    void historyStepped();
    void sendAction(QString action);

private:
    BoardViewAccess *board() const;
    QString newPageId(int length) const;
    BProperties pageRecord(int index) const;
    // Puts a new page at the end of its group and gives its index.
    int insertPage(const QString &pageId, const QString &group);
    void shiftGroupEnds(int fromGroup, int delta);
    // Works the group order and ends out again from the pages' group labels in list order.
    void deriveGroupEnds();
    void buildSomePendingPages();
    // The objects of the pages built so far, however they came to be built.
    int builtObjects() const;
    void watchPreview(BPage *page);
    void previewBuiltPage(BPage *page);

    QUndoStack m_undoStack;
    BObjectListUndo::BoardHooks *m_undoHooks = nullptr;
    QList<BPage *> m_pages;
    // Where each page id stood when last looked up; checked on every use and made again when
    // out of date, so that looking up every page of a long lesson stays linear.
    mutable QHash<QString, int> m_indexById;
    QHash<QString, int> m_groups;
    QList<int> m_groupEnds;
    int m_currentIndex = 0;
    int m_kind;
    bool m_undoRecording = true;
    bool m_pendingBuildQueued = false;
    // The objects of the pages idle time has built.
    // Waiting pages whose previews are shown, built first on the next idle turns.
    QList<QPointer<BPage>> m_pagesWanted;
    BoardViewAccess *m_board;
    QString m_mediaFolder;
};

#endif // BDOCUMENT_H
