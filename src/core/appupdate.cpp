/*
 * Looks for a newer version in an XML manifest, downloads its package, checks it and leaves an
 * installer for a later start. checkUpdate and updateApplication share one reply path:
 * startRequest connects the signals, and replyFinished branches on mode, to readReplyXml for 1 or
 * to the checksum and unpacking for 2. The check has to come first, because it supplies the
 * version, checksum and address that the download needs. busy keeps a second run from starting
 * until the current one ends or fails. A mark saved in the settings carries the result over to
 * isReadyToInstall and installUpdate.
 */
#include "appupdate.h"

#include "base/linkopener.h"
#include "downloadaddress.h"
#include "networkproxyhandler.h"
#include "settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QXmlStreamReader>

namespace {
const QString kUpdateFolderName = QStringLiteral("update/");
const QString kPackagePrefix = QStringLiteral("update_") + QStringLiteral("Tavrin_");
const QString kProductName = QStringLiteral("Ulvek");
const QString kZipSuffix = QStringLiteral("zip");
#ifdef Q_OS_WIN
const QString kSystemName = QStringLiteral("Windows");
const QString kInstallerSuffix = QStringLiteral("exe");
#else
// A Linux build takes the manifest's Linux entries and self-extracting ".run" installers.
const QString kSystemName = QStringLiteral("Linux");
const QString kInstallerSuffix = QStringLiteral("run");
#endif
// Five redirections are followed; the sixth fails the download.
constexpr int kMaxRedirects = 5;
constexpr int kUnpackDelayMs = 10;

// The manifest's version becomes part of a file name, so only digits and dots pass.
const QRegularExpression kVersionPattern(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
// Lower case only: readReplyXml lowers the manifest's checksum before matching, and
// QByteArray::toHex gives lower-case digits to compare it with.
const QRegularExpression kSha256Pattern(QStringLiteral("^[0-9a-f]{64}$"));

// A static inside a function is made on first use, so a factory can be set from other static
// initialisers without depending on their order.
ArchiveUnpacker::Factory &unpackerFactory()
{
    static ArchiveUnpacker::Factory factory;
    return factory;
}

// Looks at the path alone, so a query does not disturb it: "/get/App.ZIP?x=1" gives "zip". An
// empty result means a file type that startDownload refuses.
QString packageSuffixOf(const QUrl &url)
{
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    return (suffix == kZipSuffix || suffix == kInstallerSuffix) ? suffix : QString();
}
} // namespace

AppUpdate::AppUpdate()
    : downloadFile(new QFile(this))
{
    // Whoever started it, and whether or not a panel shows it, each step reaches the log.
    connect(this, qOverload<Status, QString>(&AppUpdate::statusChanged), this,
            &AppUpdate::logStatus);
}

// The meaning of text depends on the status: for an available update it is the version, a line
// break and the description, of which only the first line is logged; for a failure it is the
// message, and empty stands for a missing address.
void AppUpdate::logStatus(Status status, const QString &text)
{
    switch (status) {
    case ST_UP_TO_DATE:
        qDebug().noquote() << "Update: no newer version offered; the installed version"
                           << Settings::instance()->installedVersion() << "is the latest";
        break;
    case ST_NO_CONNECTION:
        qWarning().noquote() << "Update: no connection to the update server";
        break;
    case ST_SEARCHING:
        qDebug().noquote() << "Update: searching for an update at"
                           << LinkOpener::withoutUserInfo(Settings::instance()->appVersionUrl);
        break;
    case ST_DOWNLOADING:
        qDebug().noquote() << "Update: downloading version" << foundVersion;
        break;
    case ST_UPDATE_AVAILABLE:
        qDebug().noquote() << "Update: update available, version"
                           << text.section(QLatin1Char('\n'), 0, 0);
        break;
    case ST_FAILED:
        qWarning().noquote() << "Update: failed:"
                             << (text.isEmpty() ? QStringLiteral("no address") : text);
        break;
    case ST_READY_TO_INSTALL:
        qDebug().noquote() << "Update: version" << foundVersion
                           << "is ready to install at the next start";
        break;
    }
}

// The network stack is made on the first request: the check for a downloaded update at start
// must not load it.
QNetworkAccessManager *AppUpdate::networkManager()
{
    // The proxy handler is attached once, when the manager is made; a handler set in the settings
    // later is not picked up here.
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        if (Settings::instance()->proxyHandler)
            Settings::instance()->proxyHandler->attachManager(manager);
    }
    return manager;
}

