/*
 * Lays out the touch bar along one edge of its parent window and keeps its buttons within the
 * bar's length. updateMenu() is the centre: it sets the bar's geometry, rearranges the panels in
 * the grid, and has fitButtons() move surplus buttons to the overflow panel. Position, scale,
 * caption and language changes all lead there, while a change in which buttons are wanted only
 * queues a new fit. Some pop-ups are built on first use, and the panels' requests are passed on as
 * the bar's own signals.
 */
#include "modernmenu.h"

#include "baroverflowpanel.h"
#include "modernmenubussines.h"

#include "board/viewcontroller.h"
#include "core/settings.h"
#include "customtooldialog.h"
#include "moderndialogcolorline.h"
#include "modernmenuedit.h"
#include "modernmenunavigation.h"
#include "modernmenupage.h"
#include "modernmenutools.h"
#include "pages/pagesdialog.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "widgets/base/barfit.h"
#include "widgets/base/boardarea.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDebug>
#include <QGridLayout>
#include <QTimer>

namespace {
constexpr int kSpacing = 5;
constexpr int kMargin = 2;
// The end of the bar that meets the window's bottom-right corner stays free.
constexpr int kCornerMargin = 60;
constexpr int kHorizontalThickness = 60;
constexpr int kVerticalThickness = 50;
// Makes a horizontal bar thicker to hold captions: at scale 1, 60 becomes int(60 * 1.289) = 77.
constexpr double kCaptionFactor = 1.289;
// A button with a caption is this much narrower than the bar is thick along a bottom or
// top bar (the buttons' own rule).
constexpr double kCaptionedWidthFactor = 0.77;

// The order in which buttons leave a bar that is too short for all: the tools used least
// first, the pens last. Home, Undo and Redo never leave; buttons not named here leave last.
const QStringList &givingWayOrder()
{
    // Built on the first call and shared by later ones.
    static const QStringList order{
            QStringLiteral("menu_scratch"),   QStringLiteral("menu_fill"),
            QStringLiteral("menu_eraser"),    QStringLiteral("menu_text"),
            QStringLiteral("menu_reset"),     QStringLiteral("menu_zoom"),
            QStringLiteral("menu_one_touch"), QStringLiteral("menu_locate"),
            QStringLiteral("menu_multitool"), QStringLiteral("menu_scroll"),
            QStringLiteral("menu_add_page"),  QStringLiteral("menu_save"),
            QStringLiteral("menu_cut"),       QStringLiteral("menu_copy"),
            QStringLiteral("menu_paste"),     QStringLiteral("menu_move_menu"),
            QStringLiteral("menu_page"),      QStringLiteral("menu_select"),
            QStringLiteral("menu_page_back"), QStringLiteral("menu_page_next"),
            QStringLiteral("menu_pens")};
    return order;
}

bool neverLeaves(const ModernMenuButton *button)
{
    const QString name = button->iconName();
    return name == QLatin1String("menu_home") || name == QLatin1String("menu_undo")
           || name == QLatin1String("menu_redo");
}
} // namespace

// The panels come first because the steps after them hand things to the panels. The bar is laid
// out once more at the end, after the panels have taken the interface scale.
ModernMenu::ModernMenu(QWidget *parent, int kind, ModernMenuPos position, QObject *toolSelection)
    : CustomWidget(parent)
    , m_kind(kind)
    , m_position(position)
{
    BoardArea::markEdgeBar(this);
    createPanels();
    createPopups();
    setToolSelection(toolSelection);
    connectPanels();
    updateMenu();
    m_edit->updateScale();
    if (m_navigation)
        m_navigation->updateScale();
    m_page->updateScale();
    m_tools->updateScale();
    updateMenu();
}

