// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QLineF>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtMath>

#include <memory>

namespace {
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 900;
const QPoint kStrokeFrom(600, 300);
const QPoint kStrokeTo(900, 450);
const QPoint kHandleDrag(160, 100);
} // namespace

// The real program on a virtual screen: a lesson's stroke, selected with "Select" and its
// corner handle dragged with the real pointer, is saved larger; its rotate handle swung a
// quarter turn round the frame's middle, it is saved turned. The pull-out handles stay where
// they are while a tool band opens and closes, so that a tap where one was still finds it.
class TestHandlesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cornerHandleScalesTheStroke();
    void rotateHandleTurnsTheStroke();
    void handlesStayWhileABandIsToggled();

private:
    // Starts the program on the lesson, takes "Select" and taps the stroke.
    bool selectStroke(ProgramRun &run);
    // Saves through Home → Save As and reads the saved stroke back; null when that failed.
    std::unique_ptr<BDocumentManager> saveAndRead(ProgramRun &run, const QString &name);

    // Where the controls are: the same window laid out in this process at the same size.
    void measure();

    VirtualScreen m_screen;
    QPoint m_select;
    QPoint m_corner;
    QPoint m_rotate;
    QPoint m_frameMiddle;
    QPoint m_pens;
    QPoint m_sessionTools;
    QPoint m_panelTitle;
    int m_barTop = 0;
    QSizeF m_strokeSize;
    QList<QPoint> m_saveClicks;
    QString m_lesson;
};

void TestHandlesRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measure();
}

void TestHandlesRun::measure()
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
    QWindow *surface = window.windowHandle();
    // The lesson the program opens: one stroke.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QTest::mousePress(surface, Qt::LeftButton, {}, kStrokeFrom);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(surface, kStrokeFrom + (kStrokeTo - kStrokeFrom) * step / 20);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, kStrokeTo);
    BPage *page = window.documents()->document()->currentPage();
    QTRY_COMPARE(page->objectList().size(), 1);
    m_strokeSize = page->objectList().first()->graphicsItem()->sceneBoundingRect().size();
    m_lesson = TestEnvironment::current()->tempBase() + QStringLiteral("/stroke.tavrin");
    QSignalSpy saved(&window, &MainWindow::documentSaved);
    window.saveFile(m_lesson);
    QTRY_VERIFY(saved.count() >= 1);

    ModernMenuButton *select = nullptr;
    for (auto *button : window.touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Select"))
            select = button;
    }
    QVERIFY(select);
    m_select = centre(select);
    for (auto *button : window.touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Pens")) {
            m_pens = centre(button);
            m_barTop = button->mapTo(&window, QPoint(0, 0)).y();
        }
    }
    QVERIFY(!m_pens.isNull());
    for (PullOutWidget *handle : window.handles()) {
        if (handle->kind() == PullOutWidget::SessionTools && handle->isVisible())
            m_sessionTools = centre(handle);
    }
    QVERIFY(!m_sessionTools.isNull());
    // A point of the session tools panel's dark title, on the board while the panel is in.
    m_panelTitle = QPoint(m_sessionTools.x() + 60, 20);
    // Only the frame's handles are measured here; the runs below tap "Select" themselves.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    const QPoint middle = (kStrokeFrom + kStrokeTo) / 2;
    Selection *frame = ViewController::getInstance()->selection();
    // A click that met something still over the board on a busy machine is given again, as a
    // person would; with Select chosen a click makes nothing.
    QVERIFY(QTest::qWaitFor(
            [&]() {
                QTest::mouseClick(surface, Qt::LeftButton, {}, middle);
                return QTest::qWaitFor([&]() { return frame->selectedObjects().size() == 1; },
                                       2000);
            },
            kConditionDeadlineMs));
    QCOMPARE(page->objectList().size(), 1);
    GraphicsView *view = window.boardView();
    const QPointF corner = frame->mapToScene(frame->handleRect(Selection::BottomRight).center());
    m_corner = view->viewport()->mapTo(&window, view->mapFromScene(corner));
    const auto onWindow = [&](int key) {
        const QPointF at = frame->mapToScene(frame->handleRect(key).center());
        return view->viewport()->mapTo(&window, view->mapFromScene(at));
    };
    m_rotate = onWindow(Selection::Rotate);
    m_frameMiddle = (onWindow(Selection::TopLeft) + onWindow(Selection::BottomRight)) / 2;

    QVERIFY(MainWindowRig::touchSaveAsRoute(window, &m_saveClicks));
    window.documents()->setDocumentModified(false);
}

bool TestHandlesRun::selectStroke(ProgramRun &run)
{
    if (!m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n",
                               {m_lesson}))
        return false;
    m_screen.settle(QImage());
    m_screen.clickAndSettle(m_select);
    return m_screen.clickAndSettle((kStrokeFrom + kStrokeTo) / 2);
}

std::unique_ptr<BDocumentManager> TestHandlesRun::saveAndRead(ProgramRun &run, const QString &name)
{
    const qint64 pid = run.process().processId();
    const QString target = QDir(run.documentsBase()).filePath(name + QStringLiteral(".tavrin"));
    const QString shot = name + QStringLiteral("-run-save.png");
    const bool saved = m_screen.saveThroughDialog(pid, m_saveClicks, target, shot);
    run.terminate();
    run.waitForFinished();
    if (!saved) {
        qWarning("the lesson was not saved; screen saved as %s", qPrintable(shot));
        return nullptr;
    }
    auto reader = std::make_unique<BDocumentManager>(nullptr);
    QSignalSpy loaded(reader.get(), &BDocumentManager::fileLoaded);
    reader->load(target, BDocumentManager::formatForFile(target), true);
    if (!QTest::qWaitFor([&loaded]() { return loaded.count() == 1; }, kConditionDeadlineMs)
        || reader->document()->page(0)->objectList().size() != 1)
        return nullptr;
    return reader;
}

