/*
 * Drives a page panel on a real board and compares the document, the popups and the check marks
 * after clicks. The window is built once; init() opens a document and a pages dialog, the test
 * calls buildPanel() for the edge it needs, and cleanup() takes both down again. A click on next
 * or back changes the document's current page, and the link made in init() passes that on to the
 * controller. The popups beside the buttons are animated, so tests wait for the animation to end
 * before they measure.
 */
#include "ui/touch/modernmenupage.h"

#include "board/boardrig.h"
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "menupanelrig.h"
#include "presentation/splitscreensettings.h"
#include "settings_ui/menupositioncheckerwidget.h"
#include "pages/pagenavigator.h"
#include "pages/pagesdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPointer>
#include <QUndoStack>

using MenuPanelRig::click;

// The page panel on a real board with a three-page document: the panel sits in a bar along
// one edge of the board's 1280 x 800 window, with the window's pages dialog beside it.
class TestModernMenuPage : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageButtonShowsTheCurrentPageNumber();
    void pageButtonOpensThePagesDialogOnly();
    void navigatorPlacement_data();
    void navigatorPlacement();
    void locateTogglesTheNavigator();
    void scaleChangeReopensTheNavigatorAtItsNewSize();
    void moveClosesTheNavigatorAndAsksOnce();
    void longPressOffersTheFourEdges();
    void disconnectedButtonsDoNothing();
    void splitViewButtonsStayConnected();
    void splitSettingsIsOneDialog();

private:
    // A bar along the given edge with a page panel in it; the panel's locate button is as
    // far along the bar as asked (a fraction of the bar's length).
    ModernMenuPage *buildPanel(ModernMenuPos position, double along, bool isSplitView = false);
    // The navigator and the chooser are children of the window, so button rectangles are brought
    // into window coordinates before the two are compared.
    static QRect rectInWindow(QWidget *widget)
    {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }

    PagesDialog *pagesDialog = nullptr;
    CustomWidget *bar = nullptr;
    ModernMenuPage *panel = nullptr;
};

