/*
 * Runs a bar of tool buttons and parameter controls, together with the pickers, colour strip and
 * dialogs that belong to it. addTool and addParam fill the bar and create those helpers on demand
 * as children of the bar's parent. A changed width, colour, alpha or texture is written to the
 * record of m_currentTool in m_toolParams and handed on to m_toolSelection. setDialogGeometry
 * drives the layout: it wraps the items of a docked bar onto lines, then places the strips from
 * the bar's new geometry.
 */
#include "customtooldialog.h"

#include "core/settings.h"
#include "ui/touch/customtexturedialog.h"
#include "ui/touch/customtoolcheckerbutton.h"
#include "ui/touch/customtoolsizewidget.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialogsize.h"
#include "ui/touch/moderndialogtransparency.h"
#include "widgets/base/barfit.h"
#include "widgets/base/cachedpixmap.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>

#include <algorithm>

namespace {
// The layout margin is used in plain pixels, while the side, button, slider and strip lengths
// below are multiplied by uiScale(). lineOfItems() subtracts this margin unscaled, so both uses
// have to change together.
constexpr int kLayoutMargin = 5;
constexpr int kEmptySide = 60;
constexpr double kCaptionGrowth = 1.289;
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 50;
constexpr int kSliderLength = 150;
constexpr double kCaptionHeightFactor = 0.22;
constexpr int kCaptionPadding = 2;
constexpr double kCaptionMarginFactor = 0.08;
constexpr double kColorBoxScale = 0.6;
constexpr int kColorLineThickness = 35;
constexpr int kPickerThickness = 50;
const QColor kBackground(246, 246, 246, 255);
const QString kButtonThemeObject = QStringLiteral("ToolDialogButton");

// The setting is read on each call, so the next layout pass picks up a changed scale without any
// cached value to refresh.
double uiScale()
{
    return Settings::instance()->uiScale;
}

} // namespace

// Sets the caption's font size and bottom margin on the button, but only returns the width it
// needs; applying that width is up to the caller. At a height of 50 the caption asks for int(50 *
// 0.22) = 11 pixels, unless the reading size is larger, and gets a bottom margin of 4.
int CustomToolDialog::sizeCaption(CustomWidget *button, const QString &text, int width, int height)
{
    const int pixelSize = qMax(BarFit::readingPixelSize(), int(height * kCaptionHeightFactor));
    // The text is measured with the button's own font at the pixel size set on the button;
    // measuring at another size would give a width that does not match what is drawn.
    QFont font = button->getTextFont();
    font.setPixelSize(pixelSize);
    button->setTextPixelSize(pixelSize);
    button->setTextWordWrap(false);
    button->setTextMarginBottom(int(height * kCaptionMarginFactor));
    // A caption longer than the button at the reading size widens it rather than being cut.
    const int needed
            = QFontMetrics(font).horizontalAdvance(text) + 2 * BarFit::scaled(kCaptionPadding);
    // If the scaled padding is 2, a caption 90 pixels long needs 94, so a button 73 pixels wide
    // grows to 94; a caption of 40 leaves it at 73.
    return qMax(width, needed);
}

// A null tools falls back to the shared ToolSelection instance. A docked bar does not hide by
// itself; a free one does.
CustomToolDialog::CustomToolDialog(QWidget *parent, bool docked, ToolSelection *tools)
    : CustomWidget(parent)
    , m_docked(docked)
    , m_toolSelection(tools ? tools : ToolSelection::instance())
{
    Settings *settings = Settings::instance();
    m_menuPosition = static_cast<ModernMenuPos>(settings->modernMenuPos);
    hide();
    if (!docked)
        setAutoHide(true);
    setBackgroundColor(kBackground);
    setAnimationType(OPACITY);

    // At scale 1 an empty bar is 60 pixels square, or int(60 * 1.289) = 77 when buttons carry
    // descriptions. appendToRow() widens it from there.
    int side = int(uiScale() * kEmptySide);
    if (settings->modernButtonsDescription)
        side = int(side * kCaptionGrowth);
    setMinMaxDimensions(side, side);

    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin);
    m_layout->setSpacing(0);

    m_typeSelector = new CustomToolCheckerButton(this);
    m_leftSpacer = new CustomWidget;
    m_leftSpacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_rightSpacer = new CustomWidget;
    m_rightSpacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // These three widgets stay in the grid for good. itemsInOrder() subtracts exactly 3 from the
    // layout's count to get the number of items, so another fixed widget here would need that
    // number changed too.
    m_layout->addWidget(m_leftSpacer, 0, 0);
    m_layout->addWidget(m_typeSelector, 0, 1);
    m_layout->addWidget(m_rightSpacer, 0, 2);
    m_typeSelector->hide();

    connect(this, &CustomWidget::visibleChanged, this, &CustomToolDialog::thisVisibleChanged);
    connect(settings, &Settings::menuColorToolTypeChanged, this,
            &CustomToolDialog::onMenuColorToolTypeChanged);
    connect(settings, &Settings::scaleUpdateRequest, this, &CustomToolDialog::updateScale);

    m_focusKeepers.append(this);
}

