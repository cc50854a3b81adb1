/*
 * Shows the state of the library update and starts it. buildForm creates a stack of two pages,
 * status and details, above a strip with the two update buttons; these call LibraryUpdate
 * directly, and its signals come back to setStatusInfo and updateProgress. setStatusInfo keeps the
 * last status and its text, so retranslate can draw them again in another language. showDetails
 * switches between the pages. updateScale recomputes spacing and fonts from the constants at the
 * top and the current scale in Settings.
 */
#include "librarywidget.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "widgets/controls/customprogressbar.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <climits>

namespace {
const QString kLogoIcon = QStringLiteral(":/icons/icons/Settings/LibraryIcon.png");
const QString kWarningIcon = QStringLiteral(":/icons/icons/Settings/Warning.png");
const QString kFailedIcon = QStringLiteral(":/icons/icons/Settings/Failed.png");
const QString kNoConnectionIcon = QStringLiteral(":/icons/icons/update/noConnection.png");
const QString kCopyFailedIcon = QStringLiteral(":/icons/icons/update/updateAvailable.png");
const QString kCloseIcon = QStringLiteral(":/icons/icons/Settings/Close.png");
const QString kPanelTheme = QStringLiteral("SettingsPage");
const QString kButtonTheme = QStringLiteral("SettingsButton");
const QString kFontFamily = QStringLiteral("Source Sans Pro");
const QString kDetailsStyle
        = QStringLiteral("QTextEdit { border: 2px solid rgb(158,158,158); background: white; }");
constexpr int kButtonTextPixelSize = 16;
constexpr int kDescriptionPixelSize = 24;
constexpr int kLayoutSpacing = 10;

// Equal minimum and maximum pin the size, so the layouts cannot stretch it; updateScale passes the
// widgets on to scaleWidgetTree for other scales.
CustomWidget *fixedWidget(const QString &name, const QSize &size, QWidget *parent)
{
    auto *widget = new CustomWidget(parent);
    widget->setObjectName(name);
    widget->setMinimumSize(size);
    widget->setMaximumSize(size);
    return widget;
}

QFrame *plainFrame(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    return frame;
}
} // namespace

LibraryWidget::LibraryWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("libraryWidget"));
    // Has to come first: everything below uses the widgets made here.
    buildForm();
    updateScale();

    setThemeObject(kPanelTheme);
    libraryLogo->setIconPath(kLogoIcon);
    widgetButtons->setBackgroundColor(Qt::white);
    // buttonHideDetails is not in this list; it gets a plain grey background instead of the button
    // theme.
    for (CustomWidget *button : {buttonGetLibrary, buttonDetails, buttonUpdateAnyway}) {
        button->setGrayOnDisable(true);
        button->setThemeObject(kButtonTheme);
    }
    retranslate();
    buttonHideDetails->setBackgroundColor(QColor(170, 170, 170));
    showDetailsIcon->setIconPath(kCloseIcon);
    // The cross lies on top of buttonHideDetails; letting mouse events through makes a click on it
    // reach the button.
    showDetailsIcon->setAttribute(Qt::WA_TransparentForMouseEvents);

    LibraryUpdate *update = LibraryUpdate::instance();
    connect(update, &LibraryUpdate::statusChanged, this, &LibraryWidget::setStatusInfo);
    connect(update, &LibraryUpdate::progressChanged, this, &LibraryWidget::updateProgress);
    connect(buttonGetLibrary, &CustomWidget::clicked, update, &LibraryUpdate::getLibrary);
    connect(buttonDetails, &CustomWidget::clicked, this, &LibraryWidget::showDetails);
    // Both buttons use the same slot, which toggles between the pages.
    connect(buttonHideDetails, &CustomWidget::clicked, this, &LibraryWidget::showDetails);
    connect(buttonUpdateAnyway, &CustomWidget::clicked, update, &LibraryUpdate::getLibraryForced);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &LibraryWidget::updateScale);
}

