#include "iofficedocuments.h"

#include "core/settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kExecutable = QStringLiteral("soffice");
const QString kProgramFolder = QStringLiteral("program");
// Where Debian's libreoffice-core puts the program.
const QString kInstalledProgramFolder = QStringLiteral("/usr/lib/libreoffice/program");

bool holdsExecutable(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo file(QDir(folder).filePath(kExecutable));
    return file.isFile() && file.isExecutable();
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString copyBesideProgram()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList copies
            = programDir.entryList({QStringLiteral("libre*")}, QDir::Dirs | QDir::NoDotAndDotDot,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QString &copy : copies) {
        const QString folder = programDir.filePath(copy + QLatin1Char('/') + kProgramFolder);
        if (holdsExecutable(folder))
            return withSlash(folder);
    }
    return QString();
}

QString installedCopy()
{
    const QString onPath = QStandardPaths::findExecutable(kExecutable);
    if (!onPath.isEmpty()) {
        // /usr/bin/soffice is a link into the program folder, which the conversions need.
        const QString target = QFileInfo(onPath).canonicalFilePath();
        return withSlash(QFileInfo(target.isEmpty() ? onPath : target).absolutePath());
    }
    if (holdsExecutable(kInstalledProgramFolder))
        return withSlash(kInstalledProgramFolder);
    return QString();
}
} // namespace

QString IOfficeDocuments::findLibreOfficePath()
{
    Settings *settings = Settings::instance();
    if (holdsExecutable(settings->libreOfficePath))
        return settings->libreOfficePath;

    QString folder = copyBesideProgram();
    if (!folder.isEmpty()) {
        qDebug() << "Using in app LO:" << folder;
    } else {
        folder = installedCopy();
        if (folder.isEmpty())
            return QString();
        qDebug() << "Found reg. LO path:" << folder;
    }
    settings->libreOfficePath = folder;
    return folder;
}