AppUpdate *AppUpdate::instance()
{
    // Never deleted, so it stays usable until the process ends.
    static AppUpdate *update = new AppUpdate();
    return update;
}

QString AppUpdate::updateFolder()
{
    // No separator is added, so settingsPath has to end with one.
    return Settings::instance()->settingsPath() + kUpdateFolderName;
}

void AppUpdate::setUnpackerFactory(ArchiveUnpacker::Factory factory)
{
    unpackerFactory() = std::move(factory);
}

// With version 1.4 found, the zip package is "update_Tavrin_1.4.zip" in the update folder.
// packageName is set by startDownload and is empty before that.
QString AppUpdate::packagePath(const QString &suffix) const
{
    return updateFolder() + packageName + QLatin1Char('.') + suffix;
}

void AppUpdate::checkUpdate()
{
    if (busy)
        return;
    // Set before the first signal, so that a listener calling back into checkUpdate or
    // updateApplication starts nothing. From here each way out has to clear it again, through fail
    // or replyFinished.
    busy = true;
    mode = 1;
    emit statusChanged(ST_SEARCHING, QString());

    const QString address = Settings::instance()->appVersionUrl;
    const QUrl url = QUrl::fromUserInput(address);
    if (!DownloadAddress::isAllowed(url)) {
        qWarning().noquote() << "Update: refused manifest address" << address;
        fail(address.isEmpty()
                     ? QString()
                     : tr("Updates are only looked for over a secure connection (HTTPS): %1")
                               .arg(address));
        return;
    }
    startRequest(url);
}

void AppUpdate::updateApplication()
{
    if (busy)
        return;
    // The counter and the suffix are set here and not in startDownload, which runs again for each
    // redirection. The suffix thus comes from the first address: "/Ulvek.zip" redirected to
    // "/get?id=7" is still saved as a zip.
    m_redirects = 0;
    const QUrl url = QUrl::fromUserInput(Settings::instance()->appBinaryUrl);
    m_packageSuffix = packageSuffixOf(url);
    startDownload();
}

void AppUpdate::startDownload()
{
    busy = true;
    mode = 2;
    m_downloadError.clear();
    emit statusChanged(ST_DOWNLOADING, QString());

    const QString address = Settings::instance()->appBinaryUrl;
    const QUrl url = QUrl::fromUserInput(address);
    // A completed check leaves both values behind; without them there is neither a name for the
    // file nor a checksum to hold it against.
    if (foundVersion.isEmpty() || !kSha256Pattern.match(m_packageSha256).hasMatch()) {
        fail(tr("Please check for an update first."));
        return;
    }
    if (!DownloadAddress::isAllowed(url)) {
        fail(tr("Updates are only downloaded over a secure connection (HTTPS): %1").arg(address));
        return;
    }
    if (m_packageSuffix.isEmpty()) {
        fail(tr("The update package has a file type that cannot be installed: %1").arg(address));
        return;
    }
    // The version is safe to put in a file name only because readReplyXml matched it against
    // kVersionPattern before it was stored.
    packageName = kPackagePrefix + foundVersion;
    startRequest(url);
}

