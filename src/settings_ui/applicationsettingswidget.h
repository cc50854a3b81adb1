#ifndef APPLICATIONSETTINGSWIDGET_H
#define APPLICATIONSETTINGSWIDGET_H

#include "core/settings.h"
#include "records/toolselection.h"
#include "widgets/base/customwidget.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>

#include <array>

#include <functional>
#include <memory>

class CustomCheckBox;
class CustomComboBox;
class CustomDialogHeader;
class CustomLineEdit;
class CustomSliderWidget;
class LibraryWidget;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QSpinBox;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
class RestoreUiScaleDialog;
class SelectDefaultColorsWidget;
class ThemeWidget;
class UpdateWidget;

// The application settings window: a draggable panel with the program's options on its
// Settings page (language, speech, saving, default font, colours and pen widths per pen tool,
// keyboard, display, on/off options, interface scale, zoom, LibreOffice, handwriting
// language), and pages for updates, resource libraries and the theme. OK applies and saves;
// Cancel or closing drops what was not applied.
class ApplicationSettingsWidget : public CustomWidget
{
    Q_OBJECT
public:
    // Asks for a folder: caption and start folder; empty when the teacher cancelled.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption,
                                                const QString &startFolder)>;
    // The part of the screen, in global coordinates, that the window may cover.
    using AreaProvider = std::function<QRect()>;

    explicit ApplicationSettingsWidget(QWidget *parent = nullptr);
    ~ApplicationSettingsWidget() override;

    // Fills every control from the settings.
    void loadValues();

    UpdateWidget *updatePanel() const { return updateWidget; }
    LibraryWidget *libraryPanel() const { return libraryWidget; }
    ThemeWidget *themePanel() const { return themeWidget; }
    // The confirmation of a new interface scale; null until the first change of scale.
    RestoreUiScaleDialog *scaleConfirmation() const { return scaleDialog.get(); }
    // Replaces the folder dialog (tests); an empty function restores it.
    void setFolderChooser(FolderChooser chooser);
    // Where the window may stand, asked at every show and change of scale (the main window
    // leaves its bar out); the current screen's available part when none is given.
    void setAreaProvider(AreaProvider provider);

signals:
    void classicModeChanged(bool classicMode);

public slots:
    void updateScale();

