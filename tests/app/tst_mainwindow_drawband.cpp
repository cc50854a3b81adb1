// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

// The touch bar's Draw band on the very first start, with no settings file: a shape is an
// outline until the teacher picks a fill, and an empty text box left behind takes no drag.
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/controls/modernmenubutton.h"

#include <memory>

class TestMainWindowDrawBand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstShapeIsUnfilled();
    void emptyTextBoxLeftBehindTakesNoDrag();

private:
    ModernMenuButton *barButton(const QString &caption) const;
    void drag(const QPoint &from, const QPoint &to);
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowDrawBand::initTestCase()
{
    QVERIFY(!QFile::exists(TestEnvironment::current()->userFolder()
                           + QStringLiteral("settings.data")));
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

ModernMenuButton *TestMainWindowDrawBand::barButton(const QString &caption) const
{
    for (ModernMenuButton *button : m_window->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption && button->isVisible())
            return button;
    }
    return nullptr;
}

// A drag across the board, in the board view's own coordinates.
void TestMainWindowDrawBand::drag(const QPoint &from, const QPoint &to)
{
    QWidget *viewport = m_window->boardView()->viewport();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPoint &point) { return viewport->mapTo(m_window.get(), point); };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(from));
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(surface, at(from + (to - from) * step / 10));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(to));
}

void TestMainWindowDrawBand::firstShapeIsUnfilled()
{
    MainWindowRig::click(barButton(QStringLiteral("Draw")));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    QWidget *viewport = m_window->boardView()->viewport();
    drag(QPoint(300, 200), QPoint(500, 350));

    BPage *page = m_window->documents()->document()->currentPage();
    QTRY_COMPARE(page->objects().size(), 1);
    const QBrush brush = page->objects().first()->brush();
    QVERIFY2(brush.style() == Qt::NoBrush || brush.color().alpha() == 0,
             qPrintable(brush.color().name()));
    // The inside shows the page.
    viewport->update();
    QCoreApplication::processEvents();
    const QImage shown = viewport->grab().toImage();
    QCOMPARE(shown.pixelColor(400, 275), shown.pixelColor(100, 600));
}

void TestMainWindowDrawBand::emptyTextBoxLeftBehindTakesNoDrag()
{
    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    MainWindowRig::click(barButton(QStringLiteral("Text")));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_TEXT);
    QWidget *viewport = m_window->boardView()->viewport();
    const QPoint place(600, 420);
    const auto textCount = [page] {
        int count = 0;
        for (BObject *object : page->objects())
            count += dynamic_cast<BText *>(object) ? 1 : 0;
        return count;
    };
    // A first click may only close the tool's band; the next one makes the text box.
    for (int i = 0; i < 2 && textCount() == 0; ++i) {
        QCursor::setPos(viewport->mapToGlobal(place));
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          viewport->mapTo(m_window.get(), place));
        QTest::qWait(100);
    }
    QTRY_COMPARE(textCount(), 1);

    // The teacher leaves it empty and draws a rectangle over the same place.
    // The text's format band has the focus: the first click on the bar only closes it.
    ModernMenuButton *drawButton = barButton(QStringLiteral("Draw"));
    ToolSelection *tools = ToolSelection::instance();
    for (int i = 0; i < 2 && tools->currentTool() == ToolSelection::T_TEXT; ++i) {
        MainWindowRig::click(drawButton);
        QTest::qWaitFor([tools] { return tools->currentTool() != ToolSelection::T_TEXT; }, 600);
    }
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    QTRY_COMPARE(textCount(), 0);
    drag(place + QPoint(5, 5), place + QPoint(180, 120));
    QTRY_COMPARE(page->objects().size(), before + 1);
    QCOMPARE(textCount(), 0);
}

TAVRIN_TEST_MAIN(TestMainWindowDrawBand)
#include "tst_mainwindow_drawband.moc"
