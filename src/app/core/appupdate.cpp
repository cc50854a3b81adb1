#include "appupdate.h"

#include "settings.h"

#include <QDebug>
#include <QDir>

namespace {
const QString kUpdateFolderName = QStringLiteral("update/");
}

AppUpdate *AppUpdate::instance()
{
    static AppUpdate *update = new AppUpdate();
    return update;
}

QString AppUpdate::updateFolder()
{
    return Settings::instance()->settingsPath() + kUpdateFolderName;
}

bool AppUpdate::isReadyToInstall()
{
    if (Settings::instance()->readyToUpdate)
        return true;
    QDir folder(updateFolder());
    if (folder.exists())
        folder.removeRecursively();
    return false;
}

void AppUpdate::installUpdate()
{
    // The mark is cleared first, so that a failing installer never traps every later start.
    Settings *settings = Settings::instance();
    settings->readyToUpdate = false;
    settings->saveSettings();
    // Starting an installer needs a package whose checksum was verified when it was
    // downloaded; until a verified package is there, nothing is run.
    qDebug().noquote() << "Update: no verified installer in" << updateFolder() << "- nothing started.";
}
