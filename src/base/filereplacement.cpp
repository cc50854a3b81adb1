#include "filereplacement.h"

#include "diskutils.h"
#include "writejournal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// Hidden beside the target, and named after it, so that a teacher who sees one knows whose it
// is; the target's ending stays last, for writers that choose their format by it.
QString temporaryPattern(const QFileInfo &target)
{
    const QString suffix = target.suffix();
    return QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX.part")
           + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// A new file reads as any other file the teacher makes there, not as a private temporary one.
constexpr QFileDevice::Permissions kNewFilePermissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
          | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

bool syncFile(const QString &path)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
#else
    Q_UNUSED(path)
    return true;
#endif
}
} // namespace

FileReplacement::FileReplacement(const QString &target)
    : m_target(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_target);
    if (!info.dir().exists()) {
        m_error = QStringLiteral("no folder %1").arg(info.absolutePath());
        return;
    }
    QTemporaryFile file(info.dir().filePath(temporaryPattern(info)));
    file.setAutoRemove(false);
    if (!file.open()) {
        m_error = file.errorString();
        return;
    }
    m_temporary = file.fileName();
    WriteJournal::begin(m_temporary);
    // The writer opens the name itself; the file made here only reserves it.
    file.close();
}

FileReplacement::~FileReplacement()
{
    discard();
}

bool FileReplacement::commit()
{
    if (m_temporary.isEmpty())
        return false;
    const QFileInfo written(m_temporary);
    if (!written.isFile() || written.size() == 0) {
        m_error = QStringLiteral("nothing was written");
        discard();
        return false;
    }
    const QFileInfo old(m_target);
    QFile::setPermissions(m_temporary, old.exists() ? old.permissions() : kNewFilePermissions);
    if (!syncFile(m_temporary)) {
        m_error = QStringLiteral("the file could not be synced to the disk");
        discard();
        return false;
    }
    // rename() replaces the old file in one step; QFile::rename() refuses an existing target.
    if (std::rename(QFile::encodeName(m_temporary).constData(),
                    QFile::encodeName(m_target).constData())
        != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        discard();
        return false;
    }
    WriteJournal::end(m_temporary);
    m_temporary.clear();
    DiskUtils::syncFolderOf(m_target);
    return true;
}

void FileReplacement::discard()
{
    if (m_temporary.isEmpty())
        return;
    QFile::remove(m_temporary);
    WriteJournal::end(m_temporary);
    m_temporary.clear();
}
