// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "tooldialogrig.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "widgets/dialogs/aboutdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

namespace {
using ToolDialogRig::click;
using ToolDialogRig::settle;

// Drives the home menu and its Save As panel with real clicks and checks which request reaches
// Settings, where the two stand and when they close. init() gives each test row a new window with
// a menu and a text field to take the focus; cleanup() destroys it and restores the shared
// settings. Tests open the menu with openMenu(), and the panel with openPanel() after it. A
// Requests object made at that point counts the signals sent from then on. This list holds the
// object names of the entries from top to bottom.
const QStringList kItems = {QStringLiteral("buttonNew"),     QStringLiteral("buttonOpen"),
                            QStringLiteral("buttonSave"),    QStringLiteral("buttonSaveAs"),
                            QStringLiteral("buttonPrint"),   QStringLiteral("buttonSettings"),
                            QStringLiteral("buttonMessage"), QStringLiteral("buttonAbout"),
                            QStringLiteral("buttonExit")};

// Every request the dialog can send to the main window, counted by name.
class Requests
{
public:
    // Counting starts with construction, so a test makes this object after the set-up whose
    // signals should not count.
    Requests()
    {
        Settings *s = Settings::instance();
        add(QStringLiteral("newDocument"), new QSignalSpy(s, &Settings::newDocument));
        add(QStringLiteral("open"), new QSignalSpy(s, &Settings::open));
        add(QStringLiteral("save"), new QSignalSpy(s, &Settings::save));
        add(QStringLiteral("quickSave"), new QSignalSpy(s, &Settings::quickSave));
        add(QStringLiteral("saveAsPdf"), new QSignalSpy(s, &Settings::saveAsPdf));
        add(QStringLiteral("saveAsPicture"), new QSignalSpy(s, &Settings::saveAsPicture));
        add(QStringLiteral("saveAsPptx"), new QSignalSpy(s, &Settings::saveAsPptx));
        add(QStringLiteral("print"), new QSignalSpy(s, &Settings::print));
        add(QStringLiteral("printCurrent"), new QSignalSpy(s, &Settings::printCurrent));
        add(QStringLiteral("settings"), new QSignalSpy(s, &Settings::settings));
    }

    // Names of the requests sent, each once per time it was sent.
    QStringList sent() const
    {
        // Names come out in the order the spies were added, not the order of sending: settings
        // sent first and newDocument second still reads newDocument, settings.
        QStringList names;
        for (auto it = m_spies.cbegin(); it != m_spies.cend(); ++it)
            for (int i = 0; i < it->second->count(); ++i)
                names << it->first;
        return names;
    }

    // The spy stays owned by this object. An unknown name gives null, so callers must pass one of
    // the names added above.
    QSignalSpy *spy(const QString &name) const
    {
        for (const auto &entry : m_spies)
            if (entry.first == name)
                return entry.second.get();
        return nullptr;
    }

private:
    // Takes ownership of the spy.
    void add(const QString &name, QSignalSpy *spy) { m_spies.emplace_back(name, spy); }
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};
} // namespace

class TestModernDialogHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemsFollowTheInterfaceScale_data();
    void itemsFollowTheInterfaceScale();
    void entriesCloseTheMenuAndSendOneRequest_data();
    void entriesCloseTheMenuAndSendOneRequest();
    void saveAsPanelStandsBesideTheButtons_data();
    void saveAsPanelStandsBesideTheButtons();
    void saveAsItemTogglesThePanel();
    void panelFocusLossDecidesForTheMenu();
    void blockedMenuKeepsOnlyTheApplicationEntries();
    void exitClosesEveryWindowWithoutHidingTheMenu();

