// The settings window's form: its pages, controls and their fixed texts.
#include "applicationsettingswidget.h"

#include "recognition/handwriting/handrecognitiontext.h"
#include "resourcebank/librarywidget.h"
#include "updatewidget.h"
#include "widgets/base/barfit.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/themewidget.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Shared by the labels of both pages built here and by the screen sharing controls.
const QString kFontFamily = QStringLiteral("Source Sans Pro");
constexpr int kLabelPoints = 11;
constexpr int kScreenSharePoints = 12;
// The sizes in this block are for scale 1. buildForm uses them as they stand and does not read the
// interface scale.
const QSize kDesignSize(758, 782);
const QSize kColorWellSize(25, 25);
constexpr int kHeaderHeight = 65;
constexpr int kMenuHeight = 80;
constexpr int kListHeight = 22;
const QColor kWellBorder(158, 158, 158);
constexpr int kWellBorderWidth = 2;
const QString kPenIconFolder = QStringLiteral(":/icons/icons/modernMenu/Tools/PenTools/");
const QString kPipetteIcon = QStringLiteral(":/icons/icons/Settings/Pipette.png");

// Creates a caption without text; retranslateForm supplies it later, so that a change of language
// can replace it. The parent owns the label.
QLabel *newLabel(QWidget *parent, const char *name, int points = kLabelPoints)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(kFontFamily);
    font.setPointSize(points);
    label->setFont(font);
    return label;
}

// Names an object and hands the same pointer back, so that creation, naming and assignment fit in
// one expression. The type must be a QObject. Some names are looked up again: initControls finds
// three frames by them.
template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The well is created without a colour. For the fill and text colours, loadValues sets it as the
// background, and applySettings reads it back from there.
CustomWidget *newColorWell(QWidget *parent, const char *name)
{
    auto *well = named(new CustomWidget(parent), name);
    well->setFixedSize(kColorWellSize);
    well->setBorder(true, kWellBorder, kWellBorderWidth);
    return well;
}

// A width of 0 fixes the height alone and leaves the width to the layout. The default font list
// uses this, as it sits in the stretching column of its row.
CustomComboBox *newList(QWidget *parent, const char *name, int width)
{
    auto *list = named(new CustomComboBox(parent), name);
    if (width > 0)
        list->setFixedSize(width, kListHeight);
    else
        list->setFixedHeight(kListHeight);
    return list;
}

// The row of a part that moves as one between a row's end and a line of its own.
QHBoxLayout *newPartRow(QWidget *part, int spacing)
{
    // Passing the part to the constructor installs the layout on it. Without margins the part's
    // contents line up with its neighbours on either place it can take.
    auto *layout = new QHBoxLayout(part);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QSpacerItem *horizontalSpacer()
{
    // Takes up spare width and so pushes its neighbours apart. The layout it is added to owns it.
    return new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *verticalSpacer()
{
    // A fixed gap of 10 pixels between two rows, which does not grow when the page is taller than
    // its rows.
    return new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
}
} // namespace

// Builds the window from top to bottom: the header, the bar of page buttons, and a scroll area
// around the stack of pages. It creates the widgets that initControls and translateControls later
// use through the member pointers, so it has to run before them. Nothing is connected or loaded
// here.
void ApplicationSettingsWidget::buildForm()
{
    setObjectName(QStringLiteral("ApplicationSettingsWidget"));
    resize(kDesignSize);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(2, 2, 2, 2);

    header = named(new CustomDialogHeader(this), "header");
    header->setFixedHeight(kHeaderHeight);
    mainLayout->addWidget(header);

    menuWidget = named(new CustomWidget(this), "menuWidget");
    menuWidget->setFixedHeight(kMenuHeight);
    auto *menuLayout = new QHBoxLayout(menuWidget);
    menuLayout->setObjectName(QStringLiteral("horizontalLayout"));
    buttonPageSettings = named(new CustomWidget(menuWidget), "buttonPageSettings");
    buttonPageUpdate = named(new CustomWidget(menuWidget), "buttonPageUpdate");
    buttonPageLibrary = named(new CustomWidget(menuWidget), "buttonPageLibrary");
    buttonPageScreenShare = named(new CustomWidget(menuWidget), "buttonPageScreenShare");
    buttonPageNetwork = named(new CustomWidget(menuWidget), "buttonPageNetwork");
    buttonPageTheme = named(new CustomWidget(menuWidget), "buttonPageTheme");
    // Six buttons are made for five pages, as no page is added for buttonPageNetwork. initControls
    // hides that button and the one for screen sharing.
    for (CustomWidget *button : {buttonPageSettings, buttonPageUpdate, buttonPageLibrary,
                                 buttonPageScreenShare, buttonPageNetwork, buttonPageTheme}) {
        button->setFixedSize(kPageButtonSize);
        button->setCheckable(true);
        menuLayout->addWidget(button);
    }
    mainLayout->addWidget(menuWidget);

    scrollArea = named(new QScrollArea(this), "scrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    // A page taller or wider than the window (a small screen at a large scale) shows bars that
    // a mouse can move as well as a finger.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area stretches its content to the visible width and height. Together with the minimum
    // size constraint below, the content can grow with the window but scrolls once the window is
    // smaller than the page needs.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral(
            " QScrollArea#scrollArea { background-color: rgba(255, 255, 255, 0); }"));
    // The style names this widget by its object name, so the transparent background is not passed
    // on to the controls inside it. A changed name would silently lose the style.
    scrollAreaWidget = named(new QWidget(), "scrollAreaWidget");
    scrollAreaWidget->setStyleSheet(QStringLiteral(
            " QWidget#scrollAreaWidget { background-color: rgba(255, 255, 255, 0); }"));
    scrollLayout = new QVBoxLayout(scrollAreaWidget);
    scrollLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    scrollLayout->setSpacing(0);
    scrollLayout->setContentsMargins(15, 0, 15, 0);
    // The scrolling content never shrinks below what its page needs; the area scrolls instead.
    scrollLayout->setSizeConstraint(QLayout::SetMinimumSize);
    stackedWidget = named(new QStackedWidget(scrollAreaWidget), "stackedWidget");
    scrollLayout->addWidget(stackedWidget);
    mainLayout->addWidget(scrollArea);

    // Positions in the stack follow the order of adding: Settings 0, updates 1, libraries 2,
    // screen sharing 3, theme 4. A page inserted in between shifts the later ones.
    stackedWidget->addWidget(buildSettingsPage());

    pageUpdate = named(new QWidget(), "pageUpdate");
    auto *updateLayout = new QVBoxLayout(pageUpdate);
    updateLayout->setSpacing(0);
    updateLayout->setContentsMargins(30, 0, 30, 0);
    updateWidget = named(new UpdateWidget(pageUpdate), "updateWidget");
    updateLayout->addWidget(updateWidget);
    stackedWidget->addWidget(pageUpdate);

    pageLibrary = named(new QWidget(), "pageLibrary");
    auto *libraryLayout = new QVBoxLayout(pageLibrary);
    libraryLayout->setContentsMargins(0, 0, 0, 0);
    libraryWidget = new LibraryWidget(pageLibrary);
    libraryLayout->addWidget(libraryWidget);
    stackedWidget->addWidget(pageLibrary);

    stackedWidget->addWidget(buildScreenSharingPage());

    pageTheme = named(new QWidget(), "pageTheme");
    auto *themeLayout = new QVBoxLayout(pageTheme);
    themeWidget = new ThemeWidget(pageTheme);
    themeLayout->addWidget(themeWidget);
    stackedWidget->addWidget(pageTheme);
    // Handed over once its layout and pages exist. The area becomes the owner of this widget,
    // which was made without a parent.
    scrollArea->setWidget(scrollAreaWidget);

    // Must stay last: it writes to captions on both the Settings page and the screen sharing page,
    // and their pointers are null until those pages are built.
    retranslateForm();
}

