/*
 * Drives the classic desktop column with mouse clicks and checks its place, its items, its pop-ups
 * and what it changes in ToolSelection. Each case builds a host widget and a MenuOnScreen inside
 * it through makeMenu(), finds the items by their English names and presses them with click().
 * ToolSelection and Settings are singletons that outlive a case, so init() and cleanup() reset the
 * settings listed there, while the current tool carries over from case to case. Settings that
 * shape the menu have to be set before makeMenu(). Log captures and signal spies start just before
 * the step they watch, because their counts are compared exactly.
 */
#include "common/filedialoganswer.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/classic/moverwidget.h"
#include "ui/classic/positionwidget.h"

#include <QColorDialog>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// The menu on a screen of a chosen size: the offscreen platform has only its own one.
class MenuOnScreen : public DesktopClassicMenu
{
public:
    // m_area is set only after the base constructor has run, and until then a virtual call reaches
    // the base version. The chosen area therefore counts from the end of construction on, which is
    // early enough for showMenu().
    MenuOnScreen(QWidget *parent, const QRect &area)
        : DesktopClassicMenu(parent)
        , m_area(area)
    {
    }

protected:
    QRect availableScreenGeometry() const override { return m_area; }

private:
    // makeMenu() gives the host this same rectangle, so the column's place in its parent can be
    // compared with the screen area directly.
    QRect m_area;
};

// Reads the dynamic property "name", not objectName(); the two are separate keys, and findChild()
// elsewhere in these tests goes by objectName().
QStringList names(const QList<CustomWidget *> &widgets)
{
    QStringList list;
    for (const CustomWidget *widget : widgets)
        list << widget->property("name").toString();
    return list;
}

// An item moved into an open "More..." pop-up is visible too, so the parent tells the column's own
// items from those. "More..." itself is left out, which lets the result be compared with a slice
// of kAllItems.
QStringList visibleColumnItems(const DesktopClassicMenu *menu)
{
    QStringList list;
    for (CustomWidget *item : menu->items()) {
        const QString name = item->property("name").toString();
        if (item->isVisible() && item->parentWidget() == menu && name != QLatin1String("More..."))
            list << name;
    }
    return list;
}

// The items the More pop-up holds, in the order it shows them.
QStringList moreItems(const DesktopClassicMenu *menu)
{
    QStringList list;
    // Walks the layout rather than the child list, because only the layout gives the order on
    // screen. Layout entries without a widget, such as spacers, answer null and are skipped.
    QLayout *layout = menu->moreDialog()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            list << widget->property("name").toString();
    }
    return list;
}

// Answers the next modal dialog of that kind as soon as it is up; the flag tells that it did.
template<typename Dialog>
void answerDialog(QObject *context, bool *answered, const std::function<void(Dialog *)> &answer)
{
    // Has to be armed before the click that opens the dialog: a modal dialog runs its own event
    // loop inside that click, and this timer fires there. The bool behind the pointer must live
    // until the answer is given, which the callers ensure by waiting for it.
    auto *poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, context, [poll, answered, answer] {
        // The cast gives null both when nothing modal is up and when another kind of dialog is, so
        // the poll just tries again 10 ms later.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the answer runs, since deleteLater() takes effect only later and another
        // tick could answer a second time.
        poll->stop();
        poll->deleteLater();
        answer(dialog);
        *answered = true;
    });
    poll->start();
}

// A language in which every text of the classic bar's context reads "<text>".
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // fall through to the next translator or to their source text.
        if (qstrcmp(context, "ClassicMenu") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
    // A QTranslator that loaded no file calls itself empty, and Qt sends no LanguageChange event
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
};

// Installed for the life of a test, also when it fails half way.
class InstalledTranslator
{
public:
    InstalledTranslator() { QCoreApplication::installTranslator(&m_translator); }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&m_translator); }
    // Qt keeps the address of m_translator, so the guard has to stay the one object that installed
    // it.
    InstalledTranslator(const InstalledTranslator &) = delete;
    InstalledTranslator &operator=(const InstalledTranslator &) = delete;

private:
    MarkingTranslator m_translator;
};

// The 21 items in column order; with "More..." they make the 22 rows that limit the column's
// height. The tests cut this list in two: the first shownCount names stand in the column, the rest
// in the pop-up. Its order is therefore part of what is tested.
const QStringList kAllItems = {
        "Select",         "Context Menu", "Undo",         "Redo",     "Zoom",          "Roam",
        "Floating Menu",  "Pens",         "Line",         "Property", "Eraser",        "Text",
        "Scratch Card",   "Fill",         "Border Fill",  "Insert",   "Resource Bank", "Math Tools",
        "Screen Capture", "Others",       "External Apps"};
} // namespace

