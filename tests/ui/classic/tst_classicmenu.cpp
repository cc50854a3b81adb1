// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "ui/classic/classicmenu.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QUndoStack>

#include <memory>

namespace {
// At scale 1 this width shows the first 15 of the 30 items, File to Pens. Tests that need a later
// item widen the window or open the More row first.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;

// Reads the "name" property, while the tests look items up by object name. Comparing the two lists
// therefore also checks that both identifiers of an item agree.
QStringList names(const QList<CustomWidget *> &widgets)
{
    QStringList list;
    for (CustomWidget *widget : widgets)
        list.append(widget->property("name").toString());
    return list;
}
} // namespace

// The classic bar in a window of its own: its items, how many fit, the More row, the edge it
// stands on, the tool rows, the property panel and the page and undo items.
class TestClassicMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void barSpansTheTopWithItemsOfFixedSize();
    void itemsThatDoNotFitGoToMore_data();
    void itemsThatDoNotFitGoToMore();
    void moreRowHoldsTheRestAndASecondClickClosesIt();
    void switchMovesTheBarAndPanelsOpenAboveIt();
    void pensRowReappliesTheCurrentPenAndASecondClickClosesIt();
    void rowItemsChooseTheirTools_data();
    void rowItemsChooseTheirTools();
    void pageEraserClearsAndKeepsTheChosenEraser();
    void currentToolIsHighlightedWhateverChoseIt_data();
    void currentToolIsHighlightedWhateverChoseIt();
    void pensRowAtLargerScale();
    void rowWrapsInsideANarrowerWindow();
    void tinyScaleStillBuildsTheBar();
    void blockedBarLetsOnlySomeItemsAct();
    void defaultStrokeColourReachesLinesShapesAndBorderFill();
    void lineTransparencyGoesToTheStroke();
    void fillStartsWithTheStoredColourOrBlack_data();
    void fillStartsWithTheStoredColourOrBlack();
    void undoAndRedoFollowOnlyTheBoundDocument();
    void pageNumberFollowsPageChanges();
    void deletingAsksAndReplacesTheOnlyPage();
    void deletingRespectsTheAnswerAndTheRecording();

private:
    // Builds a fresh window and bar from the settings as they stand. A test that needs another
    // scale or stored colour calls cleanup(), changes the setting and then calls this again.
    void build();
    void click(QWidget *widget);
    // Gives null when the row has no direct child of that name; click() turns that into a test
    // failure.
    CustomWidget *rowItem(ClassicMenu::Panel panel, const QString &name) const;
    // Clicks the bar item and, when one is named, the item of the row it opened.
    void choose(const QString &barItem, ClassicMenu::Panel panel, const QString &item);

    // Owns the window and, through Qt's parent link, the bar in it.
    std::unique_ptr<QWidget> m_window;
    // Not owned here: the bar dies with m_window, so the two are set and cleared together.
    ClassicMenu *m_menu = nullptr;
};

void TestClassicMenu::initTestCase()
{
    // Captions are fitted by measuring the program's own font.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    // addApplicationFont() returns -1 when the font can't be loaded. Stopping here keeps the
    // caption tests from measuring some substitute font.
    QVERIFY(id >= 0);
    // value(0) gives an empty family name on an empty list instead of asserting. The font has to
    // be in place before the first bar is built, since captions are measured with it.
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
}

// Settings and ToolSelection are single shared objects that outlive a test, so what one test
// leaves in them would reach the next. The values reset here are put back before build(), because
// the bar is created from them.
void TestClassicMenu::init()
{
    Settings *settings = Settings::instance();
    // The scale tests end with 1.5 or 0.01 still set and rely on this line to put it back.
    settings->uiScale = 1.0;
    settings->fillColor = Qt::black;
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    build();
}

void TestClassicMenu::build()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(kWindowWidth, kWindowHeight);
    // The window is the bar's parent and deletes it.
    m_menu = new ClassicMenu(m_window.get());
    m_window->show();
    // Being exposed isn't enough: the rows close when they lose the focus, and focus only moves as
    // it would for a user while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
    // Fits the items to the width of the window. Tests call it again after each resize, before
    // they look at the bar or click it.
    m_menu->updateMenu();
}

// Qt Test runs this after each test and each data row. Some tests also call it themselves to
// rebuild the bar; the window that build() then makes is removed by the later automatic call.
void TestClassicMenu::cleanup()
{
    m_window.reset();
    m_menu = nullptr;
}

void TestClassicMenu::click(QWidget *widget)
{
    // A wrong item name arrives as null and an item left in a closed row as invisible. Both fail
    // here, before mapTo() would use the pointer.
    QVERIFY(widget && widget->isVisible());
    // The click is sent to the window and not to the widget, so the centre is converted to window
    // coordinates. Whatever lies on top at that point receives the click, as it would for a user.
    const QPoint centre = widget->mapTo(m_window.get(), widget->rect().center());
    // The rows close by where the pointer was when they lost the focus.
    QCursor::setPos(m_window->mapToGlobal(centre));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
}

