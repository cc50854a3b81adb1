/*
 * Runs the text search window against a board with a three-page document. A text set in the search
 * field starts a pause, after which the search fills the result list; each entry shows page and
 * position and carries the object's id under Qt::UserRole. Making an entry current switches the
 * document to its page and moves the view to the text. The board is built once, while document and
 * dialog are made anew for each test, so no results pass from one test to the next.
 */
#include "board/boardrig.h"
#include "board/boardwindowfactory.h"
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "model/bgroup.h"
#include "model/btext.h"
#include "textsearch/textsearchdialog.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/controls/customlineedit.h"

#include <QElapsedTimer>
#include <QListWidgetItem>

// QObject has to be the first base for moc. BoardRig brings the window, view, controller and
// document the tests work on.
class TestTextSearchDialog : public QObject, public BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void findsTextsOfAllPages_data();
    void findsTextsOfAllPages();
    void searchRunsOnceAfterTypingStops();
    void caseCheckBoxTakesEffectAtTheNextChange();
    void searchFollowsTheTextAsTyped();
    void pickingAnEntryMovesTheBoardToIt();
    void boardOpensTheWindowThroughItsFactory();
    void scaleChangeKeepsTheResults();

private:
    BText *addText(int pageIndex, const QPointF &at, const QString &text);
    // Types the text and waits for the delayed search.
    void searchFor(const QString &text);
    QStringList entries() const;

    // Made in init() and deleted in cleanup(), so it is null between tests.
    TextSearchDialog *m_dialog = nullptr;
    // Added to the pages by init(); the tests keep the pointers for ids and positions and never
    // delete them.
    BText *m_second = nullptr;
    BText *m_grouped = nullptr;
};

void TestTextSearchDialog::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(640, 480), false);
    window->show();
}

void TestTextSearchDialog::init()
{
    openDocument(QRectF(-5000, -5000, 10000, 10000));
    document()->appendPage(QString(), QString());
    document()->appendPage(QString(), QString());
    // The wide scene leaves room around the text at (3000, -2000), so that the view can be centred
    // on it.
    for (BPage *page : document()->pages())
        page->setSceneRect(-5000, -5000, 10000, 10000);

    addText(0, QPointF(10, 20), QStringLiteral("Rivers of Europe: the Danube"));
    // It holds the word twice, which shows that a text is listed once however often it matches.
    // The half in 120.5 shows that positions are not rounded in the entry.
    m_second = addText(1, QPointF(120.5, 80), QStringLiteral("danube delta, danube fish"));
    // A text inside a group on the third page, and a stroke that is not searched.
    m_grouped = new BText(QRectF(3000, -2000, 300, 60), QString());
    m_grouped->setPlainText(QStringLiteral("The DANUBE flows east"));
    auto *group = new BGroup();
    group->addChild(m_grouped);
    document()->pages().at(2)->addObject(group);
    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    document()->pages().at(2)->addObject(path);

    m_dialog = new TextSearchDialog(window.get());
    m_dialog->showNormal();
}

void TestTextSearchDialog::cleanup()
{
    // The dialog goes before the document is closed, so that no delayed search can run in between.
    delete m_dialog;
    m_dialog = nullptr;
    closeDocument();
}

BText *TestTextSearchDialog::addText(int pageIndex, const QPointF &at, const QString &text)
{
    auto *object = new BText(QRectF(at, QSizeF(300, 60)), QString());
    object->setPlainText(text);
    document()->pages().at(pageIndex)->addObject(object);
    return object;
}

// Relies on the search being pending as soon as setText() returns; otherwise the wait would end at
// once with the old results. When the wait fails, QTRY_VERIFY leaves only this helper, and the
// caller runs on to its own checks.
void TestTextSearchDialog::searchFor(const QString &text)
{
    m_dialog->searchField()->setText(text);
    QTRY_VERIFY(!m_dialog->isSearchPending());
}

QStringList TestTextSearchDialog::entries() const
{
    QStringList texts;
    for (int row = 0; row < m_dialog->results()->count(); ++row)
        texts.append(m_dialog->results()->itemText(row));
    return texts;
}

