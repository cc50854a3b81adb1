// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/filedialoganswer.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "common/toasts.h"
#include "common/vlcstandin.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/mediacontrols.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

// Audio and video on the real main window: a teacher drops or inserts a file, selects it and
// drives it from the control bar that shows under it.
class TestMainWindowMedia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void touchDroppedVideoIsDrivenFromItsBar();
    void touchPictureButtonPutsTheFrameOnThePage();
    void classicInsertedSoundHasABarWithoutPictureButton();
    void desktopModeTakesTheBarAlong();
    void barStaysOnTheBoardUnderALowObject();
    void savedStreamPlaysAgainWhenOpened();
    void droppedVideoWithoutTheMediaLibraryIsTold();

private:
    // Asked of the window's manager on each call rather than kept, so a test that loads another
    // lesson then works on that one.
    BDocument *document() const { return m_window->documents()->document(); }
    // Null when the current selection has no control bar of this type. It is looked up on each
    // call, so no pointer to it outlives a window.
    MediaControls *bar() const;
    // Drops the file on the board as a file manager does; false when the board refuses it.
    bool dropOnBoard(const QString &path);
    // Null when the board refuses the clip or no video object turns up in time, so callers verify
    // the result before using it.
    BMultimedia *dropVideo();
    void pickTouchSelectTool();
    // A press and release on the middle of the object, where the view shows it.
    void touchObject(BObject *object);
    // Finds the button by its object name among the bar's descendants; a name the bar does not
    // have gives null.
    QToolButton *barButton(const char *name) const
    {
        return bar()->findChild<QToolButton *>(QLatin1String(name));
    }

    // Declared before the window, and so destroyed after it: members go in reverse order.
    std::unique_ptr<TestSoundDaemon> m_sound;
    std::unique_ptr<MainWindow> m_window;
    // Paths of the two media files. They are made once in initTestCase, and the tests only read
    // them.
    QString m_clip;
    QString m_tone;
};

void TestMainWindowMedia::initTestCase()
{
    m_sound = std::make_unique<TestSoundDaemon>();
    // A failure here ends the run before any test opens a window, with the daemon's own error as
    // the message.
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
    const QString folder = QDir::tempPath() + QStringLiteral("/media");
    QVERIFY(QDir().mkpath(folder));
    m_clip = TestMedia::makeClip(folder);
    m_tone = TestMedia::makeTone(folder);
    QVERIFY(!m_clip.isEmpty() && !m_tone.isEmpty());
}

