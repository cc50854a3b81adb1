// Where the program keeps its files: the documents base, the locations file beside the
// executable, the private temporary folder and free space.
#include "settings.h"

#include "base/diskutils.h"
#include "platform/platformfolders.h"
#include "programfolders.h"
#include "staletempfolders.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
const char *const kDocumentLocationVariable = "qorvDocumentLocation";
const QString kProductFolder = QStringLiteral("Tavrin");
const QString kLocationsFileName = QStringLiteral("locations_settings.data");
const QString kDefaultGlobalSettingsFolder = QStringLiteral("%PUBLIC%/Documents/");
const QString kResourceBankFolder = QStringLiteral("ResourceBank");
const QString kUserBankFolder = QStringLiteral("UserBank");
const QString kResourcePrefix = QStringLiteral("res=");
const QString kSettingsPrefix = QStringLiteral("set=");
const QString kDocumentPrefix = QStringLiteral("doc=");
const QString kGlobalSettingsPrefix = QStringLiteral("globalSettings=");
const QString kTempFolderSuffix = QStringLiteral("TMP");
// In bytes: a file of exactly 2048 is still read, one of 2049 is skipped.
constexpr qint64 kLocationsFileMaximumSize = 2048;
// Bounds the replacements in resolvePath(), because a variable whose value names itself would
// otherwise be expanded for ever. The path fails when the 52nd replacement still leaves a percent
// sign in it.
constexpr int kResolveGuard = 51;
constexpr qint64 kMinimumTempSpaceMb = 49;

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

// A folder path with forward slashes and without one trailing slash.
QString plainFolder(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool isWritableFolder(const QString &folder)
{
    return QFileInfo(folder).isWritable();
}
} // namespace

// Settles the folders in three steps: the default userFolder, then the overrides from the
// locations file, then a default for whatever is still empty. A refused override is not stored, so
// the last step fills its field; the order must stay.
void Settings::initPaths()
{
    QString base = qEnvironmentVariable(kDocumentLocationVariable);
    // The variable counts only when it names something that exists; a mistyped folder gives way to
    // the platform's documents folder instead of being created.
    if (base.isEmpty() || !QFileInfo::exists(base))
        base = PlatformFolders::documentsFolder();
    userFolder = QDir::toNativeSeparators(base) + QDir::separator() + kProductFolder
                 + QDir::separator();

    readLocationsFile();

    if (settingsFolder.isEmpty())
        settingsFolder = userFolder;
    if (saveFolder.isEmpty())
        saveFolder = userFolder;
    if (resourceFolder.isEmpty())
        resourceFolder = userFolder;

    // With PUBLIC set to "/pub" this gives "/pub/Documents/Tavrin". Without that variable
    // resolvePath() fails and the field stays empty.
    if (globalSettingsFolder.isEmpty()) {
        QString folder = kDefaultGlobalSettingsFolder + kProductFolder;
        if (resolvePath(folder)) {
            globalSettingsFolder = folder;
        } else {
            qDebug() << "Error, unable to resolve default global settings path";
            qDebug().noquote() << "for %PUBLIC%/Documents, result is:" << folder;
        }
    }
    // An empty value has to stay empty: withSeparator() would turn it into a lone separator, which
    // is the root folder.
    if (!globalSettingsFolder.isEmpty())
        globalSettingsFolder = withSeparator(globalSettingsFolder);

    QDir().mkpath(resourceFolder);
    QDir().mkpath(resourceFolder + kResourceBankFolder);
    QDir().mkpath(resourceFolder + kResourceBankFolder + QDir::separator() + kUserBankFolder);
}

