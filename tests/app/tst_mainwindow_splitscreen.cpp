// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectiontexteditor.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "objects/bsmartanimation.h"
#include "presentation/splitscreensettings.h"
#include "splitscreen/splitview.h"
#include "splitscreen/splitviewcontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/baroverflowpanel.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/customwidget.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>
#include <QWindow>

#include <algorithm>
#include <memory>

// Split screen on the real main window: started from the touch panel's Presentation Tools
// page, its own touch bars choose the tools and its mode, and what is drawn in the two halves
// stays out of the lesson on the board.
class TestMainWindowSplitScreen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tileStartsItAndSettingsChooseWindowMode();
    void drawingInTheHalvesLeavesTheLessonUnchanged();
    void textInAHalfTakesItsOwnBarAndAnEmptyOneGoes();
    void drawBandMakesAShapeInAHalf();
    void selectTapsInAHalf();
    void tapOnALockedObjectInAHalf_data();
    void tapOnALockedObjectInAHalf();
    void undoAndRedoFromAHalfsBar();
    void emptiedTextInAHalfLeavesWithItsSteps();
    void toolTappedWhileABandOpensIsTaken();

private:
    // Taps the "Split Screen" tile; both halves, shown and with their touch bars.
    QList<SplitView *> startFromTile();
    static void drawIn(SplitView *half, const QPoint &from, const QPoint &to);
    // A press and release, or only one of them.
    static void clickIn(SplitView *half, const QPoint &at, QEvent::Type only = QEvent::None);
    static ModernMenuButton *barButton(SplitView *half, const QString &caption);
    // Taps a button of a half's bar once its bands have stopped fading: a tap during a fade is
    // the bands' own affair.
    static void tapSettled(SplitView *half, const QString &caption);
    // A tap on the picture of a bar's button, which is what takes it.
    static void tapButton(ModernMenuButton *button);
    // A rectangle drawn from the half's Draw band; null when none came of it.
    static BObject *drawRectangle(SplitView *half, const QRect &rect);
    // The lesson on the board, which nothing done in a half may change.
    void verifyLessonUntouched();

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowSplitScreen::init()
{
    MainWindowRig::prepareSettings(false);
    Settings::instance()->splitScreenViewMode = 0;
    Settings::instance()->startWindowed = false;
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSplitScreen::cleanup()
{
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->splitScreenViewMode = 0;
}

QList<SplitView *> TestMainWindowSplitScreen::startFromTile()
{
    QWidget *page
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(page, QStringLiteral("Split Screen"));
    if (!tile)
        return {};
    MainWindowRig::click(tile);
    QList<SplitView *> halves;
    for (const QString &name : {QStringLiteral("split_0"), QStringLiteral("split_1")}) {
        auto *half = m_window->findChild<SplitView *>(name);
        if (!half
            || !QTest::qWaitFor([half] { return half->isVisible() && half->menu(); },
                                kConditionDeadlineMs))
            return {};
        halves.append(half);
    }
    return halves;
}

namespace {
// A press and release sent straight to the widget's middle: a split window is a top-level
// window of its own, which a click through the main window would miss.
void tapDirectly(QWidget *target)
{
    const QPoint centre = target->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, target->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}
} // namespace

void TestMainWindowSplitScreen::tapButton(ModernMenuButton *button)
{
    QVERIFY(button);
    // A half's bar is short: a button it has no room for is reached through its More control.
    if (button->isOverflowed()) {
        ModernMenu *bar = nullptr;
        for (QWidget *up = button->parentWidget(); up && !bar; up = up->parentWidget())
            bar = qobject_cast<ModernMenu *>(up);
        QVERIFY(bar);
        tapButton(bar->overflowButton());
        BarOverflowPanel *panel = bar->overflowPanel();
        QVERIFY(panel && panel->isVisible());
        button = panel->entryFor(button);
        QVERIFY(button);
    }
    auto *picture = button->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(picture && picture->isVisible());
    tapDirectly(picture);
}

void TestMainWindowSplitScreen::drawIn(SplitView *half, const QPoint &from, const QPoint &to)
{
    // Straight to the board's surface, as the pointer's events reach a split window.
    QWidget *surface = half->view()->viewport();
    const auto send = [surface](QEvent::Type type, const QPoint &at) {
        const Qt::MouseButtons held
                = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, surface->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    send(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 10; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 10);
    send(QEvent::MouseButtonRelease, to);
}

void TestMainWindowSplitScreen::clickIn(SplitView *half, const QPoint &at, QEvent::Type only)
{
    QWidget *surface = half->view()->viewport();
    QCursor::setPos(surface->mapToGlobal(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (only != QEvent::None && type != only)
            continue;
        QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
}

ModernMenuButton *TestMainWindowSplitScreen::barButton(SplitView *half, const QString &caption)
{
    for (ModernMenuButton *button :
         half->menu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}

void TestMainWindowSplitScreen::tapSettled(SplitView *half, const QString &caption)
{
    QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    for (CustomToolDialog *dialog : top->findChildren<CustomToolDialog *>()) {
                        if (dialog->isAnimationRunning())
                            return false;
                    }
                }
                return true;
            }(),
            10000);
    tapButton(barButton(half, caption));
}

void TestMainWindowSplitScreen::tileStartsItAndSettingsChooseWindowMode()
{
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    QVERIFY(halves.at(0)->isWindow() && halves.at(1)->isWindow());
    QVERIFY(halves.at(0)->document() != m_window->documents()->document());
    QCOMPARE(halves.at(0)->menu()->kind(), 1);

    // The settings button of a half's bar opens the mode dialog.
    ModernMenuPage *pages = halves.at(0)->menu()->pagePanel();
    QVERIFY(pages && pages->splitSettingsButton());
    tapButton(pages->splitSettingsButton());
    SplitScreenSettings *dialog = nullptr;
    QTRY_VERIFY((dialog = pages->splitScreenSettings()) && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("SplitScreen Settings"));
    QCOMPARE(dialog->size(), QSize(274, 154));
    auto *mode = dialog->findChild<QComboBox *>(QStringLiteral("cB_Mode"));
    QVERIFY(mode);
    QCOMPARE(mode->currentText(), QStringLiteral("Full Screen"));
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentText(), QStringLiteral("Window Mode"));
    QPointer<SplitScreenSettings> guard(dialog);
    MainWindowRig::click(dialog->findChild<QPushButton *>(QStringLiteral("pB_Apply")));
    QCOMPARE(Settings::instance()->splitScreenViewMode, 1u);
    QTRY_VERIFY(!guard);

    // The close button of a bar hides both halves; the board stays.
    tapButton(halves.at(1)->menu()->pagePanel()->closeSplitButton());
    QTRY_VERIFY(!halves.at(0)->isVisible() && !halves.at(1)->isVisible());
    QVERIFY(m_window->isVisible());
}

void TestMainWindowSplitScreen::drawingInTheHalvesLeavesTheLessonUnchanged()
{
    BDocument *lesson = m_window->documents()->document();
    QVERIFY(!m_window->documents()->isDocumentModified());
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    for (SplitView *half : halves) {
        // The pen of the half's own bar.
        ModernMenuButton *pens = half->menu()->toolsPanel()->findChild<ModernMenuButton *>(
                QStringLiteral("_buttonPen"));
        tapButton(pens);
        QTRY_COMPARE(ToolSelection::toolGroup(half->controller()->toolSelection()->currentTool()),
                     ToolSelection::T_PEN);
        drawIn(half, QPoint(60, 300), QPoint(300, 340));
        QTRY_COMPARE(half->document()->currentPage()->objects().size(), 1);
        QCOMPARE(half->document()->undoStack()->count(), 1);
        QVERIFY(half->documentManager()->isDocumentModified());
    }
    QVERIFY(ToolSelection::toolGroup(ToolSelection::instance()->currentTool())
            != ToolSelection::T_PEN);
    QVERIFY(lesson->currentPage()->objects().isEmpty());
    QCOMPARE(lesson->undoStack()->count(), 0);
    QVERIFY(!m_window->documents()->isDocumentModified());
    QVERIFY(!m_window->windowTitle().endsWith(QLatin1Char('*')));

    // Closing the program asks nothing: the lesson was not changed.
    const int entries = MessageHubForm::instance()->entries().size();
    QVERIFY(m_window->close());
    QCOMPARE(MessageHubForm::instance()->entries().size(), entries);
}

void TestMainWindowSplitScreen::textInAHalfTakesItsOwnBarAndAnEmptyOneGoes()
{
    BDocument *lesson = m_window->documents()->document();
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    SplitView *left = halves.at(0);
    Selection *frame = left->controller()->selection();
    QUndoStack *history = left->document()->undoStack();
    const auto texts = [left] {
        QList<BText *> found;
        for (BObject *object : left->document()->currentPage()->objects()) {
            if (auto *text = dynamic_cast<BText *>(object))
                found.append(text);
        }
        return found;
    };

    // Typed, with a word made bold by the half's own bar, the text stays in the half.
    tapSettled(left, QStringLiteral("Text"));
    QTRY_COMPARE(left->controller()->toolSelection()->currentTool(), ToolSelection::T_TEXT);
    // The Text band takes the keyboard once it has faded in; the text is made after that.
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    clickIn(left, QPoint(120, 200));
    QTRY_VERIFY(frame->isEditTextMode());
    QWidget *surface = left->view()->viewport();
    QTest::keyClicks(surface, QStringLiteral("hello world"));
    QCOMPARE(texts().size(), 1);
    BText *text = texts().first();
    QCOMPARE(text->toPlainText(), QStringLiteral("hello world"));
    QTest::keyClick(surface, Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("hello"));
    QWidget *bar = frame->textEditUi()->barWidget();
    QVERIFY(bar && bar->isVisible() && left->isAncestorOf(bar));
    QWidget *bold = bar->findChild<QWidget *>(QStringLiteral("bBold"));
    QVERIFY(bold && bold->isVisible());
    const QPoint centre = bold->rect().center();
    QCursor::setPos(bold->mapToGlobal(centre));
    tapDirectly(bold);
    // Whatever the main board's bar does meanwhile is no concern of the half's text.
    QCoreApplication::processEvents();
    QVERIFY(frame->isEditTextMode());
    // A click beside it ends the edit; with the Text tool it makes a new text there, which,
    // left empty, goes with the half's history as it was before it.
    clickIn(left, QPoint(300, 500), QEvent::MouseButtonPress);
    QVERIFY(!frame->isEditTextMode() || frame->selectedObjects().value(0) != text);
    const int steps = history->count();
    QVERIFY(steps > 0);
    clickIn(left, QPoint(300, 500), QEvent::MouseButtonRelease);
    QTRY_VERIFY(frame->isEditTextMode());
    QCOMPARE(texts().size(), 2);
    tapSettled(left, QStringLiteral("Draw"));
    QTRY_VERIFY(!frame->isEditTextMode());
    QTRY_COMPARE(texts().size(), 1);
    QCOMPARE(history->count(), steps);
    QCOMPARE(texts().first(), text);
    QCOMPARE(text->toPlainText(), QStringLiteral("hello world"));
    QTextCursor cursor(text->document());
    cursor.setPosition(3);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(text->toHtml().contains(QStringLiteral("font-weight:600")));
    cursor.setPosition(9);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(lesson->currentPage()->objects().isEmpty());
    QCOMPARE(lesson->undoStack()->count(), 0);
}

BObject *TestMainWindowSplitScreen::drawRectangle(SplitView *half, const QRect &rect)
{
    tapSettled(half, QStringLiteral("Draw"));
    if (!QTest::qWaitFor(
                [half] {
                    return half->controller()->toolSelection()->currentTool()
                           == ToolSelection::T_SHAPE_RECTANGLE;
                },
                kConditionDeadlineMs))
        return nullptr;
    BPage *page = half->document()->currentPage();
    const int before = page->objects().size();
    drawIn(half, rect.topLeft(), rect.bottomRight());
    if (!QTest::qWaitFor([page, before] { return page->objects().size() == before + 1; },
                         kConditionDeadlineMs))
        return nullptr;
    return page->objects().last();
}

void TestMainWindowSplitScreen::verifyLessonUntouched()
{
    BDocument *lesson = m_window->documents()->document();
    QVERIFY(lesson->currentPage()->objects().isEmpty());
    QCOMPARE(lesson->undoStack()->count(), 0);
    QVERIFY(!m_window->documents()->isDocumentModified());
}

void TestMainWindowSplitScreen::drawBandMakesAShapeInAHalf()
{
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    SplitView *right = halves.at(1);
    BObject *shape = drawRectangle(right, QRect(100, 150, 200, 120));
    QVERIFY(shape);
    QCOMPARE(shape->objectType(), int(ToolSelection::T_SHAPE_RECTANGLE));
    const QRectF bounds = shape->graphicsItem()->sceneBoundingRect();
    const QRectF drawn = QRectF(right->view()->mapToScene(QPoint(100, 150)),
                                right->view()->mapToScene(QPoint(300, 270)));
    // The outline's pen widens the bounds a little beyond the dragged corners.
    QVERIFY2(bounds.contains(drawn.adjusted(2, 2, -2, -2))
                     && drawn.adjusted(-20, -20, 20, 20).contains(bounds),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
    // One step, in the half's own history; the other half and the lesson are untouched.
    QCOMPARE(right->document()->undoStack()->count(), 1);
    QVERIFY(halves.at(0)->document()->currentPage()->objects().isEmpty());
    verifyLessonUntouched();
}

void TestMainWindowSplitScreen::selectTapsInAHalf()
{
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    SplitView *left = halves.at(0);
    tapButton(left->menu()->toolsPanel()->findChild<ModernMenuButton *>(
            QStringLiteral("_buttonPen")));
    QTRY_COMPARE(ToolSelection::toolGroup(left->controller()->toolSelection()->currentTool()),
                 ToolSelection::T_PEN);
    drawIn(left, QPoint(100, 300), QPoint(400, 300));
    QTRY_COMPARE(left->document()->currentPage()->objects().size(), 1);
    BObject *stroke = left->document()->currentPage()->objects().first();
    const int steps = left->document()->undoStack()->count();

    tapSettled(left, QStringLiteral("Select"));
    QTRY_COMPARE(left->controller()->toolSelection()->currentTool(), ToolSelection::T_SELECTION);
    Selection *frame = left->controller()->selection();
    clickIn(left, QPoint(250, 300));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{stroke});
    QVERIFY(frame->isVisible());
    // Selecting is no change of the half's document.
    QCOMPARE(left->document()->undoStack()->count(), steps);

    // A tap on an empty place lets go of it.
    clickIn(left, QPoint(500, 550));
    QTRY_VERIFY(frame->selectedObjects().isEmpty());
    QVERIFY(!m_window->boardView()->currentSelection()
            || m_window->boardView()->currentSelection()->selectedObjects().isEmpty());
    verifyLessonUntouched();
}

void TestMainWindowSplitScreen::tapOnALockedObjectInAHalf_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("animated");
    // What the hub says after the tap; empty: nothing new.
    QTest::addColumn<QString>("message");
    QTest::newRow("text link") << QStringLiteral("txt://Hi") << false
                               << QStringLiteral("Message: Hi");
    QTest::newRow("click animation") << QString() << true << QString();
    // A link to a page the half's lesson does not have leaves the half on its page.
    QTest::newRow("page link past the last page")
            << QStringLiteral("pidx://5") << false << QString();
}

