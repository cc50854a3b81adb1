/*
 * Builds a frameless browser window around a QWebEngineView and hands what the teacher takes from
 * a page to the board by signal. The constructor lays out the header, navigation row and status
 * line first, then settles the drawing backend, and creates the view after that, because the
 * backend cannot change once Qt Quick has a window. An address typed in the field goes through
 * onUrlEditFinished to the view, and the view's urlChanged brings the resulting address back to
 * the field and the status line. The navigation icons take the whole interface scale once, then
 * each later change as a factor.
 */
#include "webviewwidget.h"

#include "core/settings.h"
#include "progresslineedit.h"
#include "textinput/keyboard.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/proxyauthdialog.h"

#include <QAuthenticator>
#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QOpenGLContext>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
constexpr int kWindowWidth = 903;
constexpr int kWindowHeight = 520;
constexpr int kBorderSize = 2;
const QColor kBackgroundColor(236, 240, 241);
const QColor kBorderColor(38, 41, 47);
const QString kHomePage = QStringLiteral("http://www.tavrin.org/");
// %1 is the button's object name, %2 the normal picture and %3 the one under the pointer. Both
// rules carry the name, so the style reaches that button alone.
const QString kButtonStyle = QStringLiteral("QToolButton#%1{ border-image: url(%2)}"
                                            "QToolButton#%1:hover{ border-image: url(%3)}");
const QString kIconFolder = QStringLiteral(":/icons/icons/WebView/");

// The engine shows pages through Qt Quick, which stops the program when it finds no OpenGL;
// without it (a remote session, a machine without drivers) pages are drawn in software.
void chooseSceneGraphBackend()
{
    // One decision serves the whole process. The flag is set before the early returns below, so
    // later windows skip the test whatever its result was.
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    // A backend chosen in the environment stands, and OpenGL is not even tried.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    // A throwaway context: only whether it can be created matters, and it is destroyed on return.
    QOpenGLContext context;
    if (context.create())
        return;
    qDebug().noquote() << QStringLiteral(
            "Warning, no OpenGL for the web browser, pages are drawn in software.");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}
} // namespace

WebViewWidget::WebViewWidget(QWidget *parent)
    : CustomWidget(parent)
{
    // Has to come first: the icons, scale, header and status calls below all use widgets made
    // there. The view is not among them and stays null until it is created further down.
    buildForm();
    setButtonIcons(m_back, kIconFolder + QStringLiteral("back.png"),
                   kIconFolder + QStringLiteral("backActive.png"));
    setButtonIcons(m_forward, kIconFolder + QStringLiteral("forward.png"),
                   kIconFolder + QStringLiteral("forwardActive.png"));
    setButtonIcons(m_reload, kIconFolder + QStringLiteral("refresh.png"),
                   kIconFolder + QStringLiteral("refreshActive.png"));
    setButtonIcons(m_home, kIconFolder + QStringLiteral("home.png"),
                   kIconFolder + QStringLiteral("homeActive.png"));
    setButtonIcons(m_takeShot, kIconFolder + QStringLiteral("screenshot.png"),
                   kIconFolder + QStringLiteral("screenshot_active.png"));
    setButtonIcons(m_addLink, kIconFolder + QStringLiteral("hyperlink.png"),
                   kIconFolder + QStringLiteral("hyperlink_active.png"));
    // A window opened after a scale change takes the whole scale, not the last step of it.
    applyScale(Settings::instance()->uiScale);

    setCloseOnCtrlW(true);
    // Without a system frame there is no system title bar or resizing edge, so closing comes from
    // the header's signal and resizing from the size grip added below.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColor(kBackgroundColor);
    setBorder(true, kBorderColor, kBorderSize);
    m_header->setMoveRequestMode(true, this);
    setTitleText(QString());
    // Replaces the placeholder text that buildForm gave the status label.
    setStatusMessage(QString());

    chooseSceneGraphBackend();
    m_view = new QWebEngineView(this);
    // Index 1 puts the view between the navigation row (0) and the status bar, which moves from 1
    // to 2. The stretch of 1 gives the page the spare height.
    m_mainLayout->insertWidget(1, m_view, 1);
    m_rootLayout->addWidget(new QSizeGrip(this), 0, Qt::AlignRight | Qt::AlignBottom);
    setAttribute(Qt::WA_DeleteOnClose);

    // These are the engine's default settings, which other pages fall back on too, so the two
    // attributes are not limited to this window.
    QWebEngineSettings *settings = QWebEngineSettings::defaultSettings();
    settings->setAttribute(QWebEngineSettings::ScrollAnimatorEnabled, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);

    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &WebViewWidget::updateScale);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &QWidget::close);
    connect(m_url, &QLineEdit::editingFinished, this, &WebViewWidget::onUrlEditFinished);
    connect(m_view, &QWebEngineView::loadProgress, m_url, &ProgressLineEdit::setProgress);
    connect(m_view, &QWebEngineView::urlChanged, this, &WebViewWidget::onUrlChanged);
    // Connected to the page the view has now; a page set on the view later would need its own
    // connection.
    connect(m_view->page(), &QWebEnginePage::proxyAuthenticationRequired, this,
            &WebViewWidget::onProxyAuth);
    connect(m_back, &QToolButton::clicked, this, &WebViewWidget::back);
    connect(m_forward, &QToolButton::clicked, this, &WebViewWidget::forward);
    connect(m_reload, &QToolButton::clicked, this, &WebViewWidget::reload);
    connect(m_home, &QToolButton::clicked, this, &WebViewWidget::home);
    connect(m_takeShot, &QToolButton::clicked, this, &WebViewWidget::addScreenShootToDocument);
    connect(m_addLink, &QToolButton::clicked, this, &WebViewWidget::addWebPageLinkToDocument);

    Keyboard::instance()->monitorWidget(this, true);
}

