/*
 * Drives the updater through its own calls against a local server, then compares the statuses,
 * texts, files and settings it leaves behind. A check reads the manifest and keeps what it offers,
 * and a download works from that, so a check has to come before updateApplication(). The updater,
 * the settings and the panel live through all the tests. What one test leaves in the settings, the
 * update folder and the text lists is therefore cleared before the next, and the server is
 * replaced.
 */
#include "common/localupdateserver.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "core/appupdate.h"
#include "core/settings.h"
#include "settings_ui/updatewidget.h"
#include "storage/zip/bzipwriter.h"
#include "storage/zip/zipwrapper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace {
const QString kManifestPath = QStringLiteral("/updates/manifest.xml");

// Gives 64 lower-case hex digits for the 32 bytes of the hash, the form in which the manifest
// carries it.
QString sha256Of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// An empty checksum leaves the SHA256 attribute out altogether, which the row without a checksum
// relies on. The extra attributes go in as they are, so they must be ready XML such as OS="linux".
// CDATA lets the description hold HTML tags without escaping, as long as it does not contain the
// closing "]]>".
QString versionEntry(const QString &number, const QString &url, const QString &sha256,
                     const QString &attributes = QString(),
                     const QString &description = QStringLiteral("<p>New</p>"))
{
    // Giving both values to one arg() call fills both places in a single pass, so a percent sign
    // in the number cannot be taken for a place marker.
    QString entry = QStringLiteral("<VERSION NUMBER=\"%1\" URL=\"%2\"").arg(number, url);
    if (!sha256.isEmpty())
        entry += QStringLiteral(" SHA256=\"%1\"").arg(sha256);
    return entry + QLatin1Char(' ') + attributes + QStringLiteral("><![CDATA[") + description
           + QStringLiteral("]]></VERSION>");
}

// Another product with a higher number comes first: only "Ulvek" counts.
QByteArray manifest(const QString &entries)
{
    // The entries take the place of %1 as one string, so a row can offer several versions by
    // joining their elements.
    return QStringLiteral("<?xml version=\"1.0\"?><PRODUCTS>"
                          "<PRODUCT NAME=\"Other\"><VERSIONS><VERSION NUMBER=\"99.0\" "
                          "URL=\"x.zip\"/></VERSIONS></PRODUCT>"
                          "<PRODUCT NAME=\"ulvek\"><VERSIONS>%1</VERSIONS></PRODUCT></PRODUCTS>")
            .arg(entries)
            .toUtf8();
}

// Writes a real archive into a temporary folder and returns its bytes. The map is sorted by key,
// so files go in by name and not in the order the caller lists them.
QByteArray zipOf(const QMap<QString, QByteArray> &files)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("package.zip"));
    {
        // The writer is closed and destroyed before the file is opened for reading, so the bytes
        // are those of a finished archive.
        BZipWriter writer(path);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writer.addFile(it.key(), it.value());
        writer.close();
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

// The update check, download and install against a server on this machine, and the
// update panel's texts while it runs.
class TestAppUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newerVersion_data();
    void newerVersion();
    void manifestDecidesWhatIsOffered_data();
    void manifestDecidesWhatIsOffered();
    void deadPortShowsNoConnection();
    void plainHttpElsewhereIsRefused();
    void verifiedPackageIsUnpackedAndTheNextStartInstallsIt();
    void mismatchingChecksumIsRefused();
    void downloadsFailSafely_data();
    void downloadsFailSafely();
    void installerPackageIsReadyWithoutUnpacking();
    void redirectionsAreFollowedOnlyFiveTimesAndOnlySecurely();
    void startWithoutMarkRemovesLeftovers();

private:
    // Runs one check or download until it settles; gives the statuses on the way.
    QList<AppUpdate::Status> runUntilSettled(void (AppUpdate::*start)());
    void offer(const QString &number, const QString &packagePath, const QByteArray &package);

    std::unique_ptr<LocalUpdateServer> m_server;
    std::unique_ptr<UpdateWidget> m_panel;
    // Both lists grow by one entry for each status, so the same index in each belongs to the same
    // status.
    QStringList m_panelTexts;
    QStringList m_statusTexts;
};

