// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "pages/custompagewidget.h"
#include "pages/pagecontainer.h"
#include "pages/pagesdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenupage.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

// Page groups in the pages dialog of the real main window: a page moved into another group
// belongs there, a page added to a group lands inside it, and undo and a saved file agree.
class TestMainWindowPageGroups : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void movedPageBelongsToItsNewGroup();

private:
    BDocument *document() const { return m_window->documents()->document(); }
    PagesDialog *showPages();
    void settle(PagesDialog *pages);
    void drag(PagesDialog *pages, CustomPageWidget *widget, const QPoint &containerPoint);
    // "id:group" of every page, in order.
    QStringList layout() const;
    // The group ends as the pages' labels give them, in group order.
    QList<int> endsFromLabels() const;

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPageGroups::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowPageGroups::cleanup()
{
    m_window.reset();
}

PagesDialog *TestMainWindowPageGroups::showPages()
{
    ModernMenu *menu = m_window->touchMenu();
    MainWindowRig::click(menu->pagePanel()->pageButton());
    PagesDialog *pages = menu->pagesDialog();
    if (!QTest::qWaitFor([pages] { return pages->isVisible() && !pages->isAnimationRunning(); }, kConditionDeadlineMs))
        return nullptr;
    settle(pages);
    return pages;
}

void TestMainWindowPageGroups::settle(PagesDialog *pages)
{
    PageContainer *container = pages->pageContainer();
    QTRY_VERIFY(!container->isAnimating());
    // An animation may be deleted while the test waits for another one.
    QList<QPointer<QPropertyAnimation>> animations;
    for (QPropertyAnimation *animation : container->findChildren<QPropertyAnimation *>())
        animations.append(animation);
    for (const QPointer<QPropertyAnimation> &animation : qAsConst(animations))
        QTRY_VERIFY(!animation || animation->state() == QAbstractAnimation::Stopped);
}

void TestMainWindowPageGroups::drag(PagesDialog *pages, CustomPageWidget *widget,
                                    const QPoint &containerPoint)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint global = pages->pageContainer()->mapToGlobal(containerPoint);
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, 5));
    settle(pages);
}

QStringList TestMainWindowPageGroups::layout() const
{
    QStringList pages;
    for (BPage *page : document()->pages())
        pages << page->id() + QLatin1Char(':') + page->pageGroup();
    return pages;
}

QList<int> TestMainWindowPageGroups::endsFromLabels() const
{
    QList<int> ends;
    const QList<BPage *> pages = document()->pages();
    for (int i = 0; i < pages.size(); ++i) {
        if (i + 1 == pages.size() || pages.at(i + 1)->pageGroup() != pages.at(i)->pageGroup())
            ends << i + 1;
    }
    return ends;
}

void TestMainWindowPageGroups::movedPageBelongsToItsNewGroup()
{
    // A lesson of groups A (pages 1-2) and B (pages 3-4), saved and opened again.
    BDocument *doc = document();
    const QString firstPage = doc->page(0)->id();
    for (const char *group : {"A", "A", "B", "B"})
        doc->addPage(QString(), QString::fromLatin1(group));
    doc->removePage(firstPage);
    const QString file = QDir::tempPath() + QStringLiteral("/groups.tavrin");
    QSignalSpy saved(m_window->documents(), &BDocumentManager::fileSaved);
    m_window->documents()->save(file, BDocumentManager::TavrinFormat, QString());
    QTRY_COMPARE(saved.count(), 1);
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->openFile(file);
    QTRY_COMPARE(loaded.count(), 1);
    doc = document();
    QCOMPARE(doc->pageCount(), 4);
    const QString p1 = doc->page(0)->id();
    const QString p2 = doc->page(1)->id();
    const QString p3 = doc->page(2)->id();
    const QString p4 = doc->page(3)->id();
    QCOMPARE(layout(), QStringList({p1 + ":A", p2 + ":A", p3 + ":B", p4 + ":B"}));
    doc->undoStack()->clear();

    PagesDialog *pages = showPages();
    QVERIFY(pages);
    QWidget *header = pages->pageContainer()->groupHeader(QStringLiteral("B"));
    QVERIFY(header);
    drag(pages, pages->pageWidgets().first(),
         QPoint(header->geometry().center().x(), header->geometry().bottom() - 1));
    const QStringList moved{p2 + ":A", p1 + ":B", p3 + ":B", p4 + ":B"};
    QCOMPARE(layout(), moved);
    QCOMPARE(doc->groupEnds(), endsFromLabels());

    // The page still in A adds right after itself, before B's first page. The dialog is
    // opened again when the drop's release closed it.
    // A closing dialog stays visible while it slides out, so its end is awaited first.
    settle(pages);
    QTRY_VERIFY(!pages->isAnimationRunning());
    if (!pages->isVisible())
        pages = showPages();
    QVERIFY(pages);
    CustomPageWidget *second = nullptr;
    for (CustomPageWidget *widget : pages->pageWidgets()) {
        if (widget->pageId() == p2)
            second = widget;
    }
    QVERIFY(second);
    CustomWidget *add = nullptr;
    for (CustomWidget *child : second->findChildren<CustomWidget *>()) {
        if (child->iconPath() == QStringLiteral(":/icons/icons/PageDialog/AddPage.png"))
            add = child;
    }
    QVERIFY(add);
    QVERIFY(add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(doc->pageCount(), 5);
    const QString added = doc->page(1)->id();
    QCOMPARE(layout(), QStringList({p2 + ":A", added + ":A", p1 + ":B", p3 + ":B", p4 + ":B"}));
    QCOMPARE(doc->groupEnds(), endsFromLabels());
    settle(pages);

    // Undo the add, then the move: page 1 is back in its place and in group A.
    QVERIFY(doc->undo());
    QCOMPARE(layout(), moved);
    QVERIFY(doc->undo());
    QCOMPARE(layout(), QStringList({p1 + ":A", p2 + ":A", p3 + ":B", p4 + ":B"}));
    QCOMPARE(doc->groupEnds(), endsFromLabels());
    QVERIFY(doc->redo());
    QCOMPARE(layout(), moved);
    QCOMPARE(doc->groupEnds(), endsFromLabels());

    // Saved and opened again, every page keeps its place and group.
    QSignalSpy savedAgain(m_window->documents(), &BDocumentManager::fileSaved);
    m_window->documents()->save(file, BDocumentManager::TavrinFormat, QString());
    QTRY_COMPARE(savedAgain.count(), 1);
    QSignalSpy reloaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->openFile(file);
    QTRY_COMPARE(reloaded.count(), 1);
    QCOMPARE(layout(), moved);
    QCOMPARE(document()->groupEnds(), endsFromLabels());
}

TAVRIN_TEST_MAIN(TestMainWindowPageGroups)
#include "tst_mainwindow_pagegroups.moc"
