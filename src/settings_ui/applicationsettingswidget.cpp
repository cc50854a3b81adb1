#include "applicationsettingswidget.h"

#include "base/widgetscaling.h"
#include "core/screendetection.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "restoreuiscaledialog.h"
#include "textinput/keyboard.h"
#include "updatewidget.h"
#include "widgets/controls/customcheckbox.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/filepicker.h"
#include "widgets/palettes/selectdefaultcolorswidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPair>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {
const QString kFolderPicker = QStringLiteral("folders");
constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 770;
constexpr int kLabelPixels = 18;
constexpr int kSmallPixels = 16;
constexpr int kBrushMinimumWidth = 12;
const QString kLibreOffice = QStringLiteral("soffice");

int scaled(int size, double s)
{
    return int(size * s);
}

// Lays out every widget under root from the deepest up, so that the sizes the rows ask for are
// read as they are now: a layout otherwise learns of a change inside a child a posted event
// later, one level at a time, and a busy machine reads the page before the last level did.
void settleLayouts(QWidget *root)
{
    QList<QPair<int, QLayout *>> layouts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->layout())
            continue;
        int depth = 0;
        for (QWidget *up = widget; up && up != root; up = up->parentWidget())
            ++depth;
        layouts.append({depth, widget->layout()});
    }
    std::stable_sort(layouts.begin(), layouts.end(),
                     [](const QPair<int, QLayout *> &a, const QPair<int, QLayout *> &b) {
                         return a.first > b.first;
                     });
    for (const auto &layout : qAsConst(layouts))
        layout.second->activate();
}

// One of the page's own captions, not the text of a control that sizes its text to its own
// height whenever it is resized (a list, a slider, an option box).
bool pageCaption(const QLabel *label, const QWidget *page)
{
    for (const QWidget *up = label->parentWidget(); up && up != page; up = up->parentWidget()) {
        if (qobject_cast<const CustomComboBox *>(up) || qobject_cast<const CustomSliderWidget *>(up)
            || qobject_cast<const CustomCheckBox *>(up))
            return false;
    }
    return true;
}

// LibreOffice is usable from a folder that holds its program as an executable file.
bool holdsLibreOffice(const QString &folder)
{
    const QFileInfo program(folder + kLibreOffice);
    return program.isFile() && program.isExecutable();
}
} // namespace

namespace {
// The pen-tool table is filled before any translator is installed, so its names are the
// English texts; they are shown in the language of the moment.
QString shownToolName(const QString &name)
{
    return QCoreApplication::translate("Settings", name.toUtf8().constData());
}
} // namespace

ApplicationSettingsWidget::ApplicationSettingsWidget(QWidget *parent)
    : CustomWidget(parent)
{
    buildForm();
    for (CustomCheckBox *box : optionBoxes())
        box->setWrapText(true);
    initControls();
    updateScale();
    initWindow();
    connectSignals();
    Keyboard::instance()->monitorWidget(this, true);
    enableKineticScrolling(scrollArea);
    pageSettings->installEventFilter(this);
}

ApplicationSettingsWidget::~ApplicationSettingsWidget() = default;

void ApplicationSettingsWidget::setFolderChooser(FolderChooser chooser)
{
    folderChooser = std::move(chooser);
}

void ApplicationSettingsWidget::initWindow()
{
    Settings *settings = Settings::instance();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setMovable(true, true, true, false);
    header->setMoveRequestMode(true);

    previousToolButton = buttonPen;
    currentToolButton = buttonPen;
    arrangeOptions({checkDisableWarnings});

    loadInkRecognizers();

    const QList<CustomWidget *> pens = penButtons();
    const QList<int> tools = {ToolSelection::T_PEN_PEN,           ToolSelection::T_PEN_DOTTED,
                              ToolSelection::T_PEN_HIGHTLIGHTER,  ToolSelection::T_PEN_PAINT_BRUSH,
                              ToolSelection::T_PEN_CHINESE_BRUSH, ToolSelection::T_PEN_LASER,
                              ToolSelection::T_PEN_MAGIC,         ToolSelection::T_PEN_TEXTURE};
    for (int i = 0; i < pens.size(); ++i) {
        penToolSettings.insert(pens.at(i), settings->penToolSettings(tools.at(i)));
        penToolIds.insert(pens.at(i), tools.at(i));
    }

    stackedWidget->setCurrentWidget(pageSettings);
    sbSceneZoomFactor->setValue(settings->sceneZoomFactor);
    // Shown once the speech engine names its voices.
    wSpeechControl->hide();
}

void ApplicationSettingsWidget::loadInkRecognizers()
{
    auto *watcher = new QFutureWatcher<QStringList>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher]() {
        showInkRecognizers(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(&installedInkRecognizers));
}