void TestAppUpdate::initTestCase()
{
    QCoreApplication::setApplicationVersion(Settings::internalVersion());
    // The version rows and the manifest rows are built around this number. If the program's
    // version changes, this check fails first and points to the rows to adapt.
    QCOMPARE(Settings::instance()->installedVersion(), QStringLiteral("2.1.0.1901"));
    // Has to be set before the first zip package is downloaded, as the updater gets its unpacker
    // from here.
    AppUpdate::setUnpackerFactory([](QObject *parent) { return new ZipWrapper(parent); });
    m_panel = std::make_unique<UpdateWidget>();
    // Connected after the panel, so each entry is what the panel shows for that status.
    connect(AppUpdate::instance(), qOverload<AppUpdate::Status, QString>(&AppUpdate::statusChanged),
            this, [this](AppUpdate::Status, const QString &text) {
                // The label is found by its object name, so renaming it in the panel makes this
                // lookup return null.
                m_panelTexts << m_panel->findChild<QLabel *>(QStringLiteral("description"))->text();
                m_statusTexts << text;
            });
}

// Qt Test calls this before each test function and again before each data row. The redirection
// test also calls it by hand to start afresh between its parts.
void TestAppUpdate::init()
{
    m_server = std::make_unique<LocalUpdateServer>();
    Settings *settings = Settings::instance();
    settings->appVersionUrl = m_server->url(kManifestPath);
    settings->appBinaryUrl.clear();
    settings->readyToUpdate = false;
    // The cleared mark has to reach the file too, because the program started by the install test
    // reads its settings from there.
    settings->saveSettings();
    // An installer left by an earlier test would otherwise turn up in findInstaller() and in the
    // folder listings.
    QDir(AppUpdate::updateFolder()).removeRecursively();
    m_panelTexts.clear();
    m_statusTexts.clear();
}

// Takes the call to start as a member pointer, so that checks and downloads share the same
// waiting. The result holds each status in the order it came, repeats included.
QList<AppUpdate::Status> TestAppUpdate::runUntilSettled(void (AppUpdate::*start)())
{
    QList<AppUpdate::Status> statuses;
    AppUpdate *update = AppUpdate::instance();
    // Connected before the start, so a status sent from inside the starting call is recorded as
    // well.
    const QMetaObject::Connection connection = connect(
            update, qOverload<AppUpdate::Status, QString>(&AppUpdate::statusChanged), this,
            [&statuses](AppUpdate::Status status, const QString &) { statuses << status; });
    // ST_NO_CONNECTION does not count as the end, because ST_FAILED still follows it. With
    // searching and no connection in the list the wait goes on, and the failed status then ends
    // it. An empty list means nothing has happened yet.
    const auto settled = [&statuses]() {
        if (statuses.isEmpty())
            return false;
        const AppUpdate::Status last = statuses.constLast();
        return last != AppUpdate::ST_SEARCHING && last != AppUpdate::ST_DOWNLOADING
               && last != AppUpdate::ST_NO_CONNECTION;
    };
    (update->*start)();
    // Running out of time only prints a warning. The statuses so far are returned, so a run stuck
    // in ST_DOWNLOADING fails in the caller's comparison.
    if (!QTest::qWaitFor(settled, 20000))
        qWarning("The update did not settle.");
    // The lambda writes to a local list through a reference, so the connection must be gone before
    // this function returns.
    disconnect(connection);
    return statuses;
}

// Puts up a package with a manifest whose checksum fits it, then runs the check, leaving the
// updater ready for updateApplication(). Serving something else under the same path afterwards
// changes what the download receives but not the checksum it is held against. A failed comparison
// here ends only this helper, and the calling test runs on with the failure recorded.
void TestAppUpdate::offer(const QString &number, const QString &packagePath,
                          const QByteArray &package)
{
    m_server->serve(packagePath, package);
    m_server->serve(kManifestPath,
                    manifest(versionEntry(number, m_server->url(packagePath), sha256Of(package))));
    QCOMPARE(runUntilSettled(&AppUpdate::checkUpdate).constLast(), AppUpdate::ST_UPDATE_AVAILABLE);
}

