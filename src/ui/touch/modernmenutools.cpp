#include "modernmenutools.h"

#include "base/firstexposewatcher.h"
#include "base/widgetscaling.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "records/toolselection.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "ui/touch/moderndialogeraser.h"
#include "ui/touch/moderndialogmagnifier.h"
#include "ui/touch/moderndialogmultitool.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/moderndialogscratch.h"
#include "ui/touch/moderndialogtext.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QGridLayout>
#include <QPair>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScroller>
#include <QTimer>
#include <QUndoStack>

namespace {
constexpr int kSpacing = 5;
// Thickness of a docked dialog's band at scale 1: across a bottom or top bar, and beside
// a side bar, where the items stand in a column and need more room.
constexpr int kBandHeight = 60;
constexpr int kBandWidth = 83;
constexpr int kBandButtonWidth = 73;
// A box beside its button keeps this distance from it.
constexpr int kButtonGap = 10;
constexpr double kColorBoxScale = 0.8;

bool autoHideDialogs()
{
    return Settings::instance()->autoHideModernToolDialogs;
}
} // namespace

ModernMenuTools::ModernMenuTools(ModernMenuPos position, int kind, QWidget *parent)
    : CustomWidget(parent)
    , m_toolSelection(ToolSelection::instance())
    , m_position(position)
    , m_dialogHost(parent && parent->parentWidget() ? parent->parentWidget() : parent)
    , m_bar(parent)
    , m_kind(kind)
{
    const int barHeight = parent ? parent->height() : height();

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = m_scrollArea->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    m_scrollArea->setPalette(palette);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    enableKineticScrolling(m_scrollArea->viewport());
    // A tap reaches the buttons at once; only a drag scrolls.
    QScroller *scroller = QScroller::scroller(m_scrollArea->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, -1);
    scroller->setScrollerProperties(properties);
    m_scrollArea->setGeometry(rect());

    m_strip = new CustomWidget;
    m_strip->setMinimumHeight(height());
    m_strip->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    m_layout = new QGridLayout(m_strip);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);
    m_scrollArea->setWidget(m_strip);

    m_selectButton = addButton(barHeight, QStringLiteral("menu_select"), QString());
    m_scrollButton = addButton(barHeight, QStringLiteral("menu_scroll"), QString());
    m_resetButton = addButton(barHeight, QStringLiteral("menu_reset"), QString());
    m_zoomButton = addButton(barHeight, QStringLiteral("menu_zoom"), QString());
    m_pensButton = addButton(barHeight, QStringLiteral("menu_pens"), QString());
    m_drawButton = addButton(barHeight, QStringLiteral("menu_multitool"), QString());
    m_textButton = addButton(barHeight, QStringLiteral("menu_text"), QString());
    m_fillButton = addButton(barHeight, QStringLiteral("menu_fill"), QString());
    if (kind == 0)
        m_scratchButton = addButton(barHeight, QStringLiteral("menu_scratch"), QString());
    m_eraserButton = addButton(barHeight, QStringLiteral("menu_eraser"), QString());
    // Read from the right, undo turns back to the right: the two arrows trade their pictures.
    const bool mirrored = QApplication::layoutDirection() == Qt::RightToLeft;
    m_undoButton = addButton(barHeight,
                             mirrored ? QStringLiteral("menu_redo") : QStringLiteral("menu_undo"),
                             QString());
    m_redoButton = addButton(barHeight,
                             mirrored ? QStringLiteral("menu_undo") : QStringLiteral("menu_redo"),
                             QString());
    m_pensButton->setObjectName(QStringLiteral("_buttonPen"));
    retranslate();

    // Queued, so that the window shows first.
    QTimer::singleShot(0, this, &ModernMenuTools::makeToolDialogsOnceShown);

    // The fill tool always paints: a stored "no fill", which new shapes keep, gives it black,
    // the default fill colour.
    const QColor storedFill = Settings::instance()->fillColor;
    m_fillColor = storedFill.isValid() ? storedFill : QColor(Qt::black);
    m_strip->setFixedWidth(m_buttonCount * m_pensButton->width() + kSpacing * (m_buttonCount - 1));

    m_drawButton->setChecked(false);
    m_selectButton->setChecked(true);
    m_currentButton = m_selectButton;
    m_toolSelection->setCurrentTool(ToolSelection::T_SELECTION);
    // Whoever chose the tool (a palette, a quick pen, the other interface), the bar lights
    // the button that offers it, or none.
    connect(m_toolSelection, &ToolSelection::currentToolChanged, this,
            &ModernMenuTools::followCurrentTool);

    connect(m_resetButton, &ModernMenuButton::wantedChanged, this,
            &ModernMenuTools::resetButtonWantedChanged);
    m_resetButton->hide();
}

