/*
 * Checks two widgets on a bare 400 x 400 page: the section header, for its checked state, signals
 * and scaled layout, and the tile, for the fit of its caption and its place in a grid. init makes
 * a fresh page at scale 1.0 before each test and cleanup destroys it. The tests parent their
 * widgets to that page, so none is deleted by hand. The caption test runs once for each row of its
 * _data slot and works out the font sizes it expects from the tile's height and BarFit's limits.
 */
#include "settings_ui/customsessionsubmenubutton.h"
#include "settings_ui/sessionitemtile.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "widgets/base/barfit.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>

#include <memory>

// The pieces the session tools panel's pages share: the section header and the tile.
class TestSessionPieces : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headerTogglesItsSectionAndArrow();
    void headerSetCheckedIsSilent();
    void headerLaysOutCaptionAndArrow();
    void tileCaptionFits_data();
    void tileCaptionFits();
    void tilesStandThreeToARow();

private:
    std::unique_ptr<QWidget> page;
};

void TestSessionPieces::init()
{
    setInterfaceScale(1.0);
    page = std::make_unique<QWidget>();
    page->resize(400, 400);
}

void TestSessionPieces::cleanup()
{
    // The page goes first, so the widgets of the test are gone when the scale changes. The scale
    // outlives the page, and a failed check returns early from its test, so it is put back here
    // and not at the end of the test that changed it.
    page.reset();
    setInterfaceScale(1.0);
}

void TestSessionPieces::headerTogglesItsSectionAndArrow()
{
    auto *header = new CustomSessionSubmenuButton(page.get());
    header->setFixedWidth(344);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get(), kConditionDeadlineMs));
    QCOMPARE(header->height(), 60);

    QSignalSpy toggled(header, &CustomWidget::toggled);
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.last().first().toBool(), true);
    QVERIFY(header->isChecked());
    QVERIFY(header->arrow()->isChecked());

    // A click on the arrow itself reaches the header.
    const QPoint onArrow = header->arrow()->geometry().center();
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, onArrow);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().first().toBool(), false);
    QVERIFY(!header->isChecked());
    QVERIFY(!header->arrow()->isChecked());
}

void TestSessionPieces::headerSetCheckedIsSilent()
{
    auto *header = new CustomSessionSubmenuButton(page.get());
    QSignalSpy toggled(header, &CustomWidget::toggled);
    QSignalSpy clicked(header, &CustomWidget::clicked);
    // Both spies are in place before the first call, so a signal sent on checking or on unchecking
    // would be counted.
    header->setChecked(true);
    QVERIFY(header->isChecked());
    QVERIFY(header->arrow()->isChecked());
    header->setChecked(false);
    QVERIFY(!header->arrow()->isChecked());
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(clicked.count(), 0);
}

void TestSessionPieces::headerLaysOutCaptionAndArrow()
{
    // The scale is set before the header is made, so this covers a header built at 1.5: its height
    // of 60 becomes 90.
    setInterfaceScale(1.5);
    auto *header = new CustomSessionSubmenuButton(page.get());
    QCOMPARE(header->height(), 90);
    QCOMPARE(header->text(), QStringLiteral("Solid Colour"));
    header->setText(QStringLiteral("Geometry"));
    header->setFixedWidth(400);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get(), kConditionDeadlineMs));

    QCOMPARE(header->label()->font().pixelSize(), 36);
    QCOMPARE(header->label()->x(), 28);
    QCOMPARE(header->label()->y(), int((90 - header->label()->height()) * 0.5));
    // The arrow is 45 square and starts 90 from the right edge, at x = 310. Its y is (90 - 45) / 2
    // = 22.5, cut to 22.
    QCOMPARE(header->arrow()->geometry(), QRect(400 - 90, 22, 45, 45));
}

