// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/localupdateserver.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/appupdate.h"
#include "core/settings.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/restoreuiscaledialog.h"
#include "settings_ui/updatewidget.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/modernmenubutton.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace {
const QString kManifestPath = QStringLiteral("/updates/manifest.xml");

QVariant storedValue(const QString &key)
{
    return QSettings(Settings::instance()->settingsFilePath, QSettings::IniFormat).value(key);
}

QByteArray manifestOffering(const QString &version)
{
    return QStringLiteral("<?xml version=\"1.0\"?><PRODUCTS><PRODUCT NAME=\"Ulvek\"><VERSIONS>"
                          "<VERSION NUMBER=\"%1\" URL=\"https://updates.invalid/p.zip\" "
                          "SHA256=\"%2\"><![CDATA[<p>Better pens</p>]]></VERSION>"
                          "</VERSIONS></PRODUCT></PRODUCTS>")
            .arg(version, QString(64, QLatin1Char('a')))
            .toUtf8();
}

// Brings a control of the settings window's scrolling page into view and out from under the
// floating OK and Cancel buttons, as a person scrolls to it.
void reveal(QWidget *widget)
{
    QWidget *window = widget->window();
    auto covered = [&]() {
        QWidget *top = window->childAt(widget->mapTo(window, widget->rect().center()));
        return top != widget && !widget->isAncestorOf(top);
    };
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->ensureWidgetVisible(widget, 0, 0);
            QScrollBar *bar = area->verticalScrollBar();
            while (covered() && bar->value() < bar->maximum())
                bar->setValue(bar->value() + 10);
            return;
        }
    }
}

void clickControl(QWidget *widget)
{
    QVERIFY(widget);
    reveal(widget);
    MainWindowRig::clickThroughWindow(widget);
}
} // namespace

// The application settings window on the real main window: reached from the touch bar's Home
// menu and from the classic bar's system menu, applying what the teacher sets, reaching the
// update server from its Update page, made by the automatic update check, and a new
// interface scale reaching the classic side menu.
class TestMainWindowSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void homeSettingsShowsStoredValuesAndOkSavesThem();
    void updatePageCheckReachesTheServer();
    void systemSettingsUntickingClassicModeShowsTheTouchBar();
    void automaticUpdatesMakeTheWindowForTheCheck_data();
    void automaticUpdatesMakeTheWindowForTheCheck();
    void newScaleRescalesTheClassicSideMenu();

private:
    void open(bool classic, bool autoUpdate = false);
    ApplicationSettingsWidget *openFromHome();
    ApplicationSettingsWidget *openFromSystemMenu();
    template<typename T>
    T *part(ApplicationSettingsWidget *window, const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<LocalUpdateServer> m_server;
};

void TestMainWindowSettings::init()
{
    m_server = std::make_unique<LocalUpdateServer>();
    m_server->serve(kManifestPath, manifestOffering(QStringLiteral("9.0.0")));
    Settings *settings = Settings::instance();
    settings->appVersionUrl = m_server->url(kManifestPath);
    settings->autoSaveInterval = 12;
    settings->saveSettings();
}

void TestMainWindowSettings::cleanup()
{
    m_window.reset();
    m_server.reset();
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->autoUpdate = false;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->confirmedUiScale = 0.0;
}

void TestMainWindowSettings::open(bool classic, bool autoUpdate)
{
    MainWindowRig::prepareSettings(classic);
    Settings::instance()->autoUpdate = autoUpdate;
    QVERIFY(MainWindowRig::open(m_window));
}

