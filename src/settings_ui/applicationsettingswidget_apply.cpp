// Filling the settings window from the settings and writing its controls back.
#include "applicationsettingswidget.h"

#include "core/screendetection.h"
#include "formats/office/iofficedocuments.h"
#include "ocr_speech/texttospeech.h"
#include "restoreuiscaledialog.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customsliderwidget.h"

#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Loading shows a stored state; it is no toggle the rest of the program must hear of.
void setQuietly(CustomCheckBox *box, bool checked)
{
    // The blocker lasts until the function returns and then restores the earlier state, so later
    // clicks on the box signal as usual.
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}
} // namespace

// Runs on filling and also from closeWidget, so it must be able to overwrite edits at any time.
// Lists, options and sliders whose signals would act on the program are set with signals blocked.
// The pen table is copied back from the settings, and the list of moved widths is emptied, so that
// widths which were moved but not applied are not announced by a later applySettings.
void ApplicationSettingsWidget::loadValues()
{
    Settings *settings = Settings::instance();
    changedPenSizes.clear();

    setQuietly(checkClassicMode, settings->classicMode);
    setQuietly(checkAutoUpdate, settings->autoUpdate);
    setQuietly(checkAutoSave, settings->autoSaveFile);
    sbUndoLevels->setValue(settings->undoLimit);
    setQuietly(checkWindowedMode, settings->startWindowed);
    setQuietly(checkButtonDescription, settings->modernButtonsDescription);
    setQuietly(checkFillToolFillsItem, settings->fillToolFillItems);
    setQuietly(checkGestures, settings->useGestures);
    setQuietly(checkAutoHideModernToolDialogs, settings->autoHideModernToolDialogs);

    {
        const QSignalBlocker blocker(cbLanguage);
        cbLanguage->setCurrentIndex(settings->Language);
    }

    if (settings->libreOfficePath.isEmpty())
        IOfficeDocuments::findLibreOfficePath();
    leLibreOfficePath->setText(settings->libreOfficePath);

    // A generic family ("Sans Serif") is shown as the installed font that stands for it.
    QString family = settings->defaultFont.family();
    if (cbDefaultFont->findText(family) < 0)
        family = QFontInfo(settings->defaultFont).family();
    // By now the name is either the stored family or the installed font that Qt resolves it to.
    cbDefaultFont->setCurrentItem(family);
    const int fontSize = cbFontSize->findText(QString::number(settings->defaultFont.pointSize()));
    if (fontSize >= 0)
        cbFontSize->setCurrentIndex(fontSize);

    wFillDefaultColor->setBackgroundColor(settings->fillColor);
    {
        // The slider holds the alpha itself, 0 to 255, the range set in initControls.
        // applySettings reads the fill colour back from the colour well and not from this slider.
        const QSignalBlocker blocker(sliderFillTransparency);
        sliderFillTransparency->setValue(settings->fillColor.alpha());
    }
    wTextColor->setBackgroundColor(settings->textColor);

    loadVoices();

    // The stored rate is the position in the list, and the keyboard mode below is an enum value
    // used as a position. The order of both lists in translateControls therefore carries meaning.
    cbSpeechRate->setCurrentIndex(settings->SpeechRate);
    cbKeyboard->setCurrentIndex(int(settings->keyboardMode));
    {
        const QSignalBlocker blocker(sliderUiScale);
        // The slider counts tenths: a scale of 1.5 is position 15, which applySettings turns back
        // with a factor of 0.1.
        sliderUiScale->setValue(int(settings->uiScale * 10));
    }

    // Edits of the pen table that were not applied are dropped with every other edit.
    for (auto it = penToolSettings.begin(); it != penToolSettings.end(); ++it)
        it.value() = settings->penToolSettings(penToolIds.value(it.key()));
    // Has to follow the loop above, so that the selected pen is set up from the reloaded table and
    // not from dropped edits.
    setCurrentTool(currentToolButton);

    setQuietly(checkSmartScaling, settings->scaleContentForSmart);
    sbAutoSaveInterval->setValue(settings->autoSaveInterval);
    setQuietly(checkSingleInstance, settings->singleAppInstance);
    setQuietly(checkStartInDesktopMode, settings->startInDesktopMode);
    setQuietly(checkDesktopSideDocks, settings->modernModeSideDocks);
    setQuietly(checkToolColorsLined, settings->linedToolColors);
    setQuietly(checkDefaulBackground, settings->hasDefaultBg);

    updateScreens();

    const QRect area = settings->currentScreenAvailableGeometry();
    // Centres the window in the available area. With an area 1920 wide starting at 0 and a window
    // of 758, the left edge is (1920 - 758) / 2 = 581.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);

    sbSceneZoomFactor->setValue(settings->sceneZoomFactor);
    setQuietly(checkCollectionRemoteDisable, settings->isVisibleCollectionRemoteRBEntry);
}

