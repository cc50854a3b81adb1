// The tool dialog's pop-ups, showing and hiding, the colour-mode switch and the row or
// column layout with its scaling.
#include "customtooldialog.h"

#include "core/settings.h"
#include "ui/touch/customtexturedialog.h"
#include "ui/touch/customtoolcheckerbutton.h"
#include "ui/touch/customtoolsizewidget.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialogsize.h"
#include "ui/touch/moderndialogtransparency.h"
#include "ui/touch/modernmenutools.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QTimer>
#include <QVector>

namespace {
constexpr int kSubDialogGap = 10;
constexpr int kFocusOutRefreshMsecs = 200;
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 50;
constexpr int kSliderLength = 150;
constexpr int kEmptySide = 60;
constexpr int kSideSlack = 10;
const char kMainWindowClass[] = "MainWindow";

// Button, slider and side sizes are pixels at scale 1, cut to whole pixels after multiplying: 73
// at 1.25 gives 91. kSubDialogGap is used unscaled.
double uiScale()
{
    return Settings::instance()->uiScale;
}
} // namespace

// Maps the button into the coordinates of the sub-dialog's parent, or to the screen when it has
// none, centres the box on it along the bar and sets it off by the gap across the bar. The button
// must be a direct child of this dialog, since its pos() is read as such, and mapTo needs the
// target to be an ancestor of the dialog.
QRect CustomToolDialog::subDialogRect(QWidget *button, QWidget *subDialog) const
{
    QWidget *target = subDialog->parentWidget();
    const QPoint topLeft = target ? mapTo(target, button->pos()) : mapToGlobal(button->pos());
    const QRect b(topLeft, button->size());
    const QPoint c = b.center();
    const int sw = subDialog->width();
    const int sh = subDialog->height();
    QRect rect;
    switch (m_menuPosition) {
    case MP_BOTTOM:
        rect = QRect(int(c.x() - 0.5 * sw), b.y() - sh - kSubDialogGap, sw, sh);
        break;
    case MP_TOP:
        rect = QRect(int(c.x() - 0.5 * sw), b.bottom() + kSubDialogGap, sw, sh);
        break;
    case MP_LEFT:
        rect = QRect(b.right() + kSubDialogGap, int(c.y() - 0.5 * sh), sw, sh);
        break;
    case MP_RIGHT:
        rect = QRect(b.x() - sw - kSubDialogGap, int(c.y() - 0.5 * sh), sw, sh);
        break;
    }
    // setLeft keeps the right edge: a box 300 wide placed at -40 comes back 260 wide, starting at
    // 0.
    if (rect.left() < 0)
        rect.setLeft(0);
    return rect;
}

// Finds the pressed button through sender(), so it has to run as a slot of that button's signal.
// Colour boxes open here and zooms go out as signals; size and transparency reach the default
// case, as their lists open through showSizeDialog and showTransparencyDialog.
void CustomToolDialog::paramWidgetClicked()
{
    auto *button = qobject_cast<CustomWidget *>(sender());
    if (!button || !m_paramButtons.contains(button))
        return;
    const ToolParam param = m_paramButtons.value(button);
    // While a box is still opening, the check mark stays on the button that opened it.
    if (!m_subDialogOpening) {
        if (m_checkedParamButton)
            m_checkedParamButton->setChecked(false);
        m_checkedParamButton = button;
        m_checkedParamButton->setChecked(true);
    }

    switch (param) {
    case TP_LINE_COLOR:
    case TP_FILL_COLOR: {
        const bool line = param == TP_LINE_COLOR;
        if (!line)
            createFillColorBox();
        if (line && !m_lineColorBox)
            return;
        ModernDialogColorBox *box = line ? m_lineColorBox : m_fillColorBox;
        ModernDialogColorBox *other = line ? m_fillColorBox : m_lineColorBox;
        if (box->isVisible())
            return;
        if (other && other->isVisible()) {
            // The other box must close first; its hiding replays this press.
            m_pendingParamButton = button;
            return;
        }
        // Tested after the pending case, so that a press on the second colour button during the
        // first box's opening is remembered and not lost.
        if (m_subDialogOpening)
            return;
        const ToolSelection::ToolParams record = getToolParams(m_currentTool);
        box->setCurrentColor(line ? record.strokeColor : record.fillColor);
        // Has to come before the geometry: subDialogRect works from the box's current width and
        // height, so anything that resizes the box must run first.
        box->onModernMenuPositionChanged();
        box->setGeometry(subDialogRect(button, box));
        box->showWidget(false, true);
        m_subDialogOpening = true;
        if (m_checkedParamButton)
            m_checkedParamButton->setChecked(true);
        break;
    }
    // Zooming opens no box whose closing would clear the mark, so the check set above is taken
    // back at once.
    case TP_ZOOM_IN:
        emit zoomInRequest();
        if (m_checkedParamButton)
            m_checkedParamButton->setChecked(false);
        break;
    case TP_ZOOM_OUT:
        emit zoomOutRequest();
        if (m_checkedParamButton)
            m_checkedParamButton->setChecked(false);
        break;
    default:
        break;
    }
}