void TestMainWindowMedia::cleanup()
{
    // This runs after each test, failed ones included, so no window is left for the next. Settings
    // is one instance for the whole process, and classic mode left on would carry over to the
    // touch tests.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

MediaControls *TestMainWindowMedia::bar() const
{
    return qobject_cast<MediaControls *>(
            ViewController::getInstance()->selection()->mediaControls());
}

// Plays the three steps of a drag by hand: enter, move, drop. sendEvent returns only after the
// event is handled, so the board's answer can be read from the move event at once.
bool TestMainWindowMedia::dropOnBoard(const QString &path)
{
    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    QMimeData mimeData;
    // The format file managers use: one percent-encoded address per line, ended by a carriage
    // return and a line feed.
    mimeData.setData(QStringLiteral("text/uri-list"),
                     QUrl::fromLocalFile(path).toEncoded() + QByteArrayLiteral("\r\n"));
    // Copy, move and link are all offered, which leaves the choice to the board.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    const QPoint at(200, 150);
    // The enter has to come first, because Qt passes the move and the drop on to the widget that
    // accepted it. The position is in the viewport's coordinates.
    QDragEnterEvent enter(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // Drag events start out ignored, so an accepted move means that the board took the file.
    // Without that no drop is sent, just as a real drag could not end there.
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return true;
}

BMultimedia *TestMainWindowMedia::dropVideo()
{
    if (!dropOnBoard(m_clip))
        return nullptr;
    BPage *page = document()->currentPage();
    BMultimedia *video = nullptr;
    // The object may reach the page only after the drop has returned, so events are run until it
    // is there. The result of the wait is not needed: on a timeout the pointer is still null.
    QTest::qWaitFor(
            [page, &video] {
                for (BObject *object : page->objects()) {
                    if (object->objectType() == ToolSelection::T_VIDEO_VLC)
                        video = dynamic_cast<BMultimedia *>(object);
                }
                return video != nullptr;
            },
            kConditionDeadlineMs);
    return video;
}

// Finds the tool by its caption, since the panel's buttons are all of one type. The tool is
// compared without waiting, so it must be chosen by the time the click returns.
void TestMainWindowMedia::pickTouchSelectTool()
{
    ModernMenuButton *select = nullptr;
    for (ModernMenuButton *button :
         m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Select"))
            select = button;
    }
    MainWindowRig::click(select);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
}

void TestMainWindowMedia::touchObject(BObject *object)
{
    // The bounding rectangle is taken in scene coordinates, so a position or transform given to
    // the item is already counted in.
    MainWindowRig::pressOnBoard(m_window.get(),
                                object->graphicsItem()->sceneBoundingRect().center());
}

void TestMainWindowMedia::touchDroppedVideoIsDrivenFromItsBar()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    BMultimedia *video = dropVideo();
    QVERIFY(video);
    // Kept as text because the object is looked for again after its removal, when the pointer may
    // no longer be used.
    const QString id = video->objectId();
    QCOMPARE(video->frameSize(), QSize(640, 360));

    pickTouchSelectTool();
    touchObject(video);
    Selection *frame = ViewController::getInstance()->selection();
    QTRY_COMPARE(frame->selectedObjects().size(), 1);
    QTRY_VERIFY(bar()->isVisible());
    QCOMPARE(bar()->media(), video);
    // The bar stands under the object.
    GraphicsView *view = m_window->boardView();
    // The corner goes from the scene to the viewport and from there to the bar's parent, because
    // the bar's own y is counted from that parent.
    const QPoint objectBottom = view->viewport()->mapTo(
            bar()->parentWidget(),
            view->mapFromScene(video->graphicsItem()->sceneBoundingRect().bottomLeft()));
    QVERIFY(bar()->y() >= objectBottom.y());
    QVERIFY(barButton("tB_TakeShot")->isVisible());

    // An inserted video plays; the play button pauses it and plays it again. The first press
    // comes once the video shows its pictures: libvlc reports playing while it still opens.
    QTRY_VERIFY_WITH_TIMEOUT(video->isPlaying() && video->currentTimeSeconds() >= 1,
                             kConditionDeadlineMs);
    MainWindowRig::clickThroughWindow(barButton("tB_PlayToggle"));
    // State 1 is the paused state. It is waited for, since the player takes up the press in its
    // own time.
    QTRY_COMPARE_WITH_TIMEOUT(video->playbackState(), 1, kConditionDeadlineMs);
    QVERIFY(!video->isPlaying());
    MainWindowRig::clickThroughWindow(barButton("tB_PlayToggle"));
    QTRY_VERIFY_WITH_TIMEOUT(video->isPlaying(), kConditionDeadlineMs);
    MainWindowRig::clickThroughWindow(barButton("tB_PlayToggle"));
    QTRY_COMPARE_WITH_TIMEOUT(video->playbackState(), 1, kConditionDeadlineMs);

    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::clickThroughWindow(menu->button(QStringLiteral("buttonRemove")));
    // Once the page no longer knows the id, the bar must already be hidden and have let go of its
    // media; neither check below waits.
    QTRY_VERIFY(!document()->currentPage()->objectById(id));
    QVERIFY(!bar()->isVisible());
    QVERIFY(!bar()->media());
}

void TestMainWindowMedia::touchPictureButtonPutsTheFrameOnThePage()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    BMultimedia *video = dropVideo();
    QVERIFY(video);
    pickTouchSelectTool();
    touchObject(video);
    QTRY_VERIFY(bar()->isVisible());
    // Paused once it shows its pictures: a toggle before the start would not pause it.
    QTRY_VERIFY_WITH_TIMEOUT(video->isPlaying() && video->currentTimeSeconds() >= 1,
                             kConditionDeadlineMs);
    // Pausing holds the picture still, so the frame read below and the one the button takes later
    // are the same.
    MainWindowRig::clickThroughWindow(barButton("tB_PlayToggle"));
    QTRY_COMPARE_WITH_TIMEOUT(video->playbackState(), 1, kConditionDeadlineMs);

    BPage *page = document()->currentPage();
    // The counts are taken before the shot, so the checks measure only what the button adds: one
    // object and one undo step.
    const int objects = page->objects().size();
    QUndoStack *stack = document()->undoStack();
    const int steps = stack->count();
    const QImage shown = video->frameImage();
    MainWindowRig::clickThroughWindow(barButton("tB_TakeShot"));
    QTRY_COMPARE(page->objects().size(), objects + 1);
    QCOMPARE(stack->count(), steps + 1);
    auto *picture = dynamic_cast<BImage *>(page->objects().last());
    // The second cast rules out another media object: the shot has to be a plain picture.
    QVERIFY(picture && !dynamic_cast<BMultimedia *>(picture));
    QCOMPARE(picture->pixmap().size(), QSize(640, 360));
    // Both images are brought to one pixel format first, so a difference in depth or alpha cannot
    // make equal colours compare as different. One pixel stands for the whole picture.
    QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32).pixel(300, 50),
             shown.convertToFormat(QImage::Format_RGB32).pixel(300, 50));

    // A second shot goes beside the first rather than over it, where the board is looked at.
    const QRectF first = picture->graphicsItem()->sceneBoundingRect();
    GraphicsView *view = m_window->boardView();
    // The part of the scene that the viewport shows now. The centre of each shot has to fall
    // inside it.
    const QRectF looked = view->mapToScene(view->viewport()->rect()).boundingRect();
    QVERIFY(looked.contains(first.center()));
    // The video is touched again so that the bar stands for it when the second shot is taken.
    touchObject(video);
    QTRY_VERIFY(bar()->isVisible());
    MainWindowRig::clickThroughWindow(barButton("tB_TakeShot"));
    QTRY_COMPARE(page->objects().size(), objects + 2);
    const QRectF second = page->objects().last()->graphicsItem()->sceneBoundingRect();
    const QRectF common = first.intersected(second);
    // The shots may overlap by less than half of the first one's area. With shots 640 by 360 units
    // in size, a shift of 321 sideways leaves 319 × 360 = 114,840 in common and passes, while 320
    // leaves exactly half, 115,200, and fails. Shots that do not touch have an empty intersection,
    // so an area of 0.
    QVERIFY2(common.width() * common.height() < 0.5 * first.width() * first.height(),
             qPrintable(QStringLiteral("shots at %1,%2 and %3,%4")
                                .arg(first.x())
                                .arg(first.y())
                                .arg(second.x())
                                .arg(second.y())));
    QVERIFY(looked.contains(second.center()));
    // One undo for each shot brings the page back to the count it had before the first.
    stack->undo();
    stack->undo();
    QCOMPARE(page->objects().size(), objects);
}

