/*
 * Runs the touch menu: its entries, its pointers, its scaling and the Save As side panel. An
 * entry's slot closes the menu first and then emits a Settings signal or shows another form; Save
 * As instead toggles its panel. Size changes go through scaleBy, which resizes the form's widgets,
 * derives font and margins again and ends in adjustDialogSize. The panel is created on first use
 * as a sibling of the menu, and auto-hide stays off while it is open, so that the focus can move
 * there without closing the menu.
 */
#include "moderndialoghome.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "messagehubform.h"
#include "ui_moderndialoghome.h"
#include "widgets/base/barfit.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/base/windowplacement.h"
#include "widgets/dialogs/aboutdialog.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QStringList>
#include <QTransform>

namespace {
// Must stay above kItemActive, which is built from it: globals of one file are initialised in the
// order of their definition.
const QString kPictures = QStringLiteral(":/icons/icons/modernMenu/StartMenu/");
const QString kItemActive = kPictures + QStringLiteral("ItemActive.png");
const QString kButtonsThemeObject = QStringLiteral("DialogHome");
const QString kArrowThemeObject = QStringLiteral("DialogHomeArrow");
const QString kItemThemeObject = QStringLiteral("DialogHomeButton");
const QColor kSaveAsPanelColor(30, 32, 37);
constexpr int kItemTextMargin = 12;
constexpr int kSaveAsSpacing = 10;
constexpr int kSaveAsButtons = 4;
// Shares of a width: the panel's of the menu, the button side and side margin of the panel, the
// caption of the button side. A menu 300 wide gives a panel of 120, buttons of 84, margins of 18
// and captions of 13 pixels before the minimums apply.
constexpr double kSaveAsPanelWidth = 0.4;
constexpr double kSaveAsButtonSide = 0.7;
constexpr double kSaveAsSideMargin = 0.15;
constexpr double kSaveAsCaptionFactor = 0.16;
// Room beside the longest caption inside its button.
constexpr int kSaveAsTextPadding = 8;
} // namespace

ModernDialogHome::ModernDialogHome(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::ModernDialogHome>())
{
    ui->setupUi(this);

    setAttribute(Qt::WA_TranslucentBackground);
    setAnimationType(OPACITY);

    // Must exist before scaleBy runs below, because that places this icon through
    // placeForReadingDirection.
    m_messageIcon = new CustomWidget(ui->buttonMessage);
    m_messageIcon->setBackgroundImagePath(kPictures + QStringLiteral("Message.png"));

    Settings *settings = Settings::instance();
    // The form holds the sizes for scale 1; later changes come as steps from the old scale.
    scaleBy(settings->uiScale);

    setAutoHide(true);

    ui->widgetButtons->setThemeObject(kButtonsThemeObject);
    for (CustomWidget *arrow : {ui->arrowTop, ui->arrowBottom}) {
        arrow->setThemeObject(kArrowThemeObject);
        arrow->setIconPath(kPictures + QStringLiteral("Arrow.png"));
    }
    // One picture pointing down; mirrored, the top arrow points up at a bar above the dialog.
    ui->arrowTop->setBackgroundFlipY(true);
    setArrowDown(true);

    ui->buttonCloseMini->setIconPath(kPictures + QStringLiteral("Close.png"),
                                     kPictures + QStringLiteral("CloseActive.png"));
    ui->buttonMenu->setBackgroundImagePath(kPictures + QStringLiteral("Menu.png"));

    for (CustomWidget *item : items())
        setupItem(item);
    retranslateItems();
    // Highlighted while their panel (the message hub, the save-as panel) is open.
    ui->buttonMessage->setIconPath(QString(), kItemActive);
    ui->buttonSaveAs->setIconPath(QString(), kItemActive);
    placeForReadingDirection();

    // Closes the windows instead of quitting outright, so a window that refuses its close event
    // keeps the application running.
    connect(ui->buttonExit, &CustomWidget::clicked, qApp, &QApplication::closeAllWindows);
    connect(ui->buttonCloseMini, &CustomWidget::clicked, this, &CustomWidget::hideWidget);
    connectItems();
    connect(ui->buttonSettings, &CustomWidget::clicked, this, &ModernDialogHome::settings);
    connect(ui->buttonMessage, &CustomWidget::clicked, this, &ModernDialogHome::messages);
    connect(ui->buttonAbout, &CustomWidget::clicked, this, &ModernDialogHome::about);
    // The dialog may be made while the message hub is already open.
    ui->buttonMessage->setChecked(MessageHubForm::instance()->isVisible());
    connect(MessageHubForm::instance(), &CustomWidget::visibleChanged, ui->buttonMessage,
            &CustomWidget::setChecked);
    connect(settings, &Settings::scaleUpdateRequest, this, &ModernDialogHome::updateScale);
}