// A teacher drawing over the desktop (or in the full-screen window) with the classic
// interface drives the board from a column at the screen edge; on a short screen the last
// items move into "More...". These tests stand the column on a parent that covers the screen.
class TestDesktopClassicMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void columnFitsTheScreen_data();
    void columnFitsTheScreen();
    void arrowsSendTheMenuToEitherEdge();
    void moverKeepsTheMenuOnScreen_data();
    void moverKeepsTheMenuOnScreen();
    void moreOpensAndClosesOnItsOwnClick();
    void secondClickClosesThePopupAndPensReapplyTheLastPen();
    void zoomItems();
    void chosenColourKeepsTheTransparency();
    void fillStartsWithTheStoredColourOrBlack_data();
    void fillStartsWithTheStoredColourOrBlack();
    void pageEraserLeavesTheEraserChecked();
    void columnChecksTheCurrentToolsItem_data();
    void columnChecksTheCurrentToolsItem();
    void externalAppsAreCountedByName();
    void toolTipsAreTranslatedAndNamesStay_data();
    void toolTipsAreTranslatedAndNamesStay();
    void backgroundFromAFileThatIsNoPicture();
    void replacedMenuTakesItsPopupsAlong();
    void screenCaptureHidesTheMenuUntilTheToolCloses();

private:
    void makeMenu(const QRect &area);
    void click(QWidget *widget);

    // Owns the menu through Qt's parent-child tree; destroying the host destroys the menu.
    std::unique_ptr<QWidget> m_host;
    // Not owned, and valid only as long as m_host lives.
    MenuOnScreen *m_menu = nullptr;
};

void TestDesktopClassicMenu::initTestCase()
{
    // Qt's own dialogs are widgets that QApplication::activeModalWidget() reports, so
    // answerDialog() can find and fill them. A native dialog would be out of its reach.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestDesktopClassicMenu::init()
{
    // The three lists describe the external applications by position. A case that wants some fills
    // them after this and before makeMenu().
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->startInDesktopMode = false;
    settings->customToolsName.clear();
    settings->customToolsPixmap.clear();
    settings->customToolsDescription.clear();
}

void TestDesktopClassicMenu::cleanup()
{
    // The pointer goes first, so that it never refers to a menu the host has already destroyed.
    m_menu = nullptr;
    m_host.reset();
    Settings::instance()->uiScale = 1.0;
}

// Builds the host and the menu and shows both. The host has to be the active window before the
// menu is used, because the pop-ups close when they lose the focus, and focus moves only within an
// active window.
void TestDesktopClassicMenu::makeMenu(const QRect &area)
{
    m_host = std::make_unique<QWidget>();
    m_host->setGeometry(area);
    m_menu = new MenuOnScreen(m_host.get(), area);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get(), kConditionDeadlineMs));
    m_menu->showMenu();
}

