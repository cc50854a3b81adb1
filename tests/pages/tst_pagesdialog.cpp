/*
 * Checks that thumbnails, document and board stay in step while pages are added, copied, moved,
 * removed or tapped. A test lays out its pages with buildPages(), opens the dialog with
 * showDialog(), acts through tap() or drag(), and then compares documentOrder() with
 * thumbnailOrder(). Thumbnails are animated to their places, so settle() runs before the shown
 * order is compared. The undo stack and the documentUpdate signal are watched as well, because
 * some actions record a step, some only send a change set and some do neither. The board is built
 * once, while a document and a dialog live for one test.
 */
#include "pages/pagesdialog.h"

#include "board/boardrig.h"
#include "board/selection.h"
#include "common/testenvironment.h"
#include "model/bpage.h"
#include "widgets/controls/customcheckbox.h"
#include "pages/custompagewidget.h"
#include "pages/pagecontainer.h"

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QUndoStack>

// The pages dialog on a real board: a window with its view and controller, a fresh document
// shown on it, and the dialog driven by mouse events as the teacher would.
class TestPagesDialog : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsNumberedThumbnailsAndTapMakesPageCurrent();
    void addButtonAppendsToItsThumbnailsGroup();
    void addingKeepsUndoRecordingAsItWas();
    void duplicateGoesToTheEndOfItsGroupWithoutUndoOrChangeSet();
    void dragMovesPageAsOneUndoStep();
    void dragWithinTheDeadBandChangesNothing();
    void upAndDownButtons_data();
    void upAndDownButtons();
    void removingEveryPageLeavesOneBlankPage();
    void removingNothingRecordsAnEmptyStep();
    void leavingRemovalModeMakesLastTappedPageCurrent();
    void headerDropKeepsGroupsTogether();
    void foreignMoveLeavesTheNextTapAlone_data();
    void foreignMoveLeavesTheNextTapAlone();
    void forgetsThePagesOfAGoneDocument();

private:
    // Three pages "p0", "p1", "p2" in "Default", the first current, plus the given pages
    // of group "B" at the end.
    void buildPages(int pagesInB = 0);
    // Call it after buildPages(): the dialog takes its thumbnails from the document as it stands,
    // and cleanup() deletes the one dialog held in the field.
    void showDialog();
    void settle();
    CustomPageWidget *thumbnail(int index) const;
    CustomWidget *button(CustomPageWidget *widget, const QString &icon) const;
    void tap(QWidget *widget);
    void drag(CustomPageWidget *widget, const QPoint &containerPoint);
    QStringList documentOrder() const;
    QStringList thumbnailOrder() const;
    // QUndoStack::count() includes steps that were undone, so this does not fall after an undo;
    // the stack's index() tells how many steps are in effect.
    int undoCount() const { return document()->undoStack()->count(); }

    // Made by showDialog() and deleted by cleanup(); null in a test until showDialog() has run.
    PagesDialog *dialog = nullptr;
};

void TestPagesDialog::initTestCase()
{
    // Runs once for the whole class. init() replaces only the document, so window and controller
    // carry over from one test to the next.
    buildBoard(QSize(640, 480), QSize(1600, 1600), false);
}

void TestPagesDialog::init()
{
    // Each test gets its own document, and that document is the sender of the connection below, so
    // the connection has to be made anew here.
    openDocument();
    // As the main window does: the board follows the document's current page.
    QObject::connect(document(), &BDocument::pageChanged, controller,
                     [this] { controller->setPage(document()->currentPage()); });
}

void TestPagesDialog::cleanup()
{
    // The dialog goes before the document it shows. Nulling the pointer afterwards lets the next
    // cleanup() delete nothing if a test stopped before showDialog().
    delete dialog;
    dialog = nullptr;
    closeDocument();
}

void TestPagesDialog::buildPages(int pagesInB)
{
    // The opened document already holds its first page, so two more make three. With pagesInB = 2
    // the result is five pages: 0 to 2 in "Default", 3 and 4 in "B".
    BDocument *doc = document();
    doc->setUndoRecording(false);
    doc->addPage(QString(), QStringLiteral("Default"));
    doc->addPage(QString(), QStringLiteral("Default"));
    for (int i = 0; i < pagesInB; ++i)
        doc->addPage(QString(), QStringLiteral("B"));
    doc->setCurrentPage(0);
    doc->setUndoRecording(true);
    // Drops whatever opening and filling the document left behind, so undoCount() starts at 0 and
    // the tests can compare it with plain numbers.
    doc->undoStack()->clear();
}

