/*
 * Handles the Home, Save and One Touch buttons and opens the pop-ups that belong to them. Clicks
 * arrive in mainItemClicked, which tells the buttons apart by sender. The home menu and the One
 * Touch tool report their visibility to onWidgetVisibleChanged, which sets the check marks that
 * later clicks consult. The home menu is built on first use by homeDialog, and session tools and
 * the resource bank come from maker functions unless already set. Since the menu can be built
 * late, m_itemsConnected remembers whether its entries should be live.
 */
#include "modernmenunavigation.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "messagehubform.h"
#include "moderndialoghome.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QResizeEvent>

#include <utility>

namespace {
constexpr int kSpacing = 5;
// Gap between the Home button and its dialog, and the dialog's shift past the button's edge.
constexpr int kDialogGap = 10;
constexpr int kDialogShift = 5;
// Place and size of the message dot as fractions of the Home button's width, the top included. A
// button 100 wide gets a dot of 30 at (60, 10), near its upper right corner.
constexpr double kDotLeft = 0.6;
constexpr double kDotTop = 0.1;
constexpr double kDotSide = 0.3;
} // namespace

ModernMenuNavigation::ModernMenuNavigation(ModernMenuPos position, QWidget *parent)
    : CustomWidget(parent)
    , m_position(position)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);

    m_homeButton = addButton(QStringLiteral("menu_home"), QString());
    m_saveButton = addButton(QStringLiteral("menu_save"), QString());
    m_oneTouchButton = addButton(QStringLiteral("menu_one_touch"), QString());
    retranslate();
    // Connected here and not in connectButtons, so Home keeps working while disconnectButtons has
    // silenced the others.
    connect(m_homeButton, &ModernMenuButton::buttonClicked, this,
            &ModernMenuNavigation::mainItemClicked);
    connectButtons();

    // The home menu becomes a child of the bar's own parent, because a child of the bar would be
    // clipped to the bar's area. Without a parent the host is null and the menu becomes a window
    // of its own.
    m_dialogHost = parent ? parent->parentWidget() : nullptr;
    m_oneTouchTool = OneTouchTool::instance();
    m_oneTouchTool->hide();
    m_oneTouchTool->setAnimationType(OPACITY);

    m_messageDot = new CustomWidget(m_homeButton);
    m_messageDot->setObjectName(QStringLiteral("messageDot"));
    m_messageDot->setBackgroundColor(Qt::red);
    m_messageDot->setBackgroundEllipse(true);
    // A touch on the dot is a touch on Home.
    m_messageDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_messageDot->hide();

    connect(m_oneTouchTool, &CustomWidget::visibleChanged, this,
            &ModernMenuNavigation::onWidgetVisibleChanged);
    connect(MessageHubForm::instance(), &MessageHubForm::newMessageAvailable, m_messageDot,
            &QWidget::setVisible);
}

// Makes the menu on the first call and returns the same one afterwards. Code that must not create
// it tests m_homeDialog directly, as updateHomeDialogPosition and connectButtons do.
ModernDialogHome *ModernMenuNavigation::homeDialog() const
{
    if (!m_homeDialog) {
        // The slots and the lambda change this panel, so they need a pointer that is not const.
        auto *self = const_cast<ModernMenuNavigation *>(this);
        m_homeDialog = new ModernDialogHome(m_dialogHost);
        m_homeDialog->hide();
        m_homeDialog->setAnimationType(OPACITY);
        // A blocked interface keeps the document entries of a dialog made meanwhile idle too.
        if (!m_itemsConnected)
            m_homeDialog->disconnectItems();
        connect(m_homeDialog, &CustomWidget::visibleChanged, self,
                &ModernMenuNavigation::onWidgetVisibleChanged);
        // The press of a tap on Home takes the keys from the open menu, which closes it: that
        // tap's click must leave it closed.
        connect(m_homeDialog, &CustomWidget::hideAnimationStarted, self, [self] {
            QWidget *home = self->m_homeButton;
            // True only when a mouse button is down with the pointer over Home as the menu starts
            // to close. Each closing sets it afresh, so closing from elsewhere leaves it false and
            // the next tap on Home opens the menu.
            self->m_homeClosedByItsButton
                    = QApplication::mouseButtons() != Qt::NoButton
                      && home->rect().contains(home->mapFromGlobal(QCursor::pos()));
        });
    }
    return m_homeDialog;
}