void ModernMenuTools::retranslate()
{
    m_selectButton->setCaption(tr("Select"));
    m_scrollButton->setCaption(tr("Scroll"));
    m_resetButton->setCaption(tr("Reset"));
    m_zoomButton->setCaption(tr("Zoom"));
    m_pensButton->setCaption(tr("Pens"));
    m_drawButton->setCaption(tr("Draw"));
    m_textButton->setCaption(tr("Text"));
    m_fillButton->setCaption(tr("Fill"));
    if (m_scratchButton)
        m_scratchButton->setCaption(tr("Scratch"));
    m_eraserButton->setCaption(tr("Eraser"));
    m_undoButton->setCaption(tr("Undo"));
    m_redoButton->setCaption(tr("Redo"));
}

void ModernMenuTools::makeToolDialogsOnceShown()
{
    // A window on its way to the screen paints first; the six dialogs would hold it back.
    // A window not being shown has nothing to wait for.
    QWidget *top = window();
    QWindow *handle = top->windowHandle();
    if (!m_dialogsAfterFirstShow || !handle || !top->isVisible()) {
        makeToolDialogs();
        return;
    }
    const QPointer<ModernMenuTools> self(this);
    FirstExposeWatcher::watch(handle, [self] {
        if (self)
            self->makeToolDialogs();
    });
}

void ModernMenuTools::makeToolDialogs()
{
    if (m_penDialog)
        return;
    // Each dialog hands its first tool and its settings to a tool state as it is made. Made
    // after the window shows, a tool change would end what a person is already doing (typing
    // into a table's cell), so they are made with a tool state of their own and bound after.
    ToolSelection making(nullptr);
    QWidget *window = m_dialogHost;
    m_penDialog = new ModernDialogPen(window, true, &making);
    m_eraserDialog = new ModernDialogEraser(window, true, &making);
    m_drawDialog = new ModernDialogMultiTool(window, true, &making);
    m_magnifierDialog = new ModernDialogMagnifier(window, true, &making);
    m_scratchDialog = new ModernDialogScratch(window, true, &making);
    m_textDialog = new ModernDialogText(window, m_kind, true, &making);
    for (CustomToolDialog *dialog : toolDialogs()) {
        dialog->setMenuPosition(m_position);
        dialog->setToolSelection(m_toolSelection);
        dialog->updateLayout();
        connect(dialog, &CustomToolDialog::bandItemsChanged, this,
                &ModernMenuTools::placeOpenDialogs);
    }
    for (CustomToolDialog *dialog : {static_cast<CustomToolDialog *>(m_eraserDialog),
                                     static_cast<CustomToolDialog *>(m_magnifierDialog),
                                     static_cast<CustomToolDialog *>(m_scratchDialog),
                                     static_cast<CustomToolDialog *>(m_textDialog)})
        dialog->setAutoHide(true);
    m_penDialog->watchVisibility(m_bar);
    m_drawDialog->watchVisibility(m_bar);
    m_penDialog->setToolsMenu(this);
    m_drawDialog->setToolsMenu(this);

    connect(m_magnifierDialog, &CustomToolDialog::zoomInRequest, this,
            &ModernMenuTools::zoomInRequest);
    connect(m_magnifierDialog, &CustomToolDialog::zoomOutRequest, this,
            &ModernMenuTools::zoomOutRequest);
    connect(m_magnifierDialog, &CustomWidget::visibleChanged, m_zoomButton,
            &ModernMenuButton::setChecked);
    for (CustomToolDialog *dialog : {static_cast<CustomToolDialog *>(m_penDialog),
                                     static_cast<CustomToolDialog *>(m_drawDialog)}) {
        connect(dialog, &CustomToolDialog::hiddenByFocusOut, this,
                &ModernMenuTools::onAdjustedDialogVisibleChanged);
        connect(dialog, &CustomToolDialog::updatePullOutButtonsPos, this,
                &ModernMenuTools::updatePullOutButtonsPos);
        connect(dialog, &CustomWidget::visibleChanged, this,
                &ModernMenuTools::onDialogVisibleChanged);
    }
}

