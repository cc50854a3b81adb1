#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardedge.h"
#include "notebook/boardinboardview.h"
#include "notebook/notesmanager.h"
#include "notebook/notesstream.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// A dark band of ink on the notebook's surface: strokes this many pixels apart, each as wide
// as the band.
constexpr int kStrokes = 12;
constexpr int kStrokeGap = 3;
const QPoint kBandStart(120, 120);
constexpr int kBandWidth = 300;
// Ink is darker than this grey; the sheet and the board are light.
constexpr int kInkGray = 100;
} // namespace

// The real program on a virtual screen, started with a ".notes" file: the notebook slides in
// and shows the file's ink where the same notebook laid out here puts it.
class TestNotebookRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void notesFileGivenAtStartShowsItsInk();

private:
    void writeNotesFile();

    VirtualScreen m_screen;
    QTemporaryDir m_folder;
    QString m_notesFile;
    QPoint m_handle;
    QList<QPoint> m_inkPoints;
};

void TestNotebookRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_folder.isValid());
    writeNotesFile();
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
}

// The same window at the same size opens an empty notes file, and the strokes are drawn with
// the pointer in its notebook, as a teacher writes; where they lie is where the program that
// opens their file must show them.
void TestNotebookRun::writeNotesFile()
{
    Settings::instance()->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    m_notesFile = m_folder.filePath(QStringLiteral("n.notes"));
    const auto write = [this](const QByteArray &data) {
        QFile file(m_notesFile);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    QVERIFY(write(NotesStream::encode({})));
    NotesManager::instance()->loadNotesFile(m_notesFile);
    BoardInBoardView *view = nullptr;
    QTRY_VERIFY((view = NotesManager::instance()->view()) && view->isVisible());
    auto *panel = window.findChild<BoardInBoard *>();
    QVERIFY(panel);
    QTRY_VERIFY(!panel->isAnimating());
    // It comes in open, its sheet down from the window's top, ready to write on.
    QCOMPARE(panel->y(), 0);
    m_handle = panel->handle()->mapTo(&window, panel->handle()->rect().center());

    view->setTool(BoardInBoardEdge::Pen);
    QWidget *surface = view->viewport();
    const auto send = [surface](QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, surface->mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    for (int i = 0; i < kStrokes; ++i) {
        const QPoint from = kBandStart + QPoint(0, i * kStrokeGap);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int x = 10; x <= kBandWidth; x += 10)
            send(QEvent::MouseMove, from + QPoint(x, 0), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPoint(kBandWidth, 0), Qt::NoButton);
    }
    QCOMPARE(view->objects().size(), kStrokes);
    QVERIFY(write(view->toNotesData()));

    const int middle = kBandStart.y() + (kStrokes - 1) * kStrokeGap / 2;
    for (int x = kBandStart.x() + 40; x <= kBandStart.x() + kBandWidth - 40; x += 20)
        m_inkPoints.append(surface->mapTo(&window, QPoint(x, middle)));
    // The open sheet shows its ink in the window, not only in its own view.
    const QImage shown = window.grab().toImage();
    for (const QPoint &point : qAsConst(m_inkPoints)) {
        QVERIFY2(QRect(0, 0, kScreenWidth, kScreenHeight).contains(point), "ink off the screen");
        QVERIFY2(qGray(shown.pixel(point)) <= kInkGray, "the open notebook hides its ink");
    }
    view->setTool(BoardInBoardEdge::Select);
}

void TestNotebookRun::notesFileGivenAtStartShowsItsInk()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n",
                                  {m_notesFile}));
    // The notebook comes in open: its handle hangs below the sheet, which shows the ink.
    const QPoint handle = m_handle;
    QImage shot;
    QVERIFY2(m_screen.waitForScreen(
                     [handle](const QImage &screen) {
                         return QColor(screen.pixel(handle)) != QColor(Qt::white);
                     },
                     &shot, QStringLiteral("notebook-run-handle-failure.png"), 30000),
             "the notebook's handle did not show; screen saved as "
             "notebook-run-handle-failure.png");
    const QList<QPoint> points = m_inkPoints;
    QVERIFY2(m_screen.waitForScreen(
                     [points](const QImage &screen) {
                         for (const QPoint &point : points) {
                             if (qGray(screen.pixel(point)) > kInkGray)
                                 return false;
                         }
                         return true;
                     },
                     &shot, QStringLiteral("notebook-run-failure.png"), 15000),
             "the notebook did not show the file's ink; screen saved as "
             "notebook-run-failure.png");
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestNotebookRun)
#include "tst_notebook_run.moc"
