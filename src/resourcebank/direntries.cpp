#include "direntries.h"

#include "core/settings.h"

#include <QDirIterator>

#include <algorithm>
#include <system_error>

namespace {
QStringList listFiles(const QString &path, const QString &searchText, const QStringList &formats,
                      const std::atomic<bool> &stop)
{
    QStringList filters;
    for (const QString &format : formats) {
        const QString pattern = searchText.isEmpty()
                                        ? QStringLiteral("*.%1").arg(format)
                                        : QStringLiteral("*%1*.%2").arg(searchText, format);
        filters << pattern;
    }
    QStringList files;
    QDirIterator it(path, filters, QDir::Files);
    while (!stop && it.hasNext()) {
        it.next();
        files.append(it.fileName());
    }
    // The file system gives its own order; a teacher looks for names alphabetically.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return files;
}
} // namespace

DirEntries::DirEntries(QObject *parent)
    : QObject(parent)
{
    // The settings compute their format lists on first use: that happens here, on the GUI
    // thread, and the scans only read their copy.
    m_formats = Settings::instance()->supportedFormats();
    connect(this, &DirEntries::scanDone, this, &DirEntries::deliver, Qt::QueuedConnection);
}

DirEntries::~DirEntries()
{
    stop();
}

void DirEntries::start(const QString &path, const QString &searchText)
{
    Q_ASSERT(!m_running);
    // The last scan has handed over its list already; its thread is at most returning.
    stop();
    m_stop = false;
    m_running = true;
    try {
        m_thread = std::thread([this, path, searchText, formats = m_formats] {
            const QStringList files = listFiles(path, searchText, formats, m_stop);
            emit scanDone(path, files, !m_stop, QPrivateSignal());
        });
    } catch (const std::system_error &) {
        // No thread to be had: the folder shows nothing, and the next choice tries again.
        m_running = false;
        emit finished(false);
    }
}

void DirEntries::stop()
{
    if (!m_thread.joinable())
        return;
    m_stop = true;
    m_thread.join();
}

void DirEntries::deliver(const QString &path, const QStringList &files, bool complete)
{
    m_running = false;
    if (complete)
        emit filesFound(path, files);
    emit finished(complete);
}

#include "moc_direntries.cpp"
