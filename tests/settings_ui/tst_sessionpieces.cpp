#include "settings_ui/customsessionsubmenubutton.h"
#include "settings_ui/sessionitemtile.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"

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
    QCOMPARE(header->arrow()->geometry(), QRect(400 - 90, 22, 45, 45));
}

void TestSessionPieces::tileCaptionFits_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("short caption keeps its size") << "Ruler" << QSize(80, 96) << false;
    QTest::newRow("long caption shrinks") << "Formula Recognition" << QSize(80, 96) << true;
    QTest::newRow("endless caption stops at 1")
            << QString(60, QLatin1Char('W')) << QSize(80, 96) << true;
    QTest::newRow("larger tile") << "Clock" << QSize(120, 144) << false;
    QTest::newRow("larger tile, long caption") << "Teaching Clock" << QSize(120, 144) << true;
}

void TestSessionPieces::tileCaptionFits()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, shrinks);
    auto *tile = new SessionItemTile(
            size, QStringLiteral(":/icons/icons/SessionTools/Subjects/Ruler.png"), 7, caption,
            page.get());
    QCOMPARE(tile->size(), size);
    QCOMPARE(tile->id(), 7);
    QCOMPARE(tile->property("id").toInt(), 7);
    QCOMPARE(tile->text(), caption);

    const int designed = int(size.height() * 0.122);
    const QFont font = tile->getTextFont();
    QVERIFY(font.pixelSize() >= 1);
    if (!shrinks) {
        QCOMPARE(font.pixelSize(), designed);
        return;
    }
    QVERIFY(font.pixelSize() < designed);
    const bool fits = QFontMetrics(font).horizontalAdvance(caption) <= size.width();
    // Either it fits now, or it stopped at the smallest size.
    QVERIFY(fits || font.pixelSize() == 1);
    if (fits && font.pixelSize() > 1) {
        // One step larger would not have fitted: the caption shrank only as far as needed.
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(caption) > size.width());
    }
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
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(tiles.at(n)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, n / 3);
        QCOMPARE(column, n % 3);
    }
}

TAVRIN_TEST_MAIN(TestSessionPieces)
#include "tst_sessionpieces.moc"
