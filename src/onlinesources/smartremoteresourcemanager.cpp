/*
 * Turns a search into resources by fetching the site's search page, handing its HTML to an
 * off-screen scene and reading the entries that scene reports. fetchMissingCache() asks for the
 * next site page; loadSearchPage(), initQml(), startPageLoad() and pageReplyFinished() then follow
 * in that order, and getSearchResultCallback() takes the results or has the scene polled again.
 * _pageRequested marks a page whose answer is still wanted, and late replies, signals and polls
 * return at once while it is false. A fetch ends by clearing that flag and letting the scene go,
 * whether it gave results, failed or was cancelled.
 */
#include "smartremoteresourcemanager.h"

#include "core/settings.h"
#include "resources/webscenepages.h"

#include <QDebug>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {
const QString kBackendId = QStringLiteral("smrt");
const QString kSearchPath = QStringLiteral("/search.html?q=");
const QString kPageSuffix = QStringLiteral("%1#page=%2");
const QString kScene = QStringLiteral(
        "qrc:/qml/controls/resourceHandling/RemoteResourceManagers/smartWebView.qml");
constexpr int kPollMs = 100;
// A page that has not shown its results by then never will.
constexpr qint64 kGiveUpMs = 10000;
// The search page is text; far more than this is no search page.
constexpr qint64 kMaxPageBytes = qint64(16) * 1024 * 1024;
} // namespace

SMARTRemoteResourceManager::SMARTRemoteResourceManager(QObject *parent)
    : RemoteResourceManager(kBackendId, Settings::instance()->tempPath(), parent)
{
}

SMARTRemoteResourceManager::~SMARTRemoteResourceManager()
{
    // The page and its script engine go with the source: a later deletion would never come
    // once the event loop has ended, as when the program quits.
    if (_view)
        _view->disconnect(this);
    // The pointer is null when the window has already gone, and deleting null does nothing.
    delete _view;
}

QString SMARTRemoteResourceManager::displayName() const
{
    return tr("SMART");
}

QString SMARTRemoteResourceManager::searchPageUrl(const QString &query, int page)
{
    // Encoding keeps characters of the query from being read as parts of the address: "a&b" is
    // sent as "a%26b" and stays one search.
    const QString address = QStringLiteral("http://") + Settings::instance()->smartExchangeHost
                            + kSearchPath + QString::fromLatin1(QUrl::toPercentEncoding(query));
    return page > 1 ? kPageSuffix.arg(address).arg(page) : address;
}

// Does nothing here: this source fills its cache from searches, not from folders.
void SMARTRemoteResourceManager::loadDir(const QString &, int) { }

void SMARTRemoteResourceManager::reset()
{
    RemoteResourceManager::reset();
    // Back to 0, so that the next fetchMissingCache() asks for site page 1.
    _sitePage = 0;
}

void SMARTRemoteResourceManager::cancelSearch()
{
    RemoteResourceManager::cancelSearch();
    // While this is false, a reply that still comes in is only deleted and a pending poll does
    // nothing.
    _pageRequested = false;
    releasePage();
}

void SMARTRemoteResourceManager::fetchMissingCache()
{
    // _sitePage is the last site page asked for: 0 after a reset, so the calls ask for 1, 2, 3 and
    // so on.
    loadSearchPage(_searchQuery, _sitePage + 1);
}

void SMARTRemoteResourceManager::loadSearchPage(const QString &query, int page)
{
    // Tested before anything is stored, so a cancelled search keeps its page number and address.
    if (_searchCancelled)
        return;
    _sitePage = page;
    _pageUrl = searchPageUrl(query, page);
    // Must be set before initQml(), which starts the load only for a requested page.
    _pageRequested = true;
    initQml();
}

void SMARTRemoteResourceManager::initQml()
{
    qDebug() << "Initializing QML...";
    // Each site page gets a fresh scene. The former one is disconnected first, so its late results
    // cannot be taken for those of the new page.
    releasePage();
    QObject *root = nullptr;
    QString error;
    _view = WebScenePages::make(QUrl(kScene), &root, &error);
    if (!_view) {
        qDebug().noquote() << "The search page cannot be made: " + error;
        _pageRequested = false;
        emit searchError(error);
        return;
    }
    // Here a window exists without a usable root; fail() lets that window go as well.
    if (!root) {
        qDebug() << "Error: QML root item is null!";
        fail();
        return;
    }
    _webView = root;
    // The page's signal is declared in its scene, so it is found by name.
    connect(root, SIGNAL(resultsRetrieved(QVariant)), this,
            SLOT(getSearchResultCallback(QVariant)));
    if (_pageRequested)
        startPageLoad();
}

void SMARTRemoteResourceManager::startPageLoad()
{
    qDebug().noquote() << "Loading " + _pageUrl;
    // The page is fetched here and not by the web view, so its status and size can be checked and
    // its frames cut out before the scene sees it.
    QNetworkReply *reply = networkManager()->get(QNetworkRequest(QUrl(_pageUrl)));
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { pageReplyFinished(reply); });
}