void TestHandlesRun::cornerHandleScalesTheStroke()
{
    ProgramRun run;
    QVERIFY(selectStroke(run));
    // The teacher takes the frame's corner and pulls it out.
    m_screen.drag(m_corner, m_corner + kHandleDrag, 15);
    m_screen.settle(QImage());

    const auto reader = saveAndRead(run, QStringLiteral("handles"));
    QVERIFY(reader);
    const BObject *stroke = reader->document()->page(0)->objectList().first();
    const QSizeF size = stroke->graphicsItem()->sceneBoundingRect().size();
    // Larger in both directions, by about what the corner was pulled.
    QVERIFY2(size.width() > m_strokeSize.width() + kHandleDrag.x() / 2
                     && size.height() > m_strokeSize.height() + kHandleDrag.y() / 2,
             qPrintable(QStringLiteral("%1 x %2 from %3 x %4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(m_strokeSize.width())
                                .arg(m_strokeSize.height())));
}

void TestHandlesRun::rotateHandleTurnsTheStroke()
{
    ProgramRun run;
    QVERIFY(selectStroke(run));
    // The teacher swings the rotate handle a quarter turn clockwise round the frame's middle,
    // along the arc at the pace of a hand.
    const QLineF arm(m_frameMiddle, m_rotate);
    QList<QPoint> arc;
    for (int step = 0; step <= 30; ++step) {
        QLineF swung = arm;
        swung.setAngle(arm.angle() - 90.0 * step / 30);
        arc << swung.p2().toPoint();
    }
    QVERIFY(m_screen.stroke(arc, 30));
    m_screen.settle(QImage());

    const auto reader = saveAndRead(run, QStringLiteral("rotated"));
    QVERIFY(reader);
    const QGraphicsItem *item = reader->document()->page(0)->objectList().first()->graphicsItem();
    const QTransform turn = item->sceneTransform();
    const double degrees = qRadiansToDegrees(qAtan2(turn.m12(), turn.m11()));
    // A quarter turn: the stroke, wider than tall, now stands taller than wide.
    const QSizeF size = item->sceneBoundingRect().size();
    QVERIFY2(qAbs(degrees - 90.0) < 15.0 && size.height() > size.width(),
             qPrintable(QStringLiteral("turned %1 degrees, %2 x %3 from %4 x %5")
                                .arg(degrees)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(m_strokeSize.width())
                                .arg(m_strokeSize.height())));
}

namespace {
// The runs of dark pixels down the screen's left edge: the handles and the bar's end.
QList<QPair<int, int>> leftEdge(const QImage &screen)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int y = 0; y <= screen.height(); ++y) {
        bool dark = false;
        for (int x = 0; y < screen.height() && x < 40 && !dark; ++x)
            dark = qGray(screen.pixel(x, y)) < 100;
        if (dark && start < 0)
            start = y;
        if (!dark && start >= 0) {
            runs.append(qMakePair(start, y - 1));
            start = -1;
        }
    }
    return runs;
}
} // namespace

void TestHandlesRun::handlesStayWhileABandIsToggled()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n",
                                  {m_lesson}));
    m_screen.settle(QImage());
    const QImage start = m_screen.grab();
    const QList<QPair<int, int>> before = leftEdge(start);
    QVERIFY(before.size() >= 3);
    const QRect board(0, 0, kScreenWidth, m_barTop);
    // Pens, its band out, and in again, each tap well apart from the one before; the first
    // tap may only choose the pen.
    const auto tapPens = [this]() {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 200);
        m_screen.clickAndSettle(m_pens);
        return m_screen.grab();
    };
    QImage shot;
    int taps = 0;
    do {
        shot = tapPens();
    } while (shot.copy(board) == start.copy(board) && ++taps < 3);
    shot.save(QStringLiteral("handles-run-band.png"));
    QVERIFY2(shot.copy(board) != start.copy(board),
             "the pen band did not come out; screen saved as handles-run-band.png");
    QCOMPARE(leftEdge(shot), before);
    shot = tapPens();
    shot.save(QStringLiteral("handles-run-band.png"));
    // The board as it was, the handles with it.
    QVERIFY2(shot.copy(board) == start.copy(board),
             "the board changed after the band went; screen saved as handles-run-band.png");
    // A tap where the session tools handle was pulls its panel out (with the pen chosen, a
    // tap beside it would leave a dot on the board instead).
    QVERIFY(m_screen.clickAndSettle(m_sessionTools));
    const auto panelOut
            = [this](const QImage &screen) { return qGray(screen.pixel(m_panelTitle)) < 100; };
    const bool shown
            = m_screen.waitForScreen(panelOut, &shot, QStringLiteral("handles-run-panel.png"));
    run.terminate();
    QVERIFY(run.waitForFinished());
    QVERIFY2(shown, "the session tools panel did not come out; screen saved as "
                    "handles-run-panel.png");
}

TAVRIN_TEST_MAIN(TestHandlesRun)
#include "tst_handles_run.moc"
