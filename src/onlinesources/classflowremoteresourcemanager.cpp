/*
 * Searches an online store and turns its JSON answers into cached resource records.
 * fetchMissingCache posts a request for the next store page, searchResutsRetrieved picks out its
 * reply, readStoreAnswer adds the records, and downloadIcons takes over from there. _lastReply
 * marks the one answer being waited for; once it is cleared, a late answer is ignored. Signing in
 * takes another path: a web page in its own window is told to log in and reports back through
 * signals. A record's url packs address and file name together, and the download methods split it
 * again.
 */
#include "classflowremoteresourcemanager.h"

#include "core/settings.h"
#include "resources/webscenepages.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWindow>

namespace {
const QString kBackendId = QStringLiteral("csfw");
const QString kStoreListPath = QStringLiteral("/activfoundation/store/list");
const QString kFilePath
        = QStringLiteral("/activfoundation/resource/downloadResourceFile?resourceId=%1");
const QString kPagePath = QStringLiteral(
        "/activfoundation/resource/downloadResourcePage?resourceId=%1&pageNumber=1");
const QString kUserAgent = QStringLiteral(
        "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/56.0.2924.87 Safari/537.36");
const QString kSignInScene = QStringLiteral(
        "qrc:/qml/controls/resourceHandling/RemoteResourceManagers/classFlowWebView.qml");
const QString kLoginPath = QStringLiteral("/classflow/#!/login/teacher");
// Stands between address and file name in a record's url. Splitting takes the last one, so the
// file name must not contain it.
const QString kItemSeparator = QStringLiteral(">");
constexpr int kStorePageSize = 12;
// A store answer is a page of twelve items; anything near this size is no store answer.
constexpr qint64 kMaxAnswerBytes = qint64(8) * 1024 * 1024;
constexpr int kSignInWidth = 1024;
constexpr int kSignInHeight = 1200;

QString afterLast(const QString &text, QChar separator)
{
    // Without a separator lastIndexOf gives -1, so mid(0) returns the whole text; a text that ends
    // in the separator gives an empty one.
    return text.mid(text.lastIndexOf(separator) + 1);
}

// A text field of a store item: missing reads as empty; another type is no store answer.
bool readText(const QJsonObject &item, const QString &key, QString *value)
{
    // A missing key reads as undefined, which is accepted like null. On a wrong type the caller's
    // value is left as it was.
    const QJsonValue field = item.value(key);
    if (field.isUndefined() || field.isNull()) {
        value->clear();
        return true;
    }
    if (!field.isString())
        return false;
    *value = field.toString();
    return true;
}
} // namespace

ClassFlowRemoteResourceManager::ClassFlowRemoteResourceManager(QObject *parent)
    : RemoteResourceManager(kBackendId, Settings::instance()->tempPath(), parent)
{
}

ClassFlowRemoteResourceManager::~ClassFlowRemoteResourceManager()
{
    // The page and its script engine go with the source: a later deletion would never come
    // once the event loop has ended, as when the program quits.
    if (_view)
        _view->disconnect(this);
    delete _view;
}

QString ClassFlowRemoteResourceManager::displayName() const
{
    return tr("ClassFlow");
}

// Types whose thumbnail is the picture of their first page; for other types the file address
// itself serves as the thumbnail address. The comparison is case-sensitive, so the names stay in
// capitals.
const QStringList &ClassFlowRemoteResourceManager::pageObjectTypes()
{
    static const QStringList types{QStringLiteral("PDF"), QStringLiteral("PPT"),
                                   QStringLiteral("FLIPCHART")};
    return types;
}

// Types whose record gets a full file address. Other types get only their id, which downloadFile
// turns down.
const QStringList &ClassFlowRemoteResourceManager::fileObjectTypes()
{
    static const QStringList types{
            QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("GIF"),
            QStringLiteral("BMP"), QStringLiteral("WAV"), QStringLiteral("MP3"),
            QStringLiteral("MOV"), QStringLiteral("AVI"), QStringLiteral("MKV")};
    return types;
}