ModernMenuButton *ModernMenuTools::addButton(int size, const QString &icon, const QString &caption)
{
    auto *button = new ModernMenuButton(m_strip);
    button->setIcon(size, icon, caption);
    m_layout->addWidget(button, 0, m_buttonCount++);
    connectButton(button);
    return button;
}

QList<ModernMenuButton *> ModernMenuTools::buttons() const
{
    QList<ModernMenuButton *> list{m_selectButton, m_pensButton,  m_eraserButton,  m_drawButton,
                                   m_scrollButton, m_resetButton, m_zoomButton,    m_undoButton,
                                   m_redoButton,   m_fillButton,  m_scratchButton, m_textButton};
    list.removeAll(nullptr);
    return list;
}

QList<CustomToolDialog *> ModernMenuTools::toolDialogs() const
{
    if (!m_penDialog)
        return {};
    return {m_penDialog,       m_eraserDialog,  m_drawDialog,
            m_magnifierDialog, m_scratchDialog, m_textDialog};
}

// Binding -------------------------------------------------------------------------------------

void ModernMenuTools::setDocument(BDocument *document)
{
    // The buttons follow one document only: a document bound before keeps no say over them.
    if (m_document && m_document != document)
        disconnect(m_document->undoStack(), nullptr, this, nullptr);
    m_document = document;
    if (!document) {
        setUndoButtonEnabled(false);
        setRedoButtonEnabled(false);
        return;
    }
    QUndoStack *stack = document->undoStack();
    connect(stack, &QUndoStack::canRedoChanged, this, &ModernMenuTools::setRedoButtonEnabled,
            Qt::UniqueConnection);
    connect(stack, &QUndoStack::canUndoChanged, this, &ModernMenuTools::setUndoButtonEnabled,
            Qt::UniqueConnection);
    setUndoButtonEnabled(stack->canUndo());
    setRedoButtonEnabled(stack->canRedo());
}

void ModernMenuTools::setToolSelection(QObject *toolSelection)
{
    auto *tools = qobject_cast<ToolSelection *>(toolSelection);
    if (!tools)
        return;
    if (m_toolSelection)
        disconnect(m_toolSelection, &ToolSelection::currentToolChanged, this,
                   &ModernMenuTools::followCurrentTool);
    m_toolSelection = tools;
    connect(m_toolSelection, &ToolSelection::currentToolChanged, this,
            &ModernMenuTools::followCurrentTool);
    for (CustomToolDialog *dialog : toolDialogs())
        dialog->setToolSelection(tools);
}

void ModernMenuTools::setMenuPosition(ModernMenuPos position)
{
    m_position = position;
    for (CustomToolDialog *dialog : toolDialogs())
        dialog->setMenuPosition(position);
    if (m_colorBox)
        m_colorBox->menuPosition = position;
}

ModernDialogColorBox *ModernMenuTools::colorBox()
{
    if (!m_colorBox) {
        m_colorBox = new ModernDialogColorBox(m_position, m_dialogHost);
        m_colorBox->setScale(kColorBoxScale * Settings::instance()->uiScale);
        connect(m_colorBox, &ModernDialogColorBox::colorChanged, this,
                &ModernMenuTools::fillColorChanged);
    }
    return m_colorBox;
}

void ModernMenuTools::setUndoButtonEnabled(bool enabled)
{
    m_undoButton->setUsable(enabled);
}

void ModernMenuTools::setRedoButtonEnabled(bool enabled)
{
    m_redoButton->setUsable(enabled);
}

// Connections --------------------------------------------------------------------------------

void ModernMenuTools::connectButton(ModernMenuButton *button)
{
    if (!button)
        return;
    connect(button, &ModernMenuButton::buttonClicked, this, &ModernMenuTools::mainItemClicked,
            Qt::UniqueConnection);
    button->setAnswering(true);
}

void ModernMenuTools::disconnectButton(ModernMenuButton *button)
{
    if (!button)
        return;
    disconnect(button, &ModernMenuButton::buttonClicked, this, &ModernMenuTools::mainItemClicked);
    button->setAnswering(false);
}