void TestPagesDialog::showDialog()
{
    dialog = new PagesDialog(window.get());
    dialog->setViewController(controller);
    dialog->setDocument(document());
    // Only the height is forced. The width stays as the dialog chose it, because a test compares
    // it with 456.
    dialog->setGeometry(0, 0, dialog->width(), 1500);
    window->show();
    dialog->show();
    // Mouse events and geometry mean little before the window is on screen, so the helper waits
    // for that and then for the first layout to come to rest.
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    settle();
}

void TestPagesDialog::settle()
{
    PageContainer *container = dialog->pageContainer();
    // The container's own flag is awaited first, then every property animation found below it,
    // since a thumbnail's position is final only when its animation has stopped.
    QTRY_VERIFY(!container->isAnimating());
    // An animation may be deleted while the test waits for another one.
    QList<QPointer<QPropertyAnimation>> animations;
    for (QPropertyAnimation *animation : container->findChildren<QPropertyAnimation *>())
        animations.append(animation);
    // A QPointer turns null when its animation is deleted, which counts as finished here. qAsConst
    // keeps the range loop from detaching the list.
    for (const QPointer<QPropertyAnimation> &animation : qAsConst(animations))
        QTRY_VERIFY(!animation || animation->state() == QAbstractAnimation::Stopped);
}

CustomPageWidget *TestPagesDialog::thumbnail(int index) const
{
    // An index past the end gives a null pointer, as value() returns a default instead of
    // asserting.
    return dialog->pageWidgets().value(index);
}

CustomWidget *TestPagesDialog::button(CustomPageWidget *widget, const QString &icon) const
{
    // A thumbnail's buttons are told apart by their icon: "AddPage" stands for
    // ":/icons/icons/PageDialog/AddPage.png". No match gives null.
    const QString path = QStringLiteral(":/icons/icons/PageDialog/%1.png").arg(icon);
    const auto children = widget->findChildren<CustomWidget *>();
    for (CustomWidget *child : children) {
        if (child->iconPath() == path)
            return child;
    }
    return nullptr;
}

void TestPagesDialog::tap(QWidget *widget)
{
    // The point is in the widget's own coordinates, and the events are sent straight to that
    // widget, not to a child that may lie under the point.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

// Presses the thumbnail, moves the pointer to the point of the container, and lets go there.
void TestPagesDialog::drag(CustomPageWidget *widget, const QPoint &containerPoint)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint global = dialog->pageContainer()->mapToGlobal(containerPoint);
    // The real cursor is moved along with the event, so code that asks QCursor::pos() and code
    // that reads the event see the same place.
    QCursor::setPos(global);
    // Built by hand so that the move reports the left button as held, which is what makes it part
    // of a drag. The target is converted from container to global to thumbnail coordinates.
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    // The release goes to the pressed thumbnail in that thumbnail's own coordinates, wherever it
    // stands by now.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
}

QStringList TestPagesDialog::documentOrder() const
{
    QStringList ids;
    // Entries read "id:group", so comparing two lists catches a page left in the wrong group as
    // well as one in the wrong place.
    for (BPage *page : document()->pages())
        ids << page->id() + QLatin1Char(':') + page->pageGroup();
    return ids;
}

QStringList TestPagesDialog::thumbnailOrder() const
{
    // In the order shown, top to bottom.
    QStringList ids;
    // Group headers stand in displayOrder() too. The cast gives null for them, so the list holds
    // thumbnails only, in the same "id:group" form as documentOrder(). Id and group come from the
    // thumbnail, not from the document, which lets a stale thumbnail show up.
    for (QWidget *shown : dialog->pageContainer()->displayOrder()) {
        if (auto *widget = qobject_cast<CustomPageWidget *>(shown))
            ids << widget->pageId() + QLatin1Char(':') + widget->pageGroup();
    }
    return ids;
}

