/*
 * Builds the program's settings when the object is created and answers questions about its
 * version. Construction first gives options their defaults and works out the folders. It then
 * takes values from the user's settings file, or from the system language and run-mode markers
 * when there is none, then from an administrator's file if one exists, and finally installs the
 * translation. The proxy choice and the mode switches can also be triggered later; the mode
 * switches only announce the change by signal.
 */
#include "settings.h"

#include "networkproxyhandler.h"
#include "programfolders.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTime>
#include <QTranslator>

// These strings are initialised at program start, in no fixed order relative to other source
// files, so a Settings object must not be created from another file's static initialiser.
const QString Settings::kSettingsFileName = QStringLiteral("settings.data");
const QString Settings::kGlobalSettingsFileName = QStringLiteral("globalsettings.data");

namespace {
const QString kVersionFileName = QStringLiteral("version");
const QString kRunModernModeMarker = QStringLiteral("runModernMode");
const QString kRunClassicModeMarker = QStringLiteral("runClassicMode");
const QString kDefaultThemeXml = QStringLiteral(":/theme/theme/theme.xml");
const QString kThemeName = QStringLiteral("theme");
const QString kDefaultFontFamily = QStringLiteral("Arial");
// The host is this program's own; only the paths are fixed by the update service.
const QString kUpdateHost = QStringLiteral("https://updates.tavrin.example");
const QString kAppVersionPath = QStringLiteral("/updates/nelvora_updates2.xml");
const QString kClipArtIndexPath = QStringLiteral("/updates/QorvClipart/qorvclipindex.xml");
constexpr int kCustomMaterialSwitches = 7;
// Upper bound in bytes for the first line of the version file, line break included.
constexpr int kVersionLineLimit = 16;
} // namespace

// Created on first use and never deleted, so it stays usable while other objects are torn down at
// exit. Nothing that the constructor runs may call this, because the static would still be under
// construction.
Settings *Settings::instance()
{
    static Settings *settings = new Settings();
    return settings;
}