CustomWidget *TestClassicMenu::rowItem(ClassicMenu::Panel panel, const QString &name) const
{
    // The search stops at the row's direct children, so a widget nested inside an item can't be
    // taken for an item of the row.
    return m_menu->panel(panel)->findChild<CustomWidget *>(name, Qt::FindDirectChildrenOnly);
}

void TestClassicMenu::choose(const QString &barItem, ClassicMenu::Panel panel, const QString &item)
{
    click(m_menu->item(barItem));
    // With no row item named, only the bar item is clicked and the panel argument is ignored, as
    // for Border Fill.
    if (item.isEmpty())
        return;
    // The row may appear only after further events have run, so this waits for it; click() would
    // reject an item that isn't visible yet.
    QTRY_VERIFY(m_menu->panel(panel)->isVisible());
    click(rowItem(panel, item));
}

void TestClassicMenu::barSpansTheTopWithItemsOfFixedSize()
{
    QCOMPARE(m_menu->geometry(), QRect(0, 0, kWindowWidth, 65));
    QCOMPARE(m_menu->backgroundColor(), QColor(213, 213, 213));
    // Switch and More... are found through item() but aren't among these 30. In the narrow windows
    // of the next test both are visible while no entry of items() is.
    QCOMPARE(m_menu->items().size(), 30);
    // Items keep the slot of scale 1; one whose name is a single long word takes the width
    // it needs.
    for (CustomWidget *item : m_menu->items()) {
        // Height is the same for every item; width has only a lower bound. ScreenShare below is 64
        // wide, while Switch and File keep 50.
        QCOMPARE(item->height(), 65);
        QVERIFY(item->width() >= 50);
    }
    QCOMPARE(m_menu->item(QStringLiteral("Switch"))->size(), QSize(50, 65));
    QCOMPARE(m_menu->item(QStringLiteral("File"))->size(), QSize(50, 65));
    QCOMPARE(m_menu->item(QStringLiteral("ScreenShare"))->size(), QSize(64, 65));
    // Every caption shares the reading size.
    QCOMPARE(m_menu->captionPixelSize(), 12);
    auto *caption = m_menu->item(QStringLiteral("Floating Menu"))->findChild<QLabel *>();
    // A long name wraps onto a second line to show it whole in its slot.
    QCOMPARE(caption->text(), QStringLiteral("Floating Menu"));
    QCOMPARE(caption->font().pixelSize(), m_menu->captionPixelSize());
    QCOMPARE(m_menu->item(QStringLiteral("Floating Menu"))->width(), 50);
    const QFontMetrics metrics(caption->font());
    // On a single line the caption would be wider than its label, so the checks that follow really
    // test a wrapped text.
    QVERIFY(metrics.horizontalAdvance(caption->text()) > caption->width());
    // Word wrapping breaks between words and not inside one. A word wider than the label would
    // make this rectangle wider than the label, and a line too many would make it higher, so both
    // sides are checked.
    const QRect wrapped = metrics.boundingRect(caption->rect(), Qt::TextWordWrap, caption->text());
    QVERIFY(wrapped.width() <= caption->width());
    QVERIFY(wrapped.height() <= caption->height());
    // QRect::bottom() is the last pixel row inside the rectangle: in an item 65 high, 64 means
    // that the caption reaches the lower edge.
    QCOMPARE(caption->geometry().bottom(), 64);
    // The bar's grey shows between its items.
    const QImage picture = m_menu->grab().toImage();
    // File is the first item and 50 wide, so the pixel sampled is (50, 30).
    QCOMPARE(picture.pixelColor(m_menu->items().first()->width(), 30), QColor(213, 213, 213));
}

void TestClassicMenu::itemsThatDoNotFitGoToMore_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("more");
    QTest::newRow("1000 pixels: File to Pens") << 1000 << 1000 << 15 << true;
    QTest::newRow("all fit") << 1716 << 1716 << 30 << false;
    // The last item can stand where More... would have been, so all 30 fit at 1681. One pixel less
    // and More... is needed; it takes room itself, and two items leave together, which gives 28 at
    // 1680.
    QTest::newRow("one left over takes the place of More") << 1681 << 1681 << 30 << false;
    QTest::newRow("two left over") << 1680 << 1680 << 28 << true;
    QTest::newRow("no room for any item") << 200 << 200 << 0 << true;
    // The bar doesn't shrink below 180 pixels, so in a window of 120 it is wider than the window.
    QTest::newRow("narrower than 181 pixels") << 120 << 180 << 0 << true;
}