void ModernMenuTools::connectButtons()
{
    for (ModernMenuButton *button :
         {m_selectButton, m_pensButton, m_eraserButton, m_drawButton, m_scrollButton, m_zoomButton,
          m_undoButton, m_redoButton, m_fillButton, m_scratchButton, m_textButton})
        connectButton(button);
    if (!m_buttonsOff)
        return;
    m_buttonsOff = false;
    // The board gets its tool back from the window; the bar shows that tool again.
    ModernMenuButton *before = m_buttonBeforeBlock;
    m_buttonBeforeBlock = nullptr;
    if (!before || before == m_currentButton)
        return;
    if (m_currentButton)
        m_currentButton->setChecked(false);
    if (before != m_scrollButton)
        m_resetButton->hide();
    m_currentButton = before;
    m_currentButton->setChecked(true);
}

void ModernMenuTools::disconnectButtons(bool keepZoom)
{
    if (!m_buttonsOff) {
        m_buttonsOff = true;
        m_buttonBeforeBlock = m_currentButton;
    }
    disconnectButton(m_selectButton);
    disconnectButton(m_pensButton);
    disconnectButton(m_eraserButton);
    // While it still answers, the scroll button puts the board into the scroll tool.
    emit m_scrollButton->buttonClicked();
    disconnectButton(m_drawButton);
    disconnectButton(m_undoButton);
    disconnectButton(m_redoButton);
    if (!keepZoom) {
        disconnectButton(m_zoomButton);
        disconnectButton(m_scrollButton);
    }
    disconnectButton(m_fillButton);
    disconnectButton(m_scratchButton);
    disconnectButton(m_textButton);
}

// Tool choice --------------------------------------------------------------------------------

void ModernMenuTools::announceDialogChange()
{
    // With auto-hide off a dialog stays beside the bar and the side buttons must avoid it.
    if (!autoHideDialogs())
        emit updatePullOutButtonsPos();
}

void ModernMenuTools::closeOpenDockedDialog()
{
    if (!m_openDockedDialog)
        return;
    m_openDockedDialog->hideWidget();
    m_openDockedDialog = nullptr;
}

void ModernMenuTools::openToolDialog(ModernMenuButton *button, CustomToolDialog *dialog)
{
    dialog->setTool();
    dialog->setDialogGeometry(dialogRect(button, dialog));
    dialog->showWidget(false, true);
}

void ModernMenuTools::mainItemClicked()
{
    auto *button = qobject_cast<ModernMenuButton *>(sender());
    if (!button)
        return;
    // Only the buttons with a dialog need them; the tool chosen as the window first shows
    // (Select, mostly) must not make all six before the window is on the screen.
    if (button == m_pensButton || button == m_drawButton || button == m_eraserButton
        || button == m_textButton || (m_scratchButton && button == m_scratchButton)
        || button == m_zoomButton)
        makeToolDialogs();

    if (m_openDockedDialog) {
        // A band still fading in is closed like a shown one (its fade turns round where it
        // stands), so the tap that closes it is not lost.
        if ((m_openDockedDialog == m_penDialog && button == m_pensButton)
            || (m_openDockedDialog == m_drawDialog && button == m_drawButton)) {
            closeOpenDockedDialog();
            announceDialogChange();
            return;
        }
        if (button != m_zoomButton)
            closeOpenDockedDialog();
    }

    if (m_currentButton)
        m_currentButton->setChecked(false);
    m_resetButton->hide();

    if (button == m_selectButton) {
        m_currentButton = button;
        m_toolSelection->setCurrentTool(ToolSelection::T_SELECTION);
    } else if (button == m_pensButton || button == m_drawButton) {
        m_currentButton = button;
        CustomToolDialog *dialog = button == m_pensButton
                                           ? static_cast<CustomToolDialog *>(m_penDialog)
                                           : static_cast<CustomToolDialog *>(m_drawDialog);
        if (dialog->isHidden()) {
            openToolDialog(button, dialog);
            m_openDockedDialog = dialog;
            announceDialogChange();
        }
    } else if (button == m_eraserButton || button == m_textButton
               || (m_scratchButton && button == m_scratchButton)) {
        m_currentButton = button;
        CustomToolDialog *dialog
                = button == m_eraserButton ? static_cast<CustomToolDialog *>(m_eraserDialog)
                  : button == m_textButton ? static_cast<CustomToolDialog *>(m_textDialog)
                                           : static_cast<CustomToolDialog *>(m_scratchDialog);
        if (dialog->isHidden())
            openToolDialog(button, dialog);
    } else if (button == m_fillButton) {
        m_currentButton = button;
        ModernDialogColorBox *box = colorBox();
        if (box->isHidden()) {
            m_toolSelection->setCurrentTool(ToolSelection::T_FILL);
            ToolSelection::ToolParams params;
            params.fillColor = m_fillColor;
            m_toolSelection->setCurrentParams(params, false);
            box->setCurrentColor(m_fillColor);
            box->onModernMenuPositionChanged();
            box->setGeometry(dialogRect(m_fillButton, box));
            box->showWidget(false, true);
        }
    } else if (button == m_scrollButton) {
        m_currentButton = button;
        m_resetButton->show();
        m_toolSelection->setCurrentTool(ToolSelection::T_CRUISE);
    } else if (button == m_resetButton) {
        m_resetButton->show();
        emit resetPageTransform();
    } else if (button == m_zoomButton) {
        if (m_magnifierDialog->isHidden()) {
            m_magnifierDialog->setDialogGeometry(dialogRect(m_zoomButton, m_magnifierDialog));
            m_magnifierDialog->showWidget(false, true);
        }
    } else if (button == m_undoButton) {
        if (m_document)
            m_document->undo();
    } else if (button == m_redoButton) {
        if (m_document)
            m_document->redo();
    }

    if (m_currentButton)
        m_currentButton->setChecked(true);
}