void AppUpdate::startRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirections are followed by hand, so that each one can be checked and counted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    reply = networkManager()->get(request);
    connect(reply, &QNetworkReply::errorOccurred, this, &AppUpdate::replyError);
    connect(reply, &QNetworkReply::finished, this, &AppUpdate::replyFinished);
    // The manifest is read in one piece when the reply finishes; a package is written to disk as
    // it arrives.
    if (mode == 2) {
        connect(reply, &QNetworkReply::downloadProgress, this, &AppUpdate::progressChanged);
        connect(reply, &QNetworkReply::readyRead, this, &AppUpdate::replyRead);
    }
}

// Reports the lost connection but leaves busy alone: the finished signal follows an error, and
// replyFinished then calls fail. A cancelled reply whose cause is in m_downloadError is not
// reported as a connection problem.
void AppUpdate::replyError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
    if (!m_downloadError.isEmpty())
        return;
    emit statusChanged(ST_NO_CONNECTION, QString());
}

void AppUpdate::replyRead()
{
    if (!reply || !m_downloadError.isEmpty())
        return;
    // The body of a redirection is not the package.
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (httpStatus >= 300 && httpStatus < 400) {
        reply->readAll();
        return;
    }
    // The file is opened when the first data arrives, and Truncate drops what an earlier attempt
    // left under the same name.
    if (!downloadFile->isOpen()) {
        QDir().mkpath(updateFolder());
        downloadFile->setFileName(packagePath(m_packageSuffix));
        if (!downloadFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // The message has to be set before abort, which raises the error and finished signals:
            // replyError keeps quiet because of it, and replyFinished reports it. Do not touch
            // reply after abort, as replyFinished sets it to null.
            m_downloadError = tr("The update cannot be saved in %1.").arg(updateFolder());
            reply->abort();
            return;
        }
    }
    const QByteArray data = reply->readAll();
    // A short write, as on a full disk, ends the download at once.
    if (downloadFile->write(data) != data.size()) {
        m_downloadError = tr("The update cannot be saved in %1.").arg(updateFolder());
        reply->abort();
    }
}

// deleteLater and not delete, because this runs inside a signal of the reply itself. The object
// stays readable until control returns to the event loop.
void AppUpdate::releaseReply()
{
    if (reply)
        reply->deleteLater();
    reply = nullptr;
}

// The file is closed and busy cleared before the signal, so that a listener may start a new
// attempt from its handler.
void AppUpdate::fail(const QString &message)
{
    if (downloadFile->isOpen())
        downloadFile->close();
    busy = false;
    emit statusChanged(ST_FAILED, message);
}

void AppUpdate::replyFinished()
{
    if (!reply)
        return;
    // Closing flushes the buffered data, which packageMatchesChecksum needs to read the whole
    // package back from disk.
    if (downloadFile->isOpen())
        downloadFile->close();

    // The member is let go first, so that startRequest can store a new reply during a redirection;
    // the local pointer still reaches the finished one.
    QNetworkReply *finished = reply;
    releaseReply();

    // Comes before the network error, since an abort made here also leaves an error in the reply,
    // and its text would hide the real cause.
    if (!m_downloadError.isEmpty()) {
        QFile::remove(packagePath(m_packageSuffix));
        fail(m_downloadError);
        return;
    }
    if (finished->error() != QNetworkReply::NoError) {
        fail(finished->errorString());
        return;
    }

    if (mode == 1) {
        const QString xml = QString::fromUtf8(finished->readAll());
        // Cleared before the result is announced, so that a listener can call updateApplication
        // straight from the signal; with busy still set that call would do nothing.
        busy = false;
        readReplyXml(xml);
    } else if (mode == 2) {
        const QVariant target = finished->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (target.isValid()) {
            busy = false;
            // A relative target is completed from the address just asked: "/files/a.zip" keeps the
            // scheme and host of the redirecting server.
            redirectBinaryUrl(finished->url().resolved(target.toUrl()));
            return;
        }
        if (!packageMatchesChecksum()) {
            QFile::remove(packagePath(m_packageSuffix));
            qWarning().noquote()
                    << "Update: the package's checksum does not match the manifest; refused.";
            fail(tr("The update was refused: the downloaded package does not match the checksum "
                    "the update server gives."));
            return;
        }
        // Stays busy until the package is unpacked, so no second download overwrites it.
        QTimer::singleShot(kUnpackDelayMs, this, &AppUpdate::unpackUpdateFile);
    } else {
        busy = false;
    }
}

