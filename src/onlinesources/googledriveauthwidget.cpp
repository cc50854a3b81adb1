/*
 * Shows the two steps of the sign-in window, with one flag deciding both the text on display and
 * which signal OK sends, while the owner shows it, hides it and moves it between the steps.
 */
#include "googledriveauthwidget.h"

#include "ui_googledriveauthwidget.h"

#include "core/settings.h"

GoogleDriveAuthWidget::GoogleDriveAuthWidget(QWidget *parent)
    : CustomWidget(parent)
    , ui(std::make_unique<Ui::GoogleDriveAuthWidget>())
{
    // setupUi() also connects the two on_button slots by matching their names, so renaming a
    // button in the form cuts its slot off without a build error.
    ui->setupUi(this);
    setWindowTitle(tr("Authorization"));
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &GoogleDriveAuthWidget::updateScale);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
GoogleDriveAuthWidget::~GoogleDriveAuthWidget() = default;

void GoogleDriveAuthWidget::setCodeEntry(bool on)
{
    m_codeEntry = on;
    ui->authCode->clear();
    if (on) {
        ui->authCodeWidget->show();
        ui->authCode->clear();
        ui->message->setText(tr("Enter the received authorization code."));
    } else {
        ui->authCodeWidget->hide();
        ui->message->setText(
                tr("Open the browser to allow the application to use your Google Drive."));
    }
}

QString GoogleDriveAuthWidget::message() const
{
    return ui->message->text();
}

QLineEdit *GoogleDriveAuthWidget::codeField() const
{
    return ui->authCode;
}

QPushButton *GoogleDriveAuthWidget::okButton() const
{
    return ui->buttonOK;
}

QPushButton *GoogleDriveAuthWidget::cancelButton() const
{
    return ui->buttonCancel;
}

void GoogleDriveAuthWidget::on_buttonCancel_clicked()
{
    emit cancelled();
}

void GoogleDriveAuthWidget::on_buttonOK_clicked()
{
    if (m_codeEntry)
        emit authCodeReceived(ui->authCode->text());
    else
        emit accepted();
}

void GoogleDriveAuthWidget::updateScale() { }

#include "moc_googledriveauthwidget.cpp"
