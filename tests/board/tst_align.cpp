/*
 * Runs itemAlign() on two selected rectangles and checks where their scene boxes land, what is
 * published and what the undo stack gains. The controller and its view are set up once and serve
 * the whole run, while init() gives each test a new document manager and cleanup() detaches it
 * again. Expected positions come from the boxes as they were before the call, so the tests hold no
 * fixed coordinates.
 */
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "boardrig.h"
#include "storage/documents/bdocumentmanager.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

// Lining the selected objects up on an edge or centre line of the selection's bounds.
class TestAlign : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void alignsOnTheSelectionBounds_data();
    void alignsOnTheSelectionBounds();
    void alreadyAlignedIsNoStep();

private:
    BPath *addRectangle(const QRectF &rect);
    QRectF box(BPath *path) const { return path->graphicsItem()->sceneBoundingRect(); }
    int undoCount() const { return documents->document()->undoStack()->count(); }

    // Shared by the whole run, so a page or selection put into it has to be taken out again in
    // cleanup().
    ViewController *controller = nullptr;
    std::unique_ptr<BDocumentManager> documents;
    std::unique_ptr<QWidget> window;
    // Both rectangles are set by init() for the test at hand and must not be used after cleanup(),
    // which leaves the pointers as they are.
    BPath *first = nullptr;
    BPath *second = nullptr;
};

BPath *TestAlign::addRectangle(const QRectF &rect)
{
    return addRectangleShape(controller, rect, false);
}

void TestAlign::initTestCase()
{
    window = std::make_unique<QWidget>();
    controller = ViewController::instance(window.get());
    auto *view = new GraphicsView(window.get(), ToolSelection::instance());
    view->resize(640, 480);
    controller->setView(view);
}

void TestAlign::init()
{
    documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
    controller->setPage(documents->document()->currentPage());
    // Different sizes, so that edges and centre lines all differ.
    first = addRectangle(QRectF(10, 20, 40, 40));
    // Leaving out pen width, the two together span x 10 to 180 and y 20 to 170.
    second = addRectangle(QRectF(100, 150, 80, 20));
    Selection *frame = controller->selection();
    frame->removeSelectedItems();
    frame->addObject(first, false);
    frame->addObject(second, false);
}

void TestAlign::cleanup()
{
    // The selection, the page and the manager are let go before the manager is destroyed, so the
    // controller that lives on keeps no pointer into a document that is gone.
    controller->selection()->removeSelectedItems();
    controller->setPage(nullptr);
    controller->setDocumentManager(nullptr);
    documents.reset();
}

void TestAlign::alignsOnTheSelectionBounds_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("left") << int(ViewController::AlignLeft) << true;
    QTest::newRow("right") << int(ViewController::AlignRight) << true;
    QTest::newRow("horizontal centre") << int(ViewController::AlignHorizontalCentre) << true;
    QTest::newRow("top") << int(ViewController::AlignTop) << false;
    QTest::newRow("bottom") << int(ViewController::AlignBottom) << false;
    QTest::newRow("vertical centre") << int(ViewController::AlignVerticalCentre) << false;
}

void TestAlign::alignsOnTheSelectionBounds()
{
    QFETCH(int, edge);
    QFETCH(bool, horizontal);
    // Taken before the call: a union of the moved boxes would share their common line wherever
    // they had landed, and the comparison would prove nothing.
    const QRectF bounds = box(first).united(box(second));
    const QRectF firstBefore = box(first);
    const QRectF secondBefore = box(second);
    const auto line = [edge](const QRectF &r) {
        switch (edge) {
        case ViewController::AlignLeft:
            return r.left();
        case ViewController::AlignRight:
            return r.right();
        case ViewController::AlignHorizontalCentre:
            return r.center().x();
        case ViewController::AlignTop:
            return r.top();
        case ViewController::AlignBottom:
            return r.bottom();
        // Reached by the vertical centre row, the one value of the table without a case of its
        // own.
        default:
            return r.center().y();
        }
    };
    QSignalSpy published(controller, &ViewController::documentUpdate);
    const int steps = undoCount();

    // With AlignRight the first rectangle goes from x 10 to 140 (180 - 40) and the second stays.
    // With AlignHorizontalCentre the line is x 95, so they go to x 75 and x 55.
    controller->itemAlign(edge);

    QCOMPARE(line(box(first)), line(bounds));
    QCOMPARE(line(box(second)), line(bounds));
    // Only the aligned axis moves; sizes stay.
    for (const auto &pair :
         {qMakePair(box(first), firstBefore), qMakePair(box(second), secondBefore)}) {
        QCOMPARE(pair.first.size(), pair.second.size());
        if (horizontal)
            QCOMPARE(pair.first.top(), pair.second.top());
        else
            QCOMPARE(pair.first.left(), pair.second.left());
    }
    QCOMPARE(undoCount(), steps + 1);
    QCOMPARE(published.count(), 1);
    QVERIFY(!published.first().at(0).value<BPropertiesList>().isEmpty());

    // A single undo has to bring back both boxes, which shows that the one step holds both moves.
    documents->document()->undoStack()->undo();
    QCOMPARE(box(first), firstBefore);
    QCOMPARE(box(second), secondBefore);
}

void TestAlign::alreadyAlignedIsNoStep()
{
    // This call does move the second rectangle, from x 100 to 10. The count and the spy start
    // after it, so they see just the repeated call.
    controller->itemAlign(ViewController::AlignLeft);
    const int steps = undoCount();
    QSignalSpy published(controller, &ViewController::documentUpdate);
    controller->itemAlign(ViewController::AlignLeft);
    QCOMPARE(undoCount(), steps);
    QCOMPARE(published.count(), 0);

    // A single object, or a value that names no line, moves nothing.
    controller->selection()->removeSelectedItems();
    controller->selection()->addObject(second, false);
    const QRectF before = box(second);
    controller->itemAlign(ViewController::AlignRight);
    controller->itemAlign(42);
    QCOMPARE(box(second), before);
    QCOMPARE(undoCount(), steps);
}

TAVRIN_TEST_MAIN(TestAlign)
#include "tst_align.moc"