private:
    // The panel is a child of the window and not of the menu, so this search does not reach its
    // buttons; panelButton() does. A name that is not found gives null.
    CustomWidget *item(const QString &name) const
    {
        return m_dialog->findChild<CustomWidget *>(name);
    }
    CustomWidget *panelButton(const QString &name) const
    {
        // The panel does not exist until the Save As entry has first opened it, so openPanel() has
        // to come before this.
        return m_dialog->saveAsPanel()->findChild<CustomWidget *>(name);
    }
    void openMenu(const QPoint &at = QPoint(300, 100))
    {
        m_dialog->move(at);
        m_dialog->showWidget(false, true);
        settle(m_dialog);
        // The focus tests watch the menu lose the focus, so it must have it before they go on.
        QTRY_VERIFY(m_dialog->hasFocus());
    }
    void openPanel()
    {
        // The entry is a toggle: call this with the menu open and the panel closed, or the click
        // closes the panel instead.
        click(item(QStringLiteral("buttonSaveAs")));
        QVERIFY(m_dialog->saveAsPanel());
        settle(m_dialog->saveAsPanel());
        QVERIFY(m_dialog->saveAsPanel()->isVisible());
        QTRY_VERIFY(m_dialog->saveAsPanel()->hasFocus());
    }

    // Owns the board and the menu as child widgets. The two raw pointers below are valid from
    // init() until cleanup() resets the window.
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_board = nullptr;
    ModernDialogHome *m_dialog = nullptr;
};

void TestModernDialogHome::initTestCase()
{
    // The main window makes the hub before any menu; it outlives every test window here.
    MessageHubForm::instance(nullptr)->hide();
}

void TestModernDialogHome::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1280, 800);
    // Stands for the board: something outside the menu that takes the focus.
    m_board = new QLineEdit(m_window.get());
    m_board->setGeometry(900, 600, 200, 30);
    m_dialog = new ModernDialogHome(m_window.get());
    // Hidden explicitly, because showing a parent also shows the children that were not hidden by
    // a call.
    m_dialog->hide();
    m_window->show();
    m_window->activateWindow();
    // A widget gets the keyboard focus only in the active window, and the tests depend on focus
    // changes.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
}

void TestModernDialogHome::cleanup()
{
    // The window goes first and takes the menu with it, so restoring the position and scale no
    // longer touches a live menu.
    m_window.reset();
    MessageHubForm::instance()->hide();
    Settings::instance()->modernMenuPos = MP_BOTTOM;
    if (Settings::instance()->uiScale != 1.0)
        setInterfaceScale(1.0);
}

void TestModernDialogHome::itemsFollowTheInterfaceScale_data()
{
    QTest::addColumn<double>("scale");
    // True means the menu is constructed with the scale already set; false means an existing menu
    // has to follow a change.
    QTest::addColumn<bool>("builtAtScale");
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<int>("textPixels");
    QTest::addColumn<int>("textLeft");
    QTest::addColumn<QRect>("messagePicture");

    QTest::newRow("scale 1") << 1.0 << true << QSize(234, 45) << 22 << 12 << QRect(198, 11, 24, 24);
    // Not every value is twice that of scale 1: the text goes from 22 to 45 and the picture from
    // 24 to 49, while the other numbers double exactly.
    QTest::newRow("built at scale 2")
            << 2.0 << true << QSize(468, 90) << 45 << 24 << QRect(396, 22, 49, 49);
    QTest::newRow("changed to scale 2")
            << 2.0 << false << QSize(468, 90) << 45 << 24 << QRect(396, 22, 49, 49);
}