// Ends the opening phase. If another button was pressed meanwhile, it unchecks the button of the
// pop-up that has just opened and replays the waiting press. When the other colour box is still
// visible, that replay stores the press again, and it then waits for subdialogVisibleChanged.
void CustomToolDialog::showAnimationEnded()
{
    m_subDialogOpening = false;
    if (!m_pendingParamButton)
        return;
    int param = -1;
    QObject *from = sender();
    if (from && from == m_sizeDialog)
        param = TP_SIZE;
    else if (from && from == m_lineColorBox)
        param = TP_LINE_COLOR;
    else if (from && from == m_fillColorBox)
        param = TP_FILL_COLOR;
    else if (from && from == m_transparencyDialog)
        param = TP_TRANSPARENCY;
    if (param >= 0) {
        if (CustomWidget *button = paramButton(static_cast<ToolParam>(param)))
            button->setChecked(false);
    }
    // Cleared before the signal goes out: directly connected slots run inside the emit and may set
    // a new pending button, which a later reset would wipe.
    CustomWidget *pending = m_pendingParamButton;
    m_pendingParamButton = nullptr;
    emit pending->pressed();
}

// On hiding, unchecks the matching colour button, ends the opening phase even if
// showAnimationEnded has not come, and replays a waiting press.
void CustomToolDialog::subdialogVisibleChanged(bool visible)
{
    if (visible) {
        emit updatePullOutButtonsPos();
        return;
    }
    QObject *from = sender();
    CustomWidget *button = nullptr;
    if (from && from == m_lineColorBox)
        button = paramButton(TP_LINE_COLOR);
    else if (from && from == m_fillColorBox)
        button = paramButton(TP_FILL_COLOR);
    if (button)
        button->setChecked(false);
    if (m_pendingParamButton) {
        // The box that was in the way is closed: the waiting press may open its own box now.
        CustomWidget *pending = m_pendingParamButton;
        m_pendingParamButton = nullptr;
        // Must be false before the replay, or paramWidgetClicked would leave the check mark where
        // it is and return without opening the box.
        m_subDialogOpening = false;
        emit pending->pressed();
    } else {
        m_subDialogOpening = false;
    }
}

void CustomToolDialog::showSizeDialog()
{
    showValueList(m_sizeDialog, m_sizeItem);
}

void CustomToolDialog::showTransparencyDialog()
{
    showValueList(m_transparencyDialog, m_transparencyItem);
}

