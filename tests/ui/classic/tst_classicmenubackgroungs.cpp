/*
 * Drives the page-background chooser with real clicks and checks both its layout and what reaches
 * the shared ToolSelection. A tab shows one panel of pictures; a clicked picture is loaded on a
 * worker thread, becomes the page background and closes the chooser, while Browse only asks for a
 * file. Each test gets a new window and chooser, but the scale and the background live in shared
 * objects, so init() sets both before the chooser is made. The last test reads the picture files
 * themselves, without using the panels.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "common/workersdone.h"
#include "core/settings.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "ui/classic/classicmenubackgroungs.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QSignalSpy>

#include <memory>

namespace {
const QString kBackgrounds = QStringLiteral(":/bg/icons/SessionTools/Backgrounds/");

// Direct children only, so the widgets nested inside an item aren't counted as items.
QList<CustomWidget *> itemsOf(const QWidget *panel)
{
    return panel->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Picks an item by the picture it shows and not by its position, so the tests don't depend on the
// order in a panel. Gives null when no item shows that picture.
CustomWidget *itemWithPicture(const QWidget *panel, const QString &path)
{
    const QList<CustomWidget *> items = itemsOf(panel);
    for (CustomWidget *item : items) {
        if (item->iconPath() == path)
            return item;
    }
    return nullptr;
}

// Counts the rows or columns of a grid by collecting the different y or x positions of its items.
// With rowOf, 43 items in lines of five give 9: eight full lines and one of three.
int distinctCount(const QList<CustomWidget *> &items, int (*coordinate)(const QWidget *))
{
    QSet<int> seen;
    for (const CustomWidget *item : items)
        seen.insert(coordinate(item));
    return seen.size();
}

int rowOf(const QWidget *widget)
{
    return widget->y();
}

int columnOf(const QWidget *widget)
{
    return widget->x();
}
} // namespace

// The classic page-background chooser: its tabs and panels, the background a clicked picture
// gives, the Browse request, and the built-in picture sets it shows.
class TestClassicMenuBackgroungs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnTheGridPanelAtItsDesignSize();
    void tabShowsItsPanelCentred_data();
    void tabShowsItsPanelCentred();
    void clickedPictureBecomesThePageBackground_data();
    void clickedPictureBecomesThePageBackground();
    void unreadablePictureKeepsTheBackground_data();
    void unreadablePictureKeepsTheBackground();
    void browseAsksForAFileAndChangesNothing_data();
    void browseAsksForAFileAndChangesNothing();
    void rescaledChooserKeepsPanelsWholeAndBelowTheTabs();
    void wideCaptionsWidenTheirTabs_data();
    void wideCaptionsWidenTheirTabs();
    void everyPictureOfTheSetsDecodes_data();
    void everyPictureOfTheSetsDecodes();

private:
    CustomWidget *tab(const QString &name) const;
    QWidget *panel(const QString &name) const;

    std::unique_ptr<QWidget> m_window;
    // Belongs to m_window and is deleted with it.
    ClassicMenuBackgroungs *m_chooser = nullptr;
};

void TestClassicMenuBackgroungs::init()
{
    Settings::instance()->uiScale = 1.0;
    // An empty background, so that a picture or colour chosen by an earlier test can't pass for a
    // result of this one.
    ToolSelection::instance()->setPageBackground(PageBackground());
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 1000);
    m_chooser = new ClassicMenuBackgroungs(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    // The chooser is opened only once its window is on screen; the tests start with it visible.
    m_chooser->showWidget();
    QVERIFY(m_chooser->isVisible());
}

void TestClassicMenuBackgroungs::cleanup()
{
    m_window.reset();
    m_chooser = nullptr;
    // The scale is part of the shared settings and would otherwise outlast the tests that enlarge
    // it.
    Settings::instance()->uiScale = 1.0;
}

CustomWidget *TestClassicMenuBackgroungs::tab(const QString &name) const
{
    // Searches at every depth, unlike panel() below. A tab's own geometry may thus be relative to
    // some inner parent, which is why the tests convert its position with mapTo().
    return m_chooser->findChild<CustomWidget *>(name);
}

QWidget *TestClassicMenuBackgroungs::panel(const QString &name) const
{
    return m_chooser->findChild<CustomWidget *>(name, Qt::FindDirectChildrenOnly);
}

void TestClassicMenuBackgroungs::opensOnTheGridPanelAtItsDesignSize()
{
    // The height is made up of the tabs, the grid panel and a lower margin: 65 + 540 + 22 = 627.
    QCOMPARE(m_chooser->size(), QSize(310, 627));
    QWidget *grid = panel(QStringLiteral("gridPanel"));
    QVERIFY(grid);
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->geometry(), QRect(0, 65, 310, 540));
    for (const QString &other : {QStringLiteral("spottedPanel"), QStringLiteral("linePanel"),
                                 QStringLiteral("patternPanel")})
        QVERIFY(!panel(other)->isVisible());
    for (const QString &name :
         {QStringLiteral("Grid"), QStringLiteral("Spotted"), QStringLiteral("Line"),
          QStringLiteral("Pattern"), QStringLiteral("Browse")}) {
        CustomWidget *t = tab(name);
        QVERIFY2(t, qPrintable(name));
        QCOMPARE(t->size(), QSize(50, 65));
        QCOMPARE(t->toolTip(), name);
        // The grid panel is shown at the start, yet no tab is marked until one has been clicked.
        QVERIFY(!t->isChecked());
        // Each tab can be reached: none is pushed past the chooser's edge.
        const QRect placed(t->mapTo(m_chooser, QPoint()), t->size());
        QVERIFY2(m_chooser->rect().contains(placed), qPrintable(name));
    }
}

void TestClassicMenuBackgroungs::tabShowsItsPanelCentred_data()
{
    QTest::addColumn<QString>("tabName");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // The panel sizes follow from the cells. Grid has 5 columns and 9 rows of 60 pixels, which
    // gives 5 × 60 + 10 = 310 by 540. Line has 3 by 5 cells of 80, which gives 240 by 400.
    QTest::newRow("grid") << "Grid"
                          << "gridPanel" << QSize(310, 540) << 43 << 9 << 5;
    QTest::newRow("spotted") << "Spotted"
                             << "spottedPanel" << QSize(310, 240) << 20 << 4 << 5;
    QTest::newRow("line") << "Line"
                          << "linePanel" << QSize(240, 400) << 15 << 5 << 3;
    // 18 pictures in lines of five fill three lines and leave three for a fourth.
    QTest::newRow("pattern") << "Pattern"
                             << "patternPanel" << QSize(310, 240) << 18 << 4 << 5;
}

void TestClassicMenuBackgroungs::tabShowsItsPanelCentred()
{
    QFETCH(QString, tabName);
    QFETCH(QString, panelName);
    QFETCH(QSize, panelSize);
    QFETCH(int, items);
    QFETCH(int, rows);
    QFETCH(int, columns);

    // Another panel first, so that the tab has something to switch away from.
    QTest::mouseClick(tab(tabName == QLatin1String("Line") ? QStringLiteral("Pattern")
                                                           : QStringLiteral("Line")),
                      Qt::LeftButton);
    QTest::mouseClick(tab(tabName), Qt::LeftButton);

    QWidget *shown = panel(panelName);
    QVERIFY(shown->isVisible());
    const QList<CustomWidget *> panels
            = m_chooser->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *other : panels) {
        // The chooser may have other direct children of this class; the ending of the object name
        // tells the panels apart.
        if (other->objectName().endsWith(QLatin1String("Panel")) && other != shown)
            QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
    }
    QCOMPARE(shown->size(), panelSize);
    // The chooser keeps its width and takes its height from the panel shown: 487 for Line, 327 for
    // Spotted and Pattern.
    QCOMPARE(m_chooser->size(), QSize(310, 65 + panelSize.height() + 22));
    // Only the Line panel is narrower than the chooser, so it starts at (310 - 240) / 2 = 35; the
    // others start at 0.
    QCOMPARE(shown->pos(), QPoint((310 - panelSize.width()) / 2, 65));

    // A layout may put off placing its items until later events run. Activating it now makes the
    // positions read below final.
    shown->layout()->activate();
    const QList<CustomWidget *> pictures = itemsOf(shown);
    QCOMPARE(pictures.size(), items);
    QCOMPARE(distinctCount(pictures, rowOf), rows);
    QCOMPARE(distinctCount(pictures, columnOf), columns);
    for (const CustomWidget *picture : pictures)
        QVERIFY(shown->rect().contains(picture->geometry()));

    for (const QString &name : {QStringLiteral("Grid"), QStringLiteral("Spotted"),
                                QStringLiteral("Line"), QStringLiteral("Pattern")})
        QCOMPARE(tab(name)->isChecked(), name == tabName);
}

void TestClassicMenuBackgroungs::clickedPictureBecomesThePageBackground_data()
{
    QTest::addColumn<QString>("tabName");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("itemPicture");
    QTest::addColumn<QString>("pagePicture");
    QTest::addColumn<int>("fillMode");

    const int tiled = PageBackground::TILED;
    const int stretched = PageBackground::STRETCHED;
    QTest::newRow("grid") << "Grid"
                          << "gridPanel" << kBackgrounds + "Box/17.png"
                          << kBackgrounds + "Box/17.png" << tiled;
    QTest::newRow("dots") << "Spotted"
                          << "spottedPanel" << kBackgrounds + "Spot/3.png"
                          << kBackgrounds + "Spot/3.png" << tiled;
    QTest::newRow("pattern") << "Pattern"
                             << "patternPanel" << kBackgrounds + "Grain/17.png"
                             << kBackgrounds + "Grain/17.png" << tiled;
    // The item shows a miniature, but the page gets the full-size picture of the same number,
    // stretched over it.
    QTest::newRow("lined page") << "Line"
                                << "linePanel" << kBackgrounds + "Teaching/miniature/4.png"
                                << kBackgrounds + "Teaching/4.png" << stretched;
    // This page's miniature repeats evenly and is laid as tiles.
    QTest::newRow("repeating lined page")
            << "Line"
            << "linePanel" << kBackgrounds + "Teaching/miniature/9.png"
            << kBackgrounds + "Teaching/miniature/9.png" << tiled;
}

void TestClassicMenuBackgroungs::clickedPictureBecomesThePageBackground()
{
    QFETCH(QString, tabName);
    QFETCH(QString, panelName);
    QFETCH(QString, itemPicture);
    QFETCH(QString, pagePicture);
    QFETCH(int, fillMode);

    ToolSelection *tools = ToolSelection::instance();
    // Attached before the click, so the signal can't be missed however soon the worker finishes.
    QSignalSpy changed(tools, &ToolSelection::sceneBgChanged);
    // The item has to be on a visible panel before it can be clicked.
    QTest::mouseClick(tab(tabName), Qt::LeftButton);
    CustomWidget *item = itemWithPicture(panel(panelName), itemPicture);
    QVERIFY(item);
    QTest::mouseClick(item, Qt::LeftButton);

    // The picture is read on a worker thread and set when it arrives.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kConditionDeadlineMs);
    // A successful choice closes the chooser.
    QVERIFY(!m_chooser->isVisible());
    const PageBackground background = tools->pageBackground();
    QCOMPARE(int(background.fillMode), fillMode);
    QCOMPARE(background.pixmapPath, pagePicture);
    // The picture is the only content of the new background: neither a colour nor a gradient is
    // set beside it.
    QVERIFY(!background.color.isValid());
    QCOMPARE(background.gradient.type(), QGradient::NoGradient);
    const QImage expected(pagePicture);
    // Two null images compare as equal, so a missing resource could otherwise make the comparison
    // below pass.
    QVERIFY(!expected.isNull());
    // Both sides are brought to one pixel format, so only the picture content is compared and not
    // how each was stored.
    QCOMPARE(background.pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
    // A saved lesson or an undo step reads the background from its record: the same picture.
    PageBackground reread;
    reread.fromProperties(background.toProperties());
    QCOMPARE(reread.pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

void TestClassicMenuBackgroungs::unreadablePictureKeepsTheBackground_data()
{
    QTest::addColumn<QString>("tabName");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("itemPicture");
    QTest::addColumn<QString>("loadedPicture");
    QTest::newRow("grid") << "Grid"
                          << "gridPanel"
                          << "/nonexistent/grid.png"
                          << "/nonexistent/grid.png";
    // For a lined page the miniature folder is dropped from the path before loading, so the
    // warning names a different file from the one set on the item.
    QTest::newRow("lined page") << "Line"
                                << "linePanel"
                                << "/nonexistent/miniature/4.png"
                                << "/nonexistent/4.png";
}

void TestClassicMenuBackgroungs::unreadablePictureKeepsTheBackground()
{
    QFETCH(QString, tabName);
    QFETCH(QString, panelName);
    QFETCH(QString, itemPicture);
    QFETCH(QString, loadedPicture);

    PageBackground before;
    // A colour that is easy to recognise, so that a background which was cleared or replaced shows
    // up at the end.
    before.color = Qt::yellow;
    ToolSelection::instance()->setPageBackground(before);
    QTest::mouseClick(tab(tabName), Qt::LeftButton);
    // value(0) gives null for an empty panel, which the next line reports as a failure.
    CustomWidget *item = itemsOf(panel(panelName)).value(0);
    QVERIFY(item);
    // Points a real item at a file that doesn't exist, so the click takes the normal path up to
    // the loading itself.
    item->setIconPath(itemPicture);
    // Created after the yellow background was set, so that change isn't counted.
    QSignalSpy changed(ToolSelection::instance(), &ToolSelection::sceneBgChanged);
    // Has to be announced before the click. Qt Test also fails the test if this exact warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("Background picture could not be loaded: " + loadedPicture));
    QTest::mouseClick(item, Qt::LeftButton);

    // There is no signal to wait for when loading fails. Only after the workers have finished does
    // a count of zero mean that nothing was changed.
    QVERIFY(workersDone(kConditionDeadlineMs));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ToolSelection::instance()->pageBackground().color, QColor(Qt::yellow));
    QVERIFY(ToolSelection::instance()->pageBackground().pixmap().isNull());
}

void TestClassicMenuBackgroungs::browseAsksForAFileAndChangesNothing_data()
{
    QTest::addColumn<bool>("onCaption");
    QTest::newRow("icon") << false;
    QTest::newRow("caption") << true;
}

void TestClassicMenuBackgroungs::browseAsksForAFileAndChangesNothing()
{
    QFETCH(bool, onCaption);
    // Line isn't the panel shown at the start, so a Browse click that reset the chooser would be
    // noticed.
    QTest::mouseClick(tab(QStringLiteral("Line")), Qt::LeftButton);
    const QSize size = m_chooser->size();
    QSignalSpy requested(m_chooser, &ClassicMenuBackgroungs::bgFromFileRequest);
    QSignalSpy changed(ToolSelection::instance(), &ToolSelection::sceneBgChanged);

    CustomWidget *browse = tab(QStringLiteral("Browse"));
    // The click lands on the caption or the icon inside the tab, and either one must make the tab
    // act. The cast gives both branches of the choice the same type.
    QWidget *target = onCaption ? static_cast<QWidget *>(browse->findChild<QLabel *>())
                                : browse->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);

    // One click gives exactly one request, even though it lands on a child of the tab. Panel, size
    // and highlighted tab stay as they were.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_chooser->isVisible());
    QCOMPARE(m_chooser->size(), size);
    QVERIFY(panel(QStringLiteral("linePanel"))->isVisible());
    QVERIFY(tab(QStringLiteral("Line"))->isChecked());
    QVERIFY(!browse->isChecked());
}

void TestClassicMenuBackgroungs::wideCaptionsWidenTheirTabs_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

// In a font wider than the one the tabs were drawn for, each tab widens to its whole name at
// the caption's size, the row of tabs widens with them, and the panel stays below them.
void TestClassicMenuBackgroungs::wideCaptionsWidenTheirTabs()
{
    QFETCH(double, scale);
    setInterfaceScale(scale);
    // Uses a window of its own, because the wide font has to be set before the chooser is created
    // and init() has already made one with the normal font.
    QWidget host;
    QFont wide = host.font();
    // Adds 4 pixels per letter at scale 1 and 8 at scale 2; the seven letters of Pattern grow by
    // 28 and 56 pixels.
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 4 * scale);
    host.setFont(wide);
    host.resize(1600, 1400);
    auto *chooser = new ClassicMenuBackgroungs(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, kConditionDeadlineMs));
    chooser->showWidget();
    QTRY_VERIFY(chooser->isVisible());

    // A null rectangle intersects nothing, so the first tab passes the overlap check.
    QRect previous;
    int below = 0;
    for (const QString &name :
         {QStringLiteral("Grid"), QStringLiteral("Spotted"), QStringLiteral("Line"),
          QStringLiteral("Pattern"), QStringLiteral("Browse")}) {
        auto *t = chooser->findChild<CustomWidget *>(name);
        QVERIFY2(t, qPrintable(name));
        auto *caption = t->findChild<QLabel *>();
        QVERIFY2(caption, qPrintable(name));
        QCOMPARE(caption->text(), name);
        // The caption keeps its size of 12 at scale 1 and 24 at scale 2: room is made by widening
        // the tab and not by shrinking the text.
        QCOMPARE(caption->font().pixelSize(), int(12 * scale));
        QVERIFY2(caption->fontMetrics().horizontalAdvance(name) <= caption->width(),
                 qPrintable(name));
        const QRect placed(t->mapTo(chooser, QPoint()), t->size());
        QVERIFY2(chooser->rect().contains(placed), qPrintable(name));
        QVERIFY2(t->rect().contains(caption->geometry()), qPrintable(name));
        QVERIFY2(!placed.intersects(previous), qPrintable(name));
        previous = placed;
        // Keeps the lowest edge of all the tabs, so the panel is checked against the tallest of
        // them.
        below = qMax(below, placed.bottom());
    }
    QWidget *grid = chooser->findChild<CustomWidget *>(QStringLiteral("gridPanel"),
                                                       Qt::FindDirectChildrenOnly);
    QVERIFY(grid->y() > below);
    QVERIFY(chooser->rect().contains(grid->geometry()));
}

void TestClassicMenuBackgroungs::rescaledChooserKeepsPanelsWholeAndBelowTheTabs()
{
    QTest::mouseClick(tab(QStringLiteral("Line")), Qt::LeftButton);
    setInterfaceScale(1.5);
    // The chooser was built at scale 1; this call has to resize the existing widgets in place.
    m_chooser->updateScale();

    // 50 × 1.5 = 75, and 65 × 1.5 = 97.5 loses its fraction.
    QCOMPARE(tab(QStringLiteral("Grid"))->size(), QSize(75, 97));
    QCOMPARE(tab(QStringLiteral("Grid"))
                     ->findChild<CustomWidget *>(QStringLiteral("iconWidget"))
                     ->size(),
             QSize(75, 75));
    // The lined page stays shown: 3 × 120 wide, 5 × 120 high, under 97-pixel tabs in a chooser
    // as wide as the widest panel (5 × 90 + 10).
    QWidget *line = panel(QStringLiteral("linePanel"));
    QVERIFY(line->isVisible());
    QCOMPARE(line->size(), QSize(360, 600));
    // The margins don't grow with the scale: 22 is still added to the height and 10 to the width,
    // as at scale 1.
    QCOMPARE(m_chooser->size(), QSize(460, 97 + 600 + 22));
    // Centred in the wider chooser: (460 - 360) / 2 = 50.
    QCOMPARE(line->pos(), QPoint(50, 97));
    for (const CustomWidget *item : itemsOf(line))
        QCOMPARE(item->size(), QSize(120, 120));

    QTest::mouseClick(tab(QStringLiteral("Spotted")), Qt::LeftButton);
    QWidget *dots = panel(QStringLiteral("spottedPanel"));
    // 4 rows of 90 give 360. The panel is as wide as the chooser, so it starts at 0.
    QCOMPARE(dots->geometry(), QRect(0, 97, 460, 360));
    QCOMPARE(m_chooser->size(), QSize(460, 97 + 360 + 22));
    CustomWidget *browse = tab(QStringLiteral("Browse"));
    // Browse must still lie whole within the chooser after the change of scale.
    QVERIFY(m_chooser->rect().contains(QRect(browse->mapTo(m_chooser, QPoint()), browse->size())));
}

void TestClassicMenuBackgroungs::everyPictureOfTheSetsDecodes_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fullPage");
    QTest::newRow("grids") << "Box" << 43 << false;
    // The folder holds 30 dot pictures, while the Spotted panel shows 20 items.
    QTest::newRow("dots") << "Spot" << 30 << false;
    QTest::newRow("patterns") << "Grain" << 18 << false;
    QTest::newRow("lined pages") << "Teaching" << 15 << true;
}

void TestClassicMenuBackgroungs::everyPictureOfTheSetsDecodes()
{
    QFETCH(QString, set);
    QFETCH(int, count);
    QFETCH(bool, fullPage);
    const QString folder = kBackgrounds + set + QLatin1Char('/');
    // The files are numbered from 0 without gaps, and each needs a miniature of the same name.
    for (int n = 0; n < count; ++n) {
        const QString name = QString::number(n) + QStringLiteral(".png");
        const QImage picture(folder + name);
        const QImage miniature(folder + QStringLiteral("miniature/") + name);
        QVERIFY2(!picture.isNull(), qPrintable(folder + name));
        QVERIFY2(!miniature.isNull(), qPrintable(folder + "miniature/" + name));
        // A lined page covers a board; a tile is small enough to repeat many times on one.
        if (fullPage)
            QVERIFY(picture.width() >= 1280 && picture.height() >= 720);
        else
            QVERIFY(picture.width() <= 256 && picture.height() <= 256);
    }
    // The next number must not exist. Together with the loop this makes the count exact, so a
    // picture added to the set fails here until the table is updated.
    QVERIFY(!QFile::exists(folder + QString::number(count) + QStringLiteral(".png")));
    QVERIFY(!QImage(QStringLiteral(":/icons/icons/dir.png")).isNull());
}

TAVRIN_TEST_MAIN(TestClassicMenuBackgroungs)
#include "tst_classicmenubackgroungs.moc"
