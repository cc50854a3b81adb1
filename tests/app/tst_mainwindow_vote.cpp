// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "base/datastreamcodec.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/bscratchcard.h"
#include "objects/bvote.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// Compared with a hub entry's whole text in teacherOnlyCount(), so it has to match the program's
// message letter for letter.
const QString kTeacherOnly
        = QStringLiteral("This is a vote object, and it can only be edited by a teacher");
// In scene coordinates. The tests press 30 or 32 units right of and below this point, to land
// inside the vote rather than on its corner.
const QPointF kVotePlace(300, 200);
} // namespace

// A poll carried by a lesson, and scratch cards, reached through the real window's controls
// in both interfaces.
class TestMainWindowVote : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void voteToolLeavesAnEmptyVoteAtThePointer();
    void touchSelectionMenuSaysOnlyATeacherEditsIt();
    void classicRightClickOffersDeleteAndVoteSettings();
    void touchScratchCardIsDrawnAndRubbedAway();
    void classicScratchCardIsDrawnAndRubbedAway();

private:
    void openWindow(bool classic);
    // Returns the path of the saved lesson, or an empty string when saving failed; callers check
    // for that before opening it.
    QString lessonWithVoteAndPicture();
    // Looked up afresh on each call, because opening a lesson can change the current document or
    // page. Needs an open window.
    BPage *page() const { return m_window->documents()->document()->currentPage(); }
    QList<BObject *> objectsOfType(int type) const;
    int teacherOnlyCount() const;
    // The message hub shows the teacher-only message once more than when the test began.
    bool hubSaysTeacherOnly() const { return teacherOnlyCount() > m_toldBefore; }
    // Null when no wanted button carries the caption.
    ModernMenuButton *barButton(const QString &caption) const;
    // Needs at least one point: the first is pressed and the last is released.
    void dragOnBoard(const QList<QPoint> &viewPoints);
    void drawAndRubACard();

    std::unique_ptr<MainWindow> m_window;
    int m_toldBefore = 0;
};

void TestMainWindowVote::init()
{
    // The hub is shared by the whole program, so messages from an earlier test may still be in it.
    // Counting them first lets hubSaysTeacherOnly() react only to a new one.
    m_toldBefore = teacherOnlyCount();
}

void TestMainWindowVote::cleanup()
{
    // Runs after a failed test too, when a menu may still be up. Popups are closed while the
    // window they belong to still exists.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    // The settings object outlives the window, so a classic test would otherwise leave its mode
    // behind.
    Settings::instance()->classicMode = false;
}

void TestMainWindowVote::openWindow(bool classic)
{
    // The interface is chosen before the window is made, so that the window comes up in it.
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

QList<BObject *> TestMainWindowVote::objectsOfType(int type) const
{
    // A snapshot in page order: it doesn't follow later changes, so the tests call this again
    // inside their waiting checks.
    QList<BObject *> found;
    for (BObject *object : page()->objects()) {
        // Object types and tools share the ToolSelection values, which is why T_VOTE can name both
        // the tool and the object it leaves.
        if (object->objectType() == type)
            found.append(object);
    }
    return found;
}

int TestMainWindowVote::teacherOnlyCount() const
{
    int count = 0;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries()) {
        if (entry->text() == kTeacherOnly)
            ++count;
    }
    return count;
}

ModernMenuButton *TestMainWindowVote::barButton(const QString &caption) const
{
    // On the bar, or in its More panel when the bar has no room for it.
    for (ModernMenuButton *button : m_window->touchMenu()->barButtons()) {
        // A button with the right caption that isn't wanted is passed over, and the search goes
        // on.
        if (button->captionText() == caption && button->isWanted())
            return button;
    }
    return nullptr;
}

// A press, moves through the points and a release, in the board view's own coordinates.
void TestMainWindowVote::dragOnBoard(const QList<QPoint> &viewPoints)
{
    // Events are sent to the native window, not to the viewport, so each point is first mapped
    // from the viewport to the window.
    QWidget *viewport = m_window->boardView()->viewport();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPoint &point) { return viewport->mapTo(m_window.get(), point); };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(viewPoints.first()));
    for (const QPoint &point : viewPoints.mid(1))
        QTest::mouseMove(surface, at(point));
    // The last point has already been reached by a move, so the release adds no new stretch to the
    // stroke. With a single point this is a plain click.
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(viewPoints.last()));
}

