// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/localupdateserver.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/appupdate.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "ocr_speech/platform/speechkit.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/restoreuiscaledialog.h"
#include "settings_ui/updatewidget.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/controls/modernmenubutton.h"

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocument>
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

// Where a widget stands on the screen.
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The visible single-line captions of a widget tree that their own room cuts: labels whose
// text is wider than they are, and option boxes showing a shortened caption.
QStringList cutCaptions(QWidget *root)
{
    QStringList cut;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->wordWrap() || label->text().isEmpty())
            continue;
        auto *box = qobject_cast<CustomCheckBox *>(label->parentWidget());
        if (box && label->text() != box->text()) {
            cut << box->text();
            continue;
        }
        if (Qt::mightBeRichText(label->text()))
            continue;
        const int room = label->contentsRect().width();
        if (label->fontMetrics().horizontalAdvance(label->text()) > room)
            cut << label->text();
    }
    return cut;
}

// Controls that stand over one another within one frame of the page (a slider's value over its
// caption, say).
QStringList overlappingControls(QWidget *page)
{
    QStringList found;
    QList<QWidget *> parents{page};
    parents += page->findChildren<QWidget *>();
    for (QWidget *parent : qAsConst(parents)) {
        if (!parent->isVisibleTo(page) && parent != page)
            continue;
        QList<QWidget *> children;
        for (QWidget *child :
             parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only what the frame's layout places; a control's own parts may lie over it.
            if (child->isVisibleTo(page) && !child->isWindow() && child->width() > 0
                && child->height() > 0 && parent->layout() && parent->layout()->indexOf(child) >= 0)
                children.append(child);
        }
        for (int i = 0; i < children.size(); ++i) {
            for (int j = i + 1; j < children.size(); ++j) {
                if (children.at(i)->geometry().intersects(children.at(j)->geometry()))
                    found << QString::fromLatin1(children.at(i)->metaObject()->className())
                                     + children.at(i)->objectName() + QLatin1Char('/')
                                     + children.at(j)->metaObject()->className()
                                     + children.at(j)->objectName();
            }
        }
    }
    return found;
}

// The texts of a window that its room cuts, wrapped ones by the lines they need, each with the
// room it was given.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect room(label->mapTo(window, label->contentsRect().topLeft()),
                         label->contentsRect().size());
        const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        const QSize needed
                = label->fontMetrics()
                          .boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text())
                          .size();
        if (needed.width() > room.width() || needed.height() > room.height()
            || !window->rect().contains(room))
            cut << QStringLiteral("%1 (%2x%3 in %4x%5)")
                            .arg(label->text().simplified())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height());
    }
    return cut;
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
    void initTestCase();
    void init();
    void cleanup();
    void homeSettingsShowsStoredValuesAndOkSavesThem();
    void desktopDocksOptionNamesTheModernMode();
    void handwritingLanguagesComeWithTheReader();
    void updatePageCheckReachesTheServer();
    void systemSettingsUntickingClassicModeShowsTheTouchBar();
    void automaticUpdatesMakeTheWindowForTheCheck_data();
    void automaticUpdatesMakeTheWindowForTheCheck();
    void newScaleRescalesTheClassicSideMenu();
    void voicesFollowTheWindowWhenTheEngineAnswers();
    void windowShowsEveryRowWholeBesideTheBar_data();
    void windowShowsEveryRowWholeBesideTheBar();
    void scaleQuestionShowsItsTextWhole_data();
    void scaleQuestionShowsItsTextWhole();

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
    QFont m_appFont;
    QString m_fontFamily;
};