void TestMainWindowSplitScreen::tapOnALockedObjectInAHalf()
{
    QFETCH(QString, link);
    QFETCH(bool, animated);
    QFETCH(QString, message);
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    SplitView *left = halves.at(0);
    BObject *shape = drawRectangle(left, QRect(100, 150, 200, 120));
    QVERIFY(shape);
    // The object's link or animation and its lock, as an opened lesson brings them.
    BSmartAnimation *animation = nullptr;
    if (!link.isEmpty())
        shape->setHyperlink(link);
    if (animated) {
        shape->createAnimation();
        animation = dynamic_cast<BSmartAnimation *>(shape->animation());
        QVERIFY(animation);
        animation->setAnimation(BSmartAnimation::Spin, BSmartAnimation::Clockwise,
                                BSmartAnimation::Normal, BSmartAnimation::Once,
                                BSmartAnimation::Click);
    }
    Selection *frame = left->controller()->selection();
    frame->removeSelectedItems();
    frame->addObject(shape, false);
    frame->lockSelectedObjects();
    frame->clearLockSelections();
    QVERIFY(shape->isLocked());

    tapSettled(left, QStringLiteral("Select"));
    QTRY_COMPARE(left->controller()->toolSelection()->currentTool(), ToolSelection::T_SELECTION);
    const auto hubShows = [](const QString &text) {
        const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&text](MessageHubEntry *entry) { return entry->text() == text; });
    };
    QVERIFY(!hubShows(QStringLiteral("Message: Hi")));
    const int entries = MessageHubForm::instance()->entries().size();
    BPage *page = left->document()->currentPage();
    // On its outline: a shape drawn without a fill is hit there.
    clickIn(left, QPoint(100, 210));
    if (!message.isEmpty())
        QTRY_VERIFY(hubShows(message));
    else
        QCOMPARE(MessageHubForm::instance()->entries().size(), entries);
    if (animated)
        QTRY_VERIFY(animation->isRunning());
    QCOMPARE(left->document()->pageCount(), 1);
    QCOMPARE(left->document()->currentPage(), page);
    QCOMPARE(left->controller()->currentPage(), page);
    QVERIFY(frame->lockedSelectedObjects().isEmpty());
    QVERIFY(shape->isLocked());
    QVERIFY(frame->selectedObjects().isEmpty());
    QCOMPARE(left->document()->currentPage()->objects(), BObjectList{shape});
    verifyLessonUntouched();
}

