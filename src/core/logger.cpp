/*
 * Takes over Qt's message output and writes it to a log file, keeping the file of the run before.
 * The first call of instance() installs the handler, and setArguments() chooses the level and
 * opens the file. From then on a message passes a level test in messageHandler(), then write(),
 * which takes m_mutex, then writeLocked(), which adds the time. The mutex is not recursive, so
 * nothing may emit a Qt message while holding it. close() hands messages back to Qt's default
 * handler.
 */
#include "logger.h"

#include "base/documentitemslog.h"
#include "settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cstdio>

namespace {
const QString kCurrentLogName = QStringLiteral("ulvek-current.log");
const QString kPreviousLogName = QStringLiteral("ulvek-previous.log");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kMask = QStringLiteral("********");
const QStringList kSecretOptions
        = {QStringLiteral("proxy-password"), QStringLiteral("proxy-username")};
const QStringList kShortenedKeys
        = {QStringLiteral("pixmap"),     QStringLiteral("backgroundPixmap"),
           QStringLiteral("image"),      QStringLiteral("path"),
           QStringLiteral("magicShape"), QStringLiteral("texturedLine"),
           QStringLiteral("transform"),  QStringLiteral("pen"),
           QStringLiteral("brush"),      QStringLiteral("pattern")};

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    Logger *logger = Logger::instance();
    // Before the log file is open, warnings and worse go to stderr rather than nowhere: the
    // reason a start failed is often said then.
    if (!logger->isOpen()) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    // At Default (1) a qDebug or qWarning line is written but a qInfo line is dropped, since it
    // needs Verbose (2). At NoLog (0) both minimums fail.
    const int minimum = type == QtInfoMsg ? Logger::Verbose : Logger::Default;
    if (logger->level() >= minimum)
        logger->write(message);
}

// "--proxy-password=x", "-proxy-password=x" or the option followed by its value as the next word.
int secretOptionAt(const QString &argument, bool *valueIsAttached)
{
    QString word = argument;
    while (word.startsWith(QLatin1Char('-')))
        word.remove(0, 1);
    // A word without a leading dash is no option, so plain "proxy-password" gives -1.
    // "--proxy-password=x" loses its two dashes, matches entry 0 followed by '=' and is reported
    // with its value attached.
    if (word.size() == argument.size())
        return -1;
    for (int i = 0; i < kSecretOptions.size(); ++i) {
        if (word == kSecretOptions.at(i)) {
            *valueIsAttached = false;
            return i;
        }
        if (word.startsWith(kSecretOptions.at(i) + QLatin1Char('='))) {
            *valueIsAttached = true;
            return i;
        }
    }
    return -1;
}
} // namespace

Logger *Logger::instance()
{
    // Nothing deletes the object, so a message that arrives while other statics are being
    // destroyed still finds a live logger.
    static Logger *logger = new Logger();
    return logger;
}

Logger::Logger()
{
    m_previousHandler = qInstallMessageHandler(messageHandler);
}

QString Logger::levelName(int level)
{
    switch (level) {
    case NoLog:
        return QStringLiteral("NoLog");
    case Default:
        return QStringLiteral("Default");
    case Verbose:
        return QStringLiteral("Verbose");
    default:
        return QStringLiteral("Unknown log level");
    }
}

int Logger::levelFromArguments(const QStringList &arguments)
{
    // This option wins wherever it stands. Otherwise the first log option decides, even when its
    // value is unreadable: that gives Default, not a look at the next option.
    if (arguments.contains(QStringLiteral("--no-log")))
        return NoLog;
    static const QRegularExpression logOption(QStringLiteral("--log=*"));
    for (const QString &argument : arguments) {
        if (!logOption.match(argument).hasMatch())
            continue;
        const int equals = argument.indexOf(QLatin1Char('='));
        const QString value = equals < 0 ? argument : argument.mid(equals + 1);
        // The level's name, as the help offers it, or its number.
        for (int named : {NoLog, Default, Verbose}) {
            if (value.compare(levelName(named), Qt::CaseInsensitive) == 0)
                return named;
        }
        bool ok = false;
        const int level = value.toInt(&ok, 16);
        return ok ? level : Default;
    }
    return Default;
}

QStringList Logger::maskedArguments(const QStringList &arguments)
{
    QStringList result;
    bool maskNext = false;
    for (const QString &argument : arguments) {
        // "--proxy-username", "x", "a" becomes "--proxy-username", "********", "a": the option
        // stays and the word after it is hidden, even one that starts with a dash. The mask has a
        // fixed length, so it does not tell how long the value was.
        if (maskNext) {
            result.append(kMask);
            maskNext = false;
            continue;
        }
        bool attached = false;
        const int option = secretOptionAt(argument, &attached);
        if (option < 0) {
            result.append(argument);
        } else if (attached) {
            result.append(argument.left(argument.indexOf(QLatin1Char('=')) + 1) + kMask);
        } else {
            result.append(argument);
            maskNext = true;
        }
    }
    return result;
}