void TestModernMenuPage::initTestCase()
{
    Settings::instance()->modernButtonsDescription = false;
    buildBoard(QSize(640, 480), QSize(1280, 800), false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestModernMenuPage::init()
{
    openDocument(QRectF(0, 0, 640, 480));
    BDocument *doc = document();
    // The set-up pages are added without recording and the stack is cleared at the end, so a test
    // starts with an empty undo history.
    doc->setUndoRecording(false);
    doc->addPage(QString(), QStringLiteral("Default"));
    doc->addPage(QString(), QStringLiteral("Default"));
    doc->setCurrentPage(0);
    doc->setUndoRecording(true);
    doc->undoStack()->clear();
    // As the main window does: the board follows the document's current page.
    QObject::connect(doc, &BDocument::pageChanged, controller,
                     [this] { controller->setPage(document()->currentPage()); });

    pagesDialog = new PagesDialog(window.get());
    pagesDialog->setViewController(controller);
    pagesDialog->hide();
}

void TestModernMenuPage::cleanup()
{
    if (Settings::instance()->uiScale != 1.0)
        setInterfaceScale(1.0);
    if (panel)
        panel->setDocument(nullptr);
    // Deletes the panel too, which is why panel is set to null without a delete of its own.
    delete bar;
    bar = nullptr;
    panel = nullptr;
    delete pagesDialog;
    pagesDialog = nullptr;
    // Popups have the window as their parent, so they do not go with the bar through Qt's
    // ownership, and CustomWidgets left directly under the window are deleted here. With direct
    // children alone in the list, none is a Qt child of another, so no delete frees a later entry
    // that way.
    const auto leftovers
            = window->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (CustomWidget *widget : leftovers)
        delete widget;
    closeDocument();
}

ModernMenuPage *TestModernMenuPage::buildPanel(ModernMenuPos position, double along,
                                               bool isSplitView)
{
    const bool horizontal = isHorizontalMenuPos(position);
    // Bar thickness: 60 along the top or bottom, 50 along a side. The panel gets t - 4, that is 56
    // or 46, and is moved by 2, which leaves 2 pixels on either side.
    const int t = horizontal ? 60 : 50;
    const QSize area = window->size();
    bar = new CustomWidget(window.get());
    switch (position) {
    case MP_BOTTOM:
        bar->setGeometry(0, area.height() - t, area.width(), t);
        break;
    case MP_TOP:
        bar->setGeometry(0, 0, area.width(), t);
        break;
    case MP_LEFT:
        bar->setGeometry(0, 0, t, area.height());
        break;
    case MP_RIGHT:
        bar->setGeometry(area.width() - t, 0, t, area.height());
        break;
    }
    panel = new ModernMenuPage(position, bar, isSplitView);
    if (horizontal)
        panel->arrangeHorizontally();
    else
        panel->arrangeVertically();
    const int across = t - 4;
    if (horizontal)
        panel->resize(800, across);
    else
        panel->resize(across, 700);
    // The first resize sets the thickness with length to spare; this one cuts the length to what
    // the size hint asks for.
    panel->resize(panel->sizeHint());
    bar->show();
    panel->show();
    // Places the buttons now rather than on a later event, since the locate button's position is
    // read next.
    panel->layout()->activate();

    // Slides the panel so that the locate button's centre lies at the asked place.
    const QPoint centre = panel->locateButton()->geometry().center();
    const int length = horizontal ? bar->width() : bar->height();
    // A place of 0.97 on a 1280-pixel bar gives 1241.6, cut to 1241. The panel is then shifted as
    // a whole, so its ends may lie outside the bar while the locate button lies inside.
    const int target = int(length * along);
    if (horizontal)
        panel->move(target - centre.x(), 2);
    else
        panel->move(2, target - centre.y());

    panel->setPagesDialog(pagesDialog);
    panel->setDocument(document());
    return panel;
}

void TestModernMenuPage::pageButtonShowsTheCurrentPageNumber()
{
    buildPanel(MP_BOTTOM, 0.5);
    // A panel without a document shows page 1 as well.
    auto *fresh = new ModernMenuPage(MP_BOTTOM, bar, false);
    QCOMPARE(MenuPanelRig::pictureText(fresh->pageButton()), QStringLiteral("1"));
    delete fresh;

    QCOMPARE(MenuPanelRig::pictureText(panel->pageButton()), QStringLiteral("1"));
    click(panel->nextButton());
    QCOMPARE(document()->currentPageIndex(), 1);
    QCOMPARE(MenuPanelRig::pictureText(panel->pageButton()), QStringLiteral("2"));
    // The navigator has to follow page changes while it is closed, too.
    QCOMPARE(panel->navigator()->page(), document()->currentPage());
    click(panel->nextButton());
    QCOMPARE(MenuPanelRig::pictureText(panel->pageButton()), QStringLiteral("3"));
    click(panel->backButton());
    QCOMPARE(MenuPanelRig::pictureText(panel->pageButton()), QStringLiteral("2"));
    QCOMPARE(panel->navigator()->page(), document()->currentPage());

    // Add Page is one undo step.
    const int steps = document()->undoStack()->count();
    click(panel->addPageButton());
    QCOMPARE(document()->pages().size(), 4);
    QCOMPARE(document()->undoStack()->count(), steps + 1);
}

void TestModernMenuPage::pageButtonOpensThePagesDialogOnly()
{
    buildPanel(MP_BOTTOM, 0.5);
    click(panel->pageButton());
    QVERIFY(pagesDialog->isVisible());
    QVERIFY(panel->pageButton()->isChecked());
    // An open pages dialog closes by its own means, not by the page button.
    click(panel->pageButton());
    QVERIFY(pagesDialog->isVisible());
    QVERIFY(panel->pageButton()->isChecked());
    // The check mark is tested right after this call, so it has to go at once and not after a
    // wait.
    pagesDialog->hideWidget();
    QVERIFY(!panel->pageButton()->isChecked());
}

void TestModernMenuPage::navigatorPlacement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("along");
    QTest::newRow("bottom, middle") << int(MP_BOTTOM) << 0.5;
    // At 0.97 and 0.03 the button is so close to a corner that a centred navigator would cross the
    // window's edge; at 0.5 there is room.
    QTest::newRow("bottom, near the right edge") << int(MP_BOTTOM) << 0.97;
    QTest::newRow("bottom, near the left edge") << int(MP_BOTTOM) << 0.03;
    QTest::newRow("top, middle") << int(MP_TOP) << 0.5;
    QTest::newRow("left, near the bottom") << int(MP_LEFT) << 0.97;
    QTest::newRow("right, middle") << int(MP_RIGHT) << 0.5;
    QTest::newRow("right, near the top") << int(MP_RIGHT) << 0.03;
}

void TestModernMenuPage::navigatorPlacement()
{
    QFETCH(int, position);
    QFETCH(double, along);
    const auto pos = ModernMenuPos(position);
    buildPanel(pos, along);
    PageNavigator *navigator = panel->navigator();
    QCOMPARE(navigator->parentWidget(), window.get());
    click(panel->locateButton());
    // While the animation runs the geometry is not final, so the measuring waits for its end.
    QTRY_VERIFY(!navigator->isAnimationRunning());
    QVERIFY(navigator->isVisible());

    const QSize n = navigator->nativeSize();
    const QRect l = rectInWindow(panel->locateButton());
    const QRect g = navigator->geometry();
    QCOMPARE(g.size(), n);
    // Wholly inside the window, whatever the edge.
    QVERIFY(QRect(QPoint(0, 0), window->size()).contains(g));
    switch (pos) {
    case MP_BOTTOM:
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1. With the
        // button's top at 742 the navigator ends on row 731, and rows 732 to 741 are the gap of
        // 10.
        QCOMPARE(g.bottom(), l.top() - 10 - 1);
        break;
    case MP_TOP:
        QCOMPARE(g.top(), l.bottom() + 1 + 10);
        break;
    case MP_LEFT:
        QCOMPARE(g.left(), l.right() + 1 + 10);
        break;
    case MP_RIGHT:
        QCOMPARE(g.right(), l.left() - 10 - 1);
        break;
    }
    // Centred on the button, unless that would cross the window's edge.
    const bool horizontal = isHorizontalMenuPos(pos);
    const int centred = horizontal ? int(l.center().x() - 0.5 * n.width())
                                   : int(l.center().y() - 0.5 * n.height());
    const int limit = horizontal ? window->width() - n.width() : window->height() - n.height();
    const int start = horizontal ? g.x() : g.y();
    // For a navigator 300 wide and a button centred at 1241 in the 1280-pixel window, centred is
    // 1091 and limit is 980, so it starts at 980. A negative value becomes 0 in the same way.
    QCOMPARE(start, qBound(0, centred, limit));
    // Makes sure that the edge rows really reach the limit. A navigator small enough to stay
    // centred there would pass the comparison above without trying the clamp.
    if (along > 0.9)
        QCOMPARE(start, limit);
    else if (along < 0.1)
        QCOMPARE(start, 0);
}

void TestModernMenuPage::locateTogglesTheNavigator()
{
    buildPanel(MP_BOTTOM, 0.5);
    PageNavigator *navigator = panel->navigator();
    QVERIFY(!navigator->isVisible());
    // The page is handed over before the navigator is first opened.
    QCOMPARE(navigator->page(), document()->currentPage());
    click(panel->locateButton());
    QTRY_VERIFY(!navigator->isAnimationRunning());
    QVERIFY(panel->locateButton()->isChecked());
    click(panel->locateButton());
    QTRY_VERIFY(!navigator->isVisible());
    QVERIFY(!panel->locateButton()->isChecked());
}

void TestModernMenuPage::scaleChangeReopensTheNavigatorAtItsNewSize()
{
    buildPanel(MP_BOTTOM, 0.5);
    PageNavigator *navigator = panel->navigator();
    click(panel->locateButton());
    QTRY_VERIFY(!navigator->isAnimationRunning());
    const QSize before = navigator->size();

    // The bar passes the scale change on to its panels.
    setInterfaceScale(1.5);
    panel->updateScale();
    QTRY_VERIFY(!navigator->isAnimationRunning());
    QVERIFY(navigator->isVisible());
    QVERIFY(panel->locateButton()->isChecked());
    // QSize times 1.5 rounds to the nearest whole pixel, so an odd side of 301 would become 452.
    QCOMPARE(navigator->size(), before * 1.5);
    QCOMPARE(navigator->nativeSize(), navigator->size());
    // The gap stays at 10 pixels and is not scaled to 15. The button's rectangle is read anew, as
    // the scale may have moved it.
    QCOMPARE(navigator->geometry().bottom(), rectInWindow(panel->locateButton()).top() - 10 - 1);
    QCOMPARE(MenuPanelRig::picture(panel->pageButton())->getTextFont().pixelSize(), 24);

    // Closed and opened again, it keeps the new size.
    click(panel->locateButton());
    QTRY_VERIFY(!navigator->isVisible());
    click(panel->locateButton());
    QTRY_VERIFY(!navigator->isAnimationRunning());
    QCOMPARE(navigator->size(), before * 1.5);
}

void TestModernMenuPage::moveClosesTheNavigatorAndAsksOnce()
{
    buildPanel(MP_BOTTOM, 0.5);
    PageNavigator *navigator = panel->navigator();
    click(panel->locateButton());
    QTRY_VERIFY(!navigator->isAnimationRunning());
    QVERIFY(navigator->isVisible());

    QSignalSpy moves(panel, &ModernMenuPage::moveMenuRequest);
    click(panel->moveMenuButton());
    QCOMPARE(moves.count(), 1);
    QTRY_VERIFY(!navigator->isVisible());
    QVERIFY(!panel->locateButton()->isChecked());

    // With the navigator already closed the click still asks once: closing is a side step, not a
    // condition.
    click(panel->moveMenuButton());
    QCOMPARE(moves.count(), 2);
}

void TestModernMenuPage::longPressOffersTheFourEdges()
{
    // The spy stores signal arguments as QVariants, so the enum has to be known to the meta-type
    // system before movesTo is set up.
    qRegisterMetaType<ModernMenuPos>();
    buildPanel(MP_BOTTOM, 0.5);
    // The chooser is made by the first long press and kept from then on, as the pointer comparison
    // further down shows.
    QVERIFY(!panel->positionChooser());
    QSignalSpy moves(panel, &ModernMenuPage::moveMenuRequest);
    QSignalSpy movesTo(panel, &ModernMenuPage::moveMenuToRequest);

    MenuPanelRig::longPress(panel->moveMenuButton());
    MenuPositionCheckerWidget *chooser = panel->positionChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->parentWidget(), window.get());
    QTRY_VERIFY(!chooser->isAnimationRunning());
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->size(), QSize(140, 140));
    const QRect m = rectInWindow(panel->moveMenuButton());
    QCOMPARE(chooser->geometry().bottom(), m.top() - 10 - 1);
    // Half of the chooser's 140 pixels is 70, so it is centred on the button, 10 pixels above it
    // as the navigator is.
    QCOMPARE(chooser->x(), int(m.center().x() - 70));
    // A long press is not a click.
    QCOMPARE(moves.count(), 0);

    QTest::mouseClick(chooser->leftButton(), Qt::LeftButton, Qt::NoModifier,
                      chooser->leftButton()->rect().center());
    QCOMPARE(movesTo.count(), 1);
    QCOMPARE(movesTo.at(0).at(0).value<ModernMenuPos>(), MP_LEFT);
    QTRY_VERIFY(!chooser->isVisible());

    // Later long presses show the same chooser again.
    MenuPanelRig::longPress(panel->moveMenuButton());
    QCOMPARE(panel->positionChooser(), chooser);
    QTRY_VERIFY(chooser->isVisible());
    QCOMPARE(window->findChildren<MenuPositionCheckerWidget *>().size(), 1);
    QCOMPARE(moves.count(), 0);
}