QByteArray ClassFlowRemoteResourceManager::storeRequestBody(const QString &searchString,
                                                            int pageNumber)
{
    // Built as an object, so that a quote or backslash in the search text is sent escaped;
    // serialised compactly with sorted keys, as the store has always received it.
    QJsonObject filter;
    filter.insert(
            QStringLiteral("objectTypes"),
            QJsonArray{QStringLiteral("IMAGE"), QStringLiteral("AUDIO"), QStringLiteral("VIDEO")});
    filter.insert(QStringLiteral("marketplacePublishType"), QStringLiteral("ALL"));
    filter.insert(QStringLiteral("publisherType"), QStringLiteral("ALL"));
    QJsonObject body;
    // Pages count from 1 in this class but from 0 in the request, so page 1 is sent as 0.
    body.insert(QStringLiteral("pageNumber"), pageNumber - 1);
    body.insert(QStringLiteral("pageSize"), kStorePageSize);
    body.insert(QStringLiteral("filter"), filter);
    body.insert(QStringLiteral("searchString"), searchString);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QString ClassFlowRemoteResourceManager::iconFileNameFor(const QString &thumbnailPath)
{
    QString name = afterLast(thumbnailPath, QLatin1Char('/'));
    // Only a name with two dots or more can carry a second suffix. "cat.png.jpg" has the inner
    // suffix "png", a readable format, so the last four characters go and "cat.png" remains;
    // "cat.v2.jpg" has "v2" and stays whole.
    if (name.count(QLatin1Char('.')) > 1) {
        const QString inner = QFileInfo(name.left(name.lastIndexOf(QLatin1Char('.')))).suffix();
        if (Settings::instance()->readableImageFormats().contains(inner.toLower()))
            name.chop(4);
    }
    return name;
}

QString ClassFlowRemoteResourceManager::storeUrl(const QString &path) const
{
    return QStringLiteral("https://") + Settings::instance()->classFlowStoreHost + path;
}

void ClassFlowRemoteResourceManager::loadDir(const QString &, int) { }

void ClassFlowRemoteResourceManager::reset()
{
    RemoteResourceManager::reset();
    // fetchMissingCache asks for _storePage + 1, so zero makes the next search begin at page 1.
    _storePage = 0;
    // An answer still on its way belongs to the search before.
    _lastReply = nullptr;
}

void ClassFlowRemoteResourceManager::cancelSearch()
{
    RemoteResourceManager::cancelSearch();
    if (QNetworkReply *reply = _lastReply) {
        // Cleared before abort, because abort emits finished at once: searchResutsRetrieved then
        // no longer knows the reply and does not treat it as an answer.
        _lastReply = nullptr;
        reply->abort();
    }
}

void ClassFlowRemoteResourceManager::fetchMissingCache()
{
    requestStorePage(_searchQuery, _storePage + 1);
}

void ClassFlowRemoteResourceManager::requestStorePage(const QString &searchString, int pageNumber)
{
    if (_searchCancelled)
        return;
    qDebug() << "Loading page " << pageNumber;
    _storePage = pageNumber;
    const QString web = QStringLiteral("https://") + Settings::instance()->classFlowWebHost;
    QNetworkRequest request{QUrl(storeUrl(kStoreListPath))};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/json; charset=utf-8"));
    // Host, Origin and Referer name the web host, while the request itself goes to the store host
    // that storeUrl puts in the address.
    request.setRawHeader("Host", Settings::instance()->classFlowWebHost.toUtf8());
    request.setRawHeader("Origin", web.toUtf8());
    request.setRawHeader("Referer", (web + QStringLiteral("/classflow/")).toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    QNetworkAccessManager *manager = networkManager();
    // The manager is used again for later pages; connecting at each request would run the slot
    // several times for one reply.
    if (!_storeConnected) {
        connect(manager, &QNetworkAccessManager::finished, this,
                &ClassFlowRemoteResourceManager::searchResutsRetrieved);
        _storeConnected = true;
    }
    // The reply finishes later, from the event loop, so _lastReply is set by the time
    // searchResutsRetrieved compares it.
    _lastReply = manager->post(request, storeRequestBody(searchString, pageNumber));
}

void ClassFlowRemoteResourceManager::searchResutsRetrieved(QNetworkReply *reply)
{
    // The thumbnails and files finish on the same manager.
    if (!reply || reply != _lastReply)
        return;
    // Cleared before any signal goes out, so that a request started in answer to one keeps its own
    // mark.
    _lastReply = nullptr;
    if (reply->error() != QNetworkReply::NoError)
        qDebug() << "Reply error: " << reply->errorString();
    // A request that got no HTTP answer has no status attribute and reads as 0, so it ends in
    // searchError below along with every status other than 200.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An answer above the limit is left unread and counts as empty, which is reported as a server
    // error.
    const QByteArray body
            = reply->bytesAvailable() <= kMaxAnswerBytes ? reply->readAll() : QByteArray();
    if (_searchCancelled)
        return;
    int added = 0;
    if (status != 200 || body.isEmpty() || !readStoreAnswer(body, &added)) {
        emit searchError(tr("Server error"));
        return;
    }
    // A page that adds nothing ends the fetching: the store has no more for this search,
    // whatever total it announced.
    if (added == 0) {
        givePagedSearchResults();
        return;
    }
    downloadIcons();
}

// Reads one store answer into the result cache and tells through added how many records it gave.
// On false neither the cache nor added has changed. An empty item list is a valid answer that adds
// 0, which the caller takes as the end of the results.
bool ClassFlowRemoteResourceManager::readStoreAnswer(const QByteArray &body, int *added)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qDebug() << "Store answer is not a JSON object:" << error.errorString();
        return false;
    }
    const QJsonObject answer = document.object();
    const QJsonValue data = answer.value(QStringLiteral("data"));
    const QJsonValue total = answer.value(QStringLiteral("totalElements"));
    // The item list is required, but the total may be missing; a total that is present must be a
    // number.
    if (!data.isArray() || !(total.isUndefined() || total.isDouble())) {
        qDebug() << "Store answer without its item list";
        return false;
    }
    // Every item is read before any is kept, so a damaged answer adds nothing.
    RemoteResourcesVector found;
    const QString marketplace
            = QStringLiteral("https://") + Settings::instance()->classFlowMarketplaceHost;
    for (const QJsonValue &value : data.toArray()) {
        if (!value.isObject())
            return false;
        const QJsonObject item = value.toObject();
        QString objectId, objectType, url, thumbnailPath, name;
        if (!readText(item, QStringLiteral("objectId"), &objectId)
            || !readText(item, QStringLiteral("objectType"), &objectType)
            || !readText(item, QStringLiteral("url"), &url)
            || !readText(item, QStringLiteral("thumbnailPath"), &thumbnailPath)
            || !readText(item, QStringLiteral("name"), &name)) {
            qDebug() << "Store item with fields of other types";
            return false;
        }
        // The id is data: encoded, it cannot add parameters or change the address.
        const QString id = QString::fromLatin1(QUrl::toPercentEncoding(objectId));
        const QString fileAddress = marketplace + kFilePath.arg(id);
        const QString fileName = afterLast(url, QLatin1Char('/'));
        RemoteResource record;
        // For id 42 and a url ending in "/cat.png", a file type gives the address with
        // resourceId=42 followed by ">cat.png", and another type gives "42>cat.png". The address
        // is joined with + because an encoded id may hold a sequence such as "%2F", which a
        // further arg() would take for a place marker.
        record.url = fileObjectTypes().contains(objectType)
                             ? fileAddress + kItemSeparator + fileName
                             : QStringLiteral("%1>%2").arg(objectId, fileName);
        record.iconUrl = pageObjectTypes().contains(objectType) ? marketplace + kPagePath.arg(id)
                                                                : fileAddress;
        record.iconFileName = iconFileNameFor(thumbnailPath);
        record.title = name;
        found.append(record);
    }
    // Only a count that is still negative is set, so the total of the first page stands for the
    // pages after it. A missing or negative total becomes 0.
    if (_resultsCount < 0)
        setSearchResultsCount(qMax(0.0, total.toDouble(0)));
    for (const RemoteResource &record : qAsConst(found)) {
        qDebug().noquote() << "Adding to cache: " + record.url;
        _resultsCache.append(record);
    }
    *added = found.size();
    return true;
}