// Takes one prefix and folder from each line. A value that is empty or cannot be resolved ends the
// reading, and the entries before it stay in force. A resource or settings folder that is missing
// or not writable is merely passed over, and the lines after it still count.
void Settings::readLocationsFile()
{
    const QString path = ProgramFolders::data() + QLatin1Char('/') + kLocationsFileName;
    QFile file(path);
    if (!file.exists()) {
        qDebug().noquote() << "Info: custom path file don't exists at:" << path;
        return;
    }
    if (file.size() == 0) {
        qDebug().noquote() << "Info: custom path file is empty at:" << path;
        return;
    }
    // Checked before the file is opened, so an oversized one is not read into memory at all.
    if (file.size() > kLocationsFileMaximumSize) {
        qDebug() << "Info: custom path file is to large (2KB), skipping.";
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Error opening custom file.";
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (text.isEmpty())
        return;

    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &rawLine : lines) {
        // Drops the carriage return of a Windows line end and the spaces at both ends, and makes
        // one space of each inner run. The prefixes must match exactly, so "Set=/x" and "set = /x"
        // are ignored.
        const QString line = rawLine.simplified();

        if (line.startsWith(kResourcePrefix)) {
            QString value = line.mid(kResourcePrefix.size());
            if (value.isEmpty() || !resolvePath(value)) {
                qDebug().noquote() << "Resource path empty or path resolver error for:" << value;
                return;
            }
            if (!QFileInfo::exists(value)) {
                qDebug() << "Error, resource path don't exists, using default.";
            } else if (!isWritableFolder(value)) {
                qDebug() << "Error, resource path not writable, using default.";
            } else {
                resourceFolder = withSeparator(value);
                qDebug().noquote() << "Resource path:" << value;
            }
        } else if (line.startsWith(kSettingsPrefix)) {
            QString value = line.mid(kSettingsPrefix.size());
            if (value.isEmpty() || !resolvePath(value)) {
                qDebug().noquote() << "Settings path empty or path resolver error for:" << value;
                return;
            }
            if (!QFileInfo::exists(value)) {
                qDebug() << "Error, settings path don't exists, using default.";
            } else if (!isWritableFolder(value)) {
                qDebug() << "Error, settings path not writable, using default.";
            } else {
                settingsFolder = withSeparator(value);
                // A writable folder is not enough: a read-only settings file already in it could
                // not be written.
                const QFileInfo settingsFile(settingsFolder + kSettingsFileName);
                if (settingsFile.exists() && !settingsFile.isWritable()) {
                    qDebug().noquote()
                            << "Error, settings file exist but not writable:" << settingsFolder
                            << settingsFile.filePath();
                    // Emptied so that initPaths() puts userFolder here; this also drops a folder
                    // accepted from an earlier settings line.
                    settingsFolder.clear();
                } else {
                    qDebug().noquote() << "Settings path set to:" << settingsFolder;
                }
            }
        } else if (line.startsWith(kDocumentPrefix)) {
            QString value = line.mid(kDocumentPrefix.size());
            if (value.isEmpty() || !resolvePath(value)) {
                qDebug().noquote() << "Document path empty or path resolver error for:" << value;
                return;
            }
            // Unlike the resource and settings folders, a missing document folder is created. If
            // that fails, the writability test below turns the entry down, since a missing folder
            // is not writable.
            if (!QFileInfo::exists(value)) {
                qDebug().noquote() << "Info, save document path don't exists, creating:" << value;
                if (!QDir().mkpath(value))
                    qDebug() << "Error, unable to create document directory.";
            }
            if (isWritableFolder(value)) {
                saveFolder = withSeparator(value);
                qDebug().noquote() << "Settings save document path to:" << saveFolder;
            } else {
                qDebug() << "Error, save document path not writable, using default.";
            }
        } else if (line.startsWith(kGlobalSettingsPrefix)) {
            QString value = line.mid(kGlobalSettingsPrefix.size());
            if (value.isEmpty() || !resolvePath(value)) {
                qDebug().noquote()
                        << "Global settings path empty or path resolver error for:" << value;
                return;
            }
            value = withSeparator(value);
            const QString globalFile = value + kGlobalSettingsFileName;
            // A missing file only warns; the folder is used all the same.
            if (!QFileInfo::exists(globalFile)) {
                const QString message
                        = QStringLiteral(
                                  "Warning, global settings path set but globalsettings.data "
                                  "file is missing in: %1")
                                  .arg(globalFile);
                qDebug().noquote() << message;
                startupMessages.append(message);
            }
            globalSettingsFolder = value;
            qDebug().noquote() << "Global settings path set to:" << globalSettingsFolder;
        }
    }
}

// Replaces each %NAME% in the path by that environment variable, editing the argument. On failure
// the path may be left partly replaced, so it is then fit only for a message. With HOME as
// "/home/u", "%HOME%/x" has its signs at 0 and 5 and becomes "/home/u/x".
bool Settings::resolvePath(QString &path)
{
    if (path.isEmpty())
        return false;
    if (!path.contains(QLatin1Char('%')))
        return true;

    qDebug().noquote() << "Resolving path:" << path;
    int replacements = 0;
    for (;;) {
        const int start = path.indexOf(QLatin1Char('%'));
        const int end = path.indexOf(QLatin1Char('%'), start + 1);
        // A lone percent sign, as in "50%", has no partner and fails the path.
        if (end < 0) {
            qDebug() << "Error, unable to find end index.";
            return false;
        }
        const QString name = path.mid(start + 1, end - start - 1);
        const QByteArray variable = name.toLocal8Bit();
        // Two signs in a row give an empty name and fail too, so a literal percent sign cannot be
        // written in a path.
        if (name.isEmpty() || !qEnvironmentVariableIsSet(variable.constData())) {
            qDebug().noquote() << "Env variable" << name << "not set, fall back...";
            return false;
        }
        // The next search starts again at the front of the new text, so variables inside a value
        // are replaced as well.
        path.replace(start, end - start + 1, QString::fromUtf8(qgetenv(variable.constData())));
        if (!path.contains(QLatin1Char('%'))) {
            qDebug().noquote() << "Resolved path:" << path;
            return true;
        }
        if (++replacements > kResolveGuard) {
            qDebug() << "Guard triggered on resolving path...";
            return false;
        }
    }
}