void ApplicationSettingsWidget::loadVoices()
{
    // The first question to the speech engine can take seconds (its daemon starts): the window
    // shows at once and the voices follow when the engine answers.
    auto *watcher = new QFutureWatcher<QStringList>(this);
    // Connected before the future is set, so a quick answer is not missed. With the window as
    // context, the lambda is not called once the window is gone, and the watcher, its child, goes
    // with it.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher]() {
        showVoices(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(&TextToSpeech::voiceNames));
}

void ApplicationSettingsWidget::showVoices(const QStringList &voices)
{
    // The lists come after the rows were fitted: the language row is fitted again with or
    // without them.
    const auto refit = qScopeGuard([this]() { fitOptionColumns(); });
    // No voices means nothing to choose, so the whole speech part disappears. The guard above
    // still fits the rows on this early return.
    if (voices.isEmpty()) {
        wSpeechControl->hide();
        return;
    }
    wSpeechControl->show();
    cbSpeechVoices->clear();
    cbSpeechVoices->addItems(voices);
    const QString stored = Settings::instance()->SpeechVoice;
    if (!stored.isEmpty())
        cbSpeechVoices->setCurrentIndex(cbSpeechVoices->findText(stored));
}

void ApplicationSettingsWidget::updateScreens()
{
    const int screens = QGuiApplication::screens().size();
    // With an unchanged number of screens, the list and its current choice stay as they are.
    if (screens == cbDisplay->count())
        return;
    cbDisplay->clear();
    const QStringList names = ScreenDetection::instance()->screenNames();
    cbDisplay->addItems(names);
    const int stored = Settings::instance()->defaultScreen;
    // A stored screen that is no longer there falls back to the first. With two screens the last
    // index is 1, so a stored 2 gives 0.
    cbDisplay->setCurrentIndex(stored >= 0 && stored <= cbDisplay->count() - 1 ? stored : 0);
}

