/*
 * Runs one edit panel through a series of tests on a board window that initTestCase() builds once.
 * A test starts from init() with empty clipboards and a new document; paths are then added and
 * selected, and the panel's buttons are watched or clicked. Copy and cut appear and vanish after a
 * delay and are awaited with QTRY_VERIFY, while paste changes at once and is checked with QVERIFY.
 * As the panel outlives the tests, cleanup() has to bring it back to hidden copy and cut buttons
 * and live connections.
 */
#include "ui/touch/modernmenuedit.h"

#include "board/boardrig.h"
#include "board/selection.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "menupanelrig.h"
#include "model/objectclipboard.h"
#include "widgets/controls/modernmenubutton.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>

// The edit panel on a real board: the controller's selection and clipboard drive its
// buttons, and its buttons drive the controller. The panel sits in a bar along the bottom of
// the board's window, as the touch bar holds it.
class TestModernMenuEdit : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsStartHidden();
    void copyAndCutFollowTheSelectionLate();
    void selectThenDeselectQuicklyLeavesThemHidden();
    void pasteFollowsTheClipboardAtOnce();
    void reconnectedPastePastesOnce();
    void disconnectedButtonsDoNothing();
    void buttonsFollowTheBarsDirection();

private:
    void select(BObject *object) { controller->selection()->addObject(object, false); }
    void deselect() { controller->selection()->removeSelectedItems(); }

    CustomWidget *bar = nullptr;
    ModernMenuEdit *panel = nullptr;
};

void TestModernMenuEdit::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(1280, 800), false);
    bar = new CustomWidget(window.get());
    // 723 + 77 = 800, the window's height, so the bar lies on the lower edge; the panel inside it
    // keeps 2 pixels free above and below.
    bar->setGeometry(0, 723, 818, 77);
    panel = new ModernMenuEdit(MP_BOTTOM, bar);
    panel->setGeometry(600, 2, 200, 73);
    window->show();
    // isVisible() is false for a button while its window is not shown, so the window has to be up
    // before the tests ask.
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestModernMenuEdit::init()
{
    QGuiApplication::clipboard()->clear();
    controller->objectClipboard()->clear();
    openDocument(QRectF(0, 0, 640, 480));
}

void TestModernMenuEdit::cleanup()
{
    deselect();
    // Waits for the delayed hiding here, so that it does not fall into the next test.
    QTRY_VERIFY(!panel->copyButton()->isVisible());
    closeDocument();
    // Connects again in case a test ended between disconnectButtons() and connectButtons();
    // reconnectedPastePastesOnce() shows that a surplus call does no harm.
    panel->connectButtons();
}

void TestModernMenuEdit::buttonsStartHidden()
{
    auto *other = new ModernMenuEdit(MP_BOTTOM, bar);
    // This panel is never shown, so isVisible() would be false whatever state its buttons are in;
    // isHidden() asks for the button's own state.
    QVERIFY(other->pasteButton()->isHidden());
    QVERIFY(other->copyButton()->isHidden());
    QVERIFY(other->cutButton()->isHidden());
    QCOMPARE(other->copyButton()->captionText(), QStringLiteral("Copy"));
    delete other;
}

void TestModernMenuEdit::copyAndCutFollowTheSelectionLate()
{
    BPath *path = addPath(QRectF(10, 10, 50, 50));
    select(path);
    // The selection is only reported; the buttons wait for the delay.
    QVERIFY(!panel->copyButton()->isVisible());
    QVERIFY(!panel->cutButton()->isVisible());
    QTRY_VERIFY(panel->copyButton()->isVisible());
    QVERIFY(panel->cutButton()->isVisible());

    deselect();
    QVERIFY(panel->copyButton()->isVisible());
    QTRY_VERIFY(!panel->copyButton()->isVisible());
    QVERIFY(!panel->cutButton()->isVisible());
}