void TestPagesDialog::showsNumberedThumbnailsAndTapMakesPageCurrent()
{
    buildPages();
    showDialog();
    QCOMPARE(dialog->width(), 456);
    auto *title = dialog->findChild<QLabel *>(QStringLiteral("labelHeader"));
    QCOMPARE(title->text(), QStringLiteral("Thumbnails"));
    // The title stands white on the dark bar of the theme's "PageDialogTitle".
    const QImage bar = title->grab().toImage();
    // One pixel of pure white is enough and ends both loops; blended edge pixels do not count.
    bool whiteText = false;
    for (int y = 0; y < bar.height() && !whiteText; ++y) {
        for (int x = 0; x < bar.width() && !whiteText; ++x)
            whiteText = bar.pixelColor(x, y) == QColor(Qt::white);
    }
    QVERIFY(whiteText);
    PageContainer *container = dialog->pageContainer();
    QCOMPARE(container->groupOrder(), QStringList({"Default"}));
    QCOMPARE(container->displayOrder().first()->y(), 10);
    QCOMPARE(dialog->pageWidgets().size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Page numbers count from 1 and indexes from 0, both in pageNumber() and in the label's
        // text.
        QCOMPARE(thumbnail(i)->pageNumber(), i + 1);
        QCOMPARE(thumbnail(i)->findChild<QLabel *>()->text(), QString::number(i + 1));
        QCOMPARE(thumbnail(i)->pageId(), document()->page(i)->id());
        QCOMPARE(thumbnail(i)->isSelected(), i == 0);
    }
    QCOMPARE(thumbnailOrder(), documentOrder());

    // currentIndexChanged also counts from 1: tapping the thumbnail at index 1 must report 2.
    QSignalSpy current(dialog, &PagesDialog::currentIndexChanged);
    tap(thumbnail(1));
    QCOMPARE(document()->currentPageIndex(), 1);
    QCOMPARE(controller->currentPage(), document()->page(1));
    QVERIFY(current.contains({2}));
    QVERIFY(thumbnail(1)->isSelected());
    QVERIFY(!thumbnail(0)->isSelected());
}

void TestPagesDialog::addButtonAppendsToItsThumbnailsGroup()
{
    // Default holds indexes 0 to 2 and B holds 3 and 4, so a page added to B must land at 5, while
    // one placed right after the tapped thumbnail would land at 4.
    buildPages(2);
    showDialog();
    QSignalSpy changes(dialog, &PagesDialog::documentUpdate);

    // The first thumbnail of group B adds after the last page of B, not after itself.
    tap(button(thumbnail(3), QStringLiteral("AddPage")));
    QCOMPARE(document()->pageCount(), 6);
    BPage *added = document()->page(5);
    QCOMPARE(added->pageGroup(), QStringLiteral("B"));
    QCOMPARE(document()->currentPage(), added);
    QCOMPARE(undoCount(), 1);
    QCOMPARE(document()->undoStack()->text(0), QStringLiteral("Adding a new page"));
    QCOMPARE(changes.count(), 1);
    // The change set describes the added page alone. Its values are strings, numbers and flags
    // included.
    const auto records = changes.first().first().value<BPropertiesList>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("pageId")), added->id());
    QCOMPARE(records.first().value(QStringLiteral("pageIndex")), QStringLiteral("5"));
    QCOMPARE(records.first().value(QStringLiteral("currentPage")), QStringLiteral("1"));
    QCOMPARE(records.first().value(QStringLiteral("suppresUndoCreation")), QStringLiteral("0"));
    QCOMPARE(thumbnail(5)->pageId(), added->id());
    QVERIFY(thumbnail(5)->isSelected());
    settle();
    QCOMPARE(thumbnailOrder(), documentOrder());

    // Undo takes the page away again.
    const QString addedId = added->id();
    // Undo removes the new page, leaving 3 and 4 as the pages of B, so the next page added to
    // "Default" belongs at index 3, ahead of them.
    QVERIFY(document()->undo());
    QCOMPARE(document()->pageCount(), 5);
    QVERIFY(!document()->containsPage(addedId));

    // A menu's call adds to "Default", at the end of that group.
    BPage *fromMenu = dialog->addEmptyPage();
    QCOMPARE(fromMenu->pageGroup(), QStringLiteral("Default"));
    QCOMPARE(document()->pageIndex(fromMenu->id()), 3);
    settle();
    QCOMPARE(thumbnailOrder(), documentOrder());
}

