/*
 * Builds the page panel of the touch bar and turns clicks on its buttons into page turns, pop-ups
 * and requests to the window. Every button reports to mainItemClicked(), which tells them apart by
 * sender() and passes the work to the pages dialog, the navigator or a signal. The answer comes
 * back the other way: the dialogs report their visibility and the current page, and the panel
 * lights its buttons and sets the page number from that. Pop-ups that float over the board are
 * children of the bar's window and are placed by besideButton(), which depends on m_position. So
 * setMenuPosition() has to run before the panel is arranged or a pop-up is opened.
 */
#include "modernmenupage.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "pages/pagenavigator.h"
#include "pages/pagesdialog.h"
#include "presentation/splitscreensettings.h"
#include "settings_ui/menupositioncheckerwidget.h"
#include "widgets/base/gridturn.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QGridLayout>

namespace {
constexpr int kSpacing = 5;
// Gap between a button of the bar and the pop-up placed beside it.
constexpr int kPopupGap = 10;
// Share of the button's height that the page number takes when the panel is made: a button 80
// pixels high gets a 16 pixel font.
constexpr double kPageNumberPerHeight = 0.2;
// Height of the page number at scale 1, used by updateScale().
constexpr int kPageNumberPixelSize = 16;

// The rectangle of a widget in the coordinates of another one; a missing target means the
// screen.
QRect rectIn(const QWidget *widget, const QWidget *target)
{
    // Going through screen coordinates lets the two widgets be unrelated; neither has to be an
    // ancestor of the other.
    const QPoint global = widget->mapToGlobal(QPoint(0, 0));
    const QPoint topLeft = target ? target->mapFromGlobal(global) : global;
    return QRect(topLeft, widget->size());
}

// Keeps a span inside [0, limit) where it can: first its far end, then its near end.
int clampedStart(int start, int length, int limit)
{
    // With a limit of 1000, a span of 100 starting at 950 moves back to 900. A span of 1200 would
    // first get -200 and then 0, so one that is too long keeps its start visible and runs over the
    // far end.
    if (start + length > limit)
        start = limit - length;
    return qMax(start, 0);
}
} // namespace

ModernMenuPage::ModernMenuPage(ModernMenuPos position, QWidget *parent, bool isSplitView)
    : CustomWidget(parent)
    , m_position(position)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);

    // The navigator floats over the board, so the window holds it, not the bar.
    m_navigator = new PageNavigator(barWindow());
    m_navigator->setAnimationType(BOTTOM_TO_TOP_SLIDE);
    m_navigator->hide();

    // These two exist only in a split view and are null otherwise. They are wired here because
    // connectButtons() leaves them out.
    if (isSplitView) {
        m_closeSplitButton = addButton(QStringLiteral("menu_splitscreen_close"), QString());
        m_splitSettingsButton = addButton(QStringLiteral("menu_splitscreen_settings"), QString());
        connect(m_closeSplitButton, &ModernMenuButton::buttonClicked, this,
                &ModernMenuPage::mainItemClicked);
        connect(m_splitSettingsButton, &ModernMenuButton::buttonClicked, this,
                &ModernMenuPage::mainItemClicked);
    }
    // Read from the right, "back" points right: the two arrows trade their pictures.
    const bool mirrored = QApplication::layoutDirection() == Qt::RightToLeft;
    // Only the pictures change places: m_backButton still goes to the previous page and
    // m_nextButton to the next.
    m_backButton = addButton(mirrored ? QStringLiteral("menu_page_next")
                                      : QStringLiteral("menu_page_back"),
                             QString());
    m_nextButton = addButton(mirrored ? QStringLiteral("menu_page_back")
                                      : QStringLiteral("menu_page_next"),
                             QString());
    m_locateButton = addButton(QStringLiteral("menu_locate"), QString());
    m_pageButton = addButton(QStringLiteral("menu_page"), QString());
    m_addPageButton = addButton(QStringLiteral("menu_add_page"), QString());
    m_moveMenuButton = addButton(QStringLiteral("menu_move_menu"), QString());
    retranslate();
    connectButtons();

    m_pageButton->setText(QStringLiteral("1"));
    QFont font = m_pageButton->getTextFont();
    font.setPixelSize(qMax(1, int(kPageNumberPerHeight * m_pageButton->height())));
    m_pageButton->setTextFont(font);

    connect(m_navigator, &CustomWidget::visibleChanged, this,
            &ModernMenuPage::dialogVisibleChanged);
    connect(m_moveMenuButton, &CustomWidget::longPress, this, &ModernMenuPage::showMoveMenuDialog);
}

// The widget that holds the bar, or the bar itself when it has no parent; null when the panel has
// no parent either.
QWidget *ModernMenuPage::barWindow() const
{
    QWidget *bar = parentWidget();
    if (bar && bar->parentWidget())
        return bar->parentWidget();
    return bar;
}

