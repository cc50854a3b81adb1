/*
 * Tests the backgrounds page: which items its six sections list, how the headers open and close
 * them, and what PageBackground a click leaves in the shared ToolSelection. A click on an item
 * goes to the page, which sets the background there; the tests count sceneBgChanged and then read
 * the result back. Colours and the pictures of the grid section are expected at once, whereas
 * templates load in the background and have to be waited for. ToolSelection outlives the page, so
 * init puts a known background into it before each test.
 */
#include "settings_ui/sessionthemes.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "settings_ui/customsessionsubmenubutton.h"
#include "widgets/palettes/colorpaletewidget.h"

#include <QFrame>
#include <QScrollArea>
#include <QSignalSpy>

#include <memory>

namespace {
// Ends in a slash, so the tests add a folder or a file name directly.
const QString kBackgrounds = QStringLiteral(":/bg/icons/SessionTools/Backgrounds/");
}

// The backgrounds page: its sections, and each choice handed to the tool state as the page
// background that the board then puts on the current page.
class TestSessionThemes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnTheSolidColours();
    void sectionsListTheirFolders_data();
    void sectionsListTheirFolders();
    void solidColourGivesAColourOnly();
    void pictureItemsSetTheirFillMode_data();
    void pictureItemsSetTheirFillMode();
    void sameItemTwicePushesTwoChanges();
    void templatesArriveInTheOrderChosen();
    void headersOpenAndCloseTheirSections_data();
    void headersOpenAndCloseTheirSections();
    void rescalesItemsAndHeaders();

private:
    CustomSessionSubmenuButton *header(const QString &name) const
    {
        return page->findChild<CustomSessionSubmenuButton *>(name);
    }
    // Only the direct children of the area count as items. An unknown area gives an empty list, so
    // a wrong name fails on the count and not on a null pointer.
    QList<CustomWidget *> items(const QString &area) const
    {
        QWidget *widget = page->findChild<QWidget *>(area);
        return widget ? widget->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)
                      : QList<CustomWidget *>();
    }
    // Clicks only a closed header, since a click on an open one would close the section. The
    // header must exist under this name.
    void open(const QString &name)
    {
        CustomSessionSubmenuButton *button = header(name);
        if (!button->isChecked())
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }
    // As a person does: the page is scrolled to the item, which is then clicked.
    void click(CustomWidget *item)
    {
        QScrollArea *area = page->findChild<QScrollArea *>();
        // The contents grow when a section opens, on the next layout pass.
        QTRY_VERIFY((area->ensureWidgetVisible(item), !item->visibleRegion().isEmpty()));
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    }

    std::unique_ptr<QWidget> window;
    SessionThemes *page = nullptr;
};

void TestSessionThemes::init()
{
    setInterfaceScale(1.0);
    window = std::make_unique<QWidget>();
    window->resize(420, 700);
    page = new SessionThemes(window.get());
    page->setGeometry(0, 0, 405, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    // A page that already had a picture, so that a colour choice must clear it.
    PageBackground before;
    // Set before a test makes its spy, so this change is not among the ones counted. Both the
    // picture and its path are filled in, as the colour test checks that each of them is cleared.
    before.setPixmap(QPixmap(4, 4));
    before.pixmapPath = QStringLiteral("old.png");
    ToolSelection::instance()->setPageBackground(before);
}

void TestSessionThemes::cleanup()
{
    // Destroying the page first spares it the change of scale. The scale is reset here because a
    // failed check leaves rescalesItemsAndHeaders before its own reset.
    window.reset();
    page = nullptr;
    setInterfaceScale(1.0);
}

void TestSessionThemes::opensOnTheSolidColours()
{
    QStringList captions;
    for (const char *name : {"buttonSolid", "buttonGrid", "buttonSpotShadow", "buttonLine",
                             "buttonPatterned", "buttonMeetings"})
        captions << header(QLatin1String(name))->text();
    QCOMPARE(captions, QStringList({"Solid Colour", "Grid", "Spot Shadow", "Lined", "Patterned",
                                    "Meetings"}));
    QVERIFY(header(QStringLiteral("buttonSolid"))->isChecked());
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("widgetSolid"))->isVisible());
    QVERIFY(page->findChild<QFrame *>(QStringLiteral("lineSolid"))->isVisible());
    // There is no line named after Patterned: that section shares lineMeetings, as the rows of
    // headersOpenAndCloseTheirSections show. isHidden looks at the widget itself, so it proves
    // that each one was hidden and is not merely out of sight.
    for (const char *name :
         {"widgetGrid", "widgetSpotShadow", "widgetLine", "widgetPatterned", "widgetMeetings",
          "lineGrid", "lineSpotShadow", "lineLined", "lineMeetings"})
        QVERIFY2(page->findChild<QWidget *>(QLatin1String(name))->isHidden(), name);

    // Nine rows of four colours, in the palette's order, each 80 x 80.
    const QList<CustomWidget *> colours = items(QStringLiteral("widgetSolid"));
    const QVector<QColor> expected = ColorPaleteWidget::sessionSolidColors();
    QCOMPARE(expected.size(), 36);
    QCOMPARE(colours.size(), 36);
    for (int n = 0; n < colours.size(); ++n) {
        QCOMPARE(colours.at(n)->backgroundColor(), expected.at(n));
        QCOMPARE(colours.at(n)->size(), QSize(80, 80));
        QCOMPARE(colours.at(n)->focusPolicy(), Qt::NoFocus);
    }
    // Two fixed samples, since the loop above compares the page only with the palette: a change to
    // the palette would alter both sides alike. Place 2 lies in the first row, and 35 is the last
    // item, in row 8 and column 3 counted from 0.
    QCOMPARE(colours.at(2)->backgroundColor(), QColor(255, 0, 0));
    QCOMPARE(colours.at(35)->backgroundColor(), QColor(102, 61, 0));
    // Four to a row: the fifth colour starts the second row under the first.
    QCOMPARE(colours.at(4)->x(), colours.at(0)->x());
    QVERIFY(colours.at(4)->y() > colours.at(0)->y());
    QCOMPARE(colours.at(3)->y(), colours.at(0)->y());
}