void TestClassicMenu::itemsThatDoNotFitGoToMore()
{
    QFETCH(int, windowWidth);
    QFETCH(int, barWidth);
    QFETCH(int, shown);
    QFETCH(bool, more);
    m_window->resize(windowWidth, kWindowHeight);
    m_menu->updateMenu();
    QCOMPARE(m_menu->width(), barWidth);
    QCOMPARE(m_menu->shownItemCount(), shown);
    QStringList onBar;
    // Collects the visible items in their order and compares them with the first entries of the
    // whole list. A gap in the middle or a changed order fails just as a wrong number does.
    for (CustomWidget *item : m_menu->items()) {
        // An item moved to the More row counts as hidden while that row is closed, because
        // isVisible() also needs each parent to be shown.
        if (item->isVisible())
            onBar.append(item->objectName());
    }
    QCOMPARE(onBar, names(m_menu->items().mid(0, shown)));
    QCOMPARE(m_menu->item(QStringLiteral("More..."))->isVisible(), more);
    QVERIFY(m_menu->item(QStringLiteral("Switch"))->isVisible());

    // Widening again brings the items back in their order.
    m_window->resize(1000, kWindowHeight);
    m_menu->updateMenu();
    QCOMPARE(m_menu->shownItemCount(), 15);
    // Index 14 is the fifteenth and last item shown, and index 15 the first one moved away.
    QCOMPARE(m_menu->items().at(14)->objectName(), QStringLiteral("Pens"));
    QVERIFY(m_menu->items().at(14)->isVisible());
    QVERIFY(!m_menu->items().at(15)->isVisible());
}

void TestClassicMenu::moreRowHoldsTheRestAndASecondClickClosesIt()
{
    CustomWidget *more = m_menu->item(QStringLiteral("More..."));
    click(more);
    CustomWidget *row = m_menu->moreDialog();
    QTRY_VERIFY(row->isVisible());
    QCOMPARE(row->size(), QSize(820, 67));
    // The bar covers pixel rows 0 to 64, so bottom() is 64 and the More row starts at 69.
    QCOMPARE(row->y(), m_menu->geometry().bottom() + 5);
    // Direct children only, because each item holds further widgets of the same class, such as its
    // icon.
    const QList<CustomWidget *> held = m_menu->moreContent()->findChildren<CustomWidget *>(
            QString(), Qt::FindDirectChildrenOnly);
    // The items themselves have moved into the row's content; they are found there in the order
    // they have on the bar, from index 15 on.
    QCOMPARE(names(held), names(m_menu->items().mid(15)));
    QCOMPARE(held.first()->objectName(), QStringLiteral("Line"));
    QCOMPARE(held.last()->objectName(), QStringLiteral("Desktop Mode"));

    // An item in the row acts as on the bar and leaves the row open.
    click(m_menu->item(QStringLiteral("Fill")));
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_FILL);
    QVERIFY(row->isVisible());

    // This click also takes the focus from the row, which by itself closes it. The click must not
    // then open it again.
    click(more);
    QTRY_VERIFY(!row->isVisible());
    // QTRY_VERIFY passes at the first moment the row is hidden. The pause gives a delayed
    // reopening time to happen before the second check.
    QTest::qWait(50);
    QVERIFY(!row->isVisible());
}

void TestClassicMenu::switchMovesTheBarAndPanelsOpenAboveIt()
{
    QSignalSpy toTop(ToolSelection::instance(), &ToolSelection::menuToTop);
    CustomWidget *switchItem = m_menu->item(QStringLiteral("Switch"));
    click(switchItem);
    // The bar now stands on the lower edge: 700 - 65 = 635.
    QCOMPARE(m_menu->y(), kWindowHeight - 65);
    QCOMPARE(toTop.size(), 1);
    // The signal carries the height the bar takes up at the top: 0 now that it stands below, and
    // 65 after it has moved back.
    QCOMPARE(toTop.first().first().toInt(), 0);
    QCOMPARE(m_menu->heightAtTop(), 0);
    auto *arrow = switchItem->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    QCOMPARE(arrow->iconPath(), QStringLiteral(":/icons/icons/classicMenu/upArrow.png"));

    // The variable called select holds the Zoom item.
    CustomWidget *select = m_menu->item(QStringLiteral("Zoom"));
    click(select);
    CustomWidget *zoom = m_menu->panel(ClassicMenu::ZoomPanel);
    QTRY_VERIFY(zoom->isVisible());
    // The panel ends above the bar instead of starting below it: with the bar at 635, its last
    // pixel row is 629.
    QCOMPARE(zoom->geometry().bottom(), m_menu->y() - 6);

    // The Zoom panel is still open here. One click on Switch has to move the bar at once and not
    // merely close the panel.
    click(switchItem);
    QCOMPARE(m_menu->y(), 0);
    QCOMPARE(toTop.last().first().toInt(), 65);
    QCOMPARE(arrow->iconPath(), QStringLiteral(":/icons/icons/classicMenu/downArrow.png"));
}