void TestMainWindowSplitScreen::undoAndRedoFromAHalfsBar()
{
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    SplitView *left = halves.at(0);
    SplitView *right = halves.at(1);
    BObject *first = drawRectangle(left, QRect(100, 150, 200, 120));
    QVERIFY(first);
    BObject *second = drawRectangle(left, QRect(100, 400, 200, 120));
    QVERIFY(second);
    QVERIFY(drawRectangle(right, QRect(100, 150, 200, 120)));
    BPage *page = left->document()->currentPage();
    QCOMPARE(left->document()->undoStack()->count(), 2);

    // The half's Undo takes back its own newest step only.
    tapSettled(left, QStringLiteral("Undo"));
    QTRY_COMPARE(page->objects(), BObjectList{first});
    QCOMPARE(left->document()->undoStack()->index(), 1);
    QCOMPARE(right->document()->currentPage()->objects().size(), 1);
    QCOMPARE(right->document()->undoStack()->index(), 1);

    // Redo brings the shape back where it was drawn.
    tapSettled(left, QStringLiteral("Redo"));
    QTRY_COMPARE(page->objects().size(), 2);
    const QRectF bounds = page->objects().last()->graphicsItem()->sceneBoundingRect();
    QVERIFY(bounds.contains(left->view()->mapToScene(QPoint(200, 460))));
    QCOMPARE(left->document()->undoStack()->index(), 2);
    verifyLessonUntouched();
}

