#ifndef SETTINGS_H
#define SETTINGS_H

#include "records/pagebackground.h"
#include "records/toolselection.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <qwindowdefs.h>

#include <array>
#include <memory>

class NetworkProxyHandler;
class QLocale;
class QScreen;
class QSettings;
class QTemporaryDir;
class QTranslator;
class QWidget;

// One row of the pen-tool table: the default width and colour of one freehand pen and the
// settings keys they are stored under.
struct PenToolSettings
{
    int tool = 0;
    QString name;
    QString sizeKey;
    QString colorKey;
    QPen pen;
};

// Every option of the program, its folders and its settings files. It is also the hub
// through which menus, the settings window and command-line actions ask the main window
// for document commands, so that a sender needs nothing but Settings.
class Settings : public QObject
{
    Q_OBJECT
public:
    // Stored as a number; the on-screen keyboard gives the values their meaning.
    enum KeyboardMode : quint8 { DEFAULT = 0, ALWYAS_SHOW = 1, NEVER_SHOW = 2 };
    Q_ENUM(KeyboardMode)

    static Settings *instance();
    // The name the program gives itself to remote viewers.
    static QString productName() { return QStringLiteral("Tavrin"); }
    static Settings *getInstance() { return instance(); }

    // The program uses instance() alone. A separate object reads the files afresh, which
    // tests use to start over with other files or another environment.
    Settings();
    ~Settings() override;

    // Files.
    void saveSettings();
    void updateProxy();

    // Folders; each ends with a separator except the temporary folder.
    QString settingsPath() const { return settingsFolder; }
    QString savePath() const { return saveFolder; }
    QString resourcePath() const { return resourceFolder; }
    // Folder of an administrator's globalsettings.data; empty when none is configured.
    QString globalSettingsPath() const { return globalSettingsFolder; }
    QString tempPath();
    void removeTempFolder();
    QString commonDataPath() const;
    // Free megabytes of the folder (the temporary folder when empty); -1 when unknown.
    qint64 freeTempSpaceMb(const QString &path = QString()) const;
    bool hasEnoughTempSpace(const QString &path = QString()) const;
    // Whether that many free megabytes in the temporary folder are enough to work; an unknown
    // amount (negative) is no reason to warn or refuse.
    static bool isEnoughTempSpace(qint64 freeMb);
    // Replaces every %NAME% by the environment variable NAME; false when a variable is
    // missing or the path is empty. The path keeps the replacements made so far.
    static bool resolvePath(QString &path);

    // Version and build information.
    QString installedVersion();
    static QString internalVersion();
    static QString buildNumber();
    static QString buildDate();
    static QString buildTime();

    // File formats and dialog filters (extensions without the dot, in lower case).
    QStringList readableImageFormats();
    static QStringList writableImageFormats();
    static QStringList videoFormats();
    static QStringList soundFormats();
    static QStringList webFormats();
    static QStringList textDocumentFormats();
    static QStringList flashFormats();
    static QStringList officeFormats();
    static QStringList documentFormats();
    static QStringList galleryFormats();
    QStringList supportedFormats();
    static QString makeFileFilter(const QString &title, const QStringList &extensions);
    static QString officeFileFilter();
    static QString mediaFileFilter(bool video);
    static QString saveImageFileFilter();
    static QString exportFileFilter(const QStringList &extraExtensions, bool sorted);
    static QString openDocumentFilters();
    static QString saveDocumentFilters();
    QString fileFormatIcon(const QString &extension) const;
    bool isSupportedFile(const QString &path);
    bool isImageFile(const QString &path);
    static bool isPngFile(const QString &fileName);

    // Interface language.
    void installTranslator();
    void initLanguageFromSystem();
    // The Language index for a locale: 0 (English) for languages without a translation.
    static int languageForLocale(const QLocale &locale);

    // The screen that shows the main window, and its resolution.
    QScreen *currentScreen() const;
    int currentScreenNumber() const;
    QRect currentScreenGeometry() const;
    QRect currentScreenAvailableGeometry() const;
    void setCurrentScreenDpi(double dpi);
    double currentScreenDpi();

    // Pen-tool table; a tool without a row gets an empty one.
    PenToolSettings &penToolSettings(int tool);
    PenToolSettings &currentPenToolSettings(int tool);

    // Language and speech.
    int Language = 0;
    int SpeechRate = 3;
    QString SpeechVoice;
    // Qt speech engine that reads aloud; empty for Qt's default engine.
    QString speechEngine;
    QString hrLanguage;

    // Drawing defaults.
    int settingPenTransparency = 10;
    int settingPenStyle = 0;
    QColor fillColor = Qt::black;
    QColor textColor = Qt::black;
    QFont defaultFont;
    bool linedToolColors = true;
    bool fillToolFillItems = false;
    bool hasDefaultBg = false;
    PageBackground defaultBackground;
    QVariantList customMaterialSettings;
    bool usePenCache = true;
    bool optimizeDrawingCache = true;

