// Reading and writing settings.data, and the administrator's global overrides.
#include "settings.h"

#include "secretstore.h"

#include <QBuffer>
#include <QDebug>
#include <QSettings>

namespace {
// These texts are the names under which values live in the store, and loadSettings and
// saveSettings share them. Changing one orphans the value already on a user's disk: the next load
// finds nothing under the new name and takes the default, while the old entry stays behind. The
// strings are built during static initialisation, so loadSettings must not be called from the
// constructor of a static object in another source file.
const QString kLanguage = QStringLiteral("Language");
const QString kSpeechRate = QStringLiteral("SpeechRate");
const QString kSpeechVoice = QStringLiteral("SpeechVoice");
const QString kSpeechEngine = QStringLiteral("speechEngine");
const QString kCustomToolsPixmap = QStringLiteral("customToolsPixmap");
const QString kCustomToolsName = QStringLiteral("customToolsName");
const QString kCustomToolsDescription = QStringLiteral("customToolsDescription");
const QString kCustomMaterialSettings = QStringLiteral("customMaterialSettings");
const QString kSettingPenTransparency = QStringLiteral("settingPenTransparency");
const QString kSettingPenStyle = QStringLiteral("settingPenStyle");
const QString kSettingRulerUnit = QStringLiteral("settingRulerUnit");
const QString kSettingTriangleUnit = QStringLiteral("settingTriangleUnit");
const QString kSettingProtectorUnit = QStringLiteral("settingProtectorUnit");
const QString kFavoritePaths = QStringLiteral("favoritePaths");
const QString kLibreOfficePath = QStringLiteral("libreOfficePath");
const QString kThemeXml = QStringLiteral("themeXml");
const QString kIgnoreLastSavePathOnRestart = QStringLiteral("ignoreLastSavePathOnRestart");
const QString kAutoUpdate = QStringLiteral("autoUpdate");
const QString kAutoSaveFile = QStringLiteral("autoSaveFile");
const QString kAutoSaveFilePath = QStringLiteral("autoSaveFilePath");
const QString kAutoSaveLastFilePath = QStringLiteral("autoSaveLastFilePath");
const QString kAutoSaveInterval = QStringLiteral("autoSaveInterval");
const QString kDefaultSavePath = QStringLiteral("defaultSavePath");
const QString kClassicMode = QStringLiteral("classicMode");
const QString kFillColor = QStringLiteral("fillColor");
const QString kTextColor = QStringLiteral("textColor");
const QString kDefaultFont = QStringLiteral("defaultFont");
const QString kStartWindowed = QStringLiteral("startWindowed");
const QString kMainWindowGeometry = QStringLiteral("mainWindowGeometry");
const QString kResourceDialogSplitter = QStringLiteral("resourceDialogSplitter");
const QString kUndoLimit = QStringLiteral("undoLimit");
const QString kModernButtonsDescription = QStringLiteral("modernButtonsDescription");
// The part before the slash is a QSettings group, so in an INI file these keys stand in a
// [Nelvora] section. Dropping the prefix would make a different key and lose the stored value. The
// orvixViewer keys further down have no group although their defaults depend on the UDP port
// stored in this one.
const QString kClassRoomHeartbeatInterval = QStringLiteral("Nelvora/classRoomHeartbeatInterval");
const QString kStudentHeartbeatInterval = QStringLiteral("Nelvora/studentHeartbeatInterval");
const QString kMaxNumberOfPeers = QStringLiteral("Nelvora/maxNumberOfPeers");
const QString kUdpPort = QStringLiteral("Nelvora/udpPort");
const QString kTcpPort = QStringLiteral("Nelvora/tcpPort");
const QString kTeamPort = QStringLiteral("Nelvora/teamPort");
const QString kOrvixViewerTcpPort = QStringLiteral("orvixViewerTcpPort");
const QString kOrvixViewerWSPort = QStringLiteral("orvixViewerWSPort");
const QString kOrvixViewerAllowedOrigins = QStringLiteral("orvixViewerAllowedOrigins");
const QString kDefaultStudentName = QStringLiteral("Nelvora/defaultStudentName");
const QString kDefaultTeacherName = QStringLiteral("Nelvora/defaultTeacherName");
const QString kLastVoteFilePath = QStringLiteral("Nelvora/lastVoteFilePath");
const QString kMaxVoteTimeout = QStringLiteral("Nelvora/maxVoteTimeout");
const QString kLastSavePath = QStringLiteral("_lastSavePath");
const QString kLastLoadPath = QStringLiteral("_lastLoadPath");
const QString kLastPickerFolders = QStringLiteral("_lastPickerFolders");
const QString kAppVersionUrl = QStringLiteral("appVersionUrl");
const QString kAppBinaryUrl = QStringLiteral("appBinaryUrl");
const QString kReadyToUpdate = QStringLiteral("readyToUpdate");
const QString kSmartExchangeHost = QStringLiteral("smartExchangeHost");
const QString kClassFlowStoreHost = QStringLiteral("classFlowStoreHost");
const QString kClassFlowMarketplaceHost = QStringLiteral("classFlowMarketplaceHost");
const QString kClassFlowWebHost = QStringLiteral("classFlowWebHost");
const QString kClassFlowAccount = QStringLiteral("classFlowAccount");
const QString kClassFlowPassword = QStringLiteral("classFlowPassword");
const QString kDropboxApiHost = QStringLiteral("dropboxApiHost");
const QString kDropboxContentHost = QStringLiteral("dropboxContentHost");
const QString kDropboxWebHost = QStringLiteral("dropboxWebHost");
const QString kDropboxAppKey = QStringLiteral("dropboxAppKey");
const QString kDropboxAppSecret = QStringLiteral("dropboxAppSecret");
const QString kGoogleAccountsHost = QStringLiteral("googleAccountsHost");
const QString kGoogleApiHost = QStringLiteral("googleApiHost");
const QString kGoogleClientId = QStringLiteral("googleClientId");
const QString kGoogleClientSecret = QStringLiteral("googleClientSecret");
const QString kKeyboardMode = QStringLiteral("keyboardMode");
const QString kOnScreenKeyboardProgram = QStringLiteral("onScreenKeyboardProgram");
const QString kUiScale = QStringLiteral("uiScale");
const QString kScaleContentForSmart = QStringLiteral("scaleContentForSmart");
const QString kScalePrometheanThm = QStringLiteral("scalePrometheanThm");
const QString kSaveDialogState = QStringLiteral("saveDialogState");
const QString kQorvLibraryDate = QStringLiteral("qorvLibraryDate");
const QString kQorvLibraryVersion = QStringLiteral("qorvLibraryVersion");
const QString kQorvLibraryDetails = QStringLiteral("qorvLibraryDetails");
const QString kAutoAddRecordings = QStringLiteral("autoAddRecordings");
const QString kSingleAppInstance = QStringLiteral("singleAppInstance");
const QString kDefaultScreen = QStringLiteral("defaultScreen");
const QString kStartInDesktopMode = QStringLiteral("startInDesktopMode");
const QString kModernModeSideDocks = QStringLiteral("modernModeSideDocks");
const QString kDropboxAutoLogin = QStringLiteral("dropboxAutoLogin");
const QString kDropboxSavePath = QStringLiteral("dropboxSavePath");
const QString kDbOverwriteFile = QStringLiteral("dbOverwriteFile");
const QString kModernMenuPos = QStringLiteral("modernMenuPos");
const QString kLinedToolColors = QStringLiteral("linedToolColors");
const QString kHasDefaultBg = QStringLiteral("hasDefaultBg");
const QString kDefaultBackground = QStringLiteral("defaultBackground");
const QString kFillToolFillItems = QStringLiteral("fillToolFillItems");
const QString kImageOcrFitType = QStringLiteral("imageOcrFitType");
const QString kOcrLanguageHost = QStringLiteral("ocrLanguageHost");
const QString kProxyAddress = QStringLiteral("proxyAddress");
const QString kProxyPort = QStringLiteral("proxyPort");
const QString kProxyUserName = QStringLiteral("proxyUserName");
// Names the clear-text entry of older settings files. It is only looked up, read and removed,
// never written; the keyring entry has a constant of its own with the same text.
const QString kProxyPassword = QStringLiteral("proxyPassword");
const QString kHrLanguage = QStringLiteral("hrLanguage");
const QString kUseGestures = QStringLiteral("useGestures");
const QString kAutoHideModernToolDialogs = QStringLiteral("autoHideModernToolDialogs");
const QString kDisableNelvWarnings = QStringLiteral("disableNelvWarnings");
const QString kSceneZoomFactor = QStringLiteral("sceneZoomFactor");
const QString kScreenCameraFPS = QStringLiteral("screenCameraFPS");
const QString kScreenRecorderEncoder = QStringLiteral("screenRecorderEncoder");
const QString kSplitScreenViewMode = QStringLiteral("splitScreenViewMode");
const QString kDisableFileWatcher = QStringLiteral("disableFileWatcher");
const QString kIsVisibleCollectionRemoteRBEntry
        = QStringLiteral("isVisibleCollectionRemoteRBEntry");
const QString kOneTouchToolItemSize = QStringLiteral("oneTouchToolItemSize");
const QString kSystemSaveDialog = QStringLiteral("systemSaveDialog");
const QString kSurpassSaveNotification = QStringLiteral("surpassSaveNotification");
const QString kUsePenCache = QStringLiteral("usePenCache");
const QString kOptimizeDrawingCache = QStringLiteral("optimizeDrawingCache");
const QString kDebugUndo = QStringLiteral("debugUndo");

// Name of the proxy password in the system keyring.
const QString kProxyPasswordSecret = QStringLiteral("proxyPassword");
// Used for both encoding in saveSettings and decoding in loadSettings. The two must agree, since
// loadFromData is told the format and a picture stored in another one would be dropped.
const char *const kPngFormat = "PNG";
// The lower bound is 1 rather than 0, so an option that passes through byteOption can never become
// zero, not even when its stored text is not a number and toInt() gives 0.
constexpr int kByteMinimum = 1;
constexpr int kByteMaximum = 255;

// Gives the log messages of applyGlobalOption the same words an INI file uses for a boolean.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// 8-bit options are kept within 1...255: a value outside would otherwise wrap around
// (300 would become 44, 256 would become 0).
quint8 byteOption(const QString &key, int value)
{
    // The clamp works on the int, before any narrowing, which is what keeps the nearest bound: 300
    // gives 255, 0 and -5 give 1, and 64 stays 64. Casting first would lose the real size of the
    // number and the clamp would have nothing left to correct.
    const int clamped = qBound(kByteMinimum, value, kByteMaximum);
    // The key is passed in only for this message, so that a changed value can be traced to its
    // entry in the settings file. The file itself is corrected at the next save, when the clamped
    // value is written.
    if (clamped != value)
        qDebug().noquote() << QStringLiteral("Settings: %1 value %2 is outside %3-%4, using %5")
                                      .arg(key)
                                      .arg(value)
                                      .arg(kByteMinimum)
                                      .arg(kByteMaximum)
                                      .arg(clamped);
    return quint8(clamped);
}

// Reads an option that may be stored as a list or as one plain text. If the conversion to a list
// yields nothing, the value is read again as a text and becomes a list of one entry. A missing key
// or an empty text in that second step leaves the list empty, so callers never need to tell the
// cases apart.
QStringList stringListOrSingle(const QSettings &store, const QString &key)
{
    QStringList list = store.value(key).toStringList();
    if (list.isEmpty()) {
        const QString single = store.value(key).toString();
        if (!single.isEmpty())
            list.append(single);
    }
    return list;
}
} // namespace

