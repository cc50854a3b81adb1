#include "settings_ui/sessiontoolsdialog.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessionsubjects.h"
#include "settings_ui/sessionthemes.h"

#include <QLineEdit>
#include <QStackedWidget>

#include <memory>

// The session tools panel as the touch bar keeps it: a hidden child of the window, shown
// over the board, with a field elsewhere in the window to take the focus away.
class TestSessionToolsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsHiddenOnTheThemesPage();
    void menuButtonsSwitchPages_data();
    void menuButtonsSwitchPages();
    void currentButtonChangesNothing();
    void hidesWhenTheFocusLeaves();
    void staysWhileAutoHideIsCleared();
    void pagesAreMadeWhenFirstShown();
    void subjectTileClosesThePanel();
    void followsTheInterfaceScale();

private:
    void showPanel();
    static void click(CustomWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    static QColor captionColour(CustomWidget *button)
    {
        return button->property("textColor").value<QColor>();
    }

    std::unique_ptr<QWidget> window;
    QLineEdit *field = nullptr;
    SessionToolsDialog *panel = nullptr;
};

void TestSessionToolsDialog::initTestCase()
{
    window = std::make_unique<QWidget>();
    window->resize(1280, 800);
    field = new QLineEdit(window.get());
    field->setGeometry(900, 20, 200, 30);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), kConditionDeadlineMs));
}

void TestSessionToolsDialog::init()
{
    panel = new SessionToolsDialog(window.get());
}

void TestSessionToolsDialog::cleanup()
{
    delete panel;
    panel = nullptr;
    setInterfaceScale(1.0);
}

void TestSessionToolsDialog::showPanel()
{
    panel->setGeometry(0, 0, panel->width(), 700);
    // The pointer rests on the board, outside the panel.
    QCursor::setPos(window->mapToGlobal(QPoint(1000, 600)));
    panel->showWidget(false, true);
    QVERIFY(panel->isVisible());
    QTRY_VERIFY(panel->hasFocus());
}

void TestSessionToolsDialog::startsHiddenOnTheThemesPage()
{
    QVERIFY(panel->isHidden());
    QVERIFY(panel->isAutoHide());
    QCOMPARE(panel->width(), 510);
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QStringList names;
    for (int i = 0; i < pages->count(); ++i)
        names << pages->widget(i)->objectName();
    QCOMPARE(names, QStringList({QStringLiteral("backgrounds"), QStringLiteral("subjects"),
                                 QStringLiteral("presentation"), QStringLiteral("customTools")}));
    QCOMPARE(panel->currentPage()->objectName(), QStringLiteral("backgrounds"));

    const QList<CustomWidget *> buttons = panel->menuButtons();
    QCOMPARE(panel->currentMenuButton(), buttons.at(0));
    QStringList captions;
    for (CustomWidget *button : buttons) {
        captions << button->text();
        QCOMPARE(button->isChecked(), button == buttons.at(0));
    }
    QCOMPARE(
            captions,
            QStringList({QStringLiteral("Background\nThemes"), QStringLiteral("Subjects\n "),
                         QStringLiteral("Presentation\nTools"), QStringLiteral("External\nApps")}));
    // The theme's caption colour on every button, checked or not: it reads on both
    // backgrounds, where a caption in a background's own colour would vanish.
    const QColor checked = buttons.at(0)->getBackgroundColorChecked();
    QVERIFY(checked.isValid());
    QVERIFY(checked != buttons.at(0)->backgroundColor());
    for (CustomWidget *button : buttons) {
        QCOMPARE(captionColour(button), QColor(Qt::white));
        QVERIFY(captionColour(button) != checked
                && captionColour(button) != button->backgroundColor());
    }
}

void TestSessionToolsDialog::menuButtonsSwitchPages_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("subjects") << 1 << QStringLiteral("subjects");
    QTest::newRow("presentation tools") << 2 << QStringLiteral("presentation");
    QTest::newRow("external apps") << 3 << QStringLiteral("customTools");
}

