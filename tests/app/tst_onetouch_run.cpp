// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/contrast.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

namespace {
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 900;
const QColor kRed(255, 10, 10);
} // namespace

// The real program on a virtual screen with a compositor: the touch bar's "One Touch" button
// opens the palette, its red pen draws a red stroke on the board, its new-page button adds a
// page, and the saved lesson holds both. Without a compositor, the palette shows what lies
// under it now: a panel pulled out beneath it after it opened, not the board as it was.
class TestOneTouchRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void redPenDrawsAndNewPageAdds();
    void paletteShowsThePanelOpenedUnderIt();
    void classicFloatingMenuReadsOverTheBoard();
    void classicFloatingMenuLeavesTheMoreRowFree();

private:
    // Opens the palette with the bar's button; its window's place on the screen once it has
    // opened lands in *at; false when it did not open.
    bool openPalette(const VirtualScreen &screen, qint64 pid, QPoint *at);
    // The same, opened by the presses given in turn; the window's geometry as the X server
    // reports it lands in *geometry.
    bool openPaletteBy(const VirtualScreen &screen, qint64 pid, const QList<QPoint> &presses,
                       QPoint *at, QString *geometry);

    // Where the controls are: the same window laid out in this process at the same size.
    void measure();

    VirtualScreen m_screen;
    std::unique_ptr<QProcess> m_compositor;
    QPoint m_oneTouch;
    QPoint m_redPen;
    QPoint m_newPage;
    QPoint m_close;
    QSize m_paletteSize;
    QPoint m_sessionTools;
    QList<QPoint> m_saveClicks;
    // The classic bar at one screen's size and scale, as laid out here.
    struct ClassicPlaces
    {
        // The Floating Menu item, and the More item before it where it stands there.
        QList<QPoint> floatingMenu;
        // The tools drawn in black ink, inside the palette.
        QList<QPoint> darkTools;
        QSize paletteSize;
        // Its side at the teacher's own tool size, and at its smallest.
        int wholeSize = 0;
        int smallestSize = 0;
        int itemSize = 0;
        // The More item, and the row it opens.
        QPoint more;
        QRect moreRow;
        // The Line item where the More row holds it, and the column it opens there.
        QPoint lineItem;
        QRect lineColumn;
    };
    void measureClassic(const QSize &screen, double scale, ClassicPlaces *places);

    ClassicPlaces m_classic;
};

void TestOneTouchRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    // The bars are measured here with the program's own captions, which set what fits on them.
    QVERIFY(VirtualScreen::useProgramFont());
    // The palette is translucent; a compositor blends it as on a classroom desktop.
    const QString picom = QStandardPaths::findExecutable(QStringLiteral("picom"));
    if (!picom.isEmpty()) {
        m_compositor = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_screen.display());
        m_compositor->setProcessEnvironment(environment);
        m_compositor->start(picom, {QStringLiteral("--backend"), QStringLiteral("xrender"),
                                    QStringLiteral("--config"), QStringLiteral("/dev/null")});
        QVERIFY(m_compositor->waitForStarted());
    }
    measure();
}

void TestOneTouchRun::cleanupTestCase()
{
    if (m_compositor) {
        m_compositor->terminate();
        m_compositor->waitForFinished(5000);
    }
}

void TestOneTouchRun::measure()
{
    Settings::instance()->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    ModernMenuNavigation *navigation = window.touchMenu()->navigationPanel();
    ModernMenuButton *oneTouch = nullptr;
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("One Touch"))
            oneTouch = button;
    }
    QVERIFY(oneTouch);
    m_oneTouch = centre(oneTouch);
    QTest::mouseClick(oneTouch, Qt::LeftButton, {}, oneTouch->rect().center());
    OneTouchTool *palette = OneTouchTool::instance();
    QTRY_VERIFY(palette->isVisible() && palette->newPageButton()->isVisible());
    // The palette is a window of its own: its buttons are kept relative to it.
    m_redPen = palette->items().at(6)->geometry().center();
    m_newPage = palette->newPageButton()->geometry().center();
    m_close = palette->closeButton()->geometry().center();
    m_paletteSize = palette->size();
    palette->hide();
    for (PullOutWidget *handle : window.handles()) {
        if (handle->kind() == PullOutWidget::SessionTools && handle->isVisible())
            m_sessionTools = centre(handle);
    }
    QVERIFY(!m_sessionTools.isNull());

    QVERIFY(MainWindowRig::touchSaveAsRoute(window, &m_saveClicks));
    measureClassic(QSize(kScreenWidth, kScreenHeight), 1.0, &m_classic);
    // The board of this window holds the palette whole beside the bar's rows: it does not
    // shrink, though the window reaches past this process's smaller screen.
    QCOMPARE(m_classic.paletteSize, QSize(m_classic.wholeSize, m_classic.wholeSize));
}