void TestModernDialogHome::itemsFollowTheInterfaceScale()
{
    QFETCH(double, scale);
    QFETCH(bool, builtAtScale);
    QFETCH(QSize, itemSize);
    QFETCH(int, textPixels);
    QFETCH(int, textLeft);
    QFETCH(QRect, messagePicture);

    // The menu from init() was built at scale 1, so it is replaced after the scale is set.
    // Deleting it also removes it from the window's children, so the window will not delete it
    // again. The row for scale 1 takes neither branch.
    if (builtAtScale && scale != 1.0) {
        setInterfaceScale(scale);
        delete m_dialog;
        m_dialog = new ModernDialogHome(m_window.get());
    } else if (!builtAtScale) {
        setInterfaceScale(scale);
    }
    openMenu(QPoint(10, 10));

    // Runs parallel to kItems: the loop below pairs name and caption by index, so both lists must
    // keep the same order and length.
    const QStringList texts
            = {QStringLiteral("New"),      QStringLiteral("Open"),  QStringLiteral("Save"),
               QStringLiteral("Save As"),  QStringLiteral("Print"), QStringLiteral("Settings"),
               QStringLiteral("Messages"), QStringLiteral("About"), QStringLiteral("Exit")};
    // Below zero, so that a first entry at y = 0 still passes the comparison.
    int previousY = -1;
    for (int i = 0; i < kItems.size(); ++i) {
        CustomWidget *entry = item(kItems.at(i));
        QVERIFY2(entry, qPrintable(kItems.at(i)));
        QCOMPARE(entry->size(), itemSize);
        QCOMPARE(entry->text(), texts.at(i));
        QCOMPARE(entry->textPixelSize(), textPixels);
        QCOMPARE(entry->findChild<QLabel *>()->x(), textLeft);
        // One below the other, in the order of the list.
        QVERIFY(entry->y() > previousY);
        previousY = entry->y();
    }

    CustomWidget *messages = item(QStringLiteral("buttonMessage"));
    // findChildren() leaves out the entry itself, and the caption is a QLabel, so the picture is
    // the one match.
    QList<CustomWidget *> pictures = messages->findChildren<CustomWidget *>();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first()->geometry(), messagePicture);

    // The menu is as wide as its button block and shows one pointer band under it.
    const QWidget *buttons = m_dialog->findChild<QWidget *>(QStringLiteral("widgetButtons"));
    const QWidget *pointer = m_dialog->findChild<QWidget *>(QStringLiteral("widgetArrowBottom"));
    QVERIFY(pointer->isVisible());
    QVERIFY(!m_dialog->findChild<QWidget *>(QStringLiteral("widgetArrowTop"))->isVisible());
    // The hidden upper band takes no room: at scale 1 the height is 503 + 15 = 518 and the button
    // block starts at 0.
    QCOMPARE(m_dialog->size(), QSize(buttons->width(), buttons->height() + pointer->height()));
    QCOMPARE(pointer->height(), int(15 * scale));
    QCOMPARE(buttons->y(), 0);
}

void TestModernDialogHome::entriesCloseTheMenuAndSendOneRequest_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("onPanel");
    QTest::addColumn<QString>("request");

    QTest::newRow("New") << QStringLiteral("buttonNew") << false << QStringLiteral("newDocument");
    QTest::newRow("Open") << QStringLiteral("buttonOpen") << false << QStringLiteral("open");
    // The Save entry sends quickSave; the plain save request comes from the panel's native button,
    // in a row below.
    QTest::newRow("Save") << QStringLiteral("buttonSave") << false << QStringLiteral("quickSave");
    QTest::newRow("Print") << QStringLiteral("buttonPrint") << false << QStringLiteral("print");
    QTest::newRow("Settings") << QStringLiteral("buttonSettings") << false
                              << QStringLiteral("settings");
    QTest::newRow("picture") << QStringLiteral("buttonSaveAsPicture") << true
                             << QStringLiteral("saveAsPicture");
    QTest::newRow("native") << QStringLiteral("buttonSaveAsUlvek") << true
                            << QStringLiteral("save");
    QTest::newRow("PDF") << QStringLiteral("buttonSaveAsPdf") << true
                         << QStringLiteral("saveAsPdf");
    QTest::newRow("PPTX") << QStringLiteral("buttonSaveAsPptx") << true
                          << QStringLiteral("saveAsPptx");
}

void TestModernDialogHome::entriesCloseTheMenuAndSendOneRequest()
{
    QFETCH(QString, entry);
    QFETCH(bool, onPanel);
    QFETCH(QString, request);

    openMenu();
    if (onPanel) {
        openPanel();
        // With auto-hide on, the menu would close as soon as the panel took the focus. It has to
        // be on again once both are closed, which is checked further down.
        QVERIFY(!m_dialog->isAutoHide());
        QVERIFY(item(QStringLiteral("buttonSaveAs"))->isChecked());
    }
    Requests requests;
    click(onPanel ? panelButton(entry) : item(entry));

    QTRY_VERIFY(m_dialog->isHidden());
    if (onPanel) {
        QTRY_VERIFY(m_dialog->saveAsPanel()->isHidden());
        QVERIFY(!item(QStringLiteral("buttonSaveAs"))->isChecked());
    }
    QVERIFY(m_dialog->isAutoHide());
    // Comparing the whole list catches a missing request, a repeated one and a wrong one sent
    // besides.
    QCOMPARE(requests.sent(), QStringList{request});
    // The request carries a flag as its first argument, and the menu must send it as false.
    if (request == QLatin1String("print"))
        QCOMPARE(requests.spy(request)->first().first().toBool(), false);
}