// Undoes the packing done in readStoreAnswer: the part after the last separator is the file name,
// and the name passed in is ignored. A url without a separator serves as both address and name.
void ClassFlowRemoteResourceManager::downloadFile(const QString &url, const QString &,
                                                  int downloadType)
{
    const int separator = url.lastIndexOf(kItemSeparator);
    const QString address = separator < 0 ? url : url.left(separator);
    const QString name = separator < 0 ? url : url.mid(separator + 1);
    if (!address.startsWith(QLatin1String("https://"))) {
        // Store videos and documents have no file address: the board must not wait for one.
        qDebug().noquote() << "Not a downloadable item: " + url;
        emit downloadFailed();
        return;
    }
    RemoteResourceManager::downloadFile(address, name, downloadType);
}

void ClassFlowRemoteResourceManager::cancelDownload(const QString &url)
{
    const int separator = url.lastIndexOf(kItemSeparator);
    // Cut in the same way as in downloadFile, since the base class was given the bare address
    // there and must be asked to cancel that same one.
    RemoteResourceManager::cancelDownload(separator < 0 ? url : url.left(separator));
}

bool ClassFlowRemoteResourceManager::initQml()
{
    qDebug() << "Initializing QML...";
    // An earlier window is silenced first and deleted later from the event loop, so this may run
    // while one of its own signals is being handled.
    if (_view) {
        _view->disconnect(this);
        _view->deleteLater();
    }
    if (_webView)
        _webView->disconnect(this);
    // Stays null on each failure below, so the next signIn tries to build the page again. A window
    // made without a root item is disposed of by that next attempt.
    _webView = nullptr;
    QObject *root = nullptr;
    QString error;
    _view = WebScenePages::make(QUrl(kSignInScene), &root, &error);
    if (!_view) {
        qDebug().noquote() << "The sign-in page cannot be made: " + error;
        return false;
    }
    if (!root) {
        qDebug() << "Error: QML root item is null!";
        return false;
    }
    _webView = root;
    const QString loginUrl
            = QStringLiteral("https://") + Settings::instance()->classFlowWebHost + kLoginPath;
    // Must be set before signIn calls login on the page.
    root->setProperty("loginUrl", loginUrl);
    // The page's signals are declared in its scene, so they are found by name.
    connect(root, SIGNAL(loginSuccessful()), this, SLOT(loginSuccessful()));
    connect(root, SIGNAL(loginFailed()), this, SLOT(loginFailed()));
    connect(root, SIGNAL(resultsRetrieved(QVariant)), this, SLOT(resultsRetrieved(QVariant)));
    return true;
}