void SMARTRemoteResourceManager::pageReplyFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read below and every early
    // return is covered.
    reply->deleteLater();
    if (_searchCancelled || !_pageRequested)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A body over 16 MiB is left unread and counts as empty, which the next check treats as a
    // failed fetch. Without an HTTP answer the status is 0 and fails there too.
    const QByteArray body
            = reply->bytesAvailable() <= kMaxPageBytes ? reply->readAll() : QByteArray();
    if (reply->error() != QNetworkReply::NoError || status != 200 || body.isEmpty()) {
        qDebug() << "Search page not fetched:" << status << reply->errorString();
        fail();
        return;
    }
    // The scene may have gone while the reply was on its way.
    if (!_webView) {
        fail();
        return;
    }
    QString page = QString::fromUtf8(body);
    // Frames of the page would load further sites for nothing.
    static const QRegularExpression frames(QStringLiteral("<iframe.*?</iframe>"),
                                           QRegularExpression::DotMatchesEverythingOption
                                                   | QRegularExpression::MultilineOption);
    // The match is lazy and ends at the first closing tag, so what stands between two frames is
    // kept.
    page.remove(frames);
    QVariant returned;
    // Started before the page is handed over, as getSearchResultCallback() measures its time limit
    // from here.
    _waiting.start();
    // Functions written in QML take and return QVariant, so the arguments must be given as such
    // for the call to find its target. The returned value is not used.
    if (!QMetaObject::invokeMethod(_webView, "loadFromSource", Q_RETURN_ARG(QVariant, returned),
                                   Q_ARG(QVariant, page), Q_ARG(QVariant, _pageUrl))) {
        qDebug() << "Unable to invoke WebView::loadHtml";
        fail();
    }
}

void SMARTRemoteResourceManager::getSearchResultCallback(const QVariant &result)
{
    if (_searchCancelled || !_pageRequested)
        return;
    const QVariantList entries = result.toList();
    static const QRegularExpression notDigits(QStringLiteral("\\D"));
    if (entries.size() < 2) {
        // Only the total: a total of 0 is an answer, anything else means the page is still
        // filling in its results.
        const QVariantMap only = entries.value(0).toMap();
        if (only.contains(QStringLiteral("total"))
            && only.value(QStringLiteral("total")).toString().remove(notDigits).toInt() == 0) {
            setSearchResultsCount(0);
            giveWhatIsThere();
            return;
        }
        qDebug() << "...";
        if (_waiting.isValid() && _waiting.elapsed() >= kGiveUpMs) {
            qDebug() << "The search page showed no results in time";
            giveWhatIsThere();
            return;
        }
        // Each unfinished answer leads to one more poll 100 ms later, until an answer comes 10
        // seconds or more after the hand-over.
        QTimer::singleShot(kPollMs, this, &SMARTRemoteResourceManager::pollResults);
        return;
    }
    qDebug() << QStringLiteral("Got %1 results").arg(entries.size());
    const QStringList supported = Settings::instance()->supportedFormats();
    int added = 0;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        if (map.contains(QStringLiteral("total"))) {
            // Only the digits count, so "1,234 results" gives 1234. This entry carries the total
            // and is no resource.
            const QString digits = map.value(QStringLiteral("total")).toString().remove(notDigits);
            setSearchResultsCount(digits.toDouble());
            continue;
        }
        const QString url = map.value(QStringLiteral("url")).toString();
        if (url.isEmpty())
            continue;
        const QString last = QUrl(url).path().section(QLatin1Char('/'), -1);
        const int dot = last.lastIndexOf(QLatin1Char('.'));
        if (dot < 0 || !supported.contains(last.mid(dot + 1)))
            continue;
        RemoteResource record;
        record.url = url;
        record.iconUrl = map.value(QStringLiteral("icon")).toString();
        record.title = map.value(QStringLiteral("title")).toString();
        qDebug().noquote() << "Adding to cache: " + url;
        _resultsCache.append(record);
        ++added;
    }
    // The wanted entries are copied into the cache by now, so the scene is no longer needed.
    _pageRequested = false;
    releasePage();
    // A site page with nothing the program opens ends the fetching with what there is.
    if (added == 0)
        givePagedSearchResults();
    else
        downloadIcons();
}

void SMARTRemoteResourceManager::pollResults()
{
    // The timer cannot be called back, so it may fire after the search was cancelled or its scene
    // released.
    if (_searchCancelled || !_pageRequested || !_webView)
        return;
    QMetaObject::invokeMethod(_webView, "getSearchResults");
}

void SMARTRemoteResourceManager::giveWhatIsThere()
{
    // Cleared before the results are given, so a fetch begun during that call would not be undone
    // afterwards.
    _pageRequested = false;
    releasePage();
    givePagedSearchResults();
}

void SMARTRemoteResourceManager::fail()
{
    // Cleared before the signal for the same reason: a receiver may start a new search from it.
    _pageRequested = false;
    releasePage();
    emit searchError(tr("SMART Exchange cannot be reached"));
}

void SMARTRemoteResourceManager::releasePage()
{
    // Does nothing when there is no scene, so it can be called at any stage.
    if (_webView)
        _webView->disconnect(this);
    // Later, as the page's own signal may be what brought us here.
    if (_view) {
        _view->disconnect(this);
        _view->deleteLater();
    }
    // The window lives on until the event loop deletes it, but from here on the checks for a scene
    // must find none.
    _view = nullptr;
    _webView = nullptr;
}

#include "moc_smartremoteresourcemanager.cpp"