Settings::Settings()
    : QObject(nullptr)
{
    scaledSizes.fill(-1);
    initDefaults();

    if (QFileInfo::exists(settingsFilePath)) {
        checkSettingsFilePermissions();
        loadSettings();
    } else {
        initLanguageFromSystem();
        applyRunModeMarkers();
    }

    // Read after the user's own values, so whatever this file assigns replaces them. A folder
    // without the file is only logged.
    if (!globalSettingsFolder.isEmpty()) {
        const QString path = globalSettingsFolder + kGlobalSettingsFileName;
        if (QFileInfo::exists(path)) {
            qDebug().noquote() << "Reading global settings from:" << path;
            readGlobalSettings(path);
        } else {
            qDebug().noquote()
                    << "Info, global settings paht set but globalsettings.data file is missing in:"
                    << path;
        }
    }

    // Comes last because the steps above may still change the language.
    installTranslator();
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full definitions.
Settings::~Settings() = default;

void Settings::initDefaults()
{
    defaultFont = QFont(kDefaultFontFamily);
    customMaterialSettings.clear();
    for (int i = 0; i < kCustomMaterialSwitches; ++i)
        customMaterialSettings.append(true);
    themeXml = kDefaultThemeXml;
    themeName = kThemeName;
    appVersionUrl = kUpdateHost + kAppVersionPath;
    clipArtIndexUrl = kUpdateHost + kClipArtIndexPath;
    updateScaledSizes();

    // The folders are empty until this has run, and everything below that is built from them would
    // otherwise get a bare relative name.
    initPaths();
    settingsFilePath = settingsFolder + kSettingsFileName;
    settingsStore = std::make_unique<QSettings>(settingsFilePath, QSettings::IniFormat);

    defaultSavePath = saveFolder;
    _lastSavePath = saveFolder;
    _lastLoadPath = saveFolder;
    lastVoteFilePath = saveFolder;
    dropboxSavePath = resourceFolder + QStringLiteral("ResourceBank") + QDir::separator()
                      + QStringLiteral("UserBank") + QDir::separator();
    defaultStudentName = tr("Example Student");
    defaultTeacherName = QString();

    initPenTools();
    // Dropping the handler makes updateProxy() create a new one. No proxy address has been loaded
    // at this point, so the system's proxies are consulted.
    proxyHandler.reset();
    updateProxy();
    initFileFormatIcons();
    loadTranslators();
}

void Settings::updateScaledSizes()
{
    // One base size per slot of scaledSizes, in the same order, so both arrays must keep the same
    // length. The result is cut, not rounded: 17 at scale 1.5 gives 25.
    static constexpr std::array<int, 12> baseSizes
            = {17, 17, 32, 32, 58, 32, 48, 48, 20, 20, 20, 20};
    scaleChangeFactor = uiScale;
    for (size_t i = 0; i < baseSizes.size(); ++i)
        scaledSizes[i] = int(baseSizes[i] * uiScale);
}

// Problems found here never stop the start: they are logged and collected in startupMessages, and
// the constructor goes on to load the file.
void Settings::checkSettingsFilePermissions()
{
    const QFileDevice::Permissions permissions = QFile::permissions(settingsFilePath);
    const QString fileName = settingsStore->fileName();

    if (!(permissions & QFileDevice::ReadOwner)) {
        const QString message
                = QStringLiteral("Info: no read permission for setting file at: %1").arg(fileName);
        qDebug().noquote() << message;
        startupMessages.append(message);
    }

    if (permissions & QFileDevice::WriteOwner) {
        // The owner's write bit alone does not prove that QSettings can write, so the store is
        // asked as well.
        if (!settingsStore->isWritable()) {
            const QString message
                    = QStringLiteral("Info: settings file is not writable at: ") + fileName;
            qDebug().noquote() << message;
            startupMessages.append(message);
        }
    } else if (QFile::setPermissions(settingsFilePath, permissions | QFileDevice::WriteOwner)) {
        qDebug() << "Info: changing settings permission to RW.";
    } else {
        const QString message
                = QStringLiteral("Info: unable to change settings permission to RW.") + fileName;
        qDebug().noquote() << message;
        startupMessages.append(message);
    }
}

// Each marker is an empty request for one start: it sets the mode and is then deleted. If both
// exist, classic mode wins because it is checked second.
void Settings::applyRunModeMarkers()
{
    const QString modernMarker = settingsFolder + kRunModernModeMarker;
    if (QFileInfo::exists(modernMarker)) {
        classicMode = false;
        if (!QFile::remove(modernMarker))
            qDebug() << "Settings: error unable to delete run mode file.";
    }
    const QString classicMarker = settingsFolder + kRunClassicModeMarker;
    if (QFileInfo::exists(classicMarker)) {
        classicMode = true;
        if (!QFile::remove(classicMarker))
            qDebug() << "Settings: error unable to delete run mode file.";
    }
}

void Settings::updateProxy()
{
    if (!proxyHandler)
        proxyHandler = std::make_unique<NetworkProxyHandler>(true, this);

    // The address decides: without it, port, user and password are ignored. A port that is no
    // number or exceeds 65535 becomes 0 through toUShort().
    if (!proxyAddress.isEmpty()) {
        // A proxy of the default type would make the managers ask the application's
        // proxy factory instead, so the configured host would never be used.
        QNetworkProxy configured(QNetworkProxy::HttpProxy);
        configured.setHostName(proxyAddress);
        if (!proxyPort.isEmpty())
            configured.setPort(proxyPort.toUShort());
        if (!proxyUserName.isEmpty())
            configured.setUser(proxyUserName);
        if (!proxyPassword.isEmpty())
            configured.setPassword(proxyPassword);
        proxyHandler->proxy = configured;
        return;
    }

    const QList<QNetworkProxy> systemProxies = NetworkProxyHandler::systemProxies();
    for (const QNetworkProxy &entry : systemProxies) {
        // Entries of other types, such as SOCKS, are passed over.
        switch (entry.type()) {
        case QNetworkProxy::DefaultProxy:
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            qDebug().noquote() << "Applicable system proxy detected: " + entry.hostName();
            proxyHandler->proxy = entry;
            break;
        default:
            break;
        }
    }
}

void Settings::desktopMode()
{
    // Set before the signal, so directly connected slots already see the new mode.
    desktopModeActive = true;
    emit switchToDesktopMode();
}

void Settings::appMode()
{
    desktopModeActive = false;
    emit switchToAppMode();
}

void Settings::fulscreenMode()
{
    emit switchToFullscreenMode();
}

// Reads the file on the first call and keeps the text; an empty text means not read yet.
QString Settings::installedVersion()
{
    if (versionText.isEmpty())
        readVersionFile();
    return versionText;
}

void Settings::readVersionFile()
{
    QFile file(ProgramFolders::data() + QLatin1Char('/') + kVersionFileName);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QString line = QString::fromUtf8(file.readLine(kVersionLineLimit)).simplified();
        if (!line.isEmpty()) {
            versionText = line;
            return;
        }
    }
    // Reached when the file is missing, cannot be opened or starts with a blank line.
    versionText = QCoreApplication::applicationVersion();
}

// Joins version and build with a dot, so "1.2" and "34" give "1.2.34"; without a build number no
// dot is added.
QString Settings::internalVersion()
{
    const QString build = buildNumber();
    return build.isEmpty() ? QStringLiteral(TAVRIN_VERSION)
                           : QStringLiteral(TAVRIN_VERSION) + QLatin1Char('.') + build;
}

QString Settings::buildNumber()
{
    return QStringLiteral(TAVRIN_BUILD_NUMBER);
}

QString Settings::buildDate()
{
    // The compiler pads a one-digit day with a second space, which simplified() removes so that
    // the "d" pattern matches: "Jan  5 2024" ends as "2024-01-05". The C locale is needed because
    // the month name is English on every system.
    const QString text = QString::fromLatin1(__DATE__).simplified();
    return QLocale::c()
            .toDate(text, QStringLiteral("MMM d yyyy"))
            .toString(QStringLiteral("yyyy-MM-dd"));
}

QString Settings::buildTime()
{
    // Drops the seconds: "14:05:09" becomes "14:05".
    return QTime::fromString(QString::fromLatin1(__TIME__), QStringLiteral("hh:mm:ss"))
            .toString(QStringLiteral("hh:mm"));
}

#include "moc_settings.cpp"