void ModernMenu::createPanels()
{
    // A provisional size: the overflow button's icon below is made for this height of 54, and
    // updateMenu() sets the real geometry from the window.
    resize(818, 54);
    m_layout = new QGridLayout(this);
    m_layout->setSpacing(kSpacing);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Only kind 0 has a navigation panel, so code that uses m_navigation must allow for null.
    if (m_kind == 0) {
        m_navigation = new ModernMenuNavigation(m_position, this);
        m_layout->addWidget(m_navigation, 0, 0);
    }
    m_tools = new ModernMenuTools(m_position, m_kind, this);
    m_tools->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_layout->addWidget(m_tools, 0, 1);
    m_edit = new ModernMenuEdit(m_position, this);
    m_layout->addWidget(m_edit, 0, 2);
    m_page = new ModernMenuPage(m_position, this, m_kind == 1);
    m_layout->addWidget(m_page, 0, 3);
    if (m_kind == 1)
        connect(m_page, &ModernMenuPage::closeSplitScreen, this, &ModernMenu::closeSplitScreen);

    // Stays hidden until fitButtons() finds that something has to leave the bar.
    m_overflowButton = new ModernMenuButton(this);
    m_overflowButton->setObjectName(QStringLiteral("barOverflowButton"));
    m_overflowButton->setIcon(height(), QStringLiteral("menu_more"), QString());
    retranslate();
    m_overflowButton->hide();
    m_layout->addWidget(m_overflowButton, 0, 4);
    connect(m_overflowButton, &ModernMenuButton::buttonClicked, this,
            &ModernMenu::toggleOverflowPanel);
    // Covers the buttons that exist now: one that a panel created later would get neither
    // connection.
    for (ModernMenuButton *button : barButtons()) {
        connect(button, &ModernMenuButton::wantedChanged, this, &ModernMenu::queueFit);
        // A tap on any bar button closes the overflow panel.
        connect(button, &ModernMenuButton::buttonClicked, this, [this] {
            if (m_overflowPanel)
                m_overflowPanel->close();
        });
    }
}

// Collected afresh on each call, panel by panel in bar order. Buttons without an icon name are
// left out, and so is the More button, which is a child of the bar and not of a panel.
QList<ModernMenuButton *> ModernMenu::barButtons() const
{
    QList<ModernMenuButton *> list;
    for (QWidget *panel : {static_cast<QWidget *>(m_navigation), static_cast<QWidget *>(m_tools),
                           static_cast<QWidget *>(m_edit), static_cast<QWidget *>(m_page)}) {
        if (!panel)
            continue;
        // Direct buttons of the panels' own grids, not those of pop-ups they own.
        for (ModernMenuButton *button : panel->findChildren<ModernMenuButton *>()) {
            if (!button->iconName().isEmpty())
                list.append(button);
        }
    }
    return list;
}

void ModernMenu::retranslate()
{
    m_overflowButton->setCaption(tr("More"));
    m_overflowButton->setToolTip(tr("More tools"));
}

void ModernMenu::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // The panels take their new captions after the bar has the event: the buttons are sized
    // and fitted to the bar's length again once they all have them.
    QTimer::singleShot(0, this, &ModernMenu::updateButtonsDescription);
}

// Gathers several changes into one fit: the first call starts a zero timer, and further calls
// return until it has run.
void ModernMenu::queueFit()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the fit, so a change that the fit itself causes can queue another one.
        m_fitQueued = false;
        fitButtons();
    });
}

