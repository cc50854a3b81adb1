/*
 * Runs the library update as a chain of asynchronous steps on one shared instance. getLibrary
 * requests the catalogue, readReplyXml decides whether its version is wanted, and
 * downloadLibraries requests the archive through the same reply slots, told apart by requestKind.
 * The finished download is unpacked, its top folder is listed into copyMap, and the copier thread
 * installs it. A flow holds busy from getLibrary until fail, finishIdle or copyFinished releases
 * it, so each way out has to pass through one of these three. Listeners follow it through
 * statusChanged and progressChanged.
 */
#include "libraryupdate.h"

#include "base/diskutils.h"
#include "base/linkopener.h"
#include "core/networkproxyhandler.h"
#include "core/settings.h"
#include "filecopier.h"
#include "storage/zip/zipwrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

namespace {
const QString kWorkFolderName = QStringLiteral("library");
const QString kUserBank = QStringLiteral("ResourceBank/UserBank/");
const QString kArchivePrefix = QStringLiteral("library_");
const QString kArchiveSuffix = QStringLiteral(".zip");
const QString kArchiveElement = QStringLiteral("ARCHIVE");
const QString kName = QStringLiteral("NAME");
const QString kVersion = QStringLiteral("VERSION");
const QString kDate = QStringLiteral("DATE_RELEASED");
const QString kTopFolder = QStringLiteral("TOP_FOLDER");
const QString kComments = QStringLiteral("COMMENTS");
constexpr int kMaxRedirects = 5;
constexpr int kUnpackDelayMs = 10;
constexpr qint64 kMaxCatalogueBytes = qint64(1) << 20;
// 2 GiB is 2147483648, one more than a 32-bit int holds, hence the qint64 before the shift.
constexpr qint64 kMaxArchiveBytes = qint64(2) << 30;

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The catalogue's version and top folder become parts of paths, so each must name one folder.
bool isPlainFolderName(const QString &name)
{
    // Joined to a path, an empty name or "." would mean the folder itself and ".." its parent, not
    // a folder below it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

void deleteInstance();
LibraryUpdate *&instancePointer()
{
    static LibraryUpdate *update = nullptr;
    return update;
}
void deleteInstance()
{
    delete instancePointer();
    instancePointer() = nullptr;
}
} // namespace

LibraryUpdate::LibraryUpdate()
    : manager(new QNetworkAccessManager(this))
    , file(new QFile(this))
    , zipWrapper(new ZipWrapper(this))
    , copier(new FileCopier(this))
{
    qRegisterMetaType<LibraryUpdate::Status>("LibraryUpdate::Status");
    if (Settings::instance()->proxyHandler)
        Settings::instance()->proxyHandler->attachManager(manager);
    // The error is only noted here; zipUnpacked acts on it when the extraction reports its end.
    connect(zipWrapper, &ZipWrapper::errorExtraction, this,
            [this]() { m_extractionFailed = true; });
    connect(zipWrapper, &ZipWrapper::finishedExtraction, this, &LibraryUpdate::zipUnpacked);
    // run() emits progressUp on the worker thread. Queued, the slot runs on this object's thread,
    // where copiedCount needs no lock.
    connect(copier, &FileCopier::progressUp, this, &LibraryUpdate::onProgressUp,
            Qt::QueuedConnection);
    connect(copier, &QThread::finished, this, &LibraryUpdate::copyFinished);
    connect(this, &LibraryUpdate::statusChanged, this, &LibraryUpdate::logStatus);
}

LibraryUpdate::~LibraryUpdate()
{
    // The copier is a child and is deleted after this body; a QThread must not be destroyed while
    // it still runs.
    copier->wait();
    // The folder's path is kept from when it was made: asking the settings for it at exit
    // would make their temporary folder again.
    if (!m_workFolder.isEmpty())
        QDir(m_workFolder).removeRecursively();
}

LibraryUpdate *LibraryUpdate::instance()
{
    if (!instancePointer()) {
        instancePointer() = new LibraryUpdate();
        // Kept for the whole run; its threads are waited for while the application still exists.
        qAddPostRoutine(deleteInstance);
    }
    return instancePointer();
}

QString LibraryUpdate::workFolder()
{
    return QDir(Settings::instance()->tempPath()).filePath(kWorkFolderName) + QLatin1Char('/');
}

QString LibraryUpdate::archivePath() const
{
    return workFolder() + baseName + kArchiveSuffix;
}

void LibraryUpdate::logStatus(Status status, const QString &text) const
{
    switch (status) {
    case IDLE:
        qDebug().noquote() << "Library: idle; installed version"
                           << Settings::instance()->qorvLibraryVersion;
        break;
    case NO_CONNECTION:
        qWarning().noquote() << "Library: no connection to the library server";
        break;
    case SEARCHING:
        qDebug().noquote() << "Library: reading the catalogue at"
                           << LinkOpener::withoutUserInfo(Settings::instance()->clipArtIndexUrl);
        break;
    case DOWNLOADING:
        qDebug().noquote() << "Library: downloading version" << version;
        break;
    case SERVER_ERROR:
        qWarning().noquote() << "Library: failed:"
                             << (text.isEmpty() ? QStringLiteral("no address") : text);
        break;
    case UNPACKING:
        qDebug().noquote() << "Library: unpacking" << archivePath();
        break;
    case INSTALLING:
        qDebug().noquote() << "Library: installing" << topFolder;
        break;
    case COPY_FAILED:
        qWarning().noquote() << "Library: the files could not all be copied";
        break;
    }
}

void LibraryUpdate::getLibrary()
{
    // A call during a running flow is dropped. The redirect count is reset only below, so it
    // covers the catalogue and the archive together.
    if (busy)
        return;
    busy = true;
    requestKind = 1;
    m_redirects = 0;
    emit statusChanged(SEARCHING);

    const QString address = Settings::instance()->clipArtIndexUrl;
    const QUrl url(address, QUrl::TolerantMode);
    if (!isWebUrl(url)) {
        // An empty text shows as an address problem.
        fail(address.isEmpty() ? QString()
                               : tr("The catalogue address is not a web address: %1").arg(address));
        return;
    }
    startRequest(url);
}

void LibraryUpdate::getLibraryForced()
{
    // The flag is set even when getLibrary returns at once; a flow still waiting for its catalogue
    // then downloads even a version that is not newer.
    forced = true;
    getLibrary();
}

void LibraryUpdate::startRequest(const QUrl &url)
{
    // Each request, a redirected one included, starts with empty buffers and no failure, or the
    // slots would take the new reply for one already stopped.
    m_failure.clear();
    m_catalogue.clear();
    m_received = 0;
    QNetworkRequest request(url);
    // Redirections are followed by hand, so that each one can be checked and counted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    reply = manager->get(request);
    connect(reply, &QNetworkReply::errorOccurred, this, &LibraryUpdate::replyError);
    connect(reply, &QNetworkReply::finished, this, &LibraryUpdate::replyFinished);
    connect(reply, &QNetworkReply::readyRead, this, &LibraryUpdate::replyRead);
    if (requestKind == 2)
        connect(reply, &QNetworkReply::downloadProgress, this, &LibraryUpdate::progressChanged);
}

// Only reports the status and leaves busy set; replyFinished follows and ends the flow.
void LibraryUpdate::replyError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
    if (!m_failure.isEmpty())
        return;
    emit statusChanged(NO_CONNECTION);
}