// Defined here, where Ui::ModernDialogHome is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ModernDialogHome::~ModernDialogHome() = default;

// The order matters: retranslateItems pairs these widgets with its texts by index, so a new entry
// needs its text at the same position there.
QList<CustomWidget *> ModernDialogHome::items() const
{
    return {ui->buttonNew,     ui->buttonOpen,  ui->buttonSave,
            ui->buttonSaveAs,  ui->buttonPrint, ui->buttonSettings,
            ui->buttonMessage, ui->buttonAbout, ui->buttonExit};
}

void ModernDialogHome::retranslateItems()
{
    const QStringList texts
            = {tr("New"),      tr("Open"),     tr("Save"),  tr("Save As"), tr("Print"),
               tr("Settings"), tr("Messages"), tr("About"), tr("Exit")};
    // The loop runs over the widgets, so a text missing from the list above would make texts[i]
    // read past its end.
    const QList<CustomWidget *> all = items();
    for (int i = 0; i < all.size(); ++i)
        all[i]->setText(texts[i], Qt::AlignLeft | Qt::AlignVCenter);
    ui->buttonCloseMini->setToolTip(tr("Close"));
    // Longer words take a wider block.
    adjustDialogSize();
}

void ModernDialogHome::retranslateSaveAs()
{
    // Nothing to do before the first Save As: createSaveAsPanel calls this itself once the buttons
    // exist.
    if (!m_saveAsPanel)
        return;
    const QList<QPair<CustomWidget *, QString>> captions = {{m_buttonPicture, tr("Picture")},
                                                            {m_buttonUlvek, tr("Lesson")},
                                                            {m_buttonPdf, tr("PDF")},
                                                            {m_buttonPptx, tr("PowerPoint")}};
    for (const auto &caption : captions) {
        caption.first->setText(caption.second, Qt::AlignHCenter | Qt::AlignBottom);
        caption.first->setToolTip(caption.second);
    }
}

void ModernDialogHome::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeForReadingDirection();
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateItems();
    // Only the words change here. The button widths are measured in placeSaveAsPanel, so they
    // follow at the panel's next opening.
    retranslateSaveAs();
}

void ModernDialogHome::setupItem(CustomWidget *item)
{
    item->setBackgroundImageHoverPath(kItemActive);
    item->setThemeObject(kItemThemeObject);
}

// The menu's size is the entry block plus the room for its pointer: a band adds to the height, a
// side pointer to the width. A block of 300 by 500 with a side pointer 30 long gives 330 by 500.
void ModernDialogHome::adjustDialogSize()
{
    ui->widgetButtons->adjustSize();
    // Taken before the dialog's own pass: while hidden, that pass may still lay the block out
    // for the pointer band that was shown before.
    const QSize buttons = ui->widgetButtons->size();
    const bool side = m_arrowSide && !m_arrowSide->isHidden();
    // The side pointer takes a margin of its own beside the entries.
    const int sideRoom = side ? ui->arrowBottom->minimumHeight() : 0;
    // setArrowSideways stores the direction as a property of the pointer widget. A pointer facing
    // left stands at the left edge, so the margin goes there, otherwise to the right.
    const bool leftPointer = side && m_arrowSide->property("towardLeft").toBool();
    layout()->setContentsMargins(leftPointer ? sideRoom : 0, 0, side && !leftPointer ? sideRoom : 0,
                                 0);
    adjustSize();
    // isHidden tells whether the band itself was switched off. isVisible would also be false while
    // the whole menu is closed, and the band's height would be lost.
    const bool pointer = !ui->widgetArrowTop->isHidden() || !ui->widgetArrowBottom->isHidden();
    resize(buttons.width() + sideRoom,
           buttons.height() + (pointer ? ui->widgetArrowBottom->height() : 0));
    // resizeEvent places the pointer too, but a resize to the same size sends no event, and the
    // pointer's side or height may have changed meanwhile.
    placeSideArrow();
}