// Items -----------------------------------------------------------------------------------

void CustomToolDialog::appendToRow(QWidget *item)
{
    // With the right spacer taken out, the count covers the left spacer, the type selector and the
    // items so far, which makes it the next free column. The first item gets column 2 and the
    // spacer moves to column 3.
    m_layout->removeWidget(m_rightSpacer);
    const int column = m_layout->count();
    m_layout->addWidget(item, 0, column);
    m_layout->addWidget(m_rightSpacer, 0, column + 1);
    // The bar grows by the item's minimum width, so an item must have its dimensions set before it
    // is appended.
    setMinMaxDimensions(minimumWidth() + item->minimumWidth(), minimumHeight());
}

QString CustomToolDialog::translatedCaption(const char *text) const
{
    // metaObject() is virtual, so the translation context is the class name of the actual object:
    // a subclass with its own Q_OBJECT looks its captions up under its own name.
    return QCoreApplication::translate(metaObject()->className(), text);
}

void CustomToolDialog::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The captions are translated from their stored source texts, not from the text on the button,
    // which is already in the previous language.
    for (auto it = m_captionSources.cbegin(); it != m_captionSources.cend(); ++it) {
        CustomWidget *button = it.key();
        const QString text = translatedCaption(it.value());
        button->setText(text, Qt::AlignHCenter | Qt::AlignBottom);
        sizeCaption(button, text, button->minimumWidth(), button->minimumHeight());
    }
}

CustomWidget *CustomToolDialog::addItemButton(const QString &icon, const char *source)
{
    const QString text = translatedCaption(source);
    const int width = int(uiScale() * kButtonWidth);
    const int height = int(uiScale() * kButtonHeight);
    auto *button = new CustomWidget(this);
    button->setMinMaxDimensions(width, height);
    button->setIconPath(icon, QString(), Qt::IgnoreAspectRatio);
    // The caption's room is set here alone, from its width at the reading size.
    button->setElideText(true);
    button->setTextMargins(QMargins(0, 0, 0, 0));
    // The width is settled before appendToRow() runs, because that method adds the button's
    // minimum width to the bar.
    button->setMinMaxDimensions(sizeCaption(button, text, width, height), height);
    button->setText(text, Qt::AlignHCenter | Qt::AlignBottom);
    appendToRow(button);
    button->setThemeObject(kButtonThemeObject);
    // The untranslated source is kept for changeEvent(), which needs it to look the caption up in
    // a new language.
    m_captionSources.insert(button, source);
    return button;
}

// Adds a tool button and, for the first magic or texture pen, the picker that goes with it. The
// null checks keep a second button of the same tool from creating another picker.
CustomWidget *CustomToolDialog::addTool(const QString &icon, const char *text,
                                        ToolSelection::Tools tool)
{
    CustomWidget *button = addItemButton(icon, text);
    m_toolButtons.insert(button, tool);
    if (tool == ToolSelection::T_PEN_MAGIC && !m_magicPicker) {
        // The picker is a child of the bar's parent, not of the bar: it stands beside the bar, and
        // pickerRect() gives its place in the parent's coordinates. A child of the bar would be
        // clipped to it.
        m_magicPicker = new CustomTextureDialog(m_menuPosition, parentWidget());
        m_focusKeepers.append(m_magicPicker);
        m_magicPicker->loadMagicPens();
        connect(m_magicPicker, &CustomTextureDialog::pixmapChecked, this,
                &CustomToolDialog::onMagicPixmapChecked);
        connect(m_magicPicker, &CustomWidget::showAnimationEnded, this,
                &CustomToolDialog::showAnimationEnded);
    } else if (tool == ToolSelection::T_PEN_TEXTURE && !m_texturePicker) {
        m_texturePicker = new CustomTextureDialog(m_menuPosition, parentWidget());
        m_focusKeepers.append(m_texturePicker);
        m_texturePicker->loadTextures();
        connect(m_texturePicker, &CustomTextureDialog::pixmapChecked, this,
                &CustomToolDialog::onTexturePixmapChecked);
        connect(m_texturePicker, &CustomWidget::showAnimationEnded, this,
                &CustomToolDialog::showAnimationEnded);
    }
    connect(button, &CustomWidget::clicked, this, &CustomToolDialog::toolWidgetClicked);
    return button;
}

void CustomToolDialog::createColorLine()
{
    // One strip serves both line and fill colour, so addParam() may ask for it twice; the second
    // call must leave the first strip in place.
    if (m_colorLine)
        return;
    m_colorLine = new ModernDialogColorLine(m_menuPosition, parentWidget());
    m_focusKeepers.append(m_colorLine);
    connect(m_colorLine, &ModernDialogColorLine::fillColorChanged, this,
            &CustomToolDialog::onFillColorChanged);
    connect(m_colorLine, &ModernDialogColorLine::colorChanged, this,
            &CustomToolDialog::onColorChanged);
}

