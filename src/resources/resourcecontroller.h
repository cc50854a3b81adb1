#ifndef RESOURCECONTROLLER_H
#define RESOURCECONTROLLER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class RemoteResourceManager;

// Keeps the resources (picture files) whose loading runs on a worker thread, so that a
// document counts as loaded only once every picture of it is decoded. GUI thread only.
class ResourceController : public QObject
{
    Q_OBJECT
public:
    // The one controller, made on first use and kept until the program ends.
    static ResourceController *instance();

    // The online sources, found by their four-character id; a deleted source is forgotten.
    void addResourceManager(RemoteResourceManager *manager);
    RemoteResourceManager *resourceManager(const QString &backendId) const;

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

    QSet<QString> m_resources;
    QList<QPointer<RemoteResourceManager>> m_managers;
};

#endif // RESOURCECONTROLLER_H