void LibraryUpdate::abortWith(const QString &text)
{
    // The text has to be stored before abort(), which makes the reply report an error and its end;
    // replyError and replyFinished then find it. Callers return straight after this, as reply may
    // already be cleared.
    m_failure = text;
    if (file->isOpen())
        file->close();
    if (reply)
        reply->abort();
}

void LibraryUpdate::replyRead()
{
    if (!reply || !m_failure.isEmpty())
        return;
    // The body of a redirection is neither catalogue nor archive.
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (httpStatus >= 300 && httpStatus < 400) {
        reply->readAll();
        return;
    }
    if (requestKind == 1) {
        // Chunks are summed up, so the limit also holds for a server that announces no length.
        // Exactly 1048576 bytes still pass.
        m_catalogue += reply->readAll();
        if (m_catalogue.size() > kMaxCatalogueBytes)
            abortWith(tr("The library catalogue is larger than 1 MiB."));
        return;
    }
    if (requestKind != 2)
        return;

    // True for the first chunk only: the file stays open until replyFinished or abortWith closes
    // it, and after abortWith the m_failure test above keeps it from being opened again.
    if (!file->isOpen()) {
        // Announced sizes are checked before the first byte is written.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Without a Content-Length header the size counts as 0 and passes both checks below; the
        // running total in m_received takes over then.
        const qint64 announced = length.isValid() ? length.toLongLong() : 0;
        const QString folder = workFolder();
        QDir().mkpath(folder);
        m_workFolder = folder;
        const qint64 space = DiskUtils::freeSpace(folder);
        // The smaller of free space and 2 GiB applies: with 500 MiB free the limit is 500 MiB,
        // with 10 GiB free it is 2 GiB.
        m_spaceLimit = space == DiskUtils::UnknownSpace ? kMaxArchiveBytes
                                                        : qMin(space, kMaxArchiveBytes);
        if (announced > kMaxArchiveBytes) {
            abortWith(tr("The library archive is larger than 2 GiB."));
            return;
        }
        if (announced > m_spaceLimit) {
            abortWith(tr("There is not enough free space for the library archive in %1.")
                              .arg(Settings::instance()->tempPath()));
            return;
        }
        baseName = kArchivePrefix + version;
        file->setFileName(archivePath());
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            abortWith(tr("The library archive cannot be saved in %1.").arg(folder));
            return;
        }
    }
    const QByteArray data = reply->readAll();
    m_received += data.size();
    // Tested before writing, so the chunk that crosses the limit is not written. As m_spaceLimit
    // is at most 2 GiB, a total above 2 GiB is put down to the archive's size and a lower one to
    // the free space.
    if (m_received > m_spaceLimit) {
        abortWith(m_received > kMaxArchiveBytes
                          ? tr("The library archive is larger than 2 GiB.")
                          : tr("There is not enough free space for the library archive in %1.")
                                    .arg(Settings::instance()->tempPath()));
        return;
    }
    if (file->write(data) != data.size())
        abortWith(tr("The library archive cannot be saved in %1.").arg(workFolder()));
}