void TestAppUpdate::newerVersion_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << QStringLiteral("2.1.0.1901") << false;
    QTest::newRow("third place higher") << QStringLiteral("2.1.1") << true;
    QTest::newRow("missing places count as 0") << QStringLiteral("2.1") << false;
    // The installed version counts as 2.1.0.1901.0 here, and 1 is more than 0 in the fifth place.
    QTest::newRow("one more place") << QStringLiteral("2.1.0.1901.1") << true;
    QTest::newRow("lower build") << QStringLiteral("2.1.0.1900") << false;
    // As text "10000" would sort before "1901", since 0 comes before 9 in the second character. As
    // a number it is the higher one.
    QTest::newRow("numbers, not text") << QStringLiteral("2.1.0.10000") << true;
    // The first place that differs decides: 3 is above 2, and the lower 0 against 1 after it no
    // longer counts.
    QTest::newRow("higher major, lower rest") << QStringLiteral("3.0") << true;
}

void TestAppUpdate::newerVersion()
{
    QFETCH(QString, server);
    QFETCH(bool, newer);
    QCOMPARE(AppUpdate::instance()->isNewerVersion(server), newer);
}

void TestAppUpdate::manifestDecidesWhatIsOffered_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<QString>("detail");

    // Only the length of a real checksum matters. These rows check and never download, so no
    // package is held against it and the addresses need not exist.
    const QString sha(64, QLatin1Char('a'));
    const QString latest = QStringLiteral("You have the latest version");
    // For an offer the status text is the number, a line break and the manifest's description with
    // its tags, while the panel shows its own fixed text.
    QTest::newRow("newer") << versionEntry(QStringLiteral("2.2.0"),
                                           QStringLiteral("https://host/p.zip"), sha)
                           << int(AppUpdate::ST_UPDATE_AVAILABLE)
                           << QStringLiteral("Update available\nPlease start update\n")
                           << QStringLiteral("2.2.0\n<p>New</p>");
    QTest::newRow("same") << versionEntry(QStringLiteral("2.1.0.1901"),
                                          QStringLiteral("https://host/p.zip"), sha)
                          << int(AppUpdate::ST_UP_TO_DATE) << latest << QString();
    // The 5 in the third place is above the installed 0, but the second place has already decided
    // with 0 against 1.
    QTest::newRow("older") << versionEntry(QStringLiteral("2.0.5"),
                                           QStringLiteral("https://host/p.zip"), sha)
                           << int(AppUpdate::ST_UP_TO_DATE) << latest << QString();
    // The number is higher than the installed one, so only the CURRENT attribute keeps it from
    // being offered.
    QTest::newRow("not current") << versionEntry(QStringLiteral("2.2.0"),
                                                 QStringLiteral("https://host/p.zip"), sha,
                                                 QStringLiteral("CURRENT=\"N\""))
                                 << int(AppUpdate::ST_UP_TO_DATE) << latest << QString();
    // The entry for the other system has the higher number and also comes last. Picking the
    // highest or the last entry without looking at OS would offer 2.4.0 and fail this row.
    QTest::newRow("this system's entry, then another system's")
            << versionEntry(QStringLiteral("2.3.0"), QStringLiteral("https://host/linux.zip"), sha,
                            QStringLiteral("OS=\"linux\""), QStringLiteral("<p>Linux</p>"))
                       + versionEntry(
                               QStringLiteral("2.4.0"), QStringLiteral("https://host/win.zip"), sha,
                               QStringLiteral("OS=\"Windows\""), QStringLiteral("<p>Windows</p>"))
            << int(AppUpdate::ST_UPDATE_AVAILABLE)
            << QStringLiteral("Update available\nPlease start update\n")
            << QStringLiteral("2.3.0\n<p>Linux</p>");
    // The number becomes part of the installer's file name, so one with path parts in it must not
    // be offered. The entry is passed over, which leaves the program up to date and not failed.
    QTest::newRow("version that is not digits and dots")
            << versionEntry(QStringLiteral("9.9/../../../evil"),
                            QStringLiteral("https://host/p.zip"), sha)
            << int(AppUpdate::ST_UP_TO_DATE) << latest << QString();
    // The check itself fails here, before any download, and the message names the version.
    QTest::newRow("newer without checksum")
            << versionEntry(QStringLiteral("2.2.0"), QStringLiteral("https://host/p.zip"),
                            QString())
            << int(AppUpdate::ST_FAILED) << QStringLiteral("Server problem")
            << QStringLiteral("The update server gives no checksum for version 2.2.0, so it cannot "
                              "be installed safely.");
    // With no entries the test serves a body of zero bytes, not a manifest with an empty version
    // list. That counts as having no update, not as an error.
    QTest::newRow("empty manifest")
            << QString() << int(AppUpdate::ST_UP_TO_DATE) << latest << QString();
}