void ModernMenuNavigation::retranslate()
{
    m_homeButton->setCaption(tr("Home"));
    m_saveButton->setCaption(tr("Save"));
    m_oneTouchButton->setCaption(tr("One Touch"));
}

void ModernMenuNavigation::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

ModernMenuButton *ModernMenuNavigation::addButton(const QString &iconName, const QString &caption)
{
    auto *button = new ModernMenuButton(this);
    button->setIcon(height(), iconName, caption);
    m_layout->addWidget(button, 0, m_layout->count());
    return button;
}

// Null is accepted and only clears the pointer. The unique connection allows the same dialog to be
// set again without a second notification.
void ModernMenuNavigation::setSessionToolsDialog(SessionToolsDialog *dialog)
{
    m_sessionToolsDialog = dialog;
    if (dialog)
        connect(dialog, &CustomWidget::visibleChanged, this,
                &ModernMenuNavigation::onWidgetVisibleChanged, Qt::UniqueConnection);
}

void ModernMenuNavigation::setResourceBankDialog(ResourceBankDialog *dialog)
{
    m_resourceBankDialog = dialog;
    if (dialog)
        connect(dialog, &CustomWidget::visibleChanged, this,
                &ModernMenuNavigation::onWidgetVisibleChanged, Qt::UniqueConnection);
}

// Keeps the function for showSessionToolsDialog, which calls it only if no dialog has been set by
// then.
void ModernMenuNavigation::setSessionToolsMaker(std::function<SessionToolsDialog *()> maker)
{
    m_sessionToolsMaker = std::move(maker);
}

void ModernMenuNavigation::setResourceBankMaker(std::function<ResourceBankDialog *()> maker)
{
    m_resourceBankMaker = std::move(maker);
}

void ModernMenuNavigation::updateHomeDialogPosition()
{
    // A hidden menu needs no update, since showHomeDialog places it anew before each showing.
    if (m_homeDialog && m_homeDialog->isVisible())
        placeHomeDialog();
}

void ModernMenuNavigation::setMenuPosition(ModernMenuPos position)
{
    // Only stored: the arranging call that follows fits the buttons by it, and an open menu moves
    // when updateHomeDialogPosition is called.
    m_position = position;
}

void ModernMenuNavigation::arrangeHorizontally()
{
    // Starts at 1 because cell (0, 0) belongs to both directions. The buttons at (1, 0) and (2, 0)
    // go to (0, 1) and (0, 2).
    for (int row = 1; row < m_layout->rowCount(); ++row) {
        QLayoutItem *item = m_layout->itemAtPosition(row, 0);
        // QGridLayout does not give up rows it once had, so after an earlier turn the loop meets
        // empty cells and passes over them.
        if (!item || !item->widget())
            continue;
        // The widget is fetched before removeWidget, which deletes the layout item that led to it.
        QWidget *button = item->widget();
        m_layout->removeWidget(button);
        m_layout->addWidget(button, 0, row);
    }
    updateButtons();
}

void ModernMenuNavigation::arrangeVertically()
{
    // The reverse of arrangeHorizontally: column n of the first row becomes row n of the first
    // column, and a panel already standing upright is left as it is.
    for (int column = 1; column < m_layout->columnCount(); ++column) {
        QLayoutItem *item = m_layout->itemAtPosition(0, column);
        if (!item || !item->widget())
            continue;
        QWidget *button = item->widget();
        m_layout->removeWidget(button);
        m_layout->addWidget(button, column, 0);
    }
    updateButtons();
}