void LibraryUpdate::replyFinished()
{
    if (!reply || sender() != reply.data())
        return;
    if (file->isOpen())
        file->close();
    // reply is cleared before the next step, since a redirection or the archive download stores a
    // new one in it. The old object is deleted later because its own signal is still being
    // handled.
    QNetworkReply *finished = reply;
    reply = nullptr;
    finished->deleteLater();

    // The order matters: a stop by the flow itself comes before the network error it causes, and a
    // redirection before the body is taken as content.
    if (!m_failure.isEmpty()) {
        fail(m_failure);
        return;
    }
    if (finished->error() != QNetworkReply::NoError) {
        fail(finished->errorString());
        return;
    }
    const QVariant target = finished->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (target.isValid()) {
        // resolved() completes a relative target from the answering address; a bare path keeps its
        // scheme and host.
        redirectBinaryUrl(finished->url().resolved(target.toUrl()));
        return;
    }
    if (requestKind == 1) {
        m_catalogue += finished->readAll();
        const QString xml = QString::fromUtf8(m_catalogue);
        m_catalogue.clear();
        readReplyXml(xml);
    } else if (requestKind == 2) {
        QTimer::singleShot(kUnpackDelayMs, this, &LibraryUpdate::unpackLibraryFiles);
    }
}

// Serves both request kinds, not just the archive. Five redirections are followed and the sixth
// fails; two used up by the catalogue leave three for the archive.
void LibraryUpdate::redirectBinaryUrl(QVariant redirectTo)
{
    const QUrl target = redirectTo.toUrl();
    if (requestKind == 2 && !baseName.isEmpty())
        QFile::remove(archivePath());
    // The flow stays busy across a redirection, so a second press cannot start another.
    if (++m_redirects > kMaxRedirects) {
        fail(tr("The library server redirected the request too often."));
        return;
    }
    if (!isWebUrl(target)) {
        fail(tr("The library server redirected to an address that is not a web address: %1")
                     .arg(target.toString()));
        return;
    }
    if (requestKind == 2) {
        zipUrl = target.toString();
        downloadLibraries();
    } else {
        startRequest(target);
    }
}

