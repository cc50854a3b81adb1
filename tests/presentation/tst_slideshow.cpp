/*
 * Checks a timed page advance and the dialog that sets its delays. The dialog reads one delay in
 * seconds per page from its table and hands the list to the show, which announces each page by a
 * signal and sets a single-shot timer for the next. While it runs, the show hides the user
 * interface, switches the tool and pauses undo recording; stopping goes back to the first page,
 * ends the pause and selects the selection tool. Most checks read the timer or hand in event
 * times, so few of them wait for real seconds.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "presentation/slideshow.h"
#include "presentation/slideshowwidget.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

// The timed page advance and its set-up dialog.
class TestSlideShow : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void pagesFollowEachOtherAndWrap();
    void showWithoutAPageThatStaysDoesNotStart_data();
    void showWithoutAPageThatStaysDoesNotStart();
    void eachPageGetsItsOwnDelay();
    void leftClickMovesOnWithAFullDelay();
    void pointerOnTheBoard_data();
    void pointerOnTheBoard();
    void escStopsOnlyARunningShow();
    void stopReturnsToTheFirstPage();
    void missingDelaysAreFilledFromThePageCount();
    void nothingToPlayStartsNothing();
    void hugeDelayDoesNotOverflowTheTimer();

    void dialogListsEveryPage();
    void applyToAllSetsEveryDelay();
    void startHandsTheDelaysOverAndCloses();
    void dialogClosesAndDeletesItself_data();
    void dialogClosesAndDeletesItself();

private:
    // The first argument of the signal is the page index, counted from 0.
    static int pageOf(const QSignalSpy &spy, int i) { return spy.at(i).first().toInt(); }
    // Finds the timer as a child of the show, so the tests rely on the show being its parent.
    static QTimer *timerOf(SlideShow &show) { return show.findChild<QTimer *>(); }
    // A dialog that closes is deleted by a deferred event, which a test function would otherwise
    // not get to before it ends. It is delivered here by hand, and the QPointer turns null once
    // the dialog is gone.
    static bool deleted(const QPointer<SlideShowWidget> &dialog)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }
    // Takes the page count to reach, not the number to add. A document that already has as many
    // pages is left alone, so a test can call it again with a higher total.
    void addPages(int total)
    {
        while (m_manager->document()->pageCount() < total)
            m_manager->document()->addPage(QString(), QStringLiteral("Default"));
    }

    std::unique_ptr<BDocumentManager> m_manager;
};

// Runs before every test function and every data row. The current tool lives in a singleton and
// would carry over from the test before; starting from the pen lets a test see whether a show
// touched it.
void TestSlideShow::init()
{
    m_manager = std::make_unique<BDocumentManager>();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
}

void TestSlideShow::pagesFollowEachOtherAndWrap()
{
    SlideShow show;
    QSignalSpy pages(&show, &SlideShow::setCurrentPageTo);
    QSignalSpy ui(&show, &SlideShow::toggleUi);
    // Delays of 0 pass each page over in the next turn of the event loop; the last page
    // stays a second.
    show.startSlideShow(SlideShowData{0, 0, 1});
    QCOMPARE(ui.count(), 1);
    QCOMPARE(ui.first().first().toBool(), false);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SLIDESHOW);
    QCOMPARE(pages.count(), 1);
    // The first page is announced within the start call, before any timer has fired.
    QCOMPARE(pageOf(pages, 0), 0);
    QVERIFY(show.isRunning());

    // The pages 0, 1, 2 come almost at once; the fourth signal needs the second that the last page
    // stays. More than five may have arrived by the time of the check, so only the first five are
    // compared.
    QTRY_VERIFY(pages.count() >= 5);
    const QList<int> expected{0, 1, 2, 0, 1};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(pageOf(pages, i), expected.at(i));
    show.stopSlideShow();
}

void TestSlideShow::showWithoutAPageThatStaysDoesNotStart_data()
{
    QTest::addColumn<SlideShowData>("delays");
    QTest::newRow("zeros") << SlideShowData{0, 0, 0};
    QTest::newRow("negative") << SlideShowData{-5, -5, -5};
    QTest::newRow("mixed") << SlideShowData{0, -1, 0};
}

// Such a show would turn a page on every pass of the event loop: nothing starts, nothing is
// hidden, and the teacher is told.
void TestSlideShow::showWithoutAPageThatStaysDoesNotStart()
{
    QFETCH(SlideShowData, delays);
    // As many pages as delays. With more pages the show would fill the list up with delays of 10
    // and start after all.
    addPages(3);
    SlideShow show;
    show.setDocumentManager(m_manager.get());
    QSignalSpy ui(&show, &SlideShow::toggleUi);
    QSignalSpy told(&show, &SlideShow::userMessage);
    QSignalSpy pages(&show, &SlideShow::setCurrentPageTo);
    LogCapture log;
    show.startSlideShow(delays);
    QCOMPARE(ui.count(), 0);
    QCOMPARE(pages.count(), 0);
    QVERIFY(!show.isRunning());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
    // A refused start must not leave undo recording switched off, since no stop would follow to
    // switch it on again.
    QVERIFY(m_manager->document()->isUndoRecording());
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toString(),
             QStringLiteral(
                     "The slide show did not start: no page has a delay of one second or more."));
    QVERIFY(log.contains(QStringLiteral("SlideShow error, nothing to show.")));
}

void TestSlideShow::eachPageGetsItsOwnDelay()
{
    SlideShow show;
    QSignalSpy pages(&show, &SlideShow::setCurrentPageTo);
    show.startSlideShow(SlideShowData{0, 7});
    // Page 0 is passed over at once, so the second signal is the page that stays, and the timer
    // now carries its 7 seconds as 7000 ms.
    QTRY_COMPARE(pages.count(), 2);
    QCOMPARE(show.currentIndex(), 1);
    QCOMPARE(timerOf(show)->interval(), 7000);
    QVERIFY(timerOf(show)->isSingleShot());
    QVERIFY(show.isRunning());
    // Time enough for another page if the delay of 0 were still in force.
    QTest::qWait(50);
    QCOMPARE(pages.count(), 2);
    show.stopSlideShow();
}

void TestSlideShow::leftClickMovesOnWithAFullDelay()
{
    SlideShow show;
    QSignalSpy pages(&show, &SlideShow::setCurrentPageTo);
    show.startSlideShow(SlideShowData{5, 6});
    QCOMPARE(timerOf(show)->interval(), 5000);
    show.progressSlideShow();
    QCOMPARE(pageOf(pages, 1), 1);
    QCOMPARE(timerOf(show)->interval(), 6000);
    // The second page gets its full 6 seconds. Had the rest of the first page's 5 been used, no
    // more than 5000 could remain.
    QVERIFY(timerOf(show)->remainingTime() > 5000);
    // One page: the show stays on it.
    show.startSlideShow(SlideShowData{5});
    show.progressSlideShow();
    QCOMPARE(pageOf(pages, pages.count() - 1), 0);
    show.stopSlideShow();
}

// The rows enclose two limits without naming them: a hold of 300 ms is too short and 1100 ms is
// long enough, while a shift of (6, -6) still counts as still and one of 50 does not.
void TestSlideShow::pointerOnTheBoard_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QPointF>("moveBy");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<bool>("stops");
    // The window system's times measure the hold, however late the program takes the events.
    QTest::newRow("tap") << int(Qt::LeftButton) << 0 << QPointF() << true << false;
    QTest::newRow("right button") << int(Qt::RightButton) << 0 << QPointF() << true << true;
    QTest::newRow("held still") << int(Qt::LeftButton) << 1100 << QPointF() << true << true;
    QTest::newRow("held with a tremble")
            << int(Qt::LeftButton) << 1100 << QPointF(6, -6) << true << true;
    QTest::newRow("held and moved")
            << int(Qt::LeftButton) << 1100 << QPointF(50, 0) << true << false;
    QTest::newRow("held too briefly") << int(Qt::LeftButton) << 300 << QPointF() << true << false;
    // Without them the program's own clock does.
    QTest::newRow("held still, untimed")
            << int(Qt::LeftButton) << 1100 << QPointF() << false << true;
}

void TestSlideShow::pointerOnTheBoard()
{
    QFETCH(int, button);
    QFETCH(int, holdMs);
    QFETCH(QPointF, moveBy);
    QFETCH(bool, timed);
    QFETCH(bool, stops);
    SlideShow show;
    show.startSlideShow(SlideShowData{30, 30, 30});
    // Made after the start, so the signal for the first page is not counted. What is left is the
    // one signal that the release causes.
    QSignalSpy pages(&show, &SlideShow::setCurrentPageTo);
    const QPointF at(400, 300);
    // A time of 0 means that the event carries none. Real times therefore start at 50000, to be
    // told apart from it.
    const ulong pressedAt = timed ? 50000 : 0;
    show.pointerPressed(at, pressedAt);
    show.pointerMoved(at + moveBy);
    // A press that wanders off and comes back is no hold either.
    show.pointerMoved(at);
    // Only the untimed row really waits. The timed rows pass the hold as numbers, for example
    // 50000 and 51100 for a hold of 1100 ms, and finish at once.
    if (!timed && holdMs > 0)
        QTest::qWait(holdMs);
    show.pointerReleased(at, Qt::MouseButton(button), timed ? pressedAt + ulong(holdMs) : 0);
    QCOMPARE(pages.count(), 1);
    // Both outcomes announce a page: stopping goes back to page 0, moving on goes to page 1.
    QCOMPARE(pageOf(pages, 0), stops ? 0 : 1);
    QCOMPARE(show.isRunning(), !stops);
    show.stopSlideShow();
}

void TestSlideShow::escStopsOnlyARunningShow()
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    // Key events and focus need an active window; without the wait the key might not reach the
    // field.
    QVERIFY(QTest::qWaitForWindowActive(&window, kConditionDeadlineMs));
    field->setFocus();
    // Belongs to the window, which deletes it together with the field at the end of the test.
    auto *show = new SlideShow(&window);
    QSignalSpy pages(show, &SlideShow::setCurrentPageTo);
    QSignalSpy ui(show, &SlideShow::toggleUi);

    // Without a show the key belongs to the widget that has the focus.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(ui.count(), 0);

    show->startSlideShow(SlideShowData{30, 30});
    // Moves on to page 1, so that the return to page 0 after the key can be seen.
    show->progressSlideShow();
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!show->isRunning());
    QCOMPARE(pageOf(pages, pages.count() - 1), 0);
    // One signal from the start, false, and one from the stop, true. The first key press, before
    // the show, added none.
    QCOMPARE(ui.count(), 2);
    QCOMPARE(ui.last().first().toBool(), true);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    // The show is over, so the key is the field's again and no second stop is reported.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(ui.count(), 2);
}

void TestSlideShow::stopReturnsToTheFirstPage()
{
    addPages(3);
    SlideShow show;
    show.setDocumentManager(m_manager.get());
    BDocument *document = m_manager->document();
    QVERIFY(document->isUndoRecording());
    show.startSlideShow(SlideShowData{3, 3, 3});
    // Undo recording is off only while the show runs, so no steps are recorded for the document in
    // that time.
    QVERIFY(!document->isUndoRecording());
    show.progressSlideShow();
    show.progressSlideShow();

    // Made after the three page signals of the start and the advances, so the counts below belong
    // to the stop alone.
    QSignalSpy pages(&show, &SlideShow::setCurrentPageTo);
    QSignalSpy ui(&show, &SlideShow::toggleUi);
    show.stopSlideShow();
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pageOf(pages, 0), 0);
    QCOMPARE(ui.count(), 1);
    QCOMPARE(ui.first().first().toBool(), true);
    QVERIFY(!show.isRunning());
    // An index of -1 means that no page is being shown.
    QCOMPARE(show.currentIndex(), -1);
    QVERIFY(document->isUndoRecording());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    // The delays stay for the next set-up.
    QCOMPARE(show.pageDelays(), (SlideShowData{3, 3, 3}));
}

void TestSlideShow::missingDelaysAreFilledFromThePageCount()
{
    addPages(3);
    SlideShow show;
    show.setDocumentManager(m_manager.get());
    LogCapture log;
    // One delay for three pages: the two missing ones are filled in with 10, and the given 4 is
    // kept.
    show.startSlideShow(SlideShowData{4});
    QVERIFY(log.contains(QStringLiteral("SlideShow error, page count is different... appending")));
    QCOMPARE(show.pageDelays(), (SlideShowData{4, 10, 10}));

    // Surplus delays (pages deleted meanwhile) stay and are played through.
    show.startSlideShow(SlideShowData{1, 2, 3, 4});
    QCOMPARE(show.pageDelays(), (SlideShowData{1, 2, 3, 4}));
    show.stopSlideShow();
}

void TestSlideShow::nothingToPlayStartsNothing()
{
    SlideShow show;
    QSignalSpy ui(&show, &SlideShow::toggleUi);
    QSignalSpy pages(&show, &SlideShow::setCurrentPageTo);
    show.startSlideShow(SlideShowData{});
    // Moving on without a running show has to do nothing. No document is set either, so the empty
    // list is not filled up from a page count.
    show.progressSlideShow();
    QCOMPARE(ui.count(), 0);
    QCOMPARE(pages.count(), 0);
    QVERIFY(!show.isRunning());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
}

void TestSlideShow::hugeDelayDoesNotOverflowTheTimer()
{
    SlideShow show;
    // 9999999 seconds are 9999999000 ms, more than a 32-bit int can hold. Wrapped around, the
    // value would be 1410064408, which is still positive; the limit of 2000000000 is high enough
    // to tell that apart from a capped delay.
    show.startSlideShow(SlideShowData{9999999});
    QVERIFY(show.isRunning());
    QVERIFY(timerOf(show)->interval() > 2000000000);
    show.stopSlideShow();
}

void TestSlideShow::dialogListsEveryPage()
{
    addPages(3);
    // The dialog has no parent and is not closed in this test, so it is deleted by hand at the
    // end. The QPointer would notice if it deleted itself earlier.
    QPointer<SlideShowWidget> dialog = new SlideShowWidget;
    dialog->setDocumentManager(m_manager.get());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // The delays of the last start; pages beyond them get 10.
    dialog->setPageDelays(SlideShowData{4, 0});
    // Setting the delays also opens the dialog; there is no separate call to show it.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<CustomDialogHeader *>(QStringLiteral("header"))->title(),
             QStringLiteral("Slide Show"));

    QTableWidget *table = dialog->table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 2);
    // A given 0 stays 0 and is not taken for a missing delay; only the third page, beyond the
    // list, gets 10.
    const QStringList delays{"4", "0", "10"};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(table->item(row, 0)->text(), QStringLiteral("Page %1").arg(row + 1));
        // The page name is only a label; the delay beside it is what the user may change.
        QVERIFY(!(table->item(row, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(table->item(row, 1)->text(), delays.at(row));
    }
    // Filled again, the table follows the page count and keeps no old row.
    addPages(4);
    dialog->setPageDelays(SlideShowData{1});
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("10"));
    delete dialog;
}

void TestSlideShow::applyToAllSetsEveryDelay()
{
    addPages(4);
    QPointer<SlideShowWidget> dialog = new SlideShowWidget;
    dialog->setDocumentManager(m_manager.get());
    dialog->setPageDelays(SlideShowData{});
    // The table starts with 10 in every row, since the list was empty. The 3 has to come from the
    // button, not from the filling.
    dialog->findChild<QSpinBox *>(QStringLiteral("sB_DelayToAll"))->setValue(3);
    dialog->findChild<QPushButton *>(QStringLiteral("pB_ApplyToAll"))->click();
    for (int row = 0; row < 4; ++row)
        QCOMPARE(dialog->table()->item(row, 1)->text(), QStringLiteral("3"));
    delete dialog;
}

void TestSlideShow::startHandsTheDelaysOverAndCloses()
{
    addPages(3);
    QPointer<SlideShowWidget> dialog = new SlideShowWidget;
    dialog->setDocumentManager(m_manager.get());
    SlideShow show;
    show.setDocumentManager(m_manager.get());
    // The controller connects the two by name.
    QVERIFY(QObject::connect(dialog, SIGNAL(startSlideShow(SlideShowData)), &show,
                             SLOT(startSlideShow(SlideShowData))));
    // The dialog is gone by the time of the last checks, but a spy keeps its own list of the
    // signals it has recorded.
    QSignalSpy started(dialog.data(), &SlideShowWidget::startSlideShow);
    dialog->setPageDelays(SlideShowData{2, 2, 2});
    // Text that is no number becomes 0, so that page is passed over while the show still starts.
    // Blanks around a number do no harm: " 8 " is read as 8.
    dialog->table()->item(1, 1)->setText(QStringLiteral("five"));
    dialog->table()->item(2, 1)->setText(QStringLiteral(" 8 "));

    LogCapture log;
    dialog->findChild<QPushButton *>(QStringLiteral("pB_Start"))->click();
    QVERIFY(log.contains(QStringLiteral("Error, conversion to int delay value failed...")));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().value<SlideShowData>(), (SlideShowData{2, 0, 8}));
    QCOMPARE(show.pageDelays(), (SlideShowData{2, 0, 8}));
    // The show runs on its own copy of the delays and goes on after the dialog that started it has
    // been deleted.
    QVERIFY(show.isRunning());
    QVERIFY(deleted(dialog));
    show.stopSlideShow();
}

void TestSlideShow::dialogClosesAndDeletesItself_data()
{
    QTest::addColumn<bool>("byHeader");
    QTest::newRow("cancel") << false;
    QTest::newRow("header close button") << true;
}

void TestSlideShow::dialogClosesAndDeletesItself()
{
    QFETCH(bool, byHeader);
    addPages(1);
    QPointer<SlideShowWidget> dialog = new SlideShowWidget;
    dialog->setDocumentManager(m_manager.get());
    QSignalSpy started(dialog.data(), &SlideShowWidget::startSlideShow);
    dialog->setPageDelays(SlideShowData{5});
    QVERIFY(QTest::qWaitForWindowExposed(dialog, kConditionDeadlineMs));
    // The header only asks to be closed by its signal, so the test sends that signal directly; the
    // other row uses the cancel button. Both ways have to delete the dialog without starting a
    // show.
    if (byHeader)
        emit dialog->findChild<CustomDialogHeader *>(QStringLiteral("header"))->hideWidgetRequest();
    else
        dialog->findChild<QPushButton *>(QStringLiteral("pB_Cancel"))->click();
    QVERIFY(deleted(dialog));
    QCOMPARE(started.count(), 0);
}

// The moc output is included below because the test class, with its Q_OBJECT, is declared in a
// .cpp file; it has to follow the class it refers to.
TAVRIN_TEST_MAIN(TestSlideShow)
#include "tst_slideshow.moc"