void TestModernMenuEdit::selectThenDeselectQuicklyLeavesThemHidden()
{
    BPath *path = addPath(QRectF(10, 10, 50, 50));
    select(path);
    // No event loop runs between the two calls, so when a delayed update comes the selection is
    // already empty again.
    deselect();
    // Long enough for every delayed update of the burst to have run.
    QTest::qWait(300);
    QVERIFY(!panel->copyButton()->isVisible());
    QVERIFY(!panel->cutButton()->isVisible());
}

void TestModernMenuEdit::pasteFollowsTheClipboardAtOnce()
{
    QVERIFY(!panel->pasteButton()->isVisible());
    emit controller->pasteAvailable();
    QVERIFY(panel->pasteButton()->isVisible());
    emit controller->pasteNotAvailable();
    QVERIFY(!panel->pasteButton()->isVisible());
}

void TestModernMenuEdit::reconnectedPastePastesOnce()
{
    BPath *path = addPath(QRectF(10, 10, 50, 50));
    select(path);
    QTRY_VERIFY(panel->copyButton()->isVisible());
    MenuPanelRig::click(panel->copyButton());
    QVERIFY(controller->objectClipboard()->hasObjects());
    QVERIFY(panel->pasteButton()->isVisible());

    // The bar's disable and enable cycle, twice.
    for (int round = 0; round < 2; ++round) {
        panel->disconnectButtons();
        panel->connectButtons();
    }
    // One more call without a disconnect before it. If connections piled up, one click would paste
    // several copies, and the count would rise by more than 1.
    panel->connectButtons();
    const int before = page()->objects().size();
    MenuPanelRig::click(panel->pasteButton());
    QCOMPARE(page()->objects().size(), before + 1);
}

void TestModernMenuEdit::disconnectedButtonsDoNothing()
{
    BPath *path = addPath(QRectF(10, 10, 50, 50));
    select(path);
    QTRY_VERIFY(panel->cutButton()->isVisible());
    panel->disconnectButtons();
    MenuPanelRig::click(panel->cutButton());
    QCOMPARE(page()->objects().size(), 1);
    QVERIFY(!controller->objectClipboard()->hasObjects());

    panel->connectButtons();
    MenuPanelRig::click(panel->cutButton());
    QCOMPARE(page()->objects().size(), 0);
    QVERIFY(controller->objectClipboard()->hasObjects());
}

void TestModernMenuEdit::buttonsFollowTheBarsDirection()
{
    Settings::instance()->modernButtonsDescription = false;
    auto *side = new CustomWidget(window.get());
    side->setGeometry(1230, 0, 50, 800);
    side->show();
    auto *vertical = new ModernMenuEdit(MP_BOTTOM, side);
    vertical->setMenuPosition(MP_RIGHT);
    vertical->arrangeVertically();
    vertical->setGeometry(2, 300, 46, 160);
    vertical->show();
    // One column, each button as wide as the panel.
    const QList<ModernMenuButton *> buttons
            = {vertical->pasteButton(), vertical->copyButton(), vertical->cutButton()};
    for (ModernMenuButton *button : buttons)
        QCOMPARE(button->size(), QSize(46, 46));
    auto *layout = qobject_cast<QGridLayout *>(vertical->layout());
    // Vertical: row 2, column 0. After arrangeHorizontally() the same button must be at row 0,
    // column 2 of the same layout object, as the pointer is used again.
    QCOMPARE(layout->itemAtPosition(2, 0)->widget(), vertical->cutButton());

    vertical->setMenuPosition(MP_TOP);
    vertical->arrangeHorizontally();
    // Now the height of 60 limits the buttons, where it was the width of 46 before.
    vertical->resize(200, 60);
    QCOMPARE(layout->itemAtPosition(0, 2)->widget(), vertical->cutButton());
    for (ModernMenuButton *button : buttons)
        QCOMPARE(button->size(), QSize(60, 60));
    delete side;
    Settings::instance()->modernButtonsDescription = true;
}

TAVRIN_TEST_MAIN(TestModernMenuEdit)
#include "tst_modernmenuedit.moc"