void ModernDialogHome::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    placeSideArrow();
}

void ModernDialogHome::placeSideArrow()
{
    if (!m_arrowSide || m_arrowSide->isHidden())
        return;
    // The band's pointer turned on its side: as long as it was wide, as wide as it was long.
    const QSize size(ui->arrowBottom->minimumHeight(), ui->arrowBottom->minimumWidth());
    const int x = m_arrowSide->property("towardLeft").toBool() ? 0 : width() - size.width();
    // Centred on m_arrowSideAt but kept inside the menu. For a pointer 40 tall in a menu 500 tall,
    // a middle at 10 gives y 0 and a middle at 490 gives 460. The inner qMax keeps the upper bound
    // from going negative in a menu shorter than the pointer.
    const int y = qBound(0, m_arrowSideAt - size.height() / 2, qMax(0, height() - size.height()));
    m_arrowSide->setGeometry(QRect(QPoint(x, y), size));
}

void ModernDialogHome::fitHeight(int room)
{
    // Without room the factor would become zero or negative and could not be undone later; without
    // a height there is no natural size to divide by.
    if (room <= 0 || height() <= 0)
        return;
    // m_fitFactor is the product of the shrinking steps so far, so dividing by it gives the height
    // at the full interface scale. A menu of 800 in a room of 600 gets factor 0.75; when the room
    // grows to 900, 600 / 0.75 is 800 again, the factor returns to 1 and the step is 1.333.
    const double natural = height() / m_fitFactor;
    const double wanted = qMin(1.0, room / natural);
    // Tiny differences are ignored, so repeated calls with the same room do not rescale the
    // widgets and pile up rounding.
    if (qAbs(wanted - m_fitFactor) > 0.005) {
        const double step = wanted / m_fitFactor;
        // Stored before scaleBy, which reads it for the text margin.
        m_fitFactor = wanted;
        scaleBy(step);
    }
    // Whole pixels may leave it a little too tall.
    for (int n = 0; n < 5 && height() > room; ++n) {
        // At most five steps of two percent, about a tenth in all, so the loop ends even if the
        // height stops shrinking. Both lines belong together: a step missing from m_fitFactor
        // would spoil the natural height next time.
        m_fitFactor *= 0.98;
        scaleBy(0.98);
    }
}

// This, setArrowSideways and hideArrows each switch all the pointers before calling
// adjustDialogSize, which sizes the menu by which of them are hidden.
void ModernDialogHome::setArrowDown(bool down)
{
    if (m_arrowSide)
        m_arrowSide->hide();
    ui->widgetArrowTop->setVisible(!down);
    ui->widgetArrowBottom->setVisible(down);
    adjustDialogSize();
}