// Stacks the rows of the page in a grid of one column. Each row is a frame with a small grid of
// its own, so it can be rearranged without touching the others. Parts that move to a second line
// in a narrow window are entered in narrowRows with both of their places. The page has no parent
// until the stack in buildForm takes it.
QWidget *ApplicationSettingsWidget::buildSettingsPage()
{
    pageSettings = named(new CustomWidget(), "pageSettings");
    pageSettingsGridLayout = new QGridLayout(pageSettings);
    pageSettingsGridLayout->setObjectName(QStringLiteral("pageSettingsGridLayout"));
    pageSettingsGridLayout->setSpacing(5);
    // At the design width of 758 the rows get 758 - 2 * 2 - 2 * 15 - 2 * 10 = 704 pixels, after
    // the margins of the window, the scrolled content and this page, as long as no vertical scroll
    // bar takes part of it.
    pageSettingsGridLayout->setContentsMargins(10, 10, 10, 10);
    int row = 0;

    // Language and speech.
    auto *frameLang = named(new QWidget(pageSettings), "frameLang");
    auto *langLayout = new QGridLayout(frameLang);
    langLayout->setHorizontalSpacing(25);
    // Without margins the row leaves room for the page's scroll bar.
    langLayout->setContentsMargins(0, 0, 0, 0);
    labelLanguage = newLabel(frameLang, "labelLanguage");
    cbLanguage = newList(frameLang, "cbLanguage", 180);
    langLayout->addWidget(labelLanguage, 0, 0);
    langLayout->addWidget(cbLanguage, 1, 0);
    wSpeechControl = named(new QWidget(frameLang), "wSpeechControl");
    auto *speechLayout = new QGridLayout(wSpeechControl);
    speechLayout->setContentsMargins(0, 0, 0, 0);
    speechLayout->setHorizontalSpacing(25);
    labelVoice = newLabel(wSpeechControl, "labelVoice");
    cbSpeechVoices = newList(wSpeechControl, "cbSpeechVoices", 230);
    labelSpeechRate = newLabel(wSpeechControl, "labelSpeechRate");
    cbSpeechRate = newList(wSpeechControl, "cbSpeechRate", 180);
    speechLayout->addWidget(labelVoice, 0, 0);
    speechLayout->addWidget(cbSpeechVoices, 1, 0);
    speechLayout->addWidget(labelSpeechRate, 0, 1);
    speechLayout->addWidget(cbSpeechRate, 1, 1);
    // Spans both lines of the row, and its own grid also has a caption line over a list line, so
    // the captions and lists match those of the language. Being one widget, the whole speech part
    // can be hidden by showVoices when no voice is installed.
    langLayout->addWidget(wSpeechControl, 0, 1, 2, 1);
    langLayout->addItem(horizontalSpacer(), 0, 2);
    pageSettingsGridLayout->addWidget(frameLang, row++, 0);
    pageSettingsGridLayout->addItem(verticalSpacer(), row++, 0);

    // Saving and undo.
    auto *frameSave = named(new QFrame(pageSettings), "frameSave");
    frameSave->setFrameShape(QFrame::StyledPanel);
    saveLayout = new QGridLayout(frameSave);
    saveLayout->setSpacing(5);
    saveLayout->setContentsMargins(5, 0, 5, 0);
    checkAutoSave = named(new CustomCheckBox(frameSave), "checkAutoSave");
    // Its caption's size follows its height: a row made taller by a wrapped caption beside it
    // must not make it grow.
    checkAutoSave->setFixedHeight(kOptionBoxHeight);
    labelInterval = newLabel(frameSave, "labelInterval");
    labelInterval->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sbAutoSaveInterval = named(new QSpinBox(frameSave), "sbAutoSaveInterval");
    // The lower limit of 1 keeps an interval of zero minutes from being chosen.
    sbAutoSaveInterval->setRange(1, 99);
    sbAutoSaveInterval->setFixedHeight(kListHeight);
    labelMin = newLabel(frameSave, "labelMin");
    undoLevelsWidget = named(new QWidget(frameSave), "undoLevelsWidget");
    auto *undoLayout = new QHBoxLayout(undoLevelsWidget);
    undoLayout->setContentsMargins(0, 0, 0, 0);
    sbUndoLevels = named(new QSpinBox(undoLevelsWidget), "sbUndoLevels");
    // Zero is allowed here. The upper limit keeps the value within the single byte in which
    // applySettings stores it.
    sbUndoLevels->setRange(0, 99);
    sbUndoLevels->setMaximumWidth(100);
    sbUndoLevels->setFixedHeight(kListHeight);
    labelUndoLevels = newLabel(undoLevelsWidget, "labelUndoLevels");
    undoLayout->addWidget(sbUndoLevels);
    undoLayout->addWidget(labelUndoLevels);
    saveLayout->addWidget(checkAutoSave, 0, 0);
    saveLayout->addWidget(labelInterval, 0, 1);
    saveLayout->addWidget(sbAutoSaveInterval, 0, 2);
    saveLayout->addWidget(labelMin, 0, 3);
    saveLayout->addItem(horizontalSpacer(), 0, 4);
    // The undo levels are one widget, box and caption together, so that they can move to another
    // line as a whole. The spacer before them holds them at the right end of the row.
    saveLayout->addWidget(undoLevelsWidget, 0, 5);
    pageSettingsGridLayout->addWidget(frameSave, row++, 0);
    pageSettingsGridLayout->addItem(verticalSpacer(), row++, 0);

    // Default font; its size and colour go below the font list in a narrow window.
    auto *frameDefaultFont = named(new CustomWidget(pageSettings), "frameDefaultFont");
    auto *fontLayout = new QGridLayout(frameDefaultFont);
    fontLayout->setSpacing(5);
    fontLayout->setContentsMargins(5, 5, 5, 5);
    labelDefaultFont = newLabel(frameDefaultFont, "labelDefaultFont");
    cbDefaultFont = newList(frameDefaultFont, "cbDefaultFont", 0);
    auto *fontSizeAndColour = named(new QWidget(frameDefaultFont), "fontSizeAndColour");
    auto *sizeAndColourLayout = newPartRow(fontSizeAndColour, 5);
    labelSize = newLabel(fontSizeAndColour, "labelSize");
    cbFontSize = newList(fontSizeAndColour, "cbFontSize", 60);
    labelFontColor = newLabel(fontSizeAndColour, "labelFontColor");
    wTextColor = newColorWell(fontSizeAndColour, "wTextColor");
    sizeAndColourLayout->addWidget(labelSize);
    sizeAndColourLayout->addWidget(cbFontSize);
    sizeAndColourLayout->addWidget(labelFontColor);
    sizeAndColourLayout->addWidget(wTextColor);
    // On a line of its own the part is wider than its contents; the stretch keeps them at the
    // left.
    sizeAndColourLayout->addStretch();
    fontLayout->addWidget(labelDefaultFont, 0, 0);
    fontLayout->addWidget(cbDefaultFont, 0, 1);
    fontLayout->setColumnStretch(1, 1);
    fontLayout->addWidget(fontSizeAndColour, 0, 2);
    narrowRows.append({frameDefaultFont, fontSizeAndColour, {0, 2, 1, 1}, {1, 0, 1, 2}});
    pageSettingsGridLayout->addWidget(frameDefaultFont, row++, 0);

    // Fill colour and its transparency, which goes below the colour in a narrow window.
    auto *frameFill = named(new CustomWidget(pageSettings), "frameFill");
    auto *fillLayout = new QGridLayout(frameFill);
    fillLayout->setSpacing(5);
    fillLayout->setContentsMargins(5, 5, 5, 5);
    wFillDefaultColor = newColorWell(frameFill, "wFillDefaultColor");
    labelDefaultFillColor = newLabel(frameFill, "labelDefaultFillColor");
    widgetPipette1 = named(new CustomWidget(frameFill), "widgetPipette1");
    widgetPipette1->setFixedSize(kColorWellSize);
    auto *fillTransparency = named(new QWidget(frameFill), "fillTransparency");
    auto *transparencyLayout = newPartRow(fillTransparency, 5);
    sliderFillTransparency = named(
            new CustomSliderWidget(fillTransparency, CustomSliderWidget::SS_NORMAL_WITH_TEXT),
            "sliderFillTransparency");
    sliderFillTransparency->setMinimumSize(150, 28);
    labelDefaultFillTransparency = newLabel(fillTransparency, "labelDefaultFillTransparency");
    // A row made taller by a wrapped caption leaves the slider its own height.
    transparencyLayout->addWidget(sliderFillTransparency, 0, Qt::AlignVCenter);
    transparencyLayout->addWidget(labelDefaultFillTransparency);
    fillLayout->addWidget(wFillDefaultColor, 0, 0);
    fillLayout->addWidget(labelDefaultFillColor, 0, 1);
    fillLayout->addWidget(widgetPipette1, 0, 2);
    fillLayout->addItem(horizontalSpacer(), 0, 3);
    fillLayout->addWidget(fillTransparency, 0, 4);
    // In the narrow place the transparency spans all five columns of the row, 0 to 4, so it has
    // the full width of the frame.
    narrowRows.append({frameFill, fillTransparency, {0, 4, 1, 1}, {1, 0, 1, 5}});
    pageSettingsGridLayout->addWidget(frameFill, row++, 0);

    // Pens.
    auto *framePens = named(new QFrame(pageSettings), "framePens");
    // Also creates the caption labels for line colour and thickness. The list of wrapping captions
    // at the end of this method copies their pointers, so this call has to come before it.
    buildPenEditor(framePens);
    pageSettingsGridLayout->addWidget(framePens, row++, 0);
    pageSettingsGridLayout->addItem(verticalSpacer(), row++, 0);

    // Keyboard and display.
    // One row when it fits; fitKeyboardRow puts each caption over its list when it does not.
    keyboardRow = new QGridLayout();
    keyboardRow->setObjectName(QStringLiteral("horizontalLayoutOSKKeyboard"));
    // Column 2 stays empty and takes the spare width, which puts the keyboard at the left end and
    // the display at the right.
    keyboardRow->setColumnStretch(2, 1);
    labelKeyboard = newLabel(pageSettings, "labelKeyboard");
    cbKeyboard = newList(pageSettings, "cbKeyboard", 165);
    labelDisplay = newLabel(pageSettings, "labelDisplay");
    cbDisplay = newList(pageSettings, "cbDisplay", 180);
    keyboardRow->addWidget(labelKeyboard, 0, 0);
    keyboardRow->addWidget(cbKeyboard, 0, 1);
    keyboardRow->addWidget(labelDisplay, 0, 3);
    keyboardRow->addWidget(cbDisplay, 0, 4);
    pageSettingsGridLayout->addLayout(keyboardRow, row++, 0);
    pageSettingsGridLayout->addItem(verticalSpacer(), row++, 0);

    // Scale, zoom and the on/off options.
    auto *widget32 = named(new QWidget(pageSettings), "widget_32");
    auto *scaleGrid = new QGridLayout(widget32);
    scaleGrid->setHorizontalSpacing(5);
    scaleGrid->setVerticalSpacing(10);
    scaleGrid->setContentsMargins(0, 0, 0, 0);
    widgetUiScale = named(new CustomWidget(widget32), "widgetUiScale");
    auto *scaleLayout = new QHBoxLayout(widgetUiScale);
    scaleLayout->setContentsMargins(0, 0, 0, 0);
    sliderUiScale
            = named(new CustomSliderWidget(widgetUiScale, CustomSliderWidget::SS_NORMAL_WITH_TEXT),
                    "sliderUiScale");
    sliderUiScale->setMinimumSize(160, 28);
    labelUiScale = newLabel(widgetUiScale, "labelUiScale");
    scaleLayout->addWidget(sliderUiScale);
    scaleLayout->addWidget(labelUiScale);
    // The zoom goes below the scale in a narrow window.
    auto *zoomRow = named(new QWidget(widget32), "zoomRow");
    auto *zoomLayout = newPartRow(zoomRow, 5);
    labelSceneZoomFactor = newLabel(zoomRow, "labelSceneZoomFactor");
    sbSceneZoomFactor = named(new QDoubleSpinBox(zoomRow), "sbSceneZoomFactor");
    sbSceneZoomFactor->setDecimals(1);
    // The limits and the step suit the single decimal shown. The 1.0 set below stands until
    // loadValues puts in the stored factor.
    sbSceneZoomFactor->setRange(0.5, 10.0);
    sbSceneZoomFactor->setSingleStep(0.1);
    sbSceneZoomFactor->setValue(1.0);
    zoomLayout->addWidget(labelSceneZoomFactor);
    zoomLayout->addWidget(sbSceneZoomFactor);
    scaleGrid->addWidget(widgetUiScale, 0, 0);
    scaleGrid->addItem(horizontalSpacer(), 0, 1);
    scaleGrid->addWidget(zoomRow, 0, 2);
    narrowRows.append({widget32, zoomRow, {0, 2, 1, 1}, {1, 0, 1, 3}});
    widgetOptions = named(new QWidget(widget32), "widgetOptions");
    buildOptions(widgetOptions);
    scaleGrid->addWidget(widgetOptions, 2, 0, 1, 3);
    pageSettingsGridLayout->addWidget(widget32, row++, 0);
    pageSettingsGridLayout->addItem(verticalSpacer(), row++, 0);

    // LibreOffice; the caption goes above its field in a narrow window.
    auto *libreOfficeWidget = named(new QWidget(pageSettings), "libreOfficeWIdget");
    auto *loLayout = new QGridLayout(libreOfficeWidget);
    loLayout->setContentsMargins(0, 0, 0, 0);
    labelLO = newLabel(libreOfficeWidget, "labelLO");
    leLibreOfficePath = named(new CustomLineEdit(libreOfficeWidget), "leLibreOfficePath");
    wLibreOfficeSearch = named(new CustomWidget(libreOfficeWidget), "wLibreOfficeSearch");
    wLibreOfficeSearch->setFixedSize(30, 25);
    loLayout->addWidget(labelLO, 0, 0);
    loLayout->addWidget(leLibreOfficePath, 0, 1);
    loLayout->setColumnStretch(1, 1);
    loLayout->addWidget(wLibreOfficeSearch, 0, 2);
    narrowRows.append({libreOfficeWidget, labelLO, {0, 0, 1, 1}, {0, 0, 1, 3}});
    narrowRows.append({libreOfficeWidget, leLibreOfficePath, {0, 1, 1, 1}, {1, 0, 1, 2}});
    narrowRows.append({libreOfficeWidget, wLibreOfficeSearch, {0, 2, 1, 1}, {1, 2, 1, 1}});
    pageSettingsGridLayout->addWidget(libreOfficeWidget, row++, 0);

    // Handwriting recognition; the caption goes above its list in a narrow window.
    auto *frameHrLanguages = named(new QWidget(pageSettings), "frameHrLanguages");
    auto *hrLayout = new QGridLayout(frameHrLanguages);
    hrLayout->setContentsMargins(0, 0, 0, 0);
    labelHrLanguages = newLabel(frameHrLanguages, "labelHrLanguages");
    cbHrLanguages = newList(frameHrLanguages, "cbHrLanguages", 180);
    hrLayout->addWidget(labelHrLanguages, 0, 0);
    hrLayout->addWidget(cbHrLanguages, 0, 1);
    hrLayout->addItem(horizontalSpacer(), 0, 2);
    narrowRows.append({frameHrLanguages, cbHrLanguages, {0, 1, 1, 1}, {1, 0, 1, 1}});
    pageSettingsGridLayout->addWidget(frameHrLanguages, row++, 0);
    // The last row takes the height left over, so the rows above stay together at the top of a
    // tall page.
    pageSettingsGridLayout->addItem(
            new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    // Captions beside controls that may take a second line when a row is too wide
    // (fitCaptionRows).
    wrappingLabels = {labelInterval,
                      labelMin,
                      labelUndoLevels,
                      labelDefaultFont,
                      labelSize,
                      labelFontColor,
                      labelDefaultFillColor,
                      labelDefaultFillTransparency,
                      labelDefaultLineColor,
                      labelDefaultLineSize,
                      labelKeyboard,
                      labelDisplay,
                      labelSceneZoomFactor,
                      labelUiScale,
                      labelLO,
                      labelHrLanguages};
    return pageSettings;
}

// Builds the pen part of the Settings page in three lines: a heading, the rows of pen buttons, and
// one set of colour and thickness controls that the eight pens share. The values of each pen are
// kept in penToolSettings by button, and the shared controls serve the selected one.
void ApplicationSettingsWidget::buildPenEditor(QFrame *frame)
{
    auto *grid = new QGridLayout(frame);
    grid->setSpacing(5);
    grid->setContentsMargins(2, 2, 2, 2);
    labelDrawingProperties = newLabel(frame, "labelDrawingProperties");
    labelDrawingProperties->setAlignment(Qt::AlignCenter);
    grid->addWidget(labelDrawingProperties, 0, 0);

    auto *pensBox = new QVBoxLayout();
    pensBox->setSpacing(3);
    // All four rows are created at the start, each holding just its two spacers, and the loop
    // variable is a reference so that the array itself is filled. Buttons put between the spacers
    // stand centred.
    for (QHBoxLayout *&row : penRows) {
        row = new QHBoxLayout();
        // Tight enough that a pen button widened for a longer name keeps the row within the
        // page.
        row->setSpacing(3);
        row->addItem(horizontalSpacer());
        row->addItem(horizontalSpacer());
        pensBox->addLayout(row);
    }
    buttonPen = named(new CustomWidget(frame), "buttonPen");
    buttonDottedPen = named(new CustomWidget(frame), "buttonDottedPen");
    buttonHighlighter = named(new CustomWidget(frame), "buttonHighlighter");
    buttonPaintbrush = named(new CustomWidget(frame), "buttonPaintbrush");
    buttonChineseBrush = named(new CustomWidget(frame), "buttonChineseBrush");
    buttonLaserPen = named(new CustomWidget(frame), "buttonLaserPen");
    buttonMagicPen = named(new CustomWidget(frame), "buttonMagicPen");
    buttonTexturePen = named(new CustomWidget(frame), "buttonTexturePen");
    for (CustomWidget *button : penButtons()) {
        button->setFixedSize(kPenButtonSize);
        button->setCheckable(true);
        // Inserting at count() - 1 puts the button before the closing spacer. The first goes to
        // index 1 of a row holding two spacers, the next to index 2, so the order of penButtons is
        // kept. Eight buttons of 75 pixels with seven gaps of 3 take 621 pixels, which fits the
        // page at its design width.
        penRows[0]->insertWidget(penRows[0]->count() - 1, button);
    }
    grid->addLayout(pensBox, 1, 0);

    // initControls looks this frame up by its name to give it a theme, so the two names must
    // match.
    auto *framePenSet = named(new CustomWidget(frame), "framePenSet");
    penSetLayout = new QGridLayout(framePenSet);
    penSetLayout->setHorizontalSpacing(2);
    penSetLayout->setContentsMargins(0, 2, 0, 2);
    // Kept as a member, unlike the other spacers of this row, so it can still be reached after the
    // form is built.
    penSetSpacer = new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
    penSetLayout->addItem(penSetSpacer, 0, 0);
    wLineDefaultColor = newColorWell(framePenSet, "wLineDefaultColor");
    labelDefaultLineColor = newLabel(framePenSet, "labelDefaultLineColor");
    widgetPipette2 = named(new CustomWidget(framePenSet), "widgetPipette2");
    widgetPipette2->setFixedSize(kColorWellSize);
    // The width goes below the colour in a narrow window.
    auto *lineWidth = named(new QWidget(framePenSet), "lineWidth");
    auto *lineWidthLayout = newPartRow(lineWidth, 2);
    sliderDefaultLineThickness
            = named(new CustomSliderWidget(lineWidth, CustomSliderWidget::SS_NORMAL_WITH_TEXT),
                    "sliderDefaultLineThickness");
    sliderDefaultLineThickness->setFixedSize(160, 28);
    labelDefaultLineSize = newLabel(lineWidth, "labelDefaultLineSize");
    lineWidthLayout->addWidget(sliderDefaultLineThickness);
    lineWidthLayout->addWidget(labelDefaultLineSize);
    penSetLayout->addWidget(wLineDefaultColor, 0, 1);
    penSetLayout->addWidget(labelDefaultLineColor, 0, 2);
    penSetLayout->addWidget(widgetPipette2, 0, 3);
    penSetLayout->addItem(horizontalSpacer(), 0, 4);
    penSetLayout->addWidget(lineWidth, 0, 5);
    penSetLayout->addItem(horizontalSpacer(), 0, 6);
    // The narrow place covers columns 1 to 5 of the second line and leaves out the two outer
    // spacer columns, so the thickness starts under the colour well.
    narrowRows.append({framePenSet, lineWidth, {0, 5, 1, 1}, {1, 1, 1, 5}});
    grid->addWidget(framePenSet, 2, 0);
}

// Creates the option boxes without captions and puts them into a first, provisional grid.
// translateControls gives them their texts, and arrangeOptions later takes each box out of the
// grid and places it again. A new option has to be added to optionBoxes as well, or neither method
// will place it.
void ApplicationSettingsWidget::buildOptions(QWidget *parent)
{
    gridLayoutOptions = new QGridLayout(parent);
    gridLayoutOptions->setObjectName(QStringLiteral("gridLayoutOptions"));
    gridLayoutOptions->setHorizontalSpacing(10);
    gridLayoutOptions->setVerticalSpacing(5);
    gridLayoutOptions->setContentsMargins(0, 0, 0, 0);
    checkSingleInstance = named(new CustomCheckBox(parent), "checkSingleInstance");
    checkSmartScaling = named(new CustomCheckBox(parent), "checkSmartScaling");
    checkStartInDesktopMode = named(new CustomCheckBox(parent), "checkStartInDesktopMode");
    checkWindowedMode = named(new CustomCheckBox(parent), "checkWindowedMode");
    checkButtonDescription = named(new CustomCheckBox(parent), "checkButtonDescription");
    checkClassicMode = named(new CustomCheckBox(parent), "checkClassicMode");
    checkAutoUpdate = named(new CustomCheckBox(parent), "checkAutoUpdate");
    checkDesktopSideDocks = named(new CustomCheckBox(parent), "checkDesktopSideDocks");
    checkToolColorsLined = named(new CustomCheckBox(parent), "checkToolColorsLined");
    checkCollectionRemoteDisable
            = named(new CustomCheckBox(parent), "checkCollectionRemoteDisable");
    checkDefaulBackground = named(new CustomCheckBox(parent), "checkDefaulBackground");
    checkFillToolFillsItem = named(new CustomCheckBox(parent), "checkFillToolFillsItem");
    checkGestures = named(new CustomCheckBox(parent), "checkGestures");
    checkAutoHideModernToolDialogs
            = named(new CustomCheckBox(parent), "checkAutoHideModernToolDialogs");
    checkDisableWarnings = named(new CustomCheckBox(parent), "checkDisableWarnings");
    // The form's own order; arrangeOptions puts them into their columns.
    int n = 0;
    // Starts only after every box has been created, since optionBoxes copies the member pointers
    // as they are at this moment.
    for (CustomCheckBox *box : optionBoxes()) {
        // The caption's size follows the box's height, so the grid must not stretch it.
        box->setFixedHeight(kOptionBoxHeight);
        // Fills the grid line by line: the fifth box, n = 4, goes to row 1, column 1.
        // arrangeOptions fills it column by column, where the same n gives row 4, column 0.
        gridLayoutOptions->addWidget(box, n / 3, n % 3);
        ++n;
    }
}

// Builds the page as a form of seven captioned controls with a note and a reset button below.
// Captions and controls are held in two lists that are paired by position, and retranslateForm has
// a third list with the texts in the same order. An entry added, removed or moved in one of them
// needs the same change in the other two.
QWidget *ApplicationSettingsWidget::buildScreenSharingPage()
{
    pageScreenSharing = named(new QWidget(), "pageScreenSharing");
    auto *pageLayout = new QVBoxLayout(pageScreenSharing);
    auto *form = new QFormLayout();
    form->setObjectName(QStringLiteral("formLayout"));
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(8);

    const char *labelNames[] = {"labelScreenCaptureType",     "labelScreenShareFPS",
                                "labelScreenShareBufSize",    "labelScreenShareQuality",
                                "labelScreenShareResolution", "labelScreenShareVlcCaching",
                                "labelFfmpegOptions"};
    for (const char *name : labelNames)
        screenShareLabels.append(newLabel(pageScreenSharing, name, kScreenSharePoints));

    auto *captureType = named(new CustomComboBox(pageScreenSharing), "editScreenCaptureType");
    editScreenShareFPS = named(new QSpinBox(pageScreenSharing), "editScreenShareFPS");
    editScreenShareFPS->setRange(1, 30);
    editScreenShareFPS->setValue(25);
    editScreenShareBufSize = named(new QSpinBox(pageScreenSharing), "editScreenShareBufSize");
    // The range has to come before the value: a new QSpinBox stops at 99 and would cut 1024 down
    // to that. The same holds for the cache of 3000 below.
    editScreenShareBufSize->setRange(128, 2048);
    editScreenShareBufSize->setValue(1024);
    editScreenShareQuality
            = named(new QSlider(Qt::Horizontal, pageScreenSharing), "editScreenShareQuality");
    // A new slider stands at 0, so setting this range moves it to 13, its lowest position.
    editScreenShareQuality->setRange(13, 33);
    auto *resolution = named(new CustomComboBox(pageScreenSharing), "editScreenShareResolution");
    editScreenShareVlcCache = named(new QSpinBox(pageScreenSharing), "editScreenShareVlcCache");
    editScreenShareVlcCache->setRange(0, 10000);
    editScreenShareVlcCache->setValue(3000);
    ffmpegOptions = named(new QTextEdit(pageScreenSharing), "ffmpegOptions");
    screenShareControls
            = {captureType, editScreenShareFPS,      editScreenShareBufSize, editScreenShareQuality,
               resolution,  editScreenShareVlcCache, ffmpegOptions};
    QFont controlFont(kFontFamily);
    controlFont.setPointSize(kScreenSharePoints);
    // The loop runs over the captions and reads the controls at the same index, so there must be
    // at least as many controls as captions.
    for (int i = 0; i < screenShareLabels.size(); ++i) {
        screenShareControls.at(i)->setFont(controlFont);
        form->addRow(screenShareLabels.at(i), screenShareControls.at(i));
    }
    pageLayout->addLayout(form);

    labelScreenShareDescription
            = newLabel(pageScreenSharing, "labelScreenShareDescription", kScreenSharePoints);
    labelScreenShareDescription->setStyleSheet(QStringLiteral("color: gray;"));
    labelScreenShareDescription->setWordWrap(true);
    // Wrapped text would make the whole stack's height follow its width, and the scroll area
    // would then squeeze the Settings page below the height it needs.
    QSizePolicy description = labelScreenShareDescription->sizePolicy();
    description.setHeightForWidth(false);
    // sizePolicy() returns a copy, so the change has no effect until the copy is set back on the
    // label.
    labelScreenShareDescription->setSizePolicy(description);
    labelScreenShareDescription->setMargin(6);
    pageLayout->addWidget(labelScreenShareDescription);
    resetScreenShareButton = named(new CustomWidget(pageScreenSharing), "resetScreenShare");
    resetScreenShareButton->setMinimumSize(150, 30);
    pageLayout->addWidget(resetScreenShareButton, 0, Qt::AlignRight);
    // Spare height goes below the reset button, so the form stays at the top of the page.
    pageLayout->addStretch(1);
    return pageScreenSharing;
}

// Sets the fixed texts of the form. The texts of lists, options, pens and buttons are set by
// translateControls, so a change of language needs both methods. tr() translates at the moment it
// is called, which means the new translator must be installed first.
void ApplicationSettingsWidget::retranslateForm()
{
    setWindowTitle(tr("Settings"));
    header->setTitle(tr("Settings"));
    labelLanguage->setText(tr("Language:"));
    labelVoice->setText(tr("Voice:"));
    labelSpeechRate->setText(tr("Speech Rate:"));
    checkAutoSave->setText(tr("Auto save file"));
    labelInterval->setText(tr("Interval:"));
    labelMin->setText(tr("Minutes"));
    labelUndoLevels->setText(tr("Undo Levels"));
    labelDefaultFont->setText(tr("Default Font:"));
    labelSize->setText(tr("Size:"));
    labelFontColor->setText(tr("Font Colour:"));
    labelDefaultFillColor->setText(tr("Default Fill Colour"));
    labelDefaultFillTransparency->setText(tr("Default Fill Transparency"));
    labelDefaultLineColor->setText(tr("Default Line Colour"));
    labelDefaultLineSize->setText(tr("Line Thickness"));
    labelKeyboard->setText(tr("On Screen Keyboard:"));
    labelDisplay->setText(tr("Default Display:"));
    labelUiScale->setText(tr("UI Scale"));
    labelSceneZoomFactor->setText(tr("Scene zoom factor:"));
    labelLO->setText(tr("LibreOffice Path:"));
    labelHrLanguages->setText(tr("Recognition languages"));
    // These texts follow the order of the names in buildScreenSharingPage, because the loop below
    // matches them to the captions by index.
    const QStringList screenShareTexts = {tr("Screen capture type"), tr("Frames per second"),
                                          tr("Buffer size (Mb)"),    tr("Quality"),
                                          tr("Resolution"),          tr("Client cache (ms)"),
                                          tr("Ffmpeg options")};
    for (int i = 0; i < screenShareLabels.size(); ++i)
        screenShareLabels.at(i)->setText(screenShareTexts.at(i));
    labelScreenShareDescription->setText(
            tr("Note: The settings above were limited to optimal ranges. Nevertheless, setting "
               "them to extreme values may result in unpredictable behaviour of the ScreenShare "
               "server. Change them only if you are completely aware of what you're doing."));
}

// The order decides where each box stands in the grid, both in buildOptions and in arrangeOptions.
// The pointers are null before buildOptions has run.
QList<CustomCheckBox *> ApplicationSettingsWidget::optionBoxes() const
{
    return {checkSingleInstance,     checkSmartScaling,
            checkStartInDesktopMode, checkWindowedMode,
            checkButtonDescription,  checkClassicMode,
            checkAutoUpdate,         checkDesktopSideDocks,
            checkToolColorsLined,    checkCollectionRemoteDisable,
            checkDefaulBackground,   checkFillToolFillsItem,
            checkGestures,           checkAutoHideModernToolDialogs,
            checkDisableWarnings};
}

// This order is shared with the icon files in initControls and the captions in translateControls,
// which are matched to the buttons by index. A pen inserted here needs an entry at the same
// position in both.
QList<CustomWidget *> ApplicationSettingsWidget::penButtons() const
{
    return {buttonPen,          buttonDottedPen, buttonHighlighter, buttonPaintbrush,
            buttonChineseBrush, buttonLaserPen,  buttonMagicPen,    buttonTexturePen};
}

// Includes the two buttons that initControls hides, so callers that measure or count the buttons
// have to allow for hidden ones.
QList<CustomWidget *> ApplicationSettingsWidget::pageButtons() const
{
    return {buttonPageSettings,    buttonPageUpdate,  buttonPageLibrary,
            buttonPageScreenShare, buttonPageNetwork, buttonPageTheme};
}

// Places the options again, leaving out the hidden ones. Each box is first taken out of the grid,
// as it would otherwise keep its old cell as well.
void ApplicationSettingsWidget::arrangeOptions(const QList<CustomCheckBox *> &hidden)
{
    int n = 0;
    for (CustomCheckBox *box : optionBoxes()) {
        gridLayoutOptions->removeWidget(box);
        // A hidden box does not advance the counter, so the following ones move up and no gap is
        // left.
        if (hidden.contains(box)) {
            box->hide();
            continue;
        }
        box->setWrapText(true);
        // Five boxes to a column: n = 7 goes to row 2 of column 1. With all 15 boxes visible this
        // fills exactly three columns.
        gridLayoutOptions->addWidget(box, n % 5, n / 5);
        ++n;
    }
    // Records the arrangement just made before the fitting runs, which may then settle on another
    // number of columns for the width there is.
    optionColumns = 3;
    fitOptionColumns();
}

// Gives the finished form its themes, icons, list entries and ranges, and adds the OK and Cancel
// buttons. It runs once, after buildForm: a second call would append the font sizes again and make
// another button box. The texts come near the end, when every control that receives one exists.
void ApplicationSettingsWidget::initControls()
{
    const double s = Settings::instance()->uiScale;
    setThemeObject(QStringLiteral("Settings"));
    pageSettings->setThemeObject(QStringLiteral("SettingsPage"));
    widgetUiScale->setThemeObject(QStringLiteral("SettingsScaleWidget"));
    // The three frames are local to the methods that build them, so they are found by object name.
    // One that is not found is skipped and keeps its plain look.
    if (auto *font = findChild<CustomWidget *>(QStringLiteral("frameDefaultFont")))
        font->setThemeObject(QStringLiteral("SettingsFrameFont"));
    if (auto *fill = findChild<CustomWidget *>(QStringLiteral("frameFill")))
        fill->setThemeObject(QStringLiteral("SettingsFrameFill"));
    if (auto *penSet = findChild<CustomWidget *>(QStringLiteral("framePenSet")))
        penSet->setThemeObject(QStringLiteral("SettingsFrameLine"));

    header->setTitle(tr("Settings"));
    styleButton(buttonPageSettings, tr("Settings"));
    styleButton(buttonPageUpdate, tr("Update"));
    styleButton(buttonPageLibrary, tr("Library"));
    styleButton(buttonPageTheme, tr("Theme"));
    // The buttons are hidden but still exist, so the pointers stay valid for pageButtons.
    buttonPageScreenShare->hide();
    buttonPageNetwork->hide();
    buttonPageSettings->setChecked(true);

    // Adds 19 sizes, 8, 12, 16 and so on up to 80. The entries must stay plain numbers: loadValues
    // searches for the stored size as text, and applySettings converts the chosen text back to an
    // integer.
    for (int points = 8; points <= 80; points += 4)
        cbFontSize->addItem(QString::number(points));
    cbDefaultFont->loadFontFamilies();

    // One file for each pen button, in the order of penButtons.
    const QStringList penIcons
            = {QStringLiteral("HardPen.png"),      QStringLiteral("DottedPen.png"),
               QStringLiteral("Highlighter.png"),  QStringLiteral("Paintbrush.png"),
               QStringLiteral("ChineseBrush.png"), QStringLiteral("LaserPen.png"),
               QStringLiteral("MagicPen.png"),     QStringLiteral("TexturePen.png")};
    const QList<CustomWidget *> pens = penButtons();
    for (int i = 0; i < pens.size(); ++i) {
        CustomWidget *button = pens.at(i);
        button->setThemeObject(QStringLiteral("SettingsPensButton"));
        button->setIconPath(kPenIconFolder + penIcons.at(i));
    }
    widgetPipette1->setIconPath(kPipetteIcon);
    widgetPipette2->setIconPath(kPipetteIcon);
    wLibreOfficeSearch->setIconPath(QStringLiteral(":/icons/icons/Settings/Search.png"),
                                    QStringLiteral(":/icons/icons/Settings/SearchActive.png"));

    // This is the range of a QColor alpha, so loadValues can pass the alpha on unchanged.
    sliderFillTransparency->setRange(0, 255);
    sliderFillTransparency->setTextPercentage(true);
    // Tenths of the interface scale, from 0.5 to 3.0. The multiplier of 0.1 shown on the slider is
    // the one applySettings uses to read it, and loadValues multiplies by 10 for the way back.
    sliderUiScale->setRange(5, 30);
    sliderUiScale->setTextMultiplier(true, 0.1);

    // A direct child of the window that is not added to mainLayout, so no layout gives it a size
    // and it is fixed by hand below.
    buttonBox = named(new CustomWidget(this), "buttonBox");
    auto *boxLayout = new QHBoxLayout(buttonBox);
    boxLayout->setSpacing(12);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addItem(horizontalSpacer());
    cancelButton = named(new CustomWidget(buttonBox), "cancelButton");
    okButton = named(new CustomWidget(buttonBox), "okButton");
    boxLayout->addWidget(cancelButton);
    boxLayout->addWidget(okButton);
    // Styled without text for now; translateControls fills in the captions.
    styleButton(cancelButton, QString());
    styleButton(okButton, QString());
    // The sizes are cut down to whole pixels: at a scale of 1.5 each button is 157 by 49.
    for (CustomWidget *button : {cancelButton, okButton})
        button->setFixedSize(int(105 * s), int(33 * s));
    // Room for two buttons, the unscaled gap of 12 set above and 2 spare pixels: 224 by 33 at
    // scale 1, 329 by 49 at 1.5, where the buttons and their gap need 326. A different layout
    // spacing has to be changed here too.
    buttonBox->setFixedSize(int(2 * 105 * s) + 12 + 2, int(33 * s));
    translateControls();
    // Position 3 is "Normal". This works only after translateControls has filled the list, and
    // loadValues replaces it with the stored rate.
    cbSpeechRate->setCurrentIndex(3);
}

// Sets the texts that depend on the language and are not fixed captions. It can be called again
// after a new translator is installed, but not before initControls has made the OK and Cancel
// buttons, whose pointers it uses.
void ApplicationSettingsWidget::translateControls()
{
    // Made again in the new language, each list keeps its choice and says nothing of it.
    // Renamed in place: a language chosen in the open list switches the texts while the press
    // that chose it is still down, and the list closes on its release only if the item stays.
    const auto fill = [](CustomComboBox *box, const QStringList &texts) {
        const QSignalBlocker blocker(box);
        box->setItemTexts(texts);
    };
    // The settings store the language as a position in this list. A new language belongs at the
    // end, as one inserted earlier would change the meaning of values already saved.
    fill(cbLanguage, {tr("English"), tr("Polish"), tr("French"), tr("Deutsch"), tr("Dutch"),
                      tr("Spanish"), tr("Portuguese"), tr("Arabic"), tr("Chinese")});
    // The speech rate is also stored by position, so these seven entries must keep their order.
    fill(cbSpeechRate, {tr("Very slow"), tr("So slow"), tr("Slow"), tr("Normal"), tr("Fast"),
                        tr("Very soon"), tr("Very fast")});
    // applySettings casts the position straight to Settings::KeyboardMode, so the order has to
    // follow that enum.
    fill(cbKeyboard, {tr("Default"), tr("Always show"), tr("Never show")});

    checkSingleInstance->setText(tr("Single Instance Mode"));
    checkSmartScaling->setText(tr("Smart Notebook Scaling"));
    checkStartInDesktopMode->setText(tr("Start In Desktop Mode"));
    checkWindowedMode->setText(tr("Start In Windowed Mode"));
    checkButtonDescription->setText(tr("ModernMenu buttons description"));
    checkClassicMode->setText(tr("Classic Mode"));
    checkAutoUpdate->setText(tr("Automatic Update"));
    checkDesktopSideDocks->setText(tr("Show Desktop Modern Mode side dock bars"));
    checkToolColorsLined->setText(tr("Tool Colours - Lined Menu"));
    checkCollectionRemoteDisable->setText(tr("Visible Collection/Remote RB entry"));
    checkCollectionRemoteDisable->setToolTip(
            tr("Toggle visibility of Collection / Remote entries in ResourceBank"));
    checkDefaulBackground->setText(tr("Current as default background"));
    checkFillToolFillsItem->setText(tr("Fill Tool fills shapes"));
    checkGestures->setText(tr("Gestures support"));
    checkAutoHideModernToolDialogs->setText(tr("Auto hide modern tool dialogs"));

    const QStringList penCaptions
            = {tr("Hard Pen"),      tr("Dotted Pen"), tr("Highlighter"), tr("Paintbrush"),
               tr("Chinese Brush"), tr("LaserPen"),   tr("MagicPen"),    tr("Texture Pen")};
    const QList<CustomWidget *> pens = penButtons();
    for (int i = 0; i < pens.size(); ++i) {
        pens.at(i)->setText(penCaptions.at(i), Qt::AlignBottom | Qt::AlignHCenter);
        // Comes after setText, because the fitting measures the text the button holds at that
        // moment. Each language can thus end with another font size or button width.
        fitButtonText(pens.at(i));
    }
    resetScreenShareButton->setText(tr("Reset"), Qt::AlignCenter);
    cancelButton->setText(tr("Cancel"), Qt::AlignCenter);
    okButton->setText(tr("OK"), Qt::AlignCenter);
}

// The common look of the page buttons and of OK and Cancel. Unlike fitButtonText it sets a font
// size from the interface scale alone, without looking at the length of the text.
void ApplicationSettingsWidget::styleButton(CustomWidget *button, const QString &text)
{
    const double s = Settings::instance()->uiScale;
    button->setText(text, Qt::AlignCenter);
    // 16 pixels at scale 1 and 24 at 1.5. The lower limit of 1 is there because a font's pixel
    // size must be above zero.
    button->setTextPixelSize(qMax(1, int(16 * s)));
    button->setBorder(true, Qt::black, 1);
    button->setThemeObject(QStringLiteral("SettingsButton"));
}

// Picks the largest font at which the pen's name fits its button, starting from a size taken from
// the button's height and going down pixel by pixel. It works from the button's present size and
// text, so it has to run again whenever either changes.
void ApplicationSettingsWidget::fitButtonText(CustomWidget *button)
{
    // Measured at the button's own width, not one an earlier name widened it to.
    button->restoreSavedWidths();
    const int height = button->height();
    // A longer name gets a smaller font, never below the reading size; one still too long
    // there widens its button, and the pen rows make room for it.
    const int reading = BarFit::readingPixelSize();
    // A button of the design height 43 starts at int(43 * 0.26) = 11 pixels, or at the reading
    // size if that is larger. The bottom margin below comes to int(43 * 0.04) = 1.
    int pixels = qMax(reading, int(height * 0.26));
    button->setTextMarginBottom(int(height * 0.04));
    QFont font = button->getTextFont();
    font.setPixelSize(pixels);
    // The metrics are made anew in each pass because they belong to one font size. The loop ends
    // as soon as the name fits or the reading size is reached; if it starts at the reading size,
    // it does not run at all.
    while (QFontMetrics(font).horizontalAdvance(button->text()) > button->width()
           && pixels > reading) {
        --pixels;
        font.setPixelSize(pixels);
    }
    // With shortening turned off the name is drawn whole, so no tooltip has to repeat it.
    button->setElideText(false);
    button->setToolTip(QString());
    // Up to here the size was changed on a copy of the font; this hands the result to the button.
    button->setTextFont(font);
}
