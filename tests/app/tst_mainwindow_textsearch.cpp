// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "common/windowtitles.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "storage/documents/bdocumentmanager.h"
#include "textsearch/textsearchdialog.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTextCursor>

#include <memory>

// On the real main window a teacher opens the text search from the touch bar's Text tools,
// types a word and picks the text found on another page: the board goes to that page.
class TestMainWindowTextSearch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchFromTheTouchBarMovesToTheFoundPage();
    void searchFindsATextTypedJustNow();
    void windowEndsWhileATextIsTyped();

private:
    ModernDialogText *openTextTools();
    // The touch bar's Text tool, a click on the board and the word typed into the new text.
    BText *typeNewText(const QString &word);
    // Types the word into the search window's field; the list it fills is returned.
    CustomComboBoxList *searchFor(const QString &word);
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowTextSearch::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowTextSearch::cleanup()
{
    m_window.reset();
}

void TestMainWindowTextSearch::searchFromTheTouchBarMovesToTheFoundPage()
{
    BDocument *document = m_window->documents()->document();
    document->appendPage(QString(), QString());
    auto *first = new BText(QRectF(100, 100, 300, 60), QString());
    first->setPlainText(QStringLiteral("alpha only"));
    document->pages().at(0)->addObject(first);
    auto *second = new BText(QRectF(120.5, 80, 300, 60), QString());
    second->setPlainText(QStringLiteral("alpha beta"));
    document->pages().at(1)->addObject(second);
    QCOMPARE(document->currentPage(), document->pages().at(0));

    ModernMenuButton *textTools = nullptr;
    for (auto *button : m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Text"))
            textTools = button;
    }
    MainWindowRig::click(textTools);
    ModernDialogText *tools = m_window->findChild<ModernDialogText *>();
    QVERIFY(tools);
    QTRY_VERIFY(tools->isVisible());
    MainWindowRig::click(tools->toolButton(ToolSelection::T_TEXT_SEARCH));

    TextSearchDialog *search = nullptr;
    QTRY_VERIFY((search = m_window->findChild<TextSearchDialog *>()) && search->isVisible());
    auto *field = search->findChild<CustomLineEdit *>(QStringLiteral("lE_Search"));
    auto *results = search->findChild<CustomComboBoxList *>(QStringLiteral("cB_SearchResults"));
    QVERIFY(field && results);
    WindowTitles::verifyOwnTitles(m_window.get());
    MainWindowRig::click(field);
    QTest::keyClicks(field, QStringLiteral("beta"));
    QCOMPARE(results->count(), 0);
    QTRY_COMPARE(results->count(), 1);
    const QString entry = results->item(0)->text();
    QCOMPARE(entry, QStringLiteral("Page 2 text pos: %1x%2")
                            .arg(second->sceneBoundingRect().x(), 0, 'g', 6)
                            .arg(second->sceneBoundingRect().y(), 0, 'g', 6));

    QListWidget *list = results->listWidget();
    QVERIFY(list);
    QListWidgetItem *item = list->item(0);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(document->currentPage(), document->pages().at(1));
}

ModernDialogText *TestMainWindowTextSearch::openTextTools()
{
    ModernMenuButton *textTools = nullptr;
    for (auto *button : m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Text"))
            textTools = button;
    }
    // A band still sliding in or out is waited for: one on its way out would be gone by the
    // time its buttons are clicked.
    const auto settled = [this] {
        ModernDialogText *band = m_window->findChild<ModernDialogText *>();
        return !band || !band->isAnimationRunning();
    };
    QTest::qWaitFor(settled, kConditionDeadlineMs);
    ModernDialogText *tools = m_window->findChild<ModernDialogText *>();
    if (!tools || !tools->isVisible())
        MainWindowRig::tapBarButton(*m_window, textTools);
    tools = m_window->findChild<ModernDialogText *>();
    // The band takes the focus as its slide ends: a text begun before that would lose it.
    if (tools)
        QTest::qWaitFor([tools] { return tools->isVisible() && !tools->isAnimationRunning(); },
                        kConditionDeadlineMs);
    return tools;
}