void TestPagesDialog::addingKeepsUndoRecordingAsItWas()
{
    buildPages();
    showDialog();
    QSignalSpy changes(dialog, &PagesDialog::documentUpdate);
    // The dialog must neither record a step nor switch recording back on when its caller had
    // turned it off.
    document()->setUndoRecording(false);
    tap(button(thumbnail(0), QStringLiteral("AddPage")));
    QCOMPARE(document()->pageCount(), 4);
    QVERIFY(!document()->isUndoRecording());
    QCOMPARE(undoCount(), 0);
    // Without an undo step the change set still goes out.
    QCOMPARE(changes.count(), 1);

    // Removal mode refuses adding.
    document()->setUndoRecording(true);
    tap(dialog->findChild<CustomWidget *>(QStringLiteral("buttonRemove")));
    QVERIFY(dialog->isRemoveMode());
    // A null result tells the caller that nothing was added.
    QCOMPARE(dialog->addEmptyPage(), nullptr);
    QCOMPARE(document()->pageCount(), 4);
}

void TestPagesDialog::duplicateGoesToTheEndOfItsGroupWithoutUndoOrChangeSet()
{
    // With 0 to 2 in "Default" and 3 in "B", the copy of page 0 takes index 3 and the page of B
    // moves to index 4, which is shown as number 5.
    buildPages(1);
    showDialog();
    QSignalSpy changes(dialog, &PagesDialog::documentUpdate);
    const QString source = document()->page(0)->id();
    tap(button(thumbnail(0), QStringLiteral("CopyPage")));
    QCOMPARE(document()->pageCount(), 5);
    BPage *copy = document()->page(3);
    QVERIFY(copy->id() != source);
    QCOMPARE(copy->pageGroup(), QStringLiteral("Default"));
    QCOMPARE(document()->currentPage(), copy);
    // Unlike adding, duplicating leaves both the undo stack and the documentUpdate signal
    // untouched.
    QCOMPARE(undoCount(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(thumbnail(3)->pageId(), copy->id());
    QCOMPARE(thumbnail(4)->pageNumber(), 5);
    settle();
    QCOMPARE(thumbnailOrder(), documentOrder());
}

void TestPagesDialog::dragMovesPageAsOneUndoStep()
{
    buildPages();
    showDialog();
    const QStringList before = documentOrder();
    QSignalSpy changes(dialog, &PagesDialog::documentUpdate);
    QSignalSpy current(dialog, &PagesDialog::currentIndexChanged);

    // The target is taken before the drag, because the thumbnails change places during it. A drop
    // 20 pixels below the middle of the second thumbnail puts the first page behind it.
    const QRect target = thumbnail(1)->geometry();
    drag(thumbnail(0), QPoint(target.center().x(), target.center().y() + 20));
    QCOMPARE(documentOrder(), QStringList({before[1], before[0], before[2]}));
    QCOMPARE(thumbnailOrder(), documentOrder());
    QCOMPARE(thumbnail(1)->pageNumber(), 2);
    // The dragged page was the current one and stays so; only its index goes from 0 to 1, hence
    // the reported number 2.
    QVERIFY(current.contains({2}));
    QCOMPARE(undoCount(), 1);
    QCOMPARE(document()->undoStack()->text(0), QStringLiteral("Moving a page"));
    QCOMPARE(changes.count(), 1);
    // A move sends the records of all pages, as every index may have shifted, not just the record
    // of the page that was dragged.
    QCOMPARE(changes.first().first().value<BPropertiesList>(), document()->pagesProperties());
    // The release that ended the drag did not change the page; the next tap does.
    QCOMPARE(document()->currentPageIndex(), 1);
    tap(thumbnail(2));
    QCOMPARE(document()->currentPageIndex(), 2);
}

void TestPagesDialog::dragWithinTheDeadBandChangesNothing()
{
    buildPages();
    showDialog();
    const QStringList before = documentOrder();
    const QRect target = thumbnail(1)->geometry();
    const int mid = (target.top() + target.bottom()) / 2;
    // Up to 10 pixels either side of the target's middle, a drop must not reorder;
    // dragMovesPageAsOneUndoStep() shows that 20 below does. As nothing moves, the target measured
    // before the loop holds for all three rounds.
    for (int offset : {-10, 0, 10}) {
        drag(thumbnail(0), QPoint(target.center().x(), mid + offset));
        QCOMPARE(documentOrder(), before);
    }
    QCOMPARE(undoCount(), 0);
}

void TestPagesDialog::upAndDownButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("order"); // the old indexes, in the new order
    QTest::addColumn<QStringList>("reported");

    // Four pages are used: 0 to 2 in "Default", 3 in "B". The outermost pages have nowhere to go,
    // so these rows expect no signal and no undo step.
    QTest::newRow("up on the first") << 0 << "UpButton" << QList<int>{0, 1, 2, 3} << QStringList();
    QTest::newRow("down on the last")
            << 3 << "DownButton" << QList<int>{0, 1, 2, 3} << QStringList();
    QTest::newRow("up within a group")
            << 1 << "UpButton" << QList<int>{1, 0, 2, 3} << QStringList{"move 1 0"};
    QTest::newRow("down within a group")
            << 1 << "DownButton" << QList<int>{0, 2, 1, 3} << QStringList{"move 1 2"};
    // Page 2 first joins B and then trades places with page 3, giving 0, 1, 3, 2. The group change
    // must be reported ahead of the move.
    QTest::newRow("down into the next group")
            << 2 << "DownButton" << QList<int>{0, 1, 3, 2} << QStringList{"group B", "move 2 3"};
}

void TestPagesDialog::upAndDownButtons()
{
    QFETCH(int, index);
    QFETCH(QString, button);
    QFETCH(QList<int>, order);
    QFETCH(QStringList, reported);

    buildPages(1);
    showDialog();
    // The page pointers are kept from before the press, so the comparison below shows that the
    // same page objects were reordered, not replaced.
    const QList<BPage *> pages = document()->pages();
    QStringList sent;
    connect(dialog->pageContainer(), &PageContainer::groupChanged, this,
            [&sent](CustomPageWidget *, const QString &group) { sent << "group " + group; });
    connect(dialog->pageContainer(), &PageContainer::itemPosChanged, this,
            [&sent](int from, int to) { sent << QStringLiteral("move %1 %2").arg(from).arg(to); });

    // The fetched local named button hides the method of that name, hence this->.
    tap(this->button(thumbnail(index), button));
    settle();
    QCOMPARE(sent, reported);
    QList<BPage *> expected;
    for (int old : order)
        expected << pages.at(old);
    QCOMPARE(document()->pages(), expected);
    QCOMPARE(thumbnailOrder(), documentOrder());
    // Changing the group and moving the page send two signals but make one undo step.
    QCOMPARE(undoCount(), reported.isEmpty() ? 0 : 1);
    // A button press is no drag: the next tap on a thumbnail makes its page current.
    tap(thumbnail(2));
    QCOMPARE(document()->currentPageIndex(), 2);
}

void TestPagesDialog::removingEveryPageLeavesOneBlankPage()
{
    buildPages(1);
    showDialog();
    const QStringList before = documentOrder();
    QSignalSpy changes(dialog, &PagesDialog::documentUpdate);

    tap(dialog->findChild<CustomWidget *>(QStringLiteral("buttonRemove")));
    QVERIFY(dialog->isRemoveMode());
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("selectFrame"))->isVisible());
    // The boxes themselves are checked before accepting, so a failure of "select all" is not
    // mistaken for one of the removal.
    tap(dialog->findChild<CustomCheckBox *>(QStringLiteral("selectAllCheckBox")));
    for (CustomPageWidget *widget : dialog->pageWidgets())
        QVERIFY(widget->isRemoveSelected());
    tap(dialog->findChild<CustomWidget *>(QStringLiteral("buttonAcceptRemove")));

    QVERIFY(!dialog->isRemoveMode());
    // A document is never left without pages here: the blank one is added, then the four old ones
    // go.
    QCOMPARE(document()->pageCount(), 1);
    BPage *blank = document()->page(0);
    QCOMPARE(blank->pageGroup(), QStringLiteral("Default"));
    QCOMPARE(document()->currentPageIndex(), 0);
    QCOMPARE(dialog->pageWidgets().size(), 1);
    QCOMPARE(thumbnail(0)->pageId(), blank->id());
    QVERIFY(thumbnail(0)->isSelected());

    // Two change sets go out, the blank page's first. Its record carries suppresUndoCreation "1",
    // where the add button sends "0", because the blank page belongs to the removal's undo step.
    QCOMPARE(changes.count(), 2);
    const auto added = changes.at(0).first().value<BPropertiesList>();
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().value(QStringLiteral("pageId")), blank->id());
    QCOMPARE(added.first().value(QStringLiteral("suppresUndoCreation")), QStringLiteral("1"));
    const auto removal = changes.at(1).first().value<BPropertiesList>();
    int deleted = 0;
    // The comparison gives 0 or 1, so the sum counts the records marked for deletion: four, with
    // the blank page's own record closing the list.
    for (const BProperties &record : removal)
        deleted += record.value(QStringLiteral("deletePage")) == QLatin1String("1");
    QCOMPARE(deleted, 4);
    QCOMPARE(removal.last().value(QStringLiteral("pageId")), blank->id());

    // The board shows the blank page, and its selection frame works there.
    QCOMPARE(controller->currentPage(), blank);
    BPath *path = addPath(QRectF(100, 100, 80, 60));
    // The item is marked as selected in the scene first; selectFromPage() is then expected to pick
    // up exactly that one.
    path->graphicsItem()->setSelected(true);
    controller->selection()->selectFromPage(blank, false);
    QCOMPARE(controller->selection()->selectedObjects().size(), 1);
    QVERIFY(controller->selection()->isVisible());
    controller->selection()->removeSelectedItems();
    // The id is copied while the page is still in the document, so the check after the undo needs
    // no page pointer.
    const QString blankId = blank->id();

    // One undo brings the four pages back and takes the blank one away.
    QCOMPARE(document()->undoStack()->text(document()->undoStack()->index() - 1),
             QStringLiteral("Removing pages"));
    // index() - 1 is the step this undo takes back. The path drawn and removed on the blank page
    // must not have left another step above it.
    QVERIFY(document()->undo());
    QCOMPARE(documentOrder(), before);
    QVERIFY(!document()->containsPage(blankId));
    settle();
    QCOMPARE(thumbnailOrder(), documentOrder());
}

