#ifndef WEBVIEWWIDGET_H
#define WEBVIEWWIDGET_H

#include "widgets/base/customwidget.h"

#include <QImage>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

class CustomDialogHeader;
class ProgressLineEdit;
class QAuthenticator;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWebEngineView;

// A small web browser in its own window over the board. The teacher can put a picture of
// the visible page, or a link that opens the page, onto the current board page; the window
// only hands them out by signal. Each window is independent and deletes itself when closed.
class WebViewWidget : public CustomWidget
{
    Q_OBJECT
public:
    explicit WebViewWidget(QWidget *parent = nullptr);

    Q_INVOKABLE void setStatusMessage(const QString &text);
    Q_INVOKABLE void setTitleText(const QString &text);

    QWebEngineView *view() const { return m_view; }
    ProgressLineEdit *urlEdit() const { return m_url; }
    QLabel *statusLabel() const { return m_status; }
    CustomDialogHeader *header() const { return m_header; }

public slots:
    void openUrl(const QUrl &url);
    void back();
    void forward();
    void reload();
    void home();
    void triggerPageAction(QWebEnginePage::WebAction action, bool checked = false);
    void onUrlEditFinished();
    void onUrlChanged(const QUrl &url);
    void onProxyAuth(const QUrl &requestUrl, QAuthenticator *auth, const QString &proxyHost);
    void addScreenShootToDocument();
    void addWebPageLinkToDocument();
    void updateScale();

signals:
    void webScreen(QImage img);
    void addWebPageObjectLink(QString url);

private:
    void buildForm();
    QToolButton *addToolButton(const char *name, const QString &toolTip);
    void setButtonIcons(QToolButton *button, const QString &normal, const QString &hover);
    void applyScale(double factor);

    CustomDialogHeader *m_header = nullptr;
    QVBoxLayout *m_rootLayout = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_navigation = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QToolButton *m_reload = nullptr;
    QToolButton *m_home = nullptr;
    QToolButton *m_takeShot = nullptr;
    QToolButton *m_addLink = nullptr;
    ProgressLineEdit *m_url = nullptr;
    QLabel *m_status = nullptr;
    QWebEngineView *m_view = nullptr;
};

#endif // WEBVIEWWIDGET_H
