/*
 * Drives the update page from what AppUpdate reports. Each status lands in the two-argument
 * setStatusInfo, which stores it, swaps the frames and switches buttons, progress and details;
 * retranslate later rebuilds the description from the stored status. Choosing to install first
 * leads to the save question, and from there installNow runs either directly on Discard or through
 * documentSaved once the save dialog has done its work. The save path depends on the callbacks
 * that setMainWindow fills in, so that call has to come before the Save button can do anything.
 */
#include "updatewidget.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "ui_updatewidget.h"

#include <QDebug>
#include <QEvent>

namespace {
const QString kIconFolder = QStringLiteral(":/icons/icons/Settings/");
const QString kUpdateIcon = QStringLiteral("UpdateIcon.png");
const QString kTitleIcon = QStringLiteral("TavrinText.png");
const QString kCloseIcon = QStringLiteral("Close.png");
const QString kSuccessIcon = QStringLiteral("Success.png");
const QString kWarningIcon = QStringLiteral("Warning.png");
const QString kFailedIcon = QStringLiteral("Failed.png");
const QString kPanelTheme = QStringLiteral("SettingsPage");
const QString kButtonTheme = QStringLiteral("SettingsButton");
constexpr int kTextPixelSize = 16;
constexpr int kLayoutSpacing = 10;
// Indices into stackedWidget. Page 0 is the status page and has no constant, since changePage
// treats it as the place to return to.
constexpr int kDetailsPage = 1;
constexpr int kSavePage = 2;
} // namespace

UpdateWidget::UpdateWidget(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::UpdateWidget>())
{
    ui->setupUi(this);
    // The form is scaled once here as built; later runs are triggered by
    // Settings::scaleUpdateRequest.
    updateScale();

    ui->updateLogo->setIconPath(kIconFolder + kUpdateIcon);
    ui->ulvekText->setIconPath(kIconFolder + kTitleIcon);
    ui->showDetailsIcon->setIconPath(kIconFolder + kCloseIcon);
    // Mouse events pass through the icon, so a click on it reaches the widget underneath instead
    // of being lost.
    ui->showDetailsIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->widgetButtons->setBackgroundColor(Qt::white);

    // Can run before the first setStatusInfo because the members already start as ST_UP_TO_DATE
    // with an empty text.
    retranslate();
    for (CustomWidget *button : buttons()) {
        button->setGrayOnDisable(true);
        button->setThemeObject(kButtonTheme);
    }
    setThemeObject(kPanelTheme);
    ui->frameSave->hide();

    AppUpdate *update = AppUpdate::instance();
    // setStatusInfo exists in two forms, so qOverload has to name the one wanted. The form with
    // the text is needed here, as the details page and the failure message depend on it.
    connect(update, qOverload<AppUpdate::Status, QString>(&AppUpdate::statusChanged), this,
            qOverload<AppUpdate::Status, QString>(&UpdateWidget::setStatusInfo));
    connect(update, &AppUpdate::progressChanged, this, &UpdateWidget::updateProgress);
    connect(ui->buttonCheck, &CustomWidget::clicked, update, &AppUpdate::checkUpdate);
    connect(ui->buttonUpdate, &CustomWidget::clicked, update, &AppUpdate::updateApplication);
    // Only passes the request on; what closing means is up to whoever is connected to the signal.
    connect(ui->buttonInstallLater, &CustomWidget::clicked, this,
            &UpdateWidget::closeUpdateWidgetRequest);
    connect(ui->buttonInstallNow, &CustomWidget::clicked, this, &UpdateWidget::installUpdate);
    // Showing and hiding the details share one slot because changePage toggles.
    connect(ui->buttonShowDetails, &CustomWidget::clicked, this, &UpdateWidget::changePage);
    connect(ui->buttonHideDetails, &CustomWidget::clicked, this, &UpdateWidget::changePage);
    connect(ui->buttonSave, &CustomWidget::clicked, this, &UpdateWidget::saveAndInstallNow);
    connect(ui->buttonDiscard, &CustomWidget::clicked, this, &UpdateWidget::installNow);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &UpdateWidget::updateScale);

    // Puts frames, buttons and progress into a defined state before the first report arrives. This
    // status does not set bringForward, so building the page does not ask for it to be shown.
    setStatusInfo(AppUpdate::ST_UP_TO_DATE, QString());
}