void CustomToolDialog::createLineColorBox()
{
    if (m_lineColorBox)
        return;
    m_lineColorBox = new ModernDialogColorBox(m_menuPosition, parentWidget());
    m_focusKeepers.append(m_lineColorBox);
    // This is a fixed factor for the box, not multiplied by uiScale() here.
    m_lineColorBox->setScale(kColorBoxScale);
    connect(m_lineColorBox, &ModernDialogColorBox::colorChanged, this,
            &CustomToolDialog::onColorChanged);
    connect(m_lineColorBox, &CustomWidget::visibleChanged, this,
            &CustomToolDialog::subdialogVisibleChanged);
    connect(m_lineColorBox, &CustomWidget::showAnimationEnded, this,
            &CustomToolDialog::showAnimationEnded);
}

void CustomToolDialog::createFillColorBox()
{
    if (m_fillColorBox)
        return;
    m_fillColorBox = new ModernDialogColorBox(m_menuPosition, parentWidget());
    m_focusKeepers.append(m_fillColorBox);
    m_fillColorBox->setScale(kColorBoxScale);
    connect(m_fillColorBox, &ModernDialogColorBox::colorChanged, this,
            &CustomToolDialog::onFillColorChanged);
    connect(m_fillColorBox, &CustomWidget::visibleChanged, this,
            &CustomToolDialog::subdialogVisibleChanged);
    connect(m_fillColorBox, &CustomWidget::showAnimationEnded, this,
            &CustomToolDialog::showAnimationEnded);
}

void CustomToolDialog::createSizeDialog()
{
    if (m_sizeDialog)
        return;
    m_sizeDialog = new ModernDialogSize(m_menuPosition, parentWidget());
    m_sizeDialog->setAutoHide(true);
    m_focusKeepers.append(m_sizeDialog);
    connect(m_sizeDialog, &ModernDialogSize::sizeChanged, this, &CustomToolDialog::onSizeChanged);
    // Qt calls the slots in the order they were connected: onSizeChanged() stores the width first,
    // then onDialogSizeValueChanged() brings the slider in the bar into line.
    connect(m_sizeDialog, &ModernDialogSize::sizeChanged, this,
            &CustomToolDialog::onDialogSizeValueChanged);
    connect(m_sizeDialog, &CustomWidget::showAnimationEnded, this,
            &CustomToolDialog::showAnimationEnded);
}

void CustomToolDialog::createTransparencyDialog()
{
    if (m_transparencyDialog)
        return;
    m_transparencyDialog = new ModernDialogTransparency(m_menuPosition, parentWidget());
    m_transparencyDialog->setAutoHide(true);
    m_focusKeepers.append(m_transparencyDialog);
    connect(m_transparencyDialog, &ModernDialogTransparency::transparencyChanged, this,
            &CustomToolDialog::onTransparencyChanged);
    // As with the size dialog, the second slot is there to move the slider when the value was
    // chosen in the dialog.
    connect(m_transparencyDialog, &ModernDialogTransparency::transparencyChanged, this,
            &CustomToolDialog::onDialogSizeValueChanged);
    connect(m_transparencyDialog, &CustomWidget::showAnimationEnded, this,
            &CustomToolDialog::showAnimationEnded);
}

// Adds the control for one parameter. Size and transparency become sliders with a dialog behind
// them and return early; colours and zoom become buttons; other values add nothing. The
// linedToolColors setting is read here, so it decides at set-up whether the colours get the shared
// strip or separate boxes.
void CustomToolDialog::addParam(const QString &icon, const char *text, ToolParam param)
{
    const bool lined = Settings::instance()->linedToolColors;
    const double s = uiScale();
    switch (param) {
    case TP_SIZE:
    case TP_TRANSPARENCY: {
        const bool size = param == TP_SIZE;
        auto *item = new CustomToolSizeWidget(this, size ? CustomToolSizeWidget::LineThickness
                                                         : CustomToolSizeWidget::Transparency);
        item->setMinMaxDimensions(int(s * kSliderLength), int(s * kButtonHeight));
        appendToRow(item);
        if (size) {
            m_sizeItem = item;
            connect(item, &CustomToolSizeWidget::sizeValueChanged, this,
                    &CustomToolDialog::onSizeChanged);
            createSizeDialog();
            connect(item, &CustomToolSizeWidget::showSizeDialogRequest, this,
                    &CustomToolDialog::showSizeDialog);
        } else {
            m_transparencyItem = item;
            connect(item, &CustomToolSizeWidget::sizeValueChanged, this,
                    &CustomToolDialog::onTransparencyChanged);
            createTransparencyDialog();
            connect(item, &CustomToolSizeWidget::showSizeDialogRequest, this,
                    &CustomToolDialog::showTransparencyDialog);
        }
        return;
    }
    case TP_LINE_COLOR:
        if (lined)
            createColorLine();
        else
            createLineColorBox();
        break;
    case TP_FILL_COLOR:
        if (lined) {
            createColorLine();
            // The strip may already exist from the line colour, or be made here first; in both
            // cases its fill part has to be switched on.
            m_colorLine->setFillColorVisible(true);
        } else {
            createFillColorBox();
        }
        break;
    case TP_ZOOM_IN:
    case TP_ZOOM_OUT:
        break;
    default:
        return;
    }

    CustomWidget *button = addItemButton(icon, text);
    m_paramButtons.insert(button, param);
    connect(button, &CustomWidget::pressed, this, &CustomToolDialog::paramWidgetClicked);
    if (param == TP_LINE_COLOR)
        m_lineColorButton = button;
    else if (param == TP_FILL_COLOR)
        m_fillColorButton = button;
    // With the strip in use the colour buttons are not shown, but they are still created and
    // registered, so paramButton() finds them and they count as items of the layout.
    if (lined && (param == TP_LINE_COLOR || param == TP_FILL_COLOR))
        button->hide();
}