// Clicks as a person does: the pointer goes there and presses. The press goes to the widget
// itself, since the offscreen screen is smaller than the areas these tests stand the menu on.
void TestDesktopClassicMenu::click(QWidget *widget)
{
    // A failed check returns from click() alone; the calling case is marked as failed but goes on.
    QVERIFY(widget && widget->isVisible());
    const QPoint centre = widget->rect().center();
    QCursor::setPos(widget->mapToGlobal(centre));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

void TestDesktopClassicMenu::columnFitsTheScreen_data()
{
    // shownCount counts the names from kAllItems that stay in the column, without "More...". The
    // column touches the right edge and is centred in height: in the first row x is 1920 - 50 =
    // 1870 and y is (1040 - 832) / 2 = 104.
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("quitItem");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("shownCount");

    // 80 % of 1040 is 832 < 22 × 46. Beside the mover (22), "Application Mode" (44) and the
    // arrows (30) the column has room for fifteen rows: "Select" to "Fill" and "More...".
    QTest::newRow("1920x1040") << 1.0 << false << QRect(0, 0, 1920, 1040)
                               << QRect(1870, 104, 50, 832) << 14;
    // The quit item takes one more row: "Fill" moves into "More..." too.
    QTest::newRow("1920x1040 with quit item")
            << 1.0 << true << QRect(0, 0, 1920, 1040) << QRect(1870, 104, 50, 832) << 13;
    // Rows of 68: (832 - 33 - 66 - 33 - 2 × 2) / 68 leaves room for ten.
    QTest::newRow("1920x1040 at scale 1.5")
            << 1.5 << false << QRect(0, 0, 1920, 1040) << QRect(1845, 104, 75, 832) << 9;
    // The quit item costs one of the ten rows, so eight items and "More..." take the remaining
    // nine.
    QTest::newRow("1920x1040 at scale 1.5 with quit item")
            << 1.5 << true << QRect(0, 0, 1920, 1040) << QRect(1845, 104, 75, 832) << 8;
    // The column is never taller than its 22 rows, so its other widgets leave room for
    // nineteen.
    QTest::newRow("tall screen") << 1.0 << false << QRect(0, 0, 1920, 1300)
                                 << QRect(1870, 144, 50, 1012) << 18;
    // 80 % of 600 is 480, and (600 - 480) / 2 puts the top at 60. Less the other widgets (22 + 44
    // + 30) and 2 × 2 there are 380 pixels, room for eight rows of 46: seven items and "More...".
    QTest::newRow("short screen") << 1.0 << false << QRect(0, 0, 1280, 600)
                                  << QRect(1230, 60, 50, 480) << 7;
    // 22 × 50.4 rows truncate to 1108 pixels; beside the other widgets nineteen rows of 50 fit.
    QTest::newRow("fractional scale")
            << 1.1 << false << QRect(0, 0, 1920, 2000) << QRect(1865, 446, 55, 1108) << 18;
}

void TestDesktopClassicMenu::columnFitsTheScreen()
{
    QFETCH(double, scale);
    QFETCH(bool, quitItem);
    QFETCH(QRect, area);
    QFETCH(QRect, geometry);
    QFETCH(int, shownCount);
    // Both settings come before makeMenu(), and so does the log capture, because the message
    // checked below is written while the menu is shown.
    Settings::instance()->uiScale = scale;
    Settings::instance()->startInDesktopMode = quitItem;
    LogCapture log;
    makeMenu(area);

    QCOMPARE(m_menu->geometry(), geometry);
    QVERIFY(log.contains(QStringLiteral("Moving classic desktop menu to: QPoint(%1,%2) height: %3")
                                 .arg(geometry.x())
                                 .arg(geometry.y())
                                 .arg(geometry.height())));
    QCOMPARE(visibleColumnItems(m_menu), kAllItems.mid(0, shownCount));
    // item() answers null for a name the menu does not have, which is how the missing quit item
    // shows.
    QCOMPARE(m_menu->item(QStringLiteral("Close Application")) != nullptr, quitItem);

    // Every visible widget of the column stands inside it, none over another.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The geometries are read only now that the waiting layout requests have been delivered;
    // earlier they could still be those from before the layout ran.
    QList<QRect> placed;
    for (QWidget *child : m_menu->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            placed << child->geometry();
    }
    // The four are the mover, "Application Mode", the arrows and "More...". For the first row that
    // makes 14 + 4 = 18 widgets, or 13 + 4 + 1 = 18 with the quit item.
    QCOMPARE(placed.size(), shownCount + 4 + (quitItem ? 1 : 0));
    // Sorted from top to bottom, it is enough to compare each widget with the one above it.
    std::sort(placed.begin(), placed.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    for (int i = 0; i < placed.size(); ++i) {
        // QRect::bottom() is the last row of pixels inside, so widgets may touch: one covering
        // rows 0 to 45 may be followed by one starting at 46.
        QVERIFY2(m_menu->rect().contains(placed.at(i)), qPrintable(QString::number(i)));
        if (i > 0)
            QVERIFY2(placed.at(i).top() > placed.at(i - 1).bottom(),
                     qPrintable(QString::number(i)));
    }

    CustomWidget *more = m_menu->item(QStringLiteral("More..."));
    // "More..." is there exactly when something was left out. With all 21 items in the column
    // there would be no pop-up to look into, and the case ends here.
    QCOMPARE(more->isVisible(), shownCount < kAllItems.size());
    if (!more->isVisible())
        return;

    // Every item is reachable: what the column leaves out, "More..." lists, beside the column.
    click(more);
    QTRY_VERIFY(m_menu->moreDialog()->isVisible());
    QCOMPARE(moreItems(m_menu), kAllItems.mid(shownCount));
    QVERIFY(m_menu->moreDialog()->geometry().right() < m_menu->x());
}

void TestDesktopClassicMenu::arrowsSendTheMenuToEitherEdge()
{
    // The arrows measure the whole screen, so the menu stands on the real one here.
    const QRect screen = Settings::instance()->currentScreenGeometry();
    makeMenu(screen);
    // Started after makeMenu(), so it holds only what the arrows cause.
    LogCapture log;
    PositionWidget *arrows = m_menu->positionWidget();
    // Subtracts first and truncates afterwards, so an odd difference rounds down: a height of 601
    // with a menu of 480 gives 300.5 - 240 = 60.5 and thus 60.
    const int centredY = int(screen.height() * 0.5 - m_menu->height() * 0.5);

    click(arrows->leftButton());
    QCOMPARE(m_menu->pos(), QPoint(0, centredY));
    QVERIFY(log.contains(
            QStringLiteral("Moving classic desktop menu to left: QPoint(0,%1)").arg(centredY)));
    QVERIFY(!m_menu->isOnRight());
    // On the left half the pop-ups open to the column's right.
    click(m_menu->item(QStringLiteral("Zoom")));
    QTRY_VERIFY(m_menu->popup(DesktopClassicMenu::ZoomPopup)->isVisible());
    QVERIFY(m_menu->popup(DesktopClassicMenu::ZoomPopup)->x() > m_menu->geometry().right());

    click(arrows->rightButton());
    // The column's right edge meets the screen's, so x is the screen width less the menu's own
    // width; the height does not change between the two edges.
    const QPoint right(screen.width() - m_menu->width(), centredY);
    QCOMPARE(m_menu->pos(), right);
    QVERIFY(log.contains(QStringLiteral("Moving classic desktop menu to right: QPoint(%1,%2)")
                                 .arg(right.x())
                                 .arg(right.y())));
    QVERIFY(m_menu->isOnRight());
}

void TestDesktopClassicMenu::moverKeepsTheMenuOnScreen_data()
{
    // The menu's top left corner follows the pointer, held to the screen at both ends.
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("menuAt");
    QTest::newRow("inside") << QPoint(300, 200) << QPoint(300, 200);
    // Held back so that 20 pixels of the corner stay in view: 1920 - 20 = 1900 and 1040 - 20 =
    // 1020.
    QTest::newRow("past the bottom right") << QPoint(5000, 5000) << QPoint(1900, 1020);
    QTest::newRow("past the top left") << QPoint(-40, -40) << QPoint(0, 0);
}

void TestDesktopClassicMenu::moverKeepsTheMenuOnScreen()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, menuAt);
    makeMenu(QRect(0, 0, 1920, 1040));
    MoverWidget *mover = m_menu->mover();
    // For a move, Qt reports no button as the cause and the held ones separately, hence NoButton
    // followed by LeftButton. The event goes straight to the mover, because a pointer at (5000,
    // 5000) lies over no widget that could receive it.
    QMouseEvent drag(QEvent::MouseMove, mover->mapFromGlobal(pointer), pointer, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mover, &drag);
    QCOMPARE(m_menu->pos(), menuAt);
}