void ModernMenuNavigation::connectButtons()
{
    // Recorded even when there is no menu yet, as in the constructor; homeDialog reads it when it
    // makes one.
    m_itemsConnected = true;
    if (m_homeDialog)
        m_homeDialog->connectItems();
    connect(m_saveButton, &ModernMenuButton::buttonClicked, this,
            &ModernMenuNavigation::mainItemClicked, Qt::UniqueConnection);
    connect(m_oneTouchButton, &ModernMenuButton::buttonClicked, this,
            &ModernMenuNavigation::mainItemClicked, Qt::UniqueConnection);
    m_saveButton->setAnswering(true);
    m_oneTouchButton->setAnswering(true);
}

// Idles Save, One Touch and the entries of the home menu. The menu itself can still be opened and
// closed.
void ModernMenuNavigation::disconnectButtons()
{
    m_itemsConnected = false;
    if (m_homeDialog)
        m_homeDialog->disconnectItems();
    disconnect(m_saveButton, &ModernMenuButton::buttonClicked, this,
               &ModernMenuNavigation::mainItemClicked);
    disconnect(m_oneTouchButton, &ModernMenuButton::buttonClicked, this,
               &ModernMenuNavigation::mainItemClicked);
    m_saveButton->setAnswering(false);
    m_oneTouchButton->setAnswering(false);
}

void ModernMenuNavigation::updateScale()
{
    scaleWidgetTree(this, Settings::instance()->scaleChangeFactor);
    updateButtons();
}

void ModernMenuNavigation::updateButtons()
{
    ModernMenuButton::fitToPanel({m_homeButton, m_saveButton, m_oneTouchButton},
                                 isHorizontalMenuPos(m_position), size());
}

void ModernMenuNavigation::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    // The dot is measured from the Home button, so the buttons must get their new size first.
    updateButtons();
    const int w = m_homeButton->width();
    const int side = int(kDotSide * w);
    m_messageDot->setGeometry(int(kDotLeft * w), int(kDotTop * w), side, side);
}

void ModernMenuNavigation::mainItemClicked()
{
    QObject *button = sender();
    if (button == m_homeButton) {
        showHomeDialog();
    } else if (button == m_saveButton) {
        emit Settings::instance()->quickSave();
    } else if (button == m_oneTouchButton) {
        // The check mark follows visibility and stays on during the fade. A tap on a fading tool
        // therefore shows it again instead of hiding it.
        if (m_oneTouchButton->isChecked() && !m_oneTouchTool->isFadingOut())
            m_oneTouchTool->hideWidget();
        else
            m_oneTouchTool->showWidget(false);
    }
}

void ModernMenuNavigation::onWidgetVisibleChanged(bool visible)
{
    QObject *widget = sender();
    if (widget == m_homeDialog) {
        m_homeButton->setChecked(visible);
        if (visible)
            m_homeClosedByItsButton = false;
    } else if (widget == m_oneTouchTool)
        m_oneTouchButton->setChecked(visible);
}

void ModernMenuNavigation::showHomeDialog()
{
    // A tap on Home while its menu is open closes it (its press did). Any other tap while the
    // menu fades out brings it back, or the tap would be lost.
    if (std::exchange(m_homeClosedByItsButton, false))
        return;
    // The check mark is tested first, so the menu is asked about fading only when it has been
    // shown.
    if (m_homeButton->isChecked() && !homeDialog()->isFadingOut())
        return;
    // Placing comes before showing, so the menu appears at the button's current position. It also
    // makes the menu if this is the first use.
    placeHomeDialog();
    homeDialog()->showWidget(false, true);
}

