/*
 * Loads the formula plugin on the first request for its kit and keeps the result in one shared
 * state. Later requests return the same kit, while a failed load leaves it null and gives the
 * caller a message to show.
 */
#include "formulakitloader.h"

#include "formulakit.h"
#include "kitpluginloader.h"

#include <QCoreApplication>

namespace {
const QString kPluginFileName = QStringLiteral("libtavrin_formula.so");

struct LoaderState
{
    KitPluginLoader plugin{kPluginFileName, QStringLiteral("Formula plugin")};
    FormulaKit *kit = nullptr;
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
    // The check passed in tests for the same interface as the outer cast. Loading must come before
    // message(), which builds its text from the outcome set here.
    s.kit = qobject_cast<FormulaKit *>(s.plugin.load(
            [](QObject *object) { return qobject_cast<FormulaKit *>(object) != nullptr; },
            &outcome));
    return s.plugin.message(
            outcome,
            QCoreApplication::translate("FormulaKitLoader",
                                        "Function graphs cannot be drawn: the file %1 is "
                                        "missing. Please install the program again."),
            QCoreApplication::translate("FormulaKitLoader",
                                        "Function graphs cannot be drawn: the file %1 is "
                                        "damaged or does not belong to this version. Please "
                                        "install the program again."));
}
} // namespace

FormulaKit *FormulaKitLoader::kit(QString *error)
{
    LoaderState &s = state();
    // Only success is remembered: after a failure the next call tries again, for instance in a
    // folder set since.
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
    state().plugin.setFolder(folder);
}

QString FormulaKitLoader::pluginPath()
{
    return state().plugin.path();
}

// Only looks at the stored kit, so asking never triggers a load.
bool FormulaKitLoader::isLoaded()
{
    return state().kit != nullptr;
}
