// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "presentation/imageslicer.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"

#include <QAction>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {
const QRectF kPicture(300, 200, 240, 160);
} // namespace

// The image slicer on the real main window: reached from the touch selection menu's "more"
// entries and from the classic right-click menu, it cuts a picture along the taps.
class TestMainWindowImageSlice : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void touchSelectionMenuSlicesThePicture();
    void classicRightClickOpensTheSlicer();

private:
    void open(bool classic);
    BImage *addPicture();
    ImageSlicer *shownSlicer() const;
    void tapOnBoard(const QPointF &scenePoint);
    BPage *page() const { return m_window->documents()->document()->currentPage(); }

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowImageSlice::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowImageSlice::open(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

BImage *TestMainWindowImageSlice::addPicture()
{
    QImage content(kPicture.size().toSize(), QImage::Format_ARGB32);
    content.fill(QColor(200, 60, 40));
    auto *picture = new BImage(QString());
    picture->setPixmap(kPicture.topLeft(), QPixmap::fromImage(content));
    ViewController::getInstance()->addToCurrentPage(picture, false);
    ViewController::getInstance()->requestObjectPropertiesChanged(picture);
    return picture;
}

ImageSlicer *TestMainWindowImageSlice::shownSlicer() const
{
    Selection *frame = ViewController::getInstance()->selection();
    for (QGraphicsItem *child : frame->childItems()) {
        auto *slicer = dynamic_cast<ImageSlicer *>(child);
        if (slicer && slicer->isVisible())
            return slicer;
    }
    return nullptr;
}

void TestMainWindowImageSlice::tapOnBoard(const QPointF &scenePoint)
{
    // Apart from the tap before, so that two taps never make a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint);
}

void TestMainWindowImageSlice::touchSelectionMenuSlicesThePicture()
{
    open(false);
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    BImage *picture = addPicture();
    const QString pictureId = picture->objectId();
    QUndoStack *undo = m_window->documents()->document()->undoStack();
    const int steps = undo->index();

    tapOnBoard(kPicture.center());
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{picture});
    SelectionMenu *menu = controller->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *slice = nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QLatin1String("Image Slice") && entry->isVisible())
            slice = entry;
    }
    QVERIFY(slice);
    MainWindowRig::click(slice);
    ImageSlicer *slicer = nullptr;
    QTRY_VERIFY((slicer = shownSlicer()));

    // Three taps on the picture place a triangle; the accept button cuts it out.
    const QPointF centre = kPicture.center();
    for (const QPointF &vertex :
         {centre + QPointF(-50, -30), centre + QPointF(50, -30), centre + QPointF(0, 50)})
        tapOnBoard(vertex);
    QCOMPARE(slicer->handleCount(), 3);
    tapOnBoard(slicer->mapToScene(slicer->acceptButtonRect().center()));
    QTRY_VERIFY(!shownSlicer());
    QTRY_COMPARE(page()->objects().size(), 2);
    QVERIFY(!page()->objectById(pictureId));
    for (BObject *piece : page()->objects())
        QCOMPARE(piece->objectType(), ToolSelection::T_IMAGE);
    QCOMPARE(undo->index(), steps + 1);

    // One undo brings the picture back whole.
    controller->selection()->removeSelectedItems();
    m_window->boardView()->setFocus();
    QTest::keyClick(m_window->boardView(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(page()->objects().size(), 1);
    QVERIFY(page()->objectById(pictureId));
}

void TestMainWindowImageSlice::classicRightClickOpensTheSlicer()
{
    open(true);
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    BImage *picture = addPicture();
    tapOnBoard(kPicture.center());
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{picture});

    bool chosen = false;
    ImageSlicer *slicer = nullptr;
    int handles = -1;
    // The menu runs modally; the entry is picked from inside its loop once it is up. The
    // slicer is read there too: the test's release of the right button, which a person gives
    // while the menu is still up, only reaches the board after the menu has closed.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        chosen = true;
        poll.stop();
        QAction *slice = menu->action(QStringLiteral("Image Slice"));
        QVERIFY(slice && slice->isVisible() && slice->isEnabled());
        // The menu is taller than the test's screen: the entry is chosen with the keys.
        menu->setActiveAction(slice);
        QTest::keyClick(menu, Qt::Key_Return);
        QTest::qWaitFor([&] { return (slicer = shownSlicer()) != nullptr; }, kConditionDeadlineMs);
        handles = slicer ? slicer->handleCount() : -1;
    });
    poll.start();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), kPicture.center(), Qt::RightButton);
    QTRY_VERIFY(chosen);
    // A fresh outline over the picture, the page untouched.
    QVERIFY(slicer);
    QCOMPARE(handles, 0);
    QCOMPARE(page()->objects(), BObjectList{picture});
}

TAVRIN_TEST_MAIN(TestMainWindowImageSlice)
#include "tst_mainwindow_imageslice.moc"
