// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/librarywidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/applicationsettingswidget.h"
#include "storage/zip/bzipwriter.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>

#include <memory>

using namespace MainWindowRig;

namespace {
// The address the program asks for the catalogue; the catalogue then names the archive's own
// address, so an install takes two requests to the local server.
const QString kIndexPath = QStringLiteral("/updates/QorvClipart/qorvclipindex.xml");
const QString kArchivePath = QStringLiteral("/lib.zip");

// Builds the zip in memory: the writer fills the buffer, which stores into the returned bytes. Two
// pictures lie directly in Clipart and one in its animals folder, which gives the counts of 2 and
// 1 that the My Items checks expect.
QByteArray clipartArchive()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BZipWriter writer(&buffer);
    writer.addFile(QStringLiteral("Clipart/a.png"),
                   ResourceBankRig::pngBytes(Qt::red, QSize(40, 30)));
    writer.addFile(QStringLiteral("Clipart/c.png"),
                   ResourceBankRig::pngBytes(Qt::yellow, QSize(40, 30)));
    writer.addFile(QStringLiteral("Clipart/animals/b.png"),
                   ResourceBankRig::pngBytes(Qt::blue, QSize(40, 30)));
    // A zip file ends with its directory of entries, so the writer has to be closed before the
    // bytes are handed out.
    writer.close();
    return bytes;
}

// Makes an index with one archive, whose address and version come from the caller. The release
// date is fixed, and it is the date the status text must show after an install. TOP_FOLDER has to
// match the folder that the entries in clipartArchive() begin with.
QByteArray catalogue(const QString &archive, const QString &version)
{
    return QStringLiteral("<CATALOGS><CATALOG><ARCHIVE NAME=\"%1\" VERSION=\"%2\" "
                          "DATE_RELEASED=\"2024-05-01\" TOP_FOLDER=\"Clipart\" "
                          "COMMENTS=\"Spring set\"/></CATALOG></CATALOGS>")
            .arg(archive, version)
            .toUtf8();
}
} // namespace

// The clip-art library on the real main window: the settings window's Library page, reached
// from the touch Home menu and from the classic system menu, installs the library from a local
// server, and the resource bank's My Items then shows its pictures.
class TestMainWindowLibrary : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void homeSettingsLibraryPageInstallsIntoMyItems();
    void systemSettingsReachesTheLibraryPage();

private:
    // Both ways of opening return null when a step does not come about in time, so the caller must
    // check the result before using the window.
    ApplicationSettingsWidget *openFromHome();
    ApplicationSettingsWidget *openFromSystemMenu();
    QLabel *showLibraryPage(ApplicationSettingsWidget *window);
    void pressGetLibrary(ApplicationSettingsWidget *window);

    // Declared before the window, so it is also destroyed after it if cleanup() has not already
    // released both.
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<MainWindow> m_window;
};

// Gives each test a fresh server with the archive on it and settings that point there. The
// catalogue is left to the tests, as each offers its own version, and it has to be served before
// the library button is pressed.
void TestMainWindowLibrary::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    m_server->serve(kArchivePath, clipartArchive());
    Settings *settings = Settings::instance();
    settings->clipArtIndexUrl = m_server->url(kIndexPath);
    // An installed version left by an earlier test would change the first status text, which is
    // expected to say that no library is installed.
    settings->qorvLibraryVersion.clear();
    settings->qorvLibraryDate.clear();
    settings->qorvLibraryDetails.clear();
}

void TestMainWindowLibrary::cleanup()
{
    // The updater is a single shared object that outlives the window, so a running install is
    // given up to 20 seconds to finish before the window and then the server are taken away.
    QTRY_VERIFY_WITH_TIMEOUT(!LibraryUpdate::instance()->isBusy(), 20000);
    m_window.reset();
    m_server.reset();
    Settings::instance()->classicMode = false;
}

ApplicationSettingsWidget *TestMainWindowLibrary::openFromHome()
{
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    ModernMenuButton *home = nullptr;
    // The Home button is found by its caption; without a match the function gives up before any
    // click.
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Home"))
            home = button;
    }
    if (!home)
        return nullptr;
    clickThroughWindow(home);
    ModernDialogHome *menu = navigation->homeDialog();
    // The wait keeps the event loop running while the menu opens. A missing menu makes the
    // condition false as well, so it ends in the same null result and not in a call through a null
    // pointer.
    if (!QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    clickThroughWindow(menu->findChild<CustomWidget *>(QStringLiteral("buttonSettings")));
    ApplicationSettingsWidget *window = m_window->settingsWindow();
    if (!window || !QTest::qWaitForWindowExposed(window, kConditionDeadlineMs))
        return nullptr;
    return window;
}

ApplicationSettingsWidget *TestMainWindowLibrary::openFromSystemMenu()
{
    if (!ClassicBarRig::chooseSystemMenuItem(m_window->classicBar(),
                                             QStringLiteral("System Settings")))
        return nullptr;
    // The result of the wait is dropped on purpose, as the test after it covers both failures: a
    // window that was not created and one that did not reach the screen.
    ApplicationSettingsWidget *window = nullptr;
    (void)QTest::qWaitFor(
            [this, &window] {
                // Asked for again at each turn, because the window may not exist yet when the menu
                // item has just been chosen.
                window = m_window->settingsWindow();
                return window && window->isVisible();
            },
            kConditionDeadlineMs);
    if (!window || !QTest::qWaitForWindowExposed(window, kConditionDeadlineMs))
        return nullptr;
    return window;
}