void TestOneTouchRun::measureClassic(const QSize &screen, double scale, ClassicPlaces *places)
{
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    const auto usual = qScopeGuard([settings] {
        settings->classicMode = false;
        settings->uiScale = 1.0;
        settings->scaleChangeFactor = 1.0;
    });
    MainWindow window;
    window.showNormal();
    window.setGeometry(QRect(QPoint(), screen));
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), screen);
    ClassicMenu *bar = window.classicBar();
    QTRY_VERIFY(bar && bar->isVisible());
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    CustomWidget *item = bar->item(QStringLiteral("Floating Menu"));
    QVERIFY(item);
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    QVERIFY(more);
    places->more = centre(more);
    CustomWidget *row = bar->moreDialog();
    if (!item->isVisible()) {
        places->floatingMenu << centre(more);
        QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
        QTRY_VERIFY(item->isVisible());
        ClassicBarRig::revealInMoreRow(bar, item);
        places->moreRow = QRect(row->mapTo(&window, QPoint()), row->size());
    }
    places->floatingMenu << centre(item);
    QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
    OneTouchTool *palette = OneTouchTool::instance();
    QTRY_VERIFY(palette->isVisible() && palette->newPageButton()->isVisible());
    places->paletteSize = palette->size();
    places->wholeSize = palette->preferredOuterSize();
    places->smallestSize = palette->smallestOuterSize();
    places->itemSize = palette->itemSize();
    if (places->moreRow.isNull() && more->isVisible()) {
        QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
        QTRY_VERIFY(row->isVisible());
        places->moreRow = QRect(row->mapTo(&window, QPoint()), row->size());
    }
    CustomWidget *line = bar->item(QStringLiteral("Line"));
    QVERIFY(line);
    if (row->isVisible() && row->isAncestorOf(line) && line->isVisible()) {
        places->lineItem = centre(line);
        QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
        CustomWidget *column = bar->panel(ClassicMenu::LinePanel);
        QTRY_VERIFY(column->isVisible() && !column->isAnimationRunning());
        places->lineColumn = QRect(column->mapTo(&window, QPoint()), column->size());
        column->hideWidget();
    }
    // The tools drawn in black ink, whose dark pictures need a light ground; the coloured pens
    // read by their colours.
    for (CustomWidget *tool : palette->items()) {
        if (palette->itemParams(tool).strokeColor == QColor(Qt::black))
            places->darkTools << tool->geometry().center();
    }
    palette->hide();
}

void TestOneTouchRun::redPenDrawsAndNewPageAdds()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const qint64 pid = run.process().processId();
    m_screen.settle(QImage());
    QPoint palette;
    QVERIFY(openPalette(m_screen, pid, &palette));
    m_screen.clickAndSettle(palette + m_redPen);
    // A stroke across a part of the board the palette does not cover: right of it.
    const QPoint from(palette.x() + m_paletteSize.width() + 40, 350);
    const QPoint to(from.x() + 400, 500);
    m_screen.drag(from, to, 20);
    QImage shot;
    const QPoint middle = (from + to) / 2;
    const auto redThere = [middle](const QImage &screen) {
        for (int dy = -6; dy <= 6; ++dy) {
            const QColor pixel(screen.pixel(middle + QPoint(0, dy)));
            if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                return true;
        }
        return false;
    };
    QVERIFY2(m_screen.waitForScreen(redThere, &shot, QStringLiteral("onetouch-run-stroke.png")),
             "no red stroke on the board; screen saved as onetouch-run-stroke.png");
    m_screen.clickAndSettle(palette + m_newPage);

    const QString target = QDir(run.documentsBase()).filePath(QStringLiteral("palette.tavrin"));
    const bool saved = m_screen.saveThroughDialog(pid, m_saveClicks, target,
                                                  QStringLiteral("onetouch-run-save.png"));
    run.terminate();
    QVERIFY(run.waitForFinished());
    QVERIFY2(saved, "the lesson was not saved; screen saved as onetouch-run-save.png");

    BDocumentManager reader(nullptr);
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(target, BDocumentManager::formatForFile(target), true);
    QTRY_COMPARE(loaded.count(), 1);
    BDocument *document = reader.document();
    QCOMPARE(document->pageCount(), 2);
    int redStrokes = 0;
    for (BObject *object : document->page(0)->objectList()) {
        if (object->objectType() == ToolSelection::T_PEN_PEN && object->pen().color() == kRed)
            ++redStrokes;
    }
    QCOMPARE(redStrokes, 1);
}

