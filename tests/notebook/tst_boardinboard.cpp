/*
 * Checks the pull-down notebook panel from outside: its geometry at two interface scales, its
 * sliding and dragging, its tool buttons, and the saving and opening of its content. init() builds
 * a fresh 1920 x 1080 window with the panel as its child, and cleanup() takes both down, so
 * expected positions can be written as plain numbers. Slides are not waited for; finishSlide()
 * jumps the animation to its end. Content is fed in as records through NotesStream::encode(), and
 * the tests then look at the object list, the files in the temporary folder, the log and the
 * messages to the user.
 */
#include "board/viewcontroller.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bobject.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardview.h"
#include "notebook/notesstream.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>

#include <cmath>
#include <memory>

class TestBoardInBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void showSlidesOpen();
    void staysOpenWhenTheWindowGrows();
    void dragOpensAndClamps();
    void releaseInUpperHalfSlidesBack();
    void closeButtonHidesAfterSlide();
    void toolButtonsAreOneGroup();
    void clearButtonEmptiesNotebook();
    void notesFileName_data();
    void notesFileName();
    void saveAndOpenNotebook();
    void saveFailureIsReported();
    void saveAsPicture();

private:
    void finishSlide();
    void pushUp();
    void sendToPanel(QEvent::Type type, const QPoint &local, const QPoint &global);
    BPropertiesList someRecords() const;

    std::unique_ptr<QWidget> m_window;
    BoardInBoard *m_panel = nullptr;
    // One folder serves the whole test object, so files of one test are still there in the next;
    // the tests therefore use different file names.
    QTemporaryDir m_folder;
};

void TestBoardInBoard::init()
{
    // Set before the panel exists, because Settings is shared by the whole process and the panel
    // is laid out from it.
    Settings::instance()->uiScale = 1.0;
    m_window = std::make_unique<QWidget>();
    // The expected numbers derive from this size: the panel takes nine tenths of the width and
    // eight tenths of the height, so 1728 x 864, centred at x = (1920 - 1728) / 2 = 96.
    m_window->resize(1920, 1080);
    m_window->show();
    m_panel = new BoardInBoard(m_window.get());
}

void TestBoardInBoard::cleanup()
{
    Settings::instance()->uiScale = 1.0;
    // The panel is a child of the window, so it goes first; left to m_window.reset() it would be
    // deleted there and m_panel would dangle.
    delete m_panel;
    m_panel = nullptr;
    m_window.reset();
}

// Moves a running slide to its last frame at once, which also ends the animation and triggers what
// waits for that, such as hiding a closed panel. A QVERIFY failing in here leaves only this
// helper, though the test is still marked as failed.
void TestBoardInBoard::finishSlide()
{
    QVariantAnimation *slide = m_panel->slideAnimation();
    if (slide->state() == QAbstractAnimation::Running)
        slide->setCurrentTime(slide->duration());
    QVERIFY(!m_panel->isAnimating());
}

// Delivers the event straight to the panel and synchronously, so the new position can be checked
// on the next line. The tests keep the local point fixed and change the global one, so the dragged
// distance has to come from the global position.
void TestBoardInBoard::sendToPanel(QEvent::Type type, const QPoint &local, const QPoint &global)
{
    // Qt's convention: a release no longer lists the released button as held, and a move has no
    // causing button but still lists the held one.
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(m_panel, &event);
}

BPropertiesList TestBoardInBoard::someRecords() const
{
    // A type and an id are enough for the loader to make two objects; the second id lets a test
    // check that the order is kept.
    return {BProperties{{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                        {QStringLiteral("objectId"), QStringLiteral("t0000001")}},
            BProperties{{QStringLiteral("objectType"), QStringLiteral("T_IMAGE")},
                        {QStringLiteral("objectId"), QStringLiteral("a0000001")}}};
}

void TestBoardInBoard::layout_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QRect>("toolBar");
    QTest::addColumn<QRect>("handle");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<int>("rest");
    // The three parts share the panel's height of 864. At scale 1 the handle is 77 high and the
    // bar 52, which leaves 735 for the view; at 1.5 they are 116 and 78, leaving 670. The handle
    // overlaps the bar by one pixel. At rest the panel sits at minus the view's height, which puts
    // the bar at the window's top edge.
    QTest::newRow("scale 1") << 1.0 << QRect(96, -735, 1728, 864) << QRect(0, 735, 1728, 52)
                             << QRect(833, 786, 62, 77) << QRect(0, 0, 1728, 735) << -735;
    QTest::newRow("scale 1.5") << 1.5 << QRect(96, -670, 1728, 864) << QRect(0, 670, 1728, 78)
                               << QRect(817, 747, 93, 116) << QRect(0, 0, 1728, 670) << -670;
}