// Sets the list flush against the band's edge, without the gap that subDialogRect leaves. The
// corner is in the coordinates of the dialog's parent, so it suits a list that shares that parent.
void CustomToolDialog::showValueList(ModernDialogValueList *list, QWidget *item)
{
    if (!list || !item)
        return;
    list->onModernMenuPositionChanged();
    const QRect itemRect = item->geometry();
    const QRect g = geometry();
    const int dw = list->width();
    const int dh = list->height();
    QPoint topLeft;
    // The item's place is taken in the parent's coordinates, so that a dialog that does not
    // start at the window's edge still opens the list beside its own item.
    switch (m_menuPosition) {
    // With the band at (100, 700), an item centred at 200 and a list of 120 by 300, the corner is
    // 100 + 140 = 240 and 700 - 300 = 400.
    case MP_BOTTOM:
        topLeft = QPoint(g.x() + int(itemRect.center().x() - 0.5 * dw), g.y() - dh);
        break;
    case MP_TOP:
        topLeft = QPoint(g.x() + int(itemRect.center().x() - 0.5 * dw), g.y() + g.height());
        break;
    case MP_LEFT:
        // The list's lower edge follows the item's, but goes no lower than the band's: with the
        // band at y 50 and 300 high, an item bottom of 340 counts as 300, so a list 200 high
        // starts at 150.
        topLeft = QPoint(g.x() + g.width(), g.y() + qMin(itemRect.bottom(), g.height()) - dh);
        break;
    case MP_RIGHT:
        topLeft = QPoint(g.x() - dw, g.y() + qMin(itemRect.bottom(), g.height()) - dh);
        break;
    }
    list->setGeometry(QRect(topLeft, list->size()));
    list->showWidget(false, true);
}

// Showing and hiding ------------------------------------------------------------------------

void CustomToolDialog::thisVisibleChanged(bool visible)
{
    if (visible) {
        if (Settings::instance()->linedToolColors && m_currentTool != ToolSelection::T_PEN_MAGIC
            && m_currentTool != ToolSelection::T_PEN_TEXTURE && m_colorLine) {
            moveDialogColorLine();
            m_colorLine->showWidget(false, true);
            emit updatePullOutButtonsPos();
        }
        return;
    }
    if (m_magicPicker && m_magicPicker->isVisible()) {
        // The qualified call runs the CustomWidget version directly and bypasses any override in
        // the picker, unlike the plain call in hideWidget below.
        m_magicPicker->CustomWidget::hideWidget();
        emit updatePullOutButtonsPos();
    }
    if (m_texturePicker && m_texturePicker->isVisible()) {
        m_texturePicker->CustomWidget::hideWidget();
        emit updatePullOutButtonsPos();
    }
    if (m_colorLine && m_colorLine->isVisible()) {
        m_colorLine->hide();
        emit updatePullOutButtonsPos();
    }
}

// Closes the colour line and both pickers before the band itself; the size, transparency and
// colour boxes are not touched here.
void CustomToolDialog::hideWidget()
{
    if (m_colorLine)
        m_colorLine->hideWidget();
    if (m_magicPicker)
        m_magicPicker->hideWidget();
    if (m_texturePicker)
        m_texturePicker->hideWidget();
    CustomWidget::hideWidget();
    emit updatePullOutButtonsPos();
}

void CustomToolDialog::onWidgetHiddenVisibleChanged(bool visible)
{
    // Works one way: the dialog goes away with the watched widget but does not come back with it.
    if (!visible)
        hide();
}

void CustomToolDialog::setFocusTracking(bool on)
{
    if (on) {
        // The stored handle keeps repeated calls from connecting twice, which would run
        // onFocusChanged twice for each focus change.
        if (!m_focusConnection)
            m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                        &CustomToolDialog::onFocusChanged);
    } else if (m_focusConnection) {
        disconnect(m_focusConnection);
        m_focusConnection = QMetaObject::Connection();
    }
}

void CustomToolDialog::watchVisibility(QWidget *other)
{
    if (auto *widget = qobject_cast<CustomWidget *>(other)) {
        connect(widget, &CustomWidget::visibleChanged, this,
                &CustomToolDialog::onWidgetHiddenVisibleChanged, Qt::UniqueConnection);
    }
}

bool CustomToolDialog::isFocusKeeper(QWidget *widget) const
{
    // A widget inside one of the dialog's own pop-ups counts as that pop-up.
    for (; widget; widget = widget->parentWidget()) {
        if (m_focusKeepers.contains(widget))
            return true;
    }
    return false;
}

