// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/inputready.h"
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

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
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
    void initTestCase();
    void cleanup();
    void doubleClickEditsTheCell_data();
    void doubleClickEditsTheCell();
    void typingGrowsOnlyItsRow_data();
    void typingGrowsOnlyItsRow();

private:
    Table *placeTable();
    void doubleClickOnBoard(const QPointF &scenePoint);

    std::unique_ptr<MainWindow> m_window;
    QFont m_defaultFont;
};

namespace {
// The cells' rectangles, in the table's order.
QVector<QRectF> cellRects(const Table *table)
{
    QVector<QRectF> rects;
    for (const TableCell *cell : table->cells())
        rects.append(cell->rect());
    return rects;
}
} // namespace

void TestMainWindowTableCellEdit::initTestCase()
{
    m_defaultFont = Settings::instance()->defaultFont;
}

void TestMainWindowTableCellEdit::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
    Settings::instance()->defaultFont = m_defaultFont;
}

Table *TestMainWindowTableCellEdit::placeTable()
{
    ToolSelection::instance()->setTableSize(3, 3);
    ViewController *controller = ViewController::getInstance();
    controller->createTable();
    Table *table = nullptr;
    QTest::qWaitFor(
            [&]() {
                for (BObject *object : m_window->documents()->document()->currentPage()->objects())
                    table = table ? table : dynamic_cast<Table *>(object);
                return table != nullptr;
            },
            kConditionDeadlineMs);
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
    const QPointF away = table->mapToScene(table->boundingRect().bottomRight()) + QPointF(200, 150);
    if (!selectedFirst) {
        MainWindowRig::pressOnBoard(m_window.get(), away);
        QTRY_VERIFY(controller->selectedObjects().isEmpty());
    }

    doubleClickOnBoard(middle);
    QTRY_VERIFY(cell->isEditing());
    auto *text = dynamic_cast<BText *>(cell->textObject());
    QVERIFY(text);
    QVERIFY(InputReady::waitForKeyboard(m_window->boardView(), text));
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

void TestMainWindowTableCellEdit::typingGrowsOnlyItsRow_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("pointSize");
    // The size the program starts with (0: the font as the settings have it), then text sizes
    // whose line fits a new row (with the room the text keeps above it), is a little taller
    // than the row, and much taller.
    QTest::newRow("touch, starting size") << false << 0;
    QTest::newRow("classic, starting size") << true << 0;
    for (int size : {10, 12, 14, 16, 18, 20, 22, 26, 40}) {
        QTest::addRow("touch, %d pt", size) << false << size;
        QTest::addRow("classic, %d pt", size) << true << size;
    }
}

// Typing into one cell makes its row as tall as the text needs, and a word that fits leaves
// it as it was; the rows above keep their place and height, the rows below only move down,
// and editing it again changes nothing.
void TestMainWindowTableCellEdit::typingGrowsOnlyItsRow()
{
    QFETCH(bool, classic);
    QFETCH(int, pointSize);
    MainWindowRig::prepareSettings(classic);
    QFont font = Settings::instance()->defaultFont;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    Settings::instance()->defaultFont = font;
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setTableSize(4, 3);
    Table *table = placeTable();
    QVERIFY(table);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    const QVector<QRectF> before = cellRects(table);
    const int tableHeight = table->tableRect().height();
    const qreal rowTop = before.first().height();
    // The middle cell of the second row.
    int edited = -1;
    for (int i = 0; i < before.size(); ++i) {
        if (qFuzzyCompare(before.at(i).top() + 1, rowTop + 1) && before.at(i).left() > 0
            && before.at(i).right() < table->tableRect().width())
            edited = i;
    }
    QVERIFY(edited >= 0);
    TableCell *cell = table->cells().at(edited);
    const QPointF away = table->mapToScene(table->boundingRect().bottomRight()) + QPointF(200, 150);

    QVector<QRectF> grown;
    for (int round = 0; round < 2; ++round) {
        doubleClickOnBoard(table->mapToScene(cell->rect().center()));
        QTRY_VERIFY(cell->isEditing());
        auto *text = dynamic_cast<BText *>(cell->textObject());
        QVERIFY(text);
        // The second time the teacher only enters the cell and leaves it again.
        if (round == 0) {
            QVERIFY(InputReady::waitForKeyboard(m_window->boardView(), text));
            QTest::keyClicks(m_window->boardView()->viewport(), QStringLiteral("Wg"));
            QTRY_COMPARE(text->document()->toPlainText(), QStringLiteral("Wg"));
        }
        MainWindowRig::pressOnBoard(m_window.get(), away);
        QTRY_VERIFY(!cell->isEditing());
        // The text needs the cell down to the foot of its last line.
        auto *shown = dynamic_cast<BText *>(cell->textObject());
        QVERIFY(shown);
        const QTextDocument *document = shown->document();
        const qreal needed
                = document->documentLayout()->blockBoundingRect(document->lastBlock()).bottom();

        const QVector<QRectF> after = cellRects(table);
        const qreal growth = qMax(0.0, needed - before.at(edited).height());
        for (int i = 0; i < before.size(); ++i) {
            const QRectF was = before.at(i);
            const QRectF now = after.at(i);
            QCOMPARE(now.left(), was.left());
            QCOMPARE(now.width(), was.width());
            if (was.bottom() < rowTop + 1) {
                QCOMPARE(now, was);
            } else if (was.top() < rowTop + 1) {
                QCOMPARE(now.top(), was.top());
                QVERIFY2(qAbs(now.height() - (was.height() + growth)) <= 1,
                         qPrintable(QStringLiteral("row of the text: %1 high, %2 needed")
                                            .arg(now.height())
                                            .arg(needed)));
            } else {
                QVERIFY2(qAbs(now.top() - (was.top() + growth)) <= 1,
                         qPrintable(QStringLiteral("row below at %1").arg(now.top())));
                QCOMPARE(now.height(), was.height());
            }
        }
        QVERIFY2(qAbs(table->tableRect().height() - (tableHeight + growth)) <= 1,
                 qPrintable(QStringLiteral("table %1 high, %2 before")
                                    .arg(table->tableRect().height())
                                    .arg(tableHeight)));
        // A short word at the size the program starts with keeps the row as it was.
        if (pointSize == 0)
            QCOMPARE(after.at(edited).height(), before.at(edited).height());
        if (round == 0)
            grown = after;
        else
            QCOMPARE(after, grown);
    }
}

TAVRIN_TEST_MAIN(TestMainWindowTableCellEdit)
#include "tst_mainwindow_tablecelledit.moc"
