/*
 * Creates the window's widget tree and stores the controls that other code needs in member
 * pointers. buildForm is the entry: it stacks header, content and size grip, and calls the other
 * builders for the parts. The tool column and page builders return a finished widget for buildForm
 * to place, while buildBottomRow only fills members, so it has to run before the bottom layout
 * reads them. Ownership follows Qt parenting: a widget put into a layout becomes a child of the
 * widget that layout manages. No control is wired to a slot here, and the combo boxes and the
 * language tree are left without entries.
 */
#include "imageocrwidget.h"

#include "langlistprogressdelegate.h"

#include "textbrowser.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The window's controls, laid out as the OCR window shows them.

namespace {
constexpr int kFormWidth = 926;
constexpr int kFormHeight = 684;
constexpr int kToolIconSize = 32;
constexpr int kFilterIconSize = 24;
// File names are appended directly, so the closing slash is part of the value. The ":/" prefix
// makes it a Qt resource path, which means the icons have to be compiled into the program.
const QString kIconFolder = QStringLiteral(":/icons/icons/imageOcr/");
const QColor kButtonBackground(38, 41, 47);
const QColor kButtonChecked(2, 180, 254);

// Makes an icon button for the tool column or the filter row. The button keeps Qt's icon-only
// style, so the "..." text is not drawn while an icon is set. A checkable button toggles by itself
// until the caller puts it into an exclusive group.
QToolButton *makeToolButton(QWidget *parent, const QString &name, const QString &icon,
                            const QString &toolTip, bool checkable, int iconSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setText(QStringLiteral("..."));
    button->setIcon(QIcon(kIconFolder + icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolTip(toolTip);
    button->setCheckable(checkable);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
} // namespace

// Makes a caption button with the window's shared colours and a bold font. The size passed in is
// the design size, which a long caption may exceed in width, so callers must not count on getting
// exactly that width.
CustomWidget *ImageOcrWidget::makeTextButton(const QString &name, const QString &text,
                                             const QString &toolTip, const QSize &size)
{
    // The window is only the first parent. Once the row holding the button joins a page's layout,
    // Qt moves the button under that page's widget, so it is shown, hidden and deleted with the
    // page.
    auto *button = new CustomWidget(this);
    button->setObjectName(name);
    // The design size comes before the caption: a caption that does not fit widens the
    // button's fixed width from there, before its row is laid out.
    button->setMinMaxSize(size);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setTextColor(Qt::white);
    // getTextFont supplies the button's current font, so family and size stay as they are and only
    // the weight changes. On the integer scale used here 75 is QFont::Bold and 50 is normal.
    QFont bold = button->getTextFont();
    bold.setWeight(75);
    button->setTextFont(bold);
    button->setBackgroundColors(kButtonBackground, kButtonChecked);
    button->setGrayOnDisable(true);
    return button;
}

// Assembles the whole window, and is meant to run once per window: a QWidget accepts only one
// layout, and a second run would point the members at a new set of controls. The control members
// are null until it has run, so code that uses them has to come after it.
void ImageOcrWidget::buildForm()
{
    setObjectName(QStringLiteral("ImageOcrWidget"));
    // Only the starting size; the user can change it later with the size grip.
    resize(kFormWidth, kFormHeight);
    setStyleSheet(QString());

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    // Without margins and spacing the header reaches the window's edges and touches the content
    // below it.
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    mainLayout->addWidget(m_header);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    // The stretch of 1 gives the content the spare height, while header and size grip keep their
    // own.
    mainLayout->addWidget(content, 1);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    // setContentsMargins takes all four sides at once, so the three that should keep the style's
    // default are read back and only the top one becomes 3.
    contentLayout->setContentsMargins(contentLayout->contentsMargins().left(), 3,
                                      contentLayout->contentsMargins().right(),
                                      contentLayout->contentsMargins().bottom());

    auto *upper = new QHBoxLayout();
    upper->setObjectName(QStringLiteral("horizontalLayout_3"));
    contentLayout->addLayout(upper, 1);
    // The tool column sits beside the stack, not inside it, so it stays visible on both pages, and
    // the settings button in it can be reached from either.
    upper->addWidget(buildToolColumn());
    // The order of the two addWidget calls sets the page numbers: recognition is 0 and settings is
    // 1. QStackedWidget shows the first page added, so the window starts on recognition.
    m_stack = new QStackedWidget(content);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->addWidget(buildRecognitionPage());
    m_stack->addWidget(buildSettingsPage());
    upper->addWidget(m_stack, 1);

    // Has to come before the addWidget calls below, because it creates the five controls they
    // place.
    buildBottomRow();
    auto *bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("horizontalBottomLayout"));
    // Only the analyse type and the zoom slider have a stretch, 1 and 2. If the other three
    // controls leave 300 pixels for them, they get about 100 and 200, as long as their size limits
    // allow it.
    bottom->addWidget(m_labelAnalyse);
    bottom->addWidget(m_analyseType, 1);
    bottom->addWidget(m_analyseButton);
    bottom->addWidget(m_zoom, 2);
    bottom->addWidget(m_ocrButton);
    contentLayout->addLayout(bottom);

    // A frameless window has no border to drag, so this grip is the handle for resizing. It works
    // out which corner it serves from its position, hence the bottom right alignment.
    mainLayout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
}

// Builds the column of tool buttons. The four marking modes exclude one another; opening a picture
// and clearing all are plain clicks, and the settings button toggles on its own.
QWidget *ImageOcrWidget::buildToolColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("toolWidget"));
    auto *layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_loadImage = makeToolButton(column, QStringLiteral("tB_LoadImage"), QStringLiteral("open.png"),
                                 tr("Open image"), false, kToolIconSize);
    m_areaSelect
            = makeToolButton(column, QStringLiteral("tB_AreaSelect"), QStringLiteral("select.png"),
                             tr("Modify mark area"), true, kToolIconSize);
    // An exclusive group does not check a button by itself, so one mode is checked here. From then
    // on a click on the checked button cannot clear it, and some mode is in force at all times.
    m_areaSelect->setChecked(true);
    m_areaText = makeToolButton(column, QStringLiteral("tB_AreaText"), QStringLiteral("Text.png"),
                                tr("Mark text area"), true, kToolIconSize);
    // icon() returns a copy, so the extended icon has to be set again to reach the button.
    // QIcon::On stands for the checked state: the second picture serves while text marking is
    // chosen, and the first stays for the unchecked button.
    QIcon textIcon = m_areaText->icon();
    textIcon.addFile(kIconFolder + QStringLiteral("TextActive.png"), QSize(), QIcon::Active,
                     QIcon::On);
    m_areaText->setIcon(textIcon);
    m_areaImage
            = makeToolButton(column, QStringLiteral("tB_AreaImage"), QStringLiteral("image.png"),
                             tr("Mark image area"), true, kToolIconSize);
    m_areaDelete
            = makeToolButton(column, QStringLiteral("tB_AreaDelete"), QStringLiteral("Remove.png"),
                             tr("Delete mark area"), true, kToolIconSize);
    m_areaClearAll
            = makeToolButton(column, QStringLiteral("tB_AreaClearAll"), QStringLiteral("Clear.png"),
                             tr("Clear all"), false, kToolIconSize);
    // Checkable but left out of the button group, so switching it on or off does not disturb the
    // chosen marking mode.
    m_settingsButton
            = makeToolButton(column, QStringLiteral("tB_Settings"),
                             QStringLiteral("SettingsIcon.png"), QString(), true, kToolIconSize);
    // The group handles only the exclusive checking. It does not own its buttons, which belong to
    // the column.
    auto *group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    group->setExclusive(true);
    for (QToolButton *button : {m_areaSelect, m_areaText, m_areaImage, m_areaDelete})
        group->addButton(button);
    for (QToolButton *button :
         {m_loadImage, m_areaSelect, m_areaText, m_areaImage, m_areaDelete, m_areaClearAll})
        layout->addWidget(button);
    // The expanding spacer takes the spare height and so pushes the settings button to the bottom
    // of the column.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(m_settingsButton);
    return column;
}