void TestSessionToolsDialog::menuButtonsSwitchPages()
{
    QFETCH(int, button);
    QFETCH(QString, page);
    showPanel();
    const QList<CustomWidget *> buttons = panel->menuButtons();
    click(buttons.at(button));
    QCOMPARE(panel->currentPage()->objectName(), page);
    QCOMPARE(panel->currentMenuButton(), buttons.at(button));
    for (CustomWidget *other : buttons)
        QCOMPARE(other->isChecked(), other == buttons.at(button));
    QCOMPARE(captionColour(buttons.at(button)), QColor(Qt::white));
    QCOMPARE(captionColour(buttons.at(0)), QColor(Qt::white));

    // And back to the themes.
    click(buttons.at(0));
    QCOMPARE(panel->currentPage()->objectName(), QStringLiteral("backgrounds"));
    QVERIFY(!buttons.at(button)->isChecked());
    QCOMPARE(captionColour(buttons.at(button)), QColor(Qt::white));
}

void TestSessionToolsDialog::currentButtonChangesNothing()
{
    showPanel();
    CustomWidget *themes = panel->menuButtons().at(0);
    const QColor before = captionColour(themes);
    click(themes);
    click(themes);
    QVERIFY(themes->isChecked());
    QCOMPARE(captionColour(themes), before);
    QCOMPARE(panel->currentPage()->objectName(), QStringLiteral("backgrounds"));
}

void TestSessionToolsDialog::hidesWhenTheFocusLeaves()
{
    showPanel();
    field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!panel->isVisible());
}

void TestSessionToolsDialog::staysWhileAutoHideIsCleared()
{
    showPanel();
    // What the external-apps page asks while its own file dialog is open.
    QVERIFY(QMetaObject::invokeMethod(panel, "onAutoHideRequest", Q_ARG(bool, false)));
    field->setFocus(Qt::MouseFocusReason);
    QVERIFY(field->hasFocus());
    QTest::qWait(50);
    QVERIFY(panel->isVisible());

    QVERIFY(QMetaObject::invokeMethod(panel, "onAutoHideRequest", Q_ARG(bool, true)));
    QVERIFY(panel->hasFocus());
    field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!panel->isVisible());
}

void TestSessionToolsDialog::pagesAreMadeWhenFirstShown()
{
    // Nothing of the pages is made while the window starts.
    QVERIFY(!panel->findChild<SessionThemes *>());
    QVERIFY(!panel->findChild<SessionSubjects *>());

    showPanel();
    auto *themes = panel->findChild<SessionThemes *>();
    QVERIFY(themes);
    QCOMPARE(panel->currentPage(), themes);
    QCOMPARE(themes->objectName(), QStringLiteral("backgrounds"));
    QVERIFY(themes->isVisible());
    QVERIFY(!panel->findChild<SessionSubjects *>());

    const QList<CustomWidget *> buttons = panel->menuButtons();
    click(buttons.at(1));
    auto *subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects);
    QCOMPARE(panel->currentPage(), subjects);
    QCOMPARE(subjects->objectName(), QStringLiteral("subjects"));

    // Back and forth keeps the pages made the first time.
    click(buttons.at(0));
    click(buttons.at(1));
    QCOMPARE(panel->findChildren<SessionThemes *>().size(), 1);
    QCOMPARE(panel->findChildren<SessionSubjects *>().size(), 1);
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(pages->count(), 4);
    QCOMPARE(pages->widget(0), themes);
    QCOMPARE(pages->widget(1), subjects);
}

void TestSessionToolsDialog::subjectTileClosesThePanel()
{
    showPanel();
    click(panel->menuButtons().at(1));
    auto *subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects);
    SessionItemTile *tile = subjects->tiles().at(0);
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
    QTRY_VERIFY(!panel->isVisible());
}

void TestSessionToolsDialog::followsTheInterfaceScale()
{
    showPanel();
    click(panel->menuButtons().at(1));
    auto *subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects);
    setInterfaceScale(1.5);
    QCOMPARE(panel->width(), 765);
    for (SessionItemTile *tile : subjects->tiles())
        QCOMPARE(tile->size(), QSize(120, 144));

    // A panel made at this scale gets the same sizes from the start.
    delete panel;
    panel = new SessionToolsDialog(window.get());
    QCOMPARE(panel->width(), 765);
    showPanel();
    click(panel->menuButtons().at(1));
    subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects);
    for (SessionItemTile *tile : subjects->tiles())
        QCOMPARE(tile->size(), QSize(120, 144));
}

TAVRIN_TEST_MAIN(TestSessionToolsDialog)
#include "tst_sessiontoolsdialog.moc"