void TestClassicMenu::pensRowReappliesTheCurrentPenAndASecondClickClosesIt()
{
    CustomWidget *pens = m_menu->item(QStringLiteral("Pens"));
    click(pens);
    CustomWidget *row = m_menu->panel(ClassicMenu::PensPanel);
    QTRY_VERIFY(row->isVisible());
    QCOMPARE(row->y(), m_menu->geometry().bottom() + 5);
    // init() left the selection tool active, so opening the row is what applied the pen; no item
    // in it has been clicked.
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(pens->isChecked());

    click(pens);
    QTRY_VERIFY(!row->isVisible());
    QTest::qWait(50);
    QVERIFY(!row->isVisible());

    // Another item while a row is open closes it and acts.
    click(pens);
    QTRY_VERIFY(row->isVisible());
    // A single click has two effects: the open row closes, and Roam becomes the tool.
    click(m_menu->item(QStringLiteral("Roam")));
    QTRY_VERIFY(!row->isVisible());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_CRUISE);
    QVERIFY(m_menu->item(QStringLiteral("Roam"))->isChecked());
    QVERIFY(!pens->isChecked());
}

// Each row names a bar item, the row it opens, the item to click there, the tool expected and the
// bar item that ends up highlighted. The panel and the tool are passed as int, and the test casts
// the panel back.
void TestClassicMenu::rowItemsChooseTheirTools_data()
{
    QTest::addColumn<QString>("barItem");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("rowItem");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("highlighted");
    QTest::newRow("magic pencil") << "Pens" << int(ClassicMenu::PensPanel) << "Magic Pencil"
                                  << int(ToolSelection::T_SHAPE_FREE) << "Pens";
    // The same tool as for Magic Pencil, reached from the Shape row. The highlight follows the
    // tool and not the item clicked, so Pens lights up here too.
    QTest::newRow("graphic recognition")
            << "Shape" << int(ClassicMenu::ShapePanel) << "Graphic Recognition"
            << int(ToolSelection::T_SHAPE_FREE) << "Pens";
    QTest::newRow("circle") << "Shape" << int(ClassicMenu::ShapePanel) << "Circle"
                            << int(ToolSelection::T_SHAPE_CIRCLE) << "Shape";
    QTest::newRow("cone") << "3D Shape" << int(ClassicMenu::Shape3DPanel) << "Cone"
                          << int(ToolSelection::T_3DSHAPE_CONE) << "3D Shape";
    QTest::newRow("object eraser") << "Eraser" << int(ClassicMenu::EraserPanel) << "Ellipse Eraser"
                                   << int(ToolSelection::T_ERASER_SELECTDELETE) << "Eraser";
    QTest::newRow("handwriting") << "Text" << int(ClassicMenu::TextPanel) << "Handwriting"
                                 << int(ToolSelection::T_TEXT_WORD) << "Text";
    QTest::newRow("scratch brush")
            << "Scratch Card" << int(ClassicMenu::ScratchPanel) << "Scratch Card Brush"
            << int(ToolSelection::T_ERASER_SCRATCHCARD) << "Scratch Card";
}

void TestClassicMenu::rowItemsChooseTheirTools()
{
    QFETCH(QString, barItem);
    QFETCH(int, panel);
    QFETCH(QString, rowItem);
    QFETCH(int, tool);
    QFETCH(QString, highlighted);
    // All 30 items fit from 1681 pixels on, so at 1800 each bar item named in the data is on the
    // bar and none has to be looked for in the More row.
    m_window->resize(1800, kWindowHeight);
    m_menu->updateMenu();
    click(m_menu->item(barItem));
    CustomWidget *row = m_menu->panel(ClassicMenu::Panel(panel));
    QTRY_VERIFY(row->isVisible());
    // The fetched string rowItem hides the method of that name, hence the explicit this.
    click(this->rowItem(ClassicMenu::Panel(panel), rowItem));
    QTRY_VERIFY(!row->isVisible());
    QCOMPARE(int(ToolSelection::instance()->currentTool()), tool);
    // Covers the whole list, so a highlight left behind on the item used before fails as well as a
    // missing one.
    for (CustomWidget *item : m_menu->items())
        QCOMPARE(item->isChecked(), item->objectName() == highlighted);
}