void ApplicationSettingsWidget::showInkRecognizers(const QStringList &languages)
{
    Settings *settings = Settings::instance();
    cbHrLanguages->addItems(languages);
    if (settings->hrLanguage.isEmpty() || cbHrLanguages->findText(settings->hrLanguage) < 0)
        settings->hrLanguage = cbHrLanguages->currentText();
    const QString language = cbLanguage->itemText(settings->Language);
    for (int i = 0; !language.isEmpty() && i < cbHrLanguages->count(); ++i) {
        if (cbHrLanguages->itemText(i).contains(language, Qt::CaseInsensitive)) {
            cbHrLanguages->setCurrentIndex(i);
            break;
        }
    }
}

void ApplicationSettingsWidget::connectSignals()
{
    connect(header, &CustomDialogHeader::hideWidgetRequest, this,
            &ApplicationSettingsWidget::closeWidget);
    connect(header, &CustomWidget::moveRequest, this,
            &ApplicationSettingsWidget::onHeaderMoveRequest);
    connect(cancelButton, &CustomWidget::clicked, this, &ApplicationSettingsWidget::closeWidget);
    connect(okButton, &CustomWidget::clicked, this, &ApplicationSettingsWidget::applySettings);
    connect(checkAutoSave, &CustomCheckBox::toggled, this,
            &ApplicationSettingsWidget::autoSaveToggled);
    for (CustomWidget *well : {wFillDefaultColor, wLineDefaultColor, wTextColor})
        connect(well, &CustomWidget::clicked, this, &ApplicationSettingsWidget::showColorPicker);
    connect(cbLanguage, &CustomComboBox::currentIndexChanged, this,
            &ApplicationSettingsWidget::changeLanguage);
    connect(wLibreOfficeSearch, &CustomWidget::clicked, this,
            &ApplicationSettingsWidget::showLoSelectPath);
    connect(sliderDefaultLineThickness, &CustomSliderWidget::valueChanged, this,
            &ApplicationSettingsWidget::sliderThicknessUpdated);
    connect(sliderFillTransparency, &CustomSliderWidget::valueChanged, this,
            &ApplicationSettingsWidget::sliderFillTransparencyUpdated);
    for (CustomWidget *pen : penButtons())
        connect(pen, &CustomWidget::clicked, this,
                qOverload<>(&ApplicationSettingsWidget::setCurrentTool));
    for (CustomWidget *page :
         {buttonPageSettings, buttonPageUpdate, buttonPageLibrary, buttonPageTheme})
        connect(page, &CustomWidget::clicked, this, &ApplicationSettingsWidget::changePage);
    connect(updateWidget, &UpdateWidget::showUpdateWidgetRequest, this,
            &ApplicationSettingsWidget::showUpdateWidget);
    connect(updateWidget, &UpdateWidget::closeUpdateWidgetRequest, this, &QWidget::close);
    connect(checkDefaulBackground, &CustomCheckBox::toggled, Settings::instance(),
            &Settings::updateDefaultBackground);
    connect(checkStartInDesktopMode, &CustomCheckBox::toggled, this,
            &ApplicationSettingsWidget::optionToggled);
    connect(checkWindowedMode, &CustomCheckBox::toggled, this,
            &ApplicationSettingsWidget::optionToggled);
    connect(resetScreenShareButton, &CustomWidget::clicked, this,
            &ApplicationSettingsWidget::resetScreenShare);
    connect(stackedWidget, &QStackedWidget::currentChanged, this,
            &ApplicationSettingsWidget::fitStackToPage);
    fitStackToPage();
}

// Pages ------------------------------------------------------------------------------------

void ApplicationSettingsWidget::changePage()
{
    auto *button = qobject_cast<CustomWidget *>(sender());
    scrollArea->verticalScrollBar()->setValue(0);
    for (CustomWidget *page : pageButtons())
        page->setChecked(false);
    if (button)
        button->setChecked(true);
    if (button == buttonPageSettings)
        stackedWidget->setCurrentWidget(pageSettings);
    else if (button == buttonPageUpdate)
        stackedWidget->setCurrentWidget(pageUpdate);
    else if (button == buttonPageLibrary)
        stackedWidget->setCurrentWidget(pageLibrary);
    else if (button == buttonPageTheme)
        stackedWidget->setCurrentWidget(pageTheme);
}

void ApplicationSettingsWidget::fitStackToPage()
{
    // Only the page shown asks for room: a short page then needs no scrolling down to its
    // controls past the room the tallest page takes, nor a narrow one sideways past the widest.
    for (int n = 0; n < stackedWidget->count(); ++n) {
        QWidget *page = stackedWidget->widget(n);
        const QSizePolicy::Policy asked = page == stackedWidget->currentWidget()
                                                  ? QSizePolicy::Preferred
                                                  : QSizePolicy::Ignored;
        page->setSizePolicy(asked, asked);
    }
    stackedWidget->updateGeometry();
}