void TestDesktopClassicMenu::moreOpensAndClosesOnItsOwnClick()
{
    makeMenu(QRect(0, 0, 1920, 1040));
    CustomWidget *more = m_menu->item(QStringLiteral("More..."));
    CustomWidget *moreDialog = m_menu->moreDialog();

    click(more);
    QTRY_VERIFY(moreDialog->isVisible());
    // The press on "More..." takes the focus from the pop-up, which closes; the click that
    // follows does not open it again.
    click(more);
    QTRY_VERIFY(!moreDialog->isVisible());
    // Gives a delayed reopening time to happen. A waiting check alone would pass at once, as the
    // pop-up is already hidden at this point.
    QTest::qWait(50);
    QVERIFY(!moreDialog->isVisible());

    click(more);
    QTRY_VERIFY(moreDialog->isVisible());
    // The focus goes elsewhere (a field on the screen): the pop-up closes, and the next click
    // on "More..." opens it at once.
    auto *field = new QLineEdit(m_host.get());
    field->setGeometry(100, 100, 200, 30);
    // A child added to a host that is already visible stays hidden until it is shown, and click()
    // requires a visible widget.
    field->show();
    click(field);
    QTRY_VERIFY(!moreDialog->isVisible());
    click(more);
    QTRY_VERIFY(moreDialog->isVisible());
}

