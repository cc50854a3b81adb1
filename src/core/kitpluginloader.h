#ifndef KITPLUGINLOADER_H
#define KITPLUGINLOADER_H

#include "pluginfolder.h"

#include <QPluginLoader>
#include <QString>

#include <functional>

// The load step shared by the loaders of the program's kit plugins (media, formulas): the
// plugin is looked for in one folder only, loaded once with all its symbols resolved, never
// unloaded, and each failure is logged once. The messages for the user are the caller's.
class KitPluginLoader
{
public:
    enum class Outcome { Loaded, Missing, Damaged };

    // fileName is the plugin's, logName how the log names it ("Media plugin").
    KitPluginLoader(const QString &fileName, const QString &logName);

    // The plugin's instance when isKit accepts it; null otherwise, with *outcome telling why.
    QObject *load(const std::function<bool(QObject *)> &isKit, Outcome *outcome);

    // The caller's message for the outcome, the plugin's path in place of %1; empty once loaded.
    QString message(Outcome outcome, const QString &missing, const QString &damaged) const;

    void setFolder(const QString &folder);
    QString path() const;

private:
    void warnOnce(const QString &line);

    PluginFolder m_place;
    QString m_logName;
    QPluginLoader m_loader;
    // A feature may ask several times in one step; the same failure is logged once, a new
    // one again.
    QString m_lastLogged;
};

#endif // KITPLUGINLOADER_H