void TestMainWindowSettings::initTestCase()
{
    // The program's own font, added before any window asks for it by name, as its start does.
    m_fontFamily = QFontDatabase::applicationFontFamilies(
                           QFontDatabase::addApplicationFont(
                                   QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf")))
                           .value(0);
    QVERIFY(!m_fontFamily.isEmpty());
}

void TestMainWindowSettings::init()
{
    m_appFont = QApplication::font();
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
    QApplication::setFont(m_appFont);
    Settings *settings = Settings::instance();
    settings->modernMenuPos = MP_BOTTOM;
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
    if (!window || !QTest::qWaitForWindowExposed(window, kConditionDeadlineMs))
        return nullptr;
    return window;
}

ApplicationSettingsWidget *TestMainWindowSettings::openFromSystemMenu()
{
    ClassicMenu *bar = m_window->classicBar();
    if (!ClassicBarRig::chooseSystemMenuItem(
                bar, QCoreApplication::translate("ClassicMenu", "System Settings")))
        return nullptr;
    ApplicationSettingsWidget *window = nullptr;
    QTest::qWaitFor(
            [this, &window] {
                window = m_window->settingsWindow();
                return window && window->isVisible();
            },
            kConditionDeadlineMs);
    if (!window || !QTest::qWaitForWindowExposed(window, kConditionDeadlineMs))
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

void TestMainWindowSettings::desktopDocksOptionNamesTheModernMode()
{
    open(false);
    ApplicationSettingsWidget *window = openFromHome();
    QVERIFY(window);
    auto *docks = part<CustomCheckBox>(window, "checkDesktopSideDocks");
    QVERIFY(docks);
    QCOMPARE(docks->text(), QStringLiteral("Show Desktop Modern Mode side dock bars"));
}

// The reader names its languages after the window shows; they fill the list, and OK stores
// the one chosen.
void TestMainWindowSettings::handwritingLanguagesComeWithTheReader()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    const QStringList installed = installedInkRecognizers();
    QVERIFY2(!installed.isEmpty(), "the text reader beside the program names no language");
    Settings::instance()->hrLanguage.clear();
    open(false);
    ApplicationSettingsWidget *window = openFromHome();
    QVERIFY(window);
    auto *languages = part<CustomComboBox>(window, "cbHrLanguages");
    QTRY_COMPARE(languages->count(), installed.size());
    for (int i = 0; i < installed.size(); ++i)
        QCOMPARE(languages->itemText(i), installed.at(i));
    QCOMPARE(Settings::instance()->hrLanguage, languages->currentText());
    clickControl(part<CustomWidget>(window, "okButton"));
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(Settings::instance()->hrLanguage, languages->currentText());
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

void TestMainWindowSettings::voicesFollowTheWindowWhenTheEngineAnswers()
{
    SpeechKit::useStandInVoices({{QStringLiteral("en/anna"), QStringLiteral("anna")},
                                 {QStringLiteral("en/ben"), QStringLiteral("ben")}});
    Settings::instance()->SpeechVoice = QStringLiteral("ben");
    open(false);
    ApplicationSettingsWidget *window = openFromHome();
    QVERIFY(window);
    // The engine is asked off the interface's thread; its voices then fill the list.
    auto *voices = part<CustomComboBox>(window, "cbSpeechVoices");
    QTRY_COMPARE(voices->count(), 2);
    QVERIFY(part<QWidget>(window, "wSpeechControl")->isVisible());
    QCOMPARE(voices->currentText(), QStringLiteral("ben"));
    SpeechKit::useEngine();
}

void TestMainWindowSettings::windowShowsEveryRowWholeBesideTheBar_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("barPosition");
    // A language other than English is chosen in the window itself, which follows at once.
    QTest::addColumn<int>("language");
    QTest::newRow("touch, scale 1, bar at the bottom") << false << 1.0 << int(MP_BOTTOM) << 0;
    QTest::newRow("touch, scale 1.5, bar at the bottom") << false << 1.5 << int(MP_BOTTOM) << 0;
    QTest::newRow("touch, scale 1, bar on the left") << false << 1.0 << int(MP_LEFT) << 0;
    QTest::newRow("touch, scale 1.5, bar on the left") << false << 1.5 << int(MP_LEFT) << 0;
    QTest::newRow("classic, scale 1") << true << 1.0 << int(MP_BOTTOM) << 0;
    QTest::newRow("classic, scale 1.5") << true << 1.5 << int(MP_BOTTOM) << 0;
    QTest::newRow("touch, scale 1, Polish") << false << 1.0 << int(MP_BOTTOM) << 1;
    QTest::newRow("touch, scale 1.5, Polish") << false << 1.5 << int(MP_BOTTOM) << 1;
    QTest::newRow("touch, scale 1, French") << false << 1.0 << int(MP_BOTTOM) << 2;
    QTest::newRow("touch, scale 1.5, German") << false << 1.5 << int(MP_BOTTOM) << 3;
    QTest::newRow("classic, scale 1.5, German") << true << 1.5 << int(MP_BOTTOM) << 3;
    QTest::newRow("touch, scale 2, bar on the left") << false << 2.0 << int(MP_LEFT) << 0;
    QTest::newRow("touch, scale 2, bar on the right") << false << 2.0 << int(MP_RIGHT) << 0;
}

void TestMainWindowSettings::windowShowsEveryRowWholeBesideTheBar()
{
    QFETCH(bool, classic);
    QFETCH(double, scale);
    QFETCH(int, barPosition);
    QFETCH(int, language);
    // The program's own font, as its start sets it, so that captions measure as they do there.
    QApplication::setFont(QFont(m_fontFamily, 16));
    MainWindowRig::prepareSettings(classic);
    Settings *settings = Settings::instance();
    settings->modernMenuPos = barPosition;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));
    ApplicationSettingsWidget *window = classic ? openFromSystemMenu() : openFromHome();
    QVERIFY(window);
    const auto english = qScopeGuard([]() {
        if (Settings::instance()->Language == 0)
            return;
        Settings::instance()->Language = 0;
        Settings::instance()->installTranslator();
    });
    if (language != 0) {
        window->findChild<CustomComboBox *>(QStringLiteral("cbLanguage"))
                ->setCurrentIndex(language);
        QTRY_COMPARE(Settings::instance()->Language, language);
    }

    // Inside the screen, clear of the bar that stays on it.
    QWidget *bar = classic ? static_cast<QWidget *>(m_window->classicBar())
                           : static_cast<QWidget *>(m_window->touchMenu());
    QVERIFY(bar->isVisible());
    const QRect screen = window->screen()->availableGeometry();
    QTRY_VERIFY2(screen.contains(window->geometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4")
                                    .arg(window->x())
                                    .arg(window->y())
                                    .arg(window->width())
                                    .arg(window->height())));
    QVERIFY(!window->geometry().intersects(globalRect(bar)));

    // Every caption whole, OK and Cancel below the page rather than over its rows, and the
    // last row reached by scrolling.
    QTRY_VERIFY2(cutCaptions(window).isEmpty(),
                 qPrintable(cutCaptions(window).join(QStringLiteral(" | "))));
    QWidget *page = part<QWidget>(window, "pageSettings");
    // Rows that change their arrangement are laid out again a moment later.
    QTRY_VERIFY2(overlappingControls(page).isEmpty(),
                 qPrintable(overlappingControls(page).join(QStringLiteral(" | "))));
    auto *area = part<QScrollArea>(window, "scrollArea");
    auto *buttons = part<QWidget>(window, "buttonBox");
    QVERIFY(!globalRect(area->viewport()).intersects(globalRect(buttons)));
    QWidget *last = part<QWidget>(window, "frameHrLanguages");
    reveal(last);
    const QRect shown = globalRect(area->viewport());
    QVERIFY(globalRect(last).top() >= shown.top() && globalRect(last).bottom() <= shown.bottom());
    // However narrow the window (a small screen at a large scale), the page takes its width:
    // nothing stands past its side, to be scrolled to or cut.
    const auto widest = [page, area]() {
        QStringList found;
        for (QWidget *part : page->findChildren<QWidget *>()) {
            if (part->isVisibleTo(page)
                && part->minimumSizeHint().width() > area->viewport()->width() - 40)
                found << part->objectName() + QLatin1Char(' ')
                                 + QString::number(part->minimumSizeHint().width());
        }
        return found.join(QStringLiteral(", "));
    };
    QTRY_VERIFY2(!area->horizontalScrollBar()->isVisible()
                         && area->widget()->width() <= area->viewport()->width(),
                 qPrintable(QStringLiteral("content %1 (minimum %2) in %3: %4")
                                    .arg(area->widget()->width())
                                    .arg(area->widget()->minimumSizeHint().width())
                                    .arg(area->viewport()->width())
                                    .arg(widest())));
    for (QWidget *control : page->findChildren<QWidget *>()) {
        if (control->isVisible() && control->window() == window)
            QVERIFY2(globalRect(control).left() >= shown.left()
                             && globalRect(control).right() <= shown.right(),
                     qPrintable(control->objectName() + QStringLiteral(" at ")
                                + QString::number(globalRect(control).left()) + QLatin1Char('-')
                                + QString::number(globalRect(control).right())));
    }
    // The page buttons above it stay inside the window too.
    for (const char *name :
         {"buttonPageSettings", "buttonPageUpdate", "buttonPageLibrary", "buttonPageTheme"}) {
        QWidget *button = part<QWidget>(window, name);
        QVERIFY2(!button->isVisible() || window->geometry().contains(globalRect(button)), name);
    }
}

