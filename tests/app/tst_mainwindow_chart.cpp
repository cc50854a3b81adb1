// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/chart.h"
#include "objects/chartconfig.h"
#include "objects/chartdata.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "widgets/controls/customlineedit.h"

#include <QTableWidget>

#include <memory>

// A new chart from the classic bar's "Insert" row starts from the editor's first form, even
// after the editor showed another chart's rows.
class TestMainWindowChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newChartDoesNotTakeThePreviousChartsRows();

private:
    // Clicks the centre of a visible widget through its top-level window.
    void clickIn(QWidget *widget);
    // Goes through the bar as a user would and returns the visible editor, or null if a step on
    // the way fails.
    ChartConfig *openNewChartEditor();

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowChart::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
}

// The settings object outlives the window, so the classic mode chosen in init() is switched off
// again here.
void TestMainWindowChart::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowChart::clickIn(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    QWidget *window = widget->window();
    // The click is sent to the native window, so the point has to be in that window's coordinates
    // and Qt finds the widget under it.
    const QPoint point = widget->mapTo(window, widget->rect().center());
    QCursor::setPos(window->mapToGlobal(point));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

ChartConfig *TestMainWindowChart::openNewChartEditor()
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *insert = bar->item(QStringLiteral("Insert"));
    if (!insert)
        return nullptr;
    // The item can be out of sight on the bar; "More..." is then clicked first to bring it up.
    if (!insert->isVisible()) {
        clickIn(bar->item(QStringLiteral("More...")));
        if (!QTest::qWaitFor([insert] { return insert->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
    }
    clickIn(insert);
    CustomWidget *row = bar->panel(ClassicMenu::InsertPanel);
    if (!QTest::qWaitFor([row] { return row->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    clickIn(row->findChild<CustomWidget *>(QStringLiteral("Chart")));
    ChartConfig *editor = ViewController::getInstance()->chartConfig();
    if (!editor || !QTest::qWaitFor([editor] { return editor->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return editor;
}

void TestMainWindowChart::newChartDoesNotTakeThePreviousChartsRows()
{
    ChartConfig *editor = openNewChartEditor();
    QVERIFY(editor);
    auto *table = editor->findChild<QTableWidget *>();
    // Takes the first line edit as the title field; the later check for "Marks" confirms the
    // choice.
    auto *title = editor->findChildren<CustomLineEdit *>().value(0);
    QVERIFY(table && title);
    // The first form is recorded before any chart has been edited, as the reference for the end of
    // the test.
    const int freshRows = table->rowCount();
    const QString freshTitle = title->text();
    editor->hideWidget();

    // A chart of the page is edited: the editor shows its rows.
    ViewController *controller = ViewController::getInstance();
    // Five labels with five values should fill five rows.
    ChartData marks;
    marks.title = QStringLiteral("Marks");
    marks.labels = QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D"), QStringLiteral("E")};
    marks.values = QList<double>{1, 2, 3, 4, 5};
    controller->createChart(marks);
    Chart *chart = nullptr;
    // The new chart is looked up on the current page, because chartEdit() needs the object itself.
    for (BObject *object : m_window->documents()->document()->currentPage()->objects()) {
        if (auto *found = dynamic_cast<Chart *>(object))
            chart = found;
    }
    QVERIFY(chart);
    controller->chartEdit(chart);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(title->text(), QStringLiteral("Marks"));
    editor->hideWidget();
    // The editor must be gone before it is opened again, or the wait for it to be visible would
    // pass on the old showing.
    QTRY_VERIFY(!editor->isVisible());

    // A new chart from the bar starts from the first form again.
    QCOMPARE(openNewChartEditor(), editor);
    // The same editor object is back, so state could carry over: it must no longer be tied to the
    // edited chart, and neither the five rows nor the title "Marks" may stand in place of the
    // recorded form.
    QVERIFY(!editor->isEditingChart());
    QCOMPARE(table->rowCount(), freshRows);
    QCOMPARE(title->text(), freshTitle);
}

TAVRIN_TEST_MAIN(TestMainWindowChart)
#include "tst_mainwindow_chart.moc"