void TestModernDialogHome::saveAsPanelStandsBesideTheButtons_data()
{
    QTest::addColumn<int>("menuPos");
    QTest::addColumn<QRect>("panel");

    // The menu at (300, 100) is 250 x 518: a 503-px button block and a 15-px pointer band.
    QTest::newRow("bottom") << int(MP_BOTTOM) << QRect(549, 100, 100, 503);
    // With the band above the buttons, the block and the panel start 15 pixels lower, at 115.
    QTest::newRow("top") << int(MP_TOP) << QRect(549, 115, 100, 503);
    QTest::newRow("left") << int(MP_LEFT) << QRect(549, 115, 100, 503);
    // The panel ends where the menu begins: 200 + 100 = 300.
    QTest::newRow("right") << int(MP_RIGHT) << QRect(200, 115, 100, 503);
}

void TestModernDialogHome::saveAsPanelStandsBesideTheButtons()
{
    QFETCH(int, menuPos);
    QFETCH(QRect, panel);

    Settings::instance()->modernMenuPos = menuPos;
    // Only a bottom bar has the pointer band under the buttons; the other three positions put it
    // above. Position and arrow are both set before the menu opens.
    m_dialog->setArrowDown(menuPos == MP_BOTTOM);
    openMenu();
    QCOMPARE(m_dialog->geometry(), QRect(300, 100, 250, 518));
    openPanel();

    CustomWidget *shown = m_dialog->saveAsPanel();
    // As a child of the window, the panel can lie outside the menu's rectangle without being
    // clipped.
    QCOMPARE(shown->parentWidget(), m_window.get());
    // At least 100 px wide: a caption wider than a 70-px button at the reading size widens
    // the buttons and the panel with them; beside a bar at the right it grows to the left.
    const int width = shown->width();
    QVERIFY(width >= panel.width());
    // QRect::right() is x + width - 1, so the added 1 gives the edge at 300. A panel 120 wide
    // would then start at 180 and still end at the menu.
    const QRect expected(menuPos == MP_RIGHT ? panel.right() + 1 - width : panel.x(), panel.y(),
                         width, panel.height());
    QCOMPARE(shown->geometry(), expected);
    QCOMPARE(shown->backgroundColor(), QColor(30, 32, 37));
    // Four 70-px high buttons of one width, 10 px apart, centred in the panel both ways.
    const QStringList buttons
            = {QStringLiteral("buttonSaveAsPicture"), QStringLiteral("buttonSaveAsUlvek"),
               QStringLiteral("buttonSaveAsPdf"), QStringLiteral("buttonSaveAsPptx")};
    const int buttonWidth = panelButton(buttons.constFirst())->width();
    QVERIFY(buttonWidth >= 70);
    // Four buttons and three gaps take 4 * 70 + 3 * 10 = 310 of the 503 pixels, which leaves 96
    // above after integer division. Tops are 80 apart: 96, 176, 256, 336. In a panel 100 wide, a
    // button of 70 starts at x = 15.
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(panelButton(buttons.at(i))->geometry(),
                 QRect((width - buttonWidth) / 2, 96 + i * 80, buttonWidth, 70));
    QVERIFY(m_dialog->isVisible());
}

void TestModernDialogHome::saveAsItemTogglesThePanel()
{
    openMenu();
    openPanel();
    CustomWidget *saveAs = item(QStringLiteral("buttonSaveAs"));
    QVERIFY(saveAs->isChecked());

    // The panel gives the focus back to the menu, which it lies beside.
    QCursor::setPos(saveAs->mapToGlobal(saveAs->rect().center()));
    click(saveAs);
    QTRY_VERIFY(m_dialog->saveAsPanel()->isHidden());
    QVERIFY(!saveAs->isChecked());
    QVERIFY(m_dialog->isVisible());
    // Closing the panel has to switch auto-hide back on, or the menu would stay open at its next
    // loss of focus.
    QVERIFY(m_dialog->isAutoHide());

    // At once, not only after some fade has run its course.
    openPanel();
    QVERIFY(m_dialog->isVisible());
}