// Copies the whole store into the members, so a second call discards changes not yet saved. A
// default given to value() counts only when the key is absent; a present entry that is not a
// number makes toInt() return 0 instead. Some values depend on earlier ones, namely the ports on
// udpPort and the proxy password on the address and user name, so those reads must keep their
// order.
void Settings::loadSettings()
{
    // settingsStore is dereferenced without a check, so it has to point to an open QSettings
    // before loadSettings or saveSettings is called.
    QSettings &store = *settingsStore;

    Language = store.value(kLanguage, 0).toInt();
    SpeechRate = store.value(kSpeechRate, 0).toInt();
    SpeechVoice = store.value(kSpeechVoice, QString()).toString();
    speechEngine = store.value(kSpeechEngine, QString()).toString();

    // The pictures are appended one by one below, so without clearing the list a second load would
    // add them all again behind the first set.
    customToolsPixmap.clear();
    customToolsName.clear();
    customToolsDescription.clear();
    const QVariantList pictures = store.value(kCustomToolsPixmap).toList();
    for (const QVariant &picture : pictures) {
        QPixmap pixmap;
        // An entry that does not decode as PNG is left out, so the list can be shorter than the
        // stored one. QPixmap also needs a running QGuiApplication, which means the settings
        // cannot be loaded before the application object exists.
        if (pixmap.loadFromData(picture.toByteArray(), kPngFormat))
            customToolsPixmap.append(pixmap);
    }
    customToolsName = stringListOrSingle(store, kCustomToolsName);
    customToolsDescription = stringListOrSingle(store, kCustomToolsDescription);

    customMaterialSettings = store.value(kCustomMaterialSettings, QVariantList()).toList();
    settingPenTransparency = store.value(kSettingPenTransparency, 0).toInt();
    settingPenStyle = store.value(kSettingPenStyle, 0).toInt();
    settingRulerUnit = store.value(kSettingRulerUnit, 0).toInt();
    settingTriangleUnit = store.value(kSettingTriangleUnit, 0).toInt();
    settingProtectorUnit = store.value(kSettingProtectorUnit, 0).toInt();

    // The row is a reference, so colour and width go straight into penTools. The pen's present
    // colour and width serve as defaults, which means the table must be filled with its rows and
    // keys before loading; a tool without stored values keeps what it had. The finished row is
    // then assigned to currentPenTools under the same key, so both tables start out equal.
    for (auto it = penTools.begin(); it != penTools.end(); ++it) {
        PenToolSettings &row = it.value();
        row.pen.setColor(store.value(row.colorKey, row.pen.color()).value<QColor>());
        row.pen.setWidth(store.value(row.sizeKey, row.pen.width()).toInt());
        currentPenTools[it.key()] = row;
    }

    favoritePaths = store.value(kFavoritePaths, QVariantList()).toList();
    libreOfficePath = store.value(kLibreOfficePath, QString()).toString();
    // Here the member is its own default: with no stored entry it keeps the value it held before
    // the load. The same pattern serves defaultSavePath, defaultFont, lastVoteFilePath and the
    // service hosts, so initial values for them must be set before loadSettings runs.
    themeXml = store.value(kThemeXml, themeXml).toString();

    // When this is true, the remembered locations are not read: defaultSavePath, lastVoteFilePath,
    // the last save and load paths, the picker folders and dropboxSavePath keep their values from
    // before the load. saveSettings writes those members regardless, so the next save replaces the
    // stored locations. The flag itself is not written back; it keeps whatever the file says.
    const bool ignoreLastSavePath = store.value(kIgnoreLastSavePathOnRestart, false).toBool();

    autoUpdate = store.value(kAutoUpdate, false).toBool();
    autoSaveFile = store.value(kAutoSaveFile, true).toBool();
    autoSaveFilePath = store.value(kAutoSaveFilePath, QString()).toString();
    autoSaveLastFilePath = store.value(kAutoSaveLastFilePath, QString()).toString();
    autoSaveInterval = store.value(kAutoSaveInterval, 15).toInt();
    if (!ignoreLastSavePath)
        defaultSavePath = store.value(kDefaultSavePath, defaultSavePath).toString();

    classicMode = store.value(kClassicMode, false).toBool();
    // With nothing stored this is an invalid QColor, which isValid() can tell from a chosen
    // colour, whereas textColor falls back to black.
    fillColor = store.value(kFillColor, QColor()).value<QColor>();
    textColor = store.value(kTextColor, QColor(Qt::black)).value<QColor>();
    defaultFont = store.value(kDefaultFont, defaultFont).value<QFont>();
    startWindowed = store.value(kStartWindowed, false).toBool();
    mainWindowGeometry = store.value(kMainWindowGeometry, QByteArray()).toByteArray();
    resourceDialogSplitter = store.value(kResourceDialogSplitter, QByteArray()).toByteArray();
    // The clamped result is what the rest of the program sees: a stored 1000 becomes 255 and a
    // stored 0 becomes 1. The default of 64 applies only if there is no entry at all.
    undoLimit = byteOption(kUndoLimit, store.value(kUndoLimit, 64).toInt());
    modernButtonsDescription = store.value(kModernButtonsDescription, true).toBool();

    classRoomHeartbeatInterval = quint16(store.value(kClassRoomHeartbeatInterval, 2000).toUInt());
    studentHeartbeatInterval = quint16(store.value(kStudentHeartbeatInterval, 2400).toUInt());
    maxNumberOfPeers = byteOption(kMaxNumberOfPeers, store.value(kMaxNumberOfPeers, 40).toInt());
    // Must be read before the ports below, whose defaults are offsets from it. With the default
    // 63000 they become 63001 for tcpPort, 63003 for teamPort and 63009 for orvixViewerTcpPort. A
    // file that only sets udpPort to 50000 gets 50001, 50003 and 50009. Once saveSettings has
    // stored all of them, a later change of udpPort alone no longer moves the others.
    udpPort = quint16(store.value(kUdpPort, 63000).toUInt());
    tcpPort = quint16(store.value(kTcpPort, udpPort + 1).toUInt());
    teamPort = quint16(store.value(kTeamPort, udpPort + 3).toUInt());
    orvixViewerTcpPort = quint16(store.value(kOrvixViewerTcpPort, udpPort + 9).toUInt());
    // Follows the viewer's own TCP port and not udpPort directly: by default that is 63009 + 1 =
    // 63010, and a file that sets only orvixViewerTcpPort to 7000 gets 7001 here.
    orvixViewerWSPort = quint16(store.value(kOrvixViewerWSPort, orvixViewerTcpPort + 1).toUInt());
    orvixViewerAllowedOrigins = store.value(kOrvixViewerAllowedOrigins).toStringList();

    defaultStudentName
            = store.value(kDefaultStudentName, QStringLiteral("Example Student")).toString();
    defaultTeacherName = store.value(kDefaultTeacherName, QString()).toString();
    if (!ignoreLastSavePath)
        lastVoteFilePath = store.value(kLastVoteFilePath, lastVoteFilePath).toString();
    maxVoteTimeout = quint16(store.value(kMaxVoteTimeout, 7200).toUInt());
    if (!ignoreLastSavePath) {
        _lastSavePath = store.value(kLastSavePath, QString()).toString();
        _lastLoadPath = store.value(kLastLoadPath, QString()).toString();
        lastPickerFolders = store.value(kLastPickerFolders).toMap();
    }

    appVersionUrl = store.value(kAppVersionUrl, QString()).toString();
    appBinaryUrl = store.value(kAppBinaryUrl, QString()).toString();
    readyToUpdate = store.value(kReadyToUpdate, false).toBool();
    // Read only: the endpoints and the sign-in account are the administrator's to set.
    smartExchangeHost = store.value(kSmartExchangeHost, smartExchangeHost).toString();
    classFlowStoreHost = store.value(kClassFlowStoreHost, classFlowStoreHost).toString();
    classFlowMarketplaceHost
            = store.value(kClassFlowMarketplaceHost, classFlowMarketplaceHost).toString();
    classFlowWebHost = store.value(kClassFlowWebHost, classFlowWebHost).toString();
    classFlowAccount = store.value(kClassFlowAccount, classFlowAccount).toString();
    classFlowPassword = store.value(kClassFlowPassword, classFlowPassword).toString();
    dropboxApiHost = store.value(kDropboxApiHost, dropboxApiHost).toString();
    dropboxContentHost = store.value(kDropboxContentHost, dropboxContentHost).toString();
    dropboxWebHost = store.value(kDropboxWebHost, dropboxWebHost).toString();
    dropboxAppKey = store.value(kDropboxAppKey, dropboxAppKey).toString();
    dropboxAppSecret = store.value(kDropboxAppSecret, dropboxAppSecret).toString();
    googleAccountsHost = store.value(kGoogleAccountsHost, googleAccountsHost).toString();
    googleApiHost = store.value(kGoogleApiHost, googleApiHost).toString();
    googleClientId = store.value(kGoogleClientId, googleClientId).toString();
    googleClientSecret = store.value(kGoogleClientSecret, googleClientSecret).toString();

    // convert() changes the variant in place and reports whether it succeeded. After a failure the
    // variant no longer holds a usable value, so its result decides between reading it and falling
    // back to DEFAULT. The variant needs to be a modifiable local for this.
    QVariant mode = store.value(kKeyboardMode, 0);
    keyboardMode = mode.convert(qMetaTypeId<KeyboardMode>()) ? mode.value<KeyboardMode>() : DEFAULT;
    onScreenKeyboardProgram
            = store.value(kOnScreenKeyboardProgram, QStringLiteral("onboard")).toString();

    uiScale = store.value(kUiScale, 1.0).toDouble();
    updateScaledSizes();

    scaleContentForSmart = store.value(kScaleContentForSmart, false).toBool();
    scalePrometheanThm = store.value(kScalePrometheanThm, 2.0).toDouble();
    saveDialogState = store.value(kSaveDialogState, QByteArray()).toByteArray();

    qorvLibraryDate = store.value(kQorvLibraryDate, QString()).toString();
    qorvLibraryVersion = store.value(kQorvLibraryVersion, QString()).toString();
    qorvLibraryDetails = store.value(kQorvLibraryDetails, QString()).toString();
    autoAddRecordings = store.value(kAutoAddRecordings, true).toBool();
    singleAppInstance = store.value(kSingleAppInstance, true).toBool();
    defaultScreen = store.value(kDefaultScreen, 0).toInt();
    startInDesktopMode = store.value(kStartInDesktopMode, false).toBool();
    modernModeSideDocks = store.value(kModernModeSideDocks, true).toBool();
    dropboxAutoLogin = store.value(kDropboxAutoLogin, false).toBool();
    if (!ignoreLastSavePath)
        dropboxSavePath = store.value(kDropboxSavePath, saveFolder).toString();
    dbOverwriteFile = store.value(kDbOverwriteFile, false).toBool();
    modernMenuPos = store.value(kModernMenuPos, 0).toInt();
    linedToolColors = store.value(kLinedToolColors, true).toBool();

    hasDefaultBg = store.value(kHasDefaultBg, false).toBool();
    if (hasDefaultBg)
        defaultBackground.fromBase64(store.value(kDefaultBackground).toByteArray());

    fillToolFillItems = store.value(kFillToolFillItems, false).toBool();
    imageOcrFitType = store.value(kImageOcrFitType, -1).toInt();
    ocrLanguageHost
            = store.value(kOcrLanguageHost, QStringLiteral("https://raw.githubusercontent.com"))
                      .toString();
    proxyAddress = store.value(kProxyAddress, QString()).toString();
    proxyPort = store.value(kProxyPort, QString()).toString();
    proxyUserName = store.value(kProxyUserName, QString()).toString();
    // Comes after the address and the user name, because readProxyPassword looks at both to decide
    // whether the keyring is asked at all. updateProxy follows once all four proxy fields hold
    // their loaded values.
    readProxyPassword();
    updateProxy();

    hrLanguage = store.value(kHrLanguage, QString()).toString();
    useGestures = store.value(kUseGestures, false).toBool();
    autoHideModernToolDialogs = store.value(kAutoHideModernToolDialogs, true).toBool();
    disableNelvWarnings = store.value(kDisableNelvWarnings, false).toBool();
    sceneZoomFactor = store.value(kSceneZoomFactor, 1.0).toDouble();
    screenCameraFPS = store.value(kScreenCameraFPS, 24.0).toDouble();
    screenRecorderEncoder
            = store.value(kScreenRecorderEncoder, QStringLiteral("ffmpeg")).toString();
    splitScreenViewMode = store.value(kSplitScreenViewMode, 0).toUInt();
    disableFileWatcher = store.value(kDisableFileWatcher, true).toBool();
    isVisibleCollectionRemoteRBEntry
            = store.value(kIsVisibleCollectionRemoteRBEntry, true).toBool();
    oneTouchToolItemSize = store.value(kOneTouchToolItemSize, -1).toInt();
    systemSaveDialog = store.value(kSystemSaveDialog, true).toBool();
    surpassSaveNotification = store.value(kSurpassSaveNotification, false).toBool();
    usePenCache = store.value(kUsePenCache, true).toBool();
    optimizeDrawingCache = store.value(kOptimizeDrawingCache, true).toBool();
    debugUndo = store.value(kDebugUndo, false).toBool();
}