void TestAppUpdate::manifestDecidesWhatIsOffered()
{
    QFETCH(QString, entries);
    QFETCH(int, status);
    QFETCH(QString, panelText);
    QFETCH(QString, detail);
    m_server->serve(kManifestPath, entries.isEmpty() ? QByteArray() : manifest(entries));

    const QList<AppUpdate::Status> statuses = runUntilSettled(&AppUpdate::checkUpdate);
    // The whole list is compared, so an extra or repeated status fails the row as well.
    QCOMPARE(statuses,
             (QList<AppUpdate::Status>{AppUpdate::ST_SEARCHING, AppUpdate::Status(status)}));
    QCOMPARE(m_panelTexts.constLast(), panelText);
    QCOMPARE(m_statusTexts.constLast(), detail);
    // The check stores the address of the offered package in the settings. The first ending
    // belongs to the row "newer", the second to the row with entries for two systems.
    if (status == AppUpdate::ST_UPDATE_AVAILABLE)
        QVERIFY(Settings::instance()->appBinaryUrl.endsWith(QStringLiteral("/p.zip"))
                || Settings::instance()->appBinaryUrl.endsWith(QStringLiteral("/linux.zip")));
}

void TestAppUpdate::deadPortShowsNoConnection()
{
    // Port 0 lets the system choose a free port. Closing the probe then leaves a number on which
    // nothing is listening, so the connection is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    Settings::instance()->appVersionUrl
            = QStringLiteral("http://127.0.0.1:%1/manifest.xml").arg(port);

    const QList<AppUpdate::Status> statuses = runUntilSettled(&AppUpdate::checkUpdate);
    QCOMPARE(statuses,
             (QList<AppUpdate::Status>{AppUpdate::ST_SEARCHING, AppUpdate::ST_NO_CONNECTION,
                                       AppUpdate::ST_FAILED}));
    // Index 0 is the search and index 2 the failure, so the text for the lost connection stands
    // between them.
    QCOMPARE(m_panelTexts.at(1), QStringLiteral("No internet connection"));
    QVERIFY(!m_statusTexts.constLast().isEmpty());
}

void TestAppUpdate::plainHttpElsewhereIsRefused()
{
    // Refused before any request: no name is looked up and nothing leaves the machine.
    Settings::instance()->appVersionUrl
            = QStringLiteral("http://updates.example.invalid/manifest.xml");
    const QList<AppUpdate::Status> statuses = runUntilSettled(&AppUpdate::checkUpdate);
    QCOMPARE(statuses.constLast(), AppUpdate::ST_FAILED);
    QVERIFY(m_statusTexts.constLast().contains(QStringLiteral("HTTPS")));
}

void TestAppUpdate::verifiedPackageIsUnpackedAndTheNextStartInstallsIt()
{
    // Lies outside the update folder, so the marker does not appear in the listing of that folder
    // below.
    QTemporaryDir outside;
    const QString marker = outside.filePath(QStringLiteral("installer-ran"));
    // The script writes its first argument into the marker file. The file therefore proves that
    // the installer ran and also shows what it was started with.
    const QByteArray installer = "#!/bin/sh\nprintf '%s' \"$1\" > '" + marker.toUtf8() + "'\n";
    const QByteArray package = zipOf(
            {{QStringLiteral("setup.run"), installer}, {QStringLiteral("notes.txt"), "notes"}});
    offer(QStringLiteral("2.2.0"), QStringLiteral("/files/package.zip"), package);

    QSignalSpy progress(AppUpdate::instance(), &AppUpdate::progressChanged);
    const QList<AppUpdate::Status> statuses = runUntilSettled(&AppUpdate::updateApplication);
    QCOMPARE(statuses,
             (QList<AppUpdate::Status>{AppUpdate::ST_DOWNLOADING, AppUpdate::ST_READY_TO_INSTALL}));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(m_panelTexts.constLast(),
             QStringLiteral("Ready to install\nPlease restart the application"));

    const QDir folder(AppUpdate::updateFolder());
    // The installer is renamed after the offered version and the other file keeps its name. The
    // downloaded zip must be gone once it is unpacked.
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("notes.txt"), QStringLiteral("update_Tavrin_2.2.0.run")}));
    QVERIFY(Settings::instance()->readyToUpdate);
    // The mark is looked up in the file as well as in memory, because the program started next is
    // another process and sees only the file.
    const QString settingsFile
            = Settings::instance()->settingsPath() + QStringLiteral("settings.data");
    QVERIFY(QSettings(settingsFile, QSettings::IniFormat)
                    .value(QStringLiteral("readyToUpdate"))
                    .toBool());

    // The real program, started on the same folders, runs the installer and ends with 4.
    ProgramRun run;
    // Without the same base folder the started program would find neither the mark nor the
    // installer.
    run.setDocumentsBase(TestEnvironment::current()->documentsBase());
    QCOMPARE(run.run({}), 4);
    // The installer is a process of its own and may finish after the program that started it, so
    // its text is waited for.
    QVERIFY(ProgramRun::waitForText(marker, QStringLiteral("/D=")));
    // The program has to clear the mark when it hands over to the installer, or the next start
    // would install once more.
    QVERIFY(!QSettings(settingsFile, QSettings::IniFormat)
                     .value(QStringLiteral("readyToUpdate"))
                     .toBool());
}