// Closes the band when the focus goes to something that does not belong to it. A null now, as when
// the application loses the focus, matches none of the tests on the new widget, so the band closes
// then too.
void CustomToolDialog::onFocusChanged(QWidget *old, QWidget *now)
{
    if (!isVisible() || !Settings::instance()->autoHideModernToolDialogs)
        return;
    // One of the dialog's own pop-ups hid with the focus, and Qt passed it on to the next
    // widget (often the board): the user did not leave the dialog, so it takes the focus.
    if (old && !old->isVisible() && isFocusKeeper(old)) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // Compares the exact class name: focus on the window itself keeps the band open, while a child
    // widget of the window has its own class name and goes on to the next tests.
    if (now && qstrcmp(now->metaObject()->className(), kMainWindowClass) == 0)
        return;
    if (isFocusKeeper(now))
        return;
    // Zooming from the same bar keeps the band open beside the magnifier.
    const QWidget *magnifier = m_toolsMenu ? m_toolsMenu->magnifierDialog() : nullptr;
    if (magnifier && now && (now == magnifier || magnifier->isAncestorOf(now)))
        return;
    emit hiddenByFocusOut();
    hideWidget();
    // A second refresh 200 ms after the one hideWidget sends; with this as the context, it is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(kFocusOutRefreshMsecs, this, [this] { emit updatePullOutButtonsPos(); });
}

// Colour mode ------------------------------------------------------------------------------

void CustomToolDialog::onMenuColorToolTypeChanged()
{
    if (Settings::instance()->linedToolColors) {
        if (!m_lineColorBox && !m_fillColorBox)
            return;
        createColorLine();
        // The presence of a fill box decides whether the line offers a fill colour; the way back
        // below asks the line the same question to decide whether a fill box is needed.
        if (m_fillColorBox)
            m_colorLine->setFillColorVisible(true);
        if (m_lineColorButton)
            m_lineColorButton->hide();
        if (m_fillColorButton)
            m_fillColorButton->hide();
        if (isVisible()) {
            moveDialogColorLine();
            m_colorLine->showWidget(false, true);
            emit updatePullOutButtonsPos();
        }
    } else {
        if (!m_colorLine)
            return;
        m_colorLine->hideWidget();
        createLineColorBox();
        if (!m_fillColorBox && m_colorLine->isFillColorVisible())
            createFillColorBox();
        if (m_lineColorButton)
            m_lineColorButton->show();
        if (m_fillColorButton)
            m_fillColorButton->show();
    }
    // Both forms get the current tool's colours, shown or not, so that neither keeps an old colour
    // for the next switch. The flag of setColor picks the stroke (false) or the fill (true).
    const ToolSelection::ToolParams record = getToolParams(m_currentTool);
    if (m_lineColorBox)
        m_lineColorBox->setCurrentColor(record.strokeColor);
    if (m_fillColorBox)
        m_fillColorBox->setCurrentColor(record.fillColor);
    if (m_colorLine) {
        m_colorLine->setColor(record.strokeColor, false);
        m_colorLine->setColor(record.fillColor, true);
    }
}

// Layout and scale ---------------------------------------------------------------------------