void Logger::setArguments(const QStringList &arguments)
{
    QStringList args = arguments;
    if (args.isEmpty())
        args.append(QStringLiteral("--empty"));
    m_level = levelFromArguments(args);
    // What each item of a document does is written at the verbose level only.
    setDocumentItemsLogged(m_level >= Verbose);

    // Settings come first: building them may log, and the folders must be known.
    Settings *settings = Settings::instance();
    const QString folder = settings->settingsPath();

    QMutexLocker locker(&m_mutex);
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    m_file = std::make_unique<QFile>(folder + kCurrentLogName);
    // One older log is kept. QFile::rename does not overwrite, so the previous log has to go
    // before the current one can take its name; opening with Truncate would otherwise wipe the
    // last run.
    if (QFile::exists(folder + kCurrentLogName)) {
        QFile::remove(folder + kPreviousLogName);
        QFile::rename(folder + kCurrentLogName, folder + kPreviousLogName);
    }
    // On failure m_file stays set but m_ready is false: isOpen() then answers false, warnings go
    // to stderr, and filePath() still names the file that could not be opened.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        m_ready = false;
        return;
    }
    // The header is built unlocked: the settings calls may log, and the handler would then wait
    // for the mutex this thread already holds.
    locker.unlock();

    const QString header
            = QStringLiteral("##########\n") + QStringLiteral("Tavrin") + QStringLiteral(" log ")
              + QDateTime::currentDateTime().toString(kTimeFormat)
              + QStringLiteral("\nArguments:\n\t")
              + maskedArguments(args).join(QStringLiteral("\n\t")) + QStringLiteral("\nLog level: ")
              + QString::number(m_level) + QStringLiteral(" (") + levelName(m_level)
              + QStringLiteral(")") + QStringLiteral("\nApplication version: ")
              + settings->installedVersion() + QStringLiteral(" internal: ")
              + Settings::internalVersion() + QStringLiteral(" build date: ")
              + Settings::buildDate() + QStringLiteral(" ") + Settings::buildTime()
              + QStringLiteral("\nUsing paths:") + QStringLiteral("\n\tSettings path: ")
              + settings->settingsPath() + QStringLiteral("\n\tResource path: ")
              + settings->resourcePath() + QStringLiteral("\n\t    Save path: ")
              + settings->savePath() + QStringLiteral("\n");

    locker.relock();
    m_file->write(header.toUtf8());
    m_file->flush();
    m_ready = true;
}

void Logger::write(const QString &message)
{
    QMutexLocker locker(&m_mutex);
    writeLocked(message);
}

void Logger::writeLocked(const QString &message)
{
    // The caller must hold m_mutex. A line that cannot be written is dropped silently; a warning
    // from here would come back through the handler and lock again.
    if (!m_file || !m_file->isOpen() || !m_ready || m_level == NoLog)
        return;
    const QString line = QDateTime::currentDateTime().toString(kTimeFormat) + QStringLiteral(": ")
                         + message + QLatin1Char('\n');
    m_file->write(line.toUtf8());
    // Each line reaches the file at once, so a crash right after it still leaves it there.
    m_file->flush();
}

void Logger::log(const QString &message, int minimumLevel)
{
    if (m_level >= minimumLevel)
        write(message);
}

QString Logger::filePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_file ? m_file->fileName() : QString();
}

bool Logger::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_file && m_file->isOpen() && m_ready;
}

int Logger::fileDescriptor() const
{
    QMutexLocker locker(&m_mutex);
    return m_file && m_file->isOpen() ? m_file->handle() : -1;
}

void Logger::close()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_file) {
            m_file->flush();
            m_file->close();
            m_file.reset();
        }
    }
    qInstallMessageHandler(nullptr);
}

QString Logger::shortenForLog(const QString &text) const
{
    if (m_level == Verbose)
        return text;
    QString result = text + QLatin1Char(' ');
    for (const QString &key : kShortenedKeys) {
        const QString marker = key + QStringLiteral("=\"");
        int from = 0;
        while ((from = result.indexOf(marker, from)) >= 0) {
            // For path="a/b" the marker is 6 long, so open is 5 and close is 9, and those 5
            // characters give way to the short note. The search goes on from the note, which holds
            // no marker, so the loop moves forward. Without a closing quote the rest stays as it
            // is.
            const int open = from + marker.size() - 1;
            const int close = result.indexOf(QLatin1Char('"'), open + 1);
            if (close < 0)
                break;
            result.replace(open, close - open + 1,
                           QStringLiteral("<") + key + QStringLiteral(" data>"));
            from = open;
        }
    }
    return result;
}