void ApplicationSettingsWidget::showUpdateWidget()
{
    for (CustomWidget *page : pageButtons())
        page->setChecked(false);
    buttonPageUpdate->setChecked(true);
    stackedWidget->setCurrentWidget(pageUpdate);
    showWidget(false, true);
}

// Pen editor -------------------------------------------------------------------------------

void ApplicationSettingsWidget::setCurrentTool()
{
    if (auto *button = qobject_cast<CustomWidget *>(sender()))
        setCurrentTool(button);
}

void ApplicationSettingsWidget::setCurrentTool(CustomWidget *tool)
{
    if (!tool || !penToolSettings.contains(tool))
        return;
    if (currentToolButton)
        currentToolButton->setChecked(false);
    previousToolButton = currentToolButton;
    tool->setChecked(true);
    currentToolButton = tool;

    const PenToolSettings record = penToolSettings.value(tool);
    labelDrawingProperties->setText(tr("Default drawing properties for") + QStringLiteral(": <b>")
                                    + shownToolName(record.name) + QStringLiteral("</b>"));
    wLineDefaultColor->setBackgroundColor(record.pen.color());

    Settings *settings = Settings::instance();
    const int id = penToolIds.value(tool);
    const bool brush
            = id == ToolSelection::T_PEN_CHINESE_BRUSH || id == ToolSelection::T_PEN_PAINT_BRUSH;
    {
        // Showing a record is no edit of its width.
        const QSignalBlocker blocker(sliderDefaultLineThickness);
        sliderDefaultLineThickness->setRange(brush ? kBrushMinimumWidth : settings->penWidthMinimum,
                                             settings->penWidthMaximum);
        sliderDefaultLineThickness->setValue(record.pen.width());
    }

    const bool colourless = tool == buttonMagicPen || tool == buttonTexturePen;
    for (QWidget *control :
         {static_cast<QWidget *>(wLineDefaultColor), static_cast<QWidget *>(labelDefaultLineColor),
          static_cast<QWidget *>(widgetPipette2)})
        control->setVisible(!colourless);
    penSetSpacer->changeSize(10, 10, colourless ? QSizePolicy::Ignored : QSizePolicy::Expanding,
                             QSizePolicy::Minimum);
    penSetLayout->invalidate();
}

void ApplicationSettingsWidget::sliderThicknessUpdated(int value)
{
    if (!currentToolButton || !penToolSettings.contains(currentToolButton))
        return;
    penToolSettings[currentToolButton].pen.setWidth(value);
    const auto tool = ToolSelection::Tools(penToolIds.value(currentToolButton, 0));
    if (!changedPenSizes.contains(tool))
        changedPenSizes.append(tool);
}

void ApplicationSettingsWidget::sliderFillTransparencyUpdated(int value)
{
    QColor colour = wFillDefaultColor->backgroundColor();
    colour.setAlpha(value);
    wFillDefaultColor->setBackgroundColor(colour);
}

void ApplicationSettingsWidget::showColorPicker()
{
    auto *well = qobject_cast<CustomWidget *>(sender());
    if (!colorPicker) {
        colorPicker = new SelectDefaultColorsWidget(parentWidget());
        connect(colorPicker, &SelectDefaultColorsWidget::selectedColor, this,
                &ApplicationSettingsWidget::colorChanged);
    }
    editingTextColor = false;
    if (well == wLineDefaultColor) {
        editingFillColor = false;
        colorPicker->showForColor(wLineDefaultColor->backgroundColor());
    } else if (well == wFillDefaultColor) {
        editingFillColor = true;
        colorPicker->showForColor(wFillDefaultColor->backgroundColor());
    } else if (well == wTextColor) {
        editingTextColor = true;
        colorPicker->showForColor(wTextColor->backgroundColor());
    }
}

void ApplicationSettingsWidget::colorChanged(QColor color)
{
    if (editingTextColor) {
        editingTextColor = false;
        wTextColor->setBackgroundColor(color);
    } else if (editingFillColor) {
        sliderFillTransparency->setValue(color.alpha());
        wFillDefaultColor->setBackgroundColor(color);
    } else {
        wLineDefaultColor->setBackgroundColor(color);
        if (currentToolButton && penToolSettings.contains(currentToolButton))
            penToolSettings[currentToolButton].pen.setColor(color);
    }
}

// Folders ----------------------------------------------------------------------------------

