#include "orvixdownloader.h"

#include "core/networkproxyhandler.h"
#include "core/settings.h"
#include "orvixfilewriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

namespace {
int g_transferTimeout = 60 * 1000;
qint64 g_maxBytes = OrvixDownloader::MaxBytes;
// What the network keeps for the program, and what may wait for the disk: the reply stops
// reading from the server while the writer is this far behind.
constexpr qint64 kReadBufferBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxPendingBytes = 8 * 1024 * 1024;

const QUrl::FormattingOptions kShown = QUrl::RemoveUserInfo | QUrl::RemoveQuery;

// The last path segment as a file name of the temporary folder: no separators, no control
// characters.
QString targetName(const QUrl &url)
{
    QString name = url.fileName(QUrl::FullyDecoded);
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    for (int i = name.size() - 1; i >= 0; --i) {
        if (name.at(i).category() == QChar::Other_Control)
            name.remove(i, 1);
    }
    return name;
}

// The suffix tells the board which format to read; nothing else of the viewer's name is kept.
QString keptSuffix(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,16}$"));
    const QString suffix = QFileInfo(name).suffix();
    return plain.match(suffix).hasMatch() ? QLatin1Char('.') + suffix : QString();
}

// A name of the program's own in the downloads folder, never one that is there already.
QString generatedTarget(const QString &folder, const QString &suffix)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name
                = QStringLiteral("remote-%1%2")
                          .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                          .arg(suffix);
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}
} // namespace

qint64 OrvixDownloader::maxBytes()
{
    return g_maxBytes;
}

void OrvixDownloader::setMaxBytes(qint64 bytes)
{
    g_maxBytes = bytes;
}

QString OrvixDownloader::downloadsFolder()
{
    return QDir(Settings::instance()->tempPath()).filePath(QStringLiteral("downloads"));
}

OrvixDownloader::OrvixDownloader(const QUrl &url, QObject *parent, const QString &path)
    : QObject(parent)
    , m_url(url)
{
    m_manager = new QNetworkAccessManager(this);
    if (Settings::instance()->proxyHandler)
        Settings::instance()->proxyHandler->attachManager(m_manager);
    connect(m_manager, &QNetworkAccessManager::finished, this, &OrvixDownloader::onFinished);

    // Failures before any request are reported once the caller has connected.
    const auto failLater = [this] { QTimer::singleShot(0, this, &OrvixDownloader::failed); };
    if (!isWebAddress(url)) {
        qDebug().noquote() << "Error, unsupported address:" << shownAddress();
        failLater();
        return;
    }
    QString target = path;
    if (target.isEmpty()) {
        const QString name = targetName(url);
        // Never the temporary folder itself or its parent.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            qDebug() << "Error, unable to open file to write." << name;
            failLater();
            return;
        }
        // A folder of their own: a viewer's name never reaches the program's own records.
        const QString folder = downloadsFolder();
        if (QDir().mkpath(folder))
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
        target = generatedTarget(folder, keptSuffix(name));
        if (target.isEmpty()) {
            qDebug() << "Error, unable to open file to write." << folder;
            failLater();
            return;
        }
    }
    // The document appears under its name only when it is complete.
    m_writer = new OrvixFileWriter(this);
    if (!m_writer->open(target)) {
        qDebug() << "Error, unable to open file to write." << target;
        delete m_writer;
        m_writer = nullptr;
        failLater();
        return;
    }
    connect(m_writer, &OrvixFileWriter::drained, this, [this] {
        if (m_reply)
            readFrom(m_reply, false);
    });
    connect(m_writer, &OrvixFileWriter::finished, this, &OrvixDownloader::onWritten);
    m_fileName = target;
    qDebug().noquote() << "Downloading file:" << shownAddress() << "to:" << target;
    get(url);
}

OrvixDownloader::~OrvixDownloader()
{
    abort();
}

QString OrvixDownloader::shownAddress() const
{
    return m_url.toString(kShown);
}

void OrvixDownloader::setTransferTimeout(int msecs)
{
    g_transferTimeout = msecs;
}