void TestSessionPieces::tileCaptionFits_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // 0: the caption keeps the tile's size, 1: it shrinks, -1: either, as the font measures it.
    QTest::addColumn<int>("shrinks");
    // 1: the caption ends in an ellipsis at the smallest size, 0: it shows whole, -1: either.
    QTest::addColumn<int>("cut");
    QTest::newRow("short caption") << "Ruler" << QSize(80, 96) << 0 << 0;
    QTest::newRow("long caption wraps") << "Formula Recognition" << QSize(80, 96) << -1 << 0;
    QTest::newRow("word longer than the tile") << "Formuleherkenning" << QSize(80, 96) << 1 << -1;
    QTest::newRow("endless word is cut")
            << QString(60, QLatin1Char('W')) << QSize(80, 96) << 1 << 1;
    QTest::newRow("larger tile") << "Clock" << QSize(120, 144) << 0 << 0;
    QTest::newRow("larger tile, long caption") << "Teaching Clock" << QSize(120, 144) << -1 << 0;
}

// A tile keeps its card's width: its caption wraps onto a second line and shrinks until each
// word fits, never under the smallest size, where a word still too long ends in an ellipsis
// and the tile names itself whole in its tool tip.
void TestSessionPieces::tileCaptionFits()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(int, shrinks);
    QFETCH(int, cut);
    auto *tile = new SessionItemTile(
            size, QStringLiteral(":/icons/icons/SessionTools/Subjects/Ruler.png"), 7, caption,
            page.get());
    QCOMPARE(tile->size(), size);
    QCOMPARE(tile->id(), 7);
    QCOMPARE(tile->property("id").toInt(), 7);
    QCOMPARE(tile->text(), caption);

    // The size a caption starts from. A tile 96 high gives 96 x 0.122 = 11.7, cut to 11, and one
    // 144 high gives 17; the reading size takes over where it is larger.
    const int designed = qMax(BarFit::readingPixelSize(), int(size.height() * 0.122));
    const QFont font = tile->getTextFont();
    QVERIFY(font.pixelSize() <= designed);
    QVERIFY(font.pixelSize() >= BarFit::smallestTilePixelSize());
    auto *label = tile->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(label);
    // A row with -1 leaves the outcome to the font in use. The label's text then decides which
    // branch is checked, so either outcome still has to agree with the font size and the tool tip.
    if (cut < 0)
        cut = label->text() != caption ? 1 : 0;
    if (cut == 1) {
        QCOMPARE(font.pixelSize(), BarFit::smallestTilePixelSize());
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(tile->toolTip(), caption);
    } else {
        QCOMPARE(label->text(), caption);
        QVERIFY(tile->toolTip().isEmpty());
    }
    if (shrinks >= 0)
        QCOMPARE(font.pixelSize() < designed, shrinks == 1);
    const QFontMetrics metrics(font);
    // Words are measured one by one, as wrapping at spaces cannot help a word wider than the tile.
    for (const QString &word : label->text().split(QLatin1Char(' ')))
        QVERIFY(metrics.horizontalAdvance(word) < tile->width());
    // The height of 1 << 20 leaves the text room for as many lines as it needs, so a caption that
    // takes more than two shows up in the result.
    const QRect drawn = metrics.boundingRect(QRect(0, 0, tile->width(), 1 << 20), Qt::TextWordWrap,
                                             label->text());
    QVERIFY(drawn.height() <= 2 * metrics.lineSpacing() + 1);
}

void TestSessionPieces::tilesStandThreeToARow()
{
    auto *area = new QWidget(page.get());
    auto *grid = new QGridLayout(area);
    QList<SessionItemTile *> tiles;
    for (int n = 0; n < 7; ++n) {
        auto *tile
                = new SessionItemTile(QSize(80, 96), QString(), n, QStringLiteral("T"), page.get());
        SessionItemTile::addToGrid(grid, tile, 3);
        tiles << tile;
    }
    for (int n = 0; n < tiles.size(); ++n) {
        // A tile missing from the grid leaves -1 here and fails the comparison. Tile 5, for
        // example, belongs at row 1, column 2.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(tiles.at(n)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, n / 3);
        QCOMPARE(column, n % 3);
    }
}

TAVRIN_TEST_MAIN(TestSessionPieces)
#include "tst_sessionpieces.moc"