bool TestOneTouchRun::openPalette(const VirtualScreen &screen, qint64 pid, QPoint *at)
{
    QString geometry;
    return openPaletteBy(screen, pid, {m_oneTouch}, at, &geometry);
}

bool TestOneTouchRun::openPaletteBy(const VirtualScreen &screen, qint64 pid,
                                    const QList<QPoint> &presses, QPoint *at, QString *geometry)
{
    const QStringList beforePalette = screen.windows(pid);
    for (int i = 0; i < presses.size(); ++i) {
        // Each press but the last opens a row the next one is in.
        if (i + 1 < presses.size())
            screen.clickAndSettle(presses.at(i));
        else
            screen.click(presses.at(i));
    }
    // Where the palette window stands is what the X server says.
    QString paletteWindow;
    const bool shown = QTest::qWaitFor(
            [&] {
                for (const QString &id : screen.windows(pid)) {
                    if (!beforePalette.contains(id))
                        paletteWindow = id;
                }
                return !paletteWindow.isEmpty();
            },
            60000);
    if (!shown)
        return false;
    // The palette's buttons come out in an animation; they take taps once it has ended.
    screen.settle(QImage());
    screen.xdotool({QStringLiteral("getwindowgeometry"), paletteWindow}, geometry);
    const QRegularExpressionMatch place
            = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(*geometry);
    if (!place.hasMatch())
        return false;
    *at = QPoint(place.captured(1).toInt(), place.captured(2).toInt());
    return true;
}

void TestOneTouchRun::paletteShowsThePanelOpenedUnderIt()
{
    // A screen of its own, with no compositor: the palette blends its disc by itself.
    VirtualScreen bare;
    QVERIFY(bare.start(kScreenWidth, kScreenHeight));
    ProgramRun run;
    QVERIFY(bare.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const qint64 pid = run.process().processId();
    bare.settle(QImage());
    QPoint palette;
    QVERIFY(openPalette(bare, pid, &palette));
    // The session tools panel slides in from the edge, beneath the open palette.
    QVERIFY(bare.clickAndSettle(m_sessionTools));
    const QImage withPalette = bare.grab();
    // The palette goes; the panel stays.
    QVERIFY(bare.clickAndSettle(palette + m_close));
    const QImage without = bare.grab();
    withPalette.save(QStringLiteral("onetouch-run-over-panel.png"));
    run.terminate();
    QVERIFY(run.waitForFinished());

    // The square's corners beside the disc show only what lies beneath: the panel, as it
    // shows once the palette has gone.
    const QRect square(palette, m_paletteSize);
    for (const QPoint &corner :
         {square.topLeft() + QPoint(4, 4), square.topRight() + QPoint(-4, 4),
          square.bottomLeft() + QPoint(4, -4), square.bottomRight() + QPoint(-4, -4)}) {
        const QColor shown(withPalette.pixel(corner));
        const QColor beneath(without.pixel(corner));
        QVERIFY2(qAbs(shown.red() - beneath.red()) + qAbs(shown.green() - beneath.green())
                                 + qAbs(shown.blue() - beneath.blue())
                         <= 12,
                 qPrintable(QStringLiteral("at %1,%2 the palette shows %3 over %4; screen "
                                           "saved as onetouch-run-over-panel.png")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(shown.name(), beneath.name())));
    }
}

// The classic bar's Floating Menu opens the same palette on a screen without a compositor: its
// corners show the board beneath, not black, and its dark pictures stand on a light ground.
void TestOneTouchRun::classicFloatingMenuReadsOverTheBoard()
{
    VirtualScreen bare;
    QVERIFY(bare.start(kScreenWidth, kScreenHeight));
    ProgramRun run;
    QVERIFY(bare.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=true\n"));
    const qint64 pid = run.process().processId();
    bare.settle(QImage());
    const QImage board = bare.grab();
    QPoint at;
    QString geometry;
    QVERIFY(openPaletteBy(bare, pid, m_classic.floatingMenu, &at, &geometry));
    // Laid out as it was measured here, so that its tools stand where they were measured.
    QVERIFY2(geometry.contains(QStringLiteral("Geometry: %1x%2")
                                       .arg(m_classic.paletteSize.width())
                                       .arg(m_classic.paletteSize.height())),
             qPrintable(geometry));
    const QImage shown = bare.grab();
    shown.save(QStringLiteral("onetouch-run-classic.png"));
    run.terminate();
    QVERIFY(run.waitForFinished());

    const QRect square(at, m_classic.paletteSize);
    for (const QPoint &corner :
         {square.topLeft() + QPoint(4, 4), square.topRight() + QPoint(-4, 4),
          square.bottomLeft() + QPoint(4, -4), square.bottomRight() + QPoint(-4, -4)}) {
        const QColor over(shown.pixel(corner));
        const QColor beneath(board.pixel(corner));
        QVERIFY2(qAbs(over.red() - beneath.red()) + qAbs(over.green() - beneath.green())
                                 + qAbs(over.blue() - beneath.blue())
                         <= 12,
                 qPrintable(QStringLiteral("at %1,%2 the palette shows %3 over %4; screen saved "
                                           "as onetouch-run-classic.png")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(over.name(), beneath.name())));
    }
    // Each tool's picture against the ground around it.
    for (const QPoint &middle : qAsConst(m_classic.darkTools)) {
        const QRect area(at + middle - QPoint(m_classic.itemSize / 2, m_classic.itemSize / 2),
                         QSize(m_classic.itemSize, m_classic.itemSize));
        const double contrast = Contrast::ofArea(shown, area);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1 at %2,%3; screen saved as "
                                                            "onetouch-run-classic.png")
                                                     .arg(contrast)
                                                     .arg(area.x())
                                                     .arg(area.y())));
    }
}

