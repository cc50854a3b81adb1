// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "instruments/ruler.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "settings_ui/customsessionsubmenubutton.h"
#include "settings_ui/menupositioncheckerwidget.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessionsubjects.h"
#include "settings_ui/sessionthemes.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QSettings>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

// The session tools panel on the real main window: pulled out by its handle, it puts a
// background on the page and opens an instrument; and the bar's edge chooser beside it.
class TestMainWindowSessionTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pulledOutPanelPutsAGridOnThePage();
    void subjectsTileOpensOneRuler();
    void edgeChooserMovesTheBarLeft();

private:
    SessionToolsDialog *pullOutPanel();
    ModernMenuButton *toolButton(const QString &caption) const;

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowSessionTools::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSessionTools::cleanup()
{
    m_window.reset();
}

SessionToolsDialog *TestMainWindowSessionTools::pullOutPanel()
{
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    PullOutWidget *handle = m_window->handles().at(1);
    if (handle->kind() != PullOutWidget::SessionTools || panel->isVisible())
        return nullptr;
    // The handle is dragged away from the edge, as a finger pulls the panel out.
    MainWindow *window = m_window.get();
    const QPoint from = handle->mapTo(window, handle->rect().center());
    QCursor::setPos(window->mapToGlobal(from));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int dx = 40; dx <= 240; dx += 40)
        QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(240, 0));
    if (!QTest::qWaitFor([panel]() { return panel->isVisible() && !panel->isAnimationRunning(); }))
        return nullptr;
    return panel;
}

ModernMenuButton *TestMainWindowSessionTools::toolButton(const QString &caption) const
{
    const QList<ModernMenuButton *> buttons
            = m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>();
    for (ModernMenuButton *button : buttons) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}

void TestMainWindowSessionTools::pulledOutPanelPutsAGridOnThePage()
{
    SessionToolsDialog *panel = pullOutPanel();
    QVERIFY(panel);
    QCOMPARE(panel->width(), 510);
    CustomWidget *themesButton = panel->menuButtons().at(0);
    QCOMPARE(themesButton->text(), QStringLiteral("Background\nThemes"));
    MainWindowRig::click(themesButton);
    auto *themes = panel->findChild<SessionThemes *>();
    QVERIFY(themes && themes->isVisible());

    // The solid colours are open; the teacher closes them and opens the grids.
    MainWindowRig::click(
            themes->findChild<CustomSessionSubmenuButton *>(QStringLiteral("buttonSolid")));
    MainWindowRig::click(
            themes->findChild<CustomSessionSubmenuButton *>(QStringLiteral("buttonGrid")));
    QWidget *grids = themes->findChild<QWidget *>(QStringLiteral("widgetGrid"));
    QTRY_VERIFY(grids->isVisible());
    auto *first = grids->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly).at(0);
    QTRY_VERIFY(!first->visibleRegion().isEmpty());

    BDocument *document = m_window->documents()->document();
    BPage *page = document->currentPage();
    const int steps = document->undoStack()->count();
    QVERIFY(page->background().pixmapPath.isEmpty());
    MainWindowRig::click(first);

    const QString grid = QStringLiteral(":/bg/icons/SessionTools/Backgrounds/Box/0.png");
    QTRY_COMPARE(page->background().pixmapPath, grid);
    QCOMPARE(page->background().fillMode, PageBackground::TILED);
    QVERIFY(!page->background().pixmap.isNull());
    QCOMPARE(document->undoStack()->count(), steps + 1);
    QCOMPARE(document->undoStack()->undoText(), QStringLiteral("Changing page background"));
    // The panel stays for the next try.
    QVERIFY(panel->isVisible());

    ModernMenuButton *undo = toolButton(QStringLiteral("Undo"));
    QVERIFY(undo);
    QTRY_VERIFY(undo->isEnabled());
    MainWindowRig::click(undo);
    QTRY_VERIFY(page->background().pixmapPath.isEmpty());
    QVERIFY(page->background().pixmap.isNull());
    QCOMPARE(document->undoStack()->index(), steps);
}

void TestMainWindowSessionTools::subjectsTileOpensOneRuler()
{
    QVERIFY(m_window->findChildren<Ruler *>().isEmpty());
    SessionToolsDialog *panel = pullOutPanel();
    QVERIFY(panel);
    CustomWidget *subjectsButton = panel->menuButtons().at(1);
    QCOMPARE(subjectsButton->text(), QStringLiteral("Subjects\n "));
    MainWindowRig::click(subjectsButton);
    auto *subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects && subjects->isVisible());

    MainWindowRig::click(
            subjects->findChild<CustomSessionSubmenuButton *>(QStringLiteral("buttonGeometry")));
    QWidget *geometry = subjects->findChild<QWidget *>(QStringLiteral("widgetGeometry"));
    QTRY_VERIFY(geometry->isVisible());
    SessionItemTile *ruler = nullptr;
    for (SessionItemTile *tile : geometry->findChildren<SessionItemTile *>()) {
        if (tile->text() == QLatin1String("Ruler"))
            ruler = tile;
    }
    QVERIFY(ruler);
    QTRY_VERIFY(!ruler->visibleRegion().isEmpty());
    MainWindowRig::click(ruler);

    QTRY_COMPARE(m_window->findChildren<Ruler *>().size(), 1);
    QTRY_VERIFY(m_window->findChildren<Ruler *>().at(0)->isVisible());
    QTRY_VERIFY(!panel->isVisible());
}

void TestMainWindowSessionTools::edgeChooserMovesTheBarLeft()
{
    Settings *settings = Settings::instance();
    ModernMenuPage *pagePanel = m_window->touchMenu()->pagePanel();
    ModernMenuButton *move = pagePanel->moveMenuButton();
    QVERIFY(move && move->isVisible());

    // A long press on the move button offers the four edges.
    auto *picture = move->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(picture);
    QSignalSpy held(move, &CustomWidget::longPress);
    const QPoint at = picture->mapTo(m_window.get(), picture->rect().center());
    QCursor::setPos(m_window->mapToGlobal(at));
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at);
    QVERIFY(held.wait(5000));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, at);
    MenuPositionCheckerWidget *chooser = pagePanel->positionChooser();
    QVERIFY(chooser);
    QTRY_VERIFY(chooser->isVisible() && !chooser->isAnimationRunning());

    MainWindowRig::click(chooser->leftButton());
    QTRY_COMPARE(settings->modernMenuPos, int(MP_LEFT));
    ModernMenu *menu = m_window->touchMenu();
    QTRY_COMPARE(menu->x(), 0);
    QTRY_VERIFY(menu->height() > menu->width());
    QTRY_VERIFY(!chooser->isVisible());

    // The window saves its settings when it closes; the next start finds the bar on the left.
    const QString file = settings->settingsPath() + QStringLiteral("settings.data");
    m_window.reset();
    QSettings stored(file, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("modernMenuPos")).toInt(), int(MP_LEFT));
}

TAVRIN_TEST_MAIN(TestMainWindowSessionTools)
#include "tst_mainwindow_sessiontools.moc"