void TestClassicMenu::pageEraserClearsAndKeepsTheChosenEraser()
{
    // Line stands on the bar from 1100 pixels on.
    m_window->resize(1100, kWindowHeight);
    m_menu->updateMenu();
    click(m_menu->item(QStringLiteral("Line")));
    CustomWidget *lines = m_menu->panel(ClassicMenu::LinePanel);
    QTRY_VERIFY(lines->isVisible());
    // The dash item is the second child of the row. The type check below makes sure it is that one
    // before it is clicked.
    CustomWidget *dash
            = lines->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly).at(1);
    QCOMPARE(dash->property("type").toInt(), 1);
    click(dash);
    ToolSelection *tools = ToolSelection::instance();
    QCOMPARE(tools->currentTool(), ToolSelection::T_LINE_DOT);
    // This item gives T_LINE_DOT with Qt::DashLine and an empty pattern, so the dashes come from
    // the pen style alone.
    QCOMPARE(tools->currentParams().penStyle, int(Qt::DashLine));
    QVERIFY(tools->currentParams().dashPattern.isEmpty());

    // The Eraser item needs a wider bar than Line did.
    m_window->resize(1800, kWindowHeight);
    m_menu->updateMenu();
    click(m_menu->item(QStringLiteral("Eraser")));
    CustomWidget *row = m_menu->panel(ClassicMenu::EraserPanel);
    QTRY_VERIFY(row->isVisible());
    CustomWidget *big = rowItem(ClassicMenu::EraserPanel, QStringLiteral("Big"));
    click(big);
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
    QCOMPARE(tools->currentParams().width, 40);

    // From here on the spy counts requests to clear the page; choosing the Big eraser came before
    // and isn't part of the count.
    QSignalSpy cleared(tools, &ToolSelection::clearPage);
    click(m_menu->item(QStringLiteral("Eraser")));
    QTRY_VERIFY(row->isVisible());
    click(rowItem(ClassicMenu::EraserPanel, QStringLiteral("Page Eraser")));
    // Page Eraser is an action and not a tool. It asks once for the page to be cleared, while Big
    // stays checked and T_ERASER_LINE stays the current tool.
    QCOMPARE(cleared.size(), 1);
    QVERIFY(big->isChecked());
    QVERIFY(!rowItem(ClassicMenu::EraserPanel, QStringLiteral("Page Eraser"))->isChecked());
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
}

// The tool is set directly on ToolSelection, as some other part of the program might do, and the
// bar has to follow without any click.
void TestClassicMenu::currentToolIsHighlightedWhateverChoseIt_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("highlighted");
    QTest::newRow("point to point") << int(ToolSelection::T_PEN_POINT2POINT) << "Pens";
    // The highlighted item can't be derived from the prefix of the constant: this T_LINE_ tool
    // belongs to Pens, while T_LINE_ARC belongs to Line.
    QTest::newRow("rubber band") << int(ToolSelection::T_LINE_RUBBER_BAND) << "Pens";
    QTest::newRow("arc") << int(ToolSelection::T_LINE_ARC) << "Line";
    QTest::newRow("object eraser") << int(ToolSelection::T_ERASER_SELECTDELETE) << "Eraser";
    QTest::newRow("scratch brush") << int(ToolSelection::T_ERASER_SCRATCHCARD) << "Scratch Card";
    QTest::newRow("speech to text") << int(ToolSelection::T_TEXT_STT) << "Text";
    QTest::newRow("sphere") << int(ToolSelection::T_3DSHAPE_SPHERE) << "3D Shape";
    QTest::newRow("border fill") << int(ToolSelection::T_FILL_BORDER) << "Border Fill";
    // A tool without an item on the bar must leave every item unchecked, Select included.
    QTest::newRow("chart: no item") << int(ToolSelection::T_CHART) << "";
}

void TestClassicMenu::currentToolIsHighlightedWhateverChoseIt()
{
    QFETCH(int, tool);
    QFETCH(QString, highlighted);
    // Starts each row from a known highlight, so the check also shows that Select lost it.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    QVERIFY(m_menu->item(QStringLiteral("Select"))->isChecked());
    ToolSelection::instance()->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    for (CustomWidget *item : m_menu->items())
        QCOMPARE(item->isChecked(), item->objectName() == highlighted);
}

void TestClassicMenu::pensRowAtLargerScale()
{
    // init() has already built a bar at scale 1. It is removed first, so that the new one is
    // created at the larger scale.
    cleanup();
    Settings::instance()->uiScale = 1.5;
    build();
    // The six items and the five gaps between them, on one line.
    QCOMPARE(m_menu->panel(ClassicMenu::PensPanel)->size(), QSize(505, 97));
    // Scaled sizes lose their fraction: 65 × 1.5 = 97.5 becomes 97, while the width of 50 becomes
    // exactly 75.
    QCOMPARE(m_menu->height(), 97);
    QCOMPARE(m_menu->items().first()->size(), QSize(75, 97));
}

