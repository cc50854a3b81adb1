#ifndef ORVIXDOWNLOADER_H
#define ORVIXDOWNLOADER_H

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class OrvixFileWriter;
class QNetworkAccessManager;

// Fetches the document a remote viewer names by web address with one HTTP GET into the
// downloads folder below the program's temporary folder, under a name of the program's own
// that keeps only the address's suffix. The bytes reach the disk on a thread of their own, a
// few megabytes at a time, so the board keeps answering. The file appears only when the whole
// document arrived with a 200 answer; every other outcome leaves no file behind and says so.
class OrvixDownloader : public QObject
{
    Q_OBJECT
public:
    // A transfer stops at this size, and an answer that announces more is refused at once.
    static constexpr qint64 MaxBytes = qint64(1) << 30;
    // The bound in force: MaxBytes unless a test sets a smaller one.
    static qint64 maxBytes();
    static void setMaxBytes(qint64 bytes);
    // Redirections followed for one document.
    static constexpr int MaxRedirects = 5;

    // Starts the transfer at once; with an empty path the target is a new file of the
    // downloads folder with the suffix of the address's last path segment.
    OrvixDownloader(const QUrl &url, QObject *parent, const QString &path = QString());
    ~OrvixDownloader() override;

    // Where remote documents are kept, below the temporary folder.
    static QString downloadsFolder();
    // The target file's path, or empty when the address names no file that may be written.
    QString fileName() const { return m_fileName; }
    // The address as the log and the teacher see it: without credentials and query.
    QString shownAddress() const;
    bool isRunning() const { return m_reply; }
    // Whether the document was refused for being larger than maxBytes().
    bool isTooLarge() const { return m_tooLarge; }
    // Stops the transfer and removes what was received; nothing is signalled.
    void abort();

    // Whether a 301 answer may lead from one address to the other.
    static bool mayRedirect(const QUrl &from, const QUrl &to);
    // The longest a transfer may wait for data (60 s); tests make it shorter.
    static void setTransferTimeout(int msecs);

signals:
    // The complete document is in fileName().
    void onDownloaded();
    // The document could not be fetched; nothing was kept.
    void failed();
    // Bytes received so far, of the total the server announced (-1 when it announced none).
    void progress(qint64 received, qint64 total);

public slots:
    void onFinished(QNetworkReply *reply);
    void onReadyRead();

private slots:
    void onMetaDataChanged();

private:
    void get(const QUrl &url);
    // Hands what the reply holds to the writer, unless the writer is behind.
    void readFrom(QNetworkReply *reply, bool all);
    bool take(QNetworkReply *reply, const QByteArray &chunk);
    void onWritten(bool ok, const QString &error);
    void fail();
    void discard();
    static bool isWebAddress(const QUrl &url);

    QUrl m_url;
    QString m_fileName;
    QNetworkAccessManager *m_manager = nullptr;
    OrvixFileWriter *m_writer = nullptr;
    QPointer<QNetworkReply> m_reply;
    qint64 m_received = 0;
    int m_redirects = 0;
    qint64 m_total = -1;
    bool m_refused = false;
    bool m_tooLarge = false;
};

#endif // ORVIXDOWNLOADER_H
