/*
 * Tests the subjects page by itself in a plain window, without the panel around it, so closing the
 * panel is checked only as the hideWidgetRequest signal. The page has three sections, each a
 * header button, an area of tiles and lines that come and go with it, and the tests find these by
 * object name. A click on a header toggles its section; a click on a tile must send one request
 * through the shared ToolSelection. init builds a new page for each test, so each one starts with
 * Maths open and the other two sections closed.
 */
#include "settings_ui/sessionsubjects.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "settings_ui/customsessionsubmenubutton.h"
#include "settings_ui/sessionitemtile.h"
#include "widgets/base/barfit.h"

#include <QFrame>
#include <QSignalSpy>

#include <memory>

// The subjects page: its tiles open the instruments through the tool state and close the
// panel.
class TestSessionSubjects : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnMaths();
    void tileOpensItsInstrumentAndClosesThePanel_data();
    void tileOpensItsInstrumentAndClosesThePanel();
    void unknownTileOnlyClosesThePanel();
    void headersShowTheirTilesAndLines();
    void rescalesTilesAndRefitsCaptions();

private:
    // Takes only the direct children of the area, which must exist under that name. The place in
    // this list is also the tile's id, as opensOnMaths checks.
    QList<SessionItemTile *> tiles(const QString &area) const
    {
        return page->findChild<QWidget *>(area)->findChildren<SessionItemTile *>(
                QString(), Qt::FindDirectChildrenOnly);
    }
    CustomSessionSubmenuButton *header(const QString &name) const
    {
        return page->findChild<CustomSessionSubmenuButton *>(name);
    }
    // isHidden tells whether the line itself was hidden, whereas isVisible would also be false for
    // a line under a hidden parent.
    bool lineHidden(const QString &name) const
    {
        return page->findChild<QFrame *>(name)->isHidden();
    }
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }

    std::unique_ptr<QWidget> window;
    // Owned by window, so it is cleared together with it in cleanup.
    SessionSubjects *page = nullptr;
};

void TestSessionSubjects::init()
{
    setInterfaceScale(1.0);
    window = std::make_unique<QWidget>();
    window->resize(400, 700);
    page = new SessionSubjects(window.get());
    page->setGeometry(0, 0, 344, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestSessionSubjects::cleanup()
{
    // The page is destroyed before the scale goes back to 1.0, so it does not have to follow that
    // change. The reset itself belongs here because a failed check leaves its test early.
    window.reset();
    page = nullptr;
    setInterfaceScale(1.0);
}

void TestSessionSubjects::opensOnMaths()
{
    QCOMPARE(header(QStringLiteral("buttonMaths"))->text(), QStringLiteral("Maths"));
    QCOMPARE(header(QStringLiteral("buttonGeometry"))->text(), QStringLiteral("Geometry"));
    QCOMPARE(header(QStringLiteral("buttonGeography"))->text(), QStringLiteral("Geography"));
    QVERIFY(header(QStringLiteral("buttonMaths"))->isChecked());
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("widgetMaths"))->isHidden());
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("widgetGeometry"))->isHidden());
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("widgetGeography"))->isHidden());
    QVERIFY(lineHidden(QStringLiteral("lineUnderGeography")));

    QStringList captions;
    // The areas are walked in the order of the sections, so the joined captions check the order
    // within each area and which area a tile is in. Ids start again at 0 in each area: 0 is the
    // function graph, the 45 set square and the geo protractor alike.
    for (const char *area : {"widgetMaths", "widgetGeometry", "widgetGeography"}) {
        const QList<SessionItemTile *> list = tiles(QLatin1String(area));
        for (int n = 0; n < list.size(); ++n) {
            QCOMPARE(list.at(n)->id(), n);
            QCOMPARE(list.at(n)->size(), QSize(80, 96));
            // Loading the picture shows that the path leads to a real image; a wrong path gives a
            // null pixmap and the message names it.
            QVERIFY2(!QPixmap(list.at(n)->iconPath()).isNull(), qPrintable(list.at(n)->iconPath()));
            captions << list.at(n)->text();
        }
    }
    QCOMPARE(captions,
             QStringList({"Function Graph", "x/y Axis", "Formula Recognition", "Calculator",
                          "Teaching Clock", "45 Set Square", "30/60 Set Square", "Ruler",
                          "Protractor", "Compass", "Protractor 180/360", "Geo Protractor"}));
    QCOMPARE(page->tiles().size(), 12);
    // Three to a row.
    const QList<SessionItemTile *> maths = tiles(QStringLiteral("widgetMaths"));
    // Tiles 0, 1 and 2 share a row, and tile 3 starts the next one, straight under tile 0.
    QCOMPARE(maths.at(1)->y(), maths.at(0)->y());
    QCOMPARE(maths.at(2)->y(), maths.at(0)->y());
    QVERIFY(maths.at(3)->y() > maths.at(0)->y());
    QCOMPARE(maths.at(3)->x(), maths.at(0)->x());
}