// On a laptop's screen at a large scale the palette the Floating Menu opens keeps buttons of a
// readable size, and leaves free the More row and the Line column opened from that row. This
// process's screen is smaller than the laptop's, so the palette's size is the program's own.
void TestOneTouchRun::classicFloatingMenuLeavesTheMoreRowFree()
{
    const QSize size(1280, 800);
    ClassicPlaces places;
    measureClassic(size, 1.5, &places);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!places.moreRow.isNull(), "no More row here");
    QVERIFY2(!places.lineColumn.isNull(), "no Line item in the More row here");
    VirtualScreen screen;
    QVERIFY(screen.start(size.width(), size.height()));
    ProgramRun run;
    QVERIFY(screen.startProgram(run,
                                "[General]\nstartWindowed=false\nclassicMode=true\nuiScale=1.5\n"));
    const qint64 pid = run.process().processId();
    screen.settle(QImage());
    QPoint at;
    QString geometry;
    QVERIFY(openPaletteBy(screen, pid, places.floatingMenu, &at, &geometry));
    // The row it opened from closed behind it; open, it stands beside the palette.
    if (places.floatingMenu.size() == 1)
        QVERIFY(screen.clickAndSettle(places.more));
    const QImage withRow = screen.grab();
    const bool columnShown = screen.clickAndSettle(places.lineItem);
    const QImage withColumn = screen.grab();
    run.terminate();
    QVERIFY(run.waitForFinished());
    const QRegularExpressionMatch side
            = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
    QVERIFY2(side.hasMatch(), qPrintable(geometry));
    const QRect palette(at, QSize(side.captured(1).toInt(), side.captured(2).toInt()));
    const auto where = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3x%4")
                .arg(rect.x())
                .arg(rect.y())
                .arg(rect.width())
                .arg(rect.height());
    };
    QVERIFY2(palette.width() > places.smallestSize && palette.height() > places.smallestSize,
             qPrintable(QStringLiteral("the palette at %1 at its smallest, %2 px")
                                .arg(where(palette))
                                .arg(places.smallestSize)));
    QVERIFY2(QRect(QPoint(), size).contains(palette), qPrintable(where(palette)));
    if (palette.intersects(places.moreRow))
        withRow.save(QStringLiteral("onetouch-run-more-row.png"));
    QVERIFY2(!palette.intersects(places.moreRow),
             qPrintable(QStringLiteral("the palette at %1 over the More row at %2; screen saved "
                                       "as onetouch-run-more-row.png")
                                .arg(where(palette), where(places.moreRow))));
    // The column opened where it was measured here, and beside the palette.
    if (!columnShown || palette.intersects(places.lineColumn))
        withColumn.save(QStringLiteral("onetouch-run-line-column.png"));
    QVERIFY2(columnShown && withColumn.copy(places.lineColumn) != withRow.copy(places.lineColumn),
             "the Line column did not open; screen saved as onetouch-run-line-column.png");
    QVERIFY2(!palette.intersects(places.lineColumn),
             qPrintable(QStringLiteral("the palette at %1 over the Line column at %2; screen "
                                       "saved as onetouch-run-line-column.png")
                                .arg(where(palette), where(places.lineColumn))));
}

TAVRIN_TEST_MAIN(TestOneTouchRun)
#include "tst_onetouch_run.moc"