void TestModernMenuPage::disconnectedButtonsDoNothing()
{
    buildPanel(MP_BOTTOM, 0.5);
    QSignalSpy moves(panel, &ModernMenuPage::moveMenuRequest);
    panel->disconnectButtons();
    click(panel->nextButton());
    click(panel->addPageButton());
    click(panel->locateButton());
    click(panel->pageButton());
    click(panel->moveMenuButton());
    // Each click above has its own trace: page index, page count, navigator, pages dialog and move
    // signal must all be as before.
    QCOMPARE(document()->currentPageIndex(), 0);
    QCOMPARE(document()->pages().size(), 3);
    QVERIFY(!panel->navigator()->isVisible());
    QVERIFY(!pagesDialog->isVisible());
    QCOMPARE(moves.count(), 0);

    // Connected again, twice over: one click is one step.
    panel->connectButtons();
    panel->connectButtons();
    click(panel->nextButton());
    // With doubled connections one click would go on to index 2, which the three-page document has
    // room for.
    QCOMPARE(document()->currentPageIndex(), 1);
    click(panel->moveMenuButton());
    QCOMPARE(moves.count(), 1);
}

void TestModernMenuPage::splitViewButtonsStayConnected()
{
    buildPanel(MP_BOTTOM, 0.5, true);
    QVERIFY(panel->closeSplitButton());
    QVERIFY(panel->splitSettingsButton());
    auto *layout = qobject_cast<QGridLayout *>(panel->layout());
    QCOMPARE(layout->itemAtPosition(0, 0)->widget(), panel->closeSplitButton());
    QCOMPARE(layout->itemAtPosition(0, 1)->widget(), panel->splitSettingsButton());
    QCOMPARE(layout->itemAtPosition(0, 2)->widget(), panel->backButton());

    QSignalSpy closes(panel, &ModernMenuPage::closeSplitScreen);
    // Blocks the page buttons but must leave the two split-view buttons working, so a blocked
    // panel can still close the split view.
    panel->disconnectButtons();
    click(panel->nextButton());
    QCOMPARE(document()->currentPageIndex(), 0);
    click(panel->closeSplitButton());
    QCOMPARE(closes.count(), 1);
    click(panel->splitSettingsButton());
    QPointer<SplitScreenSettings> dialog = panel->splitScreenSettings();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    dialog->close();

    // The main window's bar has neither.
    auto *plain = new ModernMenuPage(MP_BOTTOM, bar, false);
    QVERIFY(!plain->closeSplitButton());
    QVERIFY(!plain->splitSettingsButton());
    delete plain;
}

