// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/classicsystemmenu.h"
#include "ui/classic/customtoollistdialog.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

// The classic bar's system item: the entries of its menu and what choosing them does.
class TestClassicSystemMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void systemItemOpensTheEntriesInOrder();
    void closingWithoutAChoiceLetsGoOfTheOpenRow();
    void entriesOpenTheirWindows_data();
    void entriesOpenTheirWindows();

private:
    void click(QWidget *widget);
    // Closes the next popup menu without a choice; texts receives its entries.
    void closeNextPopup(QStringList *texts = nullptr, QStringList *names = nullptr);

    std::unique_ptr<QWidget> m_window;
    ClassicMenu *m_menu = nullptr;
};

void TestClassicSystemMenu::init()
{
    Settings::instance()->uiScale = 1.0;
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 700);
    m_menu = new ClassicMenu(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
    m_menu->updateMenu();
}

void TestClassicSystemMenu::cleanup()
{
    m_window.reset();
    m_menu = nullptr;
}

void TestClassicSystemMenu::click(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    const QPoint centre = widget->mapTo(m_window.get(), widget->rect().center());
    QCursor::setPos(m_window->mapToGlobal(centre));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
}

void TestClassicSystemMenu::closeNextPopup(QStringList *texts, QStringList *names)
{
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, texts, names] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        for (const QAction *action : menu->actions()) {
            if (texts)
                texts->append(action->text());
            if (names)
                names->append(action->property("name").toString());
        }
        menu->close();
    });
    timer->start();
}

void TestClassicSystemMenu::systemItemOpensTheEntriesInOrder()
{
    QStringList texts;
    QStringList names;
    closeNextPopup(&texts, &names);
    click(m_menu->item(QStringLiteral("Quellmark")));
    QTRY_VERIFY(!texts.isEmpty());
    const QStringList expected
            = {QStringLiteral("External Apps List"), QStringLiteral("System Settings"),
               QStringLiteral("About"), QStringLiteral("Messages"), QStringLiteral("Exit")};
    QCOMPARE(texts, expected);
    QCOMPARE(names, expected);
}

// The bar forgets the row it had open when the menu closes, chosen or not, so that the next
// click on that row's item opens it again instead of closing it.
void TestClassicSystemMenu::closingWithoutAChoiceLetsGoOfTheOpenRow()
{
    CustomWidget *pens = m_menu->item(QStringLiteral("Pens"));
    CustomWidget *row = m_menu->panel(ClassicMenu::PensPanel);
    click(pens);
    QTRY_VERIFY(row->isVisible());

    auto *system = m_menu->findChild<ClassicSystemMenu *>();
    QVERIFY(system);
    // The pointer stays on the row's item, where a focus loss alone would keep the row's item
    // as the open one.
    QCursor::setPos(pens->mapToGlobal(pens->rect().center()));
    closeNextPopup();
    system->menu()->exec(pens->mapToGlobal(QPoint(0, pens->height())));

    click(pens);
    QTRY_VERIFY(row->isVisible());
    QTest::qWait(50);
    QVERIFY(row->isVisible());
}

void TestClassicSystemMenu::entriesOpenTheirWindows_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("external apps list") << QStringLiteral("External Apps List");
    QTest::newRow("system settings") << QStringLiteral("System Settings");
    QTest::newRow("exit") << QStringLiteral("Exit");
}

void TestClassicSystemMenu::entriesOpenTheirWindows()
{
    QFETCH(QString, entry);
    auto *system = m_menu->findChild<ClassicSystemMenu *>();
    QVERIFY(system);
    CustomToolListDialog *list = system->externalAppsDialog();
    QVERIFY(list && list->parentWidget() == m_window.get());
    QSignalSpy settingsRequested(Settings::instance(), &Settings::settings);

    QAction *chosen = nullptr;
    for (QAction *action : system->menu()->actions()) {
        if (action->property("name").toString() == entry)
            chosen = action;
    }
    QVERIFY(chosen);
    chosen->trigger();

    QCOMPARE(list->isVisible(), entry == QLatin1String("External Apps List"));
    QCOMPARE(settingsRequested.count(), entry == QLatin1String("System Settings") ? 1 : 0);
    QCOMPARE(m_window->isVisible(), entry != QLatin1String("Exit"));
    list->close();
}

TAVRIN_TEST_MAIN(TestClassicSystemMenu)
#include "tst_classicsystemmenu.moc"