ModernMenuButton *ModernMenuTools::hostButton(int tool) const
{
    switch (tool) {
    case ToolSelection::T_SELECTION:
        return m_selectButton;
    case ToolSelection::T_CRUISE:
        return m_scrollButton;
    case ToolSelection::T_FILL:
        return m_fillButton;
    default:
        break;
    }
    const QList<QPair<ModernMenuButton *, CustomToolDialog *>> hosts{
            {m_pensButton, m_penDialog},
            {m_drawButton, m_drawDialog},
            {m_eraserButton, m_eraserDialog},
            {m_scratchButton, m_scratchDialog},
            {m_textButton, m_textDialog}};
    if (m_penDialog) {
        // The button whose dialog offers the tool; the lit one first, should two offer it.
        for (const auto &host : hosts) {
            if (host.first && host.first == m_currentButton
                && host.second->toolButton(static_cast<ToolSelection::Tools>(tool)))
                return host.first;
        }
        for (const auto &host : hosts) {
            if (host.first && host.second->toolButton(static_cast<ToolSelection::Tools>(tool)))
                return host.first;
        }
        return nullptr;
    }
    // Before the dialogs are made, the tool's group tells the button.
    switch (ToolSelection::toolGroup(tool)) {
    case ToolSelection::T_PEN:
        return m_pensButton;
    case ToolSelection::T_ERASER:
        return tool == ToolSelection::T_ERASER_SCRATCHCARD ? m_scratchButton : m_eraserButton;
    case ToolSelection::T_LINE:
    case ToolSelection::T_SHAPE:
    case ToolSelection::T_COMPLEX_SHAPE:
        return m_drawButton;
    case ToolSelection::T_TEXT:
        return m_textButton;
    case ToolSelection::T_SCRATCHCARD:
        return m_scratchButton;
    default:
        return nullptr;
    }
}

void ModernMenuTools::followCurrentTool()
{
    const ToolSelection::Tools tool = m_toolSelection->currentTool();
    // A tool taken away for a moment is no choice of the teacher's.
    if (tool == ToolSelection::T_NONE)
        return;
    ModernMenuButton *host = hostButton(tool);
    if (host != m_scrollButton)
        m_resetButton->hide();
    if (host == m_currentButton)
        return;
    if (m_currentButton)
        m_currentButton->setChecked(false);
    m_currentButton = host;
    if (m_currentButton && isVisible())
        m_currentButton->setChecked(true);
}

void ModernMenuTools::fillColorChanged(QColor color)
{
    m_fillColor = color;
    ToolSelection::ToolParams params;
    params.fillColor = color;
    m_toolSelection->setCurrentParams(params, false);
}

// Placing -------------------------------------------------------------------------------------

