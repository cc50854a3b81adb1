/*
 * Checks which rows the edit menu shows for a selection and which signals its rows and buttons
 * send. The menu works from a list of object types, so the tests need neither a page nor a
 * controller. Desktop mode, interface scale and speech support are global settings that shape the
 * rows, so tests set them before building a menu and cleanup() puts them back. Rows are found by
 * caption, and clicks are sent to the real row widgets.
 */
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "ocr_speech/texttospeech.h"

#include <QSignalSpy>

namespace {
// Used as a whole for selections where no marker may be offered.
const QStringList kMarkers
        = {QStringLiteral("Centre"), QStringLiteral("Radius"), QStringLiteral("Inscribed Circle")};

// Tests isHidden() and not isVisible(), because a child widget counts as visible only once its
// window is shown, and several tests never show the menu.
QStringList shownCaptions(const EditMenu &menu)
{
    QStringList captions;
    for (EditMenuEntry *row : menu.entries()) {
        if (!row->isHidden())
            captions.append(row->caption());
    }
    return captions;
}

// Finds hidden rows too and returns the first match, or a null pointer when no row has the
// caption. A misspelt caption therefore hands a null widget to the click that uses it.
EditMenuEntry *row(const EditMenu &menu, const QString &caption)
{
    for (EditMenuEntry *entry : menu.entries()) {
        if (entry->caption() == caption)
            return entry;
    }
    return nullptr;
}
} // namespace

class TestEditMenu : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void onePictureListsItsCommandsInOrder();
    void rowsFollowTheSelection_data();
    void rowsFollowTheSelection();
    void orderListStaysOpenForStackingCommands();
    void otherCommandsGoBackToTheColumn();
    void followsTheInterfaceScale();
};

// Runs after each test, failed ones included, so a changed setting does not reach the next menu.
void TestEditMenu::cleanup()
{
    Settings *settings = Settings::instance();
    settings->desktopModeActive = false;
    settings->uiScale = 1.0;
    TextToSpeech::setAvailable(false);
}

void TestEditMenu::onePictureListsItsCommandsInOrder()
{
    EditMenu menu;
    menu.updateEntries({ToolSelection::T_IMAGE});
    // The whole list is compared, so an extra, missing or moved row fails. The heading is a row as
    // well and comes first.
    QCOMPARE(shownCaptions(menu),
             (QStringList{"Edit Menu", "Order", "Edit Hyperlink", "Lock", "Replay", "Cut", "Clone",
                          "Flip", "Mirrored", "Export", "Set As Background", "Animation", "Copy",
                          "Infinite Clone", "Show Property Editor", "Image OCR", "Image Slice"}));
}

void TestEditMenu::rowsFollowTheSelection_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<bool>("speech");
    // Both caption columns name only the rows that matter for the case; rows listed in neither are
    // not checked.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const int circle = ToolSelection::T_SHAPE_CIRCLE;
    const int text = ToolSelection::T_TEXT;
    QTest::newRow("circle") << QList<int>{circle} << false << false
                            << QStringList{"Centre", "Radius"}
                            << QStringList{"Inscribed Circle", "Group"};
    QTest::newRow("triangle") << QList<int>{ToolSelection::T_SHAPE_TRIANGLE} << false << false
                              << QStringList{"Inscribed Circle"} << QStringList{"Centre", "Radius"};
    QTest::newRow("rectangle") << QList<int>{ToolSelection::T_SHAPE_RECTANGLE} << false << false
                               << QStringList() << kMarkers;
    // Two objects offer grouping but lose the rows that need a single object, the circle's markers
    // among them.
    QTest::newRow("circle and text")
            << QList<int>{circle, text} << false << false << QStringList{"Group"}
            << kMarkers
                       + QStringList{"Ungroup", "Export", "Edit Hyperlink", "Show Property Editor"};
    QTest::newRow("one group") << QList<int>{ToolSelection::T_GROUP} << false << false
                               << QStringList{"Ungroup", "Recognize handwriting"}
                               << QStringList{"Group"};
    QTest::newRow("picture in desktop mode")
            << QList<int>{ToolSelection::T_IMAGE} << true << false
            << QStringList{"Copy To Document", "Image OCR"} << QStringList{"Set As Background"};
    QTest::newRow("text, speech") << QList<int>{text} << false << true << QStringList{"Read Aloud"}
                                  << QStringList{"Copy To Document"};
    QTest::newRow("text, no speech")
            << QList<int>{text} << false << false << QStringList() << QStringList{"Read Aloud"};
    // Speech is available here, so it is the second text that removes the reading row.
    QTest::newRow("two texts, speech") << QList<int>{text, text} << false << true
                                       << QStringList{"Group"} << QStringList{"Read Aloud"};
    QTest::newRow("web page") << QList<int>{ToolSelection::T_WEBVIEW} << false << false
                              << QStringList{"Copy", "Clone"}
                              << QStringList{"Cut", "Mirrored", "Lock", "Export", "Animation"};
}