void TestClassicMenu::rowWrapsInsideANarrowerWindow()
{
    CustomWidget *file = m_menu->item(QStringLiteral("File"));
    CustomWidget *row = m_menu->panel(ClassicMenu::FilePanel);
    // Opens and closes the row at full width first, so that it already exists as a single line of
    // 65 pixels when the window narrows.
    click(file);
    QTRY_VERIFY(row->isVisible());
    QCOMPARE(row->height(), 65);
    click(file);
    QTRY_VERIFY(!row->isVisible());

    // The window narrowed after the row was built: the row wraps inside it, its items in
    // their order, line after line.
    m_window->resize(400, kWindowHeight);
    m_menu->updateMenu();
    click(file);
    QTRY_VERIFY(row->isVisible());
    // right() is the last column inside the row, so in a window of 400 it may be 399 at most. On
    // failure the message gives the row's position and size.
    QVERIFY2(row->height() > 65 && row->x() >= 0 && row->geometry().right() < 400,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(row->x())
                                .arg(row->y())
                                .arg(row->width())
                                .arg(row->height())));
    // Starts as a null rectangle, which lets the first item pass without a predecessor.
    QRect previous;
    for (const char *name : {"New", "Open", "Export", "Import", "Save", "Save As", "Save PDF",
                             "Save Image", "Print Current Page", "Print", "Save Pptx"}) {
        CustomWidget *item = rowItem(ClassicMenu::FilePanel, QLatin1String(name));
        QVERIFY2(item && row->rect().contains(item->geometry()), name);
        const QRect placed = item->geometry();
        // An item must stand on a lower line than the one before it, or on the same line and
        // entirely to its right. That rules out overlaps within a line as well as a changed order.
        QVERIFY2(previous.isNull() || placed.top() > previous.top()
                         || (placed.top() == previous.top() && placed.left() > previous.right()),
                 name);
        previous = placed;
    }
    // The last item isn't on the first line, so the extra height comes from wrapping.
    QVERIFY(previous.top() > 0);
}

void TestClassicMenu::tinyScaleStillBuildsTheBar()
{
    // A hand-edited settings file can hold any scale; the caption search ends at one point.
    cleanup();
    Settings::instance()->uiScale = 0.01;
    build();
    // 12 × 0.01 is far below one pixel, and QFont doesn't accept a pixel size of zero, so 1 is the
    // smallest usable result.
    QCOMPARE(m_menu->captionPixelSize(), 1);
    QCOMPARE(m_menu->items().size(), 30);
}

void TestClassicMenu::blockedBarLetsOnlySomeItemsAct()
{
    BDocument document(BDocument::BoardDocument);
    m_menu->setDocument(&document);
    // Pushing a command runs it and moves the index to 1. Undo thus has something to take back,
    // and a click that got through would be seen.
    document.undoStack()->push(new QUndoCommand(QStringLiteral("stroke")));

    m_menu->setUiBlocked(true);
    QVERIFY(m_menu->item(QStringLiteral("Roam"))->isChecked());
    // Blocking the bar chose this tool by itself. It is pinned by number here and as T_CRUISE
    // after the blocked click, so a renumbered enum would show up.
    QCOMPARE(int(ToolSelection::instance()->currentTool()), 783);

    click(m_menu->item(QStringLiteral("Pens")));
    // Nothing is expected to happen, so there is no event to wait for; the pause gives a row that
    // opens after all the time to appear.
    QTest::qWait(20);
    QVERIFY(!m_menu->panel(ClassicMenu::PensPanel)->isVisible());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_CRUISE);
    click(m_menu->item(QStringLiteral("Undo")));
    QCOMPARE(document.undoStack()->index(), 1);

    // Roam is already the tool at this point. Choosing another one directly makes it visible
    // whether the click on Roam acts.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    click(m_menu->item(QStringLiteral("Roam")));
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_CRUISE);
    click(m_menu->item(QStringLiteral("More...")));
    QTRY_VERIFY(m_menu->moreDialog()->isVisible());
    click(m_menu->item(QStringLiteral("Switch")));
    QCOMPARE(m_menu->y(), kWindowHeight - 65);

    m_menu->setUiBlocked(false);
    // The same click that did nothing while the bar was blocked now moves the index from 1 to 0.
    click(m_menu->item(QStringLiteral("Undo")));
    QCOMPARE(document.undoStack()->index(), 0);
    // The document is a local variable and is destroyed before cleanup() deletes the bar. The
    // tests with a document of their own therefore unbind it at the end.
    m_menu->setDocument(nullptr);
}

void TestClassicMenu::defaultStrokeColourReachesLinesShapesAndBorderFill()
{
    Settings *settings = Settings::instance();
    // The colour of this pen serves as the default stroke colour. It is kept so that it can be
    // compared and put back.
    const QColor before = settings->penTools[ToolSelection::T_PEN_PEN].pen.color();
    ToolSelection *tools = ToolSelection::instance();
    m_window->resize(1800, kWindowHeight);
    m_menu->updateMenu();
    // Chosen once before the change, so that Point to Point already has its colour when the
    // default turns red.
    choose(QStringLiteral("Pens"), ClassicMenu::PensPanel, QStringLiteral("Point to Point"));
    QCOMPARE(tools->currentParams().strokeColor, before);

    settings->penTools[ToolSelection::T_PEN_PEN].pen.setColor(Qt::red);
    // The colour was written straight into the settings, so the test sends the change signal
    // itself.
    emit settings->defaulColorsChanged(true, false);

    choose(QStringLiteral("Shape"), ClassicMenu::ShapePanel, QStringLiteral("Rectangle"));
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::red));
    choose(QStringLiteral("3D Shape"), ClassicMenu::Shape3DPanel, QStringLiteral("Cube"));
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::red));
    choose(QStringLiteral("Border Fill"), ClassicMenu::PensPanel, QString());
    QCOMPARE(tools->currentTool(), ToolSelection::T_FILL_BORDER);
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::red));
    click(m_menu->item(QStringLiteral("Line")));
    QTRY_VERIFY(m_menu->panel(ClassicMenu::LinePanel)->isVisible());
    // Opening the Line row applies a line at once, and that line already has the new colour.
    QCOMPARE(tools->currentTool(), ToolSelection::T_LINE_LINE);
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::red));
    choose(QStringLiteral("Pens"), ClassicMenu::PensPanel, QStringLiteral("Point to Point"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_POINT2POINT);
    // The new default doesn't reach this pen: it comes back with the colour it had before the
    // change.
    QCOMPARE(tools->currentParams().strokeColor, before);
    // init() doesn't reset the pens, so the red would otherwise stay for the tests that follow.
    settings->penTools[ToolSelection::T_PEN_PEN].pen.setColor(before);
}