void TestSessionSubjects::tileOpensItsInstrumentAndClosesThePanel_data()
{
    // As ids repeat between the areas, a row names its tile by area and place. The header column
    // is the button that opens that area.
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("function graph") << "buttonMaths"
                                    << "widgetMaths" << 0 << QByteArray(SIGNAL(showFunctionPlot()));
    QTest::newRow("axes") << "buttonMaths"
                          << "widgetMaths" << 1 << QByteArray(SIGNAL(coordinateSystem()));
    QTest::newRow("formula") << "buttonMaths"
                             << "widgetMaths" << 2 << QByteArray(SIGNAL(formulaRecognition()));
    QTest::newRow("calculator") << "buttonMaths"
                                << "widgetMaths" << 3 << QByteArray(SIGNAL(showCalculator()));
    QTest::newRow("teaching clock")
            << "buttonMaths"
            << "widgetMaths" << 4 << QByteArray(SIGNAL(showTeachingClock()));
    // The requests differ in their arguments: this one carries a point and the 30/60 set square's
    // carries none. The text must match the signal's signature, or the spy records nothing.
    QTest::newRow("45 set square")
            << "buttonGeometry"
            << "widgetGeometry" << 0 << QByteArray(SIGNAL(showTriangleSquare(QPoint)));
    QTest::newRow("30/60 set square")
            << "buttonGeometry"
            << "widgetGeometry" << 1 << QByteArray(SIGNAL(showSetSquare()));
    QTest::newRow("ruler") << "buttonGeometry"
                           << "widgetGeometry" << 2 << QByteArray(SIGNAL(showRuler(QPoint)));
    QTest::newRow("protractor") << "buttonGeometry"
                                << "widgetGeometry" << 3
                                << QByteArray(SIGNAL(showProtractor(QPoint)));
    QTest::newRow("compass") << "buttonGeometry"
                             << "widgetGeometry" << 4 << QByteArray(SIGNAL(showCompass(QPoint)));
    QTest::newRow("protractor 180/360")
            << "buttonGeometry"
            << "widgetGeometry" << 5 << QByteArray(SIGNAL(showProtractorToggleable(QPoint)));
    QTest::newRow("geo protractor")
            << "buttonGeography"
            << "widgetGeography" << 0 << QByteArray(SIGNAL(showGeoProtractor(QPoint)));
}

void TestSessionSubjects::tileOpensItsInstrumentAndClosesThePanel()
{
    QFETCH(QString, header);
    QFETCH(QString, area);
    QFETCH(int, tile);
    QFETCH(QByteArray, request);
    // A click toggles, so a header that is already open must be left alone: clicking Maths here
    // would hide the very tile the row is about. this-> is needed because the fetched column hides
    // the method of the same name.
    if (!this->header(header)->isChecked())
        click(this->header(header));
    SessionItemTile *target = tiles(area).at(tile);
    // The section may have been opened just above, so the test waits until the tile is really on
    // screen before it clicks.
    QTRY_VERIFY(target->isVisible());

    QSignalSpy requested(ToolSelection::instance(), request.constData());
    QSignalSpy hide(page, &SessionSubjects::hideWidgetRequest);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCOMPARE(requested.count(), 1);
    QCOMPARE(hide.count(), 1);
}

