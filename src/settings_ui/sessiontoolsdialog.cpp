/*
 * Runs a panel with four menu buttons and a stack of pages, and builds a page only when it is
 * about to be seen. A click goes to menuButtonClicked(), which moves the checked mark, has
 * ensurePage() swap the placeholder for the real page and then switches the stack; the first page
 * shown is built through showEvent(). Button, icon, caption and page share one index, so their
 * orders must agree. Signals from the pages hide the panel or change its auto-hide.
 */
#include "sessiontoolsdialog.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "sessioncustomtools.h"
#include "sessionsubjects.h"
#include "sessionthemes.h"
#include "ui_sessiontoolsdialog.h"

#include <QLabel>
#include <QStackedWidget>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/SessionTools/");
const QString kThemeObject = QStringLiteral("SessionTools");
const QString kTitleThemeObject = QStringLiteral("SessionToolsTitle");
const QString kMenuButtonThemeObject = QStringLiteral("SessionToolsMenuButtons");
// Set to true on a built page. A placeholder lacks it, and property() then gives an invalid
// QVariant that toBool() reads as false.
const char *const kBuiltProperty = "sessionPageBuilt";
constexpr int kWidth = 510;
// Must follow the order of menuButtons() and of the form's stacked pages, because a button's
// position in that list is used as the page index.
enum PageIndex { ThemesPage, SubjectsPage, PresentationPage, CustomToolsPage };
constexpr int kTitleHeight = 80;
constexpr int kTitlePixelSize = 50;
constexpr int kCaptionWeight = 57;
// Shares of the button height: a button 200 pixels high gets a 24-pixel caption and a 10-pixel
// bottom margin.
constexpr double kCaptionPixelPerHeight = 0.12;
constexpr double kCaptionMarginPerHeight = 0.05;
} // namespace

SessionToolsDialog::SessionToolsDialog(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::SessionToolsDialog>())
{
    ui->setupUi(this);
    hide();

    setAutoHide(true);
    // Runs before retranslateMenu(), which derives the caption font from the button height and so
    // needs the scaled one.
    updateScale();
    setThemeObject(kThemeObject);
    ui->menuWidget->setBackgroundColor(Qt::white);
    ui->titleWidget->setThemeObject(kTitleThemeObject);

    const QStringList icons
            = {QStringLiteral("MenuThemes.png"), QStringLiteral("MenuSubjects.png"),
               QStringLiteral("MenuPresentationTools.png"), QStringLiteral("MenuCustomTools.png")};
    const QList<CustomWidget *> buttons = menuButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        CustomWidget *button = buttons.at(i);
        button->setIconPath(kIconFolder + icons.at(i), QString(), Qt::IgnoreAspectRatio);
        button->setThemeObject(kMenuButtonThemeObject);
    }
    retranslateMenu();

    // Every page button keeps the theme's caption colour, which reads on both its backgrounds.
    m_currentMenuButton = ui->menuThemes;
    // From here on m_currentMenuButton is set, so menuButtonClicked() can uncheck it without a
    // null test.
    m_currentMenuButton->setChecked(true);

    for (CustomWidget *button : buttons)
        connect(button, &CustomWidget::clicked, this, &SessionToolsDialog::menuButtonClicked);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &SessionToolsDialog::updateScale);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
SessionToolsDialog::~SessionToolsDialog() = default;

void SessionToolsDialog::retranslateMenu()
{
    // The blank second line makes Subjects as tall as the two-line captions, so that with bottom
    // alignment its word stands level with their first lines.
    const QStringList captions = {tr("Background\nThemes"), tr("Subjects\n "),
                                  tr("Presentation\nTools"), tr("External\nApps")};
    const QList<CustomWidget *> buttons = menuButtons();
    for (int i = 0; i < buttons.size(); ++i)
        setMenuButtonText(buttons.at(i), captions.at(i));
}

void SessionToolsDialog::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    retranslateMenu();
}

QList<CustomWidget *> SessionToolsDialog::menuButtons() const
{
    return {ui->menuThemes, ui->menuSubjects, ui->menuPresentation, ui->menuCustomTools};
}

QWidget *SessionToolsDialog::currentPage() const
{
    return ui->stackedWidget->currentWidget();
}

void SessionToolsDialog::setMenuButtonText(CustomWidget *button, const QString &text)
{
    if (text.isEmpty())
        return;
    const int h = button->height();
    button->setText(text, Qt::AlignHCenter | Qt::AlignBottom);
    button->setTextMarginBottom(int(h * kCaptionMarginPerHeight));
    QFont font = button->getTextFont();
    font.setWeight(kCaptionWeight);
    // A pixel size must be above zero, and a button less than 9 pixels high would give 0.
    font.setPixelSize(qMax(1, int(h * kCaptionPixelPerHeight)));
    button->setTextFont(font);
}