    // Teaching instruments.
    int settingRulerUnit = 2;
    int settingTriangleUnit = 2;
    int settingProtectorUnit = 0;

    // Custom tools.
    QList<QPixmap> customToolsPixmap;
    QStringList customToolsName;
    QStringList customToolsDescription;

    // Documents, folders and saving.
    QString defaultSavePath;
    QString _lastSavePath;
    QString _lastLoadPath;
    // The folder each kind of file picker last chose from ("pictures", "links", "exports").
    QVariantMap lastPickerFolders;
    QVariantList favoritePaths;
    bool autoSaveFile = true;
    int autoSaveInterval = 15;
    QString autoSaveFilePath;
    QString autoSaveLastFilePath;
    QByteArray saveDialogState;
    bool systemSaveDialog = true;
    bool surpassSaveNotification = false;
    bool disableFileWatcher = true;
    QString libreOfficePath;
    quint8 undoLimit = 64;
    bool debugUndo = false;

    // Window and interface.
    bool classicMode = false;
    bool startWindowed = false;
    bool startInDesktopMode = false;
    QByteArray mainWindowGeometry;
    QByteArray resourceDialogSplitter;
    bool modernButtonsDescription = true;
    bool modernModeSideDocks = true;
    int modernMenuPos = 0;
    bool autoHideModernToolDialogs = true;
    bool useGestures = false;
    double uiScale = 1.0;
    double sceneZoomFactor = 1.0;
    int defaultScreen = 0;
    KeyboardMode keyboardMode = DEFAULT;
    // The system's on-screen keyboard program with its arguments; empty: the built-in one.
    QString onScreenKeyboardProgram = QStringLiteral("onboard");
    QString themeXml;
    int oneTouchToolItemSize = -1;
    uint splitScreenViewMode = 0;
    bool isVisibleCollectionRemoteRBEntry = true;
    bool singleAppInstance = false;

    // Updates and resource libraries.
    bool autoUpdate = false;
    QString appVersionUrl;
    QString appBinaryUrl;
    bool readyToUpdate = false;
    QString qorvLibraryDate;
    QString qorvLibraryVersion;
    QString qorvLibraryDetails;

    // Foreign formats, media and OCR.
    bool scaleContentForSmart = false;
    double scalePrometheanThm = 2.0;
    bool autoAddRecordings = true;
    double screenCameraFPS = 24.0;
    // The screen recorder's encoder: a program name looked up on PATH, or a path to one.
    QString screenRecorderEncoder = QStringLiteral("ffmpeg");
    int imageOcrFitType = -1;
    // The host that serves the OCR language data (HTTPS; plain HTTP only on this machine).
    QString ocrLanguageHost = QStringLiteral("https://raw.githubusercontent.com");

    // Network and cloud. The proxy password lives in the system keyring, not in the file.
    QString proxyAddress;
    QString proxyPort;
    QString proxyUserName;
    QString proxyPassword;
    bool dropboxAutoLogin = false;
    QString dropboxSavePath;
    bool dbOverwriteFile = false;
    // Hosts of the online collections, each a host name with an optional ":port"; read from the
    // file when there and never written back.
    QString smartExchangeHost = QStringLiteral("exchange.smarttech.com");
    QString classFlowStoreHost = QStringLiteral("store.classflow.com");
    QString classFlowMarketplaceHost = QStringLiteral("marketplace.classflow.com");
    QString classFlowWebHost = QStringLiteral("classflow.com");
    // The account of the ClassFlow web sign-in; read only, never written, shown or logged.
    QString classFlowAccount;
    QString classFlowPassword;
    // The Dropbox service: hosts as above, and the program's application key and secret, read
    // from the file when there and never written back or logged.
    QString dropboxApiHost = QStringLiteral("api.dropbox.com");
    QString dropboxContentHost = QStringLiteral("api-content.dropbox.com");
    QString dropboxWebHost = QStringLiteral("www.dropbox.com");
    QString dropboxAppKey = QStringLiteral("tavrin7k2q9dx4m");
    QString dropboxAppSecret = QStringLiteral("w8p3zr6hc1ny5je");
    // The Google Drive service: the consent page's host, the host of the token and Drive
    // interfaces, and the program's OAuth client; read only, never written back or logged.
    QString googleAccountsHost = QStringLiteral("accounts.google.com");
    QString googleApiHost = QStringLiteral("www.googleapis.com");
    QString googleClientId = QStringLiteral(
            "731604829175-t4vr1nq8w2k6m3p9x5z7c1b0d4f6h8j2.apps.googleusercontent.com");
    QString googleClientSecret = QStringLiteral("Tv7rQw2NkP9xLm4ZbC6yHd3s");