QString ApplicationSettingsWidget::chooseDirectory(const QString &caption,
                                                   const QString &startFolder)
{
    if (!startFolder.isEmpty())
        lastDirectory = startFolder;
    // Without a folder of its own the chooser opens where the teacher last chose a folder; the
    // program's folder is no place of theirs.
    if (lastDirectory.isEmpty())
        lastDirectory = pickerStartFolder(kFolderPicker);
    if (folderChooser)
        return folderChooser(this, caption, lastDirectory);
    QFileDialog dialog(window(), caption, lastDirectory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    return runFilePicker(&dialog, this, kFolderPicker);
}

void ApplicationSettingsWidget::showSelectPath()
{
    // Nothing uses an output folder yet; the chooser only opens.
    chooseDirectory(tr("Select Output Directory"), QString());
}

void ApplicationSettingsWidget::showLoSelectPath()
{
    QString folder = chooseDirectory(tr("Select LibreOffice Directory"), leLibreOfficePath->text());
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (holdsLibreOffice(folder)) {
        leLibreOfficePath->setText(folder);
        return;
    }
    QToolTip::showText(leLibreOfficePath->mapToGlobal(QPoint(0, 0)),
                       tr("LibreOffice not present in specified path. Please select another path."),
                       leLibreOfficePath);
    leLibreOfficePath->clear();
}

// Small slots ------------------------------------------------------------------------------

void ApplicationSettingsWidget::autoSaveToggled(bool checked)
{
    // The change takes effect on OK.
    Q_UNUSED(checked)
}

void ApplicationSettingsWidget::onHeaderMoveRequest(QPoint delta)
{
    move(pos() + delta);
}

void ApplicationSettingsWidget::optionToggled(bool status)
{
    // The program starts either over the desktop or in a window, never both.
    if (sender() == checkStartInDesktopMode)
        checkWindowedMode->setChecked(!status);
    else if (sender() == checkWindowedMode)
        checkStartInDesktopMode->setChecked(!status);
}

void ApplicationSettingsWidget::resetScreenShare()
{
    editScreenShareFPS->setValue(25);
    editScreenShareBufSize->setValue(1024);
    editScreenShareQuality->setValue(33);
    editScreenShareVlcCache->setValue(3000);
}

// Scale and language -----------------------------------------------------------------------

void ApplicationSettingsWidget::updateScale()
{
    Settings *settings = Settings::instance();
    const double s = settings->uiScale;
    QFont labelFont = labelLanguage->font();
    labelFont.setPixelSize(qMax(1, scaled(kLabelPixels, s)));

    fitToArea(false);
    pageUpdate->setMaximumSize(scaled(685, s), scaled(620, s));
    pageLibrary->setMaximumSize(scaled(685, s), scaled(620, s));
    header->setFixedHeight(scaled(65, s));

    const QList<QPair<CustomComboBox *, int>> lists
            = {{cbLanguage, 180}, {cbSpeechRate, 180}, {cbHrLanguages, 180}, {cbSpeechVoices, 230},
               {cbFontSize, 60},  {cbKeyboard, 165},   {cbDisplay, 180}};
    for (const auto &list : lists) {
        listWidths.insert(list.first, scaled(list.second, s));
        list.first->setFixedSize(scaled(list.second, s), scaled(22, s));
    }
    cbDefaultFont->setFixedHeight(scaled(22, s));
    // The font list's least width; it widens to the name it shows when the rows are fitted.
    cbDefaultFont->setMinimumWidth(scaled(120, s));
    wLineDefaultColor->setFixedSize(scaled(25, s), scaled(25, s));
    widgetPipette2->setFixedSize(scaled(25, s), scaled(25, s));
    sliderDefaultLineThickness->setFixedSize(scaled(160, s), scaled(28, s));
    sliderFillTransparency->setMinimumSize(scaled(150, s), scaled(28, s));
    sliderUiScale->setMinimumSize(scaled(160, s), scaled(28, s));

    // Widgets without a design size of their own are scaled from the form's sizes each time,
    // not from what the last scale left: a scale that falls back would otherwise keep sizes
    // the window's room had squeezed or stretched. Only the widgets themselves: the parts of a
    // control (a slider's knob, a spin box's field) are placed by the control when it is
    // resized, and scaled again after it they would stay too large for it.
    QList<QWidget *> relative = {menuWidget,        sbAutoSaveInterval, sbUndoLevels,
                                 wFillDefaultColor, widgetPipette1,     widgetUiScale,
                                 sbSceneZoomFactor, leLibreOfficePath,  wLibreOfficeSearch};
    for (QWidget *control : qAsConst(screenShareControls))
        relative.append(control);
    for (QWidget *widget : qAsConst(relative)) {
        const auto form = formSizes.constFind(widget);
        if (form == formSizes.cend()) {
            formSizes.insert(widget,
                             {widget->size(), widget->minimumSize(), widget->maximumSize()});
            continue;
        }
        widget->setMinimumSize(form->minimum);
        widget->setMaximumSize(form->maximum);
        widget->resize(form->size);
    }
    if (s != 1.0) {
        for (QWidget *widget : qAsConst(relative))
            scaleWidget(widget, s);
    }
    // The captioned buttons take their design size at the scale, in their captions' size at
    // it. A size given anew also drops the width a caption kept from the last scale's larger
    // text, which every later layout of the caption would otherwise take back.
    const int smallPixels = qMax(1, scaled(kSmallPixels, s));
    for (CustomWidget *page : pageButtons()) {
        page->setTextPixelSize(smallPixels);
        page->setMinMaxSize(
                QSize(scaled(kPageButtonSize.width(), s), scaled(kPageButtonSize.height(), s)));
    }
    for (CustomWidget *pen : penButtons())
        pen->setMinMaxSize(
                QSize(scaled(kPenButtonSize.width(), s), scaled(kPenButtonSize.height(), s)));

    // The boxes take one line's height at the scale, from which their captions take their
    // size; a wrapped caption makes its box taller again from there.
    const int boxHeight = qMax(1, scaled(kOptionBoxHeight, s));
    checkAutoSave->setFixedHeight(boxHeight);
    for (CustomCheckBox *box : optionBoxes()) {
        if (box != checkDisableWarnings)
            box->setFixedHeight(boxHeight);
    }

    // The page's captions take the scale's size. A list, a slider and an option box size their
    // own texts from their heights when resized, which a page font set after it would undo.
    for (QLabel *label : pageSettings->findChildren<QLabel *>()) {
        if (pageCaption(label, pageSettings))
            label->setFont(labelFont);
    }
    leLibreOfficePath->setFont(labelFont);
    for (QLabel *label : qAsConst(screenShareLabels))
        label->setFont(labelFont);
    for (QWidget *control : qAsConst(screenShareControls))
        control->setFont(labelFont);
    resetScreenShareButton->setTextPixelSize(smallPixels);
    for (QWidget *spin :
         {static_cast<QWidget *>(sbAutoSaveInterval), static_cast<QWidget *>(sbUndoLevels),
          static_cast<QWidget *>(sbSceneZoomFactor)}) {
        QFont font = spin->font();
        font.setPixelSize(smallPixels);
        spin->setFont(font);
    }

    {
        const QSignalBlocker blocker(sliderUiScale);
        sliderUiScale->setValue(int(s * 10));
    }

    for (CustomWidget *button : {cancelButton, okButton}) {
        button->setFixedSize(scaled(105, s), scaled(33, s));
        button->setTextPixelSize(smallPixels);
    }
    buttonBox->setFixedSize(2 * scaled(105, s) + 12 + 2, scaled(33, s));
    // The page scrolls above the buttons, never under them.
    mainLayout->setContentsMargins(2, 2, 2, buttonBox->height() + scaled(22, s) + scaled(8, s));
    placeButtonBox();

    for (CustomWidget *pen : penButtons())
        fitButtonText(pen);
    update();

    if (isVisible())
        fitToArea(true);
    const QMargins margins = mainLayout->contentsMargins();
    scrollAreaWidget->setMaximumWidth(width() - margins.left() - margins.right());
    QMargins pageMargins = pageSettingsGridLayout->contentsMargins();
    pageMargins.setBottom(scaled(10, s));
    pageSettingsGridLayout->setContentsMargins(pageMargins);
    fitOptionColumns();
}

void ApplicationSettingsWidget::setAreaProvider(AreaProvider provider)
{
    areaProvider = std::move(provider);
}

QRect ApplicationSettingsWidget::placementArea() const
{
    const QRect area = areaProvider ? areaProvider() : QRect();
    return area.isValid() ? area : Settings::instance()->currentScreenAvailableGeometry();
}

void ApplicationSettingsWidget::fitToArea(bool centre)
{
    const double s = Settings::instance()->uiScale;
    const QRect area = placementArea();
    QSize size(scaled(kDesignWidth, s), scaled(kDesignHeight, s));
    if (area.isValid())
        size = size.boundedTo(area.size());
    setFixedSize(size);
    if (!area.isValid() || (!centre && area.contains(geometry())))
        return;
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void ApplicationSettingsWidget::fitOptionColumns()
{
    if (fitting)
        return;
    const QScopedValueRollback<bool> guard(fitting, true);
    QList<CustomCheckBox *> boxes = optionBoxes();
    boxes.removeAll(checkDisableWarnings);
    const int available = pageRoom();
    const int spacing = gridLayoutOptions->horizontalSpacing();
    int columns = 3;
    for (; columns > 1; --columns) {
        const int rows = (boxes.size() + columns - 1) / columns;
        int total = spacing * (columns - 1);
        for (int column = 0; column < columns; ++column) {
            int widest = 0;
            for (int n = column * rows; n < qMin(boxes.size(), (column + 1) * rows); ++n)
                widest = qMax(widest, boxes.at(n)->wholeTextWidth());
            total += widest;
        }
        if (total <= available)
            break;
    }
    const int rows = (boxes.size() + columns - 1) / columns;
    for (int n = 0; n < boxes.size(); ++n) {
        CustomCheckBox *box = boxes.at(n);
        // Whole captions on one line where one column holds them; else they wrap.
        box->setMinimumWidth(qMin(box->wholeTextWidth(), available));
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        if (columns == optionColumns)
            continue;
        gridLayoutOptions->removeWidget(box);
        gridLayoutOptions->addWidget(box, n % rows, n / rows);
    }
    optionColumns = columns;
    // Decided once the option boxes have their widths, as they count in the page's width.
    fitCaptionRows(available);
}

int ApplicationSettingsWidget::pageRoom() const
{
    const QMargins outer = mainLayout->contentsMargins();
    const QMargins scrolling = scrollLayout->contentsMargins();
    const QMargins page = pageSettingsGridLayout->contentsMargins();
    // The scroll bar may take its room at the side.
    return width() - outer.left() - outer.right() - scrolling.left() - scrolling.right()
           - page.left() - page.right() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int ApplicationSettingsWidget::pageNeeds() const
{
    settleLayouts(pageSettings);
    const QMargins margins = pageSettingsGridLayout->contentsMargins();
    return pageSettings->minimumSizeHint().width() - margins.left() - margins.right();
}

void ApplicationSettingsWidget::fitSaveRow(int available)
{
    int needed = saveLayout->contentsMargins().left() + saveLayout->contentsMargins().right();
    for (QWidget *widget :
         {static_cast<QWidget *>(checkAutoSave), static_cast<QWidget *>(labelInterval),
          static_cast<QWidget *>(sbAutoSaveInterval), static_cast<QWidget *>(labelMin),
          undoLevelsWidget})
        needed += qMax(widget->minimumWidth(), widget->minimumSizeHint().width())
                  + saveLayout->horizontalSpacing();
    const bool twoRows = needed > available;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    saveLayout->getItemPosition(saveLayout->indexOf(undoLevelsWidget), &row, &column, &rowSpan,
                                &columnSpan);
    if (twoRows == (row == 1))
        return;
    saveLayout->removeWidget(undoLevelsWidget);
    if (twoRows)
        saveLayout->addWidget(undoLevelsWidget, 1, 0, 1, 5);
    else
        saveLayout->addWidget(undoLevelsWidget, 0, 5);
}

void ApplicationSettingsWidget::fitPenRow(int available)
{
    const QList<CustomWidget *> pens = penButtons();
    const int spacing = penRows[0]->spacing();
    // The pen editor's grid takes its margins around the rows.
    const QMargins frame = pens.constFirst()->parentWidget()->layout()->contentsMargins();
    int widest = 0;
    for (CustomWidget *pen : pens)
        widest = qMax(widest, qMax(pen->minimumWidth(), pen->minimumSizeHint().width()));
    int rows = 1;
    int perRow = pens.size();
    for (; rows < int(penRows.size()); ++rows) {
        perRow = (pens.size() + rows - 1) / rows;
        if (frame.left() + frame.right() + perRow * widest + spacing * (perRow - 1) <= available)
            break;
    }
    perRow = (pens.size() + rows - 1) / rows;
    if (rows == penRowsUsed)
        return;
    for (CustomWidget *pen : pens) {
        for (QHBoxLayout *row : penRows)
            row->removeWidget(pen);
    }
    for (int i = 0; i < pens.size(); ++i) {
        QHBoxLayout *to = penRows[i / perRow];
        to->insertWidget(to->count() - 1, pens.at(i));
    }
    penRowsUsed = rows;
}

void ApplicationSettingsWidget::fitCaptionRows(int available)
{
    // Captions stay on one line and rows whole while the page fits; only a page too wide for
    // the window wraps its captions and breaks its rows.
    for (QLabel *label : qAsConst(wrappingLabels))
        label->setWordWrap(false);
    fitListWidths(QWIDGETSIZE_MAX);
    // The font list is as wide as the name it shows, where the page has room for it.
    cbDefaultFont->setMinimumWidth(
            qMin(available, qMax(scaled(120, Settings::instance()->uiScale),
                                 cbDefaultFont->layout()->minimumSize().width())));
    fitLanguageRow(available);
    fitSaveRow(QWIDGETSIZE_MAX);
    fitKeyboardRow(QWIDGETSIZE_MAX);
    fitPenRow(QWIDGETSIZE_MAX);
    fitNarrowRows(QWIDGETSIZE_MAX);
    fitPageButtons();
    fittedPageWidth = pageNeeds();
    if (fittedPageWidth <= available)
        return;
    for (QLabel *label : qAsConst(wrappingLabels))
        label->setWordWrap(true);
    fitListWidths(available);
    fitLanguageRow(available);
    fitSaveRow(available);
    fitKeyboardRow(available);
    fitPenRow(available);
    fitNarrowRows(available);
    fittedPageWidth = pageNeeds();
}

void ApplicationSettingsWidget::fitListWidths(int available)
{
    for (auto list = listWidths.constBegin(); list != listWidths.constEnd(); ++list)
        list.key()->setFixedWidth(qMin(list.value(), available));
}

void ApplicationSettingsWidget::fitNarrowRows(int available)
{
    const auto placeIn = [](const NarrowPlace &place, bool narrow) {
        auto *grid = qobject_cast<QGridLayout *>(place.row->layout());
        const std::array<int, 4> &at = narrow ? place.narrow : place.wide;
        std::array<int, 4> now{};
        grid->getItemPosition(grid->indexOf(place.item), &now[0], &now[1], &now[2], &now[3]);
        if (now == at)
            return;
        grid->removeWidget(place.item);
        grid->addWidget(place.item, at[0], at[1], at[2], at[3]);
    };
    QList<QWidget *> tooWide;
    for (const NarrowPlace &place : qAsConst(narrowRows))
        placeIn(place, false);
    if (available < QWIDGETSIZE_MAX)
        settleLayouts(pageSettings);
    for (const NarrowPlace &place : qAsConst(narrowRows)) {
        if (available < QWIDGETSIZE_MAX && !tooWide.contains(place.row)
            && place.row->minimumSizeHint().width() > available)
            tooWide.append(place.row);
    }
    for (const NarrowPlace &place : qAsConst(narrowRows)) {
        if (tooWide.contains(place.row))
            placeIn(place, true);
    }
}

void ApplicationSettingsWidget::fitPageButtons()
{
    const QList<CustomWidget *> buttons = pageButtons();
    auto *row = menuWidget->layout();
    const QMargins margins = row->contentsMargins();
    int shown = 0;
    for (CustomWidget *button : buttons)
        shown += button->isHidden() ? 0 : 1;
    if (shown == 0)
        return;
    const QMargins outer = mainLayout->contentsMargins();
    const int room = width() - outer.left() - outer.right() - margins.left() - margins.right()
                     - row->spacing() * (shown - 1);
    const int design = scaled(kPageButtonSize.width(), Settings::instance()->uiScale);
    const int each = qMin(design, room / shown);
    for (CustomWidget *button : buttons) {
        // The width given last, before a caption wider than it widened the button.
        const int given = button->savedWidths().value(QStringLiteral("maximumWidth"),
                                                      button->maximumWidth());
        if (given == each && button->minimumWidth() >= each)
            continue;
        // Given as the button's own width, which a caption that fits no longer takes back.
        button->setMinMaxWidth(each);
    }
}

void ApplicationSettingsWidget::fitLanguageRow(int available)
{
    // The speech lists stand beside the language list, or below it where the row is too wide.
    auto *row = qobject_cast<QGridLayout *>(wSpeechControl->parentWidget()->layout());
    if (!row)
        return;
    const int needed = qMax(labelLanguage->minimumSizeHint().width(), cbLanguage->minimumWidth())
                       + row->horizontalSpacing() + wSpeechControl->minimumSizeHint().width();
    const bool below = !wSpeechControl->isHidden() && needed > available;
    const bool isBelow = row->itemAtPosition(3, 0) != nullptr;
    if (below != isBelow) {
        row->removeWidget(wSpeechControl);
        if (below)
            row->addWidget(wSpeechControl, 3, 0, 1, 2);
        else
            row->addWidget(wSpeechControl, 0, 1, 2, 1);
    }
    // Still too wide below it, the speech rate goes under the voice.
    auto *speech = qobject_cast<QGridLayout *>(wSpeechControl->layout());
    const int pair
            = qMax(labelVoice->minimumSizeHint().width(), cbSpeechVoices->minimumWidth())
              + speech->horizontalSpacing()
              + qMax(labelSpeechRate->minimumSizeHint().width(), cbSpeechRate->minimumWidth());
    const bool stacked = below && pair > available;
    if (stacked == (speech->itemAtPosition(3, 0) != nullptr))
        return;
    speech->removeWidget(labelSpeechRate);
    speech->removeWidget(cbSpeechRate);
    speech->addWidget(labelSpeechRate, stacked ? 2 : 0, stacked ? 0 : 1);
    speech->addWidget(cbSpeechRate, stacked ? 3 : 1, stacked ? 0 : 1);
}

void ApplicationSettingsWidget::fitKeyboardRow(int available)
{
    const int spacing = keyboardRow->horizontalSpacing();
    const int needed = labelKeyboard->minimumSizeHint().width() + cbKeyboard->minimumWidth()
                       + labelDisplay->minimumSizeHint().width() + cbDisplay->minimumWidth()
                       + 4 * spacing;
    const bool stacked = needed > available;
    // Stacked and still too wide, the display's caption and list go under the keyboard's.
    const int pairs = qMax(labelKeyboard->minimumSizeHint().width(), cbKeyboard->minimumWidth())
                      + qMax(labelDisplay->minimumSizeHint().width(), cbDisplay->minimumWidth())
                      + 3 * spacing;
    const bool oneColumn = stacked && pairs > available;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    keyboardRow->getItemPosition(keyboardRow->indexOf(cbDisplay), &row, &column, &rowSpan,
                                 &columnSpan);
    const int displayRow = oneColumn ? 3 : stacked ? 1 : 0;
    if (row == displayRow && (keyboardRow->itemAtPosition(1, 0) != nullptr) == stacked)
        return;
    for (QWidget *widget :
         {static_cast<QWidget *>(labelKeyboard), static_cast<QWidget *>(cbKeyboard),
          static_cast<QWidget *>(labelDisplay), static_cast<QWidget *>(cbDisplay)})
        keyboardRow->removeWidget(widget);
    keyboardRow->addWidget(labelKeyboard, 0, 0);
    keyboardRow->addWidget(cbKeyboard, stacked ? 1 : 0, stacked ? 0 : 1);
    keyboardRow->addWidget(labelDisplay, oneColumn ? 2 : 0, oneColumn ? 0 : 3);
    keyboardRow->addWidget(cbDisplay, displayRow, oneColumn ? 0 : stacked ? 3 : 4);
}

void ApplicationSettingsWidget::placeButtonBox()
{
    const double s = Settings::instance()->uiScale;
    buttonBox->move(width() - buttonBox->width() - scaled(32, s),
                    height() - buttonBox->height() - scaled(22, s));
    buttonBox->raise();
}

void ApplicationSettingsWidget::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    if (!buttonBox)
        return;
    placeButtonBox();
    fitOptionColumns();
}

void ApplicationSettingsWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves as Cancel does, the values shown put back.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        closeWidget();
        return;
    }
    CustomWidget::keyPressEvent(event);
}

