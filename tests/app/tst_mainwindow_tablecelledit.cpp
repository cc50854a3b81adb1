// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "objects/table.h"
#include "objects/tableborder.h"
#include "objects/tablecell.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QTextDocument>
#include <QWindow>

#include <memory>

// A double click (a double tap) on a cell of a table types into that cell, in both
// interfaces, and once the typing ends the cell shows no highlight and the table no marked
// border.
class TestMainWindowTableCellEdit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void doubleClickEditsTheCell_data();
    void doubleClickEditsTheCell();

private:
    Table *placeTable();
    void doubleClickOnBoard(const QPointF &scenePoint);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowTableCellEdit::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
}

Table *TestMainWindowTableCellEdit::placeTable()
{
    ToolSelection::instance()->setTableSize(3, 3);
    ViewController *controller = ViewController::getInstance();
    controller->createTable();
    Table *table = nullptr;
    QTest::qWaitFor([&]() {
        for (BObject *object : m_window->documents()->document()->currentPage()->objects())
            table = table ? table : dynamic_cast<Table *>(object);
        return table != nullptr;
    });
    return table;
}

void TestMainWindowTableCellEdit::doubleClickOnBoard(const QPointF &scenePoint)
{
    GraphicsView *view = m_window->boardView();
    const QPoint at = view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(at));
    QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, at);
}

void TestMainWindowTableCellEdit::doubleClickEditsTheCell_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<bool>("selectedFirst");
    QTest::newRow("touch, table selected") << false << true;
    QTest::newRow("touch, table not selected") << false << false;
    QTest::newRow("classic, table selected") << true << true;
    QTest::newRow("classic, table not selected") << true << false;
}

void TestMainWindowTableCellEdit::doubleClickEditsTheCell()
{
    QFETCH(bool, classic);
    QFETCH(bool, selectedFirst);
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    Table *table = placeTable();
    QVERIFY(table);
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    TableCell *cell = table->cells().at(4);
    const QPointF middle = table->mapToScene(cell->rect().center());
    const QPointF away = table->mapToScene(table->boundingRect().bottomRight())
                         + QPointF(200, 150);
    if (!selectedFirst) {
        MainWindowRig::pressOnBoard(m_window.get(), away);
        QTRY_VERIFY(controller->selectedObjects().isEmpty());
    }

    doubleClickOnBoard(middle);
    QTRY_VERIFY(cell->isEditing());
    auto *text = dynamic_cast<BText *>(cell->textObject());
    QVERIFY(text);
    QTest::keyClicks(m_window->boardView()->viewport(), QStringLiteral("42"));
    QTRY_COMPARE(text->document()->toPlainText(), QStringLiteral("42"));

    // A press beside the table ends the typing.
    MainWindowRig::pressOnBoard(m_window.get(), away);
    QTRY_VERIFY(!cell->isEditing());
    auto *kept = dynamic_cast<BText *>(cell->textObject());
    QVERIFY(kept);
    QCOMPARE(kept->document()->toPlainText(), QStringLiteral("42"));
    for (TableCell *each : table->cells())
        QVERIFY(!each->isCellSelected());
    QVERIFY(!table->anyCellFlagged());
    QVERIFY(!table->activeBorder());
    QVERIFY(!table->isMerging());
}

TAVRIN_TEST_MAIN(TestMainWindowTableCellEdit)
#include "tst_mainwindow_tablecelledit.moc"
