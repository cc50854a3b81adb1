/*
 * Tracks which resources are still loading and creates the online sources on demand. Makers
 * registered by type wait in a shared map until the first lookup calls makeSources, which goes
 * through its types once and keeps the results as guarded pointers. Later lookups read those
 * pointers, while a maker registered afterwards runs at once. The loading set is separate: starts
 * add to it, finishes remove from it.
 */
#include "resourcecontroller.h"

#include "remoteresourcemanager.h"

#include <QDebug>

namespace {
QMap<int, ResourceController::SourceMaker> &makers()
{
    // Built on the first call, so a registration during static initialisation already finds a
    // constructed map.
    static QMap<int, ResourceController::SourceMaker> registered;
    return registered;
}
} // namespace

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

void ResourceController::registerSource(ResourceManagerType type, const SourceMaker &maker)
{
    makers().insert(type, maker);
    ResourceController *controller = instance();
    if (controller->m_sourcesMade)
        controller->makeSource(type);
}

void ResourceController::makeSources()
{
    if (m_sourcesMade)
        return;
    // Set before the makers run, so that a maker which looks up a source does not start the round
    // again.
    m_sourcesMade = true;
    // The order in which the sources have always been made; their constructors may read
    // saved sign-ins.
    for (int type : {SMART, DROPBOX, CLASSFLOW, GOOGLE_DRIVE}) {
        if (makers().contains(type))
            makeSource(type);
    }
}

void ResourceController::makeSource(int type)
{
    const SourceMaker maker = makers().value(type);
    RemoteResourceManager *source = maker ? maker() : nullptr;
    if (!source) {
        qDebug() << "No resource source made for type" << type;
        return;
    }
    // A source that came with a parent keeps it.
    if (!source->parent())
        source->setParent(this);
    m_managers.insert(type, source);
}

void ResourceController::reset()
{
    m_resources.clear();
    disconnect();
}

void ResourceController::resourceLoadingStarted(const QString &resource)
{
    m_resources.insert(resource);
}

void ResourceController::resourceLoadingFinished(const QString &resource)
{
    // With two resources loading, the first finish stays silent and the second emits.
    m_resources.remove(resource);
    if (m_resources.isEmpty())
        emit allResourcesLoaded();
}

RemoteResourceManager *ResourceController::remoteManager(int type)
{
    makeSources();
    const auto found = m_managers.constFind(type);
    // The guarded pointer reads null once its source is deleted, so callers get null then too.
    return found == m_managers.constEnd() ? nullptr : found.value().data();
}

bool ResourceController::hasRemoteManager(int type)
{
    return remoteManager(type) != nullptr;
}

QMap<int, RemoteResourceManager *> ResourceController::remoteManagers()
{
    makeSources();
    QMap<int, RemoteResourceManager *> sources;
    for (auto it = m_managers.constBegin(); it != m_managers.constEnd(); ++it) {
        if (it.value())
            sources.insert(it.key(), it.value());
    }
    return sources;
}

RemoteResourceManager *ResourceController::remoteManagerById(const QString &id)
{
    makeSources();
    for (const QPointer<RemoteResourceManager> &manager : qAsConst(m_managers)) {
        if (manager && manager->backendId() == id)
            return manager;
    }
    return nullptr;
}

#include "moc_resourcecontroller.cpp"
