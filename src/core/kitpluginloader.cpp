/*
 * Finds one plugin file, loads it and sorts the result into loaded, missing or damaged. load()
 * takes the path from m_place at each call, so a folder set with setFolder() counts from the next
 * load on, and message() reads the same path again to fill in the caller's text. Both kinds of
 * failure are logged through warnOnce().
 */
#include "kitpluginloader.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

KitPluginLoader::KitPluginLoader(const QString &fileName, const QString &logName)
    : m_place(fileName)
    , m_logName(logName)
{
}

QObject *KitPluginLoader::load(const std::function<bool(QObject *)> &isKit, Outcome *outcome)
{
    const QString file = path();
    // Testing the file first is what separates Missing from Damaged; a folder of that name counts
    // as missing too.
    if (!QFileInfo(file).isFile()) {
        warnOnce(m_logName + QStringLiteral(" not found: ") + file);
        *outcome = Outcome::Missing;
        return nullptr;
    }
    m_loader.setFileName(file);
    // A missing symbol fails the load here rather than a call later. What the plugin made
    // lives on in the program, so it is never unloaded.
    m_loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    QObject *instance = m_loader.instance();
    if (!instance || !isKit(instance)) {
        warnOnce(m_logName + QStringLiteral(" not loaded: ")
                 + (instance ? QStringLiteral("not the ") + m_logName.toLower()
                             : m_loader.errorString()));
        *outcome = Outcome::Damaged;
        return nullptr;
    }
    qInfo().noquote() << m_logName + QStringLiteral(" loaded:") << file;
    *outcome = Outcome::Loaded;
    return instance;
}

QString KitPluginLoader::message(Outcome outcome, const QString &missing,
                                 const QString &damaged) const
{
    if (outcome == Outcome::Loaded)
        return QString();
    return (outcome == Outcome::Missing ? missing : damaged).arg(QDir::toNativeSeparators(path()));
}

void KitPluginLoader::setFolder(const QString &folder)
{
    m_place.set(folder);
}

QString KitPluginLoader::path() const
{
    return m_place.path();
}

void KitPluginLoader::warnOnce(const QString &line)
{
    // Only the last line is compared: missing, damaged, missing gives three log lines, while
    // missing twice in a row gives one.
    if (line == m_lastLogged)
        return;
    m_lastLogged = line;
    qWarning().noquote() << line;
}