bool OrvixDownloader::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool OrvixDownloader::mayRedirect(const QUrl &from, const QUrl &to)
{
    if (!isWebAddress(to))
        return false;
    return !(from.scheme() == QLatin1String("https") && to.scheme() == QLatin1String("http"));
}

void OrvixDownloader::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", QByteArrayLiteral("Orvix"));
    // Redirections are checked here, one by one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(g_transferTimeout);
    m_reply = m_manager->get(request);
    // Unread bytes wait in the system, not in the program's memory.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &OrvixDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &OrvixDownloader::onMetaDataChanged);
}

void OrvixDownloader::onMetaDataChanged()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > g_maxBytes) {
        qDebug() << "Error, document larger than allowed:" << announced.toLongLong();
        m_refused = true;
        m_tooLarge = true;
        reply->abort();
        return;
    }
    m_total = announced.isValid() ? announced.toLongLong() : -1;
}

void OrvixDownloader::onReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        qDebug("Error, unable to cast to reply on readyread");
        return;
    }
    readFrom(reply, false);
}

void OrvixDownloader::readFrom(QNetworkReply *reply, bool all)
{
    // Bodies of redirections and error pages are not the document.
    if (reply != m_reply
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        reply->readAll();
        return;
    }
    if (!m_writer) {
        qDebug("Error, file closed on readyread.");
        return;
    }
    // While the disk is behind, the bytes wait; the writer's next answer reads them.
    while (reply->bytesAvailable() > 0 && (all || m_writer->pendingBytes() < kMaxPendingBytes)) {
        if (!take(reply, reply->read(kReadBufferBytes)))
            return;
    }
}

bool OrvixDownloader::take(QNetworkReply *reply, const QByteArray &chunk)
{
    m_received += chunk.size();
    if (m_received > g_maxBytes) {
        qDebug() << "Error, document larger than allowed:" << m_received;
        m_refused = true;
        m_tooLarge = true;
        reply->abort();
        return false;
    }
    m_writer->write(chunk);
    emit progress(m_received, m_total);
    return true;
}

void OrvixDownloader::onFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    if (m_refused) {
        fail();
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "Reply error: reply status is invalid." << status;
        fail();
        return;
    }
    bool isNumber = false;
    const int code = status.toInt(&isNumber);
    if (!isNumber) {
        qDebug() << "Reply error, unable to determine status:" << status;
        fail();
        return;
    }
    if (code == 301) {
        const QUrl target = reply->url().resolved(
                reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        if (++m_redirects > MaxRedirects || !mayRedirect(reply->url(), target)) {
            qDebug().noquote() << "Error, redirect refused:" << target.toString(kShown);
            fail();
            return;
        }
        get(target);
        return;
    }
    if (code != 200) {
        qDebug() << "Reply response error:" << code
                 << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        fail();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "Reply error:" << reply->errorString();
        fail();
        return;
    }
    if (!m_writer) {
        qDebug() << "Error, unable to write file:" << m_fileName;
        fail();
        return;
    }
    // What the reply still holds goes to the disk before the file is put in place.
    m_reply = reply;
    readFrom(reply, true);
    m_reply = nullptr;
    if (m_refused) {
        fail();
        return;
    }
    m_writer->commit();
}

void OrvixDownloader::onWritten(bool ok, const QString &error)
{
    if (!ok) {
        qDebug() << "Error, unable to write file:" << error;
        fail();
        return;
    }
    delete m_writer;
    m_writer = nullptr;
    qDebug("File downloaded.");
    emit onDownloaded();
}

void OrvixDownloader::abort()
{
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    discard();
}

void OrvixDownloader::fail()
{
    discard();
    emit failed();
}

void OrvixDownloader::discard()
{
    if (!m_writer)
        return;
    // An unfinished file takes its partial bytes with it.
    m_writer->discard();
    delete m_writer;
    m_writer = nullptr;
    qDebug() << "Removed file" << m_fileName << "on reply error.";
}

#include "moc_orvixdownloader.cpp"