void TestSessionThemes::sectionsListTheirFolders_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("folder");
    // The number of pictures in the folder, so adding or removing one means changing its row here.
    // For the lined and meetings sections the folder is the one with the miniatures, not the full
    // pictures.
    QTest::addColumn<int>("count");
    QTest::newRow("grid") << "widgetGrid"
                          << "Box" << 43;
    QTest::newRow("spot shadow") << "widgetSpotShadow"
                                 << "Spot" << 30;
    QTest::newRow("lined") << "widgetLine"
                           << "Teaching/miniature" << 15;
    QTest::newRow("patterned") << "widgetPatterned"
                               << "Grain" << 18;
    QTest::newRow("meetings") << "widgetMeetings"
                              << "Meetings/miniature" << 4;
}

void TestSessionThemes::sectionsListTheirFolders()
{
    QFETCH(QString, area);
    QFETCH(QString, folder);
    QFETCH(int, count);
    // No section is opened first, so the items must exist while their area is still hidden.
    const QList<CustomWidget *> list = items(area);
    QCOMPARE(list.size(), count);
    QStringList paths;
    for (CustomWidget *item : list)
        paths << item->iconPath();
    // The folder's own order: names compared as text, without regard to case.
    const QString base = kBackgrounds + folder + QLatin1Char('/');
    QStringList sorted = paths;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(paths, sorted);
    for (const QString &path : paths) {
        QVERIFY2(path.startsWith(base), qPrintable(path));
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }
    // Text order is not number order: "10.png" comes before "2.png", and "1.png" before "10.png"
    // because a dot sorts before a digit. So the place of an item in the list is not the number in
    // its name.
    if (folder == QLatin1String("Box")) {
        QCOMPARE(paths.at(0), base + "0.png");
        QCOMPARE(paths.at(1), base + "1.png");
        QCOMPARE(paths.at(2), base + "10.png");
    }
}

void TestSessionThemes::solidColourGivesAColourOnly()
{
    QSignalSpy changed(ToolSelection::instance(), &ToolSelection::sceneBgChanged);
    click(items(QStringLiteral("widgetSolid")).at(2));
    // No waiting here: a colour needs no loading and must have arrived by the time the click
    // returns.
    QCOMPARE(changed.count(), 1);
    const PageBackground chosen = ToolSelection::instance()->pageBackground();
    QCOMPARE(chosen.color, QColor(255, 0, 0));
    // init left a picture and its path in place, so these two show that the choice replaced the
    // whole background and did not just add a colour to it.
    QVERIFY(chosen.pixmap().isNull());
    QVERIFY(chosen.pixmapPath.isEmpty());
    QCOMPARE(chosen.gradient.type(), QGradient::NoGradient);
    QCOMPARE(chosen.fillMode, PageBackground::TILED);
    // The panel stays: the page asks nothing of it.
    QVERIFY(page->isVisible());
}

