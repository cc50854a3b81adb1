/*
 * Keeps one media plugin for the whole program and loads it when it is first asked for. The static
 * methods share the single LoaderState behind state(). kit() calls load() until one attempt
 * succeeds and then returns the stored pointer; kitOrReport() goes through kit() and passes a new
 * failure on to the report function.
 */
#include "mediakitloader.h"

#include "kitpluginloader.h"
#include "mediakit.h"

#include <QCoreApplication>

namespace {
const QString kPluginFileName = QStringLiteral("libtavrin_mediakit.so");

struct LoaderState
{
    KitPluginLoader plugin{kPluginFileName, QStringLiteral("Media plugin")};
    MediaKit *kit = nullptr;
    std::function<void(const QString &)> report;
    // The same failure reaches the message panel once, a new one again.
    QString lastReported;
};

LoaderState &state()
{
    static LoaderState instance;
    return instance;
}

// An empty answer means loaded.
QString load(LoaderState &s)
{
    KitPluginLoader::Outcome outcome = KitPluginLoader::Outcome::Missing;
    // The lambda lets the plugin loader refuse an object of another interface, so the outcome is
    // Damaged rather than Loaded with a null kit. After a refusal the outer cast gets null and
    // gives null.
    s.kit = qobject_cast<MediaKit *>(s.plugin.load(
            [](QObject *object) { return qobject_cast<MediaKit *>(object) != nullptr; }, &outcome));
    return s.plugin.message(
            outcome,
            QCoreApplication::translate("MediaKitLoader",
                                        "Sound and cameras cannot start: the file %1 is "
                                        "missing. Please install the program again."),
            QCoreApplication::translate("MediaKitLoader",
                                        "Sound and cameras cannot start: the file %1 is "
                                        "damaged or does not belong to this version. Please "
                                        "install the program again."));
}
} // namespace

MediaKit *MediaKitLoader::kit(QString *error)
{
    LoaderState &s = state();
    // A failure is not kept, so the next call tries again, for example after setFolder() chose
    // another folder.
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
    // The text holds the plugin's path, so the same failure in another folder counts as new.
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
    state().plugin.setFolder(folder);
}

QString MediaKitLoader::pluginPath()
{
    return state().plugin.path();
}

bool MediaKitLoader::isLoaded()
{
    return state().kit != nullptr;
}