// Makes two nested columns: the root layout holds the header and the content, and the content
// holds the navigation row and the status bar. The constructor later inserts the view into the
// inner column and adds the size grip to the outer one, so the order of the rows here matters to
// it.
void WebViewWidget::buildForm()
{
    setObjectName(QStringLiteral("WebViewWidget"));
    setWindowTitle(tr("Form"));
    resize(kWindowWidth, kWindowHeight);

    m_rootLayout = new QVBoxLayout(this);
    m_rootLayout->setObjectName(QStringLiteral("rootLayout"));
    m_rootLayout->setSpacing(0);
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_rootLayout->addWidget(m_header);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    m_mainLayout = new QVBoxLayout(content);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_mainLayout->setSpacing(0);
    // The side margins of the style are kept; top and bottom go to zero so the rows sit close
    // together.
    const QMargins margins = m_mainLayout->contentsMargins();
    m_mainLayout->setContentsMargins(margins.left(), 0, margins.right(), 0);

    m_navigation = new QWidget(content);
    m_navigation->setObjectName(QStringLiteral("wNavigation"));
    auto *navigationLayout = new QHBoxLayout(m_navigation);
    navigationLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_back = addToolButton("tB_Back", tr("Back"));
    m_forward = addToolButton("tB_Forward", tr("Forward"));
    m_reload = addToolButton("tB_Reload", tr("Reload"));
    m_home = addToolButton("tB_Home", tr("Home"));
    m_url = new ProgressLineEdit(m_navigation);
    m_url->setObjectName(QStringLiteral("lE_Url"));
    m_takeShot = addToolButton("tB_TakeShoot", tr("Put a picture of the page on the board"));
    m_addLink = addToolButton("tB_AddLinkToDocument", tr("Put a link to the page on the board"));
    // The list order is the order on screen, from left to right. The element type is spelled out
    // because the list mixes tool buttons with a line edit, so it could not be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_back, m_forward, m_reload, m_home,
                                                            m_url, m_takeShot, m_addLink})
        navigationLayout->addWidget(widget);
    m_mainLayout->addWidget(m_navigation);

    auto *statusBar = new QWidget(content);
    statusBar->setObjectName(QStringLiteral("wStatus"));
    auto *statusLayout = new QHBoxLayout(statusBar);
    statusLayout->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins statusMargins = statusLayout->contentsMargins();
    statusLayout->setContentsMargins(statusMargins.left(), 0, statusMargins.right(), 0);
    m_status = new QLabel(QStringLiteral("This is status message widget"), statusBar);
    m_status->setObjectName(QStringLiteral("lStatusMessage"));
    statusLayout->addWidget(m_status);
    m_mainLayout->addWidget(statusBar);

    m_rootLayout->addWidget(content, 1);
}

// Needs m_navigation to exist, as it becomes the button's parent. The object name is more than a
// label: setButtonIcons builds its style selector from it.
QToolButton *WebViewWidget::addToolButton(const char *name, const QString &toolTip)
{
    auto *button = new QToolButton(m_navigation);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    return button;
}

// For tB_Back the selector becomes QToolButton#tB_Back, so the name must be set before this call
// and be unique within the window. A null button or an empty path leaves the style as it was.
void WebViewWidget::setButtonIcons(QToolButton *button, const QString &normal, const QString &hover)
{
    if (!button || normal.isEmpty() || hover.isEmpty())
        return;
    button->setStyleSheet(kButtonStyle.arg(button->objectName(), normal, hover));
}

