#ifndef BROWSERCATCHER_H
#define BROWSERCATCHER_H

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's browser while it lives: catches the https addresses the program
// asks the desktop to open.
class BrowserCatcher : public QObject
{
    Q_OBJECT
public:
    BrowserCatcher();
    ~BrowserCatcher() override;

    QList<QUrl> opened;

signals:
    // After the address joined opened, while the program still waits for the browser.
    void opening(const QUrl &url);

public slots:
    void open(const QUrl &url);
};

#endif // BROWSERCATCHER_H
