// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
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

#include <QListWidget>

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

private:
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
    MainWindowRig::click(field);
    QTest::keyClicks(field, QStringLiteral("beta"));
    QCOMPARE(results->count(), 0);
    QTest::qWait(500);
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

TAVRIN_TEST_MAIN(TestMainWindowTextSearch)
#include "tst_mainwindow_textsearch.moc"