void TestMainWindowMedia::classicInsertedSoundHasABarWithoutPictureButton()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    ClassicMenu *classic = m_window->classicBar();
    CustomWidget *insert = classic->item(QStringLiteral("Insert"));
    QVERIFY(insert);
    // An item that does not show on the bar is reached by opening "More..." first. The same is
    // done for Select further down.
    if (!insert->isVisible()) {
        MainWindowRig::clickThroughWindow(classic->item(QStringLiteral("More...")));
        QTRY_VERIFY(insert->isVisible());
    }
    MainWindowRig::clickThroughWindow(insert);
    CustomWidget *row = classic->panel(ClassicMenu::InsertPanel);
    QTRY_VERIFY(row->isVisible());
    // The answer is prepared before the click that asks for a file, so that it is ready when the
    // dialog opens.
    FileDialogAnswer::chooseNext(this, m_tone);
    MainWindowRig::clickThroughWindow(row->findChild<CustomWidget *>(QStringLiteral("Video")));

    BPage *page = document()->currentPage();
    BMultimedia *tone = nullptr;
    const auto findTone = [page, &tone] {
        for (BObject *object : page->objects()) {
            // The tone is inserted with the button named "Video", yet it has to arrive as an audio
            // object.
            if (object->objectType() == ToolSelection::T_AUDIO_VLC)
                tone = dynamic_cast<BMultimedia *>(object);
        }
        return tone != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findTone(), kConditionDeadlineMs);

    CustomWidget *select = classic->item(QStringLiteral("Select"));
    QVERIFY(select);
    if (!select->isVisible()) {
        MainWindowRig::clickThroughWindow(classic->item(QStringLiteral("More...")));
        QTRY_VERIFY(select->isVisible());
    }
    MainWindowRig::clickThroughWindow(select);
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    touchObject(tone);
    QTRY_VERIFY(bar()->isVisible());
    QCOMPARE(bar()->media(), tone);
    // A sound has no frame to put on the page, so the bar hides the picture button that it shows
    // for a video.
    QVERIFY(!barButton("tB_TakeShot")->isVisible());
    // Checked before the press, so that the muted state afterwards can only come from the button.
    QVERIFY(!tone->isMuted());
    MainWindowRig::clickThroughWindow(barButton("tB_Mute"));
    QTRY_VERIFY(tone->isMuted());
}