void ApplicationSettingsWidget::showEvent(QShowEvent *event)
{
    CustomWidget::showEvent(event);
    // The bar may have moved or the screen changed since the last time.
    fitToArea(!placedOnce);
    placedOnce = true;
    // The texts may have changed while it was hidden; the rows fit the width again.
    fitOptionColumns();
}

bool ApplicationSettingsWidget::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        refitIfStale();
    return CustomWidget::event(event);
}

bool ApplicationSettingsWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Whatever changed inside the page (a text, a list that came, a control shown), it asks for
    // a new layout.
    if (watched == pageSettings && event->type() == QEvent::LayoutRequest)
        refitIfStale();
    return CustomWidget::eventFilter(watched, event);
}

void ApplicationSettingsWidget::refitIfStale()
{
    if (!buttonBox || fitting)
        return;
    // Option captions take their size from their box's height once the rows are laid out.
    const int available = pageRoom();
    bool stale = false;
    for (CustomCheckBox *box : optionBoxes()) {
        if (box != checkDisableWarnings
            && box->minimumWidth() != qMin(box->wholeTextWidth(), available))
            stale = true;
    }
    stale = stale
            || cbDefaultFont->minimumWidth()
                       < qMin(available, cbDefaultFont->layout()->minimumSize().width());
    // A page grown wider than the window lays its rows out again; one the last fitting left as
    // wide as it is now is left alone, so that fitting does not call itself.
    const int needs = pageNeeds();
    if (stale || (needs > available && needs != fittedPageWidth))
        fitOptionColumns();
}