// Writes the members back under the keys loadSettings reads, whether or not they changed. A new
// persistent option needs a line in both methods. Several options are deliberately absent here and
// stay as the file has them, among them systemSaveDialog, surpassSaveNotification and debugUndo,
// so a change made to these while running lasts only until the program ends.
void Settings::saveSettings()
{
    QSettings &store = *settingsStore;

    store.setValue(kLanguage, Language);
    store.setValue(kSpeechRate, SpeechRate);
    store.setValue(kSpeechVoice, SpeechVoice);
    store.setValue(kSpeechEngine, speechEngine);

    QVariantList pictures;
    for (const QPixmap &pixmap : qAsConst(customToolsPixmap)) {
        // A fresh array for each picture: the buffer writes through to it, so after save() it
        // holds the complete PNG data and can be appended. The order of the pictures is kept, and
        // loadSettings reads them back in that order.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        pixmap.save(&buffer, kPngFormat);
        pictures.append(bytes);
    }
    store.setValue(kCustomToolsPixmap, pictures);
    store.setValue(kCustomToolsName, customToolsName);
    store.setValue(kCustomToolsDescription, customToolsDescription);
    store.setValue(kCustomMaterialSettings, customMaterialSettings);

    store.setValue(kSettingPenTransparency, settingPenTransparency);
    // Takes the pens from penTools, not from currentPenTools, so a change made only to the current
    // table is not stored.
    for (const PenToolSettings &row : qAsConst(penTools)) {
        // A row needs both key names to be stored. One that lacks either is skipped as a whole, so
        // a width is never written without its colour.
        if (row.sizeKey.isEmpty() || row.colorKey.isEmpty())
            continue;
        store.setValue(row.sizeKey, row.pen.width());
        store.setValue(row.colorKey, row.pen.color());
    }

    store.setValue(kSettingPenStyle, settingPenStyle);
    store.setValue(kSettingRulerUnit, settingRulerUnit);
    store.setValue(kSettingTriangleUnit, settingTriangleUnit);
    store.setValue(kSettingProtectorUnit, settingProtectorUnit);
    store.setValue(kFavoritePaths, favoritePaths);
    store.setValue(kLibreOfficePath, libreOfficePath);
    store.setValue(kThemeXml, themeXml);
    store.setValue(kAutoUpdate, autoUpdate);
    store.setValue(kAutoSaveFile, autoSaveFile);
    store.setValue(kAutoSaveInterval, autoSaveInterval);
    store.setValue(kAutoSaveFilePath, autoSaveFilePath);
    store.setValue(kAutoSaveLastFilePath, autoSaveLastFilePath);
    store.setValue(kDefaultSavePath, defaultSavePath);
    store.setValue(kClassicMode, classicMode);
    store.setValue(kFillColor, fillColor);
    store.setValue(kTextColor, textColor);
    store.setValue(kDefaultFont, defaultFont);
    store.setValue(kStartWindowed, startWindowed);
    store.setValue(kMainWindowGeometry, mainWindowGeometry);
    store.setValue(kResourceDialogSplitter, resourceDialogSplitter);
    // The 8-bit and 16-bit options are widened to int so that the store holds ordinary numbers;
    // loadSettings narrows them again.
    store.setValue(kUndoLimit, int(undoLimit));
    store.setValue(kModernButtonsDescription, modernButtonsDescription);

    store.setValue(kClassRoomHeartbeatInterval, int(classRoomHeartbeatInterval));
    store.setValue(kStudentHeartbeatInterval, int(studentHeartbeatInterval));
    store.setValue(kMaxNumberOfPeers, int(maxNumberOfPeers));
    store.setValue(kUdpPort, int(udpPort));
    store.setValue(kTcpPort, int(tcpPort));
    store.setValue(kTeamPort, int(teamPort));
    store.setValue(kDefaultStudentName, defaultStudentName);
    store.setValue(kDefaultTeacherName, defaultTeacherName);
    store.setValue(kLastVoteFilePath, lastVoteFilePath);
    store.setValue(kMaxVoteTimeout, int(maxVoteTimeout));
    store.setValue(kOrvixViewerTcpPort, int(orvixViewerTcpPort));
    store.setValue(kOrvixViewerWSPort, int(orvixViewerWSPort));
    store.setValue(kOrvixViewerAllowedOrigins, orvixViewerAllowedOrigins);

    store.setValue(kLastSavePath, _lastSavePath);
    store.setValue(kLastLoadPath, _lastLoadPath);
    store.setValue(kLastPickerFolders, lastPickerFolders);
    store.setValue(kAppVersionUrl, appVersionUrl);
    store.setValue(kAppBinaryUrl, appBinaryUrl);
    store.setValue(kReadyToUpdate, readyToUpdate);
    // Stored as its number, which QSettings can write without knowing the enum type. The numbers
    // are therefore part of the file format: reordering the values of KeyboardMode would give
    // existing files another meaning.
    store.setValue(kKeyboardMode, int(keyboardMode));
    store.setValue(kOnScreenKeyboardProgram, onScreenKeyboardProgram);
    // A confirmed scale takes precedence over the one in use, so a scale that is only being tried
    // out does not reach the file. With uiScale at 1.5 and confirmedUiScale at 1.0, 1.0 is stored;
    // with confirmedUiScale at 0 there is nothing to prefer and 1.5 is stored.
    store.setValue(kUiScale, confirmedUiScale > 0.0 ? confirmedUiScale : uiScale);
    store.setValue(kScaleContentForSmart, scaleContentForSmart);
    store.setValue(kScalePrometheanThm, scalePrometheanThm);
    store.setValue(kSaveDialogState, saveDialogState);

    store.setValue(kQorvLibraryDate, qorvLibraryDate);
    store.setValue(kQorvLibraryVersion, qorvLibraryVersion);
    store.setValue(kQorvLibraryDetails, qorvLibraryDetails);
    store.setValue(kAutoAddRecordings, autoAddRecordings);
    store.setValue(kSingleAppInstance, singleAppInstance);
    store.setValue(kDefaultScreen, defaultScreen);
    store.setValue(kStartInDesktopMode, startInDesktopMode);
    store.setValue(kModernModeSideDocks, modernModeSideDocks);
    store.setValue(kDropboxAutoLogin, dropboxAutoLogin);
    store.setValue(kDropboxSavePath, dropboxSavePath);
    store.setValue(kDbOverwriteFile, dbOverwriteFile);
    store.setValue(kModernMenuPos, modernMenuPos);
    store.setValue(kLinedToolColors, linedToolColors);
    store.setValue(kHasDefaultBg, hasDefaultBg);
    store.setValue(kDefaultBackground, defaultBackground.toBase64());

    store.setValue(kFillToolFillItems, fillToolFillItems);
    store.setValue(kImageOcrFitType, imageOcrFitType);
    store.setValue(kOcrLanguageHost, ocrLanguageHost);
    // A proxy given on the command line holds for this run only. Skipping the block leaves the
    // stored address, port, user name and keyring password as they were, instead of replacing them
    // with the temporary ones.
    if (!proxyFromCommandLine) {
        store.setValue(kProxyAddress, proxyAddress);
        store.setValue(kProxyPort, proxyPort);
        store.setValue(kProxyUserName, proxyUserName);
        writeProxyPassword();
    }
    // The password is kept in the keyring; a copy in the clear from an older file goes.
    store.remove(kProxyPassword);
    store.setValue(kHrLanguage, hrLanguage);
    store.setValue(kUseGestures, useGestures);
    store.setValue(kAutoHideModernToolDialogs, autoHideModernToolDialogs);
    store.setValue(kDisableNelvWarnings, disableNelvWarnings);
    store.setValue(kSceneZoomFactor, sceneZoomFactor);
    store.setValue(kScreenCameraFPS, screenCameraFPS);
    store.setValue(kScreenRecorderEncoder, screenRecorderEncoder);
    store.setValue(kSplitScreenViewMode, splitScreenViewMode);
    store.setValue(kDisableFileWatcher, disableFileWatcher);
    store.setValue(kIsVisibleCollectionRemoteRBEntry, isVisibleCollectionRemoteRBEntry);
    store.setValue(kOneTouchToolItemSize, oneTouchToolItemSize);
    store.setValue(kUsePenCache, usePenCache);
    store.setValue(kOptimizeDrawingCache, optimizeDrawingCache);

    // setValue() only changes the QSettings object in memory at first; sync() writes the changes
    // out now, so they do not depend on a later flush or an orderly exit.
    store.sync();
}