void TestSessionSubjects::unknownTileOnlyClosesThePanel()
{
    SessionItemTile *calculator = tiles(QStringLiteral("widgetMaths")).at(3);
    // Overriding the property on the calculator's tile shows that the page goes by the id at the
    // time of the click. 42 belongs to no tile, so no calculator may open, yet the panel is still
    // asked to close.
    calculator->setProperty("id", 42);
    QSignalSpy shown(ToolSelection::instance(), &ToolSelection::showCalculator);
    QSignalSpy hide(page, &SessionSubjects::hideWidgetRequest);
    QTest::mouseClick(calculator, Qt::LeftButton, Qt::NoModifier, calculator->rect().center());
    QCOMPARE(shown.count(), 0);
    QCOMPARE(hide.count(), 1);
}

void TestSessionSubjects::headersShowTheirTilesAndLines()
{
    // Geometry brings the line under its tiles.
    click(header(QStringLiteral("buttonGeometry")));
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("widgetGeometry"))->isHidden());
    QVERIFY(!lineHidden(QStringLiteral("lineUnderGeography")));
    // The second click must undo the first completely, tiles and line, and leaves Geometry closed
    // for the steps below.
    click(header(QStringLiteral("buttonGeometry")));
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("widgetGeometry"))->isHidden());
    QVERIFY(lineHidden(QStringLiteral("lineUnderGeography")));

    // Closing Maths hides the line between its header and tiles; the one below stays.
    click(header(QStringLiteral("buttonMaths")));
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("widgetMaths"))->isHidden());
    QVERIFY(lineHidden(QStringLiteral("lineMath")));
    QVERIFY(!lineHidden(QStringLiteral("line_1")));

    click(header(QStringLiteral("buttonGeography")));
    const QList<SessionItemTile *> geography = tiles(QStringLiteral("widgetGeography"));
    QCOMPARE(geography.size(), 1);
    QTRY_VERIFY(geography.at(0)->isVisible());
}

void TestSessionSubjects::rescalesTilesAndRefitsCaptions()
{
    // The page already exists here, so this covers tiles that follow a change of scale: 80 x 96
    // becomes 120 x 144. Geometry and Geography are closed at this point, and their tiles must
    // follow as well.
    setInterfaceScale(1.5);
    // 144 x 0.122 = 17.6, cut to 17.
    const int designed = int(144 * 0.122);
    for (SessionItemTile *tile : page->tiles()) {
        QCOMPARE(tile->height(), 144);
        QCOMPARE(tile->width(), 120);
        // Captions start from the size for the new scale and shrink only to fit the tile.
        const int size = tile->getTextFont().pixelSize();
        QVERIFY(size <= qMax(BarFit::readingPixelSize(), designed));
        QVERIFY(size >= BarFit::smallestTilePixelSize());
    }
    const SessionItemTile *ruler = tiles(QStringLiteral("widgetGeometry")).at(2);
    QCOMPARE(ruler->size(), QSize(120, 144));
    // "Ruler" is short enough to need no shrinking, so its size must be exactly the starting size
    // for the new scale. The bounds in the loop alone would let a caption that stayed too small
    // pass.
    QCOMPARE(ruler->getTextFont().pixelSize(), qMax(BarFit::readingPixelSize(), designed));
    QCOMPARE(header(QStringLiteral("buttonMaths"))->height(), 90);
}

TAVRIN_TEST_MAIN(TestSessionSubjects)
#include "tst_sessionsubjects.moc"