void TestMainWindowMedia::desktopModeTakesTheBarAlong()
{
    MainWindowRig::prepareSettings(false);
    Settings::instance()->startInDesktopMode = false;
    QVERIFY(MainWindowRig::open(m_window));
    // The starting point: the bar is a child of the main window, as it must be again at the end.
    QCOMPARE(bar()->parentWidget(), m_window.get());
    m_window->showDesktopMode();
    ViewController *controller = ViewController::getInstance();
    // Desktop mode gives the view controller another parent widget. The bar has to move to that
    // same widget, or it would stay behind in the main window.
    QTRY_VERIFY(qobject_cast<QWidget *>(controller->parent()) != m_window.get());
    QCOMPARE(bar()->parentWidget(), qobject_cast<QWidget *>(controller->parent()));
    m_window->showAppMode();
    QTRY_COMPARE(bar()->parentWidget(), m_window.get());
}

void TestMainWindowMedia::savedStreamPlaysAgainWhenOpened()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    // Lives until the end of the test, because both the first object and the one loaded later read
    // the clip from its address.
    TestMedia::FileServer server(m_clip);
    QVERIFY(server.isListening());
    auto *stream = new BMultimedia(QString(), false);
    QVERIFY(stream->setFileSourceAt(QPointF(100, 100), server.url(), false));
    ViewController::getInstance()->addToCurrentPage(stream, false);

    const QString lesson = QDir::tempPath() + QStringLiteral("/stream lesson.tavrin");
    BDocumentManager *manager = m_window->documents();
    // The spies are in place before the save starts, so no signal can be missed. The one for
    // errors serves the save and the load alike.
    QSignalSpy saved(manager, &BDocumentManager::fileSaved);
    QSignalSpy failed(manager, &BDocumentManager::loadError);
    manager->save(lesson, BDocumentManager::TavrinFormat, QString());
    // Waits for either outcome, so an error ends the wait at once and its text is shown by the
    // next check. With no error recorded, the nested value calls give an empty text.
    QTRY_VERIFY_WITH_TIMEOUT(saved.count() + failed.count() > 0, 20000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    QVERIFY(QFile::exists(lesson));

    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    manager->load(lesson, BDocumentManager::TavrinFormat, true);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() + failed.count() > 0, kConditionDeadlineMs);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    BMultimedia *again = nullptr;
    for (BObject *object : document()->currentPage()->objects()) {
        // Searched by type rather than id; if the page held several media objects, the last would
        // be taken.
        if (auto *media = dynamic_cast<BMultimedia *>(object))
            again = media;
    }
    QVERIFY(again);
    QVERIFY(again != stream);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(again->objectType(), int(ToolSelection::T_VIDEO_VLC));
    // The lesson keeps the stream's address, and the loaded object plays from there rather than
    // from a local file.
    QCOMPARE(again->sourcePath(), server.url());
    QVERIFY(!again->isLocal());
    QVERIFY(again->player());
    // The size is waited for, as it is known only once the stream has been opened.
    QTRY_COMPARE_WITH_TIMEOUT(again->frameSize(), QSize(640, 360), kConditionDeadlineMs);
    // Saved while paused, it shows its picture and waits.
    QTRY_COMPARE_WITH_TIMEOUT(again->playbackState(), 1, kConditionDeadlineMs);
}