private slots:
    void applySettings();
    void showSelectPath();
    void showLoSelectPath();
    void showColorPicker();
    void closeWidget();
    void autoSaveToggled(bool checked);
    void colorChanged(QColor color);
    void changeLanguage(int index);
    void changePage();
    void sliderThicknessUpdated(int value);
    void sliderFillTransparencyUpdated(int value);
    void setCurrentTool(CustomWidget *tool);
    void setCurrentTool();
    void updateScreens();
    void resetScreenShare();
    void onHeaderMoveRequest(QPoint delta);
    void showUpdateWidget();
    void optionToggled(bool status);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The design sizes of the captioned buttons, at scale 1.
    static constexpr QSize kPageButtonSize{100, 35};
    static constexpr QSize kPenButtonSize{75, 43};
    // An option box's height, one line of its caption.
    static constexpr int kOptionBoxHeight = 22;

    // Form (applicationsettingswidget_form.cpp).
    void buildForm();
    QWidget *buildSettingsPage();
    QWidget *buildScreenSharingPage();
    void buildOptions(QWidget *parent);
    void buildPenEditor(QFrame *frame);
    void retranslateForm();
    void initWindow();
    void initControls();
    // The texts of the lists, options, pens and buttons, in the language now installed.
    void translateControls();
    void connectSignals();
    void arrangeOptions(const QList<CustomCheckBox *> &hidden);
    QList<CustomCheckBox *> optionBoxes() const;
    QList<CustomWidget *> penButtons() const;
    QList<CustomWidget *> pageButtons() const;
    void styleButton(CustomWidget *button, const QString &text);
    static void fitButtonText(CustomWidget *button);
    QString chooseDirectory(const QString &caption, const QString &startFolder);
    void placeButtonBox();
    void fitStackToPage();
    // The installed voices, asked for off the interface's thread.
    void loadVoices();
    void showVoices(const QStringList &voices);
    // The handwriting languages come from the text reader, which loads and starts its engine
    // to name them: asked off the window's thread, shown when they come.
    void loadInkRecognizers();
    void showInkRecognizers(const QStringList &languages);
    QRect placementArea() const;
    // Sizes the window to its design or to the area, whichever is smaller, and brings it into
    // the area (centred when it was outside).
    void fitToArea(bool centre);
    // As many columns of options as show every caption whole, and the rows fitted to the
    // page's width. Called whenever the page's width or content changes.
    void fitOptionColumns();
    // The width the page's rows may take, beside a scroll bar.
    int pageRoom() const;
    // The width the page's rows ask for now, laid out anew.
    int pageNeeds() const;
    // Fits the rows again where a caption's size or the page's width no longer agree with
    // the last fitting.
    void refitIfStale();
    void fitSaveRow(int available);
    void fitKeyboardRow(int available);
    // The pen buttons stand in one row, or in as few more as keep each row within the page.
    void fitPenRow(int available);
    void fitCaptionRows(int available);
    void fitLanguageRow(int available);
    // Rows that take a second line in a narrow window: every part in its one-line place,
    // then, where a row is still wider than available, in its stacked place.
    void fitNarrowRows(int available);
    // The lists keep their design width where the page has room for it, else the page's.
    void fitListWidths(int available);
    // The page buttons share the window's width where their design width does not fit.
    void fitPageButtons();

    // The form.
    QVBoxLayout *mainLayout = nullptr;
    CustomDialogHeader *header = nullptr;
    CustomWidget *menuWidget = nullptr;
    CustomWidget *buttonPageSettings = nullptr;
    CustomWidget *buttonPageUpdate = nullptr;
    CustomWidget *buttonPageLibrary = nullptr;
    CustomWidget *buttonPageScreenShare = nullptr;
    CustomWidget *buttonPageNetwork = nullptr;
    CustomWidget *buttonPageTheme = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidget = nullptr;
    QVBoxLayout *scrollLayout = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    CustomWidget *pageSettings = nullptr;
    QGridLayout *pageSettingsGridLayout = nullptr;
    QWidget *pageUpdate = nullptr;
    QWidget *pageLibrary = nullptr;
    QWidget *pageScreenSharing = nullptr;
    QWidget *pageTheme = nullptr;

    QLabel *labelLanguage = nullptr;
    CustomComboBox *cbLanguage = nullptr;
    QWidget *wSpeechControl = nullptr;
    QLabel *labelVoice = nullptr;
    CustomComboBox *cbSpeechVoices = nullptr;
    QLabel *labelSpeechRate = nullptr;
    CustomComboBox *cbSpeechRate = nullptr;

    CustomCheckBox *checkAutoSave = nullptr;
    QLabel *labelInterval = nullptr;
    QSpinBox *sbAutoSaveInterval = nullptr;
    QLabel *labelMin = nullptr;
    QSpinBox *sbUndoLevels = nullptr;
    QLabel *labelUndoLevels = nullptr;

    QLabel *labelDefaultFont = nullptr;
    CustomComboBox *cbDefaultFont = nullptr;
    QLabel *labelSize = nullptr;
    CustomComboBox *cbFontSize = nullptr;
    QLabel *labelFontColor = nullptr;
    CustomWidget *wTextColor = nullptr;

    CustomWidget *wFillDefaultColor = nullptr;
    QLabel *labelDefaultFillColor = nullptr;
    CustomWidget *widgetPipette1 = nullptr;
    CustomSliderWidget *sliderFillTransparency = nullptr;
    QLabel *labelDefaultFillTransparency = nullptr;

    QLabel *labelDrawingProperties = nullptr;
    CustomWidget *buttonPen = nullptr;
    CustomWidget *buttonDottedPen = nullptr;
    CustomWidget *buttonHighlighter = nullptr;
    CustomWidget *buttonPaintbrush = nullptr;
    CustomWidget *buttonChineseBrush = nullptr;
    CustomWidget *buttonLaserPen = nullptr;
    CustomWidget *buttonMagicPen = nullptr;
    CustomWidget *buttonTexturePen = nullptr;
    QSpacerItem *penSetSpacer = nullptr;
    QGridLayout *penSetLayout = nullptr;
    CustomWidget *wLineDefaultColor = nullptr;
    QLabel *labelDefaultLineColor = nullptr;
    CustomWidget *widgetPipette2 = nullptr;
    CustomSliderWidget *sliderDefaultLineThickness = nullptr;
    QLabel *labelDefaultLineSize = nullptr;

    QLabel *labelKeyboard = nullptr;
    CustomComboBox *cbKeyboard = nullptr;
    QLabel *labelDisplay = nullptr;
    CustomComboBox *cbDisplay = nullptr;

    CustomWidget *widgetUiScale = nullptr;
    CustomSliderWidget *sliderUiScale = nullptr;
    QLabel *labelUiScale = nullptr;
    QLabel *labelSceneZoomFactor = nullptr;
    QDoubleSpinBox *sbSceneZoomFactor = nullptr;
    QWidget *widgetOptions = nullptr;
    QGridLayout *gridLayoutOptions = nullptr;
    CustomCheckBox *checkSingleInstance = nullptr;
    CustomCheckBox *checkSmartScaling = nullptr;
    CustomCheckBox *checkStartInDesktopMode = nullptr;
    CustomCheckBox *checkWindowedMode = nullptr;
    CustomCheckBox *checkButtonDescription = nullptr;
    CustomCheckBox *checkClassicMode = nullptr;
    CustomCheckBox *checkAutoUpdate = nullptr;
    CustomCheckBox *checkDesktopSideDocks = nullptr;
    CustomCheckBox *checkToolColorsLined = nullptr;
    CustomCheckBox *checkCollectionRemoteDisable = nullptr;
    CustomCheckBox *checkDefaulBackground = nullptr;
    CustomCheckBox *checkFillToolFillsItem = nullptr;
    CustomCheckBox *checkGestures = nullptr;
    CustomCheckBox *checkAutoHideModernToolDialogs = nullptr;
    CustomCheckBox *checkDisableWarnings = nullptr;

    QLabel *labelLO = nullptr;
    CustomLineEdit *leLibreOfficePath = nullptr;
    CustomWidget *wLibreOfficeSearch = nullptr;
    QLabel *labelHrLanguages = nullptr;
    CustomComboBox *cbHrLanguages = nullptr;

    QList<QLabel *> screenShareLabels;
    QList<QWidget *> screenShareControls;
    QSpinBox *editScreenShareFPS = nullptr;
    QSpinBox *editScreenShareBufSize = nullptr;
    QSlider *editScreenShareQuality = nullptr;
    QSpinBox *editScreenShareVlcCache = nullptr;
    QTextEdit *ffmpegOptions = nullptr;
    QLabel *labelScreenShareDescription = nullptr;
    CustomWidget *resetScreenShareButton = nullptr;

    UpdateWidget *updateWidget = nullptr;
    LibraryWidget *libraryWidget = nullptr;
    ThemeWidget *themeWidget = nullptr;

    CustomWidget *buttonBox = nullptr;
    CustomWidget *okButton = nullptr;
    CustomWidget *cancelButton = nullptr;

    // The edited copy of the default pen-tool table, by pen button.
    QMap<CustomWidget *, PenToolSettings> penToolSettings;
    QHash<CustomWidget *, int> penToolIds;
    // Tools whose width moved since the values were last loaded.
    QList<ToolSelection::Tools> changedPenSizes;
    CustomWidget *previousToolButton = nullptr;
    CustomWidget *currentToolButton = nullptr;
    QString lastDirectory;
    QPointer<SelectDefaultColorsWidget> colorPicker;
    bool editingFillColor = false;
    bool editingTextColor = false;
    // A window of its own, without parent, so that it stays on top of every other window.
    std::unique_ptr<RestoreUiScaleDialog> scaleDialog;
    FolderChooser folderChooser;
    AreaProvider areaProvider;
    int optionColumns = 3;
    // The saving row; the undo levels drop below the auto-save controls when they do not fit.
    QGridLayout *saveLayout = nullptr;
    QWidget *undoLevelsWidget = nullptr;
    QGridLayout *keyboardRow = nullptr;
    // The rows of pen buttons, each between two spacers; the first holds them all where they
    // fit in one, the later ones share them where they do not.
    std::array<QHBoxLayout *, 4> penRows{};
    int penRowsUsed = 1;
    QList<QLabel *> wrappingLabels;
    // A part of a row and its places in the row's grid (row, column, row span, column span)
    // in a wide and in a narrow window.
    struct NarrowPlace
    {
        QWidget *row;
        QWidget *item;
        std::array<int, 4> wide;
        std::array<int, 4> narrow;
    };
    QList<NarrowPlace> narrowRows;
    // The lists' widths at the interface scale.
    QHash<CustomComboBox *, int> listWidths;
    bool placedOnce = false;
    // Set while the rows are being fitted, whose changes ask for layouts of their own.
    bool fitting = false;
    // The width the page's rows needed when they were last fitted.
    int fittedPageWidth = 0;
    // The form's own sizes and limits of the parts that have no design size of their own, as
    // first scaled: each scale is applied to these.
    struct FormSize
    {
        QSize size;
        QSize minimum;
        QSize maximum;
    };
    QHash<QWidget *, FormSize> formSizes;
};

#endif // APPLICATIONSETTINGSWIDGET_H
