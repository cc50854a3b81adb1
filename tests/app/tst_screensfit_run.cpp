// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/testpart.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/customtoolsizewidget.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {
// A window of the program on a busy machine may take this long to come up and be placed.
constexpr int kWindowDeadlineMs = 60000;

// Where a widget stands in its window.
QRect inWindow(QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

QPoint centreOf(QWidget *widget)
{
    return inWindow(widget).center();
}

ModernMenuButton *homeButton(ModernMenu *menu)
{
    for (ModernMenuButton *button : menu->navigationPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Home"))
            return button;
    }
    return nullptr;
}
} // namespace

// The real program on virtual screens of a classroom board and of a laptop, at the interface
// scales 1, 1.5 and 2, with the touch bar at the bottom and on the left: the pen band, the
// settings window and the Save As panel are opened with the pointer and photographed (into
// "screensfit" beside the test), and the windows' places and the widgets' geometry are checked:
// nothing leaves the screen or covers the bar, no caption is cut.
class TestScreensFitRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // A function a screen: Qt Test's time limit holds for a whole function, and the six runs
    // of one screen already take minutes on a busy machine.
    void boardBarPenBandSettingsAndSaveAsFit_data();
    void boardBarPenBandSettingsAndSaveAsFit();
    void laptopBarPenBandSettingsAndSaveAsFit_data();
    void laptopBarPenBandSettingsAndSaveAsFit();
    // On the laptop at scale 2 the classic bar holds the Shape item in its More row: a tap on
    // it there opens its row of shapes.
    void classicMoreRowOpensTheShapeRow();

private:
    void addRows(const QSize &screen);
    void checkFit();
    // The same main window laid out in this process at the screen's size: where its controls
    // stand, and the band's geometry checked from its widgets.
    void measure(const QSize &screen, double scale, int position);
    void save(const QImage &shot, const QString &name) const;

    QString m_shots;
    // The data rows added so far, counted across the functions, for the CTest entry's part.
    int m_rows = 0;
    QRect m_bar;
    QPoint m_pens;
    QPoint m_home;
    QPoint m_settings;
    QPoint m_saveAs;
};

void TestScreensFitRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    m_shots = QDir::current().absoluteFilePath(QStringLiteral("screensfit"));
    QVERIFY(QDir().mkpath(m_shots));
    // The program's own font, as its start sets it.
    QVERIFY(VirtualScreen::useProgramFont());
}

void TestScreensFitRun::addRows(const QSize &screen)
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("position");
    for (double scale : {1.0, 1.5, 2.0}) {
        for (int position : {int(MP_BOTTOM), int(MP_LEFT)}) {
            if (!TestPart::runsRow(m_rows++))
                continue;
            QTest::addRow("%dx%d-scale%s-%s", screen.width(), screen.height(),
                          scale == 1.0   ? "1"
                          : scale == 1.5 ? "1.5"
                                         : "2",
                          position == MP_BOTTOM ? "bottom" : "left")
                    << screen << scale << position;
        }
    }
}

void TestScreensFitRun::boardBarPenBandSettingsAndSaveAsFit_data()
{
    addRows(QSize(1920, 1080));
}

void TestScreensFitRun::boardBarPenBandSettingsAndSaveAsFit()
{
    checkFit();
}

void TestScreensFitRun::laptopBarPenBandSettingsAndSaveAsFit_data()
{
    addRows(QSize(1280, 800));
}

void TestScreensFitRun::laptopBarPenBandSettingsAndSaveAsFit()
{
    checkFit();
}

