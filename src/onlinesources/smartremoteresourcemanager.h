#ifndef SMARTREMOTERESOURCEMANAGER_H
#define SMARTREMOTERESOURCEMANAGER_H

#include "resources/remoteresourcemanager.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QVariant>
#include <QWindow>

// SMART Exchange as a resource-bank source. The site has no interface for programs: its
// search page is fetched, shown in an off-screen web page and read by a small script there;
// the results of a kind the program opens are kept with their thumbnails.
class SMARTRemoteResourceManager : public RemoteResourceManager
{
    Q_OBJECT
public:
    explicit SMARTRemoteResourceManager(QObject *parent = nullptr);
    ~SMARTRemoteResourceManager() override;

    QString displayName() const override;
    // The address of a site page of a search: page 1 has no page suffix.
    static QString searchPageUrl(const QString &query, int page);
    QString pageUrl() const { return _pageUrl; }

public slots:
    void loadDir(const QString &dir, int pageSize) override;
    void reset() override;
    void cancelSearch() override;

protected slots:
    void fetchMissingCache() override;
    void getSearchResultCallback(const QVariant &result);

private:
    void loadSearchPage(const QString &query, int page);
    void initQml();
    void startPageLoad();
    void pageReplyFinished(QNetworkReply *reply);
    void pollResults();
    // Ends the fetching with what the cache holds, so the panel never waits for ever.
    void giveWhatIsThere();
    void fail();
    // The page and its engines go once its answer is read or no longer wanted.
    void releasePage();

    int _sitePage = 0;
    QPointer<QWindow> _view;
    QPointer<QObject> _webView;
    bool _pageRequested = false;
    QString _pageUrl;
    // Since the page was handed to the web view: its results are awaited this long.
    QElapsedTimer _waiting;
};

#endif // SMARTREMOTERESOURCEMANAGER_H