// Hashes the file as it lies on disk, not the data as received, so a damaged write is noticed too.
// A package that cannot be opened or read counts as not matching.
bool AppUpdate::packageMatchesChecksum()
{
    QFile package(packagePath(m_packageSuffix));
    if (!package.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&package))
        return false;
    return QString::fromLatin1(hash.result().toHex()) == m_packageSha256;
}

void AppUpdate::redirectBinaryUrl(QVariant redirectTo)
{
    const QUrl target = redirectTo.toUrl();
    // Without a package name the path would not name a package, so nothing is removed then.
    if (!packageName.isEmpty())
        QFile::remove(packagePath(m_packageSuffix));
    if (++m_redirects > kMaxRedirects) {
        fail(tr("The update server redirected the download too often."));
        return;
    }
    // Each target is checked anew, because an allowed first address may redirect to one that is
    // not.
    if (!DownloadAddress::isAllowed(target)) {
        fail(tr("Updates are only downloaded over a secure connection (HTTPS): %1")
                     .arg(target.toString()));
        return;
    }
    // startDownload reads its address from the settings, so the target has to be stored there.
    Settings::instance()->appBinaryUrl = target.toString();
    startDownload();
}

void AppUpdate::readReplyXml(QString xml)
{
    if (xml.isEmpty()) {
        emit statusChanged(ST_UP_TO_DATE, QString());
        return;
    }

    QXmlStreamReader reader(xml);
    QMap<QString, QString> found;
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("PRODUCT"))
            continue;
        if (reader.attributes()
                    .value(QStringLiteral("NAME"))
                    .compare(kProductName, Qt::CaseInsensitive)
            == 0) {
            // parseVersion goes on with the same reader from inside the matching PRODUCT element,
            // and the search ends with that product.
            found = parseVersion(reader);
            break;
        }
    }

    const QString version = found.value(QStringLiteral("version"));
    if (version.isEmpty()) {
        emit statusChanged(ST_UP_TO_DATE, QString());
        return;
    }
    // Must stay ahead of isNewerVersion, which stores the version that later becomes part of the
    // package's file name.
    if (!kVersionPattern.match(version).hasMatch()) {
        qWarning().noquote() << "Update: ignored a manifest version that is not digits and dots:"
                             << version;
        emit statusChanged(ST_UP_TO_DATE, QString());
        return;
    }
    if (!isNewerVersion(version)) {
        emit statusChanged(ST_UP_TO_DATE, QString());
        return;
    }

    const QString checksum = found.value(QStringLiteral("sha256")).trimmed().toLower();
    if (!kSha256Pattern.match(checksum).hasMatch()) {
        // Without a checksum the package could not be verified, so it is not offered.
        foundVersion.clear();
        m_packageSha256.clear();
        emit statusChanged(ST_FAILED,
                           tr("The update server gives no checksum for version %1, so it "
                              "cannot be installed safely.")
                                   .arg(version));
        return;
    }
    // The checksum and address are stored together, after the version has proved newer, so that
    // they belong to the same offer.
    m_packageSha256 = checksum;
    Settings::instance()->appBinaryUrl = found.value(QStringLiteral("url"));
    emit statusChanged(ST_UPDATE_AVAILABLE,
                       version + QLatin1Char('\n') + found.value(QStringLiteral("description")));
}