void TestSessionThemes::pictureItemsSetTheirFillMode_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("item"); // the item's picture under the backgrounds folder
    // The picture that ends up on the page. It is the item's own file in the grid, spot shadow and
    // patterned sections, and the file of the same name one folder up, outside "miniature", for
    // the lined and meetings sections.
    QTest::addColumn<QString>("applied");
    QTest::addColumn<int>("fillMode");
    const int tiled = PageBackground::TILED;
    const int stretched = PageBackground::STRETCHED;
    QTest::newRow("grid") << "buttonGrid"
                          << "widgetGrid"
                          << "Box/5.png"
                          << "Box/5.png" << tiled;
    QTest::newRow("spot shadow") << "buttonSpotShadow"
                                 << "widgetSpotShadow"
                                 << "Spot/25.png"
                                 << "Spot/25.png" << tiled;
    QTest::newRow("patterned") << "buttonPatterned"
                               << "widgetPatterned"
                               << "Grain/3.png"
                               << "Grain/3.png" << tiled;
    // The lined section is the one with both fill modes, so it has four rows: 0 and 11 are tiled,
    // 5 and 10 stretched. The neighbours 10 and 11 differ, so the mode depends on the single
    // picture and not on the section.
    QTest::newRow("lined, tiled first") << "buttonLine"
                                        << "widgetLine"
                                        << "Teaching/miniature/0.png"
                                        << "Teaching/0.png" << tiled;
    QTest::newRow("lined, tiled") << "buttonLine"
                                  << "widgetLine"
                                  << "Teaching/miniature/11.png"
                                  << "Teaching/11.png" << tiled;
    QTest::newRow("lined, stretched") << "buttonLine"
                                      << "widgetLine"
                                      << "Teaching/miniature/5.png"
                                      << "Teaching/5.png" << stretched;
    QTest::newRow("lined, stretched 10") << "buttonLine"
                                         << "widgetLine"
                                         << "Teaching/miniature/10.png"
                                         << "Teaching/10.png" << stretched;
    QTest::newRow("meeting") << "buttonMeetings"
                             << "widgetMeetings"
                             << "Meetings/miniature/SWOT.png"
                             << "Meetings/SWOT.png" << stretched;
}

void TestSessionThemes::pictureItemsSetTheirFillMode()
{
    QFETCH(QString, header);
    QFETCH(QString, area);
    QFETCH(QString, item);
    QFETCH(QString, applied);
    QFETCH(int, fillMode);
    open(header);
    CustomWidget *target = nullptr;
    // Found by path, because the list is in text order and "5.png" does not stand at place 5.
    for (CustomWidget *candidate : items(area)) {
        if (candidate->iconPath() == kBackgrounds + item)
            target = candidate;
    }
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible());

    QSignalSpy changed(ToolSelection::instance(), &ToolSelection::sceneBgChanged);
    click(target);
    // A template is read off the GUI thread and arrives a moment later.
    QTRY_COMPARE(changed.count(), 1);
    const PageBackground chosen = ToolSelection::instance()->pageBackground();
    QCOMPARE(chosen.pixmapPath, kBackgrounds + applied);
    QCOMPARE(chosen.pixmap().size(), QPixmap(kBackgrounds + applied).size());
    // Needed next to the comparison of sizes: two null pixmaps both measure 0 x 0 and would pass
    // as equal.
    QVERIFY(!chosen.pixmap().isNull());
    QCOMPARE(int(chosen.fillMode), fillMode);
    QVERIFY(!chosen.color.isValid());
    QCOMPARE(chosen.gradient.type(), QGradient::NoGradient);
    // Pins the real size of the meeting templates, which also tells the full picture from its
    // miniature.
    if (header == QLatin1String("buttonMeetings"))
        QCOMPARE(chosen.pixmap().size(), QSize(4000, 2250));
}

void TestSessionThemes::sameItemTwicePushesTwoChanges()
{
    open(QStringLiteral("buttonGrid"));
    CustomWidget *first = items(QStringLiteral("widgetGrid")).at(0);
    QSignalSpy changed(ToolSelection::instance(), &ToolSelection::sceneBgChanged);
    click(first);
    // Choosing the same background again must not be dropped as no change; each click sends its
    // own signal, and both have arrived when the second click returns.
    click(first);
    QCOMPARE(changed.count(), 2);
}

void TestSessionThemes::templatesArriveInTheOrderChosen()
{
    open(QStringLiteral("buttonMeetings"));
    const QList<CustomWidget *> templates = items(QStringLiteral("widgetMeetings"));
    QCOMPARE(templates.size(), 4);
    QStringList applied;
    // The path is noted at each signal, since ToolSelection holds only the latest background and
    // would show just the last of the three. page is the context object, so the connection ends
    // when cleanup destroys it, although ToolSelection lives on.
    connect(ToolSelection::instance(), &ToolSelection::sceneBgChanged, page,
            [&applied]() { applied << ToolSelection::instance()->pageBackground().pixmapPath; });
    // The clicks do not wait for each other, so loads may overlap. The order 3, 0, 3 would expose
    // a template that overtakes an earlier one, and also a repeat that is left out.
    click(templates.at(3));
    click(templates.at(0));
    click(templates.at(3));
    QTRY_COMPARE(applied.size(), 3);
    // Turns the path of an item into the path applied: "Meetings/miniature/SWOT.png" becomes
    // "Meetings/SWOT.png".
    const auto full = [](CustomWidget *item) {
        return item->iconPath().remove(QStringLiteral("/miniature"));
    };
    QCOMPARE(applied,
             QStringList({full(templates.at(3)), full(templates.at(0)), full(templates.at(3))}));
}