void ModernDialogHome::setArrowSideways(bool towardLeft, int at)
{
    ui->widgetArrowTop->hide();
    ui->widgetArrowBottom->hide();
    if (!m_arrowSide) {
        m_arrowSide = new CustomWidget(this);
        m_arrowSide->setObjectName(QStringLiteral("arrowSide"));
        m_arrowSide->setThemeObject(kArrowThemeObject);
        // Clicks on the pointer fall through to the menu beneath it.
        m_arrowSide->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Direction and height are stored first, because adjustDialogSize and placeSideArrow below
    // read both.
    m_arrowSide->setProperty("towardLeft", towardLeft);
    m_arrowSideAt = at;
    // Has to come before adjustDialogSize, which gives a hidden pointer neither margin nor
    // position.
    m_arrowSide->show();
    adjustDialogSize();
    // The picture points down: a quarter turn clockwise points it left. Set once the pointer
    // has its size, which the picture is fitted to.
    const QPixmap down(kPictures + QStringLiteral("Arrow.png"));
    m_arrowSide->setIcon(
            down.transformed(QTransform().rotate(towardLeft ? 90 : -90), Qt::SmoothTransformation));
}

void ModernDialogHome::hideArrows()
{
    if (m_arrowSide)
        m_arrowSide->hide();
    ui->widgetArrowTop->hide();
    ui->widgetArrowBottom->hide();
    adjustDialogSize();
}

// Mirrors connectItems: a document entry added to one belongs in the connections and in the
// enabling loop of both.
void ModernDialogHome::disconnectItems()
{
    disconnect(ui->buttonNew, &CustomWidget::clicked, this, &ModernDialogHome::newDocument);
    disconnect(ui->buttonOpen, &CustomWidget::clicked, this, &ModernDialogHome::openDocument);
    disconnect(ui->buttonSave, &CustomWidget::clicked, this, &ModernDialogHome::save);
    disconnect(ui->buttonSaveAs, &CustomWidget::clicked, this, &ModernDialogHome::saveAs);
    disconnect(ui->buttonPrint, &CustomWidget::clicked, this, &ModernDialogHome::print);
    // An entry that does nothing now shows so.
    for (CustomWidget *item :
         {ui->buttonNew, ui->buttonOpen, ui->buttonSave, ui->buttonSaveAs, ui->buttonPrint})
        item->setEnabled(false);
}

// May be called repeatedly, by the constructor and again after a block. Qt::UniqueConnection
// refuses a second identical connection, which would otherwise run the slot twice for one click.
// It works with member functions but not with lambdas.
void ModernDialogHome::connectItems()
{
    connect(ui->buttonNew, &CustomWidget::clicked, this, &ModernDialogHome::newDocument,
            Qt::UniqueConnection);
    connect(ui->buttonOpen, &CustomWidget::clicked, this, &ModernDialogHome::openDocument,
            Qt::UniqueConnection);
    connect(ui->buttonSave, &CustomWidget::clicked, this, &ModernDialogHome::save,
            Qt::UniqueConnection);
    connect(ui->buttonSaveAs, &CustomWidget::clicked, this, &ModernDialogHome::saveAs,
            Qt::UniqueConnection);
    connect(ui->buttonPrint, &CustomWidget::clicked, this, &ModernDialogHome::print,
            Qt::UniqueConnection);
    for (CustomWidget *item :
         {ui->buttonNew, ui->buttonOpen, ui->buttonSave, ui->buttonSaveAs, ui->buttonPrint})
        item->setEnabled(true);
}

void ModernDialogHome::closeMenu()
{
    hideWidget();
    hideSaveAsPanel();
    // saveAs switches auto-hide off while its panel is open, so it is restored here for the next
    // opening.
    setAutoHide(true);
}

void ModernDialogHome::hideSaveAsPanel()
{
    // A fade started on a hidden panel would hold off its next opening until it ends.
    if (m_saveAsPanel && m_saveAsPanel->isVisible())
        m_saveAsPanel->hideWidget();
}

void ModernDialogHome::focusOutEvent(QFocusEvent *event)
{
    // Hiding hands the focus on; an auto-hiding menu would then start a second fade-out,
    // which holds off the next opening until it ends.
    if (isHidden()) {
        QWidget::focusOutEvent(event);
        return;
    }
    CustomWidget::focusOutEvent(event);
}

void ModernDialogHome::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the menu with its Save As panel, from wherever in it the keys are.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        closeMenu();
        return;
    }
    CustomWidget::keyPressEvent(event);
}