ApplicationSettingsWidget *TestMainWindowSettings::openFromHome()
{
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
    if (!QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::clickThroughWindow(
            menu->findChild<CustomWidget *>(QStringLiteral("buttonSettings")));
    ApplicationSettingsWidget *window = m_window->settingsWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

ApplicationSettingsWidget *TestMainWindowSettings::openFromSystemMenu()
{
    ClassicMenu *bar = m_window->classicBar();
    if (!ClassicBarRig::chooseSystemMenuItem(bar, QStringLiteral("System Settings")))
        return nullptr;
    ApplicationSettingsWidget *window = nullptr;
    QTest::qWaitFor([this, &window] {
        window = m_window->settingsWindow();
        return window && window->isVisible();
    }, kConditionDeadlineMs);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void TestMainWindowSettings::homeSettingsShowsStoredValuesAndOkSavesThem()
{
    open(false);
    QVERIFY(!m_window->settingsWindow());
    ApplicationSettingsWidget *window = openFromHome();
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), m_window.get());
    auto *interval = part<QSpinBox>(window, "sbAutoSaveInterval");
    QCOMPARE(interval->value(), 12);

    reveal(interval);
    interval->setFocus();
    interval->selectAll();
    QTest::keyClicks(interval, QStringLiteral("7"));
    QCOMPARE(interval->value(), 7);
    clickControl(part<CustomWidget>(window, "okButton"));
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(Settings::instance()->autoSaveInterval, 7);
    QCOMPARE(storedValue(QStringLiteral("autoSaveInterval")).toInt(), 7);
    // The auto-save timer follows at once.
    QCOMPARE(m_window->autoSaves()->interval(), 7 * 60 * 1000);
}

void TestMainWindowSettings::updatePageCheckReachesTheServer()
{
    open(false);
    ApplicationSettingsWidget *window = openFromHome();
    QVERIFY(window);
    clickControl(part<CustomWidget>(window, "buttonPageUpdate"));
    QCOMPARE(part<QStackedWidget>(window, "stackedWidget")->currentWidget(),
             part<QWidget>(window, "pageUpdate"));
    clickControl(window->updatePanel()->findChild<CustomWidget *>(QStringLiteral("buttonCheck")));
    QTRY_COMPARE(m_server->hits(kManifestPath), 1);
    QTRY_VERIFY(window->updatePanel()
                        ->findChild<CustomWidget *>(QStringLiteral("buttonUpdate"))
                        ->isEnabled());
}

void TestMainWindowSettings::systemSettingsUntickingClassicModeShowsTheTouchBar()
{
    open(true);
    QVERIFY(m_window->isClassicInterface());
    ApplicationSettingsWidget *window = openFromSystemMenu();
    QVERIFY(window);
    QCOMPARE(part<QSpinBox>(window, "sbAutoSaveInterval")->value(), 12);
    auto *classic = part<CustomCheckBox>(window, "checkClassicMode");
    QVERIFY(classic->isChecked());
    clickControl(classic);
    QVERIFY(!classic->isChecked());
    clickControl(part<CustomWidget>(window, "okButton"));
    QTRY_VERIFY(!m_window->isClassicInterface());
    QVERIFY(!Settings::instance()->classicMode);
    QTRY_VERIFY(m_window->touchMenu()->isVisible());
    QVERIFY(!m_window->classicBar()->isVisible());
    QVERIFY(!storedValue(QStringLiteral("classicMode")).toBool());
}

void TestMainWindowSettings::automaticUpdatesMakeTheWindowForTheCheck_data()
{
    QTest::addColumn<bool>("autoUpdate");
    QTest::newRow("automatic updates on") << true;
    QTest::newRow("automatic updates off") << false;
}

void TestMainWindowSettings::automaticUpdatesMakeTheWindowForTheCheck()
{
    QFETCH(bool, autoUpdate);
    open(false, autoUpdate);
    // The start itself makes no settings window.
    QVERIFY(!m_window->settingsWindow());
    ApplicationSettingsWidget *window = nullptr;
    if (autoUpdate) {
        // The automatic check, five seconds after the start, makes it and brings it up on
        // its Update page when it finds an update.
        QTRY_VERIFY_WITH_TIMEOUT((window = m_window->settingsWindow()) && window->isVisible(),
                                 20000);
    } else {
        // Made on the first request instead.
        emit Settings::instance()->settings();
        window = m_window->settingsWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        window->hide();
        QVERIFY(!window->isVisible());
        // The check that finds an update brings the window up on its Update page.
        AppUpdate::instance()->checkUpdate();
        QTRY_VERIFY(window->isVisible());
    }
    QCOMPARE(part<QStackedWidget>(window, "stackedWidget")->currentWidget(),
             part<QWidget>(window, "pageUpdate"));
    QVERIFY(part<CustomWidget>(window, "buttonPageUpdate")->isChecked());
    emit window->updatePanel()->closeUpdateWidgetRequest();
    QVERIFY(!window->isVisible());
}

void TestMainWindowSettings::newScaleRescalesTheClassicSideMenu()
{
    open(true);
    m_window->showDesktopMode();
    QTRY_VERIFY(m_window->isDesktopModeShown());
    DesktopClassicMenu *menu = m_window->classicDesktopMenu();
    QVERIFY(menu);
    QCOMPARE(menu->width(), 50);
    m_window->showAppMode();
    QTRY_VERIFY(!m_window->isDesktopModeShown());

    ApplicationSettingsWidget *window = openFromSystemMenu();
    QVERIFY(window);
    auto *slider = part<CustomSliderWidget>(window, "sliderUiScale");
    reveal(slider);
    // Along the track from the left, as a finger moves it, up to 1.5.
    QWidget *top = slider->window();
    for (int x = 0; x < slider->width() && slider->value() < 15; ++x) {
        const QPoint at = slider->mapTo(top, QPoint(x, slider->height() / 2));
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QCOMPARE(slider->value(), 15);
    clickControl(part<CustomWidget>(window, "okButton"));
    QTRY_COMPARE(Settings::instance()->uiScale, 1.5);
    QCOMPARE(menu->width(), 75);

    RestoreUiScaleDialog *dialog = window->scaleConfirmation();
    QVERIFY(dialog && dialog->isVisible());
    clickControl(dialog->findChild<CustomWidget *>(QStringLiteral("buttonCancel")));
    QCOMPARE(Settings::instance()->uiScale, 1.0);
    QCOMPARE(menu->width(), 50);
    QCOMPARE(storedValue(QStringLiteral("uiScale")).toDouble(), 1.0);
}

TAVRIN_TEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindow_settings.moc"