void ModernMenuNavigation::showSessionToolsDialog()
{
    // The maker runs at most once if it returns a dialog. With neither a dialog nor a maker, the
    // call does nothing.
    if (!m_sessionToolsDialog && m_sessionToolsMaker)
        setSessionToolsDialog(m_sessionToolsMaker());
    if (m_sessionToolsDialog)
        m_sessionToolsDialog->showWidget(false, true);
}

void ModernMenuNavigation::showResourceBankDialog()
{
    // Works as for the session tools: a bank set from outside is used as it is, otherwise the
    // maker supplies it.
    if (!m_resourceBankDialog && m_resourceBankMaker)
        setResourceBankDialog(m_resourceBankMaker());
    if (m_resourceBankDialog)
        m_resourceBankDialog->showWidget(false, true);
}

// Works in the coordinates of the menu's parent, or of the screen if it has none. The order is
// pointer direction, height limit, wanted position, then shifting back inside the area.
void ModernMenuNavigation::placeHomeDialog()
{
    ModernDialogHome *dialog = homeDialog();
    QWidget *area = dialog->parentWidget();
    // The button and the menu have different parents, so the position goes through screen
    // coordinates.
    const QPoint origin = m_homeButton->mapToGlobal(QPoint(0, 0));
    const QRect button(area ? area->mapFromGlobal(origin) : origin, m_homeButton->size());

    // The pointer points at the bar: down or up at one above or below, sideways at one on a
    // side edge, from the height of the Home button beside it.
    if (m_position == MP_LEFT || m_position == MP_RIGHT)
        dialog->setArrowSideways(m_position == MP_LEFT, button.height() / 2);
    else
        dialog->setArrowDown(m_position == MP_BOTTOM);
    if (area) {
        // The menu stays clear of the bar and inside the window.
        int room = area->height();
        if (m_position == MP_BOTTOM)
            room = button.y() - kDialogGap;
        else if (m_position == MP_TOP)
            room = area->height() - button.bottom() - 1 - kDialogGap;
        dialog->fitHeight(room);
    }
    // Read only after the pointer and the height are set, so that the position is worked out from
    // the size those calls leave.
    const QSize size = dialog->size();
    QRect placed(QPoint(), size);
    switch (m_position) {
    case MP_BOTTOM:
        // With the button at (100, 700) and a menu of 300 by 400, the menu goes to (95, 290). Its
        // last row is 689, which leaves ten rows free above the button.
        placed.moveTo(button.x() - kDialogShift, button.y() - size.height() - kDialogGap);
        break;
    case MP_TOP:
        placed.moveTo(button.x() - kDialogShift, button.bottom() + kDialogGap);
        break;
    case MP_LEFT:
        // Beside a side bar the tops line up and kDialogShift serves as the distance from the
        // button.
        placed.moveTo(button.right() + kDialogShift, button.y());
        break;
    case MP_RIGHT:
        placed.moveTo(button.x() - size.width() - kDialogShift, button.y());
        break;
    }

    // right() is the last column inside, so reaching the width is already one too far. In an area
    // 800 wide, a menu of 300 at x 600 moves to 500. The left edge is checked afterwards, so a
    // menu wider than the area keeps its left side visible.
    if (area && placed.right() >= area->width())
        placed.moveLeft(area->width() - size.width());
    if (placed.left() < 0)
        placed.moveLeft(0);
    // The same order applies vertically: a menu that is too tall keeps its top in view. On a side
    // bar an upward move here changes the pointer's offset: with the button's centre at 530,
    // moving the top from 500 to 300 turns 30 into 230.
    if (area && placed.bottom() >= area->height())
        placed.moveTop(area->height() - size.height());
    if (placed.top() < 0)
        placed.moveTop(0);
    // Moved up to stay inside, the menu still points at the button.
    if (m_position == MP_LEFT || m_position == MP_RIGHT)
        dialog->setArrowSideways(m_position == MP_LEFT, button.center().y() - placed.top());
    dialog->setGeometry(placed);
}

#include "moc_modernmenunavigation.cpp"