// Decides which wanted buttons stay on the bar and which go to the overflow panel. It adds up the
// lengths, takes buttons out in giving-way order until the rest fits, and then gives every button
// its new state. The current margins and size are read here, so both must be set before the call.
void ModernMenu::fitButtons()
{
    const bool horizontal = isHorizontalMenuPos(m_position);
    const QMargins margins = m_layout->contentsMargins();
    // The bar's inner thickness, which sets the button size; room below is its inner length.
    const int across = horizontal ? height() - margins.top() - margins.bottom()
                                  : width() - margins.left() - margins.right();
    const bool captions = Settings::instance()->modernButtonsDescription;
    const int length = captions && horizontal ? int(across * kCaptionedWidthFactor) : across;
    const int room = horizontal ? width() - margins.left() - margins.right()
                                : height() - margins.top() - margins.bottom();

    const QList<ModernMenuButton *> all = barButtons();
    QList<ModernMenuButton *> wanted;
    for (ModernMenuButton *button : all) {
        // Buttons that are not wanted take no room and cannot be candidates, but they still get
        // their overflow state reset below.
        if (button->isWanted())
            wanted.append(button);
    }
    // Each button's length along the bar: a long caption widens its button.
    const auto lengthOf = [&](ModernMenuButton *button) {
        return captions && horizontal ? button->widthFor(across) : length;
    };
    // Starts one gap below zero because n buttons have n - 1 gaps: three buttons of 56 give -5 + 3
    // * 61 = 178.
    int total = -kSpacing;
    for (ModernMenuButton *button : wanted)
        total += lengthOf(button) + kSpacing;
    QList<ModernMenuButton *> candidates;
    // The outer loop runs over the names, so candidates follow the giving-way order and not the
    // order on the bar.
    for (const QString &name : givingWayOrder()) {
        for (ModernMenuButton *button : wanted) {
            if (button->iconName() == name)
                candidates.append(button);
        }
    }
    // Wanted buttons that the list does not name join at the end, after the pens.
    for (ModernMenuButton *button : wanted) {
        if (!candidates.contains(button) && !neverLeaves(button))
            candidates.append(button);
    }
    QList<ModernMenuButton *> out;
    // With room for 500, a total of 520 and a More button of 56, the total first grows to 581. Two
    // buttons of 56 then leave, each freeing 61 with its gap, which brings it to 459.
    if (total > room) {
        // Once any button leaves, the More control takes its place at the end.
        total += lengthOf(m_overflowButton) + kSpacing;
        // If the total is still too long when the candidates run out, the remaining buttons stay
        // on the bar.
        for (ModernMenuButton *button : candidates) {
            if (total <= room)
                break;
            out.append(button);
            total -= lengthOf(button) + kSpacing;
        }
    }
    // Goes over all buttons, not only those that leave, so a button that fits again loses its
    // overflowed state.
    for (ModernMenuButton *button : all)
        button->setOverflowed(out.contains(button), m_overflowButton);
    m_overflowButton->setVisible(!out.isEmpty());
    if (horizontal)
        m_overflowButton->setButtonSize(across);
    else
        m_overflowButton->setButtonSizeTall(across);
    // Comes after the buttons have their new states, since those decide how much of the bar is
    // taken.
    m_tools->updateStripLength();
    // A tap that opened the panel as the bar changed (a selection that ended with the tap
    // takes Copy and Cut away) is not lost: the panel stays open with what is out now.
    if (m_overflowPanel && m_overflowPanel->isVisible()) {
        m_overflowPanel->close();
        if (!out.isEmpty())
            openOverflowPanel();
    }
}

// Creates the panel on the first tap, as a sibling of the bar. The More button is not among
// barButtons(), so its tap does not also run the closing connection made in createPanels(), and a
// second tap closes the panel here.
void ModernMenu::toggleOverflowPanel()
{
    if (!m_overflowPanel)
        m_overflowPanel = new BarOverflowPanel(parentWidget());
    if (m_overflowPanel->isVisible()) {
        m_overflowPanel->close();
        return;
    }
    openOverflowPanel();
}

// Needs an existing panel, which both callers make sure of. The buttons are listed in bar order,
// not in the order in which they left.
void ModernMenu::openOverflowPanel()
{
    QList<ModernMenuButton *> out;
    for (ModernMenuButton *button : barButtons()) {
        if (button->isWanted() && button->isOverflowed())
            out.append(button);
    }
    // The last argument is the button's extent across the bar: its height on a horizontal bar, its
    // width on a vertical one.
    m_overflowPanel->open(out, m_overflowButton, m_position, m_overflowButton->width(),
                          isHorizontalMenuPos(m_position) ? m_overflowButton->height()
                                                          : m_overflowButton->width());
}

// Runs after createPanels(), because the navigation and page panels receive the dialogs or their
// makers here.
void ModernMenu::createPopups()
{
    setThemeObject(QStringLiteral("ToolbarBackground"));
    // The pop-ups are the bar's siblings so that they can cover the board.
    QWidget *window = parentWidget();
    m_pagesDialog = new PagesDialog(window);
    m_pagesDialog->setAnimationType(CustomWidget::FREE_GEOMETRY);
    m_pagesDialog->hide();
    if (m_navigation) {
        // The makers only capture the bar; neither dialog is built until the panel calls its
        // maker.
        m_navigation->setSessionToolsMaker([this] { return sessionToolsDialog(); });
        m_navigation->setResourceBankMaker([this] { return resourceBankDialog(); });
    }
    m_page->setPagesDialog(m_pagesDialog);
    // The pages dialog exists now, so this pass can place it; placePagesDialog() returns early
    // without one.
    updateMenu();
}