CustomWidget *CustomToolDialog::toolButton(ToolSelection::Tools tool) const
{
    // The map is keyed by button, as toolWidgetClicked() looks up sender() in it, so finding a
    // button by tool means a walk over the entries. The cast holds because addTool() inserts
    // CustomWidget pointers. Callers must expect null for a tool without a button.
    for (auto it = m_toolButtons.cbegin(); it != m_toolButtons.cend(); ++it) {
        if (it.value() == tool)
            return static_cast<CustomWidget *>(it.key());
    }
    return nullptr;
}

CustomWidget *CustomToolDialog::paramButton(ToolParam param) const
{
    for (auto it = m_paramButtons.cbegin(); it != m_paramButtons.cend(); ++it) {
        if (it.value() == param)
            return static_cast<CustomWidget *>(it.key());
    }
    return nullptr;
}

// Set-up for the tools panel ---------------------------------------------------------------

void CustomToolDialog::setToolParamsMap(const QMap<int, ToolSelection::ToolParams> &params)
{
    // The keys have to follow paramKey(): the tool itself for pens, the group for other tools. An
    // entry under a single non-pen tool would be found first by getToolParams() and hide the
    // changes that storeAndApply() writes under the group.
    m_toolParams = params;
}

void CustomToolDialog::setToolSelection(ToolSelection *toolSelection)
{
    m_toolSelection = toolSelection;
}

void CustomToolDialog::setMenuPosition(ModernMenuPos position)
{
    // Only helpers that exist by now are told; those created later receive m_menuPosition in their
    // constructor. Nothing is moved here, so the new edge takes effect on the layout with the next
    // setDialogGeometry().
    m_menuPosition = position;
    if (m_sizeDialog)
        m_sizeDialog->setMenuPosition(position);
    if (m_lineColorBox)
        m_lineColorBox->menuPosition = position;
    if (m_fillColorBox)
        m_fillColorBox->menuPosition = position;
    if (m_colorLine)
        m_colorLine->menuPosition = position;
    if (m_transparencyDialog)
        m_transparencyDialog->setMenuPosition(position);
    if (m_texturePicker)
        m_texturePicker->setMenuPosition(position);
    if (m_magicPicker)
        m_magicPicker->setMenuPosition(position);
}

void CustomToolDialog::setDialogGeometry(const QRect &rect)
{
    // The geometry has to be set first, since moveDialogColorLine() and pickerRect() both work
    // from geometry() and would otherwise place the strips beside the bar's old position.
    setGeometry(rect);
    if (m_docked)
        fitItemsToLength(isHorizontalMenuPos(m_menuPosition) ? rect.width() : rect.height());
    moveDialogColorLine();
    const QRect strip = pickerRect();
    if (!strip.isValid())
        return;
    if (m_texturePicker)
        m_texturePicker->setGeometry(strip);
    if (m_magicPicker)
        m_magicPicker->setGeometry(strip);
}

// The order is cached because placeOnLines() moves hidden items behind the shown ones when it
// wraps, after which the grid no longer tells the original order. The cache holds as long as its
// size matches the number of items in the layout; appending an item makes the two differ and
// forces a new reading.
QList<QWidget *> CustomToolDialog::itemsInOrder() const
{
    // The order the items were added in, read from the layout while they stand on one line.
    if (m_itemOrder.size() == m_layout->count() - 3)
        return m_itemOrder;
    const bool vertical = m_wrapVertical;
    QList<QPair<QPair<int, int>, QWidget *>> placed;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *widget = m_layout->itemAt(i)->widget();
        if (!widget || widget == m_leftSpacer || widget == m_rightSpacer
            || widget == static_cast<QWidget *>(m_typeSelector))
            continue;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        m_layout->getItemPosition(i, &row, &column, &rows, &columns);
        // The pair is put as line first, then place along the line. In a vertical bar an item at
        // row 3, column 1 becomes (1, 3) and sorts after everything in column 0.
        placed.append({vertical ? qMakePair(column, row) : qMakePair(row, column), widget});
    }
    std::sort(placed.begin(), placed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    m_itemOrder.clear();
    for (const auto &entry : placed)
        m_itemOrder.append(entry.second);
    return m_itemOrder;
}