// Collects the entry to offer from the reader's position up to the end of VERSIONS. Later matching
// entries overwrite earlier ones, so the last match decides. On a parse error or the end of the
// document, what was gathered so far is returned.
QMap<QString, QString> AppUpdate::parseVersion(QXmlStreamReader &reader)
{
    QMap<QString, QString> result;
    bool takeDescription = false;
    while (true) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError() || token == QXmlStreamReader::EndDocument
            || token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("VERSIONS"))
            break;
        if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("VERSION")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // CURRENT has to be "N" to rule an entry out; without the attribute the entry counts.
            // Likewise, an entry without OS applies to each system.
            const bool notCurrent
                    = attributes.value(QStringLiteral("CURRENT")) == QLatin1String("N");
            const bool otherSystem = attributes.hasAttribute(QStringLiteral("OS"))
                                     && attributes.value(QStringLiteral("OS"))
                                                        .compare(kSystemName, Qt::CaseInsensitive)
                                                != 0;
            if (notCurrent || otherSystem) {
                // Otherwise the description of the skipped entry would replace that of the
                // accepted one.
                takeDescription = false;
                continue;
            }
            takeDescription = true;
            if (attributes.hasAttribute(QStringLiteral("NUMBER")))
                result.insert(QStringLiteral("version"),
                              attributes.value(QStringLiteral("NUMBER")).toString());
            if (attributes.hasAttribute(QStringLiteral("URL")))
                result.insert(QStringLiteral("url"),
                              attributes.value(QStringLiteral("URL")).toString());
            // Always overwritten, so an entry never inherits an earlier entry's checksum.
            result.insert(QStringLiteral("sha256"),
                          attributes.value(QStringLiteral("SHA256")).toString());
        } else if (token == QXmlStreamReader::Characters && takeDescription && reader.isCDATA()) {
            // Plain text between the elements, such as indentation, also arrives as Characters;
            // the CDATA test keeps it out.
            result.insert(QStringLiteral("description"), reader.text().toString());
        }
    }
    return result;
}

// Compares part by part as numbers, so 1.10 is newer than 1.9, which a text comparison would get
// wrong. It also sets foundVersion, or clears it when nothing newer is offered, and startDownload
// relies on that.
bool AppUpdate::isNewerVersion(const QString &serverVersion)
{
    QStringList app = Settings::instance()->installedVersion().split(QLatin1Char('.'));
    QStringList server = serverVersion.split(QLatin1Char('.'));
    qDebug() << "Input version,"
             << "app:" << app << "server:" << server;
    // The shorter list is filled up with zeros, so 2.1 and 2.1.0 compare as equal and the loop
    // below can index both lists.
    while (app.size() < server.size())
        app.append(QStringLiteral("0"));
    while (server.size() < app.size())
        server.append(QStringLiteral("0"));
    qDebug() << "Corrected versions,"
             << "app:" << app << "server:" << server;

    for (int i = 0; i < app.size(); ++i) {
        const qlonglong installed = app.at(i).toLongLong();
        const qlonglong offered = server.at(i).toLongLong();
        if (offered > installed) {
            foundVersion = serverVersion;
            return true;
        }
        // The first differing part decides: with 2.0 installed and 1.9 offered, the 9 must not be
        // looked at.
        if (offered < installed)
            break;
    }
    foundVersion.clear();
    return false;
}

// A package that was downloaded as an installer has no zip file, so it goes straight on to
// zipUnpacked.
void AppUpdate::unpackUpdateFile()
{
    const QString zipPath = packagePath(kZipSuffix);
    if (!QFileInfo::exists(zipPath)) {
        zipUnpacked();
        return;
    }
    // The unpacker is made once and reused, so its signals are connected once and zipUnpacked runs
    // once for each extraction.
    if (!zip && unpackerFactory()) {
        zip = unpackerFactory()(this);
        connect(zip, &ArchiveUnpacker::finishedExtraction, this, &AppUpdate::zipUnpacked);
        // An error only sets the flag; zipUnpacked acts on it and clears busy. An unpacker
        // therefore has to emit finishedExtraction after an error as well.
        connect(zip, &ArchiveUnpacker::errorExtraction, this,
                [this]() { m_extractionFailed = true; });
    }
    if (!zip) {
        QFile::remove(zipPath);
        qWarning().noquote()
                << "Update: no unpacker for zip packages; the update is not installed.";
        fail(tr("The update package could not be unpacked."));
        return;
    }
    m_extractionFailed = false;
    zip->setPaths(zipPath, updateFolder());
    zip->startUnpacking();
}