void TestDesktopClassicMenu::secondClickClosesThePopupAndPensReapplyTheLastPen()
{
    makeMenu(QRect(0, 0, 1920, 1040));
    ToolSelection *tools = ToolSelection::instance();
    CustomWidget *pens = m_menu->item(QStringLiteral("Pens"));
    CustomWidget *popup = m_menu->popup(DesktopClassicMenu::PensPopup);

    // The first click on a new menu does two things: it opens the pop-up and selects the pencil.
    click(pens);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QVERIFY(popup->x() + popup->width() <= m_menu->x());
    click(popup->findChild<CustomWidget *>(QStringLiteral("Highlighter")));
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_HIGHTLIGHTER);
    // QColor stores the alpha as an integer, so 0.5 does not come back exactly.
    QVERIFY(qAbs(tools->currentParams().strokeColor.alphaF() - 0.5) < 0.01);
    // Choosing a pen leaves the pop-up open; only the next click on "Pens" closes it.
    QVERIFY(popup->isVisible());

    click(pens);
    QTRY_VERIFY(!popup->isVisible());
    // A tool chosen elsewhere must not bring the closed pop-up back, and the short wait gives it
    // the chance to do so. It also takes the highlighter away, so the next click has something to
    // restore.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    QTest::qWait(20);
    QVERIFY(!popup->isVisible());

    click(pens);
    QTRY_VERIFY(popup->isVisible());
    // The highlighter and not the pencil of the first click: the item remembers the last pen
    // picked from its pop-up.
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_HIGHTLIGHTER);
    QVERIFY(pens->isChecked());
}

void TestDesktopClassicMenu::zoomItems()
{
    makeMenu(QRect(0, 0, 1920, 1040));
    CustomWidget *zoom = m_menu->item(QStringLiteral("Zoom"));
    CustomWidget *popup = m_menu->popup(DesktopClassicMenu::ZoomPopup);
    QSignalSpy zoomIn(m_menu, &DesktopClassicMenu::zoomInRequest);
    QSignalSpy zoomOut(m_menu, &DesktopClassicMenu::zoomOutRequest);
    QSignalSpy magnifier(ToolSelection::instance(), &ToolSelection::showMagnifier);

    click(zoom);
    QTRY_VERIFY(popup->isVisible());
    // Zooming in and out are steps a user repeats, and the pop-up stays open for them. "Zoom area"
    // below hands over to the magnifier and closes it.
    click(popup->findChild<CustomWidget *>(QStringLiteral("Zoom in")));
    click(popup->findChild<CustomWidget *>(QStringLiteral("Zoom out")));
    QCOMPARE(zoomIn.count(), 1);
    QCOMPARE(zoomOut.count(), 1);
    QVERIFY(popup->isVisible());

    click(popup->findChild<CustomWidget *>(QStringLiteral("Zoom area")));
    QCOMPARE(magnifier.count(), 1);
    QTRY_VERIFY(!popup->isVisible());
    // The pop-up closed itself, so one click on "Zoom" opens it again.
    click(zoom);
    QTRY_VERIFY(popup->isVisible());
}

void TestDesktopClassicMenu::chosenColourKeepsTheTransparency()
{
    makeMenu(QRect(0, 0, 1920, 1040));
    ToolSelection *tools = ToolSelection::instance();
    click(m_menu->item(QStringLiteral("Pens")));
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    click(m_menu->item(QStringLiteral("Property")));
    QTRY_VERIFY(m_menu->popup(DesktopClassicMenu::SettingsPopup)->isVisible());

    // The slider's value is the alpha itself, so 100 has to arrive as alpha 100.
    m_menu->transparencySlider()->setValue(100);
    QCOMPARE(tools->currentParams().strokeColor.alpha(), 100);

    bool answered = false;
    // Armed before the swatch is clicked, so the dialog is answered whether the click blocks on it
    // or returns at once.
    answerDialog<QColorDialog>(this, &answered, [](QColorDialog *dialog) {
        // This colour is opaque. The alpha of 100 expected afterwards can therefore come only from
        // the slider.
        dialog->setCurrentColor(QColor(0, 128, 0));
        dialog->accept();
    });
    click(m_menu->colorSwatch());
    QTRY_VERIFY(answered);
    QCOMPARE(m_menu->transparencySlider()->value(), 100);
    QCOMPARE(tools->currentParams().strokeColor, QColor(0, 128, 0, 100));
    QCOMPARE(m_menu->colorSwatch()->backgroundColor(), QColor(0, 128, 0, 100));

    // The colour and its transparency belong to the pencil alone.
    m_menu->transparencySlider()->setValue(0);
    // Zero is a valid transparency and must be kept as such, not taken for "unset"; the last check
    // of this case reads it back with the green.
    QCOMPARE(tools->currentParams().strokeColor.alpha(), 0);
    click(m_menu->item(QStringLiteral("Pens")));
    CustomWidget *pens = m_menu->popup(DesktopClassicMenu::PensPopup);
    QTRY_VERIFY(pens->isVisible());
    click(pens->findChild<CustomWidget *>(QStringLiteral("Soft Brush")));
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PAINT_BRUSH);
    // The brush has parameters of its own; had it taken over the pencil's, its alpha would be 0
    // here.
    QVERIFY(tools->currentParams().strokeColor.alpha() > 0);
    click(pens->findChild<CustomWidget *>(QStringLiteral("Pencil")));
    QCOMPARE(tools->currentParams().strokeColor, QColor(0, 128, 0, 0));
}

