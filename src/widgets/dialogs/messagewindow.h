#ifndef MESSAGEWINDOW_H
#define MESSAGEWINDOW_H

#include "widgets/base/customwidget.h"

class CustomDialogHeader;
class QLabel;
class QTextBrowser;
class QTimer;
class QUrl;

// A frameless pop-up with an optional icon and a rich-text message, which either closes
// itself after a set time or waits for the user to close it. Its links open outside the
// program through the link opener, which refuses programs and says so in the window.
class MessageWindow : public CustomWidget
{
    Q_OBJECT
public:
    explicit MessageWindow(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // autoCloseMs 0 keeps the window open until the user closes it.
    void setMessage(const QString &text, int autoCloseMs = kDefaultAutoCloseMs, int fontPt = 12);
    void setIcon(const QPixmap &pixmap);
    void setCloseButtonVisible(bool visible);
    void showMessage();
    void setParentWidget(QWidget *parent);

    int autoCloseTime() const { return autoCloseMs; }
    // Why the last link was not opened; empty when none was refused.
    QString linkRefusal() const;

    static constexpr int kDefaultAutoCloseMs = 10000;

private slots:
    void openLink(const QUrl &url);

private:
    void applyWindowSettings();

    CustomDialogHeader *m_header = nullptr;
    CustomWidget *m_body = nullptr;
    QLabel *m_icon = nullptr;
    QTextBrowser *m_message = nullptr;
    QLabel *m_linkRefusal = nullptr;
    QTimer *m_autoCloseTimer = nullptr;
    int autoCloseMs = kDefaultAutoCloseMs;
};

#endif // MESSAGEWINDOW_H