void TestScreensFitRun::measure(const QSize &screen, double scale, int position)
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = position;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    MainWindow window;
    window.showNormal();
    window.setGeometry(QRect(QPoint(), screen));
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), screen);
    ModernMenu *menu = window.touchMenu();
    QTRY_VERIFY(menu->isVisible());
    m_bar = inWindow(menu);
    ModernMenuButton *home = homeButton(menu);
    QVERIFY(home);
    m_home = centreOf(home);
    auto *pens = menu->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen"));
    QVERIFY(pens && pens->isVisible());
    m_pens = centreOf(pens);

    // The pen band: every item and colour inside the window, its slider captions whole.
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_pens);
    auto *band = window.findChild<ModernDialogPen *>();
    QVERIFY(band);
    QTRY_VERIFY(band->isVisible() && !band->isAnimationRunning());
    for (QWidget *item : band->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (item->isVisible())
            QVERIFY2(window.rect().contains(inWindow(item)), qPrintable(item->objectName()));
    }
    if (ModernDialogColorLine *colours = band->colorLine()) {
        // The colour cells are placed once the band's row is laid out, which a busy machine
        // may do a moment after the band stands still.
        for (CustomWidget *cell : colours->findChildren<CustomWidget *>()) {
            if (cell->isVisible())
                QTRY_VERIFY_WITH_TIMEOUT(window.rect().contains(inWindow(cell)), 20000);
        }
    }
    for (CustomWidget *item :
         band->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!item->isVisible() || item->text().isEmpty())
            continue;
        // A caption may run over two lines; each must fit the button.
        for (const QString &line : item->text().split(QLatin1Char('\n')))
            QVERIFY2(QFontMetrics(item->getTextFont()).horizontalAdvance(line) <= item->width(),
                     qPrintable(item->text()));
    }
    for (CustomToolSizeWidget *slider : band->findChildren<CustomToolSizeWidget *>()) {
        if (slider->isVisible())
            QVERIFY(window.rect().contains(inWindow(slider)));
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_pens);
    QTRY_VERIFY(band->isHidden());

    // Home: where Settings and Save As stand, and the Save As panel's captions whole.
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_home);
    ModernDialogHome *dialog = menu->navigationPanel()->homeDialog();
    QTRY_VERIFY(dialog->isVisible() && !dialog->isAnimationRunning());
    auto *settingsButton = dialog->findChild<QWidget *>(QStringLiteral("buttonSettings"));
    auto *saveAs = dialog->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs"));
    QVERIFY(settingsButton && saveAs);
    m_settings = centreOf(settingsButton);
    m_saveAs = centreOf(saveAs);
    QTest::mouseClick(&window, Qt::LeftButton, {}, m_saveAs);
    CustomWidget *panel = dialog->saveAsPanel();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
    const auto described = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(window.rect().contains(inWindow(panel)),
             qPrintable(QStringLiteral("Save As panel at %1, Home menu at %2")
                                .arg(described(inWindow(panel)), described(inWindow(dialog)))));
    QVERIFY(!inWindow(panel).intersects(m_bar));
    for (CustomWidget *button : panel->findChildren<CustomWidget *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QVERIFY2(QFontMetrics(button->getTextFont()).horizontalAdvance(button->text())
                         <= button->width(),
                 qPrintable(button->text()));
    }
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->modernMenuPos = MP_BOTTOM;
}

void TestScreensFitRun::save(const QImage &shot, const QString &name) const
{
    QVERIFY(shot.save(QDir(m_shots).filePath(name + QStringLiteral(".png"))));
}