    // Classroom and remote viewer (group "Nelvora" in the file, except the viewer ports).
    quint16 classRoomHeartbeatInterval = 2000;
    quint16 studentHeartbeatInterval = 2400;
    quint8 maxNumberOfPeers = 40;
    quint16 udpPort = 63000;
    quint16 tcpPort = 63001;
    quint16 teamPort = 63003;
    QString defaultStudentName;
    QString defaultTeacherName;
    QString lastVoteFilePath;
    quint16 maxVoteTimeout = 7200;
    bool disableNelvWarnings = false;
    quint16 orvixViewerTcpPort = 63009;
    quint16 orvixViewerWSPort = 63010;
    // Web pages whose origin may drive the board over the remote control's web socket.
    QStringList orvixViewerAllowedOrigins;

    // Values other parts read but that are never stored.
    double scaleChangeFactor = 1.0;
    // While a new interface scale waits for the teacher's confirmation, the settings file
    // keeps the scale confirmed last, so that a crash in the count-down cannot keep a scale
    // that made the program unusable; 0 when no scale waits.
    double confirmedUiScale = 0.0;
    std::array<int, 12> scaledSizes;
    int penWidthMinimum = 2;
    int penWidthMaximum = 50;
    int jpegQualityLow = 40;
    int jpegQualityHigh = 80;
    double selectionOpacity = 0.8;
    int textWidthMargin = 10;
    QString themeName;
    QString clipArtIndexUrl;
    // Angle snapping of the selection frame's rotation; the selection toggles it.
    bool rotationSnap = true;

    // Pen-tool table: the stored defaults and the working copy the classic menu changes.
    QMap<int, PenToolSettings> penTools;
    QMap<int, PenToolSettings> currentPenTools;

    // Run-time values.
    std::unique_ptr<QSettings> settingsStore;
    QString settingsFilePath;
    QStringList startupMessages;
    QWidget *mainWindow = nullptr;
    bool desktopModeActive = false;
    WId mainWindowId = 0;
    int currentDocumentMode = -1;
    QMap<QString, QString> saveParameters;
    bool paintingUiBlocked = false;
    std::unique_ptr<NetworkProxyHandler> proxyHandler;
    bool proxyFromCommandLine = false;
    QMap<QString, QString> fileFormatIcons;

signals:
    void settings();
    void newDocument();
    void open();
    void pageExportAsImage();
    void insertFile(QString filePath, bool clearDocument, bool appendFile);
    void save();
    void quickSave();
    void saveAsPdf();
    void saveAsPicture();
    void saveAsPptx();
    void printCurrent(bool onlyCurrent = true);
    void print(bool onlyCurrent = false);
    void switchToDesktopMode();
    void switchToAppMode();
    void defaulColorsChanged(bool strokeColorChanged, bool fillColorChanged);
    void updateCurrentPageBackground();
    void switchToFullscreenMode();
    void defaultPenSizeChanged();
    void defaultPenSizeChanged(ToolSelection::Tools tool);
    void autoSaveChanged(bool enabled);
    void menuColorToolTypeChanged();
    void scaleUpdateRequest();
    void modernMenuButtonsDescriptionChanged();
    // The teacher's own programs (customToolsName and its two companion lists) were changed
    // and stored.
    void customToolsChanged();
    void updateDefaultBackground(bool store);
    void modernMenuPosChanged();
    void sceneZoomFactoryChanged(double newZoom);
    void updateCollectionRemoteRBVisibility();

public slots:
    void desktopMode();
    void appMode();
    void fulscreenMode();

private:
    // The two file names both halves of the class need: where the settings are stored, and
    // where they are read from.
    static const QString kSettingsFileName;
    static const QString kGlobalSettingsFileName;

    void initDefaults();
    void loadSettings();
    void readGlobalSettings(const QString &path);
    void applyGlobalOption(QSettings &store, const QString &key, bool &option);
    void checkSettingsFilePermissions();
    void applyRunModeMarkers();
    void initPenTools();
    void updateScaledSizes();
    void readProxyPassword();
    void writeProxyPassword();

    void initPaths();
    void readLocationsFile();
    QString resolveTempPath();

    void readVersionFile();
    void initFileFormatIcons();
    void loadTranslators();

    QString userFolder;
    QString settingsFolder;
    QString saveFolder;
    QString resourceFolder;
    QString tempFolder;
    QString globalSettingsFolder;
    QString versionText;
    double _currentDpi = 0;
    // The screen fallback is logged once while it lasts, not on every look-up.
    mutable bool m_screenFallbackLogged = false;

    // The private temporary folder, when this program made it (only that one is removed).
    std::unique_ptr<QTemporaryDir> m_tempDir;
    bool m_ownsTempFolder = false;
    QStringList m_readableImageFormats;
    QList<QTranslator *> translators; // en, pl, fr, de, nl, ar
    // The proxy password as the keyring last held it, so a save touches the keyring only
    // when the password changed.
    QString m_storedProxyPassword;
};

#endif // SETTINGS_H