QRect ModernMenuTools::dialogRect(QWidget *button, QWidget *dialog) const
{
    // A button moved out of the bar opens its box beside the control that holds it.
    if (auto *barButton = qobject_cast<ModernMenuButton *>(button))
        button = barButton->shownAt();
    QWidget *host = dialog->parentWidget();
    // mapTo follows the strip's scroll offset, so a scrolled button is found where it shows.
    const QRect b(host ? button->mapTo(host, QPoint(0, 0)) : button->mapToGlobal(QPoint(0, 0)),
                  button->size());
    const double s = Settings::instance()->uiScale;
    const QRect m = parentWidget() ? parentWidget()->geometry() : geometry();
    const QSize d = dialog->size();

    auto *toolDialog = qobject_cast<CustomToolDialog *>(dialog);
    if (toolDialog && toolDialog->isDocked()) {
        if (isHorizontalMenuPos(m_position)) {
            const int t = int(s * kBandHeight) * toolDialog->bandLines(m.width());
            toolDialog->setMinMaxHeight(t);
            toolDialog->setMinMaxWidth(m.width());
            const int y = m_position == MP_BOTTOM ? m.y() - t : m.bottom();
            return QRect(m.x(), y, m.width(), t);
        }
        // A line is a button wide and a little more, or as wide as a widened button needs.
        const int line = qMax(int(s * kBandWidth),
                              toolDialog->widestItem() + int(s * (kBandWidth - kBandButtonWidth)));
        const int t = line * toolDialog->bandLines(m.height());
        toolDialog->setMinMaxWidth(t);
        toolDialog->setMinMaxHeight(m.height());
        const int x = m_position == MP_LEFT ? m.right() : m.x() - t;
        return QRect(x, m.y(), t, m.height());
    }

    const QPoint centre(b.x() + b.width() / 2, b.y() + b.height() / 2);
    QRect rect(QPoint(), d);
    switch (m_position) {
    case MP_BOTTOM:
        rect.moveTo(int(centre.x() - 0.5 * d.width()), b.y() - d.height() - kButtonGap);
        break;
    case MP_TOP:
        rect.moveTo(int(centre.x() - 0.5 * d.width()), b.bottom() + kButtonGap);
        break;
    case MP_LEFT:
        rect.moveTo(b.right() + kButtonGap, int(centre.y() - 0.5 * d.height()));
        break;
    case MP_RIGHT:
        rect.moveTo(b.x() - d.width() - kButtonGap, int(centre.y() - 0.5 * d.height()));
        break;
    }
    // Kept whole inside the window: pulled back from the right edge, then from the left.
    const int hostWidth = host ? host->width() : rect.right() + 1;
    if (rect.right() >= hostWidth)
        rect.moveLeft(hostWidth - d.width());
    if (rect.left() < 0)
        rect.moveLeft(0);
    return rect;
}

void ModernMenuTools::placeOpenDialogs()
{
    const QList<QPair<ModernMenuButton *, CustomToolDialog *>> placed{
            {m_pensButton, m_penDialog},        {m_eraserButton, m_eraserDialog},
            {m_drawButton, m_drawDialog},       {m_zoomButton, m_magnifierDialog},
            {m_scratchButton, m_scratchDialog}, {m_textButton, m_textDialog}};
    for (const auto &pair : placed) {
        if (pair.first && pair.second && pair.second->isVisible())
            pair.second->setDialogGeometry(dialogRect(pair.first, pair.second));
    }
    if (m_colorBox && m_colorBox->isVisible())
        m_colorBox->setGeometry(dialogRect(m_fillButton, m_colorBox));
}

CustomToolDialog *ModernMenuTools::magnifierDialog() const
{
    const_cast<ModernMenuTools *>(this)->makeToolDialogs();
    return m_magnifierDialog;
}