void TestMainWindowSplitScreen::emptiedTextInAHalfLeavesWithItsSteps()
{
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    SplitView *left = halves.at(0);
    Selection *frame = left->controller()->selection();
    BDocument *document = left->document();
    QUndoStack *history = document->undoStack();
    BPage *page = document->currentPage();
    const auto textCount = [page] {
        const BObjectList objects = page->objects();
        return std::count_if(objects.begin(), objects.end(),
                             [](BObject *object) { return dynamic_cast<BText *>(object); });
    };
    BObject *shape = drawRectangle(left, QRect(100, 400, 200, 120));
    QVERIFY(shape);
    const int steps = history->count();

    // A new text, typed and then made bold from the half's text bar: steps of its own.
    tapSettled(left, QStringLiteral("Text"));
    QTRY_COMPARE(left->controller()->toolSelection()->currentTool(), ToolSelection::T_TEXT);
    // The Text band takes the keyboard once it has faded in; the text is made after that.
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    clickIn(left, QPoint(120, 200));
    QTRY_VERIFY(frame->isEditTextMode());
    QWidget *surface = left->view()->viewport();
    QTest::keyClicks(surface, QStringLiteral("hello world"));
    QCOMPARE(textCount(), 1);
    QTest::keyClick(surface, Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
    QWidget *bold = frame->textEditUi()->barWidget()->findChild<QWidget *>(QStringLiteral("bBold"));
    QVERIFY(bold && bold->isVisible());
    tapDirectly(bold);
    QTRY_VERIFY(history->count() > steps + 1);
    QVERIFY(frame->isEditTextMode());

    // Emptied and left: the text goes with every step it made, the history as it was before.
    QTest::keyClick(surface, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(surface, Qt::Key_Delete);
    tapSettled(left, QStringLiteral("Draw"));
    QTRY_VERIFY(!frame->isEditTextMode());
    QTRY_COMPARE(textCount(), 0);
    QCOMPARE(history->count(), steps);
    QCOMPARE(history->index(), steps);

    // Undo takes the shape drawn before it, Redo brings the shape back; no text either way.
    tapSettled(left, QStringLiteral("Undo"));
    QTRY_VERIFY(!page->objects().contains(shape));
    QCOMPARE(history->index(), steps - 1);
    QCOMPARE(textCount(), 0);
    tapSettled(left, QStringLiteral("Redo"));
    QTRY_COMPARE(page->objects().size(), 1);
    QCOMPARE(history->index(), steps);
    QCOMPARE(textCount(), 0);
    QVERIFY(!history->canRedo());
    verifyLessonUntouched();
}

void TestMainWindowSplitScreen::toolTappedWhileABandOpensIsTaken()
{
    const QList<SplitView *> halves = startFromTile();
    QCOMPARE(halves.size(), 2);
    SplitView *left = halves.at(0);
    ToolSelection *tools = left->controller()->toolSelection();
    const auto opening = [left] {
        for (CustomToolDialog *band : left->findChildren<CustomToolDialog *>()) {
            if (band->isAnimationRunning() && band->isVisible())
                return band;
        }
        return static_cast<CustomToolDialog *>(nullptr);
    };
    tapSettled(left, QStringLiteral("Draw"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    CustomToolDialog *drawBand = opening();
    QVERIFY(drawBand);

    // Text, tapped while the Draw band still fades in, is taken at once; the Draw band goes.
    tapButton(barButton(left, QStringLiteral("Text")));
    QCOMPARE(tools->currentTool(), ToolSelection::T_TEXT);
    QVERIFY(barButton(left, QStringLiteral("Text"))->isChecked());
    QVERIFY(!barButton(left, QStringLiteral("Draw"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(drawBand->isHidden(), 10000);
    QCOMPARE(tools->currentTool(), ToolSelection::T_TEXT);

    // And the Text tool makes a text with the next click.
    clickIn(left, QPoint(120, 200));
    QTRY_VERIFY(left->controller()->selection()->isEditTextMode());
    verifyLessonUntouched();
}

TAVRIN_TEST_MAIN(TestMainWindowSplitScreen)
#include "tst_mainwindow_splitscreen.moc"