void TestSessionThemes::headersOpenAndCloseTheirSections_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("line"); // empty: no line goes with the section
    QTest::newRow("solid") << "buttonSolid"
                           << "widgetSolid"
                           << "lineSolid";
    QTest::newRow("grid") << "buttonGrid"
                          << "widgetGrid"
                          << "lineGrid";
    QTest::newRow("spot shadow") << "buttonSpotShadow"
                                 << "widgetSpotShadow"
                                 << "lineSpotShadow";
    QTest::newRow("lined") << "buttonLine"
                           << "widgetLine"
                           << "lineLined";
    // Patterned controls the line named for the meetings, and the meetings section has no line of
    // its own.
    QTest::newRow("patterned") << "buttonPatterned"
                               << "widgetPatterned"
                               << "lineMeetings";
    QTest::newRow("meetings") << "buttonMeetings"
                              << "widgetMeetings" << QString();
}

void TestSessionThemes::headersOpenAndCloseTheirSections()
{
    QFETCH(QString, header);
    QFETCH(QString, area);
    QFETCH(QString, line);
    CustomSessionSubmenuButton *button = this->header(header);
    QWidget *items = page->findChild<QWidget *>(area);
    // QScrollArea is a QFrame too, so the page's scroll area is in this list as well. That does no
    // harm, as the names shown are only compared before and after a click.
    const QList<QFrame *> lines = page->findChildren<QFrame *>();
    auto visibleLines = [&lines]() {
        QStringList shown;
        for (QFrame *frame : lines) {
            if (!frame->isHidden())
                shown << frame->objectName();
        }
        return shown;
    };
    const bool wasOpen = button->isChecked();
    const QStringList linesBefore = visibleLines();

    // Close first when open, then open, then close: the state follows each click.
    for (int clickCount = 0; clickCount < 3; ++clickCount) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // The state flips with each click, starting from where the section stood. Solid starts
        // open and gives closed, open, closed; Grid starts closed and gives open, closed, open.
        const bool open = (clickCount % 2 == 0) != wasOpen;
        QCOMPARE(button->isChecked(), open);
        QCOMPARE(items->isHidden(), !open);
        if (!line.isEmpty())
            QCOMPARE(page->findChild<QFrame *>(line)->isHidden(), !open);
        // No other line changes.
        QStringList others = visibleLines();
        QStringList expected = linesBefore;
        // The section's own line is checked above and may differ from the start, so it is taken
        // out of both lists before the rest are compared.
        others.removeAll(line);
        expected.removeAll(line);
        QCOMPARE(others, expected);
    }
    // The other sections stay as they were: the headers are independent.
    if (header != QLatin1String("buttonSolid"))
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("widgetSolid"))->isHidden());
}

void TestSessionThemes::rescalesItemsAndHeaders()
{
    open(QStringLiteral("buttonMeetings"));
    // Count and first path are noted before the change, to show that rescaling neither loses,
    // doubles nor reorders the items. The items are looked up again after it, so the test does not
    // depend on the same widgets still being there.
    const int meetingCount = items(QStringLiteral("widgetMeetings")).size();
    const QString firstMeeting = items(QStringLiteral("widgetMeetings")).at(0)->iconPath();
    setInterfaceScale(1.5);
    // 80 x 1.5 = 120, for colours and pictures alike.
    for (CustomWidget *item : items(QStringLiteral("widgetSolid")))
        QCOMPARE(item->size(), QSize(120, 120));
    for (CustomWidget *item : items(QStringLiteral("widgetMeetings")))
        QCOMPARE(item->size(), QSize(120, 120));
    QCOMPARE(header(QStringLiteral("buttonGrid"))->height(), 90);
    QCOMPARE(items(QStringLiteral("widgetMeetings")).size(), meetingCount);
    QCOMPARE(items(QStringLiteral("widgetMeetings")).at(0)->iconPath(), firstMeeting);
    // Going back must give exactly 80 and 60 again, so sizes may not drift through repeated
    // scaling. Grid was never opened in this test, so its items are checked while hidden.
    setInterfaceScale(1.0);
    QCOMPARE(items(QStringLiteral("widgetGrid")).at(0)->size(), QSize(80, 80));
    QCOMPARE(header(QStringLiteral("buttonGrid"))->height(), 60);
}

TAVRIN_TEST_MAIN(TestSessionThemes)
#include "tst_sessionthemes.moc"
