#ifndef LOGGER_H
#define LOGGER_H

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class QFile;

// Writes every Qt message of the process, one time-stamped line each, into
// "ulvek-current.log" in the settings folder. Created before the application object.
class Logger
{
public:
    enum Level { NoLog = 0, Default = 1, Verbose = 2 };

    static Logger *instance();

    void setArguments(const QStringList &arguments);
    void write(const QString &message);
    void log(const QString &message, int minimumLevel);
    void close();

    int level() const { return m_level; }
    bool isReady() const { return m_ready; }
    // Whether lines reach the log file: false before the file is opened and when it could not
    // be.
    bool isOpen() const;
    QString filePath() const;
    // The descriptor of the open log file, -1 when none is open. The crash handler writes
    // through a duplicate of it, since it may not touch the file object.
    int fileDescriptor() const;

    static QString levelName(int level);
    QString shortenForLog(const QString &text) const;

    // The arguments as the log header shows them: values of secret options are masked.
    static QStringList maskedArguments(const QStringList &arguments);
    // The level that these arguments choose.
    static int levelFromArguments(const QStringList &arguments);

private:
    Logger();
    void writeLocked(const QString &message);

    std::unique_ptr<QFile> m_file;
    bool m_ready = true;
    int m_level = Default;
    QtMessageHandler m_previousHandler = nullptr;
    // Messages arrive from worker threads too; one line must never tear another.
    mutable QMutex m_mutex;
};

#endif // LOGGER_H