// A lesson saved before, holding a vote with its definition and a picture beside it.
QString TestMainWindowVote::lessonWithVoteAndPicture()
{
    const QString folder = TestEnvironment::current()->tempBase();
    const QString file = folder + QStringLiteral("/poll.tavrin");
    // Local to this function: the window later gets the lesson only by reading the file, so what
    // the tests see has been through a save and a load.
    BDocument document(BDocument::BoardDocument);
    auto *vote = new BVote(QStringLiteral("poll"));
    Vote poll;
    poll.setVoteName(QStringLiteral("Quiz"));
    poll.setTimeout(60);
    poll.setQuestion(QStringLiteral("Colour?"), {QStringLiteral("red"), QStringLiteral("blue")});
    vote->setVote(poll);
    vote->setPosition(kVotePlace.toPoint());
    document.currentPage()->addObject(vote);
    const QString picture = DocumentFixture::writePicture(folder + QStringLiteral("/cat.png"),
                                                          Qt::green, QSize(40, 30));
    // The picture starts at x = 500, well clear of the presses at (332, 232), so those can select
    // only the vote.
    DocumentFixture::addPicture(document.currentPage(), picture, QRectF(500, 300, 40, 30));
    TavrinFile writer;
    writer.setDocument(&document);
    return writer.save(file, QString()) ? file : QString();
}

void TestMainWindowVote::voteToolLeavesAnEmptyVoteAtThePointer()
{
    openWindow(false);
    // No bar offers the vote tool: a classroom program hands it to the board.
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_VOTE);
    MainWindowRig::pressOnBoard(m_window.get(), kVotePlace);
    QTRY_COMPARE(objectsOfType(ToolSelection::T_VOTE).size(), 1);
    auto *vote = static_cast<BVote *>(objectsOfType(ToolSelection::T_VOTE).first());
    // The tool is used up by one vote: the board falls back to no tool.
    QCOMPARE(tools->currentTool(), ToolSelection::T_NONE);
    // The creation rectangle is 2 x 2 at the pointer: its centre, rounded.
    const QPointF pressed
            = m_window->boardView()->mapToScene(m_window->boardView()->mapFromScene(kVotePlace));
    // Mapping to the view rounds to whole pixels, so the scene point really pressed can differ a
    // little from kVotePlace; the round trip above finds it. A press at exactly (300, 200) gives a
    // position of (301, 201).
    QCOMPARE(vote->position(), (pressed + QPointF(1, 1)).toPoint());
    QVERIFY(vote->vote().isNull());

    const QString file = TestEnvironment::current()->tempBase() + QStringLiteral("/made.tavrin");
    m_window->saveFileDialogAccepted(file);
    // A second document is filled from the file, so the checks below look at what was written and
    // not at the window's own objects.
    BDocument saved(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&saved);
    QVERIFY(reader.load(file, QString(), true));
    int votes = 0;
    for (BObject *object : saved.currentPage()->objects()) {
        // What the file holds: an opened object reports only what changes after the load.
        const BProperties record = object->fullProperties(1);
        if (record.value(QStringLiteral("objectType")) != QLatin1String("T_VOTE"))
            continue;
        ++votes;
        // The definition is nested: base64 text holds a QDataStream, which holds one QString of
        // XML.
        QDataStream stream(fromBase64Text(record.value(QStringLiteral("embeddedVotePath"))));
        QString xml;
        stream >> xml;
        // A vote without a definition is still written out, with an empty name, a timeout of -1
        // and no question.
        QVERIFY(xml.contains(QStringLiteral("voteName=\"\"")));
        QVERIFY(xml.contains(QStringLiteral("timeout=\"-1\"")));
        QVERIFY(!xml.contains(QStringLiteral("<question")));
    }
    // Without this count the loop would pass on a file that held no vote.
    QCOMPARE(votes, 1);

    // A double-click on it with the pen only says who may edit it.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    MainWindowRig::pressOnBoard(m_window.get(), kVotePlace + QPointF(30, 30));
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    GraphicsView *view = m_window->boardView();
    const QPoint at = view->viewport()->mapTo(m_window.get(),
                                              view->mapFromScene(kVotePlace + QPointF(30, 30)));
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(hubSaysTeacherOnly());
    // The double-click neither removed the vote nor left a second one.
    QCOMPARE(objectsOfType(ToolSelection::T_VOTE).size(), 1);
}