void TestAppUpdate::mismatchingChecksumIsRefused()
{
    // The checksum is taken from this first package during the check. The one served later hashes
    // to something else, although it is a valid zip with an installer.
    const QByteArray package = zipOf({{QStringLiteral("setup.run"), "#!/bin/sh\n"}});
    offer(QStringLiteral("2.2.0"), QStringLiteral("/files/package.zip"), package);
    // The server now hands out something else than the manifest vouches for.
    m_server->serve(QStringLiteral("/files/package.zip"),
                    zipOf({{QStringLiteral("setup.run"), "#!/bin/sh\nevil\n"}}));

    const QList<AppUpdate::Status> statuses = runUntilSettled(&AppUpdate::updateApplication);
    QCOMPARE(statuses.constLast(), AppUpdate::ST_FAILED);
    QVERIFY(m_statusTexts.constLast().contains(QStringLiteral("checksum")));
    QCOMPARE(m_panelTexts.constLast(), QStringLiteral("Server problem"));
    QVERIFY(!Settings::instance()->readyToUpdate);
    // A refused package must not stay on disk. The listing is also empty if the folder itself is
    // gone, so both outcomes pass.
    QVERIFY(QDir(AppUpdate::updateFolder()).entryList(QDir::Files).isEmpty());
    QVERIFY(!AppUpdate::instance()->isReadyToInstall());
}

void TestAppUpdate::downloadsFailSafely_data()
{
    QTest::addColumn<QString>("packagePath");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("message");
    // offer() hashes the very bytes it serves, so the checksum fits in this row and the next two,
    // and the failure has to come from a later step. These bytes begin like a zip entry but hold
    // no archive.
    QTest::newRow("damaged zip") << QStringLiteral("/files/package.zip")
                                 << QByteArray("PK\x03\x04 not really a zip")
                                 << QStringLiteral("could not be unpacked");
    QTest::newRow("zip without installer")
            << QStringLiteral("/files/package.zip")
            << zipOf({{QStringLiteral("readme.txt"), "hello"}}) << QStringLiteral("no installer");
    // The same kind of script is accepted as .run in the next test, so it is the ending of the
    // name that decides.
    QTest::newRow("file type that cannot be installed")
            << QStringLiteral("/files/package.sh") << QByteArray("#!/bin/sh\n")
            << QStringLiteral("file type");
    // The empty package sends the test into its other branch, where nothing is served under this
    // path.
    QTest::newRow("missing on the server")
            << QStringLiteral("/files/other.zip") << QByteArray() << QString();
}

void TestAppUpdate::downloadsFailSafely()
{
    QFETCH(QString, packagePath);
    QFETCH(QByteArray, package);
    QFETCH(QString, message);
    if (package.isEmpty()) {
        // The manifest names a package that the server does not have.
        m_server->serve(kManifestPath,
                        manifest(versionEntry(QStringLiteral("2.2.0"), m_server->url(packagePath),
                                              QString(64, QLatin1Char('b')))));
        // The check succeeds although the package does not exist, because it reads only the
        // manifest. The gap shows when the download starts.
        QCOMPARE(runUntilSettled(&AppUpdate::checkUpdate).constLast(),
                 AppUpdate::ST_UPDATE_AVAILABLE);
    } else {
        offer(QStringLiteral("2.2.0"), packagePath, package);
    }

    const QList<AppUpdate::Status> statuses = runUntilSettled(&AppUpdate::updateApplication);
    QCOMPARE(statuses.constLast(), AppUpdate::ST_FAILED);
    QVERIFY2(m_statusTexts.constLast().contains(message), qPrintable(m_statusTexts.constLast()));
    QVERIFY(!Settings::instance()->readyToUpdate);
    // findInstaller() returns an empty path when the folder holds nothing to install, so a failed
    // download must leave no usable file behind.
    QVERIFY(AppUpdate::findInstaller().isEmpty());
}

