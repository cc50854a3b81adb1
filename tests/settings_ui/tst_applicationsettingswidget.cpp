/*
 * Drives the application settings window through clicks and control values, and compares three
 * things: the members of the shared Settings object, the signals it sends, and the values in its
 * INI file. init() puts known settings in memory and on disk before each test or data row and
 * builds a new window under a bare host widget; cleanup() destroys both. A test usually calls
 * openWindow(), which loads the controls from Settings, changes something, and ends with pressOk()
 * or pressCancel(). Signal spies are set up before the step they watch, since they count only from
 * then on.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "settings_ui/applicationsettingswidget.h"
#include "settings_ui/restoreuiscaledialog.h"
#include "settings_ui/updatewidget.h"
#include "textinput/keyboard.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/palettes/colorpaletewidget.h"
#include "widgets/palettes/selectdefaultcolorswidget.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolTip>

#include <memory>

// Lets a QVariant carry the enum, which is how a signal spy keeps the tool argument that the pen
// width test reads back.
Q_DECLARE_METATYPE(ToolSelection::Tools)

namespace {
// Reads the key through a QSettings object of its own, so a check covers what was stored and not
// just the member in memory. A key that is absent gives an invalid QVariant, which converts to 0
// or an empty string.
QVariant storedValue(const QString &key)
{
    return QSettings(Settings::instance()->settingsFilePath, QSettings::IniFormat).value(key);
}

// A person's click on a widget of a window, through that window; a widget of the scrolling
// pages is scrolled into view first, and out from under the floating OK and Cancel buttons.
void clickThroughWindow(QWidget *widget, QPoint at = QPoint(-1, -1))
{
    // A failed check in this helper marks the test as failed but returns only from the helper; the
    // calling test goes on with its next line.
    QVERIFY(widget && widget->isVisible());
    // A negative x, as in the default argument, stands for the widget's centre. A caller's own
    // point is in the widget's coordinates.
    if (at.x() < 0)
        at = widget->rect().center();
    QWidget *window = widget->window();
    // childAt() gives the topmost child at the point, often a label inside the widget, so
    // descendants count as the widget itself. When no child is there it gives null, which counts
    // as covered.
    auto covered = [&]() {
        QWidget *top = window->childAt(widget->mapTo(window, at));
        return top != widget && !widget->isAncestorOf(top);
    };
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            // The margins of 0 scroll only as far as needed, which can leave the widget at the
            // lower edge, under the floating buttons.
            area->ensureWidgetVisible(widget, 0, 0);
            QScrollBar *bar = area->verticalScrollBar();
            // Moves on in steps of 10 until the point is free. At the maximum the loop stops even
            // if the point is still covered, and the check after it then fails with the widget's
            // name.
            while (covered() && bar->value() < bar->maximum())
                bar->setValue(bar->value() + 10);
            // Only the nearest scroll area around the widget is moved.
            break;
        }
    }
    QVERIFY2(!covered(), qPrintable(widget->objectName()));
    // The click goes to the native window, and Qt finds the receiver by position as it does for a
    // real mouse. Sent to the widget itself, it would arrive even with something lying on top.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

// Clicks along a slider's track from the left until it shows at least the value; gives the
// value it shows then (a track's pixel may step over a value), -1 when none is that high.
int clickSliderTo(CustomSliderWidget *slider, int value)
{
    // A person scrolls the page to the slider first.
    for (QWidget *up = slider->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(slider);
            break;
        }
    }
    // Each click moves the slider, so it climbs from its low end whatever it showed before.
    // Callers compare with the returned value, because asking for 20 may end at 21 where one pixel
    // is worth more than one step.
    for (int x = 0; x < slider->width(); ++x) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, slider->height() / 2));
        if (slider->value() >= value)
            return slider->value();
    }
    return -1;
}
} // namespace

// The application settings window on its own, as the main window hosts it: loading, OK,
// Cancel, the pen-tool editor, the folder and colour choosers, the pages, the language and the
// confirmation of a new interface scale.
class TestApplicationSettingsWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okWithNothingChangedAppliesAndCloses();
    void autoSaveIntervalIsAppliedOrDropped();
    void sceneZoomFactorIsSavedWithOk();
    void penWidthSignalsNameTheirTool_data();
    void penWidthSignalsNameTheirTool();
    void brushesAndColourlessPensLimitTheEditor();
    void cancelledPenColourIsNotAppliedLater();
    void newScaleWaitsForConfirmation();
    void acceptedScaleIsSavedAndClosesTheWindow();
    void windowSizeAndOptionColumnsFollowTheScale();
    void pageFitsAgainWhenItsContentChanges_data();
    void pageFitsAgainWhenItsContentChanges();
    void libreOfficeFolderIsChecked_data();
    void libreOfficeFolderIsChecked();
    void installedLibreOfficeIsFoundWhenNoneIsStored();
    void languageSwitchesAtOnceAndSurvivesCancel();
    void updatePanelBringsTheWindowUpOnItsPage();
    void pageButtonsSwitchPages();
    void editsOfferTheOnScreenKeyboard();

private:
    // Works on the same window object each time, so pointers to its controls stay good from one
    // opening to the next within a test.
    void openWindow();
    // Finds a control by object name and type together; a control of that name but another type
    // gives null, just as a missing one does.
    template<typename T>
    T *part(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    void pressOk();
    void pressCancel();

    // Owns the window through the QObject parent relation; m_window is only a view of that child
    // and must not be used once the host is reset.
    std::unique_ptr<QWidget> m_host;
    ApplicationSettingsWidget *m_window = nullptr;
    // Lives as long as the test object, so the folders and files one test or row makes are still
    // there for the next. Tests therefore use separate names below it.
    QTemporaryDir m_folders;
};

void TestApplicationSettingsWidget::initTestCase()
{
    // A signal spy can record an argument only if its type is known to the meta-type system, so
    // this has to come before the first spy on the tool signal.
    qRegisterMetaType<ToolSelection::Tools>();
    // No speech engine answers with voices here.
    Settings::instance()->speechEngine = QStringLiteral("no-such-engine");
}

// Runs before each test function and again before each row of a table, so no row starts from the
// settings another one left.
void TestApplicationSettingsWidget::init()
{
    Settings *settings = Settings::instance();
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->confirmedUiScale = 0.0;
    settings->Language = 0;
    // The language number alone changes no text; the translator has to be installed after it and
    // before the window is built.
    settings->installTranslator();
    settings->autoSaveFile = true;
    settings->autoSaveInterval = 15;
    settings->sceneZoomFactor = 1.0;
    // A folder that does not exist, but not an empty path: with an empty one, opening the window
    // would look for an installed program and fill the path in.
    settings->libreOfficePath = m_folders.path() + QStringLiteral("/nowhere/");
    // Brings the file in line with memory, so that a later difference between the two comes from
    // the test itself.
    settings->saveSettings();
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 300);
    m_host->show();
    // Built only after the settings are in place, with the host as its parent and owner. The
    // controls get their values later, in openWindow().
    m_window = new ApplicationSettingsWidget(m_host.get());
}

// Runs after a failed test too. Resetting the host deletes the window with it, so the plain
// pointer is cleared right after.
void TestApplicationSettingsWidget::cleanup()
{
    m_host.reset();
    m_window = nullptr;
    Settings *settings = Settings::instance();
    // Put back in memory only; the next init() writes the file.
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->confirmedUiScale = 0.0;
    settings->Language = 0;
    settings->installTranslator();
}

void TestApplicationSettingsWidget::openWindow()
{
    // Loads before showing, so edits that a Cancel left in the controls are replaced by the
    // current settings.
    m_window->loadValues();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window, kConditionDeadlineMs));
}

void TestApplicationSettingsWidget::pressOk()
{
    // The click needs the window on screen, so this works only after openWindow() or another step
    // that shows it.
    clickThroughWindow(part<CustomWidget>("okButton"));
}

void TestApplicationSettingsWidget::pressCancel()
{
    clickThroughWindow(part<CustomWidget>("cancelButton"));
}

void TestApplicationSettingsWidget::okWithNothingChangedAppliesAndCloses()
{
    Settings *settings = Settings::instance();
    openWindow();
    // The signal has two overloads: this one has no argument and speaks of pen sizes in general,
    // while the next one names the tool. The spies start after opening, so signals sent while
    // loading are not counted.
    QSignalSpy penSizes(settings, qOverload<>(&Settings::defaultPenSizeChanged));
    QSignalSpy toolPenSizes(settings,
                            qOverload<ToolSelection::Tools>(&Settings::defaultPenSizeChanged));
    QSignalSpy collection(settings, &Settings::updateCollectionRemoteRBVisibility);
    QSignalSpy autoSave(settings, &Settings::autoSaveChanged);
    QSignalSpy colours(settings, &Settings::defaulColorsChanged);
    QSignalSpy zoom(settings, &Settings::sceneZoomFactoryChanged);
    QSignalSpy classic(m_window, &ApplicationSettingsWidget::classicModeChanged);
    QSignalSpy background(settings, &Settings::updateDefaultBackground);
    // Something only the save can bring to the file.
    settings->defaultSavePath = QStringLiteral("/saved/by/ok");

    pressOk();
    // An OK sends the general pen size signal and the collection signal even when nothing was
    // edited; the signals checked at 0 need a real change.
    QCOMPARE(penSizes.count(), 1);
    QCOMPARE(toolPenSizes.count(), 0);
    QCOMPARE(collection.count(), 1);
    QCOMPARE(autoSave.count(), 0);
    QCOMPARE(colours.count(), 0);
    QCOMPARE(zoom.count(), 0);
    QCOMPARE(classic.count(), 0);
    QCOMPARE(background.count(), 0);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(storedValue(QStringLiteral("defaultSavePath")).toString(),
             QStringLiteral("/saved/by/ok"));
    // With the scale unchanged there is nothing to confirm, so no dialog was made.
    QVERIFY(!m_window->scaleConfirmation());

    // The default-background option is told at once, before any OK.
    openWindow();
    clickThroughWindow(part<CustomCheckBox>("checkDefaulBackground"));
    QCOMPARE(background.count(), 1);
    // hasDefaultBg is read after the click and must still be the opposite of what the signal
    // carries: the click tells the new state without storing it in the member.
    QCOMPARE(background.first().first().toBool(), !settings->hasDefaultBg);
}

void TestApplicationSettingsWidget::autoSaveIntervalIsAppliedOrDropped()
{
    Settings *settings = Settings::instance();
    // Spans both openings, so the count at the end also shows that neither Cancel nor loading
    // again sends the signal.
    QSignalSpy autoSave(settings, &Settings::autoSaveChanged);
    openWindow();
    auto *interval = part<QSpinBox>("sbAutoSaveInterval");
    QCOMPARE(interval->value(), 15);
    interval->setValue(7);
    pressOk();
    QCOMPARE(settings->autoSaveInterval, 7);
    QCOMPARE(storedValue(QStringLiteral("autoSaveInterval")).toInt(), 7);
    // The on/off state did not change and is told as it is.
    QCOMPARE(autoSave.count(), 1);
    QCOMPARE(autoSave.first().first().toBool(), true);

    openWindow();
    // The 9 is dropped in three places: the member, the file and, after the next opening, the
    // control all say 7.
    interval->setValue(9);
    pressCancel();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(settings->autoSaveInterval, 7);
    QCOMPARE(storedValue(QStringLiteral("autoSaveInterval")).toInt(), 7);
    openWindow();
    QCOMPARE(interval->value(), 7);
    QCOMPARE(autoSave.count(), 1);
}

void TestApplicationSettingsWidget::sceneZoomFactorIsSavedWithOk()
{
    Settings *settings = Settings::instance();
    QSignalSpy zoom(settings, &Settings::sceneZoomFactoryChanged);
    openWindow();
    auto *factor = part<QDoubleSpinBox>("sbSceneZoomFactor");
    QCOMPARE(factor->value(), 1.0);
    // Edits the control only. The signal, the member and the file are all checked after OK.
    factor->setValue(2.5);
    pressOk();
    QCOMPARE(zoom.count(), 1);
    QCOMPARE(zoom.first().first().toDouble(), 2.5);
    QCOMPARE(settings->sceneZoomFactor, 2.5);
    // On disk at once, not only at the next save.
    QCOMPARE(storedValue(QStringLiteral("sceneZoomFactor")).toDouble(), 2.5);
    // The default font shows as a family of the list.
    openWindow();
    QVERIFY(!part<CustomComboBox>("cbDefaultFont")->currentText().isEmpty());
}

// toolSignal tells whether OK should also send the overload that names the tool. For the dotted
// pen only the general signal is expected, although its width is saved like the others.
void TestApplicationSettingsWidget::penWidthSignalsNameTheirTool_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("toolSignal");
    QTest::newRow("dotted pen") << "buttonDottedPen" << int(ToolSelection::T_PEN_DOTTED) << false;
    QTest::newRow("pen") << "buttonPen" << int(ToolSelection::T_PEN_PEN) << true;
    QTest::newRow("highlighter") << "buttonHighlighter" << int(ToolSelection::T_PEN_HIGHTLIGHTER)
                                 << true;
}

void TestApplicationSettingsWidget::penWidthSignalsNameTheirTool()
{
    QFETCH(QString, button);
    QFETCH(int, tool);
    QFETCH(bool, toolSignal);
    Settings *settings = Settings::instance();
    // Read before the editor is touched; choosing the tool must bring this same width into the
    // slider.
    const int widthBefore = settings->penTools.value(tool).pen.width();
    openWindow();
    clickThroughWindow(m_window->findChild<CustomWidget *>(button));
    auto *thickness = part<CustomSliderWidget>("sliderDefaultLineThickness");
    QCOMPARE(thickness->value(), widthBefore);
    // Moved twice on the same tool: the tool is told once.
    QVERIFY(clickSliderTo(thickness, 20) > widthBefore);
    // The exact width depends on the slider's pixels, so the checks below use this result and not
    // the 30 asked for.
    const int width = clickSliderTo(thickness, 30);
    QVERIFY(width >= 30);

    // Set up after both slider moves, so what is counted comes from OK alone.
    QSignalSpy general(settings, qOverload<>(&Settings::defaultPenSizeChanged));
    QSignalSpy specific(settings,
                        qOverload<ToolSelection::Tools>(&Settings::defaultPenSizeChanged));
    pressOk();
    QCOMPARE(general.count(), 1);
    // Two moves, from the old width past 20 and then past 30, still make one signal for the tool.
    QCOMPARE(specific.count(), toolSignal ? 1 : 0);
    if (toolSignal)
        QCOMPARE(specific.first().first().value<ToolSelection::Tools>(),
                 ToolSelection::Tools(tool));
    // The new width has to reach both pen tables and, under the tool's own sizeKey, the file.
    QCOMPARE(settings->penTools.value(tool).pen.width(), width);
    QCOMPARE(settings->currentPenTools.value(tool).pen.width(), width);
    QCOMPARE(storedValue(settings->penTools.value(tool).sizeKey).toInt(), width);
}

void TestApplicationSettingsWidget::brushesAndColourlessPensLimitTheEditor()
{
    openWindow();
    auto *thickness = part<CustomSliderWidget>("sliderDefaultLineThickness");
    auto *well = part<CustomWidget>("wLineDefaultColor");
    auto *label = part<QLabel>("labelDefaultLineColor");
    auto *pipette = part<CustomWidget>("widgetPipette2");
    auto *title = part<QLabel>("labelDrawingProperties");

    for (const char *brush : {"buttonChineseBrush", "buttonPaintbrush"}) {
        clickThroughWindow(part<CustomWidget>(brush));
        // Choosing a brush raises the lower limit of the shared slider to 12, and the next click
        // shows that the track itself cannot go below it.
        QCOMPARE(thickness->minimum(), 12);
        // The far left of the track is as thin as a brush goes.
        QTest::mouseClick(thickness, Qt::LeftButton, {}, QPoint(0, thickness->height() / 2));
        QCOMPARE(thickness->value(), 12);
        QVERIFY(well->isVisible());
    }
    clickThroughWindow(part<CustomWidget>("buttonPen"));
    // The limit belongs to the chosen tool, so going back to a pen must bring the ordinary minimum
    // back.
    QCOMPARE(thickness->minimum(), Settings::instance()->penWidthMinimum);
    QVERIFY(title->text().contains(QLatin1String("<b>Pen</b>")));

    // These two pens have no colour to choose, so the colour well, its label and the pipette
    // disappear. The checks on the buttons show that choosing one pen releases the one before it.
    for (const char *pen : {"buttonMagicPen", "buttonTexturePen"}) {
        clickThroughWindow(part<CustomWidget>(pen));
        QVERIFY(!well->isVisible());
        QVERIFY(!label->isVisible());
        QVERIFY(!pipette->isVisible());
        QVERIFY(part<CustomWidget>(pen)->isChecked());
        QVERIFY(!part<CustomWidget>("buttonPen")->isChecked());
    }
    // The width of a pen without colour still counts.
    const int width = clickSliderTo(thickness, 25);
    QVERIFY(width >= 25);
    pressOk();
    QCOMPARE(Settings::instance()->penTools.value(ToolSelection::T_PEN_TEXTURE).pen.width(), width);
    // The Chinese brush was set to 12 at the start and several tools were chosen since. Its width
    // arriving here shows that edits are kept for each tool until OK, not only for the one on
    // display.
    QCOMPARE(Settings::instance()->penTools.value(ToolSelection::T_PEN_CHINESE_BRUSH).pen.width(),
             12);
}

void TestApplicationSettingsWidget::cancelledPenColourIsNotAppliedLater()
{
    Settings *settings = Settings::instance();
    // The editor shows the pen's colour when the window opens, so this is also the colour expected
    // in the well after a Cancel.
    const QColor before = settings->penTools.value(ToolSelection::T_PEN_PEN).pen.color();
    QSignalSpy colours(settings, &Settings::defaulColorsChanged);
    openWindow();
    clickThroughWindow(part<CustomWidget>("wLineDefaultColor"));
    // Looked up under the host because the picker need not be a child of the settings window. The
    // same object serves again at the second choice below.
    auto *picker = m_host->findChild<SelectDefaultColorsWidget *>();
    QVERIFY(picker);
    QVERIFY(QTest::qWaitForWindowExposed(picker, kConditionDeadlineMs));
    // The point works out at (88, 159) inside the colour selector. The second round clicks the
    // same point, so it must give the same colour.
    clickThroughWindow(picker->colorSelector(), QPoint(5 + 2 * 34 + 15, 8 + 4 * 34 + 15));
    clickThroughWindow(picker->applyButton());
    const QColor chosen = part<CustomWidget>("wLineDefaultColor")->backgroundColor();
    // Without a real change of colour, the checks after Cancel would pass whatever the window did.
    QVERIFY(chosen != before);
    pressCancel();

    openWindow();
    QCOMPARE(part<CustomWidget>("wLineDefaultColor")->backgroundColor(), before);
    // The OK after a fresh opening is the real test: a colour still held from the cancelled round
    // would be applied here.
    pressOk();
    QCOMPARE(settings->penTools.value(ToolSelection::T_PEN_PEN).pen.color(), before);
    QCOMPARE(colours.count(), 0);

    // Chosen and applied, the colour reaches both pen tables and is told as a stroke colour.
    openWindow();
    clickThroughWindow(part<CustomWidget>("wLineDefaultColor"));
    QVERIFY(QTest::qWaitForWindowExposed(picker, kConditionDeadlineMs));
    clickThroughWindow(picker->colorSelector(), QPoint(5 + 2 * 34 + 15, 8 + 4 * 34 + 15));
    clickThroughWindow(picker->applyButton());
    pressOk();
    QCOMPARE(settings->penTools.value(ToolSelection::T_PEN_PEN).pen.color(), chosen);
    QCOMPARE(settings->currentPenTools.value(ToolSelection::T_PEN_PEN).pen.color(), chosen);
    QCOMPARE(colours.count(), 1);
    // The two flags tell the kinds of colour apart; only the first, for the stroke, may be set.
    QCOMPARE(colours.first().at(0).toBool(), true);
    QCOMPARE(colours.first().at(1).toBool(), false);
}

void TestApplicationSettingsWidget::newScaleWaitsForConfirmation()
{
    Settings *settings = Settings::instance();
    QSignalSpy rescale(settings, &Settings::scaleUpdateRequest);
    openWindow();
    // The slider counts in tenths, so 15 asks for a scale of 1.5. The exact value matters here,
    // since the checks below are written for it.
    QCOMPARE(clickSliderTo(part<CustomSliderWidget>("sliderUiScale"), 15), 15);
    pressOk();

    QCOMPARE(settings->uiScale, 1.5);
    // The factor is the new scale divided by the old one, 1.5 / 1.0. It tells how much existing
    // sizes have to grow.
    QCOMPARE(settings->scaleChangeFactor, 1.5);
    QCOMPARE(rescale.count(), 1);
    QVERIFY(m_window->isVisible());
    // As wide as the scale asks, where the screen has room for it.
    QCOMPARE(m_window->width(), qMin(1080, settings->currentScreenAvailableGeometry().width()));
    // Not on disk before the teacher says so, whoever saves meanwhile.
    QCOMPARE(storedValue(QStringLiteral("uiScale")).toDouble(), 1.0);
    // A save from anywhere else in the program must not carry the unconfirmed scale into the file.
    settings->saveSettings();
    QCOMPARE(storedValue(QStringLiteral("uiScale")).toDouble(), 1.0);
    // A program killed now reads the old scale at its next start.
    QCOMPARE(Settings().uiScale, 1.0);

    RestoreUiScaleDialog *dialog = m_window->scaleConfirmation();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto *timeLeft = dialog->findChild<QLabel *>(QStringLiteral("labelTimeLeft"));
    QCOMPARE(timeLeft->text(), QStringLiteral(" 15 "));
    // Calls the count-down's slot by name, so the test need not wait out the seconds.
    // invokeMethod() gives false if no such slot can be called, which the check would catch.
    QVERIFY(QMetaObject::invokeMethod(dialog, "onTimeOut"));
    QCOMPARE(timeLeft->text(), QStringLiteral(" 14 "));
    // One tick has gone already, so fourteen more bring the label from 14 to 0, where the dialog
    // takes the old scale back by itself.
    for (int tick = 0; tick < 14; ++tick)
        QVERIFY(QMetaObject::invokeMethod(dialog, "onTimeOut"));
    QCOMPARE(timeLeft->text(), QStringLiteral(" 0 "));

    QCOMPARE(settings->uiScale, 1.0);
    // Going back from 1.5 to 1.0 is a change of its own with the factor 1.0 / 1.5, and it asks for
    // a second rescale.
    QCOMPARE(settings->scaleChangeFactor, 1.0 / 1.5);
    QCOMPARE(rescale.count(), 2);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_window->width(), 720);
    QCOMPARE(storedValue(QStringLiteral("uiScale")).toDouble(), 1.0);
    // The slider must follow the way back, or the next OK would ask for 1.5 again.
    QCOMPARE(part<CustomSliderWidget>("sliderUiScale")->value(), 10);
    // The window stays open for another try.
    QVERIFY(m_window->isVisible());
}

void TestApplicationSettingsWidget::acceptedScaleIsSavedAndClosesTheWindow()
{
    Settings *settings = Settings::instance();
    openWindow();
    QCOMPARE(clickSliderTo(part<CustomSliderWidget>("sliderUiScale"), 15), 15);
    pressOk();
    RestoreUiScaleDialog *dialog = m_window->scaleConfirmation();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dialog, kConditionDeadlineMs));
    // Takes the label from 15 to 14, so that finding 15 again later shows the count-down was
    // started anew.
    QVERIFY(QMetaObject::invokeMethod(dialog, "onTimeOut"));

    // A second change during the count-down starts it again; reverting it would return to
    // the scale last confirmed.
    // The touch scrolling of the page holds back presses sent straight to a widget; the
    // slider's own steps stand in for the drag here.
    auto *scale = part<CustomSliderWidget>("sliderUiScale");
    // With steps of one the loop stops at the first value that reaches 20, and no value between is
    // skipped.
    scale->setStep(1);
    while (scale->value() < 20)
        scale->stepUp();
    const int second = scale->value();
    pressOk();
    // The second scale is applied at once as well: a slider value of 20 gives 2.0. The same dialog
    // serves again, and the file still holds 1.0.
    QCOMPARE(settings->uiScale, second * 0.1);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("labelTimeLeft"))->text(),
             QStringLiteral(" 15 "));
    QCOMPARE(storedValue(QStringLiteral("uiScale")).toDouble(), 1.0);

    // Accepting is what writes the scale to the file; it also closes both the dialog and the
    // settings window.
    clickThroughWindow(dialog->findChild<CustomWidget *>(QStringLiteral("buttonAccept")));
    QCOMPARE(settings->uiScale, second * 0.1);
    QCOMPARE(storedValue(QStringLiteral("uiScale")).toDouble(), second * 0.1);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!m_window->isVisible());
}

void TestApplicationSettingsWidget::windowSizeAndOptionColumnsFollowTheScale()
{
    // Made at scale 2, as the next start after an accepted scale makes it.
    m_host.reset();
    Settings *settings = Settings::instance();
    settings->uiScale = 2.0;
    settings->scaleChangeFactor = 2.0;
    m_host = std::make_unique<QWidget>();
    m_host->show();
    m_window = new ApplicationSettingsWidget(m_host.get());
    openWindow();
    // The designed size, cut to the screen's free part.
    const QRect screen = settings->currentScreenAvailableGeometry();
    // Twice the width of 720 that the window has at scale 1, unless the screen is narrower; the
    // height is limited in the same way.
    QCOMPARE(m_window->width(), qMin(1440, screen.width()));
    QCOMPARE(m_window->height(), qMin(1540, screen.height()));

    auto *scroll = part<QScrollArea>("scrollArea");
    QWidget *page = scroll->widget();
    // Fourteen boxes filling their columns from the top, in as many columns as show every
    // caption whole; the fifteenth is hidden.
    QMap<int, int> perColumn;
    const QStringList boxes = {"checkSingleInstance",     "checkSmartScaling",
                               "checkStartInDesktopMode", "checkWindowedMode",
                               "checkButtonDescription",  "checkClassicMode",
                               "checkAutoUpdate",         "checkDesktopSideDocks",
                               "checkToolColorsLined",    "checkCollectionRemoteDisable",
                               "checkDefaulBackground",   "checkFillToolFillsItem",
                               "checkGestures",           "checkAutoHideModernToolDialogs"};
    for (const QString &name : boxes) {
        auto *box = m_window->findChild<CustomCheckBox *>(name);
        QVERIFY2(box && !box->isHidden(), qPrintable(name));
        // Boxes with the same left edge form a column. The map is sorted by that edge, so its
        // first entry is the leftmost column.
        ++perColumn[box->mapTo(m_window, QPoint(0, 0)).x()];
        // The rows are fitted again once laid out; a caption wider than the page's one column
        // wraps whole onto more lines, the page kept within the window.
        auto *label = box->findChild<QLabel *>();
        // The label must hold the full text, so a caption cut short to fit does not pass.
        QCOMPARE(label->text(), box->text());
        // Waits, because the rows are fitted again after the window shows. A box passes if its
        // text fits on one line, or if it grew taller than one line, has height enough for the
        // wrapped text and keeps the page within the viewport.
        QTRY_VERIFY2(box->wholeTextWidth() <= box->width()
                             || (box->height() > box->lineHeight()
                                 && label->heightForWidth(label->width()) <= label->height()
                                 && page->width() <= scroll->viewport()->width()),
                     qPrintable(name));
    }
    QVERIFY(page->width() <= scroll->viewport()->width());
    const int rows = perColumn.first();
    // Rounds up: fourteen boxes in three columns give (14 + 2) / 3 = 5 rows, filled as 5, 5 and 4.
    QCOMPARE(rows, (14 + perColumn.size() - 1) / perColumn.size());
    // The columns before the last must be full; only the last may be short. With a single column
    // the list is empty and there is nothing to compare.
    for (int count : perColumn.values().mid(0, perColumn.size() - 1))
        QCOMPARE(count, rows);
    QVERIFY(part<CustomCheckBox>("checkDisableWarnings")->isHidden());
    QCOMPARE(part<CustomCheckBox>("checkSingleInstance")->text(),
             QStringLiteral("Single Instance Mode"));
}

// The names are object names of widgets in the window. Those that begin with label have their
// caption lengthened; the other rows show a group, apply the scale or load the values.
void TestApplicationSettingsWidget::pageFitsAgainWhenItsContentChanges_data()
{
    QTest::addColumn<QString>("change");
    // Captions at different depths of the page: in a row, in a part of a row, and in a row's
    // part that itself stands in a row.
    QTest::newRow("keyboard caption grows") << QStringLiteral("labelKeyboard");
    QTest::newRow("font caption grows") << QStringLiteral("labelDefaultFont");
    QTest::newRow("zoom caption grows") << QStringLiteral("labelSceneZoomFactor");
    // The speech lists show once the engine names its voices, after the window showed.
    QTest::newRow("speech lists come") << QStringLiteral("wSpeechControl");
    // The rows are fitted anew from their widest place while the window shows.
    QTest::newRow("scale applied again") << QString();
    // The values are read again, and the voices asked for again, each time the window opens.
    QTest::newRow("values loaded again") << QStringLiteral("loadValues");
}

// Whatever changes in the open window (a part translating itself after the window did, the
// voices coming, the scale applied), the page stays within the visible width and the changed
// caption whole.
void TestApplicationSettingsWidget::pageFitsAgainWhenItsContentChanges()
{
    QFETCH(QString, change);
    // Polish captions need the narrow rows in a window of the design width.
    Settings::instance()->Language = 1;
    // Has to come before the window opens, so that the page is first fitted with the longer
    // captions. cleanup() goes back to language 0.
    Settings::instance()->installTranslator();
    openWindow();
    auto *scroll = part<QScrollArea>("scrollArea");
    QWidget *page = scroll->widget();
    // Built at each call and not once, so a failure message gives the widths at that moment.
    const auto pageFits = [&] {
        return QStringLiteral("page %1 within %2")
                .arg(page->width())
                .arg(scroll->viewport()->width());
    };
    // The page has to fit before anything is changed; otherwise a failure further down could not
    // be put down to the change.
    QTRY_VERIFY2(page->width() <= scroll->viewport()->width(), qPrintable(pageFits()));
    // Stays null for the rows that do not lengthen a caption, which also decides below whether a
    // caption is checked at the end.
    QLabel *caption = change.startsWith(QStringLiteral("label"))
                              ? m_window->findChild<QLabel *>(change)
                              : nullptr;
    if (caption) {
        const QString text = QStringLiteral("A caption far longer than any language makes of it");
        // Makes sure the text really strains its row: it must be wider than half the visible page
        // in the font in use.
        QVERIFY(caption->fontMetrics().horizontalAdvance(text) > scroll->viewport()->width() / 2);
        caption->setText(text);
    } else if (change.isEmpty()) {
        m_window->updateScale();
    } else if (change == QLatin1String("loadValues")) {
        // Loads into a window that is already showing, without hiding it first as an ordinary
        // opening would.
        m_window->loadValues();
    } else {
        part<QWidget>(change.toLatin1().constData())->show();
    }
    // The fitting may come later, through the event loop, so the check is repeated until it holds
    // or time runs out.
    QTRY_VERIFY2(page->width() <= scroll->viewport()->width(), qPrintable(pageFits()));
    if (!caption)
        return;
    // A wrapped caption is whole when its height at the given width fits the label, an unwrapped
    // one when its single line fits the width.
    const auto whole = [caption] {
        const QRect room = caption->contentsRect();
        return caption->wordWrap()
                       ? caption->heightForWidth(room.width()) <= room.height()
                       : caption->fontMetrics().horizontalAdvance(caption->text()) <= room.width();
    };
    QTRY_VERIFY(whole());
}

void TestApplicationSettingsWidget::libreOfficeFolderIsChecked_data()
{
    QTest::addColumn<bool>("holdsProgram");
    QTest::newRow("folder with soffice") << true;
    QTest::newRow("folder without soffice") << false;
}

void TestApplicationSettingsWidget::libreOfficeFolderIsChecked()
{
    QFETCH(bool, holdsProgram);
    // Each row has a folder of its own, because the runnable file of the first row stays on disk
    // when the second one runs.
    const QString folder = m_folders.path() + (holdsProgram ? "/lo-yes" : "/lo-no");
    QVERIFY(QDir().mkpath(folder));
    if (holdsProgram) {
        QFile program(folder + QStringLiteral("/soffice"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // The right to execute is what sets the two rows apart; both folders hold a file named
        // soffice.
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        // A file of that name that cannot run is no LibreOffice.
        QFile program(folder + QStringLiteral("/soffice"));
        QVERIFY(program.open(QIODevice::WriteOnly));
    }
    QString askedStart;
    // Replaces the folder dialog, which would otherwise wait for a person. It notes the folder it
    // was asked to start in and answers with the prepared one.
    m_window->setFolderChooser([&](QWidget *, const QString &, const QString &start) {
        askedStart = start;
        return folder;
    });
    openWindow();
    auto *path = part<CustomLineEdit>("leLibreOfficePath");
    // The stored path is shown as it is, although init() chose a folder that does not exist; the
    // check comes with a new choice.
    QCOMPARE(path->text(), Settings::instance()->libreOfficePath);
    clickThroughWindow(part<CustomWidget>("wLibreOfficeSearch"));
    QCOMPARE(askedStart, Settings::instance()->libreOfficePath);
    if (holdsProgram) {
        // An accepted folder is given a slash at its end.
        QCOMPARE(path->text(), folder + QLatin1Char('/'));
    } else {
        // A refused folder leaves the field empty instead of bringing back the path that was
        // there.
        QVERIFY(path->text().isEmpty());
        QTRY_COMPARE(QToolTip::text(),
                     QStringLiteral("LibreOffice not present in specified path. Please select "
                                    "another path."));
    }
    pressOk();
    // OK takes the field as it stands, so after a refused choice the stored path is emptied too.
    QCOMPARE(Settings::instance()->libreOfficePath,
             holdsProgram ? folder + QLatin1Char('/') : QString());
}

void TestApplicationSettingsWidget::installedLibreOfficeIsFoundWhenNoneIsStored()
{
    const QString bin = m_folders.path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    QFile program(bin + QStringLiteral("/soffice"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    // An empty file is enough, since the search goes by the name and the right to execute.
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // PATH is cut down to the one prepared folder, so a soffice elsewhere on the machine's own
    // PATH cannot be the one found.
    qputenv("PATH", bin.toLocal8Bit());
    // init() stored a path, and the search runs only when there is none.
    Settings::instance()->libreOfficePath.clear();
    openWindow();
    // Put back before the first check, because a failing check returns at once and would leave the
    // short PATH to the tests that follow.
    qputenv("PATH", path);
    // The canonical path is compared because the temporary folder may be reached through a
    // symbolic link.
    QCOMPARE(part<CustomLineEdit>("leLibreOfficePath")->text(),
             QFileInfo(bin).canonicalFilePath() + QLatin1Char('/'));
    // The folder found is stored in Settings by the opening alone, before any OK.
    QCOMPARE(Settings::instance()->libreOfficePath,
             QFileInfo(bin).canonicalFilePath() + QLatin1Char('/'));
}

void TestApplicationSettingsWidget::languageSwitchesAtOnceAndSurvivesCancel()
{
    Settings *settings = Settings::instance();
    openWindow();
    auto *language = part<CustomComboBox>("cbLanguage");
    QCOMPARE(part<QLabel>("labelLanguage")->text(), QStringLiteral("Language:"));
    QCOMPARE(language->itemText(3), QStringLiteral("Deutsch"));
    QCOMPARE(part<CustomWidget>("cancelButton")->text(), QStringLiteral("Cancel"));
    // Choosing an entry is enough: the member and the file change at once, without OK.
    language->setCurrentIndex(1);
    QCOMPARE(settings->Language, 1);
    QCOMPARE(storedValue(QStringLiteral("Language")).toInt(), 1);
    // Waits for the first translated text; the captions checked after it must have changed by
    // then.
    QTRY_COMPARE(part<QLabel>("labelLanguage")->text(), QStringLiteral("Język:"));
    QCOMPARE(part<CustomWidget>("buttonPageSettings")->text(), QStringLiteral("Ustawienia"));
    QCOMPARE(part<CustomWidget>("buttonPageLibrary")->text(), QStringLiteral("Biblioteka"));
    // The lists and the buttons follow as well, and the list keeps its choice.
    QCOMPARE(language->itemText(0), QStringLiteral("Angielski"));
    QCOMPARE(part<CustomWidget>("cancelButton")->text(), QStringLiteral("Anuluj"));
    QCOMPARE(language->currentIndex(), 1);
    // The pens' longer names show whole at the reading size, their buttons widened.
    for (const char *name :
         {"buttonPen", "buttonDottedPen", "buttonHighlighter", "buttonPaintbrush",
          "buttonChineseBrush", "buttonLaserPen", "buttonMagicPen", "buttonTexturePen"}) {
        auto *pen = part<CustomWidget>(name);
        // An empty name matches any label, and the search is limited to direct children so that
        // the button's own caption is found.
        auto *caption = pen->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY2(caption && caption->text() == pen->text(), name);
        // The text must not be made to fit by shrinking it below 12 pixels; the button has to grow
        // instead.
        QVERIFY2(caption->font().pixelSize() >= 12, name);
        QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text())
                         <= caption->contentsRect().width(),
                 qPrintable(pen->text()));
        // The caption's whole rectangle must lie inside the button, since a label wider than its
        // button would pass the check before and still be cut off.
        QVERIFY2(pen->rect().contains(caption->geometry()), qPrintable(pen->text()));
    }

    pressCancel();
    // The language was stored when it was chosen, so Cancel has nothing to take back.
    QCOMPARE(settings->Language, 1);
    openWindow();
    QCOMPARE(language->currentIndex(), 1);
}

void TestApplicationSettingsWidget::updatePanelBringsTheWindowUpOnItsPage()
{
    auto *pages = part<QStackedWidget>("stackedWidget");
    QVERIFY(!m_window->isVisible());
    // Qt signals can be sent from outside their class, so the test speaks for the panel here. The
    // request has to show the window by itself, as openWindow() has not been called.
    emit m_window->updatePanel()->showUpdateWidgetRequest();
    QVERIFY(m_window->isVisible());
    QCOMPARE(pages->currentWidget(), part<QWidget>("pageUpdate"));
    QVERIFY(part<CustomWidget>("buttonPageUpdate")->isChecked());
    QVERIFY(!part<CustomWidget>("buttonPageSettings")->isChecked());
    emit m_window->updatePanel()->closeUpdateWidgetRequest();
    QVERIFY(!m_window->isVisible());
    // With no installed voice the voice and rate group stays hidden.
    openWindow();
    // initTestCase() named an engine that does not exist, so there are no voices. The language
    // list is checked next to show that only the speech group is hidden.
    QVERIFY(part<QWidget>("wSpeechControl")->isHidden());
    QVERIFY(!part<QWidget>("cbLanguage")->isHidden());
}

void TestApplicationSettingsWidget::pageButtonsSwitchPages()
{
    openWindow();
    auto *pages = part<QStackedWidget>("stackedWidget");
    QCOMPARE(pages->currentWidget(), part<QWidget>("pageSettings"));
    // isHidden() tells whether the button itself was hidden, apart from whether its parents are on
    // screen.
    QVERIFY(part<CustomWidget>("buttonPageScreenShare")->isHidden());
    QVERIFY(part<CustomWidget>("buttonPageNetwork")->isHidden());
    // The settings page comes last because the window opens on it: clicking its button first would
    // prove nothing.
    const QList<QPair<const char *, const char *>> buttons
            = {{"buttonPageLibrary", "pageLibrary"},
               {"buttonPageTheme", "pageTheme"},
               {"buttonPageUpdate", "pageUpdate"},
               {"buttonPageSettings", "pageSettings"}};
    for (const auto &button : buttons) {
        clickThroughWindow(part<CustomWidget>(button.first));
        QCOMPARE(pages->currentWidget(), part<QWidget>(button.second));
        QVERIFY(part<CustomWidget>(button.first)->isChecked());
        // The text inside the library page can be visible only while that page is the current one,
        // so it is checked within its own turn.
        if (qstrcmp(button.first, "buttonPageLibrary") == 0)
            QVERIFY(part<QWidget>("libraryWidget")
                            ->findChild<QLabel *>(QStringLiteral("description"))
                            ->isVisible());
    }
    int checked = 0;
    for (const auto &button : buttons)
        checked += part<CustomWidget>(button.first)->isChecked() ? 1 : 0;
    // The buttons exclude each other: after the last click only one of the four may be down.
    QCOMPARE(checked, 1);
}

void TestApplicationSettingsWidget::editsOfferTheOnScreenKeyboard()
{
    // Set before the window opens, so that the offer of the keyboard does not depend on a mode
    // left over from elsewhere.
    Settings::instance()->keyboardMode = Settings::DEFAULT;
    openWindow();
    auto *path = part<CustomLineEdit>("leLibreOfficePath");
    m_window->activateWindow();
    // A widget gets the keyboard focus only in the active window, so the test waits for activation
    // before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window, kConditionDeadlineMs));
    path->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(path->hasFocus());
    // The icon follows the focus through the event loop, so its appearance is waited for.
    QTRY_VERIFY(Keyboard::instance()->isKeyboardIconVisible());
}

TAVRIN_TEST_MAIN(TestApplicationSettingsWidget)
#include "tst_applicationsettingswidget.moc"