void LibraryWidget::buildForm()
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kLayoutSpacing);
    // This expanding row above the content and the two at rows 7 and 8 below it share the spare
    // height, more of it going below.
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_layout->addWidget(stackedWidget, 2, 0);

    page = new QWidget(stackedWidget);
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setHorizontalSpacing(20);
    // The empty outer columns 0 and 4 take the spare width and keep columns 1 to 3 together in the
    // middle.
    pageLayout->setColumnStretch(0, 1);
    pageLayout->setColumnStretch(4, 1);
    QFrame *frame_3 = plainFrame(QStringLiteral("frame_3"), page);
    auto *logoLayout = new QVBoxLayout(frame_3);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    libraryLogo = fixedWidget(QStringLiteral("libraryLogo"), QSize(140, 140), frame_3);
    logoLayout->addWidget(libraryLogo);
    pageLayout->addWidget(frame_3, 0, 1);
    description = new QLabel(page);
    description->setObjectName(QStringLiteral("description"));
    description->setMinimumWidth(300);
    // The point size lasts only until updateScale, which sets a pixel size; the family stays.
    description->setFont(QFont(kFontFamily, 16));
    description->setAlignment(Qt::AlignCenter);
    pageLayout->addWidget(description, 0, 2);
    QFrame *frame = plainFrame(QStringLiteral("frame"), page);
    auto *iconLayout = new QVBoxLayout(frame);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    icon = fixedWidget(QStringLiteral("icon"), QSize(50, 50), frame);
    iconLayout->addWidget(icon);
    pageLayout->addWidget(frame, 0, 3);
    progressBar = new CustomProgressBar(page);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setMinimumHeight(40);
    progressBar->setTextVisible(false);
    pageLayout->addWidget(progressBar, 1, 1, 1, 3);
    QFrame *frame_2 = plainFrame(QStringLiteral("frame_2"), page);
    auto *detailsLayout = new QHBoxLayout(frame_2);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    buttonDetails = fixedWidget(QStringLiteral("buttonDetails"), QSize(140, 30), frame_2);
    detailsLayout->addStretch();
    detailsLayout->addWidget(buttonDetails);
    detailsLayout->addStretch();
    pageLayout->addWidget(frame_2, 2, 1, 1, 3);
    stackedWidget->addWidget(page);

    page_2 = new QWidget(stackedWidget);
    page_2->setObjectName(QStringLiteral("page_2"));
    auto *detailsPage = new QGridLayout(page_2);
    detailsPage->setContentsMargins(0, 0, 0, 0);
    detailsPage->setSpacing(0);
    buttonHideDetails = new CustomWidget(page_2);
    buttonHideDetails->setObjectName(QStringLiteral("buttonHideDetails"));
    // Only the width is fixed. The strip is as high as the page, and the stretch below the icon
    // keeps the cross at its top.
    buttonHideDetails->setMinimumWidth(50);
    buttonHideDetails->setMaximumWidth(50);
    auto *hideLayout = new QVBoxLayout(buttonHideDetails);
    hideLayout->setContentsMargins(0, 0, 0, 0);
    showDetailsIcon
            = fixedWidget(QStringLiteral("showDetailsIcon"), QSize(40, 40), buttonHideDetails);
    hideLayout->addWidget(showDetailsIcon);
    hideLayout->addStretch();
    detailsPage->addWidget(buttonHideDetails, 0, 0);
    textDetails = new QTextEdit(page_2);
    textDetails->setObjectName(QStringLiteral("textDetails"));
    textDetails->setReadOnly(true);
    textDetails->setFont(QFont(kFontFamily, 11));
    textDetails->setStyleSheet(kDetailsStyle);
    detailsPage->addWidget(textDetails, 0, 1);
    stackedWidget->addWidget(page_2);
    stackedWidget->setCurrentWidget(page);

    widgetButtons = new CustomWidget(this);
    widgetButtons->setObjectName(QStringLiteral("widgetButtons"));
    auto *buttonsLayout = new QVBoxLayout(widgetButtons);
    buttonsLayout->setContentsMargins(0, 25, 0, 25);
    buttonsLayout->setAlignment(Qt::AlignHCenter);
    buttonGetLibrary
            = fixedWidget(QStringLiteral("buttonGetLibrary"), QSize(200, 40), widgetButtons);
    buttonUpdateAnyway
            = fixedWidget(QStringLiteral("buttonUpdateAnyway"), QSize(200, 40), widgetButtons);
    buttonsLayout->addWidget(buttonGetLibrary, 0, Qt::AlignHCenter);
    buttonsLayout->addWidget(buttonUpdateAnyway, 0, Qt::AlignHCenter);
    m_layout->addWidget(widgetButtons, 3, 0);
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 0);
}

// The buttons that carry a caption; updateScale sets their text size.
QList<CustomWidget *> LibraryWidget::buttons() const
{
    return {buttonGetLibrary, buttonDetails, buttonUpdateAnyway};
}

void LibraryWidget::retranslate()
{
    buttonGetLibrary->setText(tr("Get default library"));
    buttonDetails->setText(tr("Show details"));
    buttonUpdateAnyway->setText(tr("Update anyway"));
    // The status text is translated when it is set, so it has to be built again from the stored
    // status.
    setStatusInfo(m_status, m_statusText);
}