void TestBoardInBoard::layout()
{
    QFETCH(double, scale);
    QFETCH(QRect, panel);
    QFETCH(QRect, toolBar);
    QFETCH(QRect, handle);
    QFETCH(QRect, view);
    QFETCH(int, rest);
    Settings::instance()->uiScale = scale;
    m_panel->layoutPanel();
    QCOMPARE(m_panel->geometry(), panel);
    QCOMPARE(m_panel->toolBar()->geometry(), toolBar);
    QCOMPARE(m_panel->handle()->geometry(), handle);
    QCOMPARE(m_panel->view()->geometry(), view);
    QCOMPARE(m_panel->restingY(), rest);
    // Beside the handle the board shows through.
    const QRegion mask = m_panel->mask();
    QVERIFY(mask.contains(handle.center()));
    QVERIFY(!mask.contains(QPoint(handle.left() - 10, handle.bottom() - 2)));
    // Buttons follow the scale too: 40 pixels become 60 at scale 1.5.
    QCOMPARE(m_panel->toolBar()->button(QStringLiteral("pen"))->width(),
             int(std::lround(40 * scale)));
}

void TestBoardInBoard::showSlidesOpen()
{
    QVERIFY(m_panel->isClosed());
    QVERIFY(m_panel->isHidden());
    m_panel->showBoardInBoard();
    QVERIFY(m_panel->isVisible());
    QVERIFY(!m_panel->isClosed());
    QVERIFY(m_panel->isAnimating());
    QCOMPARE(m_panel->y(), -735);
    // From rest, the slide lasts as many milliseconds as the panel is high in pixels.
    QCOMPARE(m_panel->slideAnimation()->duration(), 864);
    QCOMPARE(m_panel->slideAnimation()->endValue().toInt(), 0);
    finishSlide();
    QCOMPARE(m_panel->y(), 0);
    QCOMPARE(m_panel->x(), 96);
}

void TestBoardInBoard::staysOpenWhenTheWindowGrows()
{
    m_panel->showBoardInBoard();
    finishSlide();
    m_window->resize(1600, 1000);
    // The new size may reach the panel only through the event loop, hence the retrying compare.
    // Nine tenths of 1600 is 1440.
    QTRY_COMPARE(m_panel->width(), 1440);
    QCOMPARE(m_panel->y(), 0);
}

// Pushed up out of the way, as a teacher leaves it after drawing.
void TestBoardInBoard::pushUp()
{
    m_panel->move(m_panel->x(), m_panel->restingY());
}

void TestBoardInBoard::dragOpensAndClamps()
{
    m_panel->showBoardInBoard();
    finishSlide();
    pushUp();
    const QPoint grip(20, m_panel->toolBar()->geometry().center().y());
    // Taken while the panel is pushed up, so the moves below count from y = -735: pulling 300 down
    // gives -435.
    const QPoint start = m_panel->mapToGlobal(grip);
    sendToPanel(QEvent::MouseButtonPress, grip, start);
    sendToPanel(QEvent::MouseMove, grip, start + QPoint(0, 300));
    QCOMPARE(m_panel->y(), -435);
    // Pulling on below y = 0 keeps the panel at 0.
    sendToPanel(QEvent::MouseMove, grip, start + QPoint(0, 1000));
    QCOMPARE(m_panel->y(), 0);
    // Its bottom edge is below the window's middle: it stays open.
    sendToPanel(QEvent::MouseButtonRelease, grip, start + QPoint(0, 1000));
    QVERIFY(!m_panel->isAnimating());
    QCOMPARE(m_panel->y(), 0);

    // Presses beside the grip are not the panel's to drag.
    const QPoint inView(200, 200);
    sendToPanel(QEvent::MouseButtonPress, inView, m_panel->mapToGlobal(inView));
    sendToPanel(QEvent::MouseMove, inView, m_panel->mapToGlobal(inView) + QPoint(0, -200));
    // From y = 0 there was room to move 200 up, so an unchanged position shows that the press was
    // ignored.
    QCOMPARE(m_panel->y(), 0);
}

