// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

// The very first start, with no settings file: a shape drawn from the touch bar's Draw band
// is an outline until the teacher picks a fill.
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/controls/modernmenubutton.h"

#include <memory>

class TestMainWindowDrawBand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstShapeIsUnfilled();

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

TAVRIN_TEST_MAIN(TestMainWindowDrawBand)
#include "tst_mainwindow_drawband.moc"