void TestTextSearchDialog::findsTextsOfAllPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("pages");

    QTest::newRow("any case, every page once")
            << QStringLiteral("danube") << false
            << QStringList{QStringLiteral("Page 1"), QStringLiteral("Page 2"),
                           QStringLiteral("Page 3")};
    // The three texts spell the word Danube, danube and DANUBE, so each case-sensitive search can
    // match one page only.
    QTest::newRow("case sensitive")
            << QStringLiteral("danube") << true << QStringList{QStringLiteral("Page 2")};
    QTest::newRow("capitals") << QStringLiteral("DANUBE") << true
                              << QStringList{QStringLiteral("Page 3")};
    QTest::newRow("nowhere") << QStringLiteral("Rhine") << false << QStringList();
}

void TestTextSearchDialog::findsTextsOfAllPages()
{
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, pages);

    // Set before the text, because a change of the check box alone does not search again.
    m_dialog->caseSensitivity()->setChecked(caseSensitive);
    searchFor(text);
    const QStringList found = entries();
    // The sizes are compared first, so that at(i) below stays in range for both lists.
    QCOMPARE(found.size(), pages.size());
    for (int i = 0; i < found.size(); ++i)
        QVERIFY2(found.at(i).startsWith(pages.at(i) + QStringLiteral(" text pos: ")),
                 qPrintable(found.at(i)));
    if (pages.contains(QStringLiteral("Page 2"))) {
        QVERIFY(found.contains(QStringLiteral("Page 2 text pos: 120.5x80")));
        // findData() looks the object's id up among the entries; a row below 0 means that none
        // carries it.
        const int row = m_dialog->results()->findData(Qt::UserRole, m_second->objectId());
        QVERIFY(row >= 0);
    }
}

void TestTextSearchDialog::searchRunsOnceAfterTypingStops()
{
    QElapsedTimer sinceLastKey;
    for (const QString &typed :
         {QStringLiteral("d"), QStringLiteral("da"), QStringLiteral("dan")}) {
        // Each text starts the pause anew, so three changes 100 ms apart must lead to no search in
        // between.
        m_dialog->searchField()->setText(typed);
        sinceLastKey.start();
        QTest::qWait(100);
    }
    // Less than half a second since the last key: nothing searched yet. A busy machine can
    // stretch the pause, and then the search has every right to have run.
    if (sinceLastKey.elapsed() < 450) {
        // The limit of 450 ms keeps a margin of 50 ms below the pause.
        QVERIFY(m_dialog->isSearchPending());
        QCOMPARE(m_dialog->results()->count(), 0);
    }
    // "dan" occurs in all three texts when case is ignored.
    QTRY_COMPARE(m_dialog->results()->count(), 3);

    searchFor(QString());
    QCOMPARE(m_dialog->results()->count(), 0);
}

void TestTextSearchDialog::caseCheckBoxTakesEffectAtTheNextChange()
{
    searchFor(QStringLiteral("danube"));
    QCOMPARE(m_dialog->results()->count(), 3);
    QTest::mouseClick(m_dialog->caseSensitivity(), Qt::LeftButton, {},
                      m_dialog->caseSensitivity()->rect().center());
    QVERIFY(m_dialog->caseSensitivity()->isChecked());
    // Waits out the pause after which a change of the field searches again.
    QTest::qWait(600);
    // Still the three hits found without regard to case, although the box is now checked.
    QCOMPARE(m_dialog->results()->count(), 3);
    // The text has to differ from "danube", as only a change of the field starts a search. With
    // case now respected, only the second page matches.
    searchFor(QStringLiteral("danub"));
    QCOMPARE(m_dialog->results()->count(), 1);
}

void TestTextSearchDialog::searchFollowsTheTextAsTyped()
{
    searchFor(QStringLiteral("delta"));
    QCOMPARE(m_dialog->results()->count(), 1);

    // Typed into while the window stays open: the text as it is now is what is found.
    QTextCursor cursor(m_second->document());
    cursor.select(QTextCursor::Document);
    // Inserting over a selection replaces it, so the whole text becomes "estuary" and "delta" is
    // gone.
    cursor.insertText(QStringLiteral("estuary"));
    searchFor(QStringLiteral("delt"));
    QCOMPARE(m_dialog->results()->count(), 0);
    searchFor(QStringLiteral("estuary"));
    QCOMPARE(m_dialog->results()->count(), 1);

    // Hidden through the kit's hide: results and field are dropped.
    m_dialog->hideWidget();
    // Waited for, since the field need not be empty yet when hideWidget() returns.
    QTRY_VERIFY(m_dialog->searchField()->text().isEmpty());
    QCOMPARE(m_dialog->results()->count(), 0);
    m_dialog->showNormal();
    searchFor(QStringLiteral("delt"));
    QCOMPARE(m_dialog->results()->count(), 0);
    searchFor(QStringLiteral("estuary"));
    QCOMPARE(m_dialog->results()->count(), 1);
}