QMap<QString, QString> LibraryUpdate::readCatalogue(const QString &xml)
{
    QMap<QString, QString> found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Invalid || reader.hasError())
            break;
        if (!reader.isStartElement() || reader.name() != kArchiveElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // Merges by attribute: if the first ARCHIVE has VERSION 1.0 and COMMENTS and the second
        // only VERSION 2.0, the result is 2.0 with the first one's comments.
        for (const QString &key : {kName, kVersion, kDate, kTopFolder, kComments}) {
            if (attributes.hasAttribute(key))
                found.insert(key, attributes.value(key).toString());
        }
    }
    return found;
}

void LibraryUpdate::readReplyXml(QString xml)
{
    if (xml.isEmpty()) {
        finishIdle();
        return;
    }
    const QMap<QString, QString> found = readCatalogue(xml);
    const QString offered = found.value(kVersion);
    if (offered.isEmpty()) {
        finishIdle();
        return;
    }
    // A missing TOP_FOLDER reads as an empty string and ends the flow here too.
    if (!isPlainFolderName(offered) || !isPlainFolderName(found.value(kTopFolder))) {
        qWarning().noquote() << "Library: ignored a catalogue whose version" << offered
                             << "or top folder" << found.value(kTopFolder)
                             << "is not a plain folder name";
        finishIdle();
        return;
    }
    version = offered;
    zipUrl = found.value(kName);
    date = found.value(kDate);
    topFolder = found.value(kTopFolder);
    comments = found.value(kComments);
    // Stored even when nothing is downloaded, so the details page shows the notes of the last
    // accepted catalogue.
    Settings::instance()->qorvLibraryDetails = comments;

    if (isNewerVersion(version) || forced) {
        forced = false;
        downloadLibraries();
    } else {
        finishIdle();
    }
}

// Compares part by part as numbers, the shorter version padded with zeros. Installed 1.2 against
// 1.2.1 becomes 1.2.0, and 0 < 1 makes the offer newer; installed 1.10 against 1.9 does not, since
// 10 > 9. Equal versions give false.
bool LibraryUpdate::isNewerVersion(const QString &offered) const
{
    QStringList installed = Settings::instance()->qorvLibraryVersion.split(QLatin1Char('.'));
    if (Settings::instance()->qorvLibraryVersion.isEmpty())
        return true;
    QStringList server = offered.split(QLatin1Char('.'));
    while (installed.size() < server.size())
        installed.append(QStringLiteral("0"));
    while (server.size() < installed.size())
        server.append(QStringLiteral("0"));
    for (int i = 0; i < installed.size(); ++i) {
        // A part that is no number counts as 0.
        const qlonglong mine = installed.at(i).toLongLong();
        const qlonglong theirs = server.at(i).toLongLong();
        if (mine < theirs)
            return true;
        if (mine > theirs)
            return false;
    }
    return false;
}