// Gives each item the number of the line it falls on, in the same order as items. At scale 1, in a
// horizontal bar of 400 pixels with the type selector hidden, the room is 390; five buttons of 73
// take 365, and a sixth would reach 438, so the result is 0, 0, 0, 0, 0, 1.
QList<int> CustomToolDialog::lineOfItems(const QList<QWidget *> &items, int length) const
{
    const bool vertical = !isHorizontalMenuPos(m_menuPosition);
    const double s = uiScale();
    const int buttonLength = vertical ? int(kButtonHeight * s) : int(kButtonWidth * s);
    int fixed = 0;
    if (!m_typeSelector->isHidden())
        fixed = vertical ? m_typeSelector->minimumHeight() : m_typeSelector->minimumWidth();
    // The selector's length is taken off every line, not just the first, because placeOnLines()
    // starts each line at the cell after it.
    const int room = length - 2 * kLayoutMargin - fixed;
    QList<int> lines;
    int line = 0;
    int along = 0;
    for (QWidget *item : items) {
        // Hidden items take no length but still get a line number, so that the result matches
        // items index by index.
        const int itemLength = item->isHidden() ? 0 : cellsOf(item) * buttonLength;
        // The test for along > 0 lets an item longer than the whole room stay at the start of a
        // line; without it such an item would leave an empty line before it.
        if (along > 0 && along + itemLength > room) {
            ++line;
            along = 0;
        }
        along += itemLength;
        lines.append(line);
    }
    return lines;
}

// Counts the grid cells an item spans along the bar. The scale cancels out for a slider, so the
// plain constants do: 150 / 73 gives 2 cells in a row and 150 / 50 gives 3 in a column.
int CustomToolDialog::cellsOf(QWidget *item) const
{
    const bool vertical = !isHorizontalMenuPos(m_menuPosition);
    if (!qobject_cast<CustomToolSizeWidget *>(item)) {
        // A button widened for its caption takes as many cells as it reaches into.
        if (vertical)
            return 1;
        const int cell = int(kButtonWidth * uiScale());
        // This is a division rounded up: with cells of 73 pixels, a button of 73 takes 1 cell and
        // one of 94 takes (94 + 72) / 73 = 2.
        return qMax(1, (item->minimumWidth() + cell - 1) / cell);
    }
    // A slider takes the cells of as many buttons as its length comes nearest to, so that
    // the lines share one grid of button-sized cells.
    return qMax(1, qRound(double(kSliderLength) / (vertical ? kButtonHeight : kButtonWidth)));
}

int CustomToolDialog::bandLines(int length) const
{
    // Line numbers never decrease along the list, so the last one plus 1 is the number of lines.
    // An empty bar still counts as one line, and nothing is moved in the grid.
    const QList<int> lines = lineOfItems(itemsInOrder(), length);
    return lines.isEmpty() ? 1 : lines.last() + 1;
}

int CustomToolDialog::widestItem() const
{
    // Sliders are left out, so the result speaks for buttons alone; it is 0 when no button is
    // shown.
    int widest = 0;
    for (QWidget *item : itemsInOrder()) {
        if (!item->isHidden() && !qobject_cast<CustomToolSizeWidget *>(item))
            widest = qMax(widest, item->minimumWidth());
    }
    return widest;
}

void CustomToolDialog::placeOnLines(const QList<QWidget *> &items, const QList<int> &lines,
                                    bool vertical)
{
    // Everything leaves the grid before anything is placed, so no widget is still in an old cell
    // that a new span would cover.
    for (QWidget *widget : items)
        m_layout->removeWidget(widget);
    m_layout->removeWidget(m_leftSpacer);
    m_layout->removeWidget(m_typeSelector);
    m_layout->removeWidget(m_rightSpacer);
    const auto place = [this, vertical](QWidget *widget, int line, int along, int cells = 1) {
        if (vertical)
            m_layout->addWidget(widget, along, line, cells, 1, Qt::AlignHCenter);
        else
            m_layout->addWidget(widget, line, along, 1, cells, Qt::AlignVCenter);
    };
    place(m_leftSpacer, 0, 0);
    place(m_typeSelector, 0, 1);
    // Cells 0 and 1 belong to the left spacer and the type selector, so items start at 2 on each
    // line.
    int along = 2;
    int longest = 2;
    const bool wrapped = !lines.isEmpty() && lines.last() > 0;
    int line = 0;
    for (int i = 0; i < items.size(); ++i) {
        QWidget *item = items.at(i);
        // On one line every item has a cell of its own, as the turn between edges expects;
        // on more, hidden items (another type's tools) take no cell of the shown ones.
        if (wrapped && item->isHidden())
            continue;
        if (lines.at(i) != line) {
            line = lines.at(i);
            along = 2;
        }
        const int cells = wrapped ? cellsOf(item) : 1;
        place(item, line, along, cells);
        along += cells;
        longest = qMax(longest, along);
    }
    if (wrapped) {
        // Hidden items are put behind the last shown one instead of being left out: they must
        // remain in the layout, or its count would no longer match the cached order in
        // itemsInOrder().
        for (QWidget *item : items) {
            if (item->isHidden())
                place(item, line, along++);
        }
        longest = qMax(longest, along);
    }
    place(m_rightSpacer, 0, longest);
    // The direction is recorded for itemsInOrder(), which needs it to read the cells the right way
    // round.
    m_wrapVertical = vertical;
}

