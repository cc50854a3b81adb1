#ifndef RESOURCECONTROLLER_H
#define RESOURCECONTROLLER_H

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class RemoteResourceManager;

// Keeps the resources (picture files) whose loading runs on a worker thread, so that a
// document counts as loaded only once every picture of it is decoded, and owns the online
// sources of the resource bank. GUI thread only.
class ResourceController : public QObject
{
    Q_OBJECT
public:
    enum ResourceManagerType { SMART = 1, GOOGLE_DRIVE = 2, DROPBOX = 3, CLASSFLOW = 4 };
    using SourceMaker = std::function<RemoteResourceManager *()>;

    // The one controller, made on first use and kept until the program ends.
    static ResourceController *instance();

    // The sources live in a higher layer: the program registers a maker for each type at
    // start-up and the controller makes them on the first call that asks for a source. A maker
    // registered after that is made at once and takes the place of the type's earlier source.
    static void registerSource(ResourceManagerType type, const SourceMaker &maker);

    bool noResourcesLoading() const { return m_resources.isEmpty(); }
    // Forgets every resource and every connection to the controller's signals.
    void reset();

    RemoteResourceManager *remoteManager(int type);
    bool hasRemoteManager(int type);
    QMap<int, RemoteResourceManager *> remoteManagers();
    // The source whose backend id is exactly id, looked for in ascending type order.
    RemoteResourceManager *remoteManagerById(const QString &id);
    bool hasRemoteManagerId(const QString &id) { return remoteManagerById(id) != nullptr; }

signals:
    // The set of resources being loaded has become empty; sent on every finish that leaves
    // it empty.
    void allResourcesLoaded();

public slots:
    // A resource started twice is held once.
    void resourceLoadingStarted(const QString &resource);
    // Forgetting a resource that was never started still reports an empty set.
    void resourceLoadingFinished(const QString &resource);

private:
    ResourceController();
    void makeSources();
    void makeSource(int type);

    QSet<QString> m_resources;
    QMap<int, QPointer<RemoteResourceManager>> m_managers;
    bool m_sourcesMade = false;
};

#endif // RESOURCECONTROLLER_H