void TestMainWindowSettings::scaleQuestionShowsItsTextWhole_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("language");
    // The smallest and largest scales the slider offers and one between, in English and in the
    // two languages with the longest texts.
    for (int scale : {5, 15, 30}) {
        QTest::addRow("scale %d, English", scale) << scale << 0;
        QTest::addRow("scale %d, French", scale) << scale << 2;
        QTest::addRow("scale %d, German", scale) << scale << 3;
    }
}

// A new scale chosen on the slider and taken with OK: the question whether to keep it shows
// every text whole, on the screen, with both of its buttons.
void TestMainWindowSettings::scaleQuestionShowsItsTextWhole()
{
    QFETCH(int, scale);
    QFETCH(int, language);
    QApplication::setFont(QFont(m_fontFamily, 16));
    const auto english = qScopeGuard([]() {
        if (Settings::instance()->Language == 0)
            return;
        Settings::instance()->Language = 0;
        Settings::instance()->installTranslator();
    });
    // The teacher's language, chosen in an earlier session.
    Settings::instance()->Language = language;
    Settings::instance()->installTranslator();
    open(true);
    ApplicationSettingsWidget *window = openFromSystemMenu();
    QVERIFY(window);
    auto *slider = part<CustomSliderWidget>(window, "sliderUiScale");
    reveal(slider);
    // A press on the track moves the handle there; one on the handle itself does nothing, so
    // each try first sends the handle to the far end of the part in sight.
    QWidget *top = slider->window();
    const auto pressAt = [slider, top](int x) {
        const QPoint at = slider->mapTo(top, QPoint(x, slider->height() / 2));
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    };
    const QRect inSight = slider->visibleRegion().boundingRect();
    QVERIFY(!inSight.isEmpty());
    int low = inSight.left();
    int high = inSight.right();
    while (low <= high && slider->value() != scale) {
        const int middle = (low + high) / 2;
        pressAt(middle < inSight.center().x() ? inSight.right() : inSight.left());
        pressAt(middle);
        if (slider->value() < scale)
            low = middle + 1;
        else if (slider->value() > scale)
            high = middle - 1;
    }
    QCOMPARE(slider->value(), scale);
    clickControl(part<CustomWidget>(window, "okButton"));
    RestoreUiScaleDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = window->scaleConfirmation()) && dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dialog, kConditionDeadlineMs));

    QVERIFY2(cutTexts(dialog).isEmpty(), qPrintable(cutTexts(dialog).join(QStringLiteral(" | "))));
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->geometry()));
    for (const char *name : {"buttonAccept", "buttonCancel"}) {
        auto *button = dialog->findChild<CustomWidget *>(QLatin1String(name));
        QVERIFY(button && button->isVisible());
        QVERIFY(dialog->rect().contains(QRect(button->mapTo(dialog, QPoint()), button->size())));
    }
    clickControl(dialog->findChild<CustomWidget *>(QStringLiteral("buttonCancel")));
    QTRY_COMPARE(Settings::instance()->uiScale, 1.0);
}

TAVRIN_TEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindow_settings.moc"