void ModernMenuPage::retranslate()
{
    // Both split buttons are made together, so testing one is enough.
    if (m_closeSplitButton) {
        m_closeSplitButton->setCaption(tr("Close"));
        m_splitSettingsButton->setCaption(tr("Settings"));
    }
    m_backButton->setCaption(tr("Back"));
    m_nextButton->setCaption(tr("Next"));
    m_locateButton->setCaption(tr("Locate"));
    m_pageButton->setCaption(tr("Page"));
    m_addPageButton->setCaption(tr("Add Page"));
    // The only picture without a caption names itself when the pointer rests on it.
    m_moveMenuButton->setToolTip(tr("Move the bar"));
}

void ModernMenuPage::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The column is the number of items already in the layout, so the order of the calls is the order
// of the buttons in the bar.
ModernMenuButton *ModernMenuPage::addButton(const QString &iconName, const QString &caption)
{
    auto *button = new ModernMenuButton(this);
    const int barHeight = parentWidget() ? parentWidget()->height() : height();
    button->setIcon(barHeight, iconName, caption);
    m_layout->addWidget(button, 0, m_layout->count());
    return button;
}

QList<ModernMenuButton *> ModernMenuPage::buttons() const
{
    QList<ModernMenuButton *> list;
    if (m_closeSplitButton)
        list << m_closeSplitButton << m_splitSettingsButton;
    return list + blockableButtons();
}

// The buttons that are switched off while the board is blocked.
QList<ModernMenuButton *> ModernMenuPage::blockableButtons() const
{
    return {m_backButton, m_nextButton,    m_locateButton,
            m_pageButton, m_addPageButton, m_moveMenuButton};
}

void ModernMenuPage::setPagesDialog(PagesDialog *dialog)
{
    // Cuts every connection from the old dialog, so that it can no longer change the page number
    // or light the page button.
    if (m_pagesDialog)
        disconnect(m_pagesDialog, nullptr, this, nullptr);
    m_pagesDialog = dialog;
    if (!dialog)
        return;
    connect(dialog, &CustomWidget::visibleChanged, this, &ModernMenuPage::dialogVisibleChanged,
            Qt::UniqueConnection);
    connect(dialog, &PagesDialog::currentIndexChanged, this, &ModernMenuPage::currentPageChanged,
            Qt::UniqueConnection);
}

// The document is handed on only to a pages dialog that is already set; setPagesDialog() does not
// catch up on it later.
void ModernMenuPage::setDocument(BDocument *document)
{
    if (m_document)
        disconnect(m_document, &BDocument::pageChanged, this, &ModernMenuPage::updateNavigatorPage);
    m_document = document;
    if (m_pagesDialog)
        m_pagesDialog->setDocument(document);
    if (!document) {
        m_navigator->setPage(nullptr);
        return;
    }
    connect(document, &BDocument::pageChanged, this, &ModernMenuPage::updateNavigatorPage,
            Qt::UniqueConnection);
    m_navigator->setPage(document->currentPage());
}

void ModernMenuPage::setMenuPosition(ModernMenuPos position)
{
    m_position = position;
}

void ModernMenuPage::arrangeHorizontally()
{
    // updateButtons() fits the buttons by m_position, not by the grid, so the new position must be
    // set before this call.
    turnGridToRow(m_layout);
    updateButtons();
}

void ModernMenuPage::arrangeVertically()
{
    turnGridToColumn(m_layout);
    updateButtons();
}

// The split-screen buttons stay connected: a split half can be closed while the board is
// blocked.
void ModernMenuPage::connectButtons()
{
    for (ModernMenuButton *button : blockableButtons()) {
        // The constructor has already connected these once. Without the unique connection a second
        // call would make each click count twice, and a page turn would skip a page.
        connect(button, &ModernMenuButton::buttonClicked, this, &ModernMenuPage::mainItemClicked,
                Qt::UniqueConnection);
        button->setAnswering(true);
    }
}

void ModernMenuPage::disconnectButtons()
{
    for (ModernMenuButton *button : blockableButtons()) {
        disconnect(button, &ModernMenuButton::buttonClicked, this,
                   &ModernMenuPage::mainItemClicked);
        button->setAnswering(false);
    }
}

void ModernMenuPage::mainItemClicked()
{
    // Null when the slot is called directly and not through a signal; there is no button to act
    // for then.
    QObject *button = sender();
    if (!button)
        return;
    if (button == m_closeSplitButton) {
        emit closeSplitScreen();
    } else if (button == m_splitSettingsButton) {
        showSplitScreenSettings();
    } else if (button == m_backButton) {
        if (m_pagesDialog)
            m_pagesDialog->prevPage();
    } else if (button == m_nextButton) {
        if (m_pagesDialog)
            m_pagesDialog->nextPage();
    } else if (button == m_locateButton) {
        // A click during the fade-out opens the navigator again instead of hiding it a second
        // time.
        if (m_locateButton->isChecked() && !m_navigator->isFadingOut())
            m_navigator->hideWidget();
        else
            showNavigator();
    } else if (button == m_pageButton) {
        // An open pages dialog closes by its own means.
        if (!m_pageButton->isChecked() && m_pagesDialog)
            m_pagesDialog->showPages();
    } else if (button == m_addPageButton) {
        if (m_pagesDialog)
            m_pagesDialog->addEmptyPage(false);
    } else if (button == m_moveMenuButton) {
        // The navigator was placed for the present edge and would be left behind when the bar
        // moves.
        if (m_navigator->isVisible())
            m_navigator->hideWidget();
        emit moveMenuRequest();
    }
}