void LibraryWidget::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // A change event can arrive before buildForm has made the buttons, when retranslate has
    // nothing to write to.
    if (event->type() == QEvent::LanguageChange && buttonGetLibrary)
        retranslate();
}

// Chooses text, icon and progress bar for a status first and touches the widgets only afterwards,
// so an unknown status changes nothing.
void LibraryWidget::setStatusInfo(LibraryUpdate::Status newStatus, QString text)
{
    QString iconPath;
    QString shown;
    bool progressShown = false;
    bool iconShown = true;
    switch (newStatus) {
    case LibraryUpdate::IDLE: {
        const Settings *settings = Settings::instance();
        // A recorded date is what counts as installed here, not the version; copyFinished writes
        // both after a complete copy.
        if (!settings->qorvLibraryDate.isEmpty()) {
            iconShown = false;
            shown = tr("Installed version:\nv") + settings->qorvLibraryVersion + QLatin1Char('\n')
                    + settings->qorvLibraryDate;
        } else {
            iconPath = kWarningIcon;
            shown = tr("Libraries not installed");
        }
        break;
    }
    case LibraryUpdate::NO_CONNECTION:
        iconPath = kFailedIcon;
        shown = tr("No internet connection");
        break;
    case LibraryUpdate::SEARCHING:
        shown = tr("Searching for update");
        break;
    case LibraryUpdate::DOWNLOADING:
        shown = tr("Downloading update");
        progressShown = true;
        break;
    case LibraryUpdate::SERVER_ERROR:
        iconPath = kNoConnectionIcon;
        // getLibrary sends an empty text when no catalogue address is set, which tells that case
        // from a failing server.
        shown = text.isEmpty() ? tr("URL problem") : tr("Server problem");
        break;
    case LibraryUpdate::UNPACKING:
        shown = tr("Unpacking files");
        progressShown = true;
        break;
    case LibraryUpdate::INSTALLING:
        shown = tr("Installing...");
        progressShown = true;
        break;
    case LibraryUpdate::COPY_FAILED:
        iconPath = kCopyFailedIcon;
        shown = tr("Application cannot copy files");
        break;
    default:
        return;
    }
    m_status = newStatus;
    // Kept for retranslate, which repeats the call; the text itself is shown as the description's
    // tooltip.
    m_statusText = text;
    // Without a path the icon keeps its last picture.
    if (!iconPath.isEmpty())
        icon->setIconPath(iconPath);
    icon->setVisible(iconShown);
    description->setText(shown);
    // The reason of a failure is kept under "Show details" beside the library's own notes.
    description->setToolTip(text);
    progressBar->setVisible(progressShown);
}

void LibraryWidget::updateProgress(qlonglong value, qlonglong max)
{
    // The counts are 64-bit but the bar is given int. An archive of exactly 2 GiB is 2147483648
    // bytes, one above INT_MAX, and is cut to 2147483647 instead of turning negative.
    progressBar->setRange(0, int(qMin<qlonglong>(max, INT_MAX)));
    progressBar->setValue(int(qMin<qlonglong>(value, INT_MAX)));
}

void LibraryWidget::showDetails()
{
    if (stackedWidget->currentWidget() == page) {
        // Read anew on each opening, as a catalogue read in the meantime may have replaced the
        // notes.
        textDetails->setPlainText(Settings::instance()->qorvLibraryDetails);
        stackedWidget->setCurrentWidget(page_2);
    } else {
        stackedWidget->setCurrentWidget(page);
    }
}

void LibraryWidget::updateScale()
{
    const Settings *settings = Settings::instance();
    // The cast gives the list one element type; widgetButtons is a CustomWidget, the pages are
    // plain widgets.
    for (QWidget *part : {page, page_2, static_cast<QWidget *>(widgetButtons)})
        scaleWidgetTree(part, settings->scaleChangeFactor);
    // Computed from the constants each time, so repeated scale changes do not add up rounding: at
    // 1.25 the spacing is 12.5, cut to 12, and button text is 20 pixels.
    m_layout->setSpacing(int(kLayoutSpacing * settings->uiScale));
    const int pixelSize = int(kButtonTextPixelSize * settings->uiScale);
    for (CustomWidget *button : buttons())
        button->setTextPixelSize(pixelSize);
    // The font is copied and only its size changed, which keeps the family. The details text uses
    // the buttons' size.
    QFont font = textDetails->font();
    font.setPixelSize(pixelSize);
    textDetails->setFont(font);
    font = description->font();
    // At a scale of 1.5 the description gets 36 pixels.
    font.setPixelSize(int(kDescriptionPixelSize * settings->uiScale));
    description->setFont(font);
}

#include "moc_librarywidget.cpp"