void TestModernMenuPage::splitSettingsIsOneDialog()
{
    buildPanel(MP_BOTTOM, 0.5, true);
    Settings::instance()->splitScreenViewMode = 1;
    click(panel->splitSettingsButton());
    QPointer<SplitScreenSettings> first = panel->splitScreenSettings();
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), panel);
    click(panel->splitSettingsButton());
    QCOMPARE(panel->splitScreenSettings(), first.data());
    QCOMPARE(panel->findChildren<SplitScreenSettings *>().size(), 1);
    QVERIFY(first->isVisible());

    // Closing deletes it; the next click makes one afresh, showing the stored mode.
    first->close();
    // Deletion put off with deleteLater() waits for an event loop, which this test does not run,
    // so those events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(!panel->splitScreenSettings());
    click(panel->splitSettingsButton());
    QPointer<SplitScreenSettings> second = panel->splitScreenSettings();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->findChild<QComboBox *>(QStringLiteral("cB_Mode"))->currentIndex(), 1);
    QCOMPARE(panel->findChildren<SplitScreenSettings *>().size(), 1);
    second->close();
    // Settings outlives the test, so the stored mode goes back to 0.
    Settings::instance()->splitScreenViewMode = 0;
}

TAVRIN_TEST_MAIN(TestModernMenuPage)
#include "tst_modernmenupage.moc"