void ClassFlowRemoteResourceManager::signIn()
{
    // The page is built at the first sign-in and used again afterwards. A set _webView implies a
    // set _view, which the lines below rely on.
    if (!_webView && !initQml()) {
        qDebug() << "Unable to run login!";
        emit authorizationFailed();
        return;
    }
    _view->setGeometry(0, 0, kSignInWidth, kSignInHeight);
    _view->show();
    const Settings *settings = Settings::instance();
    // False means only that login could not be called, for instance because the page has no such
    // function. The outcome of the login itself comes later, through loginSuccessful or
    // loginFailed.
    if (!QMetaObject::invokeMethod(_webView, "login", Q_ARG(QVariant, settings->classFlowAccount),
                                   Q_ARG(QVariant, settings->classFlowPassword))) {
        qDebug() << "Unable to run login!";
        emit authorizationFailed();
    }
}

void ClassFlowRemoteResourceManager::signOut() { }

// Both sign-in outcomes end with this, after their own signal: a count of 0 and then an empty list
// of files.
void ClassFlowRemoteResourceManager::giveEmptyPage()
{
    setSearchResultsCount(0);
    emit filesLoaded(RemoteResourcesVector());
}

void ClassFlowRemoteResourceManager::loginSuccessful()
{
    emit signedIn();
    giveEmptyPage();
}

void ClassFlowRemoteResourceManager::loginFailed()
{
    emit authorizationFailed();
    giveEmptyPage();
}

void ClassFlowRemoteResourceManager::resultsRetrieved(const QVariant &result)
{
    const QVariantList entries = result.toList();
    // One found item is a result like any other.
    if (entries.isEmpty())
        return;
    qDebug() << QStringLiteral("Got %1 results").arg(entries.size());
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        RemoteResource record;
        record.url = map.value(QStringLiteral("itemId")).toString();
        record.iconUrl = map.value(QStringLiteral("thumbnail")).toString();
        // The thumbnail's file name is what follows the last equals sign of its address: one
        // ending in "resourceId=42" gives "42.png".
        record.iconFileName
                = QStringLiteral("%1.png").arg(afterLast(record.iconUrl, QLatin1Char('=')));
        record.title = map.value(QStringLiteral("title")).toString();
        qDebug().noquote() << "Adding to cache: " + record.url;
        _resultsCache.append(record);
    }
    if (!_resultsCache.isEmpty())
        downloadIcons();
}

#include "moc_classflowremoteresourcemanager.cpp"
