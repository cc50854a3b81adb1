#ifndef LANGUAGEUPDATER_H
#define LANGUAGEUPDATER_H

#include <QHash>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <memory>

class QFile;
class QTemporaryDir;
class QNetworkAccessManager;
class QProcess;
class QTreeWidgetItem;

// Knows the OCR languages by code and name, and the data files that make up each language,
// and downloads chosen languages, one after another and one file after another, into the
// "tessdata" folder under the settings folder. Progress and results are written into the
// window's tree items: column 1 "Installed", column 2 the status with the bytes received
// (Qt::UserRole) and expected (Qt::UserRole + 1) while a file is on its way.
class LanguageUpdater : public QObject
{
    Q_OBJECT
public:
    explicit LanguageUpdater(QObject *parent = nullptr);
    ~LanguageUpdater() override;

    // The translated name of a language code, or the code itself for an unknown one.
    QString languageName(const QString &code) const;
    // Answers with remoteLanguageList.
    void requestLanguageList();
    bool isDownloading() const { return !m_queue.isEmpty(); }
    void resetTables();
    QStringList languageFiles(const QString &code) const;

    // Queues the language of a tree item (its code in column 0, Qt::UserRole).
    void downloadLanguage(QTreeWidgetItem *item);
    void cancelDownload(QTreeWidgetItem *item);

    // The path of the language files on the download host.
    static QString remotePath();
    // Where downloaded languages are written.
    static QString localFolder();
    // A language's check that has not ended this long after it started is ended, and the
    // language is not installed.
    static int checkDeadlineMs();
    // A transfer that stalls this long ends in an error.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

signals:
    void remoteLanguageList(QHash<QString, QString> langs);
    void onFinished();

private slots:
    void readyRead();
    void finished();
    void downloadProgress(qint64 rec, qint64 total);
    void error(QNetworkReply::NetworkError err);

private:
    void fillLanguageTable();
    void fillLanguageFiles();
    void processQueue();
    void downloadFile(const QUrl &url);
    void reportError(const QString &message);
    void failDownload(const QString &reason);
    void finishLanguage();
    void endCheck(bool loads);
    void languageChecked(bool loads);
    void installLanguage();
    void dropQueue();
    void removeStagedFiles();
    QString currentCode() const;

    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    QFile *m_file = nullptr;
    qint64 m_expectedSize = 0;
    bool m_cancel = false;
    QHash<QString, QString> m_languages;
    QHash<QString, QStringList> m_languageFiles;
    QVector<QTreeWidgetItem *> m_queue;
    QStringList m_pendingUrls;

    // The name the running file was asked for; a redirect never changes it.
    QString m_fileName;
    int m_redirects = 0;
    // The network-level failure of the running reply, empty when there was none.
    QString m_networkFailure;
    // Why the local file could not be written, empty while it could.
    QString m_writeFailure;
    bool m_replyFailed = false;
    // Files of the running language that passed their checks, still under their download
    // names, as (download name, final name).
    QVector<QPair<QString, QString>> m_staged;
    bool m_checking = false;
    std::unique_ptr<QTemporaryDir> m_checkFolder;
    QProcess *m_checkProcess = nullptr;
    int m_transferTimeout = 30000;
};

#endif // LANGUAGEUPDATER_H
