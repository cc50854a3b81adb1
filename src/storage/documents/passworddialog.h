#ifndef PASSWORDDIALOG_H
#define PASSWORDDIALOG_H

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class PasswordDialog;
}

// Asks for the password of a protected document.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget *parent = nullptr);
    ~PasswordDialog() override;

    // Shows the question modally; the text entered (possibly empty), or a null string when
    // the user cancelled.
    QString askPassword(const QString &question);

private:
    std::unique_ptr<Ui::PasswordDialog> ui;
};

#endif // PASSWORDDIALOG_H