void TestScreensFitRun::checkFit()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, position);
    measure(screen, scale, position);
    if (QTest::currentTestFailed())
        return;

    VirtualScreen virtualScreen;
    QVERIFY(virtualScreen.start(screen.width(), screen.height()));
    ProgramRun run;
    const QByteArray settings = QStringLiteral("[General]\nstartWindowed=false\nclassicMode=false\n"
                                               "autoUpdate=false\nmodernMenuPos=%1\nuiScale=%2\n")
                                        .arg(position)
                                        .arg(scale)
                                        .toUtf8();
    QVERIFY(virtualScreen.startProgram(run, settings));
    const qint64 pid = run.process().processId();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());

    // The pen band, open beside the bar.
    QImage shot;
    const QImage before = virtualScreen.grab();
    virtualScreen.click(m_pens);
    QVERIFY(virtualScreen.waitForScreen([&before](const QImage &now) { return now != before; },
                                        &shot, QDir(m_shots).filePath(tag + "-pens-failed.png")));
    // Photographed once the band has slid out and the screen stands still.
    QVERIFY(virtualScreen.settle(before));
    save(virtualScreen.grab(), tag + QStringLiteral("-pens"));
    QVERIFY(virtualScreen.clickAndSettle(m_pens));

    // The settings window: its own window, inside the screen and clear of the bar.
    const QStringList windows = virtualScreen.windows(pid);
    QVERIFY(virtualScreen.clickAndSettle(m_home));
    virtualScreen.click(m_settings);
    QString settingsWindow;
    QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QString &id : virtualScreen.windows(pid)) {
                    if (!windows.contains(id))
                        settingsWindow = id;
                }
                return !settingsWindow.isEmpty();
            },
            kWindowDeadlineMs));
    // The window is measured once it has been placed: the same geometry twice in a row on a
    // screen that stands still.
    QString shell;
    QString previous;
    QVERIFY(QTest::qWaitFor(
            [&] {
                virtualScreen.settle(QImage(), kWindowDeadlineMs);
                previous = shell;
                return virtualScreen.xdotool({QStringLiteral("getwindowgeometry"),
                                              QStringLiteral("--shell"), settingsWindow},
                                             &shell)
                       && shell == previous;
            },
            kWindowDeadlineMs));
    const auto value = [&shell](const char *key) {
        const QRegularExpression line(QStringLiteral("^%1=(\\d+)$").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        return line.match(shell).captured(1).toInt();
    };
    const QRect frame(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    save(virtualScreen.grab(), tag + QStringLiteral("-settings"));
    QVERIFY2(QRect(QPoint(), screen).contains(frame),
             qPrintable(QStringLiteral("settings window at %1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    QVERIFY(!frame.intersects(m_bar));
    // The Save As panel is photographed in a fresh run, with nothing else open.
    run.terminate();
    QVERIFY(run.waitForFinished());

    ProgramRun second;
    QVERIFY(virtualScreen.startProgram(second, settings));
    QVERIFY(virtualScreen.clickAndSettle(m_home));
    QVERIFY(virtualScreen.clickAndSettle(m_saveAs));
    save(virtualScreen.grab(), tag + QStringLiteral("-saveas"));
    second.terminate();
    QVERIFY(second.waitForFinished());
}

void TestScreensFitRun::classicMoreRowOpensTheShapeRow()
{
    // It counts as the row after the screens' rows; one CTest entry of the test runs it.
    if (!TestPart::runsRow(m_rows))
        QSKIP("another part of this test runs this check");
    const QSize screen(1280, 800);
    const QByteArray settingsText = QByteArrayLiteral(
            "[General]\nstartWindowed=false\nclassicMode=true\nautoUpdate=false\nuiScale=2\n");
    // Where More, the Shape item in its row and the Shape row stand, from the same window laid
    // out here.
    QPoint more;
    QPoint shape;
    QRect row;
    {
        Settings *settings = Settings::instance();
        settings->classicMode = true;
        settings->modernMenuPos = MP_BOTTOM;
        settings->uiScale = 2.0;
        settings->scaleChangeFactor = 2.0;
        const auto restore = qScopeGuard([settings] {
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
        QTRY_VERIFY(bar->isVisible());
        CustomWidget *moreItem = bar->item(QStringLiteral("More..."));
        CustomWidget *shapeItem = bar->item(QStringLiteral("Shape"));
        QVERIFY(moreItem && shapeItem && moreItem->isVisible());
        QVERIFY2(!shapeItem->isVisible(), "the Shape item stands on the bar at this scale");
        more = centreOf(moreItem);
        // The test platform's screen is smaller than the window: the items are pressed by
        // their signals here, and by the pointer in the real run.
        emit moreItem->clicked();
        QTRY_VERIFY(shapeItem->isVisible());
        shape = centreOf(shapeItem);
        emit shapeItem->clicked();
        CustomWidget *shapes = bar->panel(ClassicMenu::ShapePanel);
        QTRY_VERIFY(shapes->isVisible() && !shapes->isAnimationRunning());
        // Wider than the laptop's screen, the row wraps; it leaves the bar and the More row
        // free.
        row = inWindow(shapes);
        const QString where = QStringLiteral("the Shape row at %1,%2 %3x%4")
                                      .arg(row.x())
                                      .arg(row.y())
                                      .arg(row.width())
                                      .arg(row.height());
        QVERIFY2(QRect(QPoint(), screen).contains(row), qPrintable(where));
        QVERIFY2(!row.intersects(inWindow(bar)), qPrintable(where));
        QVERIFY2(!row.intersects(inWindow(bar->moreDialog())), qPrintable(where));
    }
    QVERIFY(!row.isEmpty());

    VirtualScreen virtualScreen;
    QVERIFY(virtualScreen.start(screen.width(), screen.height()));
    ProgramRun run;
    QVERIFY(virtualScreen.startProgram(run, settingsText));
    QVERIFY(virtualScreen.clickAndSettle(more));
    const QImage before = virtualScreen.grab();
    save(before, QStringLiteral("classic-1280x800-scale2-more"));
    QVERIFY(virtualScreen.clickAndSettle(shape));
    const QImage after = virtualScreen.grab();
    save(after, QStringLiteral("classic-1280x800-scale2-shape-row"));
    // The row's place over the board changes as the row comes.
    int changed = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    const int area = row.width() * row.height();
    QVERIFY2(changed * 4 > area,
             qPrintable(QStringLiteral("%1 of %2 pixels changed where the Shape row opens at "
                                       "%3,%4 %5x%6")
                                .arg(changed)
                                .arg(area)
                                .arg(row.x())
                                .arg(row.y())
                                .arg(row.width())
                                .arg(row.height())));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestScreensFitRun)
#include "tst_screensfit_run.moc"