void TestEditMenu::rowsFollowTheSelection()
{
    QFETCH(QList<int>, types);
    QFETCH(bool, desktop);
    QFETCH(bool, speech);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // Set before the menu is built and filled, so the rows are chosen under these settings.
    Settings::instance()->desktopModeActive = desktop;
    TextToSpeech::setAvailable(speech);
    EditMenu menu;
    menu.updateEntries(types);
    const QStringList captions = shownCaptions(menu);
    for (const QString &caption : shown)
        QVERIFY2(captions.contains(caption), qPrintable(caption));
    // The row for the resource bank is added to every case, since none of these selections may
    // show it.
    for (const QString &caption : hidden + QStringList{"Add To Resource Bank"})
        QVERIFY2(!captions.contains(caption), qPrintable(caption));
}

void TestEditMenu::orderListStaysOpenForStackingCommands()
{
    EditMenu menu;
    menu.updateEntries({ToolSelection::T_SHAPE_RECTANGLE});
    menu.show();
    // The clicks below need rows that are really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&menu, kConditionDeadlineMs));
    QSignalSpy chosen(&menu, &EditMenu::clickedMenu);
    QSignalSpy back(&menu, &EditMenu::backToSelectionMenu);

    QTest::mouseClick(row(menu, "Order"), Qt::LeftButton);
    QVERIFY(menu.isOrderMode());
    const QStringList orderList = {"Edit Menu", "Send Item To Back", "Send Item To Bottom",
                                   "Bring Item To Front", "Bring Item To Top"};
    QCOMPARE(shownCaptions(menu), orderList);
    // Opening the order list only switches the rows; it does not count as a chosen command.
    QCOMPARE(chosen.count(), 0);

    QTest::mouseClick(row(menu, "Bring Item To Front"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), int(EditMenu::ME_ITEM_TO_FRONT));
    // A stacking command leaves the list open so that it can be used again, hence no request to go
    // back.
    QCOMPARE(back.count(), 0);
    QCOMPARE(shownCaptions(menu), orderList);

    // Opened again from the column, the menu shows the kept selection's normal list.
    menu.showEntries(false);
    QVERIFY(shownCaptions(menu).contains("Cut"));
    QVERIFY(!shownCaptions(menu).contains("Send Item To Back"));
}

void TestEditMenu::otherCommandsGoBackToTheColumn()
{
    EditMenu menu;
    menu.updateEntries({ToolSelection::T_PEN_PEN});
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu, kConditionDeadlineMs));
    // One shared log for three signals, because separate spies would give counts but not the order
    // between the signals.
    QStringList order;
    connect(&menu, &EditMenu::backToSelectionMenu, &menu, [&order] { order << "back"; });
    connect(&menu, &EditMenu::clickedMenu, &menu,
            [&order](EditMenu::MenuEntry entry) { order << QString::number(entry); });
    connect(&menu, &EditMenu::deleteItemRequest, &menu, [&order] { order << "delete"; });

    QTest::mouseClick(row(menu, "Cut"), Qt::LeftButton);
    QTest::mouseClick(row(menu, "Edit Menu"), Qt::LeftButton);
    QTest::mouseClick(menu.deleteButton(), Qt::LeftButton);
    QTest::mouseClick(menu.backButton(), Qt::LeftButton);
    // Cut first sends the menu back and then reports its command. The heading adds nothing, the
    // delete button reports only the deletion, and the back button only the return.
    QCOMPARE(order, (QStringList{"back", QString::number(EditMenu::ME_CUT), "delete", "back"}));
}

void TestEditMenu::followsTheInterfaceScale()
{
    // Set before the menu exists, so the rows are built at this scale without a call to
    // updateScale().
    Settings::instance()->uiScale = 1.5;
    EditMenu menu;
    for (EditMenuEntry *entry : menu.entries()) {
        QCOMPARE(entry->minMaxSize(), QSize(297, 57));
        // A size of 198 by 38 becomes 297 by 57 at 1.5. The text size of 15 would be 22.5 and is
        // expected as 22, so the fraction is dropped.
        QCOMPARE(entry->textWidget()->textPixelSize(), 22);
    }
    Settings::instance()->uiScale = 1.0;
    // A menu that already exists is told about a new scale through this call, after which the
    // basic sizes must be back exactly.
    menu.updateScale();
    QCOMPARE(menu.entries().first()->minMaxSize(), QSize(198, 38));
    QCOMPARE(menu.entries().first()->textWidget()->textPixelSize(), 15);
}

TAVRIN_TEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
