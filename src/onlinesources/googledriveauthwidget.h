#ifndef GOOGLEDRIVEAUTHWIDGET_H
#define GOOGLEDRIVEAUTHWIDGET_H

#include "widgets/base/customwidget.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class GoogleDriveAuthWidget;
}

// The small window of the Google Drive sign-in: first it offers to open the consent page in
// the browser, then it takes the code the page shows.
class GoogleDriveAuthWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit GoogleDriveAuthWidget(QWidget *parent = nullptr);
    ~GoogleDriveAuthWidget() override;

    void setCodeEntry(bool on);
    bool codeEntry() const { return m_codeEntry; }
    QString message() const;
    QLineEdit *codeField() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

signals:
    void cancelled();
    void accepted();
    void authCodeReceived(QString code);

private slots:
    void on_buttonCancel_clicked();
    void on_buttonOK_clicked();
    void updateScale();

private:
    std::unique_ptr<Ui::GoogleDriveAuthWidget> ui;
    bool m_codeEntry = false;
};

#endif // GOOGLEDRIVEAUTHWIDGET_H