void TestClassicMenu::lineTransparencyGoesToTheStroke()
{
    m_window->resize(1100, kWindowHeight);
    m_menu->updateMenu();
    click(m_menu->item(QStringLiteral("Line")));
    QTRY_VERIFY(m_menu->panel(ClassicMenu::LinePanel)->isVisible());
    ToolSelection *tools = ToolSelection::instance();
    QCOMPARE(tools->currentTool(), ToolSelection::T_LINE_LINE);
    // Moving the slider from code sends the same valueChanged signal as dragging it, provided the
    // value differs from the present one.
    m_menu->transparencySlider()->setValue(128);
    QCOMPARE(tools->currentParams().strokeColor.alpha(), 128);
    // Only the stroke took the new alpha; the fill of the line is still fully transparent.
    QCOMPARE(tools->currentParams().fillColor.alpha(), 0);

    // The next choice of a line shows the alpha it stored.
    click(m_menu->item(QStringLiteral("Line")));
    QTRY_VERIFY(!m_menu->panel(ClassicMenu::LinePanel)->isVisible());
    // The row is closed and the line tool dropped, so the next click is a new choice of the line
    // and not a second click on an open row.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    click(m_menu->item(QStringLiteral("Line")));
    QTRY_VERIFY(m_menu->panel(ClassicMenu::LinePanel)->isVisible());
    QCOMPARE(m_menu->transparencySlider()->value(), 128);
    QCOMPARE(tools->currentParams().strokeColor.alpha(), 128);
}

void TestClassicMenu::fillStartsWithTheStoredColourOrBlack_data()
{
    QTest::addColumn<QColor>("stored");
    QTest::addColumn<QColor>("expected");
    // A settings file without the key stores "no fill": shapes keep it, the fill paints black.
    QTest::newRow("no fill stored") << QColor() << QColor(Qt::black);
    QTest::newRow("red stored") << QColor(Qt::red) << QColor(Qt::red);
}