void CustomToolDialog::updateLayout()
{
    // The turn below reads one line: a band wrapped for the old edge is put on one first.
    const QList<QWidget *> items = itemsInOrder();
    // A zero for each item means the first line. m_wrapVertical still holds the old direction
    // here.
    placeOnLines(items, QVector<int>(items.size(), 0).toList(), m_wrapVertical);
    const double s = uiScale();
    const int n = m_layout->count();
    int sum = 0;
    int largest = 0;
    bool measured = false;

    if (isHorizontalMenuPos(m_menuPosition)) {
        // A band that was a column has its widgets at (i, 0), and each moves to (0, i), which
        // keeps the order. In a band that is already a row these cells are empty, so nothing
        // moves, measured stays false and the size is left alone.
        for (int i = 1; i <= n; ++i) {
            QLayoutItem *item = m_layout->itemAtPosition(i, 0);
            QWidget *widget = item ? item->widget() : nullptr;
            if (!widget)
                continue;
            m_layout->removeWidget(widget);
            m_layout->addWidget(widget, 0, i, Qt::AlignVCenter);
            if (!m_docked && i != n - 1) {
                // The first widget counts twice and the one at n - 1 not at all, so the sum is
                // exact when these two are equally wide: widths 20, 73, 20 and 40 give 40 + 73 +
                // 40 = 153.
                sum += measured ? widget->width() : 2 * widget->width();
                largest = qMax(largest, widget->height());
                measured = true;
            }
        }
        if (measured && !m_docked)
            setMinMaxDimensions(sum, largest + 2 * m_layout->contentsMargins().top());
        if (m_colorLine)
            m_colorLine->arrangeHorizontally();
        if (m_magicPicker)
            m_magicPicker->arrangeHorizontally();
        if (m_texturePicker)
            m_texturePicker->arrangeHorizontally();
        for (CustomToolSizeWidget *slider : {m_sizeItem, m_transparencyItem}) {
            if (!slider)
                continue;
            // The direction comes before the size, because the item's resizeEvent lays out its
            // parts by the direction last set. At scale 1.5 the item becomes 225 by 75.
            slider->arrangeHorizontally();
            slider->setMinMaxDimensions(int(kSliderLength * s), int(kButtonHeight * s));
        }
        m_typeSelector->arrangeHorizontally(s);
    } else if (m_menuPosition == MP_LEFT || m_menuPosition == MP_RIGHT) {
        for (int i = 1; i <= n; ++i) {
            QLayoutItem *item = m_layout->itemAtPosition(0, i);
            QWidget *widget = item ? item->widget() : nullptr;
            if (!widget)
                continue;
            m_layout->removeWidget(widget);
            m_layout->addWidget(widget, i, 0, Qt::AlignHCenter);
            if (!m_docked && i != n - 1) {
                sum += measured ? widget->height() : 2 * widget->height();
                largest = qMax(largest, widget->width());
                measured = true;
            }
        }
        if (measured && !m_docked)
            setMinMaxDimensions(largest + 2 * m_layout->contentsMargins().left(), sum);
        if (m_colorLine)
            m_colorLine->arrangeVertically();
        if (m_magicPicker)
            m_magicPicker->arrangeVertically();
        if (m_texturePicker)
            m_texturePicker->arrangeVertically();
        for (CustomToolSizeWidget *slider : {m_sizeItem, m_transparencyItem}) {
            if (!slider)
                continue;
            slider->arrangeVertically();
            slider->setMinMaxDimensions(int(kButtonWidth * s), int(kSliderLength * s));
        }
        m_typeSelector->arrangeVertically(s);
    }
    // Kept for the next call, whose first step gathers the band in the direction it was left in.
    m_wrapVertical = !isHorizontalMenuPos(m_menuPosition);
}

void CustomToolDialog::updateScale()
{
    hide();
    const double s = uiScale();
    const int w73 = int(kButtonWidth * s);
    const int h50 = int(kButtonHeight * s);
    const int w150 = int(kSliderLength * s);
    const int m10 = int(kSideSlack * s);
    // Both sides start from the scaled 60. The items' lengths are added to the side along the
    // band; across it, a row stays at 60 while a column grows with its widest button.
    int width = int(kEmptySide * s);
    int height = width;
    const bool vertical = !isHorizontalMenuPos(m_menuPosition);

    const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // A hidden type selector takes no room in the row.
        if (child == m_leftSpacer || child == m_rightSpacer
            || (child == m_typeSelector && m_typeSelector->isHidden()))
            continue;
        // Handled apart so that the fixed button size below does not reach the slider items;
        // updateLayout sizes them again for the band's direction.
        if (auto *slider = qobject_cast<CustomToolSizeWidget *>(child)) {
            slider->setMinMaxDimensions(w150, h50);
            if (vertical)
                height += h50;
            else
                width += w150;
            continue;
        }
        child->setMinimumSize(w73, h50);
        child->setMaximumSize(w73, h50);
        auto *button = qobject_cast<CustomWidget *>(child);
        if (!button)
            continue;
        button->setMinMaxDimensions(sizeCaption(button, button->text(), w73, h50), h50);
        if (vertical) {
            height += h50;
            // At scale 1, a button 73 wide gives max(60, 83) = 83, and one widened to 90 for its
            // caption gives 100.
            width = qMax(width, button->width() + m10);
        } else {
            width += w73;
        }
    }
    if (!m_docked)
        setMinMaxDimensions(width, height);
    // Runs last because it reads the sizes set above; when a free band turns, the total it
    // measures replaces the dimensions just set.
    updateLayout();
}
