// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenuedit.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainterPath>
#include <QStyleHints>
#include <QTimer>

#include <functional>
#include <memory>

// Copy and paste of a board object on the real main window, through the touch bar's Copy and
// Paste buttons and through the classic object menu: each copy lands where it is seen beside
// its original, the next one beside the one before, and the pasted copy is what is selected.
class TestMainWindowPaste : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void pastedCopiesStepAwayAndAreSelected_data();
    void pastedCopiesStepAwayAndAreSelected();
    void pasteAfterScrollingLandsInViewClearOfItems_data();
    void pasteAfterScrollingLandsInViewClearOfItems();

private:
    // Chooses the entry of the classic object menu that a right click on the point opens.
    void chooseFromObjectMenu(const QPointF &scenePoint, const QString &entry);
    // Taps the touch bar's edit button of the caption once it shows.
    void tapEditButton(const QString &caption);
    void copySelection(bool classic, const QPointF &on);
    void paste(bool classic, const QPointF &on);
    // A rectangle's outline on the page, as drawn with the shape tool.
    BPath *addRectangle(const QRectF &rect);
    // Opens the window, draws a rectangle (its top edge through onEdge), selects it with a press
    // on that edge and copies it; null when a step fails.
    BPath *copyRectangle(bool classic, const QPointF &onEdge);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPaste::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowPaste::chooseFromObjectMenu(const QPointF &scenePoint, const QString &entry)
{
    bool chosen = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        chosen = true;
        poll.stop();
        QAction *action = menu->action(entry);
        menu->close();
        if (action && action->isEnabled())
            action->trigger();
    });
    poll.start();
    // A right press right after a left one would count as a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint, Qt::RightButton);
    QTRY_VERIFY(chosen);
}

void TestMainWindowPaste::tapEditButton(const QString &caption)
{
    ModernMenuButton *button = nullptr;
    for (ModernMenuButton *each :
         m_window->touchMenu()->editPanel()->findChildren<ModernMenuButton *>()) {
        if (each->captionText() == caption)
            button = each;
    }
    QVERIFY2(button, qPrintable(caption));
    QTRY_VERIFY(button->isVisible());
    MainWindowRig::tapBarButton(*m_window, button);
}

void TestMainWindowPaste::copySelection(bool classic, const QPointF &on)
{
    if (classic)
        chooseFromObjectMenu(on, QStringLiteral("Copy"));
    else
        tapEditButton(QStringLiteral("Copy"));
}

void TestMainWindowPaste::paste(bool classic, const QPointF &on)
{
    if (classic)
        chooseFromObjectMenu(on, QStringLiteral("Paste"));
    else
        tapEditButton(QStringLiteral("Paste"));
}

void TestMainWindowPaste::pastedCopiesStepAwayAndAreSelected_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

void TestMainWindowPaste::pastedCopiesStepAwayAndAreSelected()
{
    QFETCH(bool, classic);
    const QPointF onEdge(380, 250);
    BPath *rectangle = copyRectangle(classic, onEdge);
    QVERIFY(rectangle);
    Selection *frame = ViewController::getInstance()->selection();

    BPage *page = m_window->documents()->document()->currentPage();
    GraphicsView *view = m_window->boardView();
    const auto onScreen = [view](const BObject *object) {
        return view->mapFromScene(object->graphicsItem()->sceneBoundingRect()).boundingRect();
    };
    const QRect original = onScreen(rectangle);
    QList<QRect> seen{original};
    QPoint lastShift;
    for (int round = 1; round <= 3; ++round) {
        const int before = page->objects().size();
        paste(classic, onEdge);
        QTRY_COMPARE(page->objects().size(), before + 1);
        BObject *copy = page->objects().last();
        QVERIFY(copy != rectangle);
        // The copy is the selection: the next move, colour or delete is for it.
        QTRY_COMPARE(frame->selectedObjects(), BObjectList{copy});
        QVERIFY(frame->isVisible());

        // Seen beside its original and the copies before, each one as far again, and all
        // of it on the board where the teacher looks.
        const QRect placed = onScreen(copy);
        QCOMPARE(placed.size(), original.size());
        const QPoint shift = placed.topLeft() - original.topLeft();
        QVERIFY2(shift.x() >= 20 && shift.y() >= 20,
                 qPrintable(QStringLiteral("copy %1 moved by %2,%3")
                                    .arg(round)
                                    .arg(shift.x())
                                    .arg(shift.y())));
        if (round > 1)
            QCOMPARE(shift, lastShift / (round - 1) * round);
        lastShift = shift;
        QVERIFY(!seen.contains(placed));
        seen.append(placed);
        QVERIFY(view->viewport()->rect().contains(placed));
    }
}

BPath *TestMainWindowPaste::copyRectangle(bool classic, const QPointF &onEdge)
{
    MainWindowRig::prepareSettings(classic);
    if (!MainWindowRig::open(m_window))
        return nullptr;
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    BPath *rectangle = addRectangle(QRectF(300, 250, 160, 100));
    MainWindowRig::pressOnBoard(m_window.get(), onEdge);
    Selection *frame = ViewController::getInstance()->selection();
    if (!QTest::qWaitFor(
                [frame, rectangle] { return frame->selectedObjects() == BObjectList{rectangle}; },
                kConditionDeadlineMs))
        return nullptr;
    copySelection(classic, onEdge);
    return QTest::currentTestFailed() ? nullptr : rectangle;
}

BPath *TestMainWindowPaste::addRectangle(const QRectF &rect)
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(rect);
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    return rectangle;
}

void TestMainWindowPaste::pasteAfterScrollingLandsInViewClearOfItems_data()
{
    pastedCopiesStepAwayAndAreSelected_data();
}

// The teacher copies an object, moves on to another part of the board, where something already
// stands in the middle, and pastes: the copy comes where the board is looked at, beside what
// stands there rather than over it.
void TestMainWindowPaste::pasteAfterScrollingLandsInViewClearOfItems()
{
    QFETCH(bool, classic);
    BPath *rectangle = copyRectangle(classic, QPointF(380, 250));
    QVERIFY(rectangle);

    GraphicsView *view = m_window->boardView();
    view->centerOn(QPointF(4000, 3000));
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    QVERIFY(!shown.intersects(rectangle->graphicsItem()->sceneBoundingRect()));
    const QPointF middle = shown.center();
    BPath *standing = addRectangle(QRectF(middle - QPointF(100, 60), QSizeF(200, 120)));
    const QRectF standingRect = standing->graphicsItem()->sceneBoundingRect();

    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    paste(classic, QPointF(middle.x(), standingRect.top()));
    QTRY_COMPARE(page->objects().size(), before + 1);
    BObject *copy = page->objects().last();
    const QRectF placed = copy->graphicsItem()->sceneBoundingRect();
    const QString where = QStringLiteral("copy at %1,%2, view from %3,%4")
                                  .arg(placed.x())
                                  .arg(placed.y())
                                  .arg(shown.x())
                                  .arg(shown.y());
    QVERIFY2(shown.contains(placed), qPrintable(where));
    QVERIFY2(!placed.intersects(standingRect), qPrintable(where));
    QCOMPARE(placed.size(), rectangle->graphicsItem()->sceneBoundingRect().size());
}

TAVRIN_TEST_MAIN(TestMainWindowPaste)
#include "tst_mainwindow_paste.moc"