// Turns to the Library page by its button and returns the label that tells the state of the
// library. The page is checked right after the click, without waiting, so the switch has to happen
// while the click is handled. Null means another page is showing.
QLabel *TestMainWindowLibrary::showLibraryPage(ApplicationSettingsWidget *window)
{
    auto *pageButton = window->findChild<CustomWidget *>(QStringLiteral("buttonPageLibrary"));
    clickThroughWindow(pageButton);
    auto *pages = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (pages->currentWidget()->objectName() != QLatin1String("pageLibrary"))
        return nullptr;
    return window->libraryPanel()->findChild<QLabel *>(QStringLiteral("description"));
}

void TestMainWindowLibrary::pressGetLibrary(ApplicationSettingsWidget *window)
{
    // Looked up inside the library panel and not in the whole window, so a button of the same name
    // on another page could not be taken for it.
    auto *button
            = window->libraryPanel()->findChild<CustomWidget *>(QStringLiteral("buttonGetLibrary"));
    // The page lays itself out when shown; a teacher presses the button where it then shows.
    QTRY_VERIFY(button->visibleRegion().contains(button->rect().center()));
    clickThroughWindow(button);
}

void TestMainWindowLibrary::homeSettingsLibraryPageInstallsIntoMyItems()
{
    // Version 1.10 must come back as "v1.10" in the status text. Read as a number it would shrink
    // to 1.1, so this also shows that the version is kept as text.
    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), QStringLiteral("1.10")));
    prepareSettings(false);
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    // The window system may apply a new size later than the call, so the height is waited for
    // below. Clicks are aimed at positions in the window and need the final layout.
    m_window->resize(1280, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(m_window->height(), 1300);

    ApplicationSettingsWidget *window = openFromHome();
    QVERIFY(window);
    QLabel *status = showLibraryPage(window);
    QVERIFY(status);
    QCOMPARE(status->text(), QStringLiteral("Libraries not installed"));
    pressGetLibrary(window);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                              QStringLiteral("Installed version:\nv1.10\n2024-05-01"), 20000);
    // One press must fetch the archive once; a second request would mean the install ran twice.
    QCOMPARE(m_server->hits(kArchivePath), 1);
    // Leaving through Cancel comes after the install has finished, and the checks that follow
    // expect the library to be there all the same.
    clickThroughWindow(window->findChild<CustomWidget *>(QStringLiteral("cancelButton")));
    QTRY_VERIFY(!window->isVisible());

    // My Items shows the library's folder, and opening it lists its pictures as tiles.
    ResourceBankDialog *bank = m_window->touchMenu()->resourceBankDialog();
    clickThroughWindow(m_window->handles().at(0));
    // A panel still sliding in would move away from under the click, so the end of the animation
    // is waited for along with its visibility.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    const ResourceBankDialog::Form &form = bank->form();
    clickThroughWindow(form.buttonMyResource);
    QTRY_VERIFY(form.buttonMyResource->isChecked());
    // The rest of the path is joined on without a slash, so resourcePath() has to end with one.
    const QString clipart = Settings::instance()->resourcePath()
                            + QStringLiteral("ResourceBank/UserBank/Clipart");
    auto *model = qobject_cast<QFileSystemModel *>(form.dirTree->model());
    // QFileSystemModel reads folders in a background thread, so a new folder can take a moment to
    // appear in the tree.
    QTRY_VERIFY(model->index(clipart).isValid());
    QCOMPARE(model->index(clipart).data().toString(), QStringLiteral("Clipart"));
    ResourceBankRig::openFolder(bank, clipart);
    // Clipart holds a.png, c.png and the animals folder; the count of 2 shows that the folder is
    // not counted as a picture.
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 2"));
    QStringList names;
    for (CustomResourceFileWidget *tile : bank->tiles())
        names.append(tile->name());
    // Sorted so that the check does not depend on the order in which the tiles are laid out.
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("a.png"), QStringLiteral("c.png")}));
    // The picture one level down shows that the archive's inner folders are kept and not
    // flattened.
    ResourceBankRig::openFolder(bank, clipart + QStringLiteral("/animals"));
    QTRY_COMPARE(form.labelTotalItems->text(), QStringLiteral("Items found: 1"));
    QCOMPARE(bank->tiles().constFirst()->name(), QStringLiteral("b.png"));
}

void TestMainWindowLibrary::systemSettingsReachesTheLibraryPage()
{
    // A library is installed already; the classic way reaches the same page and updates it.
    Settings::instance()->qorvLibraryVersion = QStringLiteral("1.2");
    // With 1.2 of 2023-09-01 set by hand, the page must first show these values and then, after
    // the update, 1.3 with the date from the catalogue. Only the settings claim a library here; no
    // pictures are put on disk beforehand.
    Settings::instance()->qorvLibraryDate = QStringLiteral("2023-09-01");
    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), QStringLiteral("1.3")));
    prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    QVERIFY(m_window->isClassicInterface());
    ApplicationSettingsWidget *window = openFromSystemMenu();
    QVERIFY(window);
    QLabel *status = showLibraryPage(window);
    QVERIFY(status);
    QCOMPARE(status->text(), QStringLiteral("Installed version:\nv1.2\n2023-09-01"));
    pressGetLibrary(window);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                              QStringLiteral("Installed version:\nv1.3\n2024-05-01"), 20000);
    // The status text comes from the settings, so the file itself is looked for to prove that the
    // archive was really unpacked.
    QVERIFY(QFileInfo::exists(Settings::instance()->resourcePath()
                              + QStringLiteral("ResourceBank/UserBank/Clipart/animals/b.png")));
}

TAVRIN_TEST_MAIN(TestMainWindowLibrary)
#include "tst_mainwindow_library.moc"