CustomComboBoxList *TestMainWindowTextSearch::searchFor(const QString &word)
{
    TextSearchDialog *search = nullptr;
    if (!QTest::qWaitFor(
                [&] {
                    return (search = m_window->findChild<TextSearchDialog *>())
                           && search->isVisible();
                },
                kConditionDeadlineMs))
        return nullptr;
    auto *field = search->findChild<CustomLineEdit *>(QStringLiteral("lE_Search"));
    auto *results = search->findChild<CustomComboBoxList *>(QStringLiteral("cB_SearchResults"));
    if (!field || !results)
        return nullptr;
    MainWindowRig::click(field);
    QTest::keyClicks(field, word);
    return results;
}

BText *TestMainWindowTextSearch::typeNewText(const QString &word)
{
    ModernDialogText *tools = openTextTools();
    if (!tools || !tools->isVisible())
        return nullptr;
    MainWindowRig::click(tools->toolButton(ToolSelection::T_TEXT));
    if (!QTest::qWaitFor(
                [] { return ToolSelection::instance()->currentTool() == ToolSelection::T_TEXT; },
                kConditionDeadlineMs))
        return nullptr;
    BPage *page = m_window->documents()->document()->currentPage();
    BText *text = nullptr;
    const auto findText = [&] {
        for (BObject *object : page->objects()) {
            if ((text = dynamic_cast<BText *>(object)))
                return true;
        }
        return false;
    };
    // A first click may only close the tool's band; the next one makes the text box. A busy
    // program may take a while to make it: a second click meanwhile would end its edit.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(400, 300));
    if (!QTest::qWaitFor(findText, 5000))
        MainWindowRig::pressOnBoard(m_window.get(), QPointF(400, 300));
    if (!QTest::qWaitFor(findText, kConditionDeadlineMs)
        || !QTest::qWaitFor([&] { return text->hasFocus() && QApplication::focusWidget(); },
                            kConditionDeadlineMs))
        return nullptr;
    QTest::keyClicks(QApplication::focusWidget(), word);
    if (!QTest::qWaitFor([&] { return text->toPlainText() == word; }, kConditionDeadlineMs))
        return nullptr;
    return text;
}

// A text typed on the board in this run is found at once, not only after the lesson was saved
// and opened again; so is a word typed into it later.
void TestMainWindowTextSearch::searchFindsATextTypedJustNow()
{
    BText *text = typeNewText(QStringLiteral("hello"));
    QVERIFY(text);

    ModernDialogText *tools = openTextTools();
    QVERIFY(tools && tools->isVisible());
    MainWindowRig::click(tools->toolButton(ToolSelection::T_TEXT_SEARCH));
    CustomComboBoxList *results = searchFor(QStringLiteral("hello"));
    QVERIFY(results);
    QTRY_COMPARE(results->count(), 1);
    QVERIFY(results->item(0)->text().startsWith(QStringLiteral("Page 1 text pos: ")));

    // The same text changed afterwards is found by its new word.
    QTextCursor cursor(text->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" world"));
    auto *field = m_window->findChild<TextSearchDialog *>()->searchField();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("world"));
    QTRY_COMPARE(results->count(), 1);
}

// The program ends while the teacher types, the pointer away from the text: the text goes
// with its page, once, and its end does not reach back into the format bar.
void TestMainWindowTextSearch::windowEndsWhileATextIsTyped()
{
    QPointer<BText> text = typeNewText(QStringLiteral("hello"));
    QVERIFY(text);
    QVERIFY(text->hasFocus());
    QCursor::setPos(m_window->mapToGlobal(QPoint(5, 5)));

    m_window.reset();
    QTRY_VERIFY(text.isNull());
}

TAVRIN_TEST_MAIN(TestMainWindowTextSearch)
#include "tst_mainwindow_textsearch.moc"