void TestDesktopClassicMenu::fillStartsWithTheStoredColourOrBlack_data()
{
    QTest::addColumn<QColor>("stored");
    QTest::addColumn<QColor>("expected");
    // A settings file without the key stores "no fill"; the fill tool then paints black.
    QTest::newRow("no fill stored") << QColor() << QColor(Qt::black);
    QTest::newRow("red stored") << QColor(Qt::red) << QColor(Qt::red);
}

void TestDesktopClassicMenu::fillStartsWithTheStoredColourOrBlack()
{
    QFETCH(QColor, stored);
    QFETCH(QColor, expected);
    // Has to precede makeMenu(), because the menu takes the stored colour while it is being made.
    Settings::instance()->fillColor = stored;
    makeMenu(QRect(0, 0, 1920, 1300));
    // Put back at once, before any check can end the case early. It also shows that the menu holds
    // on to the colour it started with: the "red stored" row still expects red.
    Settings::instance()->fillColor = QColor(Qt::black);

    click(m_menu->item(QStringLiteral("Fill")));
    ToolSelection *tools = ToolSelection::instance();
    QCOMPARE(tools->currentTool(), ToolSelection::T_FILL);
    QCOMPARE(tools->currentParams().fillColor, expected);
    click(m_menu->item(QStringLiteral("Property")));
    CustomWidget *popup = m_menu->popup(DesktopClassicMenu::SettingsPopup);
    QTRY_VERIFY(popup->isVisible());
    // Found by objectName() inside the pop-up; the swatch must show the same colour the tool
    // paints with, also when none was stored.
    auto *swatch = popup->findChild<CustomWidget *>(QStringLiteral("settingsColorWidget"));
    QVERIFY(swatch);
    QCOMPARE(swatch->backgroundColor(), expected);
}

void TestDesktopClassicMenu::pageEraserLeavesTheEraserChecked()
{
    makeMenu(QRect(0, 0, 1920, 1040));
    ToolSelection *tools = ToolSelection::instance();
    QSignalSpy cleared(tools, &ToolSelection::clearPage);
    click(m_menu->item(QStringLiteral("Eraser")));
    CustomWidget *popup = m_menu->popup(DesktopClassicMenu::EraserPopup);
    QTRY_VERIFY(popup->isVisible());
    // The width the eraser starts with; it makes the change to 40 by "Big" visible.
    QCOMPARE(tools->currentParams().width, 10);

    CustomWidget *big = popup->findChild<CustomWidget *>(QStringLiteral("Big"));
    click(big);
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
    QCOMPARE(tools->currentParams().width, 40);
    // An action and not an eraser size: it asks for the page to be cleared and leaves the tool,
    // and the check on "Big", alone.
    click(popup->findChild<CustomWidget *>(QStringLiteral("Page Eraser")));
    QCOMPARE(cleared.count(), 1);
    QVERIFY(big->isChecked());
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
}

void TestDesktopClassicMenu::columnChecksTheCurrentToolsItem_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("checked");
    QTest::newRow("pen") << int(ToolSelection::T_PEN_CHINESE_BRUSH) << "Pens";
    QTest::newRow("dotted line") << int(ToolSelection::T_LINE_DOT) << "Line";
    QTest::newRow("scratch brush") << int(ToolSelection::T_ERASER_SCRATCHCARD) << "Scratch Card";
    QTest::newRow("roam") << int(ToolSelection::T_CRUISE) << "Roam";
    // An empty name means that no item at all may be checked. That holds here although the menu
    // has an item called "Border Fill".
    QTest::newRow("border fill") << int(ToolSelection::T_FILL_BORDER) << "";
    QTest::newRow("point to point") << int(ToolSelection::T_PEN_POINT2POINT) << "";
    QTest::newRow("magic pencil") << int(ToolSelection::T_SHAPE_FREE) << "";
}