// Copies the controls into the settings, saves them, and deals with the interface scale last. Most
// signals go out only where a value differs, so each comparison has to come before its assignment.
// Without a change of scale the window closes at the end; with one it stays open until the
// confirmation dialog is accepted.
void ApplicationSettingsWidget::applySettings()
{
    Settings *settings = Settings::instance();

    settings->autoUpdate = checkAutoUpdate->isChecked();
    settings->startWindowed = checkWindowedMode->isChecked();

    if (settings->classicMode != checkClassicMode->isChecked()) {
        settings->classicMode = checkClassicMode->isChecked();
        emit classicModeChanged(settings->classicMode);
    }

    // The spin box stops at 99, so the value fits the byte and the mask changes nothing.
    settings->undoLimit = quint8(sbUndoLevels->value() & 0xff);

    // Noted before the interval is overwritten. The signal below goes out once, whether the
    // switch, the interval or both changed: going from 5 to 10 minutes with the switch untouched
    // takes the else branch.
    const bool intervalChanged = settings->autoSaveInterval != sbAutoSaveInterval->value();
    if (intervalChanged)
        settings->autoSaveInterval = sbAutoSaveInterval->value();
    if (settings->autoSaveFile != checkAutoSave->isChecked()) {
        settings->autoSaveFile = checkAutoSave->isChecked();
        emit settings->autoSaveChanged(settings->autoSaveFile);
    } else if (intervalChanged) {
        emit settings->autoSaveChanged(settings->autoSaveFile);
    }

    if (settings->modernButtonsDescription != checkButtonDescription->isChecked()) {
        settings->modernButtonsDescription = checkButtonDescription->isChecked();
        emit settings->modernMenuButtonsDescriptionChanged();
    }

    settings->fillToolFillItems = checkFillToolFillsItem->isChecked();
    settings->useGestures = checkGestures->isChecked();
    settings->autoHideModernToolDialogs = checkAutoHideModernToolDialogs->isChecked();

    bool languageChanged = false;
    if (settings->Language != cbLanguage->currentIndex()) {
        settings->Language = cbLanguage->currentIndex();
        languageChanged = true;
    }

    // The comparison needs its own loop ahead of the copying one, which overwrites the colours
    // compared here. One differing pen is enough.
    bool strokeColorChanged = false;
    for (auto it = penToolSettings.cbegin(); it != penToolSettings.cend(); ++it) {
        if (it.value().pen.color() != settings->penTools.value(it.value().tool).pen.color()) {
            strokeColorChanged = true;
            break;
        }
    }
    for (auto it = penToolSettings.cbegin(); it != penToolSettings.cend(); ++it) {
        const int tool = penToolIds.value(it.key());
        // Both tables get the edited values, the defaults and the pens currently in use.
        settings->penTools[tool] = it.value();
        settings->currentPenTools[tool] = it.value();
    }

    const QColor fill = wFillDefaultColor->backgroundColor();
    const bool fillColorChanged = fill != settings->fillColor;
    settings->fillColor = fill;
    // One signal carries both flags. A changed alpha alone counts as a changed fill colour, since
    // QColor compares it too.
    if (strokeColorChanged || fillColorChanged)
        emit settings->defaulColorsChanged(strokeColorChanged, fillColorChanged);

    settings->SpeechVoice = cbSpeechVoices->currentText();
    settings->SpeechRate = cbSpeechRate->currentIndex();

    if (settings->libreOfficePath != leLibreOfficePath->text())
        settings->libreOfficePath = leLibreOfficePath->text();

    // With a single screen the stored choice is left alone, so it survives while the other screen
    // is unplugged.
    if (QGuiApplication::screens().size() > 1)
        settings->defaultScreen = cbDisplay->currentIndex();

    // Built from the family name alone, so the size has to be added. Text that is not a positive
    // number leaves the size QFont starts with.
    QFont font(cbDefaultFont->currentText());
    bool sizeRead = false;
    const int points = cbFontSize->currentText().toInt(&sizeRead, 10);
    if (sizeRead && points > 0)
        font.setPointSize(points);
    settings->defaultFont = font;

    settings->textColor = wTextColor->backgroundColor();
    settings->keyboardMode = Settings::KeyboardMode(cbKeyboard->currentIndex());

    emit settings->defaultPenSizeChanged();

    if (languageChanged)
        settings->installTranslator();

    settings->scaleContentForSmart = checkSmartScaling->isChecked();
    settings->singleAppInstance = checkSingleInstance->isChecked();
    settings->startInDesktopMode = checkStartInDesktopMode->isChecked();
    settings->modernModeSideDocks = checkDesktopSideDocks->isChecked();

    if (settings->linedToolColors != checkToolColorsLined->isChecked()) {
        settings->linedToolColors = checkToolColorsLined->isChecked();
        emit settings->menuColorToolTypeChanged();
    }

    if (changedPenSizes.contains(ToolSelection::T_PEN_PEN))
        emit settings->defaultPenSizeChanged(ToolSelection::T_PEN_PEN);
    if (changedPenSizes.contains(ToolSelection::T_PEN_HIGHTLIGHTER))
        emit settings->defaultPenSizeChanged(ToolSelection::T_PEN_HIGHTLIGHTER);
    // Emptied here because the window can stay open after a change of scale, and a second OK must
    // not announce the same widths again.
    changedPenSizes.clear();

    // Before the reader has named its languages the list is empty: the stored one stays.
    if (cbHrLanguages->count() > 0)
        settings->hrLanguage = cbHrLanguages->currentText();

    settings->isVisibleCollectionRemoteRBEntry = checkCollectionRemoteDisable->isChecked();
    emit settings->updateCollectionRemoteRBVisibility();

    // The zoom factor is part of this save, so that it does not wait for the next one.
    const double zoom = sbSceneZoomFactor->value();
    const bool zoomChanged = zoom != settings->sceneZoomFactor;
    if (zoomChanged)
        settings->sceneZoomFactor = zoom;

    // Called before the new scale is put into the settings below.
    settings->saveSettings();

    const double oldScale = settings->uiScale;
    const double newScale = sliderUiScale->value() * 0.1;
    const bool scaleChanged = newScale != oldScale;
    if (scaleChanged) {
        // The file keeps the scale confirmed last until the teacher accepts the new one.
        if (settings->confirmedUiScale <= 0.0)
            settings->confirmedUiScale = oldScale;
        settings->uiScale = newScale;
        // The factor is relative to the scale in use: going from 1.0 to 1.5 gives 1.5, and from
        // 2.0 to 1.0 gives 0.5.
        settings->scaleChangeFactor = newScale / oldScale;
        updateScale();
        // Created once and reused, so its signals are connected once. Accepting closes this
        // window; rejecting fits it to the scale again and leaves it open.
        if (!scaleDialog) {
            scaleDialog = std::make_unique<RestoreUiScaleDialog>();
            connect(scaleDialog.get(), &RestoreUiScaleDialog::changesAccepted, this,
                    &QWidget::close);
            connect(scaleDialog.get(), &RestoreUiScaleDialog::changesRejected, this,
                    &ApplicationSettingsWidget::updateScale);
        }
        emit settings->scaleUpdateRequest();
        scaleDialog->showDialog(settings->confirmedUiScale, newScale);
    }

    // The flag was taken before the save, because the stored factor already equals the new one
    // here.
    if (zoomChanged)
        emit settings->sceneZoomFactoryChanged(zoom);

    if (!scaleChanged)
        close();
}

void ApplicationSettingsWidget::closeWidget()
{
    // Reloading before closing drops the edits, so the window shows the stored values when it is
    // opened again.
    loadValues();
    close();
}

void ApplicationSettingsWidget::changeLanguage(int index)
{
    Q_UNUSED(index)
    Settings *settings = Settings::instance();
    // Nothing to do when the list already agrees with the settings. Otherwise the language is
    // stored, saved and installed at once, without waiting for OK, and applySettings later finds
    // no difference and does not install it again.
    if (cbLanguage->currentIndex() == settings->Language)
        return;
    settings->Language = cbLanguage->currentIndex();
    settings->saveSettings();
    settings->installTranslator();
}