void TestMainWindowVote::touchSelectionMenuSaysOnlyATeacherEditsIt()
{
    openWindow(false);
    const QString file = lessonWithVoteAndPicture();
    QVERIFY(!file.isEmpty());
    m_window->openFile(file);
    QTRY_COMPARE(objectsOfType(ToolSelection::T_VOTE).size(), 1);
    QCOMPARE(objectsOfType(ToolSelection::T_IMAGE).size(), 1);
    auto *vote = static_cast<BVote *>(objectsOfType(ToolSelection::T_VOTE).first());
    // The definition came back from the file, so the menu below acts on a filled vote, unlike the
    // empty one the tool leaves.
    QCOMPARE(vote->vote().voteName(), QStringLiteral("Quiz"));

    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    MainWindowRig::pressOnBoard(m_window.get(), kVotePlace + QPointF(32, 32));
    Selection *frame = ViewController::getInstance()->selection();
    QTRY_COMPARE(frame->selectedObjects().size(), 1);
    // QCOMPARE needs both sides of one type, hence the cast to the base class.
    QCOMPARE(frame->selectedObjects().first(), static_cast<BObject *>(vote));
    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    QVERIFY(menu);
    auto *button = menu->findChild<CustomWidget *>(QStringLiteral("buttonVote"));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    MainWindowRig::clickThroughWindow(button);
    QTRY_VERIFY(hubSaysTeacherOnly());
    // The button brought up the message and left the definition as it was.
    QCOMPARE(vote->vote().questions(), QStringList{QStringLiteral("Colour?")});
}

void TestMainWindowVote::classicRightClickOffersDeleteAndVoteSettings()
{
    openWindow(true);
    const QString file = lessonWithVoteAndPicture();
    QVERIFY(!file.isEmpty());
    m_window->openFile(file);
    QTRY_COMPARE(objectsOfType(ToolSelection::T_VOTE).size(), 1);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    MainWindowRig::pressOnBoard(m_window.get(), kVotePlace + QPointF(32, 32));
    QTRY_COMPARE(ViewController::getInstance()->selection()->selectedObjects().size(), 1);

    QStringList shown;
    bool ran = false;
    // The menu runs modally; it is read and used from inside its loop once it is up.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Null when no popup is up or when it isn't a QMenu; the timer then tries again 20 ms
        // later.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || ran)
            return;
        ran = true;
        poll.stop();
        QAction *settings = nullptr;
        for (QAction *action : menu->actions()) {
            // Only what the user can read is collected; hidden actions and separators would spoil
            // the exact comparison below.
            if (!action->isVisible() || action->isSeparator())
                continue;
            shown.append(action->text());
            if (action->text() == QLatin1String("Vote settings"))
                settings = action;
        }
        // Closing ends the menu's modal loop. The action is then triggered directly, so its effect
        // doesn't depend on the menu still being up.
        menu->close();
        if (settings)
            settings->trigger();
    });
    // Started before the right press, because that call may not return until the menu has closed.
    poll.start();
    MainWindowRig::pressOnBoard(m_window.get(), kVotePlace + QPointF(32, 32), Qt::RightButton);
    QTRY_VERIFY(ran);
    // Compares the order and the number of entries too, so an added entry fails here.
    QCOMPARE(shown, (QStringList{QStringLiteral("Delete"), QStringLiteral("Vote settings")}));
    QTRY_VERIFY(hubSaysTeacherOnly());
    QCOMPARE(objectsOfType(ToolSelection::T_VOTE).size(), 1);
}

// The card drawn from (100, 100) to (300, 250), then rubbed in rows with steps of at most
// 40 pixels: the brush is 40 pixels wide, so the rows leave no cover behind.
void TestMainWindowVote::drawAndRubACard()
{
    // Only the drawing happens here, and the card tool must already be current. The callers choose
    // the brush and do the rubbing.
    dragOnBoard({QPoint(100, 100), QPoint(200, 175), QPoint(300, 250)});
    QTRY_COMPARE(objectsOfType(ToolSelection::T_SCRATCHCARD).size(), 1);
}