void TestPagesDialog::removingNothingRecordsAnEmptyStep()
{
    buildPages();
    showDialog();
    const QStringList before = documentOrder();
    QSignalSpy changes(dialog, &PagesDialog::documentUpdate);
    tap(dialog->findChild<CustomWidget *>(QStringLiteral("buttonRemove")));
    // Accepting with no box ticked still sends a change set, with an empty list, and still records
    // a step. Undoing that step succeeds and changes nothing.
    tap(dialog->findChild<CustomWidget *>(QStringLiteral("buttonAcceptRemove")));
    QCOMPARE(documentOrder(), before);
    QCOMPARE(changes.count(), 1);
    QVERIFY(changes.first().first().value<BPropertiesList>().isEmpty());
    QCOMPARE(undoCount(), 1);
    QCOMPARE(document()->undoStack()->text(0), QStringLiteral("Removing pages"));
    QVERIFY(document()->undo());
    QCOMPARE(documentOrder(), before);
}

void TestPagesDialog::leavingRemovalModeMakesLastTappedPageCurrent()
{
    buildPages();
    showDialog();
    tap(dialog->findChild<CustomWidget *>(QStringLiteral("buttonRemove")));
    // Drops are refused while a removal is pending; the release toggles the box as a tap.
    const QRect target = thumbnail(2)->geometry();
    const QString first = document()->page(0)->id();
    // Outside removal mode this drop, 30 pixels below the middle, would lie beyond the dead band.
    // Here it only ticks the box of thumbnail 0, which is why that box is counted below without a
    // tap of its own.
    drag(thumbnail(0), QPoint(target.center().x(), target.center().y() + 30));
    QCOMPARE(thumbnail(0)->pageId(), first);
    QCOMPARE(document()->page(0)->id(), first);
    // Taps toggle the select boxes and leave the page alone.
    tap(thumbnail(2));
    tap(thumbnail(1));
    for (int i = 0; i < 3; ++i)
        QVERIFY(thumbnail(i)->isRemoveSelected());
    tap(thumbnail(2));
    QVERIFY(!thumbnail(2)->isRemoveSelected());
    // This second tap unticks thumbnail 1 but is still the latest one. What counts on leaving is
    // the last tap, not which boxes are ticked, so page 1 becomes current and not page 0, whose
    // box is still ticked.
    tap(thumbnail(1));
    QCOMPARE(document()->currentPageIndex(), 0);

    tap(dialog->findChild<CustomWidget *>(QStringLiteral("buttonCancelRemove")));
    QVERIFY(!dialog->isRemoveMode());
    QCOMPARE(document()->pageCount(), 3);
    QCOMPARE(document()->currentPageIndex(), 1);
    QVERIFY(thumbnail(1)->isSelected());
    QVERIFY(!thumbnail(0)->isSelected());
}