// Builds the dialog on the first request and returns the same one afterwards.
SessionToolsDialog *ModernMenu::sessionToolsDialog()
{
    if (m_sessionToolsDialog)
        return m_sessionToolsDialog;
    // A sibling of the bar, like the other pop-ups, so that it can cover the board.
    m_sessionToolsDialog = new SessionToolsDialog(parentWidget());
    m_sessionToolsDialog->setAnimationType(CustomWidget::LEFT_TO_RIGHT_OPACITY2);
    m_sessionToolsDialog->hide();
    // Runs whenever the dialog asks for a quick pen bar. Both connections have the new bar as
    // receiver, so they end when it is destroyed.
    m_sessionToolsDialog->setQuickPenBarMaker([](QWidget *topLevel) -> CustomWidget * {
        auto *bar = new ModernMenuBussines(topLevel);
        bar->updateScale();
        connect(Settings::instance(), &Settings::scaleUpdateRequest, bar,
                &ModernMenuBussines::updateScale);
        // A line drawn up to the bar would end under it: the bar steps aside.
        connect(ViewController::instance(), &ViewController::objectsDrawn, bar,
                &ModernMenuBussines::keepClearOf);
        return bar;
    });
    // The panel gets the dialog before the signal goes out, so receivers find the two already
    // joined.
    if (m_navigation)
        m_navigation->setSessionToolsDialog(m_sessionToolsDialog);
    emit sessionToolsDialogMade(m_sessionToolsDialog);
    return m_sessionToolsDialog;
}

// Works like sessionToolsDialog(): built once, handed to the navigation panel, then announced by a
// signal.
ResourceBankDialog *ModernMenu::resourceBankDialog()
{
    if (m_resourceBankDialog)
        return m_resourceBankDialog;
    // A sibling of the bar, like the other pop-ups, so that it can cover the board.
    m_resourceBankDialog = new ResourceBankDialog(parentWidget());
    m_resourceBankDialog->setAnimationType(CustomWidget::LEFT_TO_RIGHT_OPACITY2);
    m_resourceBankDialog->hide();
    if (m_navigation)
        m_navigation->setResourceBankDialog(m_resourceBankDialog);
    emit resourceBankDialogMade(m_resourceBankDialog);
    return m_resourceBankDialog;
}

// Needs the tools panel, so the constructor calls it only after createPanels().
void ModernMenu::setToolSelection(QObject *toolSelection)
{
    m_toolSelection = toolSelection;
    m_tools->setToolSelection(toolSelection);
}

// Only the tools and page panels receive the document.
void ModernMenu::setDocument(BDocument *document)
{
    m_tools->setDocument(document);
    m_page->setDocument(document);
}

// Called from the constructor and again by enableConnections(), while some of the connections are
// still in place. Qt::UniqueConnection keeps those from doubling; without it, one zoom request
// would be passed on twice after a block. It works for member functions but not for lambdas, so a
// lambda added here would pile up.
void ModernMenu::connectPanels()
{
    const auto unique = Qt::UniqueConnection;
    connect(m_page, &ModernMenuPage::moveMenuRequest, this, &ModernMenu::moveMenu, unique);
    connect(m_page, &ModernMenuPage::moveMenuToRequest, this, &ModernMenu::moveMenuTo, unique);
    connect(m_tools, &ModernMenuTools::zoomInRequest, this, &ModernMenu::zoomInRequest, unique);
    connect(m_tools, &ModernMenuTools::zoomOutRequest, this, &ModernMenu::zoomOutRequest, unique);
    connect(m_tools, &ModernMenuTools::resetPageTransform, this, &ModernMenu::resetPageTransform,
            unique);
    Settings *settings = Settings::instance();
    connect(settings, &Settings::scaleUpdateRequest, this, &ModernMenu::updateScale, unique);
    connect(settings, &Settings::modernMenuButtonsDescriptionChanged, this,
            &ModernMenu::updateButtonsDescription, unique);
    connect(m_tools, &ModernMenuTools::updatePullOutButtonsPos, this,
            &ModernMenu::updatePullOutButtonsPosRequest, unique);
}

// Cuts the panels' buttons and the move requests, and the zoom and reset signals too unless
// keepZoom is set. The connections to Settings stay, so a blocked bar still follows scale and
// caption changes.
void ModernMenu::disableConnections(bool keepZoom)
{
    m_edit->disconnectButtons();
    m_page->disconnectButtons();
    m_tools->disconnectButtons(keepZoom);
    if (m_navigation)
        m_navigation->disconnectButtons();
    disconnect(m_page, &ModernMenuPage::moveMenuRequest, this, &ModernMenu::moveMenu);
    disconnect(m_page, &ModernMenuPage::moveMenuToRequest, this, &ModernMenu::moveMenuTo);
    if (!keepZoom) {
        disconnect(m_tools, &ModernMenuTools::zoomInRequest, this, &ModernMenu::zoomInRequest);
        disconnect(m_tools, &ModernMenuTools::zoomOutRequest, this, &ModernMenu::zoomOutRequest);
        disconnect(m_tools, &ModernMenuTools::resetPageTransform, this,
                   &ModernMenu::resetPageTransform);
    }
}