CustomToolDialog *ModernMenuTools::firstVisibleToolDialog() const
{
    for (CustomToolDialog *dialog : toolDialogs()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void ModernMenuTools::onAdjustedDialogVisibleChanged()
{
    if (sender() && sender() == m_openDockedDialog)
        m_openDockedDialog = nullptr;
    announceDialogChange();
}

void ModernMenuTools::onDialogVisibleChanged()
{
    announceDialogChange();
}

// Layout --------------------------------------------------------------------------------------

void ModernMenuTools::updateStripLength()
{
    const bool horizontal = isHorizontalMenuPos(m_position);
    // Buttons differ in width where a long caption widens one.
    int length = -m_layout->spacing();
    for (ModernMenuButton *button : buttons()) {
        if (button->isWanted() && !button->isOverflowed())
            length += (horizontal ? button->width() : button->height()) + m_layout->spacing();
    }
    length = qMax(0, length);
    if (horizontal) {
        m_strip->setFixedWidth(length);
        const int shown = qMin(length, width());
        m_scrollArea->setMinimumWidth(shown);
        m_scrollArea->setMaximumWidth(shown);
        // The buttons start where lines start reading; the room left over follows them.
        m_scrollArea->move(isRightToLeft() ? width() - shown : 0, 0);
    } else {
        m_strip->setFixedHeight(length);
        const int shown = qMin(length, height());
        m_scrollArea->setMinimumHeight(shown);
        m_scrollArea->setMaximumHeight(shown);
    }
}

void ModernMenuTools::resetButtonWantedChanged()
{
    updateStripLength();
}

void ModernMenuTools::arrangeHorizontally()
{
    for (int row = 1; row < m_layout->rowCount(); ++row) {
        QLayoutItem *item = m_layout->itemAtPosition(row, 0);
        if (!item || !item->widget())
            continue;
        QWidget *widget = item->widget();
        m_layout->removeWidget(widget);
        m_layout->addWidget(widget, 0, row);
    }
    m_strip->setFixedHeight(height());
    updateStripLength();
    for (CustomToolDialog *dialog : toolDialogs())
        dialog->updateLayout();
}

void ModernMenuTools::arrangeVertically()
{
    for (int column = 1; column < m_layout->columnCount(); ++column) {
        QLayoutItem *item = m_layout->itemAtPosition(0, column);
        if (!item || !item->widget())
            continue;
        QWidget *widget = item->widget();
        m_layout->removeWidget(widget);
        m_layout->addWidget(widget, column, 0);
    }
    updateStripLength();
    for (CustomToolDialog *dialog : toolDialogs())
        dialog->updateLayout();
    m_strip->setFixedWidth(width());
}

void ModernMenuTools::updateButtons()
{
    // The buttons keep the bar's thickness at every scale; what the bar has no room for is
    // moved out by the bar, never shrunk here.
    ModernMenuButton::fitToPanel(buttons(), isHorizontalMenuPos(m_position), m_strip->size());
}

void ModernMenuTools::updateScale()
{
    scaleWidgetTree(this, Settings::instance()->scaleChangeFactor);
    m_openDockedDialog = nullptr;
    if (m_colorBox)
        m_colorBox->setScale(kColorBoxScale * Settings::instance()->uiScale);
    updateButtons();
}

// Events --------------------------------------------------------------------------------------

void ModernMenuTools::resizeEvent(QResizeEvent *event)
{
    // A panel not laid out yet reports a negative size; there is nothing to fit then.
    if (event->size().width() < 0 || event->size().height() < 0)
        return;
    CustomWidget::resizeEvent(event);
    m_scrollArea->setMinimumSize(event->size());
    m_scrollArea->setMaximumSize(event->size());
    m_scrollArea->move(0, 0);
    updateStripLength();
    if (isHorizontalMenuPos(m_position))
        m_strip->setFixedHeight(height());
    else
        m_strip->setFixedWidth(width());
    updateButtons();
    updateStripLength();
}

void ModernMenuTools::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ModernMenuTools::showEvent(QShowEvent *event)
{
    const ToolSelection::Tools tool = m_toolSelection->takeCurrentTool();
    // A tool the bar does not offer (an Inkform chart, say) is kept: no button stands for it.
    // With no tool at all the button chosen last chooses again.
    if (tool != ToolSelection::T_NONE) {
        if (m_currentButton)
            m_currentButton->setChecked(false);
        m_currentButton = hostButton(tool);
    }
    if (m_currentButton) {
        m_currentButton->setChecked(true);
        emit m_currentButton->buttonClicked();
    }
    // No button chose a tool again (none matches, or the buttons are switched off): the
    // taken tool goes back, or the board would stop drawing.
    if (m_toolSelection->currentTool() == ToolSelection::T_NONE && tool != ToolSelection::T_NONE)
        m_toolSelection->setCurrentTool(tool);
    CustomWidget::showEvent(event);
}

void ModernMenuTools::hideEvent(QHideEvent *event)
{
    if (m_currentButton)
        m_currentButton->setChecked(false);
    closeOpenDockedDialog();
    CustomWidget::hideEvent(event);
    announceDialogChange();
}

#include "moc_modernmenutools.cpp"
