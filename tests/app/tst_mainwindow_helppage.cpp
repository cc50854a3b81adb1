// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/aboutdialog.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {
// Receives what the desktop would open.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    // The addresses in the order they were opened. The tests read the size as the number of
    // openings, so init() empties the list before each row.
    QList<QUrl> urls;
public slots:
    // This has to stay a slot: QDesktopServices finds it by the name "open" that init() passes as
    // a string, so a rename would still compile.
    void open(const QUrl &url) { urls.append(url); }
};

// Compares canonical paths, so a temporary folder reached through a symbolic link still matches. A
// folder that does not exist has an empty canonical path and gives false, as does a missing file.
// The added slash keeps /tmp/ab/x from counting as inside /tmp/a.
bool liesIn(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty()
           && QFileInfo(path).canonicalFilePath().startsWith(canonicalFolder + QLatin1Char('/'));
}
} // namespace

// The about box's help page on the real main window, reached from the touch bar's Home menu
// and from the classic bar's system menu: the page that comes with the program opens from the
// program's temporary folder, also without internet.
class TestMainWindowHelpPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linkAreaOpensTheBuiltInPage_data();
    void linkAreaOpensTheBuiltInPage();
    void unwritableTemporaryFolderIsToldInTheMessagePanel();

private:
    // Returns null when a step on the way to the box fails. The box is a child of the window, so
    // it must not be used after cleanup().
    AboutDialog *openAboutBox(bool classic);

    std::unique_ptr<MainWindow> m_window;
    OpenedFiles m_opened;
};

void TestMainWindowHelpPage::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    m_opened.urls.clear();
    // From here on, file addresses opened through QDesktopServices go to m_opened and start no
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
}

void TestMainWindowHelpPage::cleanup()
{
    // The handler is global to the process and points at a member of this object, so it is taken
    // back after each row.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_window.reset();
    // Settings is a single instance that outlives the window, so the mode is put back for whatever
    // runs next.
    Settings::instance()->classicMode = false;
}

AboutDialog *TestMainWindowHelpPage::openAboutBox(bool classic)
{
    if (classic) {
        m_window->setClassicMode(true);
        ClassicMenu *bar = m_window->classicBar();
        if (!ClassicBarRig::chooseSystemMenuItem(bar, QStringLiteral("About")))
            return nullptr;
    } else {
        ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
        ModernMenuButton *home = nullptr;
        for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
            if (button->captionText() == QLatin1String("Home"))
                home = button;
        }
        if (!home)
            return nullptr;
        MainWindowRig::clickThroughWindow(home);
        ModernDialogHome *menu = navigation->homeDialog();
        // The check for null is inside the condition, so a missing menu ends as a timeout and a
        // null result, not a crash.
        if (!QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        MainWindowRig::clickThroughWindow(
                menu->findChild<CustomWidget *>(QStringLiteral("buttonAbout")));
    }
    AboutDialog *box = nullptr;
    // The search is repeated on each poll because the box may not exist yet right after the click.
    // The wait's result is not needed: if no box turned up, box is still null and is returned as
    // such.
    QTest::qWaitFor([this, &box] {
        box = m_window->findChild<AboutDialog *>();
        return box && box->isVisible();
    }, kConditionDeadlineMs);
    // The caller clicks through the window system, which needs the box to be on screen first.
    if (box && !QTest::qWaitForWindowExposed(box, kConditionDeadlineMs))
        return nullptr;
    return box;
}

void TestMainWindowHelpPage::linkAreaOpensTheBuiltInPage_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch bar, Home, About") << false;
    QTest::newRow("classic bar, system menu, About") << true;
}

void TestMainWindowHelpPage::linkAreaOpensTheBuiltInPage()
{
    QFETCH(bool, classic);
    AboutDialog *box = openAboutBox(classic);
    QVERIFY(box);

    MainWindowRig::clickThroughWindow(box->linkArea());
    QTRY_COMPARE(m_opened.urls.size(), 1);
    const QUrl page = m_opened.urls.first();
    QVERIFY2(page.isLocalFile(), qPrintable(page.toString()));
    const QString path = page.toLocalFile();
    QVERIFY2(liesIn(path, Settings::instance()->tempPath()), qPrintable(path));
    // Both sides are made canonical, so two spellings of one path compare equal.
    QCOMPARE(QFileInfo(path).canonicalFilePath(),
             QFileInfo(AboutDialog::helpPage().toLocalFile()).canonicalFilePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QLatin1String("<!DOCTYPE html>")));
    QVERIFY(text.contains(QLatin1String("<title>Tavrin")));
    QVERIFY(text.contains(QLatin1String("desktop mode")));

    // A second click opens the same page again.
    MainWindowRig::clickThroughWindow(box->linkArea());
    QTRY_COMPARE(m_opened.urls.size(), 2);
    QCOMPARE(m_opened.urls.at(1), page);
    QVERIFY(MessageHubForm::instance()->entries().isEmpty());
}

void TestMainWindowHelpPage::unwritableTemporaryFolderIsToldInTheMessagePanel()
{
    // A file where the temporary folder should be: not even root can write into it.
    Settings *settings = Settings::instance();
    // The path is kept because tempPath() is expected to create the folder, as the end of this
    // test checks; asking again after the removal could put it back.
    const QString temp = settings->tempPath();
    QVERIFY(QDir(temp).removeRecursively());
    QFile blocker(temp);
    // Opening for writing creates the empty file that takes the folder's name.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    AboutDialog *box = openAboutBox(false);
    QVERIFY(box);
    MainWindowRig::clickThroughWindow(box->linkArea());
    QStringList messages;
    QTRY_VERIFY([&messages] {
        // QTRY_VERIFY runs the whole lambda again on each poll, so the list starts empty each
        // time; otherwise entries would be collected twice.
        messages.clear();
        for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
            messages << entry->text();
        return !messages.isEmpty();
    }());
    // Comparing the whole list also proves that the failed click gave one message and no other.
    QCOMPARE(messages, QStringList{QStringLiteral("The help page cannot be opened.")});
    QVERIFY(m_opened.urls.isEmpty());

    // Once the folder can be made again, the page opens.
    QVERIFY(QFile::remove(temp));
    // Nothing else runs between the removal and this check, so it is the tempPath() call that must
    // make the folder.
    QVERIFY(QFileInfo(settings->tempPath()).isDir());
    MainWindowRig::clickThroughWindow(box->linkArea());
    // The count is 1, not 2, since the refused click opened nothing. The same box is used, so an
    // earlier failure must not stick to it.
    QTRY_COMPARE(m_opened.urls.size(), 1);
}

TAVRIN_TEST_MAIN(TestMainWindowHelpPage)
#include "tst_mainwindow_helppage.moc"
