#include "mediakitloader.h"

#include "mediakit.h"
#include "pluginfolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {
const QString kPluginFileName = QStringLiteral("libtavrin_mediakit.so");

struct LoaderState
{
    PluginFolder place{kPluginFileName};
    QPluginLoader loader;
    MediaKit *kit = nullptr;
    std::function<void(const QString &)> report;
    // A feature may ask several times in one step (a window listing cameras and inputs);
    // the same failure is logged and reported once, a new one again.
    QString lastLogged;
    QString lastReported;
};

LoaderState &state()
{
    static LoaderState instance;
    return instance;
}

void warnOnce(LoaderState &s, const QString &line)
{
    if (line == s.lastLogged)
        return;
    s.lastLogged = line;
    qWarning().noquote() << line;
}

// An empty answer means loaded.
QString load(LoaderState &s)
{
    const QString path = s.place.path();
    if (!QFileInfo(path).isFile()) {
        warnOnce(s, QStringLiteral("Media plugin not found: ") + path);
        return QCoreApplication::translate("MediaKitLoader",
                                           "Sound and cameras cannot start: the file %1 is "
                                           "missing. Please install the program again.")
                .arg(QDir::toNativeSeparators(path));
    }
    s.loader.setFileName(path);
    // A missing symbol fails the load here rather than a call later. Sounds and recordings
    // made by the plugin live on, so it is never unloaded.
    s.loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    QObject *instance = s.loader.instance();
    s.kit = qobject_cast<MediaKit *>(instance);
    if (!s.kit) {
        warnOnce(s, QStringLiteral("Media plugin not loaded: ")
                            + (instance ? QStringLiteral("not the media plugin")
                                        : s.loader.errorString()));
        return QCoreApplication::translate("MediaKitLoader",
                                           "Sound and cameras cannot start: the file %1 is "
                                           "damaged or does not belong to this version. Please "
                                           "install the program again.")
                .arg(QDir::toNativeSeparators(path));
    }
    qInfo().noquote() << QStringLiteral("Media plugin loaded:") << path;
    return QString();
}
} // namespace

MediaKit *MediaKitLoader::kit(QString *error)
{
    LoaderState &s = state();
    if (!s.kit) {
        const QString failure = load(s);
        if (!s.kit && error)
            *error = failure;
    }
    return s.kit;
}

MediaKit *MediaKitLoader::kitOrReport()
{
    QString error;
    MediaKit *found = kit(&error);
    LoaderState &s = state();
    if (!found && error != s.lastReported) {
        s.lastReported = error;
        if (s.report)
            s.report(error);
    }
    return found;
}

void MediaKitLoader::setReport(const std::function<void(const QString &)> &report)
{
    state().report = report;
}

QString MediaKitLoader::pluginFileName()
{
    return kPluginFileName;
}

void MediaKitLoader::setFolder(const QString &folder)
{
    LoaderState &s = state();
    s.place.set(folder);
}

QString MediaKitLoader::pluginPath()
{
    return state().place.path();
}

bool MediaKitLoader::isLoaded()
{
    return state().kit != nullptr;
}
