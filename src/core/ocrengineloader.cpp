/*
 * Makes text-recognition engines through a plugin that the first successful request loads and
 * later ones reuse. The public calls, except the one for the file name, share a single state and
 * take its lock, so two threads that ask at once do not both load. A failed load leaves the plugin
 * pointer null, so the next request tries again, by then perhaps from another folder.
 */
#include "ocrengineloader.h"

#include "ocrengine.h"
#include "ocrengineplugin.h"
#include "pluginfolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPluginLoader>

namespace {
const QString kPluginFileName = QStringLiteral("libtavrin_ocr.so");

struct LoaderState
{
    QMutex lock;
    PluginFolder place{kPluginFileName};
    QPluginLoader loader;
    OcrEnginePlugin *plugin = nullptr;
};

LoaderState &state()
{
    // Built on the first call, which C++ guarantees happens once even when threads race for it, so
    // program start does no plugin work.
    static LoaderState instance;
    return instance;
}

// Called with the lock held; an empty answer means loaded.
QString load(LoaderState &s)
{
    const QString path = s.place.path();
    if (!QFileInfo(path).isFile()) {
        qWarning().noquote() << QStringLiteral("Text recognition plugin not found:") << path;
        return QCoreApplication::translate(
                       "OcrEngineLoader",
                       "Text recognition cannot start: its file %1 is missing. Please install "
                       "the program again.")
                .arg(QDir::toNativeSeparators(path));
    }
    s.loader.setFileName(path);
    // A missing symbol fails the load here rather than a call later. The engine's thread pool
    // must never lose its code under it, so the plugin is never unloaded.
    s.loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    QObject *instance = s.loader.instance();
    // A null instance casts to null too, so the check below covers both a library that does not
    // load and one that holds some other plugin; instance tells the two apart for the log.
    s.plugin = qobject_cast<OcrEnginePlugin *>(instance);
    if (!s.plugin) {
        qWarning().noquote() << QStringLiteral("Text recognition plugin not loaded:")
                             << (instance ? QStringLiteral("not the text recognition plugin")
                                          : s.loader.errorString());
        return QCoreApplication::translate(
                       "OcrEngineLoader",
                       "Text recognition cannot start: its file %1 is damaged or does not "
                       "belong to this version. Please install the program again.")
                .arg(QDir::toNativeSeparators(path));
    }
    // The plugin's object may be made on a worker thread that ends long before the program.
    if (QCoreApplication *application = QCoreApplication::instance())
        instance->moveToThread(application->thread());
    qInfo().noquote() << QStringLiteral("Text recognition plugin loaded:") << path;
    return QString();
}
} // namespace

std::unique_ptr<OcrEngine> OcrEngineLoader::createEngine(QString *error)
{
    LoaderState &s = state();
    QMutexLocker locker(&s.lock);
    if (!s.plugin) {
        const QString failure = load(s);
        if (!s.plugin) {
            if (error)
                *error = failure;
            return nullptr;
        }
    }
    // Still under the lock, so the plugin makes one engine at a time. On success *error is left as
    // the caller had it.
    std::unique_ptr<OcrEngine> engine(s.plugin->createEngine());
    if (!engine && error)
        *error = QCoreApplication::translate("OcrEngineLoader", "Text recognition cannot start.");
    return engine;
}

QString OcrEngineLoader::pluginFileName()
{
    return kPluginFileName;
}

void OcrEngineLoader::setFolder(const QString &folder)
{
    LoaderState &s = state();
    QMutexLocker locker(&s.lock);
    // After a load this changes only what pluginPath() answers, since load() is not called again.
    s.place.set(folder);
}

QString OcrEngineLoader::pluginPath()
{
    LoaderState &s = state();
    QMutexLocker locker(&s.lock);
    return s.place.path();
}

bool OcrEngineLoader::isLoaded()
{
    LoaderState &s = state();
    QMutexLocker locker(&s.lock);
    return s.plugin != nullptr;
}