SplitScreenSettings *ModernMenuPage::splitScreenSettings() const
{
    return m_splitScreenSettings;
}

void ModernMenuPage::showSplitScreenSettings()
{
    // The pointer becomes null when the dialog deletes itself, so a click while it is open reuses
    // the same dialog.
    if (!m_splitScreenSettings)
        m_splitScreenSettings = new SplitScreenSettings(this);
    m_splitScreenSettings->showSettings();
}

// Top left corner for a pop-up of the given size, in the window's coordinates. With a bottom bar,
// a button of 80 by 80 at (300, 700) and a pop-up of 200 by 150 in a wide window, the centre is at
// x 339, so the result is x 239 and y 700 - 150 - 10 = 540.
QPoint ModernMenuPage::besideButton(ModernMenuButton *button, const QSize &size) const
{
    QWidget *window = barWindow();
    // A button moved out of the bar has its pop-up beside the control that holds it.
    const QRect r = rectIn(button->shownAt(), window);
    const QPoint c = r.center();
    // Without a window the limits lie far enough out that only the clamp at 0 can take effect.
    const int windowWidth = window ? window->width() : r.right() + 1 + size.width();
    const int windowHeight = window ? window->height() : r.bottom() + 1 + size.height();
    int x = 0;
    int y = 0;
    switch (m_position) {
    case MP_BOTTOM:
    case MP_TOP:
        // Only the direction along the bar is clamped; across it the pop-up keeps its gap to the
        // button.
        x = clampedStart(int(c.x() - 0.5 * size.width()), size.width(), windowWidth);
        y = m_position == MP_BOTTOM ? r.y() - size.height() - kPopupGap
                                    : r.y() + r.height() + kPopupGap;
        break;
    case MP_LEFT:
    case MP_RIGHT:
        x = m_position == MP_LEFT ? r.x() + r.width() + kPopupGap
                                  : r.x() - size.width() - kPopupGap;
        y = clampedStart(int(c.y() - 0.5 * size.height()), size.height(), windowHeight);
        break;
    }
    return QPoint(x, y);
}

void ModernMenuPage::showNavigator()
{
    // Size and place are worked out at each opening, since the bar may have moved or changed its
    // scale in between.
    const QSize size = m_navigator->nativeSize();
    m_navigator->setGeometry(QRect(besideButton(m_locateButton, size), size));
    m_navigator->showWidget(false, true);
}

void ModernMenuPage::dialogVisibleChanged(bool visible)
{
    QObject *dialog = sender();
    // The null test matters: with no sender and no pages dialog, both sides would be null and
    // compare equal.
    if (dialog && dialog == m_pagesDialog)
        m_pageButton->setChecked(visible);
    else if (dialog == m_navigator)
        m_locateButton->setChecked(visible);
}

void ModernMenuPage::currentPageChanged(int index)
{
    // The index is shown as it arrives, with nothing added, so it has to count from 1 like the
    // number set in the constructor.
    m_pageButton->setText(QString::number(index));
}

void ModernMenuPage::updateNavigatorPage()
{
    if (m_document)
        m_navigator->setPage(m_document->currentPage());
}

void ModernMenuPage::showMoveMenuDialog()
{
    if (!m_positionChooser) {
        m_positionChooser = new MenuPositionCheckerWidget(barWindow());
        // Connected once, as the chooser is made, and passed straight on as this panel's own
        // signal with the chosen edge.
        connect(m_positionChooser, &MenuPositionCheckerWidget::moveMenuRequest, this,
                &ModernMenuPage::moveMenuToRequest);
    }
    m_positionChooser->move(besideButton(m_moveMenuButton, m_positionChooser->size()));
    m_positionChooser->showWidget(false, true);
}

void ModernMenuPage::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    updateButtons();
}

void ModernMenuPage::updateButtons()
{
    ModernMenuButton::fitToPanel(buttons(), isHorizontalMenuPos(m_position), size());
}

void ModernMenuPage::updateScale()
{
    const Settings *settings = Settings::instance();
    scaleWidgetTree(this, settings->scaleChangeFactor);
    // The navigator is a child of the window, not of this panel, so scaling the panel's tree does
    // not reach it.
    m_navigator->setScale(settings->scaleChangeFactor);
    // An open navigator moves to its new size and place at once, without the slide.
    if (m_navigator->isVisible()) {
        m_navigator->hide();
        showNavigator();
    }
    updateButtons();
    QFont font = m_pageButton->getTextFont();
    // Computed afresh from the full scale, 24 pixels at 1.5, and held at 1 or more because QFont
    // rejects a pixel size of zero.
    font.setPixelSize(qMax(1, int(settings->uiScale * kPageNumberPixelSize)));
    m_pageButton->setTextFont(font);
}

#include "moc_modernmenupage.cpp"