void TestMainWindowMedia::barStaysOnTheBoardUnderALowObject()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    BMultimedia *video = dropVideo();
    QVERIFY(video);
    pickTouchSelectTool();
    GraphicsView *view = m_window->boardView();
    // Most of the video lies below the board's lower edge.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // The video's top edge lies 200 above the lower edge of what the board shows, so a bar placed
    // right under the object could leave the board.
    video->setTransform(QTransform::fromTranslate(shown.left() + 100, shown.bottom() - 200));
    // The press lands 200 to the right of the video's left edge and 20 below its top, in the part
    // that still shows.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(shown.left() + 300, shown.bottom() - 180));
    QTRY_VERIFY(bar()->isVisible());
    QCOMPARE(bar()->media(), video);
    // The board's rectangle in the coordinates of the bar's parent, to match the bar's geometry.
    // The check wants the whole bar inside, not just a part of it.
    const QRect board(view->mapTo(bar()->parentWidget(), QPoint(0, 0)), view->size());
    QVERIFY2(board.contains(bar()->geometry()),
             qPrintable(QStringLiteral("bar at %1,%2").arg(bar()->x()).arg(bar()->y())));
    // Nor does it cover the touch bar.
    QWidget *touchBar = m_window->touchMenu();
    const QRect touchArea(touchBar->mapTo(bar()->parentWidget(), QPoint(0, 0)), touchBar->size());
    QVERIFY(!bar()->geometry().intersects(touchArea));
}

void TestMainWindowMedia::droppedVideoWithoutTheMediaLibraryIsTold()
{
    // The test runs twice. The outer run puts an unloadable file in the library's place, starts
    // this same test in a child process and returns; the child skips this block and does the real
    // checks below.
    if (!VlcStandIn::isChildRun()) {
        // The program meets a libvlc it cannot load in a run of its own.
        QTemporaryDir standIn;
        QVERIFY(standIn.isValid());
        QVERIFY(VlcStandIn::place(standIn.path(), QByteArrayLiteral("not a library\n"), QString()));
        QByteArray output;
        // The folder is removed when this block ends, which is after the child has finished. The
        // child's output becomes the message if it fails.
        QVERIFY2(VlcStandIn::runChild(standIn.path(), "droppedVideoWithoutTheMediaLibraryIsTold",
                                      &output),
                 output.constData());
        return;
    }
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    // Compared at the end: media that could not be played must leave neither an object nor an undo
    // step.
    const int undoSteps = document()->undoStack()->count();

    // The library is tried once, on the first media: the window came up without it.
    LogCapture log;
    // The board still accepts the drop, as the failure only shows when the media is to be created.
    // The log capture is already running by then.
    QVERIFY(dropOnBoard(m_clip));
    QTRY_VERIFY_WITH_TIMEOUT(Toasts::shown(QStringLiteral("Media not played"),
                                           QStringLiteral("Audio and video cannot be played: the "
                                                          "media library could not be loaded.")),
                             kConditionDeadlineMs);
    QVERIFY(log.contains(QStringLiteral("Media library not loaded:")));
    QVERIFY(document()->currentPage()->objects().isEmpty());
    QCOMPARE(document()->undoStack()->count(), undoSteps);
}

TAVRIN_TEST_MAIN(TestMainWindowMedia)
#include "tst_mainwindow_media.moc"