void TestAppUpdate::installerPackageIsReadyWithoutUnpacking()
{
    const QByteArray installer("#!/bin/sh\nexit 0\n");
    offer(QStringLiteral("2.10.1"), QStringLiteral("/files/setup.run"), installer);
    const QList<AppUpdate::Status> statuses = runUntilSettled(&AppUpdate::updateApplication);
    QCOMPARE(statuses.constLast(), AppUpdate::ST_READY_TO_INSTALL);
    // A .run package is the installer itself, so it is stored under the versioned name straight
    // away, with its bytes unchanged.
    QCOMPARE(AppUpdate::findInstaller(),
             AppUpdate::updateFolder() + QStringLiteral("update_Tavrin_2.10.1.run"));
    QFile saved(AppUpdate::findInstaller());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), installer);
}

void TestAppUpdate::redirectionsAreFollowedOnlyFiveTimesAndOnlySecurely()
{
    const QByteArray package = zipOf({{QStringLiteral("setup.run"), "#!/bin/sh\n"}});
    offer(QStringLiteral("2.2.0"), QStringLiteral("/files/start.zip"), package);
    // The old address now only points to the new one. The manifest still carries the checksum of
    // the same package, so the download passes once the redirection is followed.
    m_server->serve(QStringLiteral("/files/start.zip"), "moved", 302, "/files/real.zip");
    m_server->serve(QStringLiteral("/files/real.zip"), package);
    QCOMPARE(runUntilSettled(&AppUpdate::updateApplication).constLast(),
             AppUpdate::ST_READY_TO_INSTALL);
    // The settings end up with the address that delivered the package, not the one from the
    // manifest.
    QVERIFY(Settings::instance()->appBinaryUrl.endsWith(QStringLiteral("/files/real.zip")));

    // The first part left an installer and a set mark behind. Starting afresh removes both, so the
    // checks below speak for this part alone.
    init();
    offer(QStringLiteral("2.2.0"), QStringLiteral("/files/loop.zip"), package);
    m_server->serve(QStringLiteral("/files/loop.zip"), "moved", 302, "/files/loop.zip");
    QCOMPARE(runUntilSettled(&AppUpdate::updateApplication).constLast(), AppUpdate::ST_FAILED);
    // The first request and five followed redirections make 6. The sixth answer is a redirection
    // too, but it is no longer followed.
    QCOMPARE(m_server->hits(QStringLiteral("/files/loop.zip")), 6);
    QVERIFY(!Settings::instance()->readyToUpdate);

    init();
    offer(QStringLiteral("2.2.0"), QStringLiteral("/files/away.zip"), package);
    // The first address was accepted, so this shows that the target of a redirection is held to
    // the same rule as the manifest's address.
    m_server->serve(QStringLiteral("/files/away.zip"), "moved", 302,
                    "http://mirror.example.invalid/away.zip");
    QCOMPARE(runUntilSettled(&AppUpdate::updateApplication).constLast(), AppUpdate::ST_FAILED);
    QVERIFY(m_statusTexts.constLast().contains(QStringLiteral("HTTPS")));
}

void TestAppUpdate::startWithoutMarkRemovesLeftovers()
{
    QVERIFY(QDir().mkpath(AppUpdate::updateFolder()));
    QFile partial(AppUpdate::updateFolder() + QStringLiteral("update_Tavrin_2.2.0.zip"));
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.close();
    // init() has cleared the mark, so the file counts as a leftover. Asking is not a plain query:
    // without the mark the call also removes the whole update folder, which the next line checks.
    QVERIFY(!AppUpdate::instance()->isReadyToInstall());
    QVERIFY(!QFileInfo::exists(AppUpdate::updateFolder()));
}

TAVRIN_TEST_MAIN(TestAppUpdate)
#include "tst_appupdate.moc"