bool ModernDialogHome::eventFilter(QObject *watched, QEvent *event)
{
    // The panel is the menu's sibling, not its child, so a key press left unhandled there would
    // pass to their common parent and never reach keyPressEvent above.
    if (watched == m_saveAsPanel && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            closeMenu();
            // The key is used up here and goes no further.
            return true;
        }
    }
    return CustomWidget::eventFilter(watched, event);
}

void ModernDialogHome::newDocument()
{
    // The menu closes before the request goes out, here and in the slots like this one: with a
    // direct connection emit returns only when the receivers are done, and the menu would stay
    // open behind a dialog they run.
    closeMenu();
    emit Settings::instance()->newDocument();
}

void ModernDialogHome::openDocument()
{
    closeMenu();
    emit Settings::instance()->open();
}

void ModernDialogHome::save()
{
    closeMenu();
    emit Settings::instance()->quickSave();
}

void ModernDialogHome::saveAs()
{
    if (!m_saveAsPanel)
        createSaveAsPanel();
    // The button's checked state follows the panel's visibility, through the connection made in
    // createSaveAsPanel. A click while the panel is open therefore closes it and leaves the menu
    // open with auto-hide back on.
    if (ui->buttonSaveAs->isChecked()) {
        setAutoHide(true);
        hideSaveAsPanel();
        return;
    }
    // The focus moves into the panel; the menu must stay open meanwhile.
    setAutoHide(false);
    // Placed anew at each opening, since the menu's position, scale or pointer and the language
    // may have changed since the last one.
    placeSaveAsPanel();
    m_saveAsPanel->showWidget(false, true);
}

void ModernDialogHome::placeSaveAsPanel()
{
    // In the parent's coordinates, which the panel shares as a sibling of the menu.
    const QRect dialog = geometry();
    const int designWidth = int(kSaveAsPanelWidth * dialog.width());
    // The panel is as tall as the entries alone, without the pointer band.
    const int blockHeight = ui->widgetButtons->height();
    const int arrowHeight = ui->widgetArrowTop->isHidden() ? 0 : ui->arrowTop->height();
    const QList<CustomWidget *> buttons
            = {m_buttonPicture, m_buttonUlvek, m_buttonPdf, m_buttonPptx};

    // The captions keep the reading size; the longest one sets the width of all four buttons,
    // which stand in one column, and the panel widens with them.
    const int side = int(kSaveAsButtonSide * designWidth);
    const int sideMargin = int(kSaveAsSideMargin * designWidth);
    QFont font = m_buttonPicture->getTextFont();
    font.setPixelSize(qMax(BarFit::readingPixelSize(), int(side * kSaveAsCaptionFactor)));
    const QFontMetrics metrics(font);
    // Starts square and only widens; the height stays at side, however long the captions are.
    int buttonWidth = side;
    for (CustomWidget *button : buttons)
        buttonWidth
                = qMax(buttonWidth, metrics.horizontalAdvance(button->text()) + kSaveAsTextPadding);
    // For a menu 300 wide, side is 84 and sideMargin 18. A longest caption of 110 makes the
    // buttons 118 wide, and the panel grows from 120 to 118 + 36 = 154.
    const int width = qMax(designWidth, buttonWidth + 2 * sideMargin);

    // The column opens on the side where the menu's lines end, and on the other where the
    // window has no room there (a menu at the window's far edge, or a mirrored layout).
    const int position = Settings::instance()->modernMenuPos;
    // Level with the first entry: a pointer band shown on top pushes the entries down by its
    // height, and the panel follows.
    const int top = position == MP_BOTTOM ? dialog.y() : dialog.y() + arrowHeight;
    const bool towardsLeft = position == MP_RIGHT || isRightToLeft();
    // The parent's rectangle is in the same coordinates as dialog. Without a parent the menu's own
    // rectangle takes its place.
    const QRect bounds = parentWidget() ? parentWidget()->rect() : dialog;
    m_saveAsPanel->setGeometry(WindowPlacement::columnBeside(QSize(width, blockHeight), dialog, top,
                                                             bounds, towardsLeft));

    // Read back from the panel instead of reusing blockHeight, so the margins below fit the height
    // it really got.
    const int panelHeight = m_saveAsPanel->height();
    for (CustomWidget *button : buttons) {
        button->setTextFont(font);
        button->setMinMaxDimensions(buttonWidth, side);
    }
    m_saveAsLayout->setSpacing(kSaveAsSpacing);
    // Splits the height left over by four buttons and three gaps between top and bottom: a panel
    // of 500 with buttons of 84 leaves (500 - 30 - 336) / 2 = 67 at each end. Where the column is
    // taller than the panel the margin is 0.
    const int endMargin = qMax(0, int(0.5
                                      * (panelHeight - (kSaveAsButtons - 1) * kSaveAsSpacing
                                         - kSaveAsButtons * side)));
    const int margin = (width - buttonWidth) / 2;
    // The right margin takes the odd pixel, so margins and button add up to the panel's width: 155
    // - 118 = 37 splits into 18 and 19.
    m_saveAsLayout->setContentsMargins(margin, endMargin, width - buttonWidth - margin, endMargin);
}