void CustomToolDialog::fitItemsToLength(int length)
{
    const bool vertical = !isHorizontalMenuPos(m_menuPosition);
    const double s = uiScale();
    const int buttonWidth = int(kButtonWidth * s);
    const int buttonHeight = int(kButtonHeight * s);
    const int sliderLength = int(kSliderLength * s);
    // Every item keeps its full size; a band longer than the window (a small screen, a large
    // scale) wraps its items onto more lines instead.
    const QList<QWidget *> items = itemsInOrder();
    // Sizes are computed from the base dimensions each time, not from the current ones, so a
    // button widened for a long caption can become narrow again. This pass must come before
    // lineOfItems(), which reads the new minimum widths through cellsOf().
    for (QWidget *item : items) {
        if (auto *slider = qobject_cast<CustomToolSizeWidget *>(item)) {
            if (vertical)
                slider->setMinMaxDimensions(buttonWidth, sliderLength);
            else
                slider->setMinMaxDimensions(sliderLength, buttonHeight);
            continue;
        }
        auto *button = qobject_cast<CustomWidget *>(item);
        if (!button)
            continue;
        button->setMinMaxDimensions(sizeCaption(button, button->text(), buttonWidth, buttonHeight),
                                    buttonHeight);
    }
    placeOnLines(items, lineOfItems(items, length), vertical);
}

int CustomToolDialog::heightWithColorLine() const
{
    // The strip adds to the height when it lies above or below the bar; widthWithColorLine() is
    // the counterpart for a bar at the left or right edge.
    if (m_colorLine && m_colorLine->isVisible())
        return height() + m_colorLine->height();
    return height();
}

int CustomToolDialog::widthWithColorLine() const
{
    if (m_colorLine && m_colorLine->isVisible())
        return width() + m_colorLine->width();
    return width();
}

// Tools and parameters ----------------------------------------------------------------------

int CustomToolDialog::paramKey(ToolSelection::Tools tool)
{
    // Each pen keeps a record of its own, while the tools of another group share one: a width set
    // for one of them applies to the whole group.
    const ToolSelection::Tools group = ToolSelection::toolGroup(tool);
    return group == ToolSelection::T_PEN ? int(tool) : int(group);
}

ToolSelection::ToolParams CustomToolDialog::getToolParams(ToolSelection::Tools tool) const
{
    // The tool's own record wins, then the one of its group, then a default one. A pen without its
    // own record thus starts from the pen group's values and gets its own entry with the first
    // change.
    auto it = m_toolParams.constFind(tool);
    if (it != m_toolParams.cend())
        return it.value();
    it = m_toolParams.constFind(ToolSelection::toolGroup(tool));
    if (it != m_toolParams.cend())
        return it.value();
    return ToolSelection::ToolParams();
}

void CustomToolDialog::applyParams(ToolSelection::ToolParams record, bool notify)
{
    // The lines share one record, so the dotted line's style is put on at every hand-over
    // rather than stored; otherwise a width or colour change would draw it solid.
    if (m_currentTool == ToolSelection::T_LINE_DOT)
        record.penStyle = Qt::DotLine;
    m_toolSelection->setCurrentParams(record, notify);
}

void CustomToolDialog::storeAndApply(ToolSelection::ToolParams record, bool notify)
{
    // The record is stored before applyParams() may switch it to dotted; since that method works
    // on a copy, the stored record shared by the lines keeps its style.
    m_toolParams.insert(paramKey(m_currentTool), record);
    applyParams(record, notify);
}