void TestTextSearchDialog::pickingAnEntryMovesTheBoardToIt()
{
    searchFor(QStringLiteral("danube"));
    QCOMPARE(document()->currentPageIndex(), 0);
    const int row = m_dialog->results()->findData(Qt::UserRole, m_grouped->objectId());
    QVERIFY(row >= 0);
    m_dialog->results()->setCurrentRow(row);

    QCOMPARE(document()->currentPageIndex(), 2);
    // The controller has to follow the document to the new page.
    QCOMPARE(controller->currentPage(), document()->pages().at(2));
    const QPointF target = m_grouped->graphicsItem()->sceneBoundingRect().center();
    auto viewCentre = [this] { return view->mapToScene(view->viewport()->rect().center()); };
    // The centre of the viewport is a whole pixel, so it can miss the exact centre of the text;
    // two scene units are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(QLineF(viewCentre(), target).length() < 2.0, kConditionDeadlineMs);

    // Choosing the entry that is current already does not move the view again.
    view->moveViewportTo(QPointF(0, 0));
    // The place is read back instead of taking (0, 0) for granted, so only a later move can fail
    // the comparison.
    const QPointF parked = viewCentre();
    m_dialog->results()->setCurrentRow(row);
    // Longer than a move of the view takes.
    QTest::qWait(600);
    QCOMPARE(viewCentre(), parked);

    // Another entry does.
    const int first = m_dialog->results()->findData(Qt::UserRole, m_second->objectId());
    m_dialog->results()->setCurrentRow(first);
    QCOMPARE(document()->currentPageIndex(), 1);
    const QPointF secondCentre = m_second->graphicsItem()->sceneBoundingRect().center();
    QTRY_VERIFY_WITH_TIMEOUT(QLineF(viewCentre(), secondCentre).length() < 2.0,
                             kConditionDeadlineMs);
}

void TestTextSearchDialog::boardOpensTheWindowThroughItsFactory()
{
    TextSearchDialog::registerWithBoard();
    QVERIFY(BoardWindowFactory::hasMaker(BoardWindowFactory::TextSearch));
    // The factory returns a plain QObject, so the cast is what proves the type of the window.
    QObject *made = BoardWindowFactory::create(BoardWindowFactory::TextSearch, window.get());
    auto *dialog = qobject_cast<TextSearchDialog *>(made);
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), window.get());
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    // cleanup() deletes only m_dialog, so this second dialog is deleted here.
    delete dialog;
}

void TestTextSearchDialog::scaleChangeKeepsTheResults()
{
    searchFor(QStringLiteral("danube"));
    const QStringList before = entries();
    QCOMPARE(before.size(), 3);
    auto *header = m_dialog->findChild<QWidget *>(QStringLiteral("header"));
    QCOMPARE(header->height(), 50);

    setInterfaceScale(1.5);
    // 50 × 1.5 = 75. The limit is compared because the height itself follows only when the layout
    // runs.
    QCOMPARE(header->maximumHeight(), 75);
    QCOMPARE(m_dialog->results()->pointSize(), 18);
    QCOMPARE(m_dialog->searchField()->font().pixelSize(), 21);
    QCOMPARE(entries(), before);
    // Entries carry a font of their own, so the rows already in the list have to be scaled too.
    for (int row = 0; row < m_dialog->results()->count(); ++row)
        QCOMPARE(m_dialog->results()->item(row)->font().pointSize(), 18);
    // The scale reaches beyond this dialog, so it is put back for whatever runs next.
    setInterfaceScale(1.0);
}

TAVRIN_TEST_MAIN(TestTextSearchDialog)
#include "tst_textsearchdialog.moc"