void ApplicationSettingsWidget::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !buttonBox)
        return;
    {
        const QSignalBlocker blocker(cbLanguage);
        retranslateForm();
        translateControls();
        cbLanguage->setCurrentIndex(Settings::instance()->Language);
    }
    {
        // A screen without a name of its own is named in the language ("Screen 1").
        const QSignalBlocker blocker(cbDisplay);
        cbDisplay->setItemTexts(ScreenDetection::instance()->screenNames());
    }
    buttonPageSettings->setText(tr("Settings"), Qt::AlignCenter);
    buttonPageUpdate->setText(tr("Update"), Qt::AlignCenter);
    buttonPageLibrary->setText(tr("Library"), Qt::AlignCenter);
    buttonPageTheme->setText(tr("Theme"), Qt::AlignCenter);
    cancelButton->setText(tr("Cancel"), Qt::AlignCenter);
    if (currentToolButton && penToolSettings.contains(currentToolButton))
        labelDrawingProperties->setText(
                tr("Default drawing properties for") + QStringLiteral(": <b>")
                + shownToolName(penToolSettings.value(currentToolButton).name)
                + QStringLiteral("</b>"));
    // Re-reading the slider keeps the shown record in step; it is no new edit.
    if (currentToolButton && penToolSettings.contains(currentToolButton))
        penToolSettings[currentToolButton].pen.setWidth(sliderDefaultLineThickness->value());
    sliderFillTransparencyUpdated(sliderFillTransparency->value());
    // The new captions may be longer: the rows fit the width again, and once more after the
    // parts that translate themselves (they hear of the language after this window) have.
    fitOptionColumns();
    QTimer::singleShot(0, this, [this] { fitOptionColumns(); });
}

#include "moc_applicationsettingswidget.cpp"