void TestDesktopClassicMenu::columnChecksTheCurrentToolsItem()
{
    QFETCH(int, tool);
    QFETCH(QString, checked);
    makeMenu(QRect(0, 0, 1920, 1040));
    // A new menu starts with "Select" checked whatever tool the previous row left behind. The rows
    // that expect nothing thus also prove that this check is taken away.
    QVERIFY(m_menu->item(QStringLiteral("Select"))->isChecked());
    ToolSelection::instance()->setCurrentTool(static_cast<ToolSelection::Tools>(tool));
    QStringList checkedItems;
    // Goes through all items, those inside "More..." included, so a second checked item would be
    // noticed wherever it stands.
    for (CustomWidget *item : m_menu->items()) {
        if (item->isChecked())
            checkedItems << item->property("name").toString();
    }
    QCOMPARE(checkedItems, checked.isEmpty() ? QStringList() : QStringList{checked});
}

void TestDesktopClassicMenu::externalAppsAreCountedByName()
{
    Settings *settings = Settings::instance();
    settings->customToolsName = QStringList{QStringLiteral("Editor"), QStringLiteral("Viewer")};
    QPixmap icon(40, 40);
    icon.fill(Qt::red);
    // A second picture that did not decode leaves a shorter picture list.
    settings->customToolsPixmap = {icon};
    settings->customToolsDescription = QStringList{QStringLiteral("/nonexistent/editor~;~;~;"),
                                                   QStringLiteral("/nonexistent/viewer~;~;~;")};
    makeMenu(QRect(0, 0, 1920, 1040));
    CustomWidget *popup = m_menu->popup(DesktopClassicMenu::ExternalAppsPopup);
    QList<CustomWidget *> entries;
    // children() also returns the pop-up's layout; the cast leaves only the entries.
    for (QObject *child : popup->children()) {
        if (auto *widget = qobject_cast<CustomWidget *>(child))
            entries << widget;
    }
    QCOMPARE(names(entries), settings->customToolsName);
    // "Viewer" is at index 1, past the end of the one-picture list, and so gets the general icon.
    auto *viewerIcon = entries.at(1)->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    QCOMPARE(viewerIcon->iconPath(),
             QStringLiteral(":/icons/icons/classicMenu/customToolsIcon.png"));
    // Two rows of 44 pixels at scale 1.0: the height follows the two names, not the single
    // picture.
    QCOMPARE(popup->height(), 2 * popup->layout()->spacing() + 2 * 44);
}

void TestDesktopClassicMenu::toolTipsAreTranslatedAndNamesStay_data()
{
    // -1: an item of the column itself, found by its name.
    QTest::addColumn<int>("popup");
    QTest::addColumn<QString>("name");
    QTest::newRow("column item") << -1 << "Select";
    QTest::newRow("application mode") << -1 << "Application Mode";
    QTest::newRow("close application") << -1 << "Close Application";
    QTest::newRow("pen") << int(DesktopClassicMenu::PensPopup) << "Pencil";
    QTest::newRow("maths tool") << int(DesktopClassicMenu::MathPopup) << "Protractor180360";
    QTest::newRow("screen tool") << int(DesktopClassicMenu::OthersPopup) << "Exhibition Stand";
}

// The teacher reads the items in the chosen language; their English names stay their keys,
// and an external application keeps the name the teacher gave it.
void TestDesktopClassicMenu::toolTipsAreTranslatedAndNamesStay()
{
    QFETCH(int, popup);
    QFETCH(QString, name);
    Settings *settings = Settings::instance();
    // Without this the menu would have no "Close Application" item, and that row would find
    // nothing.
    settings->startInDesktopMode = true;
    settings->customToolsName = QStringList{QStringLiteral("Editor")};
    // Installed before makeMenu(), so the texts are already translated when the items are built.
    InstalledTranslator language;
    makeMenu(QRect(0, 0, 1920, 1040));

    CustomWidget *item = popup < 0 ? m_menu->item(name)
                                   : m_menu->popup(DesktopClassicMenu::Popup(popup))
                                             ->findChild<CustomWidget *>(name);
    QVERIFY2(item, qPrintable(name));
    // For "Select" the tool tip must read "<Select>" while the name property stays "Select";
    // item() and findChild() depend on that fixed name.
    QCOMPARE(item->toolTip(), QLatin1Char('<') + name + QLatin1Char('>'));
    QCOMPARE(item->property("name").toString(), name);

    CustomWidget *apps = m_menu->popup(DesktopClassicMenu::ExternalAppsPopup);
    // Direct children only, because an entry contains further CustomWidgets, its icon for one.
    const QList<CustomWidget *> entries
            = apps->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(entries.size(), 1);
    // No angle brackets: the name given by the user does not pass through the translator.
    QCOMPARE(entries.first()->toolTip(), QStringLiteral("Editor"));
}

