#include "formulakitloader.h"

#include "formulakit.h"
#include "pluginfolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {
const QString kPluginFileName = QStringLiteral("libtavrin_formula.so");

struct LoaderState
{
    PluginFolder place{kPluginFileName};
    QPluginLoader loader;
    FormulaKit *kit = nullptr;
    // Each refused formula asks again; the same failure is logged once, a new one again.
    QString lastLogged;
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
        warnOnce(s, QStringLiteral("Formula plugin not found: ") + path);
        return QCoreApplication::translate("FormulaKitLoader",
                                           "Function graphs cannot be drawn: the file %1 is "
                                           "missing. Please install the program again.")
                .arg(QDir::toNativeSeparators(path));
    }
    s.loader.setFileName(path);
    // A missing symbol fails the load here rather than a call later. Engines made by the
    // plugin live on in open plotters, so it is never unloaded.
    s.loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    QObject *instance = s.loader.instance();
    s.kit = qobject_cast<FormulaKit *>(instance);
    if (!s.kit) {
        warnOnce(s, QStringLiteral("Formula plugin not loaded: ")
                            + (instance ? QStringLiteral("not the formula plugin")
                                        : s.loader.errorString()));
        return QCoreApplication::translate("FormulaKitLoader",
                                           "Function graphs cannot be drawn: the file %1 is "
                                           "damaged or does not belong to this version. Please "
                                           "install the program again.")
                .arg(QDir::toNativeSeparators(path));
    }
    qInfo().noquote() << QStringLiteral("Formula plugin loaded:") << path;
    return QString();
}
} // namespace

FormulaKit *FormulaKitLoader::kit(QString *error)
{
    LoaderState &s = state();
    if (!s.kit) {
        const QString failure = load(s);
        if (!s.kit && error)
            *error = failure;
    }
    return s.kit;
}

QString FormulaKitLoader::pluginFileName()
{
    return kPluginFileName;
}

void FormulaKitLoader::setFolder(const QString &folder)
{
    state().place.set(folder);
}

QString FormulaKitLoader::pluginPath()
{
    return state().place.path();
}

bool FormulaKitLoader::isLoaded()
{
    return state().kit != nullptr;
}