// Defined here and not in the header, because unique_ptr needs the complete Ui::UpdateWidget to
// delete it and the header only declares that class.
UpdateWidget::~UpdateWidget() = default;

void UpdateWidget::retranslate()
{
    ui->buttonCheck->setText(tr("Check for update"));
    ui->buttonUpdate->setText(tr("Update"));
    ui->buttonInstallLater->setText(tr("Install later"));
    ui->buttonInstallNow->setText(tr("Install now"));
    ui->buttonDiscard->setText(tr("Discard"));
    ui->buttonSave->setText(tr("Save"));
    ui->buttonShowDetails->setText(tr("Show details"));
    ui->label->setText(tr("The application will be closed.\nDo you want save the changes?"));
    ui->labelProgress->setText(tr("Progress...%1").arg(ui->progressBar->text()));
    // Worked out again from the stored status and text, so a language change keeps the state on
    // display and only alters its wording.
    ui->description->setText(statusDescription(status, m_statusText));
}

void UpdateWidget::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed; from then on tr() yields the
    // new language, but texts already set stay as they were until they are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QString UpdateWidget::statusDescription(int state, const QString &text) const
{
    switch (state) {
    case AppUpdate::ST_UP_TO_DATE:
        return tr("You have the latest version");
    case AppUpdate::ST_NO_CONNECTION:
        return tr("No internet connection");
    case AppUpdate::ST_SEARCHING:
        return tr("Searching for update");
    case AppUpdate::ST_DOWNLOADING:
        return tr("Downloading update");
    case AppUpdate::ST_UPDATE_AVAILABLE:
        return tr("Update available\nPlease start update\n");
    case AppUpdate::ST_FAILED:
        // The text only decides between the two messages and is not part of either: an empty one
        // gives "URL problem.", while "timeout" gives "Server problem". The text itself goes to
        // the details page in setStatusInfo.
        return text.isEmpty() ? tr("URL problem.") : tr("Server problem");
    case AppUpdate::ST_READY_TO_INSTALL:
        return tr("Ready to install\nPlease restart the application");
    default:
        return QString();
    }
}

// The constructor themes the buttons of this list and updateScale sets their text size, so a
// button added here gets both.
QList<CustomWidget *> UpdateWidget::buttons() const
{
    return {ui->buttonCheck, ui->buttonUpdate,  ui->buttonInstallLater, ui->buttonInstallNow,
            ui->buttonSave,  ui->buttonDiscard, ui->buttonShowDetails};
}

void UpdateWidget::setStatusInfo(AppUpdate::Status newStatus)
{
    // The empty text matters for ST_FAILED, which then reads "URL problem.".
    setStatusInfo(newStatus, QString());
}

void UpdateWidget::setStatusInfo(AppUpdate::Status newStatus, QString text)
{
    // Stored first so that a later retranslate describes the same state.
    status = newStatus;
    m_statusText = text;
    const bool ready = newStatus == AppUpdate::ST_READY_TO_INSTALL;
    ui->frameUpdate->setVisible(!ready);
    ui->frameInstall->setVisible(ready);

    // Everything starts switched off and each case turns on only what it needs, so nothing carries
    // over from the status before. For example, going from ST_UPDATE_AVAILABLE to ST_DOWNLOADING
    // shows the progress, disables Update and hides the details button.
    QString icon;
    bool updateEnabled = false;
    bool progressShown = false;
    bool detailsShown = false;
    bool bringForward = false;
    switch (newStatus) {
    case AppUpdate::ST_UP_TO_DATE:
        icon = kSuccessIcon;
        break;
    case AppUpdate::ST_NO_CONNECTION:
        icon = kWarningIcon;
        break;
    case AppUpdate::ST_SEARCHING:
        break;
    case AppUpdate::ST_DOWNLOADING:
        progressShown = true;
        break;
    case AppUpdate::ST_UPDATE_AVAILABLE:
        icon = kWarningIcon;
        updateEnabled = true;
        detailsShown = true;
        bringForward = true;
        ui->textEditDescription->setHtml(text);
        break;
    case AppUpdate::ST_FAILED:
        icon = kFailedIcon;
        detailsShown = true;
        ui->textEditDescription->setHtml(text);
        break;
    case AppUpdate::ST_READY_TO_INSTALL:
        icon = kSuccessIcon;
        // The details can be opened here too, but their text is not set: they keep what an earlier
        // status put there.
        detailsShown = true;
        bringForward = true;
        break;
    }

    // ST_SEARCHING and ST_DOWNLOADING choose no icon, so the previous one stays.
    if (!icon.isEmpty())
        ui->icon->setIconPath(kIconFolder + icon);
    ui->description->setText(statusDescription(newStatus, text));
    ui->buttonUpdate->setEnabled(updateEnabled);
    ui->progressBar->setVisible(progressShown);
    ui->labelProgress->setVisible(progressShown);
    ui->buttonShowDetails->setVisible(detailsShown);
    // Emitted last, when all widgets already hold the new state, so a receiver that shows the page
    // shows it finished.
    if (bringForward)
        emit showUpdateWidgetRequest();
}