void LibraryUpdate::downloadLibraries()
{
    if (zipUrl.isEmpty()) {
        finishIdle();
        return;
    }
    // Switches the shared reply slots from catalogue to archive; a redirected archive comes
    // through here again.
    requestKind = 2;
    emit statusChanged(DOWNLOADING);
    const QUrl url(zipUrl, QUrl::TolerantMode);
    if (!isWebUrl(url)) {
        fail(tr("The library address is not a web address: %1").arg(zipUrl));
        return;
    }
    // Nothing left from an earlier attempt may be installed with this one.
    QDir(workFolder()).removeRecursively();
    startRequest(url);
}

void LibraryUpdate::unpackLibraryFiles()
{
    emit statusChanged(UNPACKING);
    emit progressChanged(-1, 0);
    if (!QFileInfo::exists(archivePath())) {
        qDebug() << "FILE NOT EXISTS";
        fail(tr("The library archive was not downloaded."));
        return;
    }
    m_extractionFailed = false;
    zipWrapper->setPaths(archivePath(), workFolder());
    zipWrapper->startUnpacking();
}

void LibraryUpdate::zipUnpacked()
{
    qDebug() << "ZIP UNPACKED";
    QFile::remove(archivePath());
    if (m_extractionFailed) {
        m_extractionFailed = false;
        fail(zipWrapper->errorString());
        return;
    }
    installLibrary();
}

void LibraryUpdate::installLibrary()
{
    emit statusChanged(INSTALLING);
    copyMap.clear();
    const QString source = workFolder() + topFolder;
    if (!QFileInfo(source).isDir()) {
        fail(tr("The library archive holds no folder \"%1\".").arg(topFolder));
        return;
    }
    collectFiles(source, Settings::instance()->resourcePath() + kUserBank + topFolder);
    copiedCount = 0;
    // The maximum is the number of folders that hold files, matching the copier's one signal per
    // map entry.
    emit progressChanged(0, copyMap.size());
    copier->setFiles(copyMap);
    copier->start(QThread::InheritPriority);
}

void LibraryUpdate::collectFiles(QString source, QString destination)
{
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    destination.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDir destinationDir(destination);
    // mkdir makes one level only. Each call creates its folder before descending, so only the
    // parent of the first destination has to exist beforehand.
    if (!destinationDir.exists())
        QDir().mkdir(destination);

    const QDir sourceDir(source);
    const QFileInfoList folders
            = sourceDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders)
        collectFiles(folder.absoluteFilePath(), destination + QLatin1Char('/') + folder.fileName());

    QStringList files;
    const QFileInfoList entries = sourceDir.entryInfoList(QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries)
        files.append(entry.absoluteFilePath());
    // A folder without files is created but gets no entry. Two files in the top folder and three
    // in one sub-folder give two entries, so progress runs from 0 to 2.
    if (!files.isEmpty())
        copyMap.insert(destination, files);
}

void LibraryUpdate::onProgressUp()
{
    ++copiedCount;
    emit progressChanged(copiedCount, copyMap.size());
}

void LibraryUpdate::copyFinished()
{
    copyMap.clear();
    QDir(workFolder()).removeRecursively();
    busy = false;
    forced = false;
    if (copier->hasError()) {
        emit statusChanged(COPY_FAILED);
        return;
    }
    Settings *settings = Settings::instance();
    // Recorded before IDLE is emitted, because LibraryWidget reads both values while handling that
    // status.
    settings->qorvLibraryDate = date;
    settings->qorvLibraryVersion = version;
    emit statusChanged(IDLE);
}

void LibraryUpdate::fail(const QString &text)
{
    // Some platforms refuse to remove a file that is still open.
    if (file->isOpen())
        file->close();
    QDir(workFolder()).removeRecursively();
    // Released before the signal, so that a listener can start a new flow from it.
    busy = false;
    forced = false;
    emit statusChanged(SERVER_ERROR, text);
}

void LibraryUpdate::finishIdle()
{
    busy = false;
    forced = false;
    emit statusChanged(IDLE);
}

#include "moc_libraryupdate.cpp"
