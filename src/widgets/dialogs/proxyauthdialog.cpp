/*
 * Runs a modal login dialog for the network layer and hands the answer over by way of the
 * settings. installCredentialsPrompt() registers a callback with NetworkProxyHandler; when it is
 * called, ask() creates a dialog, waits in exec() and then copies the user name and password out
 * of Settings. ok() must therefore store both before it accepts, because it empties the fields as
 * well. The keyboard hook is shared by all dialogs and has to be set before a dialog is
 * constructed to reach it.
 */
#include "proxyauthdialog.h"

#include "core/networkproxyhandler.h"
#include "core/settings.h"
#include "customdialogheader.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kInitialSize(406, 199);
constexpr int kHeaderMinimumHeight = 40;
// The selector goes by object name, so the colours and the border stay off the child widgets.
// Renaming the dialog object would lose the style.
const QString kStyle = QStringLiteral("#ProxyAuthDialog { background-color: rgb(236,240,241); "
                                      "border: 2px solid rgb(38,41,47); }");

// Holds the hook in a function-local static, created on first use, so it is ready however early
// setKeyboardMonitor() is called. It is empty until then, and the constructor tests it because
// calling an empty std::function throws.
ProxyAuthDialog::KeyboardMonitor &keyboardMonitor()
{
    static ProxyAuthDialog::KeyboardMonitor monitor;
    return monitor;
}
} // namespace

ProxyAuthDialog::ProxyAuthDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ProxyAuthDialog"));
    resize(kInitialSize);
    setStyleSheet(kStyle);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinimumHeight(kHeaderMinimumHeight);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto *nameLabel = new QLabel(tr("User name:"), body);
    nameLabel->setObjectName(QStringLiteral("label"));
    m_name = new QLineEdit(body);
    m_name->setObjectName(QStringLiteral("lE_Name"));
    auto *passwordLabel = new QLabel(tr("Password:"), body);
    passwordLabel->setObjectName(QStringLiteral("label_2"));
    m_password = new QLineEdit(body);
    m_password->setObjectName(QStringLiteral("lE_pwd"));
    m_password->setEchoMode(QLineEdit::Password);
    m_ok = new QPushButton(tr("Ok"), body);
    m_ok->setObjectName(QStringLiteral("pB_Ok"));
    // QDialog makes its push buttons automatic defaults; with this off on both, Enter in a field
    // presses neither of them.
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(tr("Cancel"), body);
    m_cancel->setObjectName(QStringLiteral("pB_Cancel"));
    m_cancel->setAutoDefault(false);

    auto *form = new QFormLayout();
    form->addRow(nameLabel, m_name);
    form->addRow(passwordLabel, m_password);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->addLayout(form);
    bodyLayout->addSpacerItem(
            new QSpacerItem(20, 53, QSizePolicy::Minimum, QSizePolicy::Expanding));
    bodyLayout->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(body);

    setAttribute(Qt::WA_AlwaysStackOnTop);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Proxy authentication"));
    m_header->setTitle(tr("Proxy authentication"));
    m_header->setMoveRequestMode(true, this);

    connect(m_ok, &QPushButton::clicked, this, &ProxyAuthDialog::ok);
    connect(m_cancel, &QPushButton::clicked, this, &ProxyAuthDialog::closeWindow);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &ProxyAuthDialog::closeWindow);
    if (keyboardMonitor())
        keyboardMonitor()(this, true);
}

ProxyAuthDialog::~ProxyAuthDialog()
{
    // No typed credential outlives the dialog in its fields.
    m_name->clear();
    // The fields are child widgets, deleted by the base class after this body, so they can still
    // be used here. This also covers ways out that bypass ok() and closeWindow(), such as Escape,
    // which QDialog turns into reject().
    m_password->clear();
}

void ProxyAuthDialog::setKeyboardMonitor(KeyboardMonitor monitor)
{
    keyboardMonitor() = std::move(monitor);
}

// The callback can outlive the window, so it captures a QPointer, which turns null when the window
// is destroyed, instead of a raw pointer.
void ProxyAuthDialog::installCredentialsPrompt(QWidget *window)
{
    const QPointer<QWidget> guardedWindow(window);
    NetworkProxyHandler::setCredentialsPrompt([guardedWindow](QString *user, QString *password) {
        if (!guardedWindow)
            return false;
        return ask(guardedWindow, user, password);
    });
}

// Blocks until the dialog is finished. On a refusal the two outputs are left untouched, and either
// pointer may be null if the caller does not want that value.
bool ProxyAuthDialog::ask(QWidget *parent, QString *user, QString *password)
{
    // exec() runs its own event loop, in which the parent may be destroyed and take the dialog
    // with it. The QPointer is then null and the deletion below is skipped.
    QPointer<ProxyAuthDialog> dialog = new ProxyAuthDialog(parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (dialog)
        dialog->deleteLater();
    if (!accepted)
        return false;
    const Settings *settings = Settings::instance();
    if (user)
        *user = settings->proxyUserName;
    if (password)
        *password = settings->proxyPassword;
    return true;
}

// Storing comes before accept(), which ends the exec() in ask(); the values are read from the
// settings right after that. Empty fields are stored too and replace what was there.
void ProxyAuthDialog::ok()
{
    Settings *settings = Settings::instance();
    settings->proxyUserName = m_name->text();
    settings->proxyPassword = m_password->text();
    m_name->clear();
    m_password->clear();
    accept();
}

void ProxyAuthDialog::closeWindow()
{
    m_name->clear();
    m_password->clear();
    reject();
}

#include "moc_proxyauthdialog.cpp"