void CustomToolDialog::selectTool(ToolSelection::Tools tool)
{
    // m_currentTool still names the previous tool here, which is how its button is found and
    // unmarked.
    if (CustomWidget *button = toolButton(m_currentTool))
        button->setChecked(false);
    ToolSelection::ToolParams record = getToolParams(tool);
    if (m_sizeDialog) {
        m_sizeDialog->setCurrentSize(record.width);
        if (m_sizeItem)
            m_sizeItem->setSliderValue(record.width);
    }
    if (m_lineColorBox)
        m_lineColorBox->setCurrentColor(record.strokeColor);
    if (m_fillColorBox)
        m_fillColorBox->setCurrentColor(record.fillColor);
    if (m_colorLine) {
        m_colorLine->setColor(record.strokeColor, false);
        m_colorLine->setColor(record.fillColor, true);
    }
    if (m_transparencyDialog) {
        // The alpha shown is that of the fill colour if there is one, else that of the line
        // colour. onTransparencyChanged() makes the same choice, so the slider shows the value it
        // changes.
        const int alpha = record.fillColor.isValid() ? record.fillColor.alpha()
                                                     : record.strokeColor.alpha();
        m_transparencyDialog->setCurrentValue(alpha);
        if (m_transparencyItem)
            m_transparencyItem->setSliderValue(alpha);
    }
    if (tool == ToolSelection::T_LINE_DOT)
        record.penStyle = Qt::DotLine;
    // Only the parameters are handed over here; the switch of the tool itself is left to the
    // caller, as toolWidgetClicked() does right after.
    m_toolSelection->setCurrentParams(record, false);
    m_currentTool = tool;
    if (CustomWidget *button = toolButton(tool))
        button->setChecked(true);
}

void CustomToolDialog::setTool()
{
    // Hands the remembered tool and its record to m_toolSelection again without touching the marks
    // on the buttons or the values in the dialogs.
    m_toolSelection->setCurrentTool(m_currentTool);
    applyParams(getToolParams(m_currentTool), false);
}

void CustomToolDialog::hidePickers(bool announce)
{
    // Either picker may be missing, since each is created only with its tool. With announce set,
    // the signal goes out once for each picker that exists.
    for (CustomTextureDialog *picker : {m_magicPicker, m_texturePicker}) {
        if (!picker)
            continue;
        picker->hideWidget();
        if (announce)
            emit updatePullOutButtonsPos();
    }
}

void CustomToolDialog::toolWidgetClicked()
{
    // A sender that is not a registered tool button is ignored, which also covers a direct call,
    // where sender() is null.
    if (!m_toolButtons.contains(sender()))
        return;
    const ToolSelection::Tools tool = m_toolButtons.value(sender());
    switch (tool) {
    case ToolSelection::T_TEXT_STT:
        hidePickers(false);
        m_toolSelection->setCurrentTool(tool);
        break;
    // Text search and page clearing are single actions: they leave m_currentTool and the marked
    // button alone, so the tool in use before them stays selected.
    case ToolSelection::T_TEXT_SEARCH:
        hidePickers(false);
        hideWidget();
        emit m_toolSelection->showTextSearch();
        break;
    case ToolSelection::T_ERASER_PAGECLEAR:
        hidePickers(true);
        emit m_toolSelection->clearPage();
        break;
    case ToolSelection::T_PEN_MAGIC:
    case ToolSelection::T_PEN_TEXTURE:
        pickerClicked(tool);
        break;
    default:
        hidePickers(true);
        if (Settings::instance()->linedToolColors && m_colorLine && m_colorLine->isHidden()) {
            // The strip is placed just before it is shown, so that it matches the bar's geometry
            // and scale at this moment.
            moveDialogColorLine();
            m_colorLine->showWidget(false, true);
            emit updatePullOutButtonsPos();
        }
        selectTool(tool);
        m_toolSelection->setCurrentTool(tool);
        break;
    }
    // This goes out for each registered tool, also for single actions and for the second tap that
    // merely closes a picker.
    emit toolClicked(tool);
}

void CustomToolDialog::pickerClicked(ToolSelection::Tools tool)
{
    const bool magic = tool == ToolSelection::T_PEN_MAGIC;
    CustomTextureDialog *picker = magic ? m_magicPicker : m_texturePicker;
    CustomTextureDialog *other = magic ? m_texturePicker : m_magicPicker;

    // The colour strip and the picker stand against the same side of the bar, so the strip has to
    // give way before the picker opens.
    if (Settings::instance()->linedToolColors && m_colorLine)
        m_colorLine->hideWidget();
    if (m_currentTool == tool && picker && picker->isVisible()) {
        // A second tap on the variant closes its picker.
        picker->hideWidget();
        emit updatePullOutButtonsPos();
        return;
    }
    if (other)
        other->hideWidget();
    if (CustomWidget *button = toolButton(m_currentTool))
        button->setChecked(false);
    if (picker) {
        // The picker gets its place again at each opening; with no valid rectangle it keeps the
        // geometry it had.
        const QRect strip = pickerRect();
        if (strip.isValid())
            picker->setGeometry(strip);
        picker->showWidget(false, true);
    }
    emit updatePullOutButtonsPos();
    // The tool must change before the picture is stored at the end, since storeAndApply() picks
    // the record by m_currentTool; otherwise the texture would end up with the previous tool.
    m_currentTool = tool;
    if (CustomWidget *button = toolButton(tool))
        button->setChecked(true);
    m_toolSelection->setCurrentTool(tool);
    // The picker's current path is applied at once, without waiting for a tap on a picture.
    const QString path = picker ? picker->currentPath() : QString();
    if (magic)
        onMagicPixmapChecked(path);
    else
        onTexturePixmapChecked(path);
}

