/*
 * Checks a document's ordered page list, its current page, the group boundaries, the undo stack
 * and the signals sent on page changes. A test usually builds a local document, brings it to a
 * known state, and only then attaches a signal log, so the log holds just the signals of the step
 * under test. Groups are checked from two sides: the label on each page and the list of end
 * indexes, which have to agree after adds, moves, relabels and removals. Tests that care about
 * what is displayed register the shared board, and the cleanup slot unregisters and resets it
 * between tests.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpageundo.h"
#include "pagefixture.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace PageFixture;

namespace {
// The document's signals, by name, in the order they came.
class SignalLog
{
public:
    // Connections end with the log, so a log that went out of scope is never written to.
    QObject context;

    // The lambdas store this log's address, so the log must stay where it was built. Because
    // context is the receiver, Qt drops the connections when it is destroyed, even if the document
    // lives on. Signals sent before construction are not seen, so tests create the log after their
    // setup steps.
    explicit SignalLog(BDocument *document)
    {
        QObject::connect(document, &BDocument::previewUpdateRequest,
                         &context, [this] { names.append(QStringLiteral("preview")); });
        QObject::connect(document, &BDocument::pageChanged, &context, [this](const QString &id) {
            names.append(QStringLiteral("pageChanged"));
            changedTo.append(id);
        });
        QObject::connect(document, &BDocument::pageAdded, &context, [this](int index) {
            names.append(QStringLiteral("pageAdded %1").arg(index));
        });
        // pageRemoved has two overloads, and they are logged differently: the index form as
        // "pageRemoved 1", the id form below as a bare "pageRemoved". The expected lists use this
        // to tell removing a whole group (index) from removing one page (id).
        QObject::connect(document, qOverload<int>(&BDocument::pageRemoved), &context, [this](int index) {
            names.append(QStringLiteral("pageRemoved %1").arg(index));
        });
        QObject::connect(document, qOverload<QString>(&BDocument::pageRemoved),
                         &context, [this](const QString &) { names.append(QStringLiteral("pageRemoved")); });
        QObject::connect(document, &BDocument::pageMoved, &context, [this](int from, int to) {
            names.append(QStringLiteral("pageMoved %1 %2").arg(from).arg(to));
        });
        QObject::connect(document, &BDocument::documentUpdate,
                         &context, [this](const BPropertiesList &, bool full) {
                             names.append(full ? QStringLiteral("documentUpdate full")
                                               : QStringLiteral("documentUpdate"));
                         });
        QObject::connect(document, &BDocument::undoRequsted,
                         &context, [this] { names.append(QStringLiteral("undoRequsted")); });
        // The action text goes into the list unprefixed, so entries such as "undoAction" and
        // "redoAction" are signal arguments, not signal names.
        QObject::connect(document, &BDocument::sendAction,
                         &context, [this](const QString &action) { names.append(action); });
    }
    QStringList names;
    QStringList changedTo;
};

// A page action that notes when it runs.
class NoteAction : public Action
{
public:
    // The list is borrowed, not owned: it has to be alive whenever a page change may run the
    // action.
    NoteAction(QStringList *notes, const QString &note)
        : Action(0)
        , m_notes(notes)
        , m_note(note)
    {
    }
    void execute() override { m_notes->append(m_note); }

private:
    QStringList *m_notes;
    QString m_note;
};

QStringList pageIds(const BDocument &document)
{
    QStringList ids;
    for (BPage *page : document.pages())
        ids.append(page->id());
    return ids;
}

// Reads the label from each page in document order. Unlike groupEnds() it shows nothing of a group
// without pages, which is why tests compare both.
QStringList groupsOf(const BDocument &document)
{
    QStringList groups;
    for (BPage *page : document.pages())
        groups.append(page->pageGroup());
    return groups;
}
} // namespace

// Qt Test runs the private slots in declaration order. Each test builds its own documents, so
// m_board is the one piece of state the tests share.
class TestBDocument : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void newBoardDocument();
    void newDesktopDocument();
    void addPageMakesItCurrent();
    void addPageIntoEarlierGroup();
    void appendPageLeavesTheCurrentPage();
    void afterClear();
    void removeCurrentPage();
    void removeLastPage();
    void removePageAfterCurrent();
    void movePage();
    void undoAndRedoPageChanges();
    void undoAndRedoAddedPage();
    void pageActionsRunOnChange();
    void duplicatePage();
    void pageRecords();
    void pageGroups();
    // Qt Test pairs this with the slot of the same name without the suffix and runs that slot once
    // per row.
    void groupEndsFollowTheLabels_data();
    void groupEndsFollowTheLabels();
    void objectsAcrossPages();

private:
    Board m_board;
};

void TestBDocument::initTestCase()
{
    registerImageKind();
}

// Runs after each test and each data row, including one that a failed check ended early, so the
// tests need not undo their registration themselves. Resetting the board also drops the page
// pointers it gathered from a document that was local to the finished test.
void TestBDocument::cleanup()
{
    BoardViewAccess::setRegistered(nullptr);
    m_board = Board();
}

void TestBDocument::newBoardDocument()
{
    BDocument document(BDocument::BoardDocument);
    QCOMPARE(document.pageCount(), 1);
    QCOMPARE(document.pageGroupNames(), QStringList{QStringLiteral("Default")});
    // An entry is the index one past the group's last page, so a single group with page 0 alone
    // ends at 1.
    QCOMPARE(document.groupEnds(), QList<int>{1});
    QCOMPARE(document.currentPageIndex(), 0);
    BPage *page = document.currentPage();
    QVERIFY(QRegularExpression(QStringLiteral("^page\\.[0-9a-f]{4}$"))
                    .match(page->id())
                    .hasMatch());
    QCOMPARE(page->pageGroup(), QStringLiteral("Default"));
    QCOMPARE(page->background().color, QColor(Qt::white));
    QCOMPARE(page->background().fillMode, PageBackground::STRETCHED);
    QVERIFY(document.isBoardDocument());
    // The page a new document starts with is not an undoable step.
    QCOMPARE(document.undoStack()->count(), 0);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(document.undoStack()->undoLimit(), int(Settings::instance()->undoLimit));
}

void TestBDocument::newDesktopDocument()
{
    BDocument document(BDocument::DesktopDocument);
    QCOMPARE(document.currentPage()->id(), QStringLiteral("desktopMode"));
    // An invalid QColor means that no colour is set, in contrast to the white of a board page.
    QVERIFY(!document.currentPage()->background().color.isValid());
    QVERIFY(!document.isBoardDocument());
}

// Fixes the signal order of an add: the page becomes current first, and pageAdded comes last. A
// receiver of pageAdded therefore already finds the new page current.
void TestBDocument::addPageMakesItCurrent()
{
    BDocument document(BDocument::BoardDocument);
    SignalLog log(&document);
    BPage *page = document.addPage(QString(), QStringLiteral("Default"));
    QCOMPARE(document.pages().last(), page);
    QCOMPARE(document.currentPageIndex(), 1);
    QCOMPARE(log.names,
             (QStringList{QStringLiteral("preview"), QStringLiteral("pageChanged"),
                          QStringLiteral("documentUpdate"), QStringLiteral("pageAdded 1")}));
    QCOMPARE(log.changedTo, QStringList{page->id()});
    // The single step comes from the change of current page, as its text shows. Adding the page
    // records nothing by itself; undoAndRedoAddedPage() pushes a separate command for that.
    QCOMPARE(document.undoStack()->count(), 1);
    QCOMPARE(document.undoStack()->text(0), QStringLiteral("Changing current page"));
    QCOMPARE(document.groupEnds(), QList<int>{2});
}

// A page goes to the end of its own group, not to the end of the document. With ends {2, 4}, a new
// A page is inserted at index 2, the first B page moves to 3, and both ends grow by one to {3, 5}.
void TestBDocument::addPageIntoEarlierGroup()
{
    BDocument document(BDocument::BoardDocument);
    // Drops the initial page and its "Default" group, so that A and B are groups 0 and 1.
    document.clear();
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    document.addPage(QString(), a);
    document.addPage(QString(), a);
    document.addPage(QString(), b);
    document.addPage(QString(), b);
    QCOMPARE(document.groupEnds(), (QList<int>{2, 4}));
    document.setCurrentPage(1);

    BPage *page = document.addPage(QString(), a);
    QCOMPARE(document.page(2), page);
    QCOMPARE(document.groupEnds(), (QList<int>{3, 5}));
    QCOMPARE(document.currentPageIndex(), 2);
    QCOMPARE(groupsOf(document), (QStringList{a, a, a, b, b}));
    // Index 2 lies below the first end, 3, so it belongs to group 0. Index 3 equals that end and
    // so falls into group 1.
    QCOMPARE(document.groupOfPage(2), 0);
    QCOMPARE(document.groupOfPage(3), 1);
}

// In contrast to addPage(), appendPage() leaves the current page alone: no signal, no undo step
// and no page action.
void TestBDocument::appendPageLeavesTheCurrentPage()
{
    BDocument document(BDocument::BoardDocument);
    const QString a = QStringLiteral("A");
    document.addPage(QString(), a);
    document.setCurrentPage(0);
    // Counted after the setup, since addPage() and setCurrentPage() above may record steps of
    // their own.
    const int steps = document.undoStack()->count();
    QStringList notes;
    document.page(0)->eventControl().addAction(new NoteAction(&notes, QStringLiteral("exit 0")),
                                               EventControl::PageExit);
    SignalLog log(&document);

    // Into the group before the current page's end: placed at its end, nothing entered or left.
    BPage *page = document.appendPage(QStringLiteral("p-new"), QStringLiteral("Default"));
    // "Default" ended at 1, so the page lands at index 1 and the A page moves to 2. The ends go
    // from {1, 2} to {2, 3}.
    QCOMPARE(document.page(1), page);
    QCOMPARE(page->id(), QStringLiteral("p-new"));
    QCOMPARE(page->pageGroup(), QStringLiteral("Default"));
    QCOMPARE(document.groupEnds(), (QList<int>{2, 3}));
    QCOMPARE(document.currentPageIndex(), 0);
    QVERIFY(log.names.isEmpty());
    QCOMPARE(document.undoStack()->count(), steps);
    QVERIFY(notes.isEmpty());

    // A page placed before the current one keeps the same page current.
    document.setCurrentPage(2);
    // The pointer is kept because the index is about to change: the insertion at index 2 pushes
    // the current page from 2 to 3.
    BPage *current = document.currentPage();
    document.appendPage(QString(), QStringLiteral("Default"));
    QCOMPARE(document.currentPage(), current);
    QCOMPARE(document.currentPageIndex(), 3);

    // A document emptied by clear() stays without a current page until one is chosen.
    document.clear();
    document.appendPage(QString(), a);
    QCOMPARE(document.pageCount(), 1);
    QVERIFY(!document.currentPage());
    document.setCurrentPage(0);
    QCOMPARE(document.currentPage(), document.page(0));
}

// An emptied document reports index -1 and a null current page, and page() answers null for an
// index out of range, negative ones included. The first page added afterwards becomes current at
// once.
void TestBDocument::afterClear()
{
    BDocument document(BDocument::BoardDocument);
    document.clear();
    QCOMPARE(document.currentPageIndex(), -1);
    QCOMPARE(document.pageCount(), 0);
    QVERIFY(!document.currentPage());
    QVERIFY(!document.page(0));
    QVERIFY(!document.page(-3));
    QVERIFY(document.pageGroupNames().isEmpty());

    SignalLog log(&document);
    BPage *page = document.addPage(QString(), QStringLiteral("Default"));
    QCOMPARE(document.currentPage(), page);
    QCOMPARE(document.groupEnds(), QList<int>{1});
    // The same sequence as in addPageMakesItCurrent(), but without the leading "preview": here
    // there was no current page before the add.
    QCOMPARE(log.names,
             (QStringList{QStringLiteral("pageChanged"), QStringLiteral("documentUpdate"),
                          QStringLiteral("pageAdded 0")}));
}

void TestBDocument::removeCurrentPage()
{
    BoardViewAccess::setRegistered(&m_board);
    BDocument document(BDocument::BoardDocument);
    document.addPage(QString(), QStringLiteral("Default"));
    document.addPage(QString(), QStringLiteral("Default"));
    document.setCurrentPage(0);
    const QStringList ids = pageIds(document);
    // Set by hand, so that the board starts out showing the very page that is about to be removed.
    m_board.shown = document.page(0);
    SignalLog log(&document);
    // Has to exist before the removal, whose message is checked further down.
    LogCapture messages;

    // A null result is normal while other pages remain. removePage() hands back a page only when
    // it had to create a replacement, as removeLastPage() shows.
    QVERIFY(!document.removePage(ids.at(0)));
    QCOMPARE(pageIds(document), ids.mid(1));
    // The index stays 0 but now names the former page 1, hence the pageChanged with that page's
    // id.
    QCOMPARE(document.currentPageIndex(), 0);
    QCOMPARE(log.names,
             (QStringList{QStringLiteral("pageRemoved"), QStringLiteral("pageChanged")}));
    QCOMPARE(log.changedTo, QStringList{ids.at(1)});
    // The null entry matters: the board is told to let go of the old page before it is given the
    // next one.
    QCOMPARE(m_board.pagesShown, (QList<BPage *>{nullptr, document.page(0)}));
    QCOMPARE(document.groupEnds(), QList<int>{2});
    QVERIFY(messages.contains(QStringLiteral("removing from 0, curr=0")));

    // The current page at the end: the one before it becomes current.
    document.setCurrentPage(1);
    document.removePage(ids.at(2));
    QCOMPARE(document.currentPageIndex(), 0);
    QCOMPARE(document.currentPage()->id(), ids.at(1));
}

// Removing a document's only page does not leave it empty: a fresh page with a new id takes its
// place, becomes current and is returned. The log shows pageAdded but no pageChanged, and the
// exchange is not recorded for undo.
void TestBDocument::removeLastPage()
{
    BDocument document(BDocument::BoardDocument);
    const QString old = document.currentPage()->id();
    SignalLog log(&document);
    BPage *fresh = document.removePage(old);
    QVERIFY(fresh);
    QVERIFY(fresh->id() != old);
    QCOMPARE(document.pages(), QList<BPage *>{fresh});
    QCOMPARE(document.currentPage(), fresh);
    QCOMPARE(fresh->pageGroup(), QStringLiteral("Default"));
    QCOMPARE(log.names,
             (QStringList{QStringLiteral("pageRemoved"), QStringLiteral("pageAdded 0")}));
    QCOMPARE(document.undoStack()->count(), 0);

    // An unknown id also gives null and changes nothing, so the return value alone does not tell
    // "removed" from "not found".
    QVERIFY(!document.removePage(QStringLiteral("page.none")));
    QCOMPARE(document.pageCount(), 1);
}

// A removal behind the current page shifts neither its index nor its identity, so pageChanged is
// not sent.
void TestBDocument::removePageAfterCurrent()
{
    BDocument document(BDocument::BoardDocument);
    document.addPage(QString(), QStringLiteral("Default"));
    document.setCurrentPage(0);
    SignalLog log(&document);
    document.removePage(document.page(1)->id());
    QCOMPARE(log.names, QStringList{QStringLiteral("pageRemoved")});
    QCOMPARE(document.currentPageIndex(), 0);
}

// The current page is followed by identity: when page 0 moves to 2, the current index becomes 2 as
// well, without a pageChanged.
void TestBDocument::movePage()
{
    BDocument document(BDocument::BoardDocument);
    document.addPage(QString(), QStringLiteral("Default"));
    document.addPage(QString(), QStringLiteral("Default"));
    document.setCurrentPage(0);
    BPage *current = document.currentPage();
    SignalLog log(&document);
    document.movePage(0, 2);
    QCOMPARE(document.page(2), current);
    QCOMPARE(document.currentPageIndex(), 2);
    QCOMPARE(log.names, QStringList{QStringLiteral("pageMoved 0 2")});

    LogCapture messages;
    // With three pages the last valid target is 2. Target 3 is refused with a message and the
    // moved page stays where it was.
    document.movePage(0, 3);
    QVERIFY(messages.contains(QStringLiteral("This should not have happened")));
    QCOMPARE(document.page(2), current);
}

// Undo and redo report through their return value whether they did something. On a fresh document
// both give false and send no signals.
void TestBDocument::undoAndRedoPageChanges()
{
    BDocument document(BDocument::BoardDocument);
    {
        SignalLog log(&document);
        QVERIFY(!document.undo());
        QVERIFY(!document.redo());
        QVERIFY(log.names.isEmpty());
    }
    BPage *first = document.currentPage();
    BPage *second = document.addPage(QString(), QStringLiteral("Default"));
    QCOMPARE(document.currentPage(), second);

    SignalLog log(&document);
    QVERIFY(document.undo());
    QCOMPARE(document.currentPage(), first);
    // Undo also switches the page, which may send signals first, so just the last two entries are
    // compared.
    QCOMPARE(log.names.mid(log.names.size() - 2),
             (QStringList{QStringLiteral("undoRequsted"), QStringLiteral("undoAction")}));
    // Undo changes the page without recording a step of its own.
    QCOMPARE(document.undoStack()->count(), 1);
    // Recording has to be on again after an undo, or later changes would leave no step.
    QVERIFY(document.isUndoRecording());

    QVERIFY(document.redo());
    QCOMPARE(document.currentPage(), second);
    QCOMPARE(log.names.last(), QStringLiteral("redoAction"));

    // The stack still holds the step redone above, so the false from undo() is due to the switch
    // and not to an empty stack.
    document.setUndoRecording(false);
    QVERIFY(!document.undo());
    auto *command = new QUndoCommand(QStringLiteral("x"));
    QVERIFY(!document.pushUndoCommand(command));
    // A refused command is not taken over by the document, so the caller still has to delete it.
    // The accepted one in the last check is left to the document.
    delete command;
    document.setUndoRecording(true);
    QVERIFY(document.pushUndoCommand(new QUndoCommand(QStringLiteral("x"))));
}

// Undoing an added page takes it out of the document; redoing brings it back at its old index,
// with its id, title and objects, and makes it current.
void TestBDocument::undoAndRedoAddedPage()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.addPage(QString(), QStringLiteral("Default"));
    page->setTitle(QStringLiteral("Added"));
    page->addObject(new Box(ToolSelection::T_IMAGE, QStringLiteral("box001")));
    // Copied now, since the page pointer must not be relied on once undo has removed the page.
    // Later checks look the page up by this id.
    const QString pageId = page->id();

    // Pushed first, as the main window does, then bound and filled.
    auto *command = new BPageUndo(QStringLiteral("Adding a new page"));
    // QUndoStack calls redo() on a command as it is pushed. At that moment the command has neither
    // document nor page, so its redo() must cope with being unbound. The page count of 2 below
    // confirms that no second copy was added.
    QVERIFY(document.pushUndoCommand(command));
    command->setDocument(&document);
    command->recordAddedPage(page);
    QCOMPARE(document.pageCount(), 2);

    QVERIFY(document.undo());
    QCOMPARE(document.pageCount(), 1);
    QVERIFY(!document.pageById(pageId));

    QVERIFY(document.redo());
    BPage *back = document.pageById(pageId);
    QVERIFY(back);
    QCOMPARE(document.pageIndex(pageId), 1);
    QCOMPARE(back->title(), QStringLiteral("Added"));
    QCOMPARE(document.currentPage(), back);
    QVERIFY(back->objectById(QStringLiteral("box001")));
    QVERIFY(document.isUndoRecording());
}

// Exit actions of the page being left run before enter actions of the page being entered, and
// several actions for one event run in the order they were added. The second page is current at
// the start because addPage() selected it.
void TestBDocument::pageActionsRunOnChange()
{
    BDocument document(BDocument::BoardDocument);
    BPage *second = document.addPage(QString(), QStringLiteral("Default"));
    BPage *first = document.page(0);
    QStringList notes;
    first->eventControl().addAction(new NoteAction(&notes, QStringLiteral("enter first")),
                                    EventControl::PageEnter);
    second->eventControl().addAction(new NoteAction(&notes, QStringLiteral("leave second")),
                                     EventControl::PageExit);
    second->eventControl().addAction(new NoteAction(&notes, QStringLiteral("leave second again")),
                                     EventControl::PageExit);
    document.setCurrentPage(0);
    QCOMPARE(notes,
             (QStringList{QStringLiteral("leave second"), QStringLiteral("leave second again"),
                          QStringLiteral("enter first")}));
    // Three requests that must not run actions: the page that is already current, an index beyond
    // the two pages, and an id that does not exist.
    notes.clear();
    document.setCurrentPage(0);
    document.setCurrentPage(7);
    document.setCurrentPageById(QStringLiteral("page.none"));
    QVERIFY(notes.isEmpty());
}

// Duplicates a page that is not the current one: adding "Other" made that page current. The copy
// joins the source's group at its end, here index 1, so the ends go from {1, 2} to {2, 3}, and the
// copy becomes current.
void TestBDocument::duplicatePage()
{
    BDocument document(BDocument::BoardDocument);
    BPage *source = document.currentPage();
    source->addObject(new Box);
    document.addPage(QString(), QStringLiteral("Other"));
    SignalLog log(&document);

    document.duplicatePage(QStringLiteral("page.none"));
    QCOMPARE(document.pageCount(), 2);
    QVERIFY(log.names.isEmpty());

    document.duplicatePage(source->id());
    QCOMPARE(document.pageCount(), 3);
    BPage *copy = document.page(1);
    // A copy's id has six hex digits, where the first page of a new document has four; code that
    // parses page ids must accept both lengths.
    QVERIFY(QRegularExpression(QStringLiteral("^page\\.[0-9a-f]{6}$"))
                    .match(copy->id())
                    .hasMatch());
    QCOMPARE(copy->pageGroup(), QStringLiteral("Default"));
    QCOMPARE(copy->objects().size(), 1);
    QCOMPARE(document.currentPage(), copy);
    QCOMPARE(document.groupEnds(), (QList<int>{2, 3}));
    QCOMPARE(log.names.last(), QStringLiteral("pageAdded 1"));
}

// Records hold strings, so flags and indexes are compared as text. "currentPage" is "1" for the
// second page because addPage() had just selected it.
void TestBDocument::pageRecords()
{
    BDocument document(BDocument::BoardDocument);
    document.addPage(QString(), QStringLiteral("Default"));
    const BPropertiesList records = document.pagesProperties();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).value(QStringLiteral("pageIndex")), QStringLiteral("0"));
    QCOMPARE(records.at(0).value(QStringLiteral("currentPage")), QStringLiteral("0"));
    QCOMPARE(records.at(1).value(QStringLiteral("currentPage")), QStringLiteral("1"));
    QCOMPARE(records.at(1).value(QStringLiteral("pageId")), document.page(1)->id());

    BDocument other(BDocument::BoardDocument);
    // A page of another document still yields one record, not an empty list; its "pageIndex" of
    // "-1" is what marks it as foreign.
    const BPropertiesList foreign = document.pageProperties(other.currentPage());
    QCOMPARE(foreign.size(), 1);
    QCOMPARE(foreign.first().value(QStringLiteral("pageIndex")), QStringLiteral("-1"));
}

// Follows one document through refused, successful and empty-group operations, so each block
// depends on the page order left by the one before.
void TestBDocument::pageGroups()
{
    BDocument document(BDocument::BoardDocument);
    {
        LogCapture log;
        document.removePageGroup(QStringLiteral("Default"));
        QVERIFY(log.contains(QStringLiteral("There is only one page group. Cannot remove it!")));
    }
    document.addPage(QString(), QStringLiteral("B"));
    document.addPage(QString(), QStringLiteral("B"));
    document.addPage(QString(), QStringLiteral("C"));
    // "Default" holds page 0, "B" pages 1 and 2, "C" page 3.
    QCOMPARE(document.groupEnds(), (QList<int>{1, 3, 4}));

    // Renaming has to relabel the pages as well as the group's name, and it keeps their order.
    document.renamePageGroup(QStringLiteral("B"), QStringLiteral("Beta"));
    QCOMPARE(groupsOf(document), (QStringList{QStringLiteral("Default"), QStringLiteral("Beta"),
                                              QStringLiteral("Beta"), QStringLiteral("C")}));
    {
        LogCapture log;
        document.removePageGroup(QStringLiteral("Nope"));
        QVERIFY(log.contains(QStringLiteral("Group Nope not found. Nothing removed.")));
    }

    BoardViewAccess::setRegistered(&m_board);
    document.setCurrentPage(1);
    m_board.shown = document.currentPage();
    // Kept to recognise the "C" page after its index has dropped from 3 to 1.
    BPage *last = document.page(3);
    SignalLog log(&document);
    document.removePageGroup(QStringLiteral("Beta"));
    // Index 1 appears twice because the pages go one at a time: once the first "Beta" page is
    // gone, the second has moved from 2 to 1.
    QCOMPARE(log.names,
             (QStringList{QStringLiteral("pageRemoved 1"), QStringLiteral("pageRemoved 1")}));
    QCOMPARE(document.pageCount(), 2);
    QCOMPARE(document.groupEnds(), (QList<int>{1, 2}));
    // The board lets go of the page that went; the current index names a page that is there.
    QVERIFY(!m_board.shown);
    QCOMPARE(document.currentPageIndex(), 1);
    QCOMPARE(document.currentPage(), last);

    // The later group moved one place forward.
    document.addPage(QString(), QStringLiteral("C"));
    QCOMPARE(document.groupEnds(), (QList<int>{1, 3}));
    // An empty group has the same end as the group before it, so the 3 is repeated.
    document.addPageGroup(QStringLiteral("Empty"));
    QCOMPARE(document.groupEnds(), (QList<int>{1, 3, 3}));
}

// The rows start from pages A A B B plus an empty group E, with ends {2, 4, 4}. Their closing adds
// reveal whether the boundaries were kept up to date, since a stale end would put the new page in
// the wrong place.
void TestBDocument::groupEndsFollowTheLabels_data()
{
    QTest::addColumn<QStringList>("steps"); // "move from to", "label index group", "add group"
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QList<int>>("ends");
    // Page 0 becomes B, giving B A B B; the move gives A B B B; the add inserts at A's end, 1,
    // giving A A B B B.
    QTest::newRow("page relabelled and moved to the edge; an add to its old group")
            << QStringList{"label 0 B", "move 0 1", "add A"}
            << QStringList{"A", "A", "B", "B", "B"} << QList<int>{2, 5, 5};
    QTest::newRow("moved within its group: nothing changes")
            << QStringList{"move 0 1", "add A"} << QStringList{"A", "A", "A", "B", "B"}
            << QList<int>{3, 5, 5};
    // The empty group stays after the group it followed.
    QTest::newRow("whole group moved ahead takes the lead")
            << QStringList{"move 2 0", "move 3 1", "add A", "add B"}
            << QStringList{"B", "B", "B", "A", "A", "A"} << QList<int>{3, 3, 6};
    // After both labels A has no pages and an end of 0, yet it remains first, so the added page
    // goes to index 0.
    QTest::newRow("emptied group keeps its place")
            << QStringList{"label 1 B", "label 0 B", "add A"}
            << QStringList{"A", "B", "B", "B", "B"} << QList<int>{1, 5, 5};
    // The new group C is placed after the empty E. The four ends therefore stand for A, B, E and
    // C, with E repeating B's 4.
    QTest::newRow("label into a new group")
            << QStringList{"label 3 C", "add B"} << QStringList{"A", "A", "B", "B", "C"}
            << QList<int>{2, 4, 4, 5};
}

// Replays a row's steps on a fresh document. Both final checks are needed: the labels prove the
// page order, while the ends also cover groups without pages.
void TestBDocument::groupEndsFollowTheLabels()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, groups);
    QFETCH(QList<int>, ends);
    BDocument document(BDocument::BoardDocument);
    document.clear();
    for (const char *group : {"A", "A", "B", "B"})
        document.addPage(QString(), QString::fromLatin1(group));
    // An empty group after the others, as a pages dialog makes one.
    document.addPageGroup(QStringLiteral("E"));
    QCOMPARE(document.groupEnds(), (QList<int>{2, 4, 4}));
    // steps is a non-const list, and qAsConst keeps the range loop from detaching it.
    for (const QString &step : qAsConst(steps)) {
        const QStringList words = step.split(QLatin1Char(' '));
        // Words are split at single spaces, so a group name in a step cannot contain one. A step
        // that is neither "move" nor "label" is treated as an add.
        if (words.first() == QLatin1String("move"))
            document.movePage(words.at(1).toInt(), words.at(2).toInt());
        else if (words.first() == QLatin1String("label"))
            document.setPageGroup(document.page(words.at(1).toInt()), words.at(2));
        else
            document.addPage(QString(), words.at(1));
    }
    QCOMPARE(groupsOf(document), groups);
    QCOMPARE(document.groupEnds(), ends);
}

// Objects and pages are found by id across the document. A miss gives null for an object and -1
// for a page index, and containsPage() and isPageIdFree() give opposite answers for an id in use.
void TestBDocument::objectsAcrossPages()
{
    BDocument document(BDocument::BoardDocument);
    BPage *second = document.addPage(QString(), QStringLiteral("Default"));
    auto *box = new Box(ToolSelection::T_IMAGE, QStringLiteral("obj001"));
    second->addObject(box);
    QCOMPARE(document.findObject(QStringLiteral("obj001")), box);
    QCOMPARE(document.pageOfObject(QStringLiteral("obj001")), second);
    QVERIFY(!document.findObject(QStringLiteral("none00")));
    QVERIFY(document.containsPage(second->id()));
    QVERIFY(!document.isPageIdFree(second->id()));
    QCOMPARE(document.pageById(second->id()), second);
    QCOMPARE(document.pageIndex(QStringLiteral("page.none")), -1);
}

// The class with Q_OBJECT is defined in a source file, so its generated meta-object code has to be
// included here, after the definition.
TAVRIN_TEST_MAIN(TestBDocument)
#include "tst_bdocument.moc"