void TestBoardInBoard::releaseInUpperHalfSlidesBack()
{
    m_panel->showBoardInBoard();
    finishSlide();
    pushUp();
    const QPoint grip(20, m_panel->toolBar()->geometry().center().y());
    const QPoint start = m_panel->mapToGlobal(grip);
    sendToPanel(QEvent::MouseButtonPress, grip, start);
    // The panel goes to -735 + 200 = -535, which puts its bottom edge at -535 + 864 = 329, above
    // the window's middle at 540. Released there, it slides back.
    sendToPanel(QEvent::MouseMove, grip, start + QPoint(0, 200));
    QCOMPARE(m_panel->y(), -535);
    sendToPanel(QEvent::MouseButtonRelease, grip, start + QPoint(0, 200));
    QVERIFY(m_panel->isAnimating());
    // While it slides, moves do not drag.
    sendToPanel(QEvent::MouseButtonPress, grip, start);
    sendToPanel(QEvent::MouseMove, grip, start + QPoint(0, 400));
    finishSlide();
    QCOMPARE(m_panel->y(), -735);
}

void TestBoardInBoard::closeButtonHidesAfterSlide()
{
    m_panel->showBoardInBoard();
    finishSlide();
    m_panel->move(m_panel->x(), -400);
    QTest::mouseClick(m_panel->toolBar()->button(QStringLiteral("close")), Qt::LeftButton);
    // The panel counts as closed from the click on, while the slide still runs; it has to be
    // hidden once the slide has ended.
    QVERIFY(m_panel->isClosed());
    QVERIFY(m_panel->isAnimating());
    // Half the distance from y = 0, in milliseconds.
    QCOMPARE(m_panel->slideAnimation()->duration(), 200);
    finishSlide();
    QVERIFY(m_panel->isHidden());

    // The content survives closing and opening.
    m_panel->view()->loadNotesData(NotesStream::encode(someRecords()));
    // The records went in while the panel was hidden; showing it must not reset the view.
    m_panel->showBoardInBoard();
    finishSlide();
    QCOMPARE(m_panel->view()->objects().size(), 2);
}

void TestBoardInBoard::toolButtonsAreOneGroup()
{
    m_panel->showBoardInBoard();
    finishSlide();
    BoardInBoardEdge *bar = m_panel->toolBar();
    BoardInBoardView *view = m_panel->view();
    QCOMPARE(view->tool(), BoardInBoardEdge::Pen);
    QVERIFY(bar->button(QStringLiteral("pen"))->isChecked());
    QCOMPARE(bar->button(QStringLiteral("eraser"))->property("tool").toString(),
             QStringLiteral("pen"));

    struct Case
    {
        const char *button;
        BoardInBoardEdge::Tool tool;
        Qt::CursorShape cursor;
    };
    // The pen is active at the start, so it comes last: by then its click has to change something.
    // Roam comes before other tools, so one of them has to end its panning.
    const Case cases[] = {{"text", BoardInBoardEdge::Text, Qt::IBeamCursor},
                          {"roam", BoardInBoardEdge::Roam, Qt::OpenHandCursor},
                          {"select", BoardInBoardEdge::Select, Qt::ArrowCursor},
                          {"anchor", BoardInBoardEdge::Anchor, Qt::ArrowCursor},
                          {"pen", BoardInBoardEdge::Pen, Qt::CrossCursor}};
    for (const Case &c : cases) {
        QTest::mouseClick(bar->button(QString::fromLatin1(c.button)), Qt::LeftButton);
        QCOMPARE(view->tool(), c.tool);
        QCOMPARE(view->viewport()->cursor().shape(), c.cursor);
        // Counting over the whole bar catches a second button left checked, which a look at the
        // clicked one would miss. Action buttons such as clear and close are counted too and must
        // stay unchecked.
        int checked = 0;
        for (const char *name : {"select", "roam", "pen", "eraser", "text", "anchor", "saveImage",
                                 "clear", "saveNotebook", "open", "close"})
            checked += bar->button(QString::fromLatin1(name))->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QVERIFY(bar->button(QString::fromLatin1(c.button))->isChecked());
    }
    QCOMPARE(view->isPanMode(), false);
}

void TestBoardInBoard::clearButtonEmptiesNotebook()
{
    m_panel->showBoardInBoard();
    finishSlide();
    m_panel->view()->loadNotesData(NotesStream::encode(someRecords()));
    QCOMPARE(m_panel->view()->objects().size(), 2);
    QTest::mouseClick(m_panel->toolBar()->button(QStringLiteral("clear")), Qt::LeftButton);
    QVERIFY(m_panel->view()->objects().isEmpty());
    // List and scene are checked separately: an object dropped from the list alone would still be
    // painted.
    QVERIFY(m_panel->view()->scene()->items().isEmpty());
}