// The counterpart of disableConnections(), whichever value of keepZoom was used there.
void ModernMenu::enableConnections()
{
    m_edit->connectButtons();
    m_page->connectButtons();
    m_tools->connectButtons();
    if (m_navigation)
        m_navigation->connectButtons();
    connectPanels();
}

void ModernMenu::setUiBlocked(bool block)
{
    // Zooming and resetting the page remain possible while the rest of the bar is blocked.
    if (block)
        disableConnections(true);
    else
        enableConnections();
}

// The size taken up by the first visible tool dialog, or 0 by 0 when none is open.
QSize ModernMenu::openToolDialogExtent() const
{
    const CustomToolDialog *dialog = m_tools->firstVisibleToolDialog();
    if (!dialog)
        return QSize(0, 0);
    // QSize adds both dimensions: a dialog of 300 by 200 with a strip of 40 by 200 gives 340 by
    // 400.
    QSize extent = dialog->size();
    // The colour strip stands beside the dialog and counts with it.
    if (const ModernDialogColorLine *line = dialog->colorLine(); line && line->isVisible())
        extent += line->size();
    return extent;
}

// Returns the height of the open dialog's extent, 0 when none is open.
int ModernMenu::visibleToolButtonWidth() const
{
    return openToolDialogExtent().height();
}

int ModernMenu::visibleToolDialogWidth() const
{
    return openToolDialogExtent().width();
}

void ModernMenu::placePagesDialog()
{
    QWidget *window = parentWidget();
    // The range check relies on MP_BOTTOM and MP_RIGHT being the first and last edge positions.
    if (!m_pagesDialog || !window || m_position < MP_BOTTOM || m_position > MP_RIGHT)
        return;
    // The pages fill the board beside whichever bar is shown, this one or the classic bar,
    // and slide in from the edge away from a bar on the right.
    const bool fromLeft = m_position == MP_RIGHT && !isHidden();
    const BoardArea::SlideRects ends
            = BoardArea::sidePanel(window, m_pagesDialog->width(), fromLeft);
    // A dialog that is still sliding does not count as open and is put at the hidden end.
    const bool open = m_pagesDialog->isVisible() && !m_pagesDialog->isAnimationRunning();
    m_pagesDialog->setGeometry(open ? ends.shown : ends.hidden);
    // Both ends are renewed on each call, so the next slide fits the window's present size.
    m_pagesDialog->setAnimationGeometries(ends.hidden, ends.shown);
}

// Works out everything that depends on the window, the edge and the scale, and can be repeated at
// any time. The order counts: the bar's geometry comes first, then the panels' arrangement and the
// margins, and last the fit, which measures all of these.
void ModernMenu::updateMenu()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    qDebug() << "ModernMenu::updateMenu" << window << window->geometry();
    const Settings *settings = Settings::instance();
    const int windowWidth = window->geometry().width();
    const int windowHeight = window->geometry().height();
    const double scale = settings->uiScale;

    // Stays 0 only for a position outside the four edges, which leaves the geometry as it was.
    int thickness = 0;
    switch (m_position) {
    case MP_BOTTOM:
    case MP_TOP:
        thickness = int(scale * kHorizontalThickness);
        if (settings->modernButtonsDescription)
            thickness = int(thickness * kCaptionFactor);
        if (m_position == MP_BOTTOM)
            setGeometry(0, windowHeight - thickness, windowWidth, thickness);
        else
            setGeometry(0, 0, windowWidth, thickness);
        break;
    // Captions do not thicken a vertical bar: at scale 1.5 it is 75 wide with or without them.
    case MP_LEFT:
        thickness = int(scale * kVerticalThickness);
        setGeometry(0, 0, thickness, windowHeight);
        break;
    case MP_RIGHT:
        thickness = int(scale * kVerticalThickness);
        setGeometry(windowWidth - thickness, 0, thickness, windowHeight);
        break;
    }
    placePagesDialog();

    // Starts from the present margins, so an unknown position keeps them.
    QMargins margins = m_layout->contentsMargins();
    const bool known = m_position >= MP_BOTTOM && m_position <= MP_RIGHT;
    if (known) {
        const bool horizontal = isHorizontalMenuPos(m_position);
        // The panels leave the grid before they are rearranged, because their cells run along a
        // row for a horizontal bar and down a column for a vertical one.
        takePanelsOut();
        if (horizontal) {
            margins = QMargins(kMargin, kMargin, m_position == MP_BOTTOM ? kCornerMargin : kMargin,
                               kMargin);
        } else {
            margins = QMargins(kMargin, kMargin, kMargin,
                               m_position == MP_RIGHT ? kCornerMargin : kMargin);
        }
        // Fixed only while the panels are rearranged; the expanding policy returns once they are
        // back.
        m_tools->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (horizontal) {
            m_edit->arrangeHorizontally();
            if (m_navigation)
                m_navigation->arrangeHorizontally();
            m_page->arrangeHorizontally();
            m_tools->arrangeHorizontally();
        } else {
            m_edit->arrangeVertically();
            if (m_navigation)
                m_navigation->arrangeVertically();
            m_page->arrangeVertically();
            m_tools->arrangeVertically();
        }
        putPanelsBack(horizontal);
        // The tools panel takes whatever length the other panels leave.
        m_tools->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    }
    if (m_navigation)
        m_navigation->updateHomeDialogPosition();
    // Must come before fitButtons(), which subtracts the margins from the bar's length: a bottom
    // bar 1000 wide has 1000 - 2 - 60 = 938 left for buttons.
    m_layout->setContentsMargins(margins);
    fitButtons();
    // Last, because the fit can move the buttons.
    m_tools->placeOpenDialogs();
}

