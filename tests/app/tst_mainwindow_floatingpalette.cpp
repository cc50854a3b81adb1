// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "ui/classic/classicmenu.h"

#include <QApplication>
#include <QScreen>

#include <memory>

namespace {
QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

QString text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
}

bool settled(const OneTouchTool *palette)
{
    return palette->isVisible() && !palette->isOpening() && !palette->isAnimationRunning();
}
} // namespace

// The classic bar's Floating Menu on the real main window, at a classroom board's screen and a
// laptop's, at the three interface scales: the palette opens beside the bar and the rows the bar
// opens, so that every item of the More row and of the row opened from it can still be pressed,
// and its close button, Escape and the bar's item close it again.
class TestMainWindowFloatingPalette : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void paletteLeavesTheBarAndItsRowsFree_data();
    void paletteLeavesTheBarAndItsRowsFree();

private:
    // The bar's Floating Menu item, pressed where it stands: on the bar or in its More row.
    void pressFloatingMenu();
    void activateBoard();
    void checkClear(const OneTouchTool *palette, const QWidget *row, const QString &name);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowFloatingPalette::cleanup()
{
    m_window.reset();
    MainWindowRig::prepareSettings(false);
}

void TestMainWindowFloatingPalette::pressFloatingMenu()
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *item = bar->item(QStringLiteral("Floating Menu"));
    QVERIFY(item);
    activateBoard();
    // A press on More may first close a row left open.
    for (int tries = 0; tries < 3 && !item->isVisible(); ++tries) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTest::qWaitFor([item] { return item->isVisible(); }, kConditionDeadlineMs / 3);
    }
    QVERIFY(item->isVisible());
    ClassicBarRig::revealInMoreRow(bar, item);
    MainWindowRig::clickThroughWindow(item);
}

void TestMainWindowFloatingPalette::activateBoard()
{
    // The palette took the keys as it opened; a press on the window gives them back where a
    // window manager runs, which the test platform leaves to the program.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMainWindowFloatingPalette::checkClear(const OneTouchTool *palette, const QWidget *row,
                                               const QString &name)
{
    const QRect placed = palette->frameGeometry();
    QVERIFY2(!placed.intersects(onScreen(row)),
             qPrintable(QStringLiteral("the palette at %1 covers %2 at %3")
                                .arg(text(placed), name, text(onScreen(row)))));
}

void TestMainWindowFloatingPalette::paletteLeavesTheBarAndItsRowsFree_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    for (const QSize &screen : {QSize(1920, 1080), QSize(1280, 800)}) {
        for (double scale : {1.0, 1.5, 2.0})
            QTest::addRow("%dx%d-scale%g", screen.width(), screen.height(), scale)
                    << screen << scale;
    }
}

void TestMainWindowFloatingPalette::paletteLeavesTheBarAndItsRowsFree()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    MainWindowRig::prepareSettings(true);
    Settings *settings = Settings::instance();
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    settings->oneTouchToolItemSize = 0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->setGeometry(QRect(QPoint(), screen));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->size(), screen);
    ClassicMenu *bar = m_window->classicBar();
    QTRY_VERIFY(bar && bar->isVisible());
    // The test platform's screen is smaller than the set-up's: a bar at the window's foot
    // brings that foot onto the screen's, so that the bar and its rows lie on the screen the
    // palette is kept on.
    const QRect platform = QGuiApplication::primaryScreen()->geometry();
    if (bar->y() > 0) {
        const QRect wanted(QPoint(0, platform.bottom() + 1 - screen.height()), screen);
        m_window->setGeometry(wanted);
        QTRY_COMPARE(m_window->geometry(), wanted);
    }
    QTRY_VERIFY2(onScreen(bar).top() >= platform.top()
                         && onScreen(bar).bottom() <= platform.bottom(),
                 qPrintable(text(onScreen(bar))));

    pressFloatingMenu();
    OneTouchTool *palette = nullptr;
    QTRY_VERIFY((palette = OneTouchTool::instance()) && settled(palette));
    QVERIFY2(platform.contains(palette->frameGeometry()),
             qPrintable(text(palette->frameGeometry())));
    checkClear(palette, bar, QStringLiteral("the bar"));
    // The More row, where the bar is too narrow for its items, and the rows the bar's own
    // items open: each stands clear of the palette, and each of its items takes a press where
    // it stands.
    const auto checkPressable = [&](QWidget *row, const QString &name) {
        checkClear(palette, row, name);
        for (CustomWidget *item : row->findChildren<CustomWidget *>()) {
            const QPoint middle = item->mapToGlobal(item->rect().center());
            if (!item->isVisible() || !onScreen(row).contains(middle) || !platform.contains(middle))
                continue;
            QWidget *hit = QApplication::widgetAt(middle);
            QVERIFY2(hit != palette && !palette->isAncestorOf(hit),
                     qPrintable(name + QStringLiteral(": ") + item->objectName()));
        }
    };
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    if (more && more->isVisible()) {
        activateBoard();
        MainWindowRig::clickThroughWindow(more);
        QTRY_VERIFY(bar->moreDialog()->isVisible() && !bar->moreDialog()->isAnimationRunning());
        checkPressable(bar->moreDialog(), QStringLiteral("the More row"));
        bar->moreDialog()->hideWidget();
        QTRY_VERIFY(!bar->moreDialog()->isVisible());
    }
    // The Line column runs as deep as the board lets it; the palette may stand beside it.
    const QList<QPair<QString, ClassicMenu::Panel>> rows
            = {{QStringLiteral("Pens"), ClassicMenu::PensPanel},
               {QStringLiteral("Line"), ClassicMenu::LinePanel},
               {QStringLiteral("Shape"), ClassicMenu::ShapePanel},
               {QStringLiteral("Others"), ClassicMenu::OthersPanel}};
    for (const auto &entry : rows) {
        CustomWidget *opener = bar->item(entry.first);
        if (!opener || !opener->isVisible())
            continue;
        activateBoard();
        MainWindowRig::clickThroughWindow(opener);
        CustomWidget *row = bar->panel(entry.second);
        QTRY_VERIFY2(row->isVisible() && !row->isAnimationRunning(), qPrintable(entry.first));
        QVERIFY(palette->isVisible());
        checkPressable(row, entry.first);
        row->hideWidget();
        QTRY_VERIFY(!row->isVisible());
    }

    // Its close button, Escape, and the bar's item close it.
    MainWindowRig::clickThroughWindow(palette->closeButton());
    QTRY_VERIFY(!palette->isVisible());
    pressFloatingMenu();
    QTRY_VERIFY(settled(palette));
    QTest::keyClick(palette, Qt::Key_Escape);
    QTRY_VERIFY(!palette->isVisible());
    pressFloatingMenu();
    QTRY_VERIFY(settled(palette));
    pressFloatingMenu();
    QTRY_VERIFY(!palette->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowFloatingPalette)
#include "tst_mainwindow_floatingpalette.moc"