void UpdateWidget::updateProgress(qlonglong received, qlonglong total)
{
    ui->progressBar->setRange(0, int(total));
    ui->progressBar->setValue(int(received));
    // Read after the new value is set, since the bar formats the text itself. With its default
    // format, 512 of 2048 gives "Progress...25%".
    ui->labelProgress->setText(tr("Progress...%1").arg(ui->progressBar->text()));
}

void UpdateWidget::changePage()
{
    // Page 0 leads to the details, and any other page leads back to 0, the save page included.
    ui->stackedWidget->setCurrentIndex(ui->stackedWidget->currentIndex() == 0 ? kDetailsPage : 0);
}

// Installs nothing yet: it replaces both status frames with the question about saving. The
// installer is started from installNow.
void UpdateWidget::installUpdate()
{
    ui->frameUpdate->hide();
    ui->frameInstall->hide();
    ui->frameSave->show();
    ui->stackedWidget->setCurrentIndex(kSavePage);
}

void UpdateWidget::installNow()
{
    AppUpdate *update = AppUpdate::instance();
    // Neither the Discard button nor documentSaved checks the update state, so AppUpdate is asked
    // here and the call does nothing if it is not ready.
    if (update->isReadyToInstall())
        update->installUpdate();
}

void UpdateWidget::saveAndInstallNow()
{
    // Empty until setMainWindow has run, and calling an empty std::function throws. That method
    // sets all three callbacks together, so testing one covers the others.
    if (!m_openSaveDialog) {
        qWarning() << "Update: no main window to save the document in; nothing installed.";
        return;
    }
    // Connected before the dialog opens, so a save reported while it is still open is not missed.
    // The connection is unique, so pressing Save repeatedly does not make documentSaved run
    // several times.
    m_connectDocumentSaved();
    m_openSaveDialog();
}

void UpdateWidget::documentSaved()
{
    // The main window also reports a cancelled or failed save; the program closes when the
    // installer starts, so it only starts once nothing is left unsaved.
    if (m_documentModified && m_documentModified()) {
        qDebug() << "Update: the document still has unsaved changes; installation waits.";
        return;
    }
    installNow();
}

void UpdateWidget::updateScale()
{
    Settings *settings = Settings::instance();
    // The widget trees are multiplied by this factor, whereas font size and spacing below are
    // computed afresh from their constants and uiScale and so gather no rounding errors over
    // repeated changes.
    const double factor = settings->scaleChangeFactor;
    for (QWidget *part :
         {static_cast<QWidget *>(ui->page), static_cast<QWidget *>(ui->page_2),
          static_cast<QWidget *>(ui->page_3), static_cast<QWidget *>(ui->frameInstall),
          static_cast<QWidget *>(ui->frameSave), static_cast<QWidget *>(ui->frameUpdate),
          static_cast<QWidget *>(ui->labelProgress), static_cast<QWidget *>(ui->progressBar)})
        scaleWidgetTree(part, factor);

    // The cast cuts off the fraction: a uiScale of 1.5 gives 24 pixels, 1.2 gives 19.
    const int pixelSize = int(kTextPixelSize * settings->uiScale);
    ui->verticalLayout->setSpacing(int(kLayoutSpacing * settings->uiScale));
    for (CustomWidget *button : buttons())
        button->setTextPixelSize(pixelSize);
    for (QWidget *text :
         {static_cast<QWidget *>(ui->description), static_cast<QWidget *>(ui->labelProgress),
          static_cast<QWidget *>(ui->textEditDescription), static_cast<QWidget *>(ui->label)}) {
        // Copied, changed and set back so that only the size differs and family and weight are
        // kept.
        QFont font = text->font();
        font.setPixelSize(pixelSize);
        text->setFont(font);
    }
}

#include "moc_updatewidget.cpp"