// removeWidget() only takes a widget out of the layout: the panels stay alive as children of the
// bar.
void ModernMenu::takePanelsOut()
{
    if (m_navigation)
        m_layout->removeWidget(m_navigation);
    m_layout->removeWidget(m_tools);
    m_layout->removeWidget(m_edit);
    m_layout->removeWidget(m_page);
    m_layout->removeWidget(m_overflowButton);
}

// The index is a column on a horizontal bar and a row on a vertical one, so the panels keep their
// sequence on every edge.
void ModernMenu::putPanelsBack(bool horizontal)
{
    const auto place = [this, horizontal](QWidget *panel, int index) {
        if (horizontal)
            m_layout->addWidget(panel, 0, index);
        else
            m_layout->addWidget(panel, index, 0);
    };
    if (m_navigation)
        place(m_navigation, 0);
    place(m_tools, 1);
    place(m_edit, 2);
    place(m_page, 3);
    place(m_overflowButton, 4);
}

// Goes round the edges from bottom to top, left, right and back to the bottom, so four calls end
// where they began.
void ModernMenu::moveMenu()
{
    switch (m_position) {
    case MP_BOTTOM:
        m_position = MP_TOP;
        break;
    case MP_TOP:
        m_position = MP_LEFT;
        break;
    case MP_LEFT:
        m_position = MP_RIGHT;
        break;
    case MP_RIGHT:
        m_position = MP_BOTTOM;
        break;
    }
    applyPosition();
}

// Goes straight to the given edge; asking for the present one lays the bar out again.
void ModernMenu::moveMenuTo(ModernMenuPos position)
{
    m_position = position;
    applyPosition();
}

// Shared by both ways of moving the bar.
void ModernMenu::applyPosition()
{
    // Only the main window's bar is remembered across runs.
    if (m_kind == 0)
        Settings::instance()->modernMenuPos = m_position;
    // The panels learn the new edge before updateMenu() arranges them.
    m_tools->setMenuPosition(m_position);
    m_edit->setMenuPosition(m_position);
    m_page->setMenuPosition(m_position);
    if (m_navigation)
        m_navigation->setMenuPosition(m_position);
    updateMenu();
    // Sent once the bar has its new geometry, so receivers can place themselves by it.
    emit updatePullOutButtonsPosRequest();
}

// The bar takes its new thickness first, and the panels then scale within it.
void ModernMenu::updateScale()
{
    updateMenu();
    m_edit->updateScale();
    if (m_navigation)
        m_navigation->updateScale();
    m_page->updateScale();
    m_tools->updateScale();
}

// Runs when captions are switched on or off and after a language change. Captions alter the
// thickness of a horizontal bar, so the bar is laid out before the panels update their buttons.
void ModernMenu::updateButtonsDescription()
{
    updateMenu();
    m_edit->updateButtons();
    if (m_navigation)
        m_navigation->updateButtons();
    m_page->updateButtons();
    m_tools->updateButtons();
}

#include "moc_modernmenu.cpp"