void CustomToolDialog::onSizeChanged(int size)
{
    ToolSelection::ToolParams record = getToolParams(m_currentTool);
    record.width = size;
    storeAndApply(record, true);
    // The change may come from the slider in the bar, so the dialog is brought to the same value.
    if (m_sizeDialog)
        m_sizeDialog->setCurrentSize(size);
}

void CustomToolDialog::onTransparencyChanged(int alpha)
{
    ToolSelection::ToolParams record = getToolParams(m_currentTool);
    // A valid fill colour takes the alpha alone and the line colour keeps its own; the line colour
    // is changed only when there is no fill.
    if (record.fillColor.isValid())
        record.fillColor.setAlpha(alpha);
    else
        record.strokeColor.setAlpha(alpha);
    storeAndApply(record, true);
}

void CustomToolDialog::onColorChanged(QColor color)
{
    ToolSelection::ToolParams record = getToolParams(m_currentTool);
    // The picked colour takes over the alpha already stored, so choosing a colour does not undo
    // the transparency: with a stored alpha of 128, an opaque red becomes a red with alpha 128.
    color.setAlpha(record.strokeColor.alpha());
    record.strokeColor = color;
    storeAndApply(record, false);
}

void CustomToolDialog::onFillColorChanged(QColor color)
{
    ToolSelection::ToolParams record = getToolParams(m_currentTool);
    color.setAlpha(record.fillColor.alpha());
    // Once a valid fill colour is stored, the transparency slider acts on the fill and no longer
    // on the line.
    record.fillColor = color;
    storeAndApply(record, false);
}

void CustomToolDialog::onMagicPixmapChecked(QString path)
{
    ToolSelection::ToolParams record = getToolParams(m_currentTool);
    // The texture goes into the record of m_currentTool. As magic and texture pens are told apart
    // by that key, both pickers can share this method.
    record.texture = cachedPixmap(path);
    storeAndApply(record, false);
}

void CustomToolDialog::onTexturePixmapChecked(QString path)
{
    onMagicPixmapChecked(path);
}

void CustomToolDialog::onDialogSizeValueChanged(int value)
{
    // sender() tells which dialog sent the value. The extra null check matters on a direct call:
    // sender() is then null and would equal a dialog that has not been created.
    if (sender() == m_sizeDialog && m_sizeDialog) {
        if (m_sizeItem)
            m_sizeItem->setSliderValue(value);
        onSizeChanged(value);
    } else if (sender() == m_transparencyDialog && m_transparencyDialog) {
        if (m_transparencyItem)
            m_transparencyItem->setSliderValue(value);
        onTransparencyChanged(value);
    }
}

// Strips -----------------------------------------------------------------------------------

void CustomToolDialog::moveDialogColorLine()
{
    if (!Settings::instance()->linedToolColors || !m_colorLine)
        return;
    const double s = uiScale();
    const QRect g = geometry();
    // The strip's circles keep their size: a strip too long for the band's length takes
    // further lines.
    const int line = int(kColorLineThickness * s);
    const bool horizontal = isHorizontalMenuPos(m_menuPosition);
    // The strip is as thick as its lines together: at scale 1 a line is 35 pixels, so if
    // linesFor() answers 2 the strip is 70. With the bar at the bottom and its top at 600, the
    // strip then starts at 530 and ends where the bar begins.
    const int thickness = line * m_colorLine->linesFor(horizontal ? g.width() : g.height(), line);
    m_colorLine->setLineThickness(line);
    switch (m_menuPosition) {
    case MP_BOTTOM:
        m_colorLine->setGeometry(g.x(), g.y() - thickness, g.width(), thickness);
        break;
    case MP_TOP:
        m_colorLine->setGeometry(g.x(), g.y() + g.height(), g.width(), thickness);
        break;
    case MP_LEFT:
        m_colorLine->setGeometry(g.x() + g.width(), g.y(), thickness, g.height());
        break;
    case MP_RIGHT:
        m_colorLine->setGeometry(g.x() - thickness, g.y(), thickness, g.height());
        break;
    }
}

// Gives the picker's place in the coordinates of the bar's parent, on the side facing away from
// the menu's edge. For a position other than the four edges the rectangle is null, so callers
// check isValid() before using it.
QRect CustomToolDialog::pickerRect() const
{
    const double s = uiScale();
    const QRect g = geometry();
    const int thickness = int(kPickerThickness * s);
    switch (m_menuPosition) {
    case MP_BOTTOM:
        return QRect(g.x(), int(g.y() - kPickerThickness * s), g.width(), thickness);
    case MP_TOP:
        return QRect(g.x(), g.y() + g.height(), g.width(), thickness);
    case MP_LEFT:
        // Beside a side bar the strip starts at the window's top, where a docked dialog does.
        return QRect(g.x() + g.width(), 0, thickness, g.height());
    case MP_RIGHT:
        return QRect(int(g.x() - kPickerThickness * s), 0, thickness, g.height());
    }
    return QRect();
}

#include "moc_customtooldialog.cpp"