void SessionToolsDialog::menuButtonClicked()
{
    auto *button = qobject_cast<CustomWidget *>(sender());
    if (!button || button == m_currentMenuButton)
        return;
    const int index = menuButtons().indexOf(button);
    if (index < 0)
        return;

    m_currentMenuButton->setChecked(false);
    button->setChecked(true);
    m_currentMenuButton = button;
    // Built before the switch, so that the stack goes straight to the real page and not to its
    // placeholder.
    ensurePage(index);
    ui->stackedWidget->setCurrentIndex(index);
}

void SessionToolsDialog::showEvent(QShowEvent *event)
{
    ensurePage(ui->stackedWidget->currentIndex());
    CustomWidget::showEvent(event);
}

void SessionToolsDialog::ensurePage(int index)
{
    QStackedWidget *pages = ui->stackedWidget;
    QWidget *placeholder = pages->widget(index);
    // widget() returns null for an index outside the stack, such as the -1 of an empty one.
    if (!placeholder || placeholder->property(kBuiltProperty).toBool())
        return;

    QWidget *page = nullptr;
    switch (index) {
    case ThemesPage:
        page = new SessionThemes(pages);
        break;
    case SubjectsPage: {
        auto *subjects = new SessionSubjects(pages);
        connect(subjects, &SessionSubjects::hideWidgetRequest, this, &CustomWidget::hideWidget);
        page = subjects;
        break;
    }
    case PresentationPage:
        m_presentationPage = new SessionPresentationTools(pages);
        // The maker may have been set before this page existed; setQuickPenBarMaker() stored it
        // for this moment.
        m_presentationPage->setQuickPenBarMaker(m_quickPenBarMaker);
        connect(m_presentationPage, &SessionPresentationTools::hideWidgetRequest, this,
                &CustomWidget::hideWidget);
        page = m_presentationPage;
        break;
    case CustomToolsPage: {
        auto *customTools = new SessionCustomTools(pages);
        connect(customTools, &SessionCustomTools::hideWidgetRequest, this,
                &CustomWidget::hideWidget);
        connect(customTools, &SessionCustomTools::autoHideRequest, this,
                &SessionToolsDialog::onAutoHideRequest);
        page = customTools;
        break;
    }
    default:
        // Without this return, an index with no case would reach the calls below with a null page.
        return;
    }
    page->setObjectName(placeholder->objectName());
    page->setProperty(kBuiltProperty, true);
    // Read before the stack changes. Inserting at index pushes the placeholder to index + 1, where
    // it stays current if it was. Removing it puts the later pages back in their places but makes
    // the stack pick a current page itself, so the new page is selected again.
    const bool current = pages->currentIndex() == index;
    pages->insertWidget(index, page);
    pages->removeWidget(placeholder);
    // removeWidget() takes the placeholder out of the stack without deleting it.
    placeholder->deleteLater();
    if (current)
        pages->setCurrentIndex(index);
}

void SessionToolsDialog::setQuickPenBarMaker(
        const SessionPresentationTools::QuickPenBarMaker &maker)
{
    m_quickPenBarMaker = maker;
    if (m_presentationPage)
        m_presentationPage->setQuickPenBarMaker(maker);
}

void SessionToolsDialog::hideQuickPenToolbar()
{
    if (m_presentationPage)
        m_presentationPage->hideQuickPenToolbar();
}

void SessionToolsDialog::onAutoHideRequest(bool autoHide)
{
    setAutoHide(autoHide);
    // Auto-hide acts when the focus leaves the panel, so the panel takes the focus here in order
    // to have it to lose.
    setFocus(Qt::OtherFocusReason);
}

void SessionToolsDialog::updateScale()
{
    const Settings *settings = Settings::instance();
    const double scale = settings->uiScale;
    // Width and title are computed from the base sizes on every call, so rounding does not build
    // up: scale 1.5 gives 765 and 120 pixels.
    setFixedWidth(int(kWidth * scale));
    ui->titleWidget->setFixedHeight(int(kTitleHeight * scale));

    QFont font;
    font.setPixelSize(qMax(1, int(kTitlePixelSize * scale)));
    ui->label->setFont(font);

    scaleWidgetTree(ui->menuWidget, settings->scaleChangeFactor);
    // Comes after the scaling, because font and margin follow the new button height.
    for (CustomWidget *button : menuButtons())
        setMenuButtonText(button, button->text());
}

#include "moc_sessiontoolsdialog.cpp"