void TestMainWindowVote::touchScratchCardIsDrawnAndRubbedAway()
{
    openWindow(false);
    ModernMenuButton *scratch = barButton(QStringLiteral("Scratch"));
    QVERIFY(scratch);
    MainWindowRig::tapBarButton(*m_window, scratch);
    CustomToolDialog *dialog = nullptr;
    // QTRY_VERIFY runs the lambda again until it finds a dialog, and the assignment keeps that
    // result for the steps below.
    QTRY_VERIFY((dialog = [this] {
        for (auto *candidate : m_window->findChildren<CustomToolDialog *>()) {
            // Several tool dialogs may exist under the window; the right one is visible and has
            // the scratch card button.
            if (candidate->isVisible() && candidate->toolButton(ToolSelection::T_SCRATCHCARD))
                return candidate;
        }
        return static_cast<CustomToolDialog *>(nullptr);
    }()));
    MainWindowRig::click(dialog->toolButton(ToolSelection::T_SCRATCHCARD));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SCRATCHCARD);
    drawAndRubACard();

    // The dialog may have closed while the card was drawn, so the bar button is clicked only when
    // it is needed again.
    if (!dialog->isVisible()) {
        MainWindowRig::click(scratch);
        QTRY_VERIFY(dialog->isVisible());
    }
    MainWindowRig::click(dialog->toolButton(ToolSelection::T_ERASER_SCRATCHCARD));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_ERASER_SCRATCHCARD);
    // One stroke along the top leaves the rest of the cover: the card stays.
    dragOnBoard({QPoint(100, 100), QPoint(140, 100), QPoint(180, 100)});
    // There is no change to wait for when the card should stay, so a fixed pause gives a wrong
    // removal time to happen.
    QTest::qWait(100);
    QCOMPARE(objectsOfType(ToolSelection::T_SCRATCHCARD).size(), 1);
    QList<QPoint> rub;
    // Six rows from y = 100 to 250, 30 apart and so closer than the brush is wide.
    for (int y = 100; y <= 250; y += 30) {
        // The rows alternate in direction. At y = 100, 100 / 30 is 3, odd, so x runs from 300 to
        // 100; at y = 130 it is 4, even, and x runs from 100 to 300. Each row starts where the
        // last one ended, with no slanting jump across the card.
        for (int x = 100; x <= 300; x += 20)
            rub.append(QPoint((y / 30) % 2 ? 400 - x : x, y));
    }
    dragOnBoard(rub);
    QTRY_COMPARE(objectsOfType(ToolSelection::T_SCRATCHCARD).size(), 0);
}

void TestMainWindowVote::classicScratchCardIsDrawnAndRubbedAway()
{
    openWindow(true);
    ClassicMenu *bar = m_window->classicBar();
    ClassicBarRig::clickRowItem(bar, QStringLiteral("Scratch Card"), ClassicMenu::ScratchPanel,
                                QStringLiteral("Scratch Card Area"));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SCRATCHCARD);
    drawAndRubACard();
    ClassicBarRig::clickRowItem(bar, QStringLiteral("Scratch Card"), ClassicMenu::ScratchPanel,
                                QStringLiteral("Scratch Card Brush"));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_ERASER_SCRATCHCARD);
    // The same back-and-forth path as in the touch test, but here one stroke has to clear an
    // untouched cover.
    QList<QPoint> rub;
    for (int y = 100; y <= 250; y += 30) {
        for (int x = 100; x <= 300; x += 20)
            rub.append(QPoint((y / 30) % 2 ? 400 - x : x, y));
    }
    dragOnBoard(rub);
    // The card object itself leaves the page once its cover is gone.
    QTRY_COMPARE(objectsOfType(ToolSelection::T_SCRATCHCARD).size(), 0);
}

// The class is declared in this source file, so its moc output has to be included here as well.
TAVRIN_TEST_MAIN(TestMainWindowVote)
#include "tst_mainwindow_vote.moc"