// Looks for the password in the settings file first, then in the keyring, and sets
// m_storedProxyPassword along with proxyPassword on every path. That second member is the baseline
// writeProxyPassword compares against, so a new path through here must set it too.
void Settings::readProxyPassword()
{
    SecretStore secrets;
    if (settingsStore->contains(kProxyPassword)) {
        // An older file kept the password in the clear: it moves to the keyring now and
        // leaves the file at the next save.
        proxyPassword = settingsStore->value(kProxyPassword).toString();
        // The entry in the file wins over the keyring even when it is empty: an empty password
        // there deletes the keyring's one.
        if (proxyPassword.isEmpty())
            secrets.remove(kProxyPasswordSecret);
        else
            secrets.write(kProxyPasswordSecret, proxyPassword);
        // The keyring has just been given this password, so the next writeProxyPassword sees no
        // difference and leaves it alone.
        m_storedProxyPassword = proxyPassword;
        qDebug() << "Settings: proxy password moved out of the settings file.";
        return;
    }
    // Without a proxy or a user name there is no password to ask the keyring for.
    if (proxyAddress.isEmpty() && proxyUserName.isEmpty()) {
        // Reached only if both are empty; either one alone is enough for the keyring to be asked.
        // Both members are cleared together, so the next save finds them equal and does not touch
        // an entry that may still be in the keyring.
        proxyPassword.clear();
        m_storedProxyPassword.clear();
        return;
    }
    proxyPassword = secrets.read(kProxyPasswordSecret);
    m_storedProxyPassword = proxyPassword;
}