QString Settings::tempPath()
{
    if (tempFolder.isEmpty())
        tempFolder = resolveTempPath();
    if (!QFileInfo::exists(tempFolder)) {
        // Something removed the folder while the program ran: make it again, private again.
        if (QDir().mkdir(tempFolder)) {
            // mkdir() leaves the rights to the process's defaults, so group and others are shut
            // out here.
            QFile::setPermissions(tempFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner);
            m_ownsTempFolder = true;
            StaleTempFolders::markOwner(tempFolder);
        } else {
            qDebug() << "Error: unable to create temp directory.";
        }
    }
    return tempFolder;
}

QString Settings::resolveTempPath()
{
    QString base = PlatformFolders::tempFolder();
    if (!QFileInfo::exists(base)) {
        qDebug().noquote() << "Info: temp directory don't exists." << base;
        base = plainFolder(userFolder);
        if (!QFileInfo::exists(base))
            base = plainFolder(commonDataPath());
    }

    // A fresh owner-only folder each run, so no other user can plant files in it.
    const QString name = QGuiApplication::applicationDisplayName() + kTempFolderSuffix;
    // The name must keep its last dash followed by a fixed count of random characters:
    // StaleTempFolders compares the part up to that dash and the total length to recognise the
    // folders of other runs.
    m_tempDir = std::make_unique<QTemporaryDir>(base + QLatin1Char('/') + name
                                                + QStringLiteral("-XXXXXX"));
    // Destroying m_tempDir must not delete the folder; removeTempFolder() does that after its own
    // checks.
    m_tempDir->setAutoRemove(false);
    QString folder;
    if (m_tempDir->isValid()) {
        folder = m_tempDir->path();
        m_ownsTempFolder = true;
        // A run that never reaches its normal end leaves the folder; the owner record lets a
        // later start remove it.
        StaleTempFolders::markOwner(folder);
    } else {
        qDebug() << "Unable to create application temp directory.";
        m_tempDir.reset();
        // The fallback is a shared folder that may hold other files. Not owning it keeps
        // removeTempFolder() from wiping it.
        m_ownsTempFolder = false;
        folder = base;
    }
    qDebug().noquote() << "Using temp dir:" << folder;
    return folder;
}

QString Settings::commonDataPath() const
{
    const QString folder = PlatformFolders::programDataFolder();
    if (folder.isEmpty()) {
        qDebug() << "Error: unable to find common path!";
        return QString();
    }
    return withSeparator(QDir::toNativeSeparators(folder)) + kProductFolder + QDir::separator();
}

// A second call does nothing, as the ownership flag is cleared at the end. tempFolder keeps its
// path, so a later tempPath() makes the folder anew.
void Settings::removeTempFolder()
{
    if (tempFolder.isEmpty() || !m_ownsTempFolder)
        return;
    const QString canonical = QFileInfo(tempFolder).canonicalFilePath();
    const QString systemTemp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    // Canonical paths see through links and different spellings, so the system's temporary folder
    // itself is not removed. An empty one means that the folder no longer exists.
    if (!canonical.isEmpty() && canonical != systemTemp)
        QDir(tempFolder).removeRecursively();
    m_tempDir.reset();
    m_ownsTempFolder = false;
}

// Returns whole megabytes, rounded down, or -1 when the space cannot be read: 52428799 bytes, one
// short of 50 MB, give 49. An empty path stands for tempFolder, which is not created here.
qint64 Settings::freeTempSpaceMb(const QString &path) const
{
    const QString folder = path.isEmpty() ? tempFolder : path;
    const qint64 bytes = DiskUtils::freeSpace(folder);
    return bytes < 0 ? -1 : bytes / 1024 / 1024;
}

bool Settings::hasEnoughTempSpace(const QString &path) const
{
    return isEnoughTempSpace(freeTempSpaceMb(path));
}

// A negative count means unknown and passes, so a failed query is not taken for a full disk.
// Otherwise 49 is too little and 50 is enough.
bool Settings::isEnoughTempSpace(qint64 freeMb)
{
    return freeMb < 0 || freeMb > kMinimumTempSpaceMb;
}
