#ifndef CLASSFLOWREMOTERESOURCEMANAGER_H
#define CLASSFLOWREMOTERESOURCEMANAGER_H

#include "resources/remoteresourcemanager.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWindow>

class QNetworkReply;

// The ClassFlow store as a resource-bank source: its pictures, sounds and videos are searched
// twelve at a time through the store's JSON service, and an item is downloaded from the
// marketplace. It also drives the ClassFlow web sign-in page, which nothing in the program opens.
class ClassFlowRemoteResourceManager : public RemoteResourceManager
{
    Q_OBJECT
public:
    explicit ClassFlowRemoteResourceManager(QObject *parent = nullptr);
    ~ClassFlowRemoteResourceManager() override;

    QString displayName() const override;

    // The store's kinds whose thumbnail is the picture of their first page.
    static const QStringList &pageObjectTypes();
    // The store's kinds that can be downloaded as a file.
    static const QStringList &fileObjectTypes();

    // The body of a store request: one JSON object, the search text escaped as JSON.
    static QByteArray storeRequestBody(const QString &searchString, int pageNumber);
    // The name a thumbnail gets from the store's thumbnail path: "photo.jpg.png" is "photo.jpg".
    static QString iconFileNameFor(const QString &thumbnailPath);

    // Makes the web sign-in page (replacing one made before); false when it cannot be made.
    bool initQml();
    QWindow *signInPage() const { return _view; }
    QObject *signInPageRoot() const { return _webView; }

public slots:
    void loadDir(const QString &dir, int pageSize) override;
    void reset() override;
    void signIn() override;
    void signOut() override;
    // "address>name": only a store file at an https address is fetched; any other item fails
    // at once.
    void downloadFile(const QString &url, const QString &fileName, int downloadType) override;
    void cancelDownload(const QString &url) override;
    void cancelSearch() override;

protected slots:
    void fetchMissingCache() override;
    void loginSuccessful();
    void loginFailed();
    void resultsRetrieved(const QVariant &result);
    void searchResutsRetrieved(QNetworkReply *reply);

private:
    void requestStorePage(const QString &searchString, int pageNumber);
    // Adds the store items of an answer to the cache; false when the answer is not what the
    // store sends, and then nothing is added.
    bool readStoreAnswer(const QByteArray &body, int *added);
    QString storeUrl(const QString &path) const;
    void giveEmptyPage();

    int _storePage = 0;
    QPointer<QWindow> _view;
    QPointer<QObject> _webView;
    QPointer<QNetworkReply> _lastReply;
    bool _storeConnected = false;
};

#endif // CLASSFLOWREMOTERESOURCEMANAGER_H
