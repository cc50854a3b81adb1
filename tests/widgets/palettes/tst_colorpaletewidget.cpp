/*
 * Exercises ColorPaleteWidget from outside: the scaled grid, presses, selection by code, loading
 * of colour lists and the search for duplicates. QTest runs init() and cleanup() around each test
 * function and data row, so each starts with a new palette in an exposed window. Positions come
 * from the grid itself, which starts at (5, 8) and repeats every cell plus 3 pixels. Log text
 * counts as behaviour here: a test installs collectMessage(), makes the call and then reads
 * g_messages. The fill colour, the interface scale and the message handler belong to the whole
 * process, so they are reset between tests.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/palettes/colorpaletewidget.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariantAnimation>

using ColorMap = ColorPaleteWidget::ColorMap;
// addColumn<ColorMap>() and QFETCH in colourLists() carry the map inside Qt's meta-type system,
// which has to know the type.
Q_DECLARE_METATYPE(ColorMap)

namespace {
// A Qt message handler is a plain function without a context pointer, so the collected text has to
// live at file scope. init() empties it, and a test that checks twice clears it in between.
QStringList g_messages;

// Type and context are dropped, so the tests can tell messages apart only by their text and their
// order.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// Works out the middle of a cell from the current cell size, so it holds at any scale. Row 2,
// column 1 with 31-pixel cells gives x = 5 + 34 + 15 = 54 and y = 8 + 68 + 15 = 91. The margins 5
// and 8 and the gap of 3 do not scale.
QPoint centreOf(const ColorPaleteWidget &palette, int row, int column)
{
    const QSize cell = palette.cellSize();
    return QPoint(5 + column * (cell.width() + 3) + cell.width() / 2,
                  8 + row * (cell.height() + 3) + cell.height() / 2);
}

// Loading with an empty path yields the built-in map. Its actual values are pinned in
// defaultMapHasSixRowsOfSeven(); elsewhere the result only serves as a reference.
ColorMap defaultMap()
{
    return ColorPaleteWidget::loadColorList(QString());
}
} // namespace

class TestColorPaleteWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultMapHasSixRowsOfSeven();
    void paletteFollowsTheScale_data();
    void paletteFollowsTheScale();
    void pressingACellGlidesTheFrameThere();
    void pressingAGapChangesNothing();
    void pressingTheNoFillColourKeepsItsAlpha();
    void selectingFromOutside();
    void colourLists_data();
    void colourLists();
    void fixedColourSets();
    void duplicatesAreReported();

private:
    // Owns the palette as its child; deleting the window in cleanup() deletes both.
    QWidget *m_window = nullptr;
    // Not owned here. It is valid from init() to cleanup(), and init() points it at a new palette
    // before the next test.
    ColorPaleteWidget *m_palette = nullptr;
};

void TestColorPaleteWidget::init()
{
    g_messages.clear();
    // Two of the tests overwrite this shared setting, so it goes back to the invalid colour before
    // the palette is built.
    Settings::instance()->fillColor = QColor();
    m_window = new QWidget;
    m_window->resize(400, 400);
    m_palette = new ColorPaleteWidget(m_window);
    m_palette->move(10, 10);
    m_window->show();
    // A failure here makes QTest skip the test body, so no test paints or presses in a window that
    // never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_window, kConditionDeadlineMs));
}

void TestColorPaleteWidget::cleanup()
{
    // QCOMPARE and QVERIFY return from the test at the first failure, possibly while
    // collectMessage() is still installed. Resetting the handler here covers that path as well.
    qInstallMessageHandler(nullptr);
    delete m_window;
    m_window = nullptr;
    // Runs after the window is gone, so the old palette does not take part in the change back to
    // 1.0.
    if (Settings::instance()->uiScale != 1.0)
        setInterfaceScale(1.0);
}

void TestColorPaleteWidget::defaultMapHasSixRowsOfSeven()
{
    const ColorMap map = defaultMap();
    QCOMPARE(map.size(), 6);
    for (const QList<QColor> &row : map)
        QCOMPARE(row.size(), 7);
    // Spot checks at corners and in the middle catch swapped rows or columns, which the size
    // checks alone would let through.
    QCOMPARE(map.at(0).at(0), QColor(255, 255, 255));
    QCOMPARE(map.at(0).at(6), QColor(255, 10, 10));
    QCOMPARE(map.at(2).at(1), QColor(53, 214, 0));
    QCOMPARE(map.at(4).at(6), QColor(102, 0, 10));
    QCOMPARE(map.at(5).at(6), QColor(187, 187, 187));
    QCOMPARE(m_palette->colorMap(), map);
}

void TestColorPaleteWidget::paletteFollowsTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cell");
    // The width is 5 + 7 * 31 + 6 * 3 + 4 = 244 and the height 8 + 6 * 31 + 5 * 3 + 5 = 214.
    QTest::newRow("1") << 1.0 << QSize(244, 214) << 31;
    // Only the cells grow: 31 * 1.5 = 46.5 is cut to 46. The width is then 5 + 7 * 46 + 18 + 4 =
    // 349 and the height 8 + 6 * 46 + 15 + 5 = 304.
    QTest::newRow("1.5") << 1.5 << QSize(349, 304) << 46;
}

void TestColorPaleteWidget::paletteFollowsTheScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(int, cell);
    // The palette already exists at this point, so the row for 1.5 checks that a live widget
    // follows the change.
    setInterfaceScale(scale);
    QCOMPARE(m_palette->size(), size);
    QCOMPARE(m_palette->sizeHint(), size);
    QCOMPARE(m_palette->maximumSize(), size);
    QCOMPARE(m_palette->cellSize(), QSize(cell, cell));

    const QImage image = m_palette->grab().toImage();
    // (5, 8) is the top left pixel of the first cell, so this also shows that a cell includes its
    // own edge.
    const QPair<QColor, QRect> first = m_palette->cellAt(QPoint(5, 8));
    QCOMPARE(first.second, QRect(5, 8, cell, cell));
    QCOMPARE(first.first, QColor(255, 255, 255));
    // Cells repeat every cell + 3 pixels; the last one of the map ends the grid.
    const int step = cell + 3;
    QCOMPARE(m_palette->cellAt(QPoint(5 + step, 8 + step)).second,
             QRect(5 + step, 8 + step, cell, cell));
    // At scale 1.5 the step is 49, which puts the last cell at (5 + 294, 8 + 245) = (299, 253).
    QCOMPARE(m_palette->cellAt(QPoint(5 + 6 * step, 8 + 5 * step)).first, QColor(187, 187, 187));
    QCOMPARE(image.pixelColor(centreOf(*m_palette, 2, 1)), QColor(53, 214, 0));
    QCOMPARE(image.pixelColor(centreOf(*m_palette, 5, 6)), QColor(187, 187, 187));
    // Between the cells the picture shows the extra colour.
    QCOMPARE(image.pixelColor(5 + cell + 1, 8 + cell / 2), QColor(Qt::white));
}

void TestColorPaleteWidget::pressingACellGlidesTheFrameThere()
{
    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);
    QSignalSpy noFill(m_palette, &ColorPaleteWidget::noFillPressed);
    // Row 1, column 3 at scale 1.0: the cell starts at (107, 42) and its centre is (122, 57).
    const QRect target(5 + 3 * 34, 8 + 34, 31, 31);

    QTest::mousePress(m_palette, Qt::LeftButton, {}, target.center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QColor>(), QColor(235, 153, 235));
    // An ordinary cell emits both signals. pressingTheNoFillColourKeepsItsAlpha() covers the one
    // colour that emits only the first.
    QCOMPARE(noFill.count(), 1);
    QCOMPARE(m_palette->selectedColor(), QColor(235, 153, 235));

    auto *animation = m_palette->findChild<QVariantAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 200);
    // Checked right after the press, without returning to the event loop, so the 200 ms glide
    // cannot have finished.
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // The frame moves only while events are processed; QTRY_COMPARE keeps them running until it
    // arrives.
    QTRY_COMPARE(m_palette->markerRect(), target);

    // The frame is drawn in red over the cell's edge.
    const QImage image = m_palette->grab().toImage();
    // The middle of the top edge belongs to the frame, while the centre of the cell has to keep
    // the cell's own colour.
    QCOMPARE(image.pixelColor(target.center().x(), target.top()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(target.center()), QColor(235, 153, 235));

    // A second press glides on from where the frame is.
    const QRect next(5, 8 + 5 * 34, 31, 31);
    QTest::mousePress(m_palette, Qt::LeftButton, {}, next.center());
    // The start value must be the place reached by the first glide. A glide starting from an empty
    // rectangle would still end correctly and pass the next check.
    QCOMPARE(animation->startValue().toRect(), target);
    QTRY_COMPARE(m_palette->markerRect(), next);
    QCOMPARE(changed.last().first().value<QColor>(), QColor(51, 181, 229));
}

void TestColorPaleteWidget::pressingAGapChangesNothing()
{
    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);
    QSignalSpy noFill(m_palette, &ColorPaleteWidget::noFillPressed);
    // Installed only around the presses, so the count below is not disturbed by other output.
    qInstallMessageHandler(collectMessage);
    // Between the first two cells, and in the top margin.
    QTest::mousePress(m_palette, Qt::LeftButton, {}, QPoint(37, 20));
    // The first cell covers x from 5 to 35 and the second starts at 39, so x = 37 in the press
    // before falls in the gap. Here y = 2 lies above the grid, which starts at y = 8.
    QTest::mousePress(m_palette, Qt::LeftButton, {}, QPoint(20, 2));
    qInstallMessageHandler(nullptr);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(noFill.count(), 0);
    QCOMPARE(m_palette->markerRect(), QRect(0, 0, 0, 0));
    // QStringList::count() compares whole strings, so the text must match exactly, once for each
    // press.
    QCOMPARE(g_messages.count(QStringLiteral("Info: Mouse press, Unable to find color")), 2);
}

void TestColorPaleteWidget::pressingTheNoFillColourKeepsItsAlpha()
{
    // The no-fill colour reports only the change; every other cell also says it fills.
    Settings::instance()->fillColor = QColor(0, 0, 0);
    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);
    QSignalSpy noFill(m_palette, &ColorPaleteWidget::noFillPressed);
    // Row 0, column 5 is the black cell, equal to the fill colour set above. The signal must carry
    // it with alpha 255.
    QTest::mousePress(m_palette, Qt::LeftButton, {}, centreOf(*m_palette, 0, 5));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QColor>(), QColor(0, 0, 0, 255));
    QCOMPARE(noFill.count(), 0);

    QTest::mousePress(m_palette, Qt::LeftButton, {}, centreOf(*m_palette, 0, 4));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(noFill.count(), 1);
}

void TestColorPaleteWidget::selectingFromOutside()
{
    Settings::instance()->fillColor = QColor(1, 2, 3);
    QSignalSpy changed(m_palette, &ColorPaleteWidget::colorChanged);

    m_palette->setSelectedColor(QColor(255, 102, 51));
    QCOMPARE(m_palette->selectedColor(), QColor(255, 102, 51));
    // Row 3, column 5 starts at (175, 110); this is where the default map holds the colour
    // selected above.
    const QRect cell(5 + 5 * 34, 8 + 3 * 34, 31, 31);
    QTRY_COMPARE(m_palette->markerRect(), cell);
    QCOMPARE(m_palette->grab().toImage().pixelColor(cell.center().x(), cell.top()),
             QColor(Qt::red));

    // A colour that no cell holds hides the frame and selects "no fill".
    m_palette->setSelectedColor(QColor(12, 34, 56));
    // Compared without waiting, because hiding the frame is immediate and not a glide.
    QCOMPARE(m_palette->markerRect(), QRect(0, 0, 0, 0));
    // With no cell selected, selectedColor() falls back to the fill colour from Settings.
    QCOMPARE(m_palette->selectedColor(), QColor(1, 2, 3));
    // The same edge pixel that was red now shows the cell again, so the frame is gone from the
    // picture and not just from markerRect().
    QCOMPARE(m_palette->grab().toImage().pixelColor(cell.center().x(), cell.top()),
             QColor(255, 102, 51));

    qInstallMessageHandler(collectMessage);
    m_palette->setSelectedColor(QColor());
    qInstallMessageHandler(nullptr);
    QVERIFY(g_messages.contains(QStringLiteral("Warn: Invalid color")));
    QCOMPARE(m_palette->selectedColor(), QColor(1, 2, 3));
    // Selecting by code stays silent, for a colour on the grid, an unknown one and an invalid one
    // alike.
    QCOMPARE(changed.count(), 0);

    // Marking puts the frame on the cell at once.
    m_palette->markColor(QColor(0, 204, 255));
    // Row 4, column 2 gives (73, 144). A plain comparison is enough, since markColor() does not
    // animate.
    QCOMPARE(m_palette->markerRect(), QRect(5 + 2 * 34, 8 + 4 * 34, 31, 31));
}

void TestColorPaleteWidget::colourLists_data()
{
    QTest::addColumn<QByteArray>("content"); // "-" for no file, "missing" for a missing one
    QTest::addColumn<ColorMap>("expected");
    QTest::addColumn<QStringList>("logs");
    QTest::addColumn<bool>("onlyThoseLogs");

    const ColorMap defaults = defaultMap();
    QTest::newRow("empty path") << QByteArray("-") << defaults << QStringList() << true;
    QTest::newRow("missing file") << QByteArray("missing") << defaults
                                  << QStringList{QStringLiteral("Unable to open file. Error: ")}
                                  << true;
    // A file without any content falls back to the defaults, unlike the file of blank lines
    // further down, which gives an empty map.
    QTest::newRow("empty file") << QByteArray() << defaults
                                << QStringList{QStringLiteral(
                                           "Critical error, colour map is empty, using defaults.")}
                                << true;
    // One unreadable number discards the whole file: the valid first line is lost too, and the
    // defaults come back.
    QTest::newRow("non-numeric component")
            << QByteArray("255,0,0\n1,x,3\n") << defaults
            << QStringList{QStringLiteral("Critical error, unable to convert green component."),
                           QStringLiteral("Critical error reading map, using defaults.")}
            << true;
    // A wrong number of components drops only that cell, and the cells after it move one place to
    // the left.
    QTest::newRow("cell of two components")
            << QByteArray("255,0,0;1,2;0,0,255") << ColorMap{{QColor(255, 0, 0), QColor(0, 0, 255)}}
            << QStringList{QStringLiteral("Color dont contains 3 components!")} << true;
    QTest::newRow("blank lines only")
            << QByteArray("\n\n\n") << ColorMap() << QStringList() << true;
    // Qt itself warns about the range; the colour keeps its place.
    QTest::newRow("component out of range")
            << QByteArray("300,0,0;0,0,1") << ColorMap{{QColor(), QColor(0, 0, 1)}} << QStringList()
            << false;
    QTest::newRow("blanks, empty cells and CRLF")
            << QByteArray("255,0,0; 0, 128 ,0;;0,0,255\r\n\r\n10,20,30;\r\n")
            << ColorMap{{QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)},
                        {QColor(10, 20, 30)}}
            << QStringList() << true;
    // The row keeps its place although its only cell was dropped, so the row numbers below it do
    // not shift.
    QTest::newRow("row of bad cells stays empty")
            << QByteArray("1,2\n4,5,6") << ColorMap{{}, {QColor(4, 5, 6)}}
            << QStringList{QStringLiteral("Color dont contains 3 components!")} << true;
}

void TestColorPaleteWidget::colourLists()
{
    QFETCH(QByteArray, content);
    QFETCH(ColorMap, expected);
    QFETCH(QStringList, logs);
    QFETCH(bool, onlyThoseLogs);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("colors.txt"));
    if (content == "-") {
        // A cleared path stands for "no file given". For "missing" the path stays set, but nothing
        // is created in the temporary directory.
        path.clear();
    } else if (content != "missing") {
        // The file object ends with this block, which flushes and closes the file before
        // loadColorList() opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    qInstallMessageHandler(collectMessage);
    const ColorMap map = ColorPaleteWidget::loadColorList(path);
    qInstallMessageHandler(nullptr);

    QCOMPARE(map, expected);
    for (const QString &log : logs) {
        // Compared by prefix, because some messages go on with details such as the system's error
        // text.
        const bool found = std::any_of(g_messages.cbegin(), g_messages.cend(),
                                       [&log](const QString &m) { return m.startsWith(log); });
        QVERIFY2(found, qPrintable(log));
    }
    // The size check also catches unexpected messages. It is off for the out-of-range row, where
    // Qt adds a warning of its own.
    if (onlyThoseLogs)
        QCOMPARE(g_messages.size(), logs.size());
}

void TestColorPaleteWidget::fixedColourSets()
{
    // The size and a few positions pin the order of each set as well as its content.
    const QVector<QColor> standard = ColorPaleteWidget::standardColors();
    QCOMPARE(standard.size(), 16);
    QCOMPARE(standard.at(4), QColor(192, 0, 192));
    QCOMPARE(standard.last(), QColor(128, 128, 128));
    const QVector<QColor> theme = ColorPaleteWidget::themeColors();
    QCOMPARE(theme.size(), 36);
    QCOMPARE(theme.at(8), QColor(255, 255, 179));
    QCOMPARE(theme.at(33), QColor(255, 173, 34));
    QCOMPARE(theme.last(), QColor(102, 61, 0));
}

void TestColorPaleteWidget::duplicatesAreReported()
{
    qInstallMessageHandler(collectMessage);
    // The shipped colours must hold no repeats. Both the flat lists and the map of rows are
    // accepted, and each call logs one summary, hence the count of 3.
    QVERIFY(!ColorPaleteWidget::checkDuplicates(ColorPaleteWidget::themeColors()));
    QVERIFY(!ColorPaleteWidget::checkDuplicates(ColorPaleteWidget::standardColors()));
    QVERIFY(!ColorPaleteWidget::checkDuplicates(defaultMap()));
    QCOMPARE(g_messages.count(QStringLiteral("Not detected duplicated colors.")), 3);
    g_messages.clear();

    // Only (0, 0) and (1, 1) match, so two reports and one summary are expected. Positions are
    // given as row, then column.
    const ColorMap map{{QColor(1, 1, 1), QColor(2, 2, 2)}, {QColor(3, 3, 3), QColor(1, 1, 1)}};
    QVERIFY(ColorPaleteWidget::checkDuplicates(map));
    // Each pair is reported once from either side.
    QCOMPARE(g_messages.count(), 3);
    QVERIFY(g_messages.at(0).startsWith(QStringLiteral("Duplicate detected at: 0 0 for: 1 1")));
    QVERIFY(g_messages.at(1).startsWith(QStringLiteral("Duplicate detected at: 1 1 for: 0 0")));
    QCOMPARE(g_messages.at(2), QStringLiteral("Detected duplicated colors."));

    g_messages.clear();
    // Alpha counts: the same colour at another alpha is no duplicate.
    QVERIFY(ColorPaleteWidget::checkDuplicates(
            QVector<QColor>{QColor(5, 5, 5), QColor(5, 5, 5, 10), QColor(5, 5, 5)}));
    // In a flat list the position is a single index. Entries 0 and 2 are equal, while entry 1
    // differs in alpha and is not reported.
    QCOMPARE(g_messages.count(QStringLiteral("Duplicate detected at: 0")), 1);
    QCOMPARE(g_messages.count(QStringLiteral("Duplicate detected at: 2")), 1);
    qInstallMessageHandler(nullptr);
}

TAVRIN_TEST_MAIN(TestColorPaleteWidget)
#include "tst_colorpaletewidget.moc"
