/*
 * Creates the Paste, Copy and Cut buttons and ties them to the shared ViewController in both
 * directions. Their clicks call its clipboard slots, and its signals decide which buttons are
 * visible. Paste is shown or hidden directly, while selection changes go through m_itemSelected
 * and a timer to delayedUpdateMenu. The click connections can be taken away and restored without
 * touching visibility. Changes of size, scale or direction end in updateButtons, which fits the
 * buttons to the panel.
 */
#include "modernmenuedit.h"

#include "base/widgetscaling.h"
#include "board/viewcontroller.h"
#include "core/settings.h"
#include "widgets/base/gridturn.h"
#include "widgets/controls/modernmenubutton.h"

#include <QGridLayout>
#include <QTimer>

namespace {
constexpr int kSpacing = 5;
// Copy and Cut wait this long after a selection change, so that a select-and-deselect
// burst ends in the state of its last change without flickering.
constexpr int kSelectionDelayMsecs = 100;
} // namespace

ModernMenuEdit::ModernMenuEdit(ModernMenuPos position, QWidget *parent)
    : CustomWidget(parent)
    , m_position(position)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);

    // The captions stay empty until retranslate, so the texts are set in one place for the start
    // and for a language change.
    m_pasteButton = addButton(QStringLiteral("menu_paste"), QString());
    m_copyButton = addButton(QStringLiteral("menu_copy"), QString());
    m_cutButton = addButton(QStringLiteral("menu_cut"), QString());
    retranslate();

    ViewController *controller = ViewController::instance();
    connectButtons();
    connect(controller, &ViewController::pasteAvailable, m_pasteButton, &QWidget::show);
    connect(controller, &ViewController::pasteNotAvailable, m_pasteButton, &QWidget::hide);
    connect(controller, &ViewController::isItemSelected, this,
            &ModernMenuEdit::viewItemSelectionChanged);
}

ModernMenuButton *ModernMenuEdit::addButton(const QString &iconName, const QString &caption)
{
    auto *button = new ModernMenuButton(this);
    const int barHeight = parentWidget() ? parentWidget()->height() : height();
    button->setIcon(barHeight, iconName, caption);
    // The count before the insertion is the next free column, which gives 0, 1 and 2 in the order
    // of the calls.
    m_layout->addWidget(button, 0, m_layout->count());
    // Hidden explicitly, so that showing the panel does not bring up a button whose action has not
    // been reported as available.
    button->hide();
    return button;
}

void ModernMenuEdit::retranslate()
{
    m_pasteButton->setCaption(tr("Paste"));
    m_copyButton->setCaption(tr("Copy"));
    m_cutButton->setCaption(tr("Cut"));
}

void ModernMenuEdit::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QList<ModernMenuButton *> ModernMenuEdit::buttons() const
{
    return {m_pasteButton, m_copyButton, m_cutButton};
}

void ModernMenuEdit::setMenuPosition(ModernMenuPos position)
{
    // Only stored here; the buttons are fitted to the new direction by the next updateButtons, so
    // set this before arranging.
    m_position = position;
}

void ModernMenuEdit::arrangeHorizontally()
{
    turnGridToRow(m_layout);
    updateButtons();
}

void ModernMenuEdit::arrangeVertically()
{
    turnGridToColumn(m_layout);
    updateButtons();
}

// Unique connections let this be called repeatedly; a doubled connection would run one tap's
// action twice.
void ModernMenuEdit::connectButtons()
{
    ViewController *controller = ViewController::instance();
    connect(m_pasteButton, &ModernMenuButton::buttonClicked, controller, &ViewController::itemPaste,
            Qt::UniqueConnection);
    connect(m_copyButton, &ModernMenuButton::buttonClicked, controller, &ViewController::itemCopy,
            Qt::UniqueConnection);
    connect(m_cutButton, &ModernMenuButton::buttonClicked, controller, &ViewController::itemCut,
            Qt::UniqueConnection);
    for (ModernMenuButton *button : buttons())
        button->setAnswering(true);
}

// Paste, Copy and Cut still appear and disappear while disconnected, because the constructor's
// signal connections remain.
void ModernMenuEdit::disconnectButtons()
{
    ViewController *controller = ViewController::instance();
    disconnect(m_pasteButton, &ModernMenuButton::buttonClicked, controller,
               &ViewController::itemPaste);
    disconnect(m_copyButton, &ModernMenuButton::buttonClicked, controller,
               &ViewController::itemCopy);
    disconnect(m_cutButton, &ModernMenuButton::buttonClicked, controller, &ViewController::itemCut);
    for (ModernMenuButton *button : buttons())
        button->setAnswering(false);
}

void ModernMenuEdit::viewItemSelectionChanged(bool isSelected)
{
    m_itemSelected = isSelected;
    // Each change starts its own timer and none is cancelled, but all read the flag when they
    // fire. Selecting at 0 ms and deselecting at 40 ms gives calls at 100 and 140 ms that both
    // find false, so the buttons never flash up. Passing this as context drops a pending call when
    // the panel is destroyed.
    QTimer::singleShot(kSelectionDelayMsecs, this, &ModernMenuEdit::delayedUpdateMenu);
}

void ModernMenuEdit::delayedUpdateMenu()
{
    if (m_itemSelected) {
        m_copyButton->showWidget(false, false);
        m_cutButton->showWidget(false, false);
    } else {
        m_copyButton->hideWidget();
        m_cutButton->hideWidget();
    }
}

void ModernMenuEdit::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    updateButtons();
}

void ModernMenuEdit::updateButtons()
{
    ModernMenuButton::fitToPanel(buttons(), isHorizontalMenuPos(m_position), size());
}

void ModernMenuEdit::updateScale()
{
    // Scaling changes the sizes of the widgets in the tree, so the buttons are fitted to the panel
    // again afterwards.
    scaleWidgetTree(this, Settings::instance()->scaleChangeFactor);
    updateButtons();
}

#include "moc_modernmenuedit.cpp"