void ModernDialogHome::createSaveAsPanel()
{
    // Owned by the menu's parent, so hiding the menu does not hide the panel by itself;
    // hideSaveAsPanel has to do that.
    m_saveAsPanel = new CustomWidget(parentWidget());
    m_saveAsPanel->setObjectName(QStringLiteral("saveAsPanel"));
    m_saveAsPanel->installEventFilter(this);
    m_saveAsPanel->hide();
    m_saveAsPanel->setAnimationType(OPACITY);
    m_saveAsPanel->setBackgroundColor(kSaveAsPanelColor);
    m_saveAsLayout = new QGridLayout(m_saveAsPanel);

    // Each button names what it writes, under its picture.
    auto addButton
            = [this](const QString &name, const QString &picture, const QString &checkedPicture) {
                  auto *button = new CustomWidget(m_saveAsPanel);
                  button->setObjectName(name);
                  button->setIconPath(kPictures + picture, kPictures + checkedPicture);
                  button->setTextColor(Qt::white);
                  // The count before adding is the next free row, so the buttons stack in one
                  // column in the order of the calls below.
                  m_saveAsLayout->addWidget(button, m_saveAsLayout->count(), 0);
                  return button;
              };
    m_buttonPicture
            = addButton(QStringLiteral("buttonSaveAsPicture"), QStringLiteral("SaveImage.png"),
                        QStringLiteral("SaveImageActive.png"));
    m_buttonUlvek = addButton(QStringLiteral("buttonSaveAsUlvek"), QStringLiteral("SaveTavrin.png"),
                              QStringLiteral("SaveTavrinActive.png"));
    m_buttonPdf = addButton(QStringLiteral("buttonSaveAsPdf"), QStringLiteral("SavePdf.png"),
                            QStringLiteral("SavePdfActive.png"));
    m_buttonPptx = addButton(QStringLiteral("buttonSaveAsPptx"), QStringLiteral("SavePptx.png"),
                             QStringLiteral("SavePptxActive.png"));
    retranslateSaveAs();

    connect(m_saveAsPanel, &CustomWidget::visibleChanged, ui->buttonSaveAs,
            &CustomWidget::setChecked);
    connect(m_saveAsPanel, &CustomWidget::focusOut, this, &ModernDialogHome::saveAsWidgetFocusOut);
    connect(m_buttonPicture, &CustomWidget::clicked, this, &ModernDialogHome::saveAsPicture);
    connect(m_buttonUlvek, &CustomWidget::clicked, this, &ModernDialogHome::saveAsUlvek);
    connect(m_buttonPdf, &CustomWidget::clicked, this, &ModernDialogHome::saveAsPdf);
    connect(m_buttonPptx, &CustomWidget::clicked, this, &ModernDialogHome::saveAsPptx);

    // Only a provisional size: saveAs calls placeSaveAsPanel before it shows the panel.
    m_saveAsPanel->resize(int(kSaveAsPanelWidth * width()), height());
}

