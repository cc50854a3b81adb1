#include "resourcecontroller.h"

#include "remoteresourcemanager.h"

ResourceController::ResourceController()
    : QObject(nullptr)
{
}

ResourceController *ResourceController::instance()
{
    // Lives until the program ends, like the other services; loaders reach it at any time.
    static ResourceController *controller = new ResourceController();
    return controller;
}

void ResourceController::resourceLoadingStarted(const QString &resource)
{
    m_resources.insert(resource);
}

void ResourceController::resourceLoadingFinished(const QString &resource)
{
    m_resources.remove(resource);
    if (m_resources.isEmpty())
        emit allResourcesLoaded();
}

void ResourceController::addResourceManager(RemoteResourceManager *manager)
{
    if (manager && !m_managers.contains(manager))
        m_managers.append(manager);
}

RemoteResourceManager *ResourceController::resourceManager(const QString &backendId) const
{
    for (const QPointer<RemoteResourceManager> &manager : m_managers) {
        if (manager && manager->backendId() == backendId)
            return manager;
    }
    return nullptr;
}