void AppUpdate::zipUnpacked()
{
    const QString folder = updateFolder();
    QFile::remove(packagePath(kZipSuffix));
    if (m_extractionFailed) {
        m_extractionFailed = false;
        // A partly unpacked folder could hold an incomplete installer that findInstaller would
        // pick up, so the whole folder goes.
        QDir(folder).removeRecursively();
        fail(tr("The update package could not be unpacked."));
        return;
    }

    // An archive may name its installer freely: "Setup.exe" becomes "update_Tavrin_1.4.exe" on
    // Windows, a name findInstaller prefers. The first installer under another name is renamed,
    // and the rest are left as they are.
    const QString installerName = packageName + QLatin1Char('.') + kInstallerSuffix;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().endsWith(QLatin1Char('.') + kInstallerSuffix, Qt::CaseInsensitive)
            && entry.fileName() != installerName) {
            QFile::rename(entry.absoluteFilePath(), folder + installerName);
            break;
        }
    }

    if (findInstaller().isEmpty()) {
        QDir(folder).removeRecursively();
        fail(tr("The update package holds no installer."));
        return;
    }

    Settings *settings = Settings::instance();
    // Saved to the settings because the installer runs at a later start; without the mark,
    // isReadyToInstall would delete the folder.
    settings->readyToUpdate = true;
    settings->saveSettings();
    busy = false;
    emit statusChanged(ST_READY_TO_INSTALL, QString());
}

// A single installer is taken whatever its name. Among several, the last in name order that
// contains "update" wins: of "Setup.exe" and "update_Tavrin_1.4.exe" it is the second. With no
// such name the result is empty.
QString AppUpdate::findInstaller()
{
    const QFileInfoList installers
            = QDir(updateFolder())
                      .entryInfoList({QStringLiteral("*.") + kInstallerSuffix}, QDir::Files,
                                     QDir::Name);
    if (installers.size() == 1)
        return installers.constFirst().absoluteFilePath();
    QString chosen;
    for (const QFileInfo &entry : installers) {
        if (entry.fileName().contains(QStringLiteral("update")))
            chosen = entry.absoluteFilePath();
    }
    return chosen;
}

// More than a query: without the mark it deletes the update folder with any remains of an
// unfinished download, so it must not be called while a download or an extraction runs.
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
    // Looked up before the mark is cleared; an empty result still clears it, so the next
    // isReadyToInstall removes the folder.
    const QString installer = findInstaller();
    // The mark is cleared first, so that a failing installer never traps every later start.
    Settings *settings = Settings::instance();
    settings->readyToUpdate = false;
    settings->saveSettings();

    if (installer.isEmpty()) {
        qWarning().noquote() << "Update: no installer in" << updateFolder() << "- nothing started.";
        return;
    }
    // No permission bits come from an archive, so the verified installer is made runnable
    // here. It runs with the user's own rights, never elevated, and without a shell.
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ReadOwner
                                             | QFileDevice::ExeOwner);
    const QStringList arguments{QStringLiteral("/D=")
                                + QDir::toNativeSeparators(QCoreApplication::applicationDirPath())};
    // A detached process outlives this one, so the event loop can be left right after the start.
    // If the start fails, the program keeps running.
    if (!QProcess::startDetached(installer, arguments)) {
        qWarning().noquote() << "Update: the installer could not be started:" << installer;
        return;
    }
    qInfo().noquote() << "Update: installer started:" << installer;
    QCoreApplication::exit(0);
}

#include "moc_appupdate.cpp"