void WebViewWidget::openUrl(const QUrl &url)
{
    // The display form leaves out a password that an address may carry.
    qDebug().noquote() << QStringLiteral("----- open URL:") << url.toDisplayString();
    m_view->load(url);
}

void WebViewWidget::back()
{
    triggerPageAction(QWebEnginePage::Back);
}

void WebViewWidget::forward()
{
    triggerPageAction(QWebEnginePage::Forward);
}

void WebViewWidget::reload()
{
    triggerPageAction(QWebEnginePage::Reload);
}

void WebViewWidget::home()
{
    m_view->load(QUrl(kHomePage));
}

void WebViewWidget::triggerPageAction(QWebEnginePage::WebAction action, bool checked)
{
    m_view->page()->triggerAction(action, checked);
}

// Runs on Return and also when the field loses focus, since editingFinished reports both. An empty
// field leaves the current page in place and only changes the status line.
void WebViewWidget::onUrlEditFinished()
{
    if (m_url->text().isEmpty()) {
        setStatusMessage(tr("Error, url is empty"));
        return;
    }
    // Completes what people type, so a bare host name gets an http scheme.
    const QUrl url = QUrl::fromUserInput(m_url->text());
    openUrl(url);
    setStatusMessage(tr("Opening: %1").arg(url.toDisplayString()));
}

// Also called when the page itself moves on, by a link or a redirect, so the field follows the
// view. Setting the text does not emit editingFinished, so this cannot start another load.
void WebViewWidget::onUrlChanged(const QUrl &url)
{
    setStatusMessage(tr("Loaded: %1").arg(url.toDisplayString()));
    const QString address = url.toString();
    // Setting the same text again would needlessly reset the cursor, the selection and the undo
    // history.
    if (m_url->text() != address)
        m_url->setText(address);
}

// The answer goes back through auth, which must be filled in before this slot returns; the
// connection therefore has to stay a direct one.
void WebViewWidget::onProxyAuth(const QUrl &, QAuthenticator *auth, const QString &)
{
    QString user;
    QString password;
    if (!ProxyAuthDialog::ask(Settings::instance()->mainWindow, &user, &password)) {
        // An empty authenticator cancels the request.
        *auth = QAuthenticator();
        return;
    }
    auth->setUser(user);
    auth->setPassword(password);
}

void WebViewWidget::addScreenShootToDocument()
{
    if (m_view->url().isEmpty())
        return;
    QWidget *pageView = m_view->page()->view();
    if (!pageView)
        pageView = m_view;
    // The image has the size of the widget, so it holds the visible part of the page, not its full
    // length. A new QImage has undefined pixels, hence the fill before drawing.
    QImage image(pageView->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    pageView->render(&image, QPoint(0, 0), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
    emit webScreen(image);
    // The picture lands in the middle of the board, under this window: the window steps
    // down so the teacher sees it, and opening the browser again brings the page back.
    showMinimized();
}

void WebViewWidget::addWebPageLinkToDocument()
{
    if (m_view->url().isEmpty())
        return;
    emit addWebPageObjectLink(m_view->url().toString());
}

// Text wider than the label is cut with an ellipsis and kept whole in the tooltip: 260 pixels of
// text in a 200 pixel label is cut, while 200 pixels still fits. Short text clears the tooltip, so
// none is left from an earlier message.
void WebViewWidget::setStatusMessage(const QString &text)
{
    const QFontMetrics metrics(m_status->font());
    const int available = m_status->width();
    if (metrics.horizontalAdvance(text) > available) {
        m_status->setText(metrics.elidedText(text, Qt::ElideRight, available));
        m_status->setToolTip(text);
    } else {
        m_status->setText(text);
        m_status->setToolTip(QString());
    }
}

void WebViewWidget::setTitleText(const QString &text)
{
    QString title = tr("Web Browser");
    if (!text.isEmpty())
        title += QStringLiteral(" - ") + text;
    m_header->setTitle(title);
}

// The factor is relative to the previous scale, because applyScale multiplies the present icon
// size; passing the whole scale here would count earlier changes twice.
void WebViewWidget::updateScale()
{
    applyScale(Settings::instance()->scaleChangeFactor);
}

// Sizes are truncated to whole pixels: 15 at a factor of 1.5 becomes 22. The next step starts from
// that 22.
void WebViewWidget::applyScale(double factor)
{
    for (QToolButton *button : {m_back, m_forward, m_home, m_reload})
        button->setIconSize(QSize(int(button->iconSize().width() * factor),
                                  int(button->iconSize().height() * factor)));
}

#include "moc_webviewwidget.cpp"
