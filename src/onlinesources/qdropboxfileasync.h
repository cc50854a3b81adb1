#ifndef QDROPBOXFILEASYNC_H
#define QDROPBOXFILEASYNC_H

#include <QIODevice>
#include <QList>
#include <QString>
#include <QUrl>

class QDropbox;
class QDropboxFileInfo;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// One file of a Dropbox account as a device that never blocks: opening it for reading
// downloads the file into memory, telling the progress as it comes; writing past the
// threshold, flushing or closing after writing uploads it. Every request ends in done() or in
// error(), a lost connection and a server fault included.
class QDropboxFileAsync : public QIODevice
{
    Q_OBJECT
public:
    explicit QDropboxFileAsync(QObject *parent = nullptr);
    QDropboxFileAsync(QDropbox *api, QObject *parent = nullptr);
    QDropboxFileAsync(const QString &filename, QDropbox *api, QObject *parent = nullptr);
    ~QDropboxFileAsync() override;

    bool isSequential() const override { return true; }
    bool open(OpenMode mode) override;
    void close() override;
    qint64 pos() const override { return _position; }
    bool seek(qint64 pos) override;
    bool reset() override;

    QDropbox *api() const { return _api; }
    void setApi(QDropbox *api);
    QString filename() const { return _filename; }
    void setFilename(const QString &filename) { _filename = filename; }
    qint64 flushThreshold() const { return _flushThreshold; }
    void setFlushThreshold(qint64 threshold) { _flushThreshold = threshold < 0 ? 0 : threshold; }
    bool overwrite() const { return _overwrite; }
    void setOverwrite(bool overwrite) { _overwrite = overwrite; }
    void setBuffer(QByteArray *buffer);
    QByteArray *buffer() const { return _buffer; }
    void setFile(QFile *file) { _file = file; }
    QString getErrorString() const { return _lastErrorMessage; }
    int lastErrorCode() const { return _lastErrorCode; }
    bool flush();
    // What the service said of the file after the last upload or metadata request, or null.
    QDropboxFileInfo *storedMetadata() const { return _metadata; }
    QString token() const { return _token; }
    QString tokenSecret() const { return _tokenSecret; }

    // These wait for the service's answer (user input stays queued meanwhile).
    void obtainToken();
    void obtainMetadata();
    // A fresh answer of the service for this file; the stored one is fetched first when none.
    QDropboxFileInfo metadata();
    QDropboxFileInfo getCurrentFIleMetaData();
    // Whether the file's revision on the service differs from the stored one.
    bool hasChanged();
    QList<QDropboxFileInfo> revisions(int max);

public slots:
    void abort();

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void uploadProgress(qlonglong bytesSend, qlonglong bytesTotal);
    void error();
    void done();
    void operationAborted();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private slots:
    void networkRequestFinished(QNetworkReply *rply);
    void onDlReadyRead();

private:
    void _init(QDropbox *api, const QString &filename, qint64 threshold);
    QUrl contentUrl(const QString &format) const;
    bool getFileContent(const QString &filename);
    bool putFile();
    void rplyFileContent(QNetworkReply *rply);
    void rplyFileWrite(QNetworkReply *rply);
    void readError(QNetworkReply *rply, const QByteArray &body);

    QByteArray *_buffer = nullptr;
    QNetworkAccessManager *_networkManager = nullptr;
    QNetworkReply *_reply = nullptr;
    QString _token;
    QString _tokenSecret;
    QString _filename;
    QDropbox *_api = nullptr;
    int _requestKind = 0;
    int _lastErrorCode = 0;
    QString _lastErrorMessage;
    qint64 _flushThreshold = 1024;
    qint64 _bytesSinceFlush = 0;
    bool _overwrite = true;
    int _position = 0;
    QDropboxFileInfo *_metadata = nullptr;
    QFile *_file = nullptr;
    bool _abortRequested = false;
};

#endif // QDROPBOXFILEASYNC_H