// Builds the main page as two nested splitters: the scrollable picture on the left, and on the
// right the threshold controls above the results. The user can shift the borders between all three
// parts.
QWidget *ImageOcrWidget::buildRecognitionPage()
{
    m_pageOcr = new QWidget(this);
    m_pageOcr->setObjectName(QStringLiteral("page_ImageOCR"));
    auto *pageLayout = new QHBoxLayout(m_pageOcr);
    pageLayout->setObjectName(QStringLiteral("horizontalLayout_9"));
    auto *splitter = new QSplitter(Qt::Horizontal, m_pageOcr);
    splitter->setObjectName(QStringLiteral("splitter_Main"));
    pageLayout->addWidget(splitter);

    m_scrollArea = new QScrollArea(splitter);
    m_scrollArea->setObjectName(QStringLiteral("imageScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The contents widget is stretched to fill the visible area, and scroll bars appear only when
    // its minimum size is larger than that. A zoomed picture therefore scrolls only if the
    // preview's growth raises that minimum.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    // sizePolicy() returns a copy, so it is changed and set back. With a stretch of 1 against 0
    // for the right side, the picture takes the extra width when the window grows.
    QSizePolicy stretch = m_scrollArea->sizePolicy();
    stretch.setHorizontalStretch(1);
    m_scrollArea->setSizePolicy(stretch);
    // Created without a parent because setWidget below hands it over to the scroll area, which
    // then deletes it.
    m_scrollContents = new QWidget();
    m_scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QHBoxLayout(m_scrollContents);
    contentsLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_preview = new ImagePreview(m_scrollContents);
    m_preview->setObjectName(QStringLiteral("imagePreview"));
    contentsLayout->addWidget(m_preview);
    // The contents' layout has to exist before this call; Qt does not show the widget properly if
    // the layout is added afterwards.
    m_scrollArea->setWidget(m_scrollContents);
    splitter->addWidget(m_scrollArea);

    auto *right = new QSplitter(Qt::Vertical, splitter);
    right->setObjectName(QStringLiteral("splitterRight"));
    // Neither the filters nor the results can be dragged down to nothing. The outer splitter keeps
    // Qt's default, which allows collapsing.
    right->setChildrenCollapsible(false);
    splitter->addWidget(right);

    auto *filters = new QWidget(right);
    filters->setObjectName(QStringLiteral("imageDPSTools"));
    auto *filterLayout = new QVBoxLayout(filters);
    filterLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    m_labelThType = makeLabel(filters, QStringLiteral("label_ThType"), tr("Thresholding type"));
    filterLayout->addWidget(m_labelThType);
    m_thresholdType = new CustomComboBox(filters);
    m_thresholdType->setObjectName(QStringLiteral("cB_ThresholdType"));
    filterLayout->addWidget(m_thresholdType);
    auto *sliderRow = new QHBoxLayout();
    sliderRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    m_thCancel = makeToolButton(filters, QStringLiteral("pB_ThBlackCancel"),
                                QStringLiteral("Remove.png"), tr("Revert changes"), false,
                                kFilterIconSize);
    m_thCancel->setText(tr("Cancel"));
    m_thApply = makeToolButton(filters, QStringLiteral("pB_ThBlackApply"),
                               QStringLiteral("Apply.png"), tr("Accept changes"), false,
                               kFilterIconSize);
    m_thApply->setText(tr("Apply"));
    m_thresholdSlider = new CustomSliderWidget(filters, CustomSliderWidget::SS_NORMAL_WITH_TEXT);
    m_thresholdSlider->setObjectName(QStringLiteral("hS_Threashold"));
    sliderRow->addWidget(m_thCancel);
    sliderRow->addWidget(m_thApply);
    sliderRow->addWidget(m_thresholdSlider, 1);
    filterLayout->addLayout(sliderRow);
    // Label and field share a container, so one call on it can show, hide or disable both.
    m_adaptiveOptions = new QWidget(filters);
    m_adaptiveOptions->setObjectName(QStringLiteral("thAdaptiveOptions"));
    auto *adaptiveLayout = new QHBoxLayout(m_adaptiveOptions);
    adaptiveLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_labelWindowSize
            = makeLabel(m_adaptiveOptions, QStringLiteral("label_WindowSize"), tr("window size"));
    m_windowSize = new QSpinBox(m_adaptiveOptions);
    m_windowSize->setObjectName(QStringLiteral("sB_WindowSize"));
    // Both ends are allowed values and setValue clamps to them: 5 would become 8, while the
    // initial 16 is kept. The range also replaces QSpinBox's default upper limit of 99.
    m_windowSize->setRange(8, 900);
    m_windowSize->setValue(16);
    adaptiveLayout->addWidget(m_labelWindowSize);
    adaptiveLayout->addWidget(m_windowSize);
    filterLayout->addWidget(m_adaptiveOptions);
    filterLayout->addStretch();
    right->addWidget(filters);

    auto *results = new QWidget(right);
    results->setObjectName(QStringLiteral("widgetRecognizedtext"));
    // The filters have no vertical stretch, so the results pane takes the extra height of the
    // right side.
    QSizePolicy resultsPolicy = results->sizePolicy();
    resultsPolicy.setVerticalStretch(1);
    results->setSizePolicy(resultsPolicy);
    auto *resultLayout = new QVBoxLayout(results);
    resultLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_labelResult = makeLabel(results, QStringLiteral("label_DetResult"),
                              tr("Detection result (hover to highlight)"));
    resultLayout->addWidget(m_labelResult);
    m_detectedText = new TextBrowser(results);
    m_detectedText->setObjectName(QStringLiteral("tB_DetectedText"));
    // Lets the user edit the recognised text in place.
    m_detectedText->setReadOnly(false);
    resultLayout->addWidget(m_detectedText);
    auto *busyRow = new QHBoxLayout();
    busyRow->setObjectName(QStringLiteral("horizontalLayout_10"));
    m_busyIndicator = new CustomWidget(results);
    m_busyIndicator->setObjectName(QStringLiteral("busyIndicator"));
    m_busyIndicator->setMinMaxDimensions(24, 24);
    m_abortButton = makeTextButton(QStringLiteral("ocrImageAbort"), tr("Abort"),
                                   tr("Abort text recognition"), QSize(70, 25));
    busyRow->addWidget(m_busyIndicator);
    busyRow->addWidget(m_abortButton);
    busyRow->addStretch();
    resultLayout->addLayout(busyRow);
    auto *insertRow = new QHBoxLayout();
    insertRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    m_insertGroup = new CustomCheckBox(results);
    m_insertGroup->setObjectName(QStringLiteral("cB_InsertGRoup"));
    m_insertGroup->setText(tr("Group"));
    m_insertGroup->setToolTip(tr("Insert detected text as group preserving layout"));
    m_insertButton = makeTextButton(QStringLiteral("insertToDocument"), tr("Insert to document"),
                                    tr("Insert detected text into document"), QSize(120, 25));
    // makeTextButton gives its buttons a fixed width. Here 120 by 25 becomes the lower limit and
    // the upper limit is lifted, so this button can grow with its row.
    m_insertButton->setMinimumSize(120, 25);
    m_insertButton->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_insertButton->setAnimated(false);
    insertRow->addWidget(m_insertGroup);
    insertRow->addWidget(m_insertButton);
    resultLayout->addLayout(insertRow);
    m_labelLanguage = makeLabel(results, QStringLiteral("label_Language"), tr("Language"));
    resultLayout->addWidget(m_labelLanguage);
    auto *languageRow = new QHBoxLayout();
    languageRow->setObjectName(QStringLiteral("horizontalLayout_12"));
    m_languages = new CustomComboBox(results);
    m_languages->setObjectName(QStringLiteral("cB_Languages"));
    languageRow->addWidget(m_languages);
    resultLayout->addLayout(languageRow);
    right->addWidget(results);
    return m_pageOcr;
}

// Builds the settings page: the language list with its three buttons, then the fit options. The
// list has column 0 for the name, 1 for the installed state and 2 for the progress, and code that
// fills rows has to keep to these numbers.
QWidget *ImageOcrWidget::buildSettingsPage()
{
    m_pageSettings = new QWidget(this);
    m_pageSettings->setObjectName(QStringLiteral("page_Settings"));
    auto *outer = new QVBoxLayout(m_pageSettings);
    outer->setObjectName(QStringLiteral("verticalLayout_5"));
    auto *inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->addLayout(inner);
    m_labelLangStatus
            = makeLabel(m_pageSettings, QStringLiteral("label_LangStatus"), tr("Languages status"));
    inner->addWidget(m_labelLangStatus);
    m_languageTree = new QTreeWidget(m_pageSettings);
    m_languageTree->setObjectName(QStringLiteral("tW_Langauges"));
    m_languageTree->setColumnCount(3);
    m_languageTree->setHeaderLabels({tr("Language Name"), tr("Installed"), tr("Progress")});
    m_languageTree->setToolTip(tr("List of available languages to download"));
    m_languageTree->setAlternatingRowColors(true);
    // With sorting on, rows are moved into order as they are added or their sort text changes. A
    // row number is therefore no lasting handle for a language; keep the item or look it up by its
    // content.
    m_languageTree->setSortingEnabled(true);
    // From A to Z, as the header's arrow says, and every name read whole.
    m_languageTree->sortByColumn(0, Qt::AscendingOrder);
    // In this mode the column follows its longest entry and the user cannot drag its width.
    m_languageTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_languageTree->setRootIsDecorated(false);
    // A view does not take ownership of its delegate, so the tree is also passed as the parent and
    // deletes the delegate along with itself.
    m_languageTree->setItemDelegateForColumn(2, new LangListProgressDelegate(m_languageTree));
    inner->addWidget(m_languageTree);
    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    // The caption needs more than 70 pixels, so the button ends up wider than the size given here,
    // by the widening rule in makeTextButton.
    m_getLanguages = makeTextButton(QStringLiteral("pB_GetAvailableLanguages"),
                                    tr("Update available languages"), QString(), QSize(70, 25));
    buttons->addWidget(m_getLanguages);
    m_download = makeTextButton(QStringLiteral("pB_Download"), tr("Download"), QString(),
                                QSize(70, 25));
    buttons->addWidget(m_download);
    m_downloadCancel = makeTextButton(QStringLiteral("pB_DownloadCancel"), tr("Cancel"), QString(),
                                      QSize(70, 25));
    buttons->addWidget(m_downloadCancel);
    buttons->addStretch();
    inner->addLayout(buttons);

    auto *fitGroup = new QGroupBox(tr("Loaded image fit options"), m_pageSettings);
    fitGroup->setObjectName(QStringLiteral("groupBox_FitType"));
    auto *fitLayout = new QHBoxLayout(fitGroup);
    fitLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    m_fitWidth = new CustomCheckBox(fitGroup);
    m_fitWidth->setObjectName(QStringLiteral("cbFitWidth"));
    m_fitWidth->setText(tr("Fit Width"));
    m_fitWidth->setIconOnLeft(true);
    // Set after the caption, so this size has the last word. A longer translation has to fit into
    // it or the numbers must be changed; the same holds for the height box below.
    m_fitWidth->setFixedSize(85, 20);
    m_fitHeight = new CustomCheckBox(fitGroup);
    m_fitHeight->setObjectName(QStringLiteral("cbFitHeight"));
    m_fitHeight->setText(tr("Fit height"));
    m_fitHeight->setIconOnLeft(true);
    m_fitHeight->setFixedSize(87, 20);
    fitLayout->addWidget(m_fitWidth);
    fitLayout->addWidget(m_fitHeight);
    fitLayout->addStretch();
    // The member is a plain QWidget pointer, so title and other QGroupBox calls need the local
    // pointer used above or a cast.
    m_fitGroup = fitGroup;
    inner->addWidget(fitGroup);
    outer->addItem(new QSpacerItem(20, 223, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return m_pageSettings;
}

// Creates the controls of the bottom row and stores them without placing them. They are children
// of the window itself until buildForm adds their layout to the content area, which also sets
// their left to right order.
void ImageOcrWidget::buildBottomRow()
{
    m_labelAnalyse = makeLabel(this, QStringLiteral("label_TypeAnalyse"), tr("Analyse type"));
    m_analyseType = new CustomComboBox(this);
    m_analyseType->setObjectName(QStringLiteral("cB_AnalyseType"));
    // Built directly instead of through makeTextButton because it shows an icon and no caption. It
    // shares the checked colour with the text buttons but is not given their normal background.
    m_analyseButton = new CustomWidget(this);
    m_analyseButton->setObjectName(QStringLiteral("analyseImage"));
    m_analyseButton->setMinMaxDimensions(24, 24);
    m_analyseButton->setIconPath(kIconFolder + QStringLiteral("Clear.png"));
    m_analyseButton->setToolTip(tr("Auto recognize text rectangles."));
    m_analyseButton->setBackgroundColorChecked(kButtonChecked);
    m_analyseButton->setGrayOnDisable(true);
    m_zoom = new CustomSliderWidget(this, CustomSliderWidget::SS_MAGNIFIER);
    m_zoom->setObjectName(QStringLiteral("hS_Zoom"));
    // The range starts at 1, so a scale factor worked out from the slider's value cannot be zero.
    // The initial 100 is set after the range and lies inside it.
    m_zoom->setRange(1, 500);
    m_zoom->setStep(10);
    m_zoom->setValue(100);
    m_ocrButton = makeTextButton(QStringLiteral("ocrImage"), tr("OCR image"),
                                 tr("Start text recognition"), QSize(100, 25));
}
