#ifndef PROXYAUTHDIALOG_H
#define PROXYAUTHDIALOG_H

#include <QDialog>

#include <functional>

class CustomDialogHeader;
class QLineEdit;
class QPushButton;

// Asks for the proxy user name and password when an online request meets a proxy that
// wants a login. What the user types goes into the settings, which keep the password in
// the system keyring; the dialog itself writes no file and logs neither field.
class ProxyAuthDialog : public QDialog
{
    Q_OBJECT
public:
    // Lets the on-screen keyboard serve the dialog's fields; the keyboard lives in a layer
    // above the widget kit, which hands this in.
    using KeyboardMonitor = std::function<void(QWidget *widget, bool alsoSelf)>;

    explicit ProxyAuthDialog(QWidget *parent = nullptr);
    ~ProxyAuthDialog() override;

    static void setKeyboardMonitor(KeyboardMonitor monitor);
    // Makes the network layer ask through this dialog, run modally over window; while the
    // window is gone a request is answered as a cancelled dialog would be.
    static void installCredentialsPrompt(QWidget *window);
    // Runs the dialog over parent; true with the stored credentials when the user accepted.
    static bool ask(QWidget *parent, QString *user, QString *password);

public slots:
    void ok();
    void closeWindow();

private:
    CustomDialogHeader *m_header = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

#endif // PROXYAUTHDIALOG_H
