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

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QLineF>
#include <QSignalSpy>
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
// quarter turn round the frame's middle, it is saved turned.
class TestHandlesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cornerHandleScalesTheStroke();
    void rotateHandleTurnsTheStroke();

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
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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
    QTest::mouseClick(select, Qt::LeftButton, {}, select->rect().center());
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    const QPoint middle = (kStrokeFrom + kStrokeTo) / 2;
    QTest::mouseClick(surface, Qt::LeftButton, {}, middle);
    Selection *frame = ViewController::getInstance()->selection();
    QTRY_COMPARE(frame->selectedObjects().size(), 1);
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

TAVRIN_TEST_MAIN(TestHandlesRun)
#include "tst_handles_run.moc"
