/*
 * Builds the single Settings object with its folder paths and supplies the version and build
 * texts. The constructor runs on the first instance() call and creates folders on disk.
 */
#include "settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>

Settings *Settings::instance()
{
    static Settings *settings = new Settings();
    return settings;
}

Settings::Settings()
{
    // The variable counts only when it names an existing path; otherwise the home folder is the
    // base.
    QString base = qEnvironmentVariable("qorvDocumentLocation");
    if (base.isEmpty() || !QFileInfo::exists(base))
        base = QDir::homePath();
    userFolder = QDir::toNativeSeparators(base) + QDir::separator() + QStringLiteral("Tavrin") + QDir::separator();
    settingsFolder = saveFolder = resourceFolder = userFolder;
    QDir().mkpath(resourceFolder + QStringLiteral("ResourceBank/UserBank"));
}

QString Settings::tempPath()
{
    return QDir::tempPath();
}

void Settings::removeTempFolder() {}

QString Settings::installedVersion()
{
    // An empty version is looked up again on the next call; once filled, it no longer follows
    // setApplicationVersion.
    if (versionText.isEmpty())
        versionText = QCoreApplication::applicationVersion();
    return versionText;
}

QString Settings::internalVersion()
{
    return QStringLiteral(TAVRIN_VERSION "." TAVRIN_BUILD_NUMBER);
}

QString Settings::buildNumber()
{
    return QStringLiteral(TAVRIN_BUILD_NUMBER);
}

QString Settings::buildDate()
{
    // The compiler pads a one-digit day with a second space; simplified() folds it so that the
    // pattern matches.
    const QString text = QString::fromLatin1(__DATE__).simplified();
    return QLocale::c().toDate(text, QStringLiteral("MMM d yyyy")).toString(QStringLiteral("yyyy-MM-dd"));
}

QString Settings::buildTime()
{
    return QString::fromLatin1(__TIME__).left(5);
}

void Settings::saveSettings() {}

void Settings::updateProxy() {}