void TestPagesDialog::headerDropKeepsGroupsTogether()
{
    buildPages(2);
    showDialog();
    QWidget *header = dialog->pageContainer()->groupHeader(QStringLiteral("B"));
    QVERIFY(header);
    // The first page, dropped on the lower part of group B's header, opens group B.
    const QString moved = document()->page(0)->id();
    // bottom() is the last row inside a QRect, so the point lies within the header, close to its
    // lower edge. Taking page 0 out of "Default" leaves two pages there, so the moved page gets
    // index 2, ahead of the former pages of B.
    drag(thumbnail(0), QPoint(header->geometry().center().x(), header->geometry().bottom() - 1));
    QCOMPARE(document()->pageById(moved)->pageGroup(), QStringLiteral("B"));
    QCOMPARE(document()->pageIndex(moved), 2);
    QCOMPARE(thumbnailOrder(), documentOrder());
    // Holds the text of the latest header passed. It starts empty, so a thumbnail shown above the
    // first header fails the comparison, as does one standing under another group's header.
    QString group;
    for (QWidget *shown : dialog->pageContainer()->displayOrder()) {
        if (auto *widget = qobject_cast<CustomPageWidget *>(shown))
            QCOMPARE(widget->pageGroup(), group);
        else
            group = static_cast<CustomWidget *>(shown)->text();
    }
}