void Settings::writeProxyPassword()
{
    // Settings are saved as a whole, mostly with an unchanged password, and this keeps such saves
    // from opening the keyring. If "a" was loaded and is still "a", nothing happens; a change to
    // "b" writes it, and a change to an empty text removes the entry.
    if (proxyPassword == m_storedProxyPassword)
        return;
    SecretStore secrets;
    if (proxyPassword.isEmpty())
        secrets.remove(kProxyPasswordSecret);
    else
        secrets.write(kProxyPasswordSecret, proxyPassword);
    // Moves the baseline forward, so that a second save with the same password returns early.
    m_storedProxyPassword = proxyPassword;
}

// Lets an INI file override fifteen boolean options. It has to run after loadSettings, which
// assigns every one of them and would undo the overrides. Options the file does not mention keep
// their loaded value, and so does everything if the file does not exist, since QSettings then
// simply has no keys. The next saveSettings stores most of the overridden values as the user's
// own.
void Settings::readGlobalSettings(const QString &path)
{
    if (path.isEmpty()) {
        qDebug() << "Error, global settings file path is empty.";
        return;
    }
    QSettings store(path, QSettings::IniFormat);
    applyGlobalOption(store, kAutoUpdate, autoUpdate);
    applyGlobalOption(store, kAutoSaveFile, autoSaveFile);
    applyGlobalOption(store, kClassicMode, classicMode);
    applyGlobalOption(store, kStartWindowed, startWindowed);
    applyGlobalOption(store, kModernButtonsDescription, modernButtonsDescription);
    applyGlobalOption(store, kUseGestures, useGestures);
    applyGlobalOption(store, kAutoHideModernToolDialogs, autoHideModernToolDialogs);
    applyGlobalOption(store, kDisableNelvWarnings, disableNelvWarnings);
    applyGlobalOption(store, kDisableFileWatcher, disableFileWatcher);
    applyGlobalOption(store, kIsVisibleCollectionRemoteRBEntry, isVisibleCollectionRemoteRBEntry);
    applyGlobalOption(store, kSystemSaveDialog, systemSaveDialog);
    applyGlobalOption(store, kSurpassSaveNotification, surpassSaveNotification);
    applyGlobalOption(store, kUsePenCache, usePenCache);
    applyGlobalOption(store, kOptimizeDrawingCache, optimizeDrawingCache);
    applyGlobalOption(store, kDebugUndo, debugUndo);
}

// The option is taken by reference and changed only if the key is present, so absence never means
// false. Either outcome leaves one message, which makes it visible afterwards which options the
// file decided.
void Settings::applyGlobalOption(QSettings &store, const QString &key, bool &option)
{
    QString message;
    if (store.contains(key)) {
        // QVariant takes an empty text, "0" and "false" in any case as false and any other text as
        // true, so an entry such as "off" or "no" switches the option on.
        const bool value = store.value(key, false).toBool();
        message = QStringLiteral("Changing settings option: %1 from: %2 to: %3")
                          .arg(key, boolText(option), boolText(value));
        // Assigned after the message is built, because the message still needs the old value: with
        // classicMode true and false in the file it reads "from: true to: false".
        option = value;
    } else {
        message = QStringLiteral("Global settings don't contains option: %1").arg(key);
    }
    qDebug().noquote() << message;
    // Kept in addition to the debug output, in the order the options were applied. Nothing here
    // empties the list, so another call of readGlobalSettings with a path adds fifteen more
    // messages.
    startupMessages.append(message);
}