void TestClassicMenu::fillStartsWithTheStoredColourOrBlack()
{
    QFETCH(QColor, stored);
    QFETCH(QColor, expected);
    // The stored colour must be in the settings before the bar is created, so the bar made by
    // init() is replaced.
    cleanup();
    Settings::instance()->fillColor = stored;
    build();

    click(m_menu->item(QStringLiteral("More...")));
    QTRY_VERIFY(m_menu->moreDialog()->isVisible());
    click(m_menu->item(QStringLiteral("Fill")));
    ToolSelection *tools = ToolSelection::instance();
    QCOMPARE(tools->currentTool(), ToolSelection::T_FILL);
    QCOMPARE(tools->currentParams().fillColor, expected);
    QCOMPARE(m_menu->fillButton()->backgroundColor(), expected);

    choose(QStringLiteral("Shape"), ClassicMenu::ShapePanel, QStringLiteral("Rectangle"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    // In the first data row this is still the invalid colour. The black is thus a fallback of the
    // fill tool alone and hasn't been written over the stored value that shapes use.
    QCOMPARE(tools->currentParams().fillColor, stored);
}

void TestClassicMenu::undoAndRedoFollowOnlyTheBoundDocument()
{
    CustomWidget *undo = m_menu->item(QStringLiteral("Undo"));
    CustomWidget *redo = m_menu->item(QStringLiteral("Redo"));
    // Without a document there is no undo stack to follow, so both items start disabled.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // The icon inside the item must be disabled along with it.
    QVERIFY(!undo->findChild<CustomWidget *>(QStringLiteral("iconWidget"))->isEnabled());

    BDocument first(BDocument::BoardDocument);
    BDocument second(BDocument::DesktopDocument);
    m_menu->setDocument(&first);
    first.undoStack()->push(new QUndoCommand(QStringLiteral("stroke")));
    QVERIFY(undo->isEnabled());
    click(undo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());

    // The first document still has a command to redo, but the second has an empty history, so both
    // items must go off.
    m_menu->setDocument(&second);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // Changes the stack of the document that is no longer bound. A connection left over from it
    // would switch Undo on here.
    first.undoStack()->redo();
    QVERIFY(!undo->isEnabled());
    second.undoStack()->push(new QUndoCommand(QStringLiteral("stroke")));
    QVERIFY(undo->isEnabled());
    m_menu->setDocument(nullptr);
}

void TestClassicMenu::pageNumberFollowsPageChanges()
{
    CustomWidget *pages = m_menu->item(QStringLiteral("Pages"));
    auto *number = pages->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    // With no document bound the item still shows a page number, 1.
    QCOMPARE(number->text(), QStringLiteral("1"));
    BDocument document(BDocument::BoardDocument);
    document.appendPage(QString(), QStringLiteral("Default"));
    document.appendPage(QString(), QStringLiteral("Default"));
    m_menu->setDocument(&document);
    // Pages are counted from 0 in the document and from 1 on the bar, so index 1 reads "2".
    document.setCurrentPage(1);
    QCOMPARE(number->text(), QStringLiteral("2"));
    click(m_menu->item(QStringLiteral("Next")));
    QCOMPARE(number->text(), QStringLiteral("3"));
    // Two steps back from page 3 lead to page 1. The document has three pages: the one it starts
    // with and the two appended.
    click(m_menu->item(QStringLiteral("Previous")));
    click(m_menu->item(QStringLiteral("Previous")));
    QCOMPARE(number->text(), QStringLiteral("1"));
    m_menu->setDocument(nullptr);
}

void TestClassicMenu::deletingAsksAndReplacesTheOnlyPage()
{
    BDocument document(BDocument::BoardDocument);
    const QString oldId = document.currentPage()->id();
    m_menu->setDocument(&document);
    QSignalSpy asked(m_menu, &ClassicMenu::questionRequested);
    QSignalSpy published(m_menu, &ClassicMenu::documentUpdate);
    // The click only asks. The page stays until the answer arrives through continueDeletePage(),
    // which the test calls in place of a dialog.
    click(m_menu->item(QStringLiteral("Delete Page")));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("Confirm delete this page?"));
    QCOMPARE(document.pageCount(), 1);

    m_menu->continueDeletePage(true);
    QCOMPARE(document.pageCount(), 1);
    // The count is still 1 but the identifier is new: the only page was replaced by a fresh one,
    // so the document isn't left without a page.
    QVERIFY(document.currentPage()->id() != oldId);
    QCOMPARE(document.currentPage()->pageGroup(), QStringLiteral("Default"));
    auto *number = m_menu->item(QStringLiteral("Pages"))
                           ->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    QCOMPARE(number->text(), QStringLiteral("1"));
    QCOMPARE(published.size(), 1);
    // Removing the old page and adding its replacement form one undo step, so one undo is enough
    // to reverse both.
    QCOMPARE(document.undoStack()->count(), 1);
    QCOMPARE(document.undoStack()->text(0), QStringLiteral("Removing a page"));
    QVERIFY(document.isUndoRecording());

    QVERIFY(document.undo());
    QCOMPARE(document.pageCount(), 1);
    // The original page is back under its own identifier, and with a count of 1 the replacement is
    // gone.
    QCOMPARE(document.currentPage()->id(), oldId);
    m_menu->setDocument(nullptr);
}

void TestClassicMenu::deletingRespectsTheAnswerAndTheRecording()
{
    BDocument document(BDocument::BoardDocument);
    document.appendPage(QString(), QStringLiteral("Default"));
    document.appendPage(QString(), QStringLiteral("Default"));
    document.setCurrentPage(1);
    // Forgets what was recorded while the pages were added, so the counts below concern the
    // deletions alone.
    document.undoStack()->clear();
    const QString second = document.currentPage()->id();
    m_menu->setDocument(&document);

    // A refusal leaves both the pages and the undo history as they were.
    m_menu->continueDeletePage(false);
    QCOMPARE(document.pageCount(), 3);
    QCOMPARE(document.undoStack()->count(), 0);

    // During a slide show recording is off: the page goes, nothing is recorded, and
    // recording stays off.
    document.setUndoRecording(false);
    m_menu->continueDeletePage(true);
    QCOMPARE(document.pageCount(), 2);
    QVERIFY(!document.containsPage(second));
    QCOMPARE(document.undoStack()->count(), 0);
    QVERIFY(!document.isUndoRecording());

    document.setUndoRecording(true);
    // With recording on again, the same answer removes one of the two remaining pages and leaves
    // exactly one step that brings it back.
    m_menu->continueDeletePage(true);
    QCOMPARE(document.pageCount(), 1);
    QCOMPARE(document.undoStack()->count(), 1);
    QVERIFY(document.undo());
    QCOMPARE(document.pageCount(), 2);
    m_menu->setDocument(nullptr);
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included after the class, as the next line does.
TAVRIN_TEST_MAIN(TestClassicMenu)
#include "tst_classicmenu.moc"
