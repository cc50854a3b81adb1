/*
 * Checks how Settings loads, corrects and saves its options by building real Settings objects
 * against a temporary documents folder and comparing their fields, the stored INI file and the
 * captured log. A typical case seeds the file with writeSettings(), constructs Settings, which
 * reads during construction, then calls saveSettings() and inspects the file or starts a second
 * Settings. Order matters: environment variables, marker files and stored values have to be in
 * place before the constructor runs. The cases share process-wide state, namely the environment
 * and the session secrets, which init() and cleanup() set up again around each case.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/networkproxyhandler.h"
#include "core/secretstore.h"
#include "core/settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

namespace {

// Encodes a one-colour picture as PNG for use as a stored tool picture. A uniform fill lets a test
// identify the picture from one pixel, and the uncommon 4 by 3 size can be recognised after a
// round trip.
QByteArray pngBytes(const QColor &color)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array holds the whole PNG as soon as save()
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// The settings store: first run and existing files, every key's defaults, saving, the
// global override, the start-up checks, the pen-tool table and the signal hub.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once before the first case, and init() and cleanup() around
    // every case, including each row of a data-driven one. cleanup() also runs after a failed
    // check.
    void initTestCase();
    void init();
    void cleanup();

    void firstRunDefaults();
    void missingKeysTakeTheirOwnDefaults();
    // Qt Test pairs a slot with the one of the same name plus _data, which fills the table of
    // rows. The second slot then runs once per row, each time with a fresh folder from init().
    void portDefaultsFollowTheValuesRead_data();
    void portDefaultsFollowTheValuesRead();
    void uiScaleScalesSizes();
    void byteOptionsAreClampedNotWrapped_data();
    void byteOptionsAreClampedNotWrapped();
    void ignoreLastSavePathOnRestart();
    void customToolLists();
    void keyboardModeFromFile_data();
    void keyboardModeFromFile();
    void saveAndReadBack();
    void readOnlyKeysAreNeverWritten();
    void defaultBackgroundReadOnlyWhenEnabled();
    void globalSettingsOverride();
    void globalSettingsFolderWithoutFile();
    void runModeMarkers_data();
    void runModeMarkers();
    void readOnlySettingsFileIsMadeWritable();
    void proxyFromCommandLineKeepsFileKeys();
    void proxyPasswordGoesToTheKeyring();
    void cleartextProxyPasswordIsMovedOut();
    void configuredProxy();

    void penToolDefaults();
    void penToolFromFile();
    void magicAndTexturePenShareTheirColour();
    void lookupOfAToolWithoutRow();
    void workingPenCopyIsNotSaved();

    void signalsAndSlots();
    void modeSlots();
    void versionAndBuild();

    void currentScreenFallbacks();
    void currentScreenOfAShownWindow();
    void currentScreenOfAWindowBeingBuilt();
    void currentScreenDpi();

private:
    // Ends in a slash, so file names are appended directly. It reads m_base and is therefore valid
    // once init() has run.
    QString userFolder() const { return m_base->path() + QStringLiteral("/Tavrin/"); }
    QString settingsFile() const { return userFolder() + QStringLiteral("settings.data"); }
    // Seeds the INI file before a Settings object is built. Keys already in the file and not named
    // in values stay as they are.
    void writeSettings(const QVariantMap &values);
    // Gives the file as raw text rather than parsed keys, so a search also finds a value stored
    // under an unexpected key.
    QString fileText() const;

    // Owns the documents folder of the current case. Assigning a new one in init() deletes the
    // folder of the case before.
    std::unique_ptr<QTemporaryDir> m_base;
    // Stands in for the folder the PUBLIC variable names. It is null except in the cases on global
    // settings, which create it themselves.
    std::unique_ptr<QTemporaryDir> m_public;
};

// Fixes what would otherwise vary with the machine for the whole run: keyring, public folder,
// system proxy and application version.
void TestSettings::initTestCase()
{
    // Keep the tests off any keyring of the machine: the secrets live in session memory.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Removing the bus address is not enough, because D-Bus clients can fall back to a socket
    // named bus in XDG_RUNTIME_DIR. Pointing that variable at a folder of the test's own closes
    // this second route.
    const QString runtime = TestEnvironment::current()->tempBase() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // A machine that defines PUBLIC could otherwise feed its own global settings into the cases.
    // Those that need the variable set it themselves.
    qunsetenv("PUBLIC");
    // An empty answer keeps the proxy configuration of the machine out of the proxy checks.
    NetworkProxyHandler::setSystemProxyQuery([] { return QList<QNetworkProxy>(); });
    // versionAndBuild() expects exactly this version and takes 1901, the part after the last dot,
    // as the build number.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.0.1901"));
}

// Runs before each case and each data row. A failed check here makes Qt Test skip the case, so
// nothing runs on a folder that could not be created.
void TestSettings::init()
{
    // Each case gets its own documents base, so the settings folder starts empty.
    m_base = std::make_unique<QTemporaryDir>(TestEnvironment::current()->documentsBase()
                                             + QStringLiteral("/case-XXXXXX"));
    QVERIFY(m_base->isValid());
    // Settings finds its documents base through this variable, so it has to be set before a case
    // constructs the object.
    qputenv("qorvDocumentLocation", QFile::encodeName(m_base->path()));
}

// Undoes what a case may have left in the process. m_base is left alone, since the next init()
// replaces it.
void TestSettings::cleanup()
{
    // The variable goes before the folder it names, so it does not point at a deleted path.
    qunsetenv("PUBLIC");
    m_public.reset();
    // Secrets outlive the Settings object that stored them. Without the reset, a proxy password
    // saved by one case would turn up in the next one.
    SecretStore::resetSession();
}

// Stores each map entry under its key. A key such as Nelvora/udpPort lands as udpPort in the
// [Nelvora] section, because QSettings takes the part before the slash as the group.
void TestSettings::writeSettings(const QVariantMap &values)
{
    // On a first call in a case the settings folder does not exist yet. mkpath() also succeeds
    // when it does, so a case may call this method twice.
    QDir().mkpath(userFolder());
    QSettings store(settingsFile(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
    // Forces the values to disk now, so that the Settings object built next reads a complete file.
    store.sync();
}

// Returns a null string when the file cannot be opened, for example before the first save.
QString TestSettings::fileText() const
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Covers the start without a settings file. These values form a set of their own:
// singleAppInstance is false here, but true when a file exists and lacks the key, as
// missingKeysTakeTheirOwnDefaults() shows.
void TestSettings::firstRunDefaults()
{
    Settings settings;
    // Settings reports the base with native separators but the tail with forward slashes, so the
    // expected path is put together the same way.
    const QString folder = QDir::toNativeSeparators(m_base->path()) + QStringLiteral("/Tavrin/");
    QCOMPARE(settings.settingsPath(), folder);
    QCOMPARE(settings.savePath(), folder);
    QCOMPARE(settings.resourcePath(), folder);
    // The base folder was empty before, so this directory was created while the object was
    // constructed.
    QVERIFY(QFileInfo(folder + QStringLiteral("ResourceBank/UserBank")).isDir());
    // Settings never writes on its own: the file appears with the first save.
    QVERIFY(!QFileInfo::exists(settingsFile()));

    QCOMPARE(settings.modernButtonsDescription, true);
    QCOMPARE(settings.singleAppInstance, false);
    QCOMPARE(settings.SpeechRate, 3);
    QCOMPARE(settings.settingPenTransparency, 10);
    QCOMPARE(settings.settingRulerUnit, 2);
    QCOMPARE(settings.fillColor, QColor(Qt::black));
    QCOMPARE(settings.defaultFont.family(), QStringLiteral("Arial"));
    QCOMPARE(settings.customMaterialSettings,
             (QVariantList{true, true, true, true, true, true, true}));
    QCOMPARE(settings.undoLimit, quint8(64));
    QCOMPARE(settings.udpPort, quint16(63000));
    // Derived from the UDP port: 63000 + 10 = 63010.
    QCOMPARE(settings.orvixViewerWSPort, quint16(63010));
    QVERIFY(settings.orvixViewerAllowedOrigins.isEmpty());
    QCOMPARE(settings.defaultSavePath, folder);
    QCOMPARE(settings._lastSavePath, folder);
    QCOMPARE(settings.lastVoteFilePath, folder);
    // On a first run this path points into the resource bank. With a file that lacks the key it is
    // the plain save path instead.
    QCOMPARE(settings.dropboxSavePath, folder + QStringLiteral("ResourceBank/UserBank/"));
    QCOMPARE(settings.defaultStudentName, QStringLiteral("Example Student"));
    QVERIFY(settings.defaultTeacherName.isNull());
    // Scheme and ending are checked separately, which leaves the host part open.
    QVERIFY(settings.appVersionUrl.startsWith(QStringLiteral("https://")));
    QVERIFY(settings.appVersionUrl.endsWith(QStringLiteral("/updates/nelvora_updates2.xml")));
    QVERIFY(settings.clipArtIndexUrl.endsWith(
            QStringLiteral("/updates/QorvClipart/qorvclipindex.xml")));
    QCOMPARE(settings.themeXml, QStringLiteral(":/theme/theme/theme.xml"));
    QCOMPARE(settings.themeName, QStringLiteral("theme"));
    QCOMPARE(settings.keyboardMode, Settings::DEFAULT);
    QCOMPARE(settings.scaleChangeFactor, 1.0);
    // These are the sizes at scale 1.0. uiScaleScalesSizes() and the round-trip case multiply the
    // same twelve numbers.
    const std::array<int, 12> baseSizes = {17, 17, 32, 32, 58, 32, 48, 48, 20, 20, 20, 20};
    QCOMPARE(settings.scaledSizes, baseSizes);
    QCOMPARE(settings.currentDocumentMode, -1);
    QVERIFY(settings.proxyHandler);
    QVERIFY(settings.startupMessages.isEmpty());
}

// One unrelated key is enough to make the file exist, so Settings takes the path for an existing
// file and each other option shows its when-missing value.
void TestSettings::missingKeysTakeTheirOwnDefaults()
{
    // A file that lacks a key gives the when-missing value, which can differ from the
    // first-run value.
    writeSettings({{QStringLiteral("SpeechVoice"), QStringLiteral("anna")}});
    Settings settings;
    QCOMPARE(settings.SpeechVoice, QStringLiteral("anna"));
    QCOMPARE(settings.singleAppInstance, true);
    QVERIFY(settings.appVersionUrl.isEmpty());
    // The two colours differ here: a missing fill colour stays invalid, while a missing text
    // colour becomes black. On a first run the fill colour is black too.
    QVERIFY(!settings.fillColor.isValid());
    QCOMPARE(settings.textColor, QColor(Qt::black));
    QCOMPARE(settings.SpeechRate, 0);
    QCOMPARE(settings.settingPenTransparency, 0);
    QCOMPARE(settings.settingRulerUnit, 0);
    QVERIFY(settings.customMaterialSettings.isEmpty());
    // The last-used folders stay empty when missing, whereas defaultSavePath and dropboxSavePath
    // fall back to savePath().
    QVERIFY(settings._lastSavePath.isEmpty());
    QVERIFY(settings._lastLoadPath.isEmpty());
    QCOMPARE(settings.defaultSavePath, settings.savePath());
    QCOMPARE(settings.dropboxSavePath, settings.savePath());
    QCOMPARE(settings.defaultStudentName, QStringLiteral("Example Student"));
    QCOMPARE(settings.undoLimit, quint8(64));
    QCOMPARE(settings.autoSaveInterval, 15);
    QCOMPARE(settings.themeXml, QStringLiteral(":/theme/theme/theme.xml"));
    QCOMPARE(settings.defaultFont.family(), QStringLiteral("Arial"));
    QCOMPARE(settings.scalePrometheanThm, 2.0);
    QCOMPARE(settings.oneTouchToolItemSize, -1);
    QVERIFY(settings.saveDialogState.isEmpty());
}

// Each row stores some of the ports and lists the four that Settings should hold afterwards, so
// the derivation of the missing ones can be followed.
void TestSettings::portDefaultsFollowTheValuesRead_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QList<int>>("ports"); // tcp, team, viewer tcp, viewer web socket

    // With 50000 stored, the missing ports follow from it: 50000 + 1, + 3, + 9 and + 10.
    QTest::newRow("udp port alone") << QVariantMap{{QStringLiteral("Nelvora/udpPort"), 50000}}
                                    << QList<int>{50001, 50003, 50009, 50010};
    // The web socket port follows the viewer TCP port, not the UDP port directly: 51000 + 1 =
    // 51001, where the UDP port would have given 50010. In the row above both ways agree, since
    // 50009 + 1 is also 50010.
    QTest::newRow("udp and viewer tcp port")
            << QVariantMap{{QStringLiteral("Nelvora/udpPort"), 50000},
                           {QStringLiteral("orvixViewerTcpPort"), 51000}}
            << QList<int>{50001, 50003, 51000, 51001};
    // The stored speech rate only makes the file exist. The UDP port then takes its default of
    // 63000, and the others are counted from there.
    QTest::newRow("no ports") << QVariantMap{{QStringLiteral("SpeechRate"), 1}}
                              << QList<int>{63001, 63003, 63009, 63010};
}

void TestSettings::portDefaultsFollowTheValuesRead()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QList<int>, ports);
    writeSettings(stored);
    Settings settings;
    // Comparing the ports as one list tests the four together, in the column order given with the
    // data.
    QCOMPARE(QList<int>({settings.tcpPort, settings.teamPort, settings.orvixViewerTcpPort,
                         settings.orvixViewerWSPort}),
             ports);
}

// Products are cut off, not rounded: 17 * 1.5 = 25.5 gives 25. Even base sizes come out exact,
// such as 58 * 1.5 = 87.
void TestSettings::uiScaleScalesSizes()
{
    writeSettings({{QStringLiteral("uiScale"), 1.5}});
    Settings settings;
    const std::array<int, 12> expected = {25, 25, 48, 48, 87, 48, 72, 72, 30, 30, 30, 30};
    QCOMPARE(settings.scaledSizes, expected);
    QCOMPARE(settings.scaleChangeFactor, 1.5);
}

// Both options are held in one byte. A plain conversion would turn 300 into 44, 256 into 0 and -3
// into 253, so the rows expect the nearest end of the range 1 to 255 instead.
void TestSettings::byteOptionsAreClampedNotWrapped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("held");

    QTest::newRow("undo limit 300") << QStringLiteral("undoLimit") << 300 << 255;
    QTest::newRow("undo limit 256") << QStringLiteral("undoLimit") << 256 << 255;
    QTest::newRow("undo limit 0") << QStringLiteral("undoLimit") << 0 << 1;
    QTest::newRow("undo limit -3") << QStringLiteral("undoLimit") << -3 << 1;
    // A value inside the range passes unchanged, and the test then also expects that no warning is
    // logged.
    QTest::newRow("undo limit 200") << QStringLiteral("undoLimit") << 200 << 200;
    QTest::newRow("peers 300") << QStringLiteral("Nelvora/maxNumberOfPeers") << 300 << 255;
    QTest::newRow("peers 0") << QStringLiteral("Nelvora/maxNumberOfPeers") << 0 << 1;
    QTest::newRow("peers 12") << QStringLiteral("Nelvora/maxNumberOfPeers") << 12 << 12;
}

// Follows a stored number through load, log and save. The held value has to be the one in the
// field and also the one written back.
void TestSettings::byteOptionsAreClampedNotWrapped()
{
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, held);
    writeSettings({{key, stored}});

    // The warning comes from the constructor, so the capture has to start before the object is
    // built.
    LogCapture log;
    Settings settings;
    // Widened to int so that both fields compare directly with the expected column.
    const int value
            = key == QStringLiteral("undoLimit") ? settings.undoLimit : settings.maxNumberOfPeers;
    QCOMPARE(value, held);
    // The warning must appear exactly when the value was changed. For 300 under undoLimit the text
    // reads "Settings: undoLimit value 300 is outside 1-255", and for 200 it must be absent.
    QCOMPARE(log.contains(
                     QStringLiteral("Settings: %1 value %2 is outside 1-255").arg(key).arg(stored)),
             stored != held);

    settings.saveSettings();
    // The file now holds the corrected number, so the next start finds a value within the range.
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(key).toInt(), held);
}

// With the switch on, the stored save and load folders are dropped at start in favour of the
// standard ones. Every stored path differs from its default, so a folder that was taken over by
// mistake would show.
void TestSettings::ignoreLastSavePathOnRestart()
{
    writeSettings({{QStringLiteral("ignoreLastSavePathOnRestart"), true},
                   {QStringLiteral("defaultSavePath"), QStringLiteral("/stored/save")},
                   {QStringLiteral("_lastSavePath"), QStringLiteral("/stored/last-save")},
                   {QStringLiteral("_lastLoadPath"), QStringLiteral("/stored/last-load")},
                   {QStringLiteral("Nelvora/lastVoteFilePath"), QStringLiteral("/stored/vote")},
                   {QStringLiteral("dropboxSavePath"), QStringLiteral("/stored/dropbox")},
                   {QStringLiteral("libreOfficePath"), QStringLiteral("/stored/office")}});
    Settings settings;
    const QString save = settings.savePath();
    QCOMPARE(settings.defaultSavePath, save);
    QCOMPARE(settings._lastSavePath, save);
    QCOMPARE(settings._lastLoadPath, save);
    QCOMPARE(settings.lastVoteFilePath, save);
    // This one goes back to the resource bank folder, the same value as on a first run, and not to
    // savePath().
    QCOMPARE(settings.dropboxSavePath,
             settings.resourcePath() + QStringLiteral("ResourceBank/UserBank/"));
    // The office path is no save or load folder, so the switch leaves it as stored.
    QCOMPARE(settings.libreOfficePath, QStringLiteral("/stored/office"));

    // The next save writes the defaults over the stored folders; the switch itself stays.
    settings.saveSettings();
    QSettings stored(settingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("defaultSavePath")).toString(), save);
    QCOMPARE(stored.value(QStringLiteral("_lastLoadPath")).toString(), save);
    QCOMPARE(stored.value(QStringLiteral("Nelvora/lastVoteFilePath")).toString(), save);
    // saveSettings() does not write this key itself, as readOnlyKeysAreNeverWritten() shows. It is
    // still true because saving leaves foreign entries of the file in place.
    QCOMPARE(stored.value(QStringLiteral("ignoreLastSavePathOnRestart")).toBool(), true);
}

// Covers list options whose stored form is irregular: an entry that is no picture, and a single
// string where a list is expected.
void TestSettings::customToolLists()
{
    writeSettings(
            {{QStringLiteral("customToolsPixmap"),
              QVariantList{pngBytes(Qt::red), QByteArray("not a picture"), pngBytes(Qt::blue)}},
             {QStringLiteral("customToolsName"), QStringLiteral("Only tool")},
             {QStringLiteral("customToolsDescription"),
              QStringList{QStringLiteral("a"), QStringLiteral("b")}}});
    Settings settings;
    // Three entries are stored and the middle one cannot be decoded. It is dropped rather than
    // kept as an empty picture, so blue moves from index 2 to index 1. Names and descriptions are
    // not shortened along with it.
    QCOMPARE(settings.customToolsPixmap.size(), 2);
    QCOMPARE(settings.customToolsPixmap.at(0).toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(settings.customToolsPixmap.at(1).toImage().pixelColor(0, 0), QColor(Qt::blue));
    // A list of one item and a plain string look alike in an INI file, so a lone string has to be
    // read as a list with one element.
    QCOMPARE(settings.customToolsName, QStringList{QStringLiteral("Only tool")});
    QCOMPARE(settings.customToolsDescription,
             (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // Written back as PNG bytes, the pictures survive a second start.
    settings.saveSettings();
    Settings again;
    QCOMPARE(again.customToolsPixmap.size(), 2);
    // The size comes from pngBytes() and shows that the real picture was written, not a
    // placeholder.
    QCOMPARE(again.customToolsPixmap.at(1).size(), QSize(4, 3));
}

// The mode is stored as text, the way an INI file delivers it, so the last row can hold something
// that is not a number.
void TestSettings::keyboardModeFromFile_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    QTest::newRow("always show") << QStringLiteral("1") << int(Settings::ALWYAS_SHOW);
    QTest::newRow("never show") << QStringLiteral("2") << int(Settings::NEVER_SHOW);
    QTest::newRow("not a number") << QStringLiteral("abc") << int(Settings::DEFAULT);
}

// Text that is no number loads as DEFAULT, and the save then replaces it in the file with the
// number of that mode.
void TestSettings::keyboardModeFromFile()
{
    QFETCH(QString, stored);
    QFETCH(int, mode);
    writeSettings({{QStringLiteral("keyboardMode"), stored}});
    Settings settings;
    QCOMPARE(int(settings.keyboardMode), mode);
    settings.saveSettings();
    // The object still exists here, so saveSettings() itself has to bring the file up to date.
    // Waiting for the destructor would be too late for this check.
    QVERIFY(fileText().contains(QStringLiteral("keyboardMode=%1").arg(mode)));
}

// Sets the options in one object, saves, and reads them in a second one built from the file. An
// option added to Settings needs a line in both halves, or a key that is not written or not read
// goes unnoticed.
void TestSettings::saveAndReadBack()
{
    // The alpha of 40 matters: a colour stored as red, green and blue alone would come back opaque
    // and fail the comparison.
    QColor translucent(10, 20, 30, 40);
    {
        Settings settings;
        settings.Language = 2;
        settings.SpeechRate = 5;
        settings.SpeechVoice = QStringLiteral("voice");
        settings.speechEngine = QStringLiteral("flite");
        settings.hrLanguage = QStringLiteral("de");
        settings.settingPenTransparency = 33;
        settings.settingPenStyle = 3;
        settings.fillColor = translucent;
        settings.textColor = Qt::darkGreen;
        settings.defaultFont = QFont(QStringLiteral("Liberation Serif"), 17, QFont::Bold, true);
        settings.linedToolColors = false;
        settings.fillToolFillItems = true;
        settings.customMaterialSettings = {true, false, true};
        settings.usePenCache = false;
        settings.optimizeDrawingCache = false;
        settings.settingRulerUnit = 1;
        settings.settingTriangleUnit = 0;
        settings.settingProtectorUnit = 1;
        settings.customToolsName = QStringList{QStringLiteral("one"), QStringLiteral("two")};
        settings.customToolsDescription = QStringList{QStringLiteral("first")};
        settings.defaultSavePath = QStringLiteral("/docs");
        settings._lastSavePath = QStringLiteral("/last/save");
        settings._lastLoadPath = QStringLiteral("/last/load");
        settings.favoritePaths = {QStringLiteral("/fav/a"), QStringLiteral("/fav/b")};
        settings.autoSaveFile = false;
        settings.autoSaveInterval = 7;
        settings.autoSaveFilePath = QStringLiteral("/auto/copy.tavrin");
        settings.autoSaveLastFilePath = QStringLiteral("/auto/last.tavrin");
        // The length is given because the data contains a zero byte. Without it the array would
        // end after two bytes, and the case would no longer show that binary data survives.
        settings.saveDialogState = QByteArray("\x01\x02\x00\x03", 4);
        settings.disableFileWatcher = false;
        settings.libreOfficePath = QStringLiteral("/opt/office");
        settings.undoLimit = 99;
        settings.classicMode = true;
        settings.startWindowed = true;
        settings.startInDesktopMode = true;
        settings.mainWindowGeometry = QByteArray("geometry");
        settings.resourceDialogSplitter = QByteArray("splitter");
        settings.modernButtonsDescription = false;
        settings.modernModeSideDocks = false;
        settings.modernMenuPos = 2;
        settings.autoHideModernToolDialogs = false;
        settings.useGestures = true;
        settings.uiScale = 2.0;
        settings.sceneZoomFactor = 1.25;
        settings.defaultScreen = 1;
        settings.keyboardMode = Settings::NEVER_SHOW;
        settings.themeXml = QStringLiteral("/themes/dark.xml");
        settings.oneTouchToolItemSize = 64;
        settings.splitScreenViewMode = 3;
        settings.isVisibleCollectionRemoteRBEntry = false;
        // False equals the first-run value, but a file without the key yields true. Reading false
        // back therefore still proves that the key was written.
        settings.singleAppInstance = false;
        settings.autoUpdate = true;
        settings.appVersionUrl = QStringLiteral("http://127.0.0.1/manifest.xml");
        settings.appBinaryUrl = QStringLiteral("https://127.0.0.1/setup");
        settings.readyToUpdate = true;
        settings.qorvLibraryDate = QStringLiteral("2020-01-02");
        settings.qorvLibraryVersion = QStringLiteral("4");
        settings.qorvLibraryDetails = QStringLiteral("details");
        settings.scaleContentForSmart = true;
        settings.scalePrometheanThm = 1.5;
        settings.autoAddRecordings = false;
        settings.screenCameraFPS = 30.0;
        settings.imageOcrFitType = 2;
        settings.dropboxAutoLogin = true;
        settings.dropboxSavePath = QStringLiteral("/dropbox");
        settings.dbOverwriteFile = true;
        settings.classRoomHeartbeatInterval = 1000;
        settings.studentHeartbeatInterval = 1200;
        settings.maxNumberOfPeers = 20;
        // The ports are spaced so that none equals a derived default. If tcpPort were lost, it
        // would come back as 40001 and not 40100.
        settings.udpPort = 40000;
        settings.tcpPort = 40100;
        settings.teamPort = 40200;
        settings.defaultStudentName = QStringLiteral("Student");
        settings.defaultTeacherName = QStringLiteral("Teacher");
        settings.lastVoteFilePath = QStringLiteral("/votes");
        settings.maxVoteTimeout = 60;
        settings.disableNelvWarnings = true;
        settings.orvixViewerTcpPort = 40300;
        settings.orvixViewerWSPort = 40400;
        settings.orvixViewerAllowedOrigins = QStringList{QStringLiteral("http://viewer.school")};
        // Needed for the next two values to come back, because the stored background is read only
        // while this switch is on.
        settings.hasDefaultBg = true;
        settings.defaultBackground.color = Qt::yellow;
        settings.defaultBackground.fillMode = PageBackground::CENTER;
        // The laser pen starts at width 8 and black, so 21 and red have to come from the file. The
        // change is made to the saved row, not to the working copy.
        settings.penToolSettings(ToolSelection::T_PEN_LASER).pen.setWidth(21);
        settings.penToolSettings(ToolSelection::T_PEN_LASER).pen.setColor(Qt::red);
        QImage picture(5, 5, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        settings.customToolsPixmap = {QPixmap::fromImage(picture)};
        settings.saveSettings();
    }

    // A new object with no link to the first except the file, since the first has already been
    // destroyed at the end of its block.
    Settings settings;
    QCOMPARE(settings.Language, 2);
    QCOMPARE(settings.SpeechRate, 5);
    QCOMPARE(settings.SpeechVoice, QStringLiteral("voice"));
    QCOMPARE(settings.speechEngine, QStringLiteral("flite"));
    QCOMPARE(settings.hrLanguage, QStringLiteral("de"));
    QCOMPARE(settings.settingPenTransparency, 33);
    QCOMPARE(settings.settingPenStyle, 3);
    QCOMPARE(settings.fillColor, translucent);
    QCOMPARE(settings.textColor, QColor(Qt::darkGreen));
    QCOMPARE(settings.defaultFont.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(settings.defaultFont.pointSize(), 17);
    QVERIFY(settings.defaultFont.bold());
    QVERIFY(settings.defaultFont.italic());
    QCOMPARE(settings.linedToolColors, false);
    QCOMPARE(settings.fillToolFillItems, true);
    QCOMPARE(settings.customMaterialSettings.size(), 3);
    QCOMPARE(settings.customMaterialSettings.at(1).toBool(), false);
    QCOMPARE(settings.usePenCache, false);
    QCOMPARE(settings.optimizeDrawingCache, false);
    QCOMPARE(settings.settingRulerUnit, 1);
    QCOMPARE(settings.settingTriangleUnit, 0);
    QCOMPARE(settings.settingProtectorUnit, 1);
    QCOMPARE(settings.customToolsName, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    QCOMPARE(settings.customToolsDescription, QStringList{QStringLiteral("first")});
    QCOMPARE(settings.customToolsPixmap.size(), 1);
    QCOMPARE(settings.customToolsPixmap.first().toImage().pixelColor(2, 2), QColor(Qt::green));
    QCOMPARE(settings.defaultSavePath, QStringLiteral("/docs"));
    QCOMPARE(settings._lastSavePath, QStringLiteral("/last/save"));
    QCOMPARE(settings._lastLoadPath, QStringLiteral("/last/load"));
    QCOMPARE(settings.favoritePaths.size(), 2);
    QCOMPARE(settings.favoritePaths.at(1).toString(), QStringLiteral("/fav/b"));
    QCOMPARE(settings.autoSaveFile, false);
    QCOMPARE(settings.autoSaveInterval, 7);
    QCOMPARE(settings.autoSaveFilePath, QStringLiteral("/auto/copy.tavrin"));
    QCOMPARE(settings.autoSaveLastFilePath, QStringLiteral("/auto/last.tavrin"));
    // All four bytes are compared, including the zero and the one after it.
    QCOMPARE(settings.saveDialogState, QByteArray("\x01\x02\x00\x03", 4));
    QCOMPARE(settings.disableFileWatcher, false);
    QCOMPARE(settings.libreOfficePath, QStringLiteral("/opt/office"));
    QCOMPARE(settings.undoLimit, quint8(99));
    QCOMPARE(settings.classicMode, true);
    QCOMPARE(settings.startWindowed, true);
    QCOMPARE(settings.startInDesktopMode, true);
    QCOMPARE(settings.mainWindowGeometry, QByteArray("geometry"));
    QCOMPARE(settings.resourceDialogSplitter, QByteArray("splitter"));
    QCOMPARE(settings.modernButtonsDescription, false);
    QCOMPARE(settings.modernModeSideDocks, false);
    QCOMPARE(settings.modernMenuPos, 2);
    QCOMPARE(settings.autoHideModernToolDialogs, false);
    QCOMPARE(settings.useGestures, true);
    QCOMPARE(settings.uiScale, 2.0);
    // Not set above but computed from the scale while loading: 58 * 2.0 = 116.
    QCOMPARE(settings.scaledSizes[4], 116);
    QCOMPARE(settings.sceneZoomFactor, 1.25);
    QCOMPARE(settings.defaultScreen, 1);
    QCOMPARE(settings.keyboardMode, Settings::NEVER_SHOW);
    QCOMPARE(settings.themeXml, QStringLiteral("/themes/dark.xml"));
    QCOMPARE(settings.oneTouchToolItemSize, 64);
    QCOMPARE(settings.splitScreenViewMode, 3u);
    QCOMPARE(settings.isVisibleCollectionRemoteRBEntry, false);
    QCOMPARE(settings.singleAppInstance, false);
    QCOMPARE(settings.autoUpdate, true);
    QCOMPARE(settings.appVersionUrl, QStringLiteral("http://127.0.0.1/manifest.xml"));
    QCOMPARE(settings.appBinaryUrl, QStringLiteral("https://127.0.0.1/setup"));
    QCOMPARE(settings.readyToUpdate, true);
    QCOMPARE(settings.qorvLibraryDate, QStringLiteral("2020-01-02"));
    QCOMPARE(settings.qorvLibraryVersion, QStringLiteral("4"));
    QCOMPARE(settings.qorvLibraryDetails, QStringLiteral("details"));
    QCOMPARE(settings.scaleContentForSmart, true);
    QCOMPARE(settings.scalePrometheanThm, 1.5);
    QCOMPARE(settings.autoAddRecordings, false);
    QCOMPARE(settings.screenCameraFPS, 30.0);
    QCOMPARE(settings.imageOcrFitType, 2);
    QCOMPARE(settings.dropboxAutoLogin, true);
    QCOMPARE(settings.dropboxSavePath, QStringLiteral("/dropbox"));
    QCOMPARE(settings.dbOverwriteFile, true);
    QCOMPARE(settings.classRoomHeartbeatInterval, quint16(1000));
    QCOMPARE(settings.studentHeartbeatInterval, quint16(1200));
    QCOMPARE(settings.maxNumberOfPeers, quint8(20));
    QCOMPARE(settings.udpPort, quint16(40000));
    QCOMPARE(settings.tcpPort, quint16(40100));
    QCOMPARE(settings.teamPort, quint16(40200));
    QCOMPARE(settings.defaultStudentName, QStringLiteral("Student"));
    QCOMPARE(settings.defaultTeacherName, QStringLiteral("Teacher"));
    QCOMPARE(settings.lastVoteFilePath, QStringLiteral("/votes"));
    QCOMPARE(settings.maxVoteTimeout, quint16(60));
    QCOMPARE(settings.disableNelvWarnings, true);
    QCOMPARE(settings.orvixViewerTcpPort, quint16(40300));
    QCOMPARE(settings.orvixViewerWSPort, quint16(40400));
    QCOMPARE(settings.orvixViewerAllowedOrigins,
             QStringList{QStringLiteral("http://viewer.school")});
    QCOMPARE(settings.hasDefaultBg, true);
    QCOMPARE(settings.defaultBackground.color, QColor(Qt::yellow));
    QCOMPARE(settings.defaultBackground.fillMode, PageBackground::CENTER);
    QCOMPARE(settings.penToolSettings(ToolSelection::T_PEN_LASER).pen.width(), 21);
    // Read through the working copy on purpose: it has to start out with the loaded values of the
    // saved row.
    QCOMPARE(settings.currentPenToolSettings(ToolSelection::T_PEN_LASER).pen.color(),
             QColor(Qt::red));

    // Numbers are plain integers in the file.
    const QString text = fileText();
    // Checked on the raw text, since a read through QSettings would convert other notations to the
    // same number and hide a change of format.
    QVERIFY(text.contains(QStringLiteral("undoLimit=99")));
    QVERIFY(text.contains(QStringLiteral("udpPort=40000")));
    // Keys with the prefix Nelvora/ are grouped under this section heading.
    QVERIFY(text.contains(QStringLiteral("[Nelvora]")));
}

// Some options are meant to be set by hand in the file. Settings reads them, but a save neither
// overwrites them with changed fields nor adds them to a file without them.
void TestSettings::readOnlyKeysAreNeverWritten()
{
    writeSettings({{QStringLiteral("systemSaveDialog"), false},
                   {QStringLiteral("surpassSaveNotification"), true},
                   {QStringLiteral("debugUndo"), true},
                   {QStringLiteral("classFlowStoreHost"), QStringLiteral("127.0.0.1:8443")},
                   {QStringLiteral("classFlowPassword"), QStringLiteral("from the admin")}});
    {
        Settings settings;
        QCOMPARE(settings.systemSaveDialog, false);
        QCOMPARE(settings.surpassSaveNotification, true);
        QCOMPARE(settings.debugUndo, true);
        QCOMPARE(settings.classFlowStoreHost, QStringLiteral("127.0.0.1:8443"));
        QCOMPARE(settings.classFlowPassword, QStringLiteral("from the admin"));
        QCOMPARE(settings.smartExchangeHost, QStringLiteral("exchange.smarttech.com"));
        // The fields are changed in memory before saving, so an accidental write would replace the
        // stored values and be seen below.
        settings.systemSaveDialog = true;
        settings.debugUndo = false;
        settings.classFlowStoreHost = QStringLiteral("elsewhere.example");
        settings.classFlowPassword = QStringLiteral("changed");
        settings.saveSettings();
    }
    QSettings stored(settingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("systemSaveDialog")).toBool(), false);
    QCOMPARE(stored.value(QStringLiteral("debugUndo")).toBool(), true);
    QCOMPARE(stored.value(QStringLiteral("classFlowStoreHost")).toString(),
             QStringLiteral("127.0.0.1:8443"));
    QCOMPARE(stored.value(QStringLiteral("classFlowPassword")).toString(),
             QStringLiteral("from the admin"));
    // This key was not seeded, so its absence shows that the save did not add it.
    QVERIFY(!stored.contains(QStringLiteral("ignoreLastSavePathOnRestart")));

    // On a first run they are not written either.
    QFile::remove(settingsFile());
    Settings fresh;
    // Removing the file made this start a first run, where the save creates the file from nothing.
    // A hand-set key could now come from saveSettings() alone.
    fresh.saveSettings();
    QSettings written(settingsFile(), QSettings::IniFormat);
    // Guards the negative checks that follow: without it they would also pass if nothing had been
    // written.
    QVERIFY(written.contains(QStringLiteral("Language")));
    QVERIFY(!written.contains(QStringLiteral("systemSaveDialog")));
    QVERIFY(!written.contains(QStringLiteral("surpassSaveNotification")));
    QVERIFY(!written.contains(QStringLiteral("debugUndo")));
    QVERIFY(!written.contains(QStringLiteral("ignoreLastSavePathOnRestart")));
    // The key is passed as the failure message, so a failed run names the entry that was written.
    // A new option of this kind belongs in this list.
    for (const char *key : {"smartExchangeHost", "classFlowStoreHost", "classFlowMarketplaceHost",
                            "classFlowWebHost", "classFlowAccount", "classFlowPassword",
                            "dropboxApiHost", "dropboxContentHost", "dropboxWebHost",
                            "dropboxAppKey", "dropboxAppSecret", "googleAccountsHost",
                            "googleApiHost", "googleClientId", "googleClientSecret"})
        QVERIFY2(!written.contains(QLatin1String(key)), key);
}

// Reading the background depends on hasDefaultBg, writing it does not. Saving while the switch is
// off therefore replaces a stored background with an empty one.
void TestSettings::defaultBackgroundReadOnlyWhenEnabled()
{
    PageBackground red;
    red.color = Qt::red;
    writeSettings({{QStringLiteral("hasDefaultBg"), false},
                   {QStringLiteral("defaultBackground"), red.toBase64()}});
    {
        Settings settings;
        // The stored red was skipped: the colour is that of a background that was not set.
        QVERIFY(!settings.defaultBackground.color.isValid());
        // Written always, also while no default background is set.
        settings.saveSettings();
        // The comparison is with a default-built background, which shows that the red entry is
        // gone from the file.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat)
                         .value(QStringLiteral("defaultBackground"))
                         .toByteArray(),
                 PageBackground().toBase64());
    }
    writeSettings({{QStringLiteral("hasDefaultBg"), true},
                   {QStringLiteral("defaultBackground"), red.toBase64()}});
    Settings settings;
    // Same stored background as in the first half, and only the switch differs.
    QCOMPARE(settings.defaultBackground.color, QColor(Qt::red));
}

// Some switches can be forced by a second file in the public documents folder. The case gives both
// files a value for classicMode, adds one forced switch that the user's file lacks, and adds one
// key that may not be forced.
void TestSettings::globalSettingsOverride()
{
    m_public = std::make_unique<QTemporaryDir>();
    const QString globalFolder = m_public->path() + QStringLiteral("/Documents/Tavrin/");
    QDir().mkpath(globalFolder);
    {
        // The inner scope ends this object, so the global file is written out before Settings
        // looks for it.
        QSettings global(globalFolder + QStringLiteral("globalsettings.data"),
                         QSettings::IniFormat);
        global.setValue(QStringLiteral("classicMode"), true);
        global.setValue(QStringLiteral("usePenCache"), false);
        global.setValue(QStringLiteral("SpeechRate"), 9); // not one of the forced switches
    }
    // Has to happen before construction, because the global path is worked out from this variable.
    qputenv("PUBLIC", QFile::encodeName(m_public->path()));
    writeSettings({{QStringLiteral("classicMode"), false}, {QStringLiteral("SpeechRate"), 2}});

    LogCapture log;
    Settings settings;
    QCOMPARE(settings.globalSettingsPath(), globalFolder);
    QVERIFY(log.contains(QStringLiteral("Reading global settings from: ") + globalFolder
                         + QStringLiteral("globalsettings.data")));
    QCOMPARE(settings.classicMode, true);
    QCOMPARE(settings.usePenCache, false);
    // The user's 2 stays and the 9 from the global file is ignored, as the speech rate is not
    // among the forced options.
    QCOMPARE(settings.SpeechRate, 2);

    // There is one message per option that can be forced, in a fixed order. Two of the fifteen are
    // present in the global file, which leaves 15 - 2 = 13 messages about missing ones. Adding an
    // option changes this count and possibly the indexes below.
    QCOMPARE(settings.startupMessages.size(), 15);
    QCOMPARE(settings.startupMessages.at(0),
             QStringLiteral("Global settings don't contains option: autoUpdate"));
    QCOMPARE(settings.startupMessages.at(2),
             QStringLiteral("Changing settings option: classicMode from: false to: true"));
    // The user's file does not mention usePenCache, so the old value in the message is the default
    // true.
    QCOMPARE(settings.startupMessages.at(12),
             QStringLiteral("Changing settings option: usePenCache from: true to: false"));
    QCOMPARE(settings.startupMessages.at(14),
             QStringLiteral("Global settings don't contains option: debugUndo"));
    QCOMPARE(settings.startupMessages.filter(QStringLiteral("don't contains")).size(), 13);

    // The forced values reach the user's file at the next save.
    settings.saveSettings();
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat)
                     .value(QStringLiteral("classicMode"))
                     .toBool(),
             true);
}

// Separates two reasons for having no global settings: the variable is not set, or it names a
// folder without the file. Both leave startupMessages empty, and the log tells them apart.
void TestSettings::globalSettingsFolderWithoutFile()
{
    {
        // Linux has no PUBLIC folder: no global file then.
        LogCapture log;
        Settings settings;
        QVERIFY(settings.globalSettingsPath().isEmpty());
        QVERIFY(log.contains(QStringLiteral("Env variable PUBLIC not set, fall back...")));
        QVERIFY(log.contains(
                QStringLiteral("Error, unable to resolve default global settings path")));
        QVERIFY(settings.startupMessages.isEmpty());
    }
    m_public = std::make_unique<QTemporaryDir>();
    // The folder itself exists, but nothing has been created below it.
    qputenv("PUBLIC", QFile::encodeName(m_public->path()));
    LogCapture log;
    Settings settings;
    // The path is built from the variable alone and is returned even though Documents/Tavrin does
    // not exist there.
    QCOMPARE(settings.globalSettingsPath(),
             m_public->path() + QStringLiteral("/Documents/Tavrin/"));
    QVERIFY(log.contains(
            QStringLiteral(
                    "Info, global settings paht set but globalsettings.data file is missing in: ")
            + m_public->path() + QStringLiteral("/Documents/Tavrin/globalsettings.data")));
    QVERIFY(settings.startupMessages.isEmpty());
}

// Marker files in the settings folder choose the mode for a first run. Each row tells whether a
// settings file exists, which markers are present and which mode should result.
void TestSettings::runModeMarkers_data()
{
    QTest::addColumn<bool>("settingsFileExists");
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<bool>("classic");

    QTest::newRow("first run, classic marker")
            << false << QStringList{QStringLiteral("runClassicMode")} << true;
    QTest::newRow("first run, modern marker")
            << false << QStringList{QStringLiteral("runModernMode")} << false;
    // Classic wins when both are present, even though the modern marker is listed and created
    // first.
    QTest::newRow("first run, both markers")
            << false
            << QStringList{QStringLiteral("runModernMode"), QStringLiteral("runClassicMode")}
            << true;
    QTest::newRow("existing file ignores markers")
            << true << QStringList{QStringLiteral("runClassicMode")} << false;
}

// Creates the markers, starts Settings once, and checks both the chosen mode and what became of
// the files.
void TestSettings::runModeMarkers()
{
    QFETCH(bool, settingsFileExists);
    QFETCH(QStringList, markers);
    QFETCH(bool, classic);

    // On a first-run row writeSettings() is not called, so the folder for the markers has to be
    // made here.
    QDir().mkpath(userFolder());
    if (settingsFileExists)
        writeSettings({{QStringLiteral("classicMode"), false}});
    for (const QString &marker : markers) {
        QFile file(userFolder() + marker);
        // Opening for writing creates the empty file, and its presence is all that counts. The
        // handle closes at the end of each loop pass, before Settings starts.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    Settings settings;
    QCOMPARE(settings.classicMode, classic);
    // A first run uses up its markers and deletes them. With an existing settings file they are
    // ignored and stay, so the expected result equals settingsFileExists.
    for (const QString &marker : markers)
        QCOMPARE(QFileInfo::exists(userFolder() + marker), settingsFileExists);
}

// A settings file without write permission is changed by the constructor, so that later saves
// succeed. Its contents have to survive this.
void TestSettings::readOnlySettingsFileIsMadeWritable()
{
    writeSettings({{QStringLiteral("SpeechRate"), 4}});
    QVERIFY(QFile::setPermissions(settingsFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    // Starts before construction, since the permission is changed and reported there.
    LogCapture log;
    Settings settings;
    QVERIFY(log.contains(QStringLiteral("Info: changing settings permission to RW.")));
    QVERIFY(QFile::permissions(settingsFile()) & QFileDevice::WriteOwner);
    QCOMPARE(settings.SpeechRate, 4);
    settings.SpeechRate = 6;
    settings.saveSettings();
    // The permission bit alone would not show that saving works, so a changed value is taken
    // through to the file.
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat)
                     .value(QStringLiteral("SpeechRate"))
                     .toInt(),
             6);
}

// A proxy given on the command line is meant for the running program only. While
// proxyFromCommandLine is set, a save leaves the proxy keys of the file as they were and stores no
// password.
void TestSettings::proxyFromCommandLineKeepsFileKeys()
{
    writeSettings({{QStringLiteral("proxyAddress"), QStringLiteral("file.proxy")},
                   {QStringLiteral("proxyPort"), QStringLiteral("3128")},
                   {QStringLiteral("proxyUserName"), QStringLiteral("fileuser")}});
    Settings settings;
    QCOMPARE(settings.proxyAddress, QStringLiteral("file.proxy"));
    // The fields still hold the values from the file here. The flag is what makes the save skip
    // them after they are overwritten.
    settings.proxyFromCommandLine = true;
    settings.proxyAddress = QStringLiteral("cli.proxy");
    settings.proxyPort = QStringLiteral("8080");
    settings.proxyUserName = QStringLiteral("cliuser");
    settings.proxyPassword = QStringLiteral("cli-password");
    settings.saveSettings();

    QSettings stored(settingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("proxyAddress")).toString(), QStringLiteral("file.proxy"));
    QCOMPARE(stored.value(QStringLiteral("proxyPort")).toString(), QStringLiteral("3128"));
    QCOMPARE(stored.value(QStringLiteral("proxyUserName")).toString(), QStringLiteral("fileuser"));
    // cleanup() empties the session secrets between cases, so a password found here could only
    // have come from this save.
    QVERIFY(SecretStore().read(QStringLiteral("proxyPassword")).isEmpty());
    QVERIFY(!fileText().contains(QStringLiteral("cli-password")));
}

// Follows the password through save, restart and removal. It must reach the secret store and the
// proxy, but neither the settings file nor the log.
void TestSettings::proxyPasswordGoesToTheKeyring()
{
    // An unusual text, so that a search of the file and the log cannot match anything else by
    // chance.
    const QString password = QStringLiteral("Pw-4711-secret");
    // Declared outside the block so that it covers both starts and both saves.
    LogCapture log;
    {
        Settings settings;
        settings.proxyAddress = QStringLiteral("proxy.lan");
        settings.proxyUserName = QStringLiteral("alice");
        settings.proxyPassword = password;
        settings.saveSettings();
    }
    QVERIFY(!fileText().contains(password));
    QVERIFY(!QSettings(settingsFile(), QSettings::IniFormat)
                     .contains(QStringLiteral("proxyPassword")));
    // A store built with the default service name finds the secret, so Settings uses that same
    // name.
    QCOMPARE(SecretStore().read(QStringLiteral("proxyPassword")), password);

    Settings settings;
    QCOMPARE(settings.proxyPassword, password);
    // The constructor also hands the loaded password on to the proxy, without a call to
    // updateProxy() here.
    QCOMPARE(settings.proxyHandler->proxy.password(), password);

    // Clearing the password removes it from the keyring too.
    settings.proxyPassword.clear();
    settings.saveSettings();
    // Starts as true, so the check below passes only if read() sets it to false. This tells a
    // removed entry from one that was kept with an empty value.
    bool found = true;
    SecretStore().read(QStringLiteral("proxyPassword"), &found);
    QVERIFY(!found);

    // The line is passed as the failure message to show where the password was logged. qAsConst
    // keeps the loop from detaching the shared list.
    for (const QString &line : qAsConst(log.lines))
        QVERIFY2(!line.contains(password), qPrintable(line));
}

// Covers a file that still holds the password as plain text. The value is taken over into the
// secret store at start, and the next save removes it from the file.
void TestSettings::cleartextProxyPasswordIsMovedOut()
{
    const QString password = QStringLiteral("Old-Cleartext-91");
    writeSettings({{QStringLiteral("proxyAddress"), QStringLiteral("proxy.lan")},
                   {QStringLiteral("proxyPort"), QStringLiteral("3128")},
                   {QStringLiteral("proxyPassword"), password}});
    LogCapture log;
    {
        Settings settings;
        QCOMPARE(settings.proxyPassword, password);
        // Checked before the save: the copy to the store is already made during construction, so
        // the password exists there before it leaves the file.
        QCOMPARE(SecretStore().read(QStringLiteral("proxyPassword")), password);
        settings.saveSettings();
    }
    QVERIFY(!fileText().contains(password));
    QVERIFY(!QSettings(settingsFile(), QSettings::IniFormat)
                     .contains(QStringLiteral("proxyPassword")));
    Settings settings;
    // The file no longer has the key, so this value comes from the secret store.
    QCOMPARE(settings.proxyPassword, password);
    for (const QString &line : qAsConst(log.lines))
        QVERIFY2(!line.contains(password), qPrintable(line));
}

// updateProxy() carries the proxy fields over to the handler. The case calls it with an address
// alone, then with all fields, then with a port that is no number.
void TestSettings::configuredProxy()
{
    Settings settings;
    settings.proxyAddress = QStringLiteral("proxy.lan");
    settings.updateProxy();
    QCOMPARE(settings.proxyHandler->proxy.hostName(), QStringLiteral("proxy.lan"));
    // An empty port text becomes 0.
    QCOMPARE(settings.proxyHandler->proxy.port(), quint16(0));
    QVERIFY(settings.proxyHandler->proxy.user().isEmpty());
    QVERIFY(settings.proxyHandler->proxy.password().isEmpty());
    // An explicit type: a default-type proxy would make the managers ignore the host.
    QCOMPARE(settings.proxyHandler->proxy.type(), QNetworkProxy::HttpProxy);

    settings.proxyPort = QStringLiteral("3128");
    settings.proxyUserName = QStringLiteral("bob");
    settings.proxyPassword = QStringLiteral("pw");
    settings.updateProxy();
    QCOMPARE(settings.proxyHandler->proxy.port(), quint16(3128));
    QCOMPARE(settings.proxyHandler->proxy.user(), QStringLiteral("bob"));
    QCOMPARE(settings.proxyHandler->proxy.password(), QStringLiteral("pw"));

    settings.proxyPort = QStringLiteral("80x");
    settings.updateProxy();
    // "80x" is rejected as a whole. It gives neither 80 nor the 3128 set before, but 0.
    QCOMPARE(settings.proxyHandler->proxy.port(), quint16(0));
}

// Pins the complete pen table for a first run. The key names are part of the file format, so
// changing one would lose the values users have stored under it.
void TestSettings::penToolDefaults()
{
    Settings settings;
    // One expected table row. The alpha has its own field because the highlighter is translucent
    // at 77 and the other pens are opaque at 255.
    struct Row
    {
        int tool;
        const char *name;
        const char *sizeKey;
        const char *colorKey;
        int width;
        int alpha;
    };
    // The magic and the texture pen have separate size keys but the same colour key, which
    // magicAndTexturePenShareTheirColour() follows further.
    const Row rows[]
            = {{ToolSelection::T_PEN_PEN, "Pen", "settingPenSize", "settingPenColor", 2, 255},
               {ToolSelection::T_PEN_DOTTED, "Dotted Pen", "settingsDottedSize",
                "settingsDottedColor", 2, 255},
               {ToolSelection::T_PEN_HIGHTLIGHTER, "Highlighter", "settingHighlighterSize",
                "settingHighlighterColor", 16, 77},
               {ToolSelection::T_PEN_CHINESE_BRUSH, "Chinese Brush", "settingChineseSize",
                "settingChineseColor", 12, 255},
               {ToolSelection::T_PEN_PAINT_BRUSH, "Paint Brush", "settingPaintSize",
                "settingPaintColor", 12, 255},
               {ToolSelection::T_PEN_LASER, "Laser Pen", "settingLaserSize", "settingLaserColor", 8,
                255},
               {ToolSelection::T_PEN_MAGIC, "Magic Pen", "settingMagicSize", "settingMagicColor",
                12, 255},
               {ToolSelection::T_PEN_TEXTURE, "Texture Pen", "settingTextureSize",
                "settingMagicColor", 12, 255}};
    QCOMPARE(settings.penTools.size(), 8);
    // Eight different keys between 257 and 264 leave no gap, so the size, first and last key
    // together fix the whole key range.
    QCOMPARE(settings.penTools.firstKey(), 257);
    QCOMPARE(settings.penTools.lastKey(), 264);
    for (const Row &row : rows) {
        // value() gives an empty row for a tool that is missing, without adding one. The check of
        // pen.tool then fails, since an empty row has tool 0.
        const PenToolSettings &pen = settings.penTools.value(row.tool);
        QCOMPARE(pen.tool, row.tool);
        QCOMPARE(pen.name, QString::fromLatin1(row.name));
        QCOMPARE(pen.sizeKey, QString::fromLatin1(row.sizeKey));
        QCOMPARE(pen.colorKey, QString::fromLatin1(row.colorKey));
        QCOMPARE(pen.pen.width(), row.width);
        // rgb() leaves out the transparency, so this compares the colour alone and the next line
        // the alpha.
        QCOMPARE(pen.pen.color().rgb(), QColor(Qt::black).rgb());
        QCOMPARE(pen.pen.color().alpha(), row.alpha);
        QCOMPARE(pen.pen.style(), Qt::SolidLine);
        QCOMPARE(pen.pen.capStyle(), Qt::SquareCap);
        QCOMPARE(pen.pen.joinStyle(), Qt::BevelJoin);
        // The working copies start out equal to the saved rows.
        QCOMPARE(settings.currentPenTools.value(row.tool).pen, pen.pen);
    }
}

// Size and colour are read independently: a stored size leaves the default colour alone, and the
// highlighter keeps its alpha of 77.
void TestSettings::penToolFromFile()
{
    writeSettings({{QStringLiteral("settingHighlighterSize"), 30},
                   {QStringLiteral("settingPenColor"), QStringLiteral("no colour")}});
    Settings settings;
    const QPen highlighter = settings.penToolSettings(ToolSelection::T_PEN_HIGHTLIGHTER).pen;
    QCOMPARE(highlighter.width(), 30);
    QCOMPARE(highlighter.color().alpha(), 77);
    QCOMPARE(settings.currentPenToolSettings(ToolSelection::T_PEN_HIGHTLIGHTER).pen.width(), 30);
    // A colour text that cannot be parsed gives an invalid colour, not the default black.
    QVERIFY(!settings.penToolSettings(ToolSelection::T_PEN_PEN).pen.color().isValid());
    QCOMPARE(settings.penToolSettings(ToolSelection::T_PEN_LASER).pen.width(), 8);
}

// Both pens are saved under settingMagicColor. Two colours can differ in memory, but one entry
// remains in the file: the blue of the texture pen replaces the red, and after a restart both pens
// are blue.
void TestSettings::magicAndTexturePenShareTheirColour()
{
    {
        Settings settings;
        settings.penToolSettings(ToolSelection::T_PEN_MAGIC).pen.setColor(Qt::red);
        settings.penToolSettings(ToolSelection::T_PEN_TEXTURE).pen.setColor(Qt::blue);
        settings.saveSettings();
    }
    Settings settings;
    QCOMPARE(settings.penToolSettings(ToolSelection::T_PEN_MAGIC).pen.color(), QColor(Qt::blue));
    QCOMPARE(settings.penToolSettings(ToolSelection::T_PEN_TEXTURE).pen.color(), QColor(Qt::blue));
}

// Asking for a tool that the table lacks adds an empty row and returns a reference to it, so the
// table grows from 8 to 9 rows through the look-up alone.
void TestSettings::lookupOfAToolWithoutRow()
{
    Settings settings;
    // Saving first puts the regular keys into the file, so that the comparison at the end shows
    // only what the extra row would add.
    settings.saveSettings();
    const QStringList keysBefore = QSettings(settingsFile(), QSettings::IniFormat).allKeys();

    PenToolSettings &row = settings.penToolSettings(ToolSelection::T_PEN_FANCY);
    QCOMPARE(row.tool, 0);
    QVERIFY(row.sizeKey.isEmpty());
    // The width of a default-built QPen.
    QCOMPARE(row.pen.width(), 1);
    QCOMPARE(settings.penTools.size(), 9);
    // The addresses are compared: a second look-up has to return the row already added, not a
    // further one or a copy.
    QCOMPARE(&settings.penToolSettings(ToolSelection::T_PEN_FANCY), &row);

    // The empty row has no keys to be written under.
    settings.saveSettings();
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).allKeys(), keysBefore);
}

// penTools holds what is saved, currentPenTools what is in use. A width of 9 set on the working
// copy reaches neither the saved row nor the file, and after a restart it is 2 again.
void TestSettings::workingPenCopyIsNotSaved()
{
    {
        Settings settings;
        settings.currentPenToolSettings(ToolSelection::T_PEN_PEN).pen.setWidth(9);
        QCOMPARE(settings.penToolSettings(ToolSelection::T_PEN_PEN).pen.width(), 2);
        settings.saveSettings();
    }
    Settings settings;
    QCOMPARE(settings.currentPenToolSettings(ToolSelection::T_PEN_PEN).pen.width(), 2);
}

// Reads the signals and slots from the meta-object and compares them in order, so adding,
// renaming, reordering or retyping one fails here. String-based connections depend on the exact
// signatures, including unusual spellings.
void TestSettings::signalsAndSlots()
{
    const QMetaObject &meta = Settings::staticMetaObject;
    QStringList signalList;
    QStringList slotList;
    // Starts at methodOffset() to leave out what is inherited from QObject.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal)
            signalList.append(QString::fromLatin1(method.methodSignature()));
        else if (method.methodType() == QMetaMethod::Slot)
            slotList.append(QString::fromLatin1(method.methodSignature()));
    }
    const QStringList expectedSignals
            = {QStringLiteral("settings()"),
               QStringLiteral("newDocument()"),
               QStringLiteral("open()"),
               QStringLiteral("pageExportAsImage()"),
               QStringLiteral("insertFile(QString,bool,bool)"),
               QStringLiteral("save()"),
               QStringLiteral("quickSave()"),
               QStringLiteral("saveAsPdf()"),
               QStringLiteral("saveAsPicture()"),
               QStringLiteral("saveAsPptx()"),
               QStringLiteral("printCurrent(bool)"),
               QStringLiteral("printCurrent()"),
               QStringLiteral("print(bool)"),
               QStringLiteral("print()"),
               QStringLiteral("switchToDesktopMode()"),
               QStringLiteral("switchToAppMode()"),
               QStringLiteral("defaulColorsChanged(bool,bool)"),
               QStringLiteral("updateCurrentPageBackground()"),
               QStringLiteral("switchToFullscreenMode()"),
               QStringLiteral("defaultPenSizeChanged()"),
               QStringLiteral("defaultPenSizeChanged(ToolSelection::Tools)"),
               QStringLiteral("autoSaveChanged(bool)"),
               QStringLiteral("menuColorToolTypeChanged()"),
               QStringLiteral("scaleUpdateRequest()"),
               QStringLiteral("modernMenuButtonsDescriptionChanged()"),
               QStringLiteral("customToolsChanged()"),
               QStringLiteral("updateDefaultBackground(bool)"),
               QStringLiteral("modernMenuPosChanged()"),
               QStringLiteral("sceneZoomFactoryChanged(double)"),
               QStringLiteral("updateCollectionRemoteRBVisibility()")};
    QCOMPARE(signalList, expectedSignals);
    QCOMPARE(slotList, (QStringList{QStringLiteral("desktopMode()"), QStringLiteral("appMode()"),
                                    QStringLiteral("fulscreenMode()")}));

    const QMetaEnum keyboard = QMetaEnum::fromType<Settings::KeyboardMode>();
    QCOMPARE(keyboard.keyCount(), 3);
    // Compared as text, so the key has to keep the spelling used in the enum.
    QCOMPARE(keyboard.valueToKey(1), "ALWYAS_SHOW");
    QCOMPARE(QMetaType::typeName(qMetaTypeId<Settings::KeyboardMode>()), "Settings::KeyboardMode");
    // The enum is declared with a one-byte underlying type, and a change of that type fails here.
    QCOMPARE(sizeof(Settings::KeyboardMode), size_t(1));
}

// The three slots each emit their own signal, but differ in the flag: desktopMode() sets
// desktopModeActive, appMode() clears it, and fulscreenMode() leaves it as it is.
void TestSettings::modeSlots()
{
    Settings settings;
    QSignalSpy desktop(&settings, &Settings::switchToDesktopMode);
    QSignalSpy app(&settings, &Settings::switchToAppMode);
    QSignalSpy fullscreen(&settings, &Settings::switchToFullscreenMode);

    settings.desktopMode();
    QVERIFY(settings.desktopModeActive);
    QCOMPARE(desktop.count(), 1);
    settings.fulscreenMode();
    // Still true from the desktopMode() call before, which is why the calls come in this order.
    QVERIFY(settings.desktopModeActive);
    QCOMPARE(fullscreen.count(), 1);
    settings.appMode();
    QVERIFY(!settings.desktopModeActive);
    QCOMPARE(app.count(), 1);
    // Counts over the whole case, so neither of the later slots has emitted the desktop signal
    // again.
    QCOMPARE(desktop.count(), 1);
}

void TestSettings::versionAndBuild()
{
    QCOMPARE(Settings::internalVersion(), QStringLiteral("2.1.0.1901"));
    QCOMPARE(Settings::buildNumber(), QStringLiteral("1901"));
    // The values change with every build, so only their form is checked: the text has to parse in
    // the given format.
    QVERIFY(QDate::fromString(Settings::buildDate(), QStringLiteral("yyyy-MM-dd")).isValid());
    QVERIFY(QTime::fromString(Settings::buildTime(), QStringLiteral("hh:mm")).isValid());
    // Without a version file beside the program, the application version.
    Settings settings;
    QCOMPARE(settings.installedVersion(), QStringLiteral("2.1.0.1901"));
}

// No main window is set here, so currentScreen() has to fall back to the first screen and says so
// in the log.
void TestSettings::currentScreenFallbacks()
{
    Settings settings;
    {
        LogCapture log;
        QCOMPARE(settings.currentScreen(), QGuiApplication::screens().first());
        QVERIFY(log.contains(QStringLiteral("Warning: main window not set.")));
        QVERIFY(log.contains(
                QStringLiteral("Warning: unable to detect current screen. Returning first.")));
        // The number stays -1 although currentScreen() returned a screen, so a caller can tell the
        // fallback from a real match.
        QCOMPARE(settings.currentScreenNumber(), -1);
    }
    {
        // A fallback screen that does not exist is not taken; the lasting fallback is not
        // logged again on every look-up.
        settings.defaultScreen = QGuiApplication::screens().size();
        // The index set above is one past the end: with a single screen, index 0 is valid and 1 is
        // not.
        LogCapture log;
        QCOMPARE(settings.currentScreen(), QGuiApplication::screens().first());
        // Repeated on purpose, to see that the warning from the first block stays a single one.
        QCOMPARE(settings.currentScreen(), QGuiApplication::screens().first());
        QVERIFY(!log.contains(QStringLiteral("Returning first.")));
    }
    // The geometry calls go through the same fallback and work without a main window.
    QCOMPARE(settings.currentScreenGeometry(), QGuiApplication::screens().first()->geometry());
    QCOMPARE(settings.currentScreenAvailableGeometry(),
             QGuiApplication::screens().first()->availableGeometry());
}

// With a window on the screen, the look-up takes the screen of its native window and logs nothing.
void TestSettings::currentScreenOfAShownWindow()
{
    Settings settings;
    QWidget window;
    window.resize(200, 100);
    window.show();
    // show() returns before the platform has displayed the window, so the case waits until it is
    // exposed before asking for its screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    settings.mainWindow = &window;

    LogCapture log;
    QCOMPARE(settings.currentScreen(), window.windowHandle()->screen());
    QCOMPARE(settings.currentScreenNumber(),
             QGuiApplication::screens().indexOf(window.windowHandle()->screen()));
    QVERIFY(log.lines.isEmpty());
}

// A window still being built has no native window: the screen its place lies on is its
// screen, found without the fallback warning.
void TestSettings::currentScreenOfAWindowBeingBuilt()
{
    Settings settings;
    QWidget window;
    QScreen *screen = QGuiApplication::screens().first();
    // Placed 10 pixels inside the first screen, so the expected screen follows from the position
    // alone.
    window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(10, 10), QSize(200, 100)));
    // States the precondition: setting the geometry has not created a native window. With one,
    // this would repeat the case of the shown window.
    QVERIFY(!window.windowHandle());
    settings.mainWindow = &window;

    LogCapture log;
    // Several look-ups in a row, since the screen may be asked for repeatedly while the window is
    // being built.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(settings.currentScreen(), screen);
    // A match by position counts as a real one and gives the index 0, not the -1 of the fallback.
    QCOMPARE(settings.currentScreenNumber(), 0);
    QVERIFY(!log.contains(QStringLiteral("Returning first.")));
}

// The first look-up has no value yet, logs that and settles on 96. The value is then kept, and
// setCurrentScreenDpi() replaces it.
void TestSettings::currentScreenDpi()
{
    Settings settings;
    {
        LogCapture log;
        QCOMPARE(settings.currentScreenDpi(), 96.0);
        QVERIFY(log.contains(QStringLiteral("_currentDpi is null, can't detect dpi")));
        QVERIFY(log.contains(QStringLiteral("Detected screen Dpi 96")));
    }
    {
        LogCapture log;
        QCOMPARE(settings.currentScreenDpi(), 96.0);
        // The second look-up finds the value kept by the first one, so the missing-value message
        // does not come again.
        QVERIFY(!log.contains(QStringLiteral("is null")));
    }
    settings.setCurrentScreenDpi(120);
    QCOMPARE(settings.currentScreenDpi(), 120.0);
}

// The generated moc source is included after this line because the Q_OBJECT class is declared in a
// source file, and its generated code needs the full class definition above it.
TAVRIN_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