void TestBoardInBoard::notesFileName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // The ending is added unless the name already has it, in whatever case; a different ending is
    // kept, not replaced.
    QTest::newRow("bare") << QStringLiteral("/x/lesson") << QStringLiteral("/x/lesson.notes");
    QTest::newRow("upper case kept")
            << QStringLiteral("/x/lesson.NOTES") << QStringLiteral("/x/lesson.NOTES");
    QTest::newRow("other ending") << QStringLiteral("/x/lesson.txt")
                                  << QStringLiteral("/x/lesson.txt.notes");
}

void TestBoardInBoard::notesFileName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(BoardInBoard::notesFileName(chosen), written);
}

void TestBoardInBoard::saveAndOpenNotebook()
{
    m_panel->view()->loadNotesData(NotesStream::encode(someRecords()));
    const QString path = m_folder.filePath(QStringLiteral("lesson.notes"));
    QVERIFY(m_panel->saveNotebookTo(path));
    // The stream opens with a four-byte length, so a larger file means that compressed data
    // follows it.
    QVERIFY(QFileInfo(path).size() > 4);

    m_panel->clearNotebook();
    QVERIFY(m_panel->view()->objects().isEmpty());
    QVERIFY(m_panel->loadNotebookFrom(path));
    QCOMPARE(m_panel->view()->objects().size(), 2);
    QCOMPARE(m_panel->view()->objects().at(1)->objectId(), QStringLiteral("a0000001"));

    // A failed open has to show in both places, as a message to the user and as a log line. The
    // message names the file without its folder.
    QSignalSpy told(ViewController::instance(m_window.get()), &ViewController::userMessage);
    LogCapture log;
    QVERIFY(!m_panel->loadNotebookFrom(m_folder.filePath(QStringLiteral("none.notes"))));
    QVERIFY(log.contains(QStringLiteral("Error, unable to open file for reading.")));
    QCOMPARE(m_panel->view()->objects().size(), 2);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().first().toString(),
             QStringLiteral("The notes file could not be read: none.notes"));

    // A cut file is refused whole: the notebook keeps what it holds.
    const QByteArray whole = NotesStream::encode(someRecords());
    const QString cut = m_folder.filePath(QStringLiteral("cut.notes"));
    QFile file(cut);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(whole.left(whole.size() / 2));
    file.close();
    // The object pointers are kept because a mere count would not notice the two objects being
    // replaced by two equal ones.
    const QList<BObject *> held = m_panel->view()->objects();
    QVERIFY(!m_panel->loadNotebookFrom(cut));
    QCOMPARE(m_panel->view()->objects(), held);
    QCOMPARE(told.last().first().toString(),
             QStringLiteral("The notes file could not be read: cut.notes"));
}

void TestBoardInBoard::saveFailureIsReported()
{
    m_panel->view()->loadNotesData(NotesStream::encode(someRecords()));
    QSignalSpy told(ViewController::instance(m_window.get()), &ViewController::userMessage);
    LogCapture log;
    // The folders in this path do not exist, so the file cannot be opened for writing.
    QVERIFY(!m_panel->saveNotebookTo(m_folder.filePath(QStringLiteral("no/such/folder/x.notes"))));
    QVERIFY(log.contains(QStringLiteral("Error, unable to open file for writting.")));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().first().toString(),
             QStringLiteral("The notebook could not be saved: x.notes"));
    // A picture that cannot be written is said too, and a file of that name stays whole.
    const QString picture = m_folder.filePath(QStringLiteral("kept.xyz"));
    QFile existing(picture);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("before");
    existing.close();
    // The ending names no picture format, so the save fails. Emptying the target before finding
    // that out would destroy the old content.
    QVERIFY(!m_panel->saveImageTo(picture));
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.last().first().toString(),
             QStringLiteral("The notebook could not be saved: kept.xyz"));
    QFile again(picture);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray("before"));
}

void TestBoardInBoard::saveAsPicture()
{
    m_panel->showBoardInBoard();
    finishSlide();
    const QString path = m_folder.filePath(QStringLiteral("board.png"));
    QVERIFY(m_panel->saveImageTo(path));
    // Read back from disk: a file that is no valid picture gives a null image of size 0 x 0 and
    // fails the comparison.
    const QImage picture(path);
    QCOMPARE(picture.size(), m_panel->view()->size());
}

// The class is declared in this source file, so the code that moc generates for Q_OBJECT is
// included after it; without that the program would not link.
TAVRIN_TEST_MAIN(TestBoardInBoard)
#include "tst_boardinboard.moc"