void TestPagesDialog::foreignMoveLeavesTheNextTapAlone_data()
{
    // Both rows reorder pages without a drag in the dialog: one through the undo stack, the other
    // through the controller. Neither may be taken for a drag whose release swallows the next tap.
    QTest::addColumn<bool>("byPeer");
    QTest::newRow("undo of the dialog's own move") << false;
    QTest::newRow("a peer's change set") << true;
}

void TestPagesDialog::foreignMoveLeavesTheNextTapAlone()
{
    QFETCH(bool, byPeer);
    buildPages(1);
    showDialog();
    const QStringList before = documentOrder();
    if (byPeer) {
        // The peer moved the first page behind the second.
        BPropertiesList records = document()->pagesProperties();
        // Only the first two records trade their indexes; the others go in unchanged, as a change
        // set for a move lists all pages.
        records[0][QStringLiteral("pageIndex")] = QStringLiteral("1");
        records[1][QStringLiteral("pageIndex")] = QStringLiteral("0");
        controller->onDocumentUpdate(records, false);
        QCOMPARE(documentOrder(), QStringList({before[1], before[0], before[2], before[3]}));
    } else {
        const QRect target = thumbnail(1)->geometry();
        drag(thumbnail(0), QPoint(target.center().x(), target.center().y() + 20));
        QCOMPARE(documentOrder(), QStringList({before[1], before[0], before[2], before[3]}));
        // The drag moved page 0 behind page 1; the undo puts it back without the dialog's mouse
        // handling taking part.
        QVERIFY(document()->undo());
        QCOMPARE(documentOrder(), before);
    }
    settle();
    QCOMPARE(thumbnailOrder(), documentOrder());
    for (int i = 0; i < dialog->pageWidgets().size(); ++i)
        QCOMPARE(thumbnail(i)->pageNumber(), i + 1);

    tap(thumbnail(2));
    QCOMPARE(document()->currentPageIndex(), 2);
    QCOMPARE(controller->currentPage(), document()->page(2));
}

// Thumbnails show their pages' previews by pointer, so none may outlive its document.
void TestPagesDialog::forgetsThePagesOfAGoneDocument()
{
    buildPages();
    showDialog();
    // Two ways to lose a document are tried: being told so with null, and having it closed while
    // the dialog still shows it.
    dialog->setDocument(nullptr);
    QVERIFY(dialog->pageWidgets().isEmpty());
    QVERIFY(dialog->pageContainer()->items().isEmpty());

    dialog->setDocument(document());
    QCOMPARE(dialog->pageWidgets().size(), 3);
    closeDocument();
    QVERIFY(dialog->pageWidgets().isEmpty());
    QVERIFY(dialog->pageContainer()->items().isEmpty());
    // Paints at once, while the document is gone, so a thumbnail still holding a preview pointer
    // would be caught here. cleanup() then calls closeDocument() once more.
    dialog->repaint();
}

TAVRIN_TEST_MAIN(TestPagesDialog)
#include "tst_pagesdialog.moc"