void ModernDialogHome::saveAsPicture()
{
    closeMenu();
    emit Settings::instance()->saveAsPicture();
}

void ModernDialogHome::saveAsUlvek()
{
    closeMenu();
    // This target emits save, while the menu's own Save entry emits quickSave.
    emit Settings::instance()->save();
}

void ModernDialogHome::saveAsPdf()
{
    closeMenu();
    emit Settings::instance()->saveAsPdf();
}

void ModernDialogHome::saveAsPptx()
{
    closeMenu();
    emit Settings::instance()->saveAsPptx();
}

void ModernDialogHome::print()
{
    closeMenu();
    emit Settings::instance()->print(false);
}

void ModernDialogHome::settings()
{
    closeMenu();
    emit Settings::instance()->settings();
}

void ModernDialogHome::messages()
{
    closeMenu();
    MessageHubForm *hub = MessageHubForm::instance();
    hub->showWidgetOnScreen();
    // Raised after showing, so it lies above its sibling widgets. The Messages highlight needs no
    // call here, as it follows the hub's visibleChanged.
    hub->raise();
}

void ModernDialogHome::about()
{
    closeMenu();
    AboutDialog::instance(parentWidget())->showWidget(false);
}

void ModernDialogHome::saveAsWidgetFocusOut(QPoint p)
{
    hideSaveAsPanel();
    // The menu's rectangle is moved to screen coordinates to be compared with p. A point inside
    // keeps the menu open and gives it the focus; a point outside closes it as well.
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(p))
        setFocus(Qt::OtherFocusReason);
    else
        hideWidget();
    // Needed in both cases: a menu that stays open must close by itself again when it next loses
    // the focus.
    setAutoHide(true);
}

void ModernDialogHome::updateScale()
{
    // A step relative to the present sizes, not the scale itself: going from 1 to 1.5 passes 1.5.
    // m_fitFactor is left alone, since the full-scale height grows by the same step.
    scaleBy(Settings::instance()->scaleChangeFactor);
}

void ModernDialogHome::scaleBy(double factor)
{
    scaleWidgetTree(ui->widgetArrowTop, factor);
    scaleWidgetTree(ui->widgetArrowBottom, factor);
    scaleWidgetTree(ui->widgetButtons, factor);

    // Taken from the button's new height rather than scaled, so rounding does not build up over
    // many steps: an entry 48 tall gets text of 24 pixels. The first entry's font serves for them
    // all.
    QFont font = ui->buttonNew->getTextFont();
    font.setPixelSize(int(0.5 * ui->buttonNew->height()));
    for (CustomWidget *item : items())
        item->setTextFont(font);
    // Margin and icon depend on the new item size, and the dialog's size on the new fonts and
    // margins, hence this order.
    placeForReadingDirection();

    adjustDialogSize();
}

void ModernDialogHome::placeForReadingDirection()
{
    const bool rightToLeft = isRightToLeft();
    // Computed from the full scale instead of by steps, so the shrinking must be multiplied in: 12
    // at scale 1.5 and fit 0.8 gives 14.
    const int textMargin = int(kItemTextMargin * Settings::instance()->uiScale * m_fitFactor);
    for (CustomWidget *item : items())
        item->setTextMarginValues(rightToLeft ? 0 : textMargin, rightToLeft ? textMargin : 0, 0, 0);

    const int itemWidth = ui->buttonMessage->width();
    const int itemHeight = ui->buttonMessage->height();
    const int iconSide = int(0.55 * itemHeight);
    // In an entry of 300 by 48 the icon is 26 wide and starts at 261, which leaves 13 pixels to
    // the right edge. Mirrored it starts at 300 - 261 - 26 = 13, the same gap on the left.
    int x = int(itemWidth - 0.8 * itemHeight);
    if (rightToLeft)
        x = itemWidth - x - iconSide;
    m_messageIcon->setGeometry(x, int(0.25 * itemHeight), iconSide, iconSide);
}

#include "moc_moderndialoghome.cpp"