void TestModernDialogHome::panelFocusLossDecidesForTheMenu()
{
    openMenu();
    openPanel();
    // The menu lost the focus to its panel and stays open.
    QVERIFY(!m_dialog->hasFocus());
    QVERIFY(m_dialog->isVisible());
    CustomWidget *panel = m_dialog->saveAsPanel();

    // The pointer is over the menu when the panel loses the focus: the menu takes it back.
    QCursor::setPos(m_dialog->mapToGlobal(QPoint(100, 200)));
    // The focus leaves both the menu and the panel here; the pointer must already be in place,
    // since its position decides what the menu does.
    m_board->setFocus();
    QTRY_VERIFY(panel->isHidden());
    QTRY_VERIFY(m_dialog->hasFocus());
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_dialog->isAutoHide());

    // The pointer is on the board: both close.
    openPanel();
    // Moved before the focus, as above; this time it lies outside the menu, so the menu does not
    // take the focus back.
    QCursor::setPos(m_board->mapToGlobal(QPoint(5, 5)));
    m_board->setFocus();
    QTRY_VERIFY(panel->isHidden());
    QTRY_VERIFY(m_dialog->isHidden());
    QVERIFY(m_dialog->isAutoHide());
}

void TestModernDialogHome::blockedMenuKeepsOnlyTheApplicationEntries()
{
    // Cuts off the document entries, while Settings, Messages, About and Exit go on answering.
    m_dialog->disconnectItems();
    openMenu();
    Requests requests;
    for (const QString &name :
         {QStringLiteral("buttonNew"), QStringLiteral("buttonOpen"), QStringLiteral("buttonSave"),
          QStringLiteral("buttonSaveAs"), QStringLiteral("buttonPrint")})
        click(item(name));
    // Lets queued events run, so that a request or a fade set off late would show up in the checks
    // below.
    QCoreApplication::processEvents();
    QVERIFY(requests.sent().isEmpty());
    QVERIFY(m_dialog->isVisible());
    // The blocked Save As entry must not even create the panel, so the pointer is still null.
    QVERIFY(!m_dialog->saveAsPanel());

    click(item(QStringLiteral("buttonSettings")));
    QCOMPARE(requests.sent(), QStringList{QStringLiteral("settings")});
    QTRY_VERIFY(m_dialog->isHidden());

    // The Home button opens the menu again right after it closed.
    openMenu();
    click(item(QStringLiteral("buttonMessage")));
    QTRY_VERIFY(MessageHubForm::instance()->isVisible());
    QVERIFY(item(QStringLiteral("buttonMessage"))->isChecked());
    QTRY_VERIFY(m_dialog->isHidden());
    MessageHubForm::instance()->hide();
    // The check mark follows the hub's visibility and goes at once when the hub hides, so there is
    // no waiting here.
    QVERIFY(!item(QStringLiteral("buttonMessage"))->isChecked());

    openMenu();
    click(item(QStringLiteral("buttonAbout")));
    AboutDialog *about = m_window->findChild<AboutDialog *>();
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    QTRY_VERIFY(m_dialog->isHidden());

    // Connected again, the document entries answer once each.
    m_dialog->connectItems();
    // The second call is deliberate: if it connected the entries twice, the click below would send
    // newDocument two times.
    m_dialog->connectItems();
    openMenu();
    click(item(QStringLiteral("buttonNew")));
    // The spies have counted since the start of the test, so the settings request from the earlier
    // click is still listed. It comes second because of the order in which the spies were added.
    QCOMPARE(requests.sent(),
             (QStringList{QStringLiteral("newDocument"), QStringLiteral("settings")}));
}

void TestModernDialogHome::exitClosesEveryWindowWithoutHidingTheMenu()
{
    m_dialog->disconnectItems();
    openMenu();
    click(item(QStringLiteral("buttonExit")));
    QTRY_VERIFY(!m_window->isVisible());
    // isHidden() tells whether the widget itself was hidden, not whether it can be seen. The menu
    // vanished with its closed window, so it is no longer visible, yet it must not have been
    // hidden by a call of its own.
    QVERIFY(!m_dialog->isHidden());
}

TAVRIN_TEST_MAIN(TestModernDialogHome)
#include "tst_moderndialoghome.moc"
