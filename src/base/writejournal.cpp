/*
 * Appends a '+' line to the journal when a temporary file comes into use and a matching '-' line
 * when it is done with, so a '+' left alone names a file still in use or left behind. open() comes
 * first: it sets the path, replays the lines, removes leftovers and rewrites the journal with the
 * notes of processes still running. One mutex guards the path, and while that is empty notes are
 * dropped.
 */
#include "writejournal.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QSaveFile>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {
QMutex g_mutex;
QString g_journal;

qint64 ownProcess()
{
#ifdef Q_OS_UNIX
    return qint64(::getpid());
#else
    return 0;
#endif
}

bool isRunning(qint64 process)
{
#ifdef Q_OS_UNIX
    // kill() takes zero and negative numbers as process groups, so they are ruled out. Our own
    // number in a note read at start-up comes from an earlier process that had it.
    if (process <= 0 || process == ownProcess())
        return false;
    // Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs
    // to another user.
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(process)
    return false;
#endif
}

// One line a note: the mark, the process and the percent-encoded path, so that no file name
// can break a line. A line a kill cut short has no end and is never read.
QByteArray line(char mark, qint64 process, const QString &path)
{
    return QByteArray(1, mark) + QByteArray::number(process) + ' '
           + QUrl::toPercentEncoding(path, "/") + '\n';
}

// The caller holds g_mutex, which is not recursive, so this must not lock it.
void append(const QByteArray &text)
{
    if (g_journal.isEmpty())
        return;
#ifdef Q_OS_UNIX
    // Opened anew for each note: open() replaces the journal file, and a descriptor kept from
    // before would write to the old one.
    const int descriptor = ::open(QFile::encodeName(g_journal).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    // One write for one line: appends of other writers never land in its middle.
    if (::write(descriptor, text.constData(), size_t(text.size())) != text.size())
        qWarning("WriteJournal: a note could not be written");
    ::close(descriptor);
#else
    QFile file(g_journal);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(text);
#endif
}
} // namespace

int WriteJournal::open(const QString &journalPath)
{
    QMutexLocker lock(&g_mutex);
    g_journal = journalPath;
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // The notes still open, in the order they were made.
    QList<QPair<qint64, QString>> open;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray &text = lines.at(i);
        const int space = text.indexOf(' ');
        // In "+12 /tmp/a" the space is at 3 and the number is "12"; a space before position 2
        // would leave no digit.
        if (text.size() < 2 || space < 2 || (text.at(0) != '+' && text.at(0) != '-'))
            continue;
        bool number = false;
        const qint64 process = text.mid(1, space - 1).toLongLong(&number);
        if (!number)
            continue;
        // Process and path must both match, so a '-' leaves another process's note for the same
        // path open.
        const QPair<qint64, QString> note(process, QUrl::fromPercentEncoding(text.mid(space + 1)));
        if (text.at(0) == '+')
            open.append(note);
        else
            open.removeAll(note);
    }
    int removed = 0;
    QByteArray kept;
    for (const auto &note : qAsConst(open)) {
        if (isRunning(note.first)) {
            kept += line('+', note.first, note.second);
            continue;
        }
        const QFileInfo leftover(note.second);
        // Only a plain file is the kind that was written; anything else there now is not ours.
        if (leftover.isFile() && !leftover.isSymLink() && QFile::remove(note.second)) {
            qDebug().noquote() << "WriteJournal: removed the unfinished file" << note.second;
            ++removed;
        }
    }
    QSaveFile rewritten(journalPath);
    if (rewritten.open(QIODevice::WriteOnly)) {
        rewritten.write(kept);
        rewritten.commit();
    }
    return removed;
}

void WriteJournal::close()
{
    QMutexLocker lock(&g_mutex);
    g_journal.clear();
}

void WriteJournal::begin(const QString &temporaryPath)
{
    if (temporaryPath.isEmpty())
        return;
    QMutexLocker lock(&g_mutex);
    append(line('+', ownProcess(), temporaryPath));
}

void WriteJournal::end(const QString &temporaryPath)
{
    if (temporaryPath.isEmpty())
        return;
    QMutexLocker lock(&g_mutex);
    append(line('-', ownProcess(), temporaryPath));
}

QString WriteJournal::pathOnDisk(const QFileDevice &file)
{
#ifdef Q_OS_LINUX
    if (file.handle() < 0)
        return QString();
    const QString link
            = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(file.handle())).symLinkTarget();
    return link;
#else
    Q_UNUSED(file)
    return QString();
#endif
}

// The file must be open already, or the path is empty and nothing is noted. The path is kept so
// that the destructor strikes off the same name after a rename.
SaveFileNote::SaveFileNote(const QFileDevice &file)
    : m_path(WriteJournal::pathOnDisk(file))
{
    WriteJournal::begin(m_path);
}

SaveFileNote::~SaveFileNote()
{
    WriteJournal::end(m_path);
}
