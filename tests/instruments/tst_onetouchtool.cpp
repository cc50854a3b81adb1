#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"

#include <QSignalSpy>

#include <memory>

class TestOneTouchTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void oneFloatingPaletteForTheWholeProgram();
    void showingBringsItOntoTheScreen_data();
    void showingBringsItOntoTheScreen();
    void hidingFadesItOut();

private:
    std::unique_ptr<QWidget> m_window;
    OneTouchTool *m_palette = nullptr;
};

void TestOneTouchTool::initTestCase()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_palette = OneTouchTool::instance(m_window.get());
}

void TestOneTouchTool::cleanup()
{
    m_palette->hide();
}

void TestOneTouchTool::oneFloatingPaletteForTheWholeProgram()
{
    QWidget other;
    QCOMPARE(OneTouchTool::instance(), m_palette);
    QCOMPARE(OneTouchTool::instance(&other), m_palette);
    QCOMPARE(m_palette->parentWidget(), m_window.get());

    // A window of its own above everything, round and see-through.
    QVERIFY(m_palette->isWindow());
    const Qt::WindowFlags flags = m_palette->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_palette->windowType(), Qt::Tool);
    QVERIFY(m_palette->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(m_palette->backgroundColor(), QColor(255, 255, 255, 80));
    QVERIFY(m_palette->isMovable());
    // Room for a ring of twelve 60-px tool buttons at scale 1.
    QCOMPARE(m_palette->size(), QSize(386, 386));
}

void TestOneTouchTool::showingBringsItOntoTheScreen_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("centred");

    QTest::newRow("inside") << QPoint(10, 10) << false;
    QTest::newRow("partly off the left edge") << QPoint(-50, 10) << true;
    QTest::newRow("far away") << QPoint(5000, 5000) << true;
}

void TestOneTouchTool::showingBringsItOntoTheScreen()
{
    QFETCH(QPoint, from);
    QFETCH(bool, centred);

    m_palette->move(from);
    QSignalSpy visible(m_palette, &CustomWidget::visibleChanged);
    m_palette->showWidget(false);
    QVERIFY(m_palette->isVisible());
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.first().first().toBool(), true);

    const QRect screen = Settings::instance()->currentScreenAvailableGeometry();
    if (centred) {
        QCOMPARE(m_palette->pos(), QPoint(screen.x() + (screen.width() - 386) / 2,
                                          screen.y() + (screen.height() - 386) / 2));
    } else {
        QCOMPARE(m_palette->pos(), from);
    }
    QVERIFY(screen.contains(m_palette->geometry()));
}

void TestOneTouchTool::hidingFadesItOut()
{
    m_palette->setAnimationType(CustomWidget::OPACITY);
    m_palette->move(10, 10);
    m_palette->showWidget();
    QTRY_VERIFY(!m_palette->isAnimationRunning());
    QVERIFY(m_palette->isVisible());

    QSignalSpy visible(m_palette, &CustomWidget::visibleChanged);
    m_palette->hideWidget();
    QTRY_VERIFY(m_palette->isHidden());
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.first().first().toBool(), false);
    m_palette->setAnimated(false);
}

TAVRIN_TEST_MAIN(TestOneTouchTool)
#include "tst_onetouchtool.moc"