void TestDesktopClassicMenu::backgroundFromAFileThatIsNoPicture()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The suffix promises a picture, but the content cannot be decoded. Closing the file makes
    // sure that the bytes are on disk before the menu reads it.
    file.write("not a picture");
    file.close();
    ToolSelection *tools = ToolSelection::instance();
    PageBackground before;
    before.color = Qt::yellow;
    // Set before the spy below exists, so this change is not counted. Yellow serves to show that
    // the background stays untouched.
    tools->setPageBackground(before);

    makeMenu(QRect(0, 0, 1920, 1040));
    // "Insert" is the first item of the More pop-up on this screen.
    click(m_menu->item(QStringLiteral("More...")));
    QTRY_VERIFY(m_menu->moreDialog()->isVisible());
    click(m_menu->item(QStringLiteral("Insert")));
    CustomWidget *popup = m_menu->popup(DesktopClassicMenu::InsertPopup);
    QTRY_VERIFY(popup->isVisible());
    QSignalSpy changed(tools, &ToolSelection::sceneBgChanged);
    LogCapture log;
    bool answered = false;
    // Typed into the name field as a teacher does: a focused field ignores selectFile().
    FileDialogAnswer::chooseNext(this, path, [&answered](QFileDialog *) { answered = true; });
    click(popup->findChild<CustomWidget *>(QStringLiteral("Background Image")));
    QTRY_VERIFY(answered);
    // The file is read on a worker; its refusal comes when the read ends.
    QTRY_VERIFY(log.contains(QStringLiteral("Background image not set")));
    // Means something only after the log line above: before the read has ended, the count would be
    // zero in any case.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(tools->pageBackground().color, QColor(Qt::yellow));
}

void TestDesktopClassicMenu::replacedMenuTakesItsPopupsAlong()
{
    makeMenu(QRect(0, 0, 1920, 1040));
    // The pop-ups are children of the host and siblings of the menu, so Qt's tree does not delete
    // them along with it. More than one child shows that there is something to take along.
    QVERIFY(m_host->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly).size() > 1);
    delete m_menu;
    m_menu = nullptr;
    // Objects given to deleteLater() go only when their event is delivered, so it is delivered
    // here by hand before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_host->findChildren<CustomWidget *>().isEmpty());
}

void TestDesktopClassicMenu::screenCaptureHidesTheMenuUntilTheToolCloses()
{
    makeMenu(QRect(0, 0, 1920, 1040));
    // Shown twice, the menu still answers the screenshot tool's return once.
    m_menu->showMenu();
    ToolSelection *tools = ToolSelection::instance();
    QSignalSpy screenshot(tools, &ToolSelection::showScreenshot);
    QSignalSpy appMode(Settings::instance(), &Settings::switchToAppMode);
    click(m_menu->item(QStringLiteral("More...")));
    QTRY_VERIFY(m_menu->moreDialog()->isVisible());
    click(m_menu->item(QStringLiteral("Screen Capture")));
    QCOMPARE(screenshot.count(), 1);
    QCOMPARE(tools->currentTool(), ToolSelection::T_NONE);
    QVERIFY(!m_menu->isVisible());
    QVERIFY(!m_menu->moreDialog()->isVisible());

    // Started after both calls of showMenu(), so the single line expected below comes from the
    // tool's return. Two would mean that the menu answers the signal twice.
    LogCapture log;
    emit tools->showDesktopMenu();
    QVERIFY(m_menu->isVisible());
    QCOMPARE(log.lines.filter(QStringLiteral("Moving classic desktop menu to:")).size(), 1);

    // Leaving for the application window ends that: the tool's return no longer shows it.
    click(m_menu->item(QStringLiteral("Application Mode")));
    QCOMPARE(appMode.count(), 1);
    // The click above only asks for the change of mode, so the case hides the menu itself. A menu
    // that still listened would show again on the signal that follows.
    m_menu->hide();
    emit tools->showDesktopMenu();
    QVERIFY(!m_menu->isVisible());
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included here,
// after the definition.
TAVRIN_TEST_MAIN(TestDesktopClassicMenu)
#include "tst_desktopclassicmenu.moc"
