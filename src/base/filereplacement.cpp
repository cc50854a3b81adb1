#include "filereplacement.h"

#include "diskutils.h"
#include "writejournal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr int kNameAttempts = 16;
constexpr int kRandomLetters = 6;

// Hidden beside the target, and named after it, so that a teacher who sees one knows whose it
// is; the target's ending stays last, for writers that choose their format by it.
QString temporaryName(const QFileInfo &target)
{
    static const QString letters
            = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString random;
    for (int i = 0; i < kRandomLetters; ++i)
        random += letters.at(int(QRandomGenerator::global()->bounded(letters.size())));
    const QString suffix = target.suffix();
    return QLatin1Char('.') + target.fileName() + QLatin1Char('.') + random
           + QStringLiteral(".part") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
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
    // The name is noted before the file is made: a kill between the two must not leave a file
    // that the next start does not know of.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString candidate = info.dir().filePath(temporaryName(info));
        WriteJournal::begin(candidate);
        QFile file(candidate);
        // The writer opens the name itself; the file made here only reserves it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporary = candidate;
            return;
        }
        WriteJournal::end(candidate);
        m_error = file.errorString();
        if (file.error() != QFileDevice::OpenError || !info.dir().exists())
            break;
    }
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
    if (!mayReplace(m_target)) {
        m_error = QStringLiteral("the file is read-only");
        discard();
        return false;
    }
    if (QFileInfo::exists(m_target)) {
#ifdef Q_OS_UNIX
        const int descriptor
                = ::open(QFile::encodeName(m_temporary).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            keepOwnerAndMode(descriptor, m_target);
            ::close(descriptor);
        }
#else
        QFile::setPermissions(m_temporary, QFileInfo(m_target).permissions());
#endif
    } else {
        QFile::setPermissions(m_temporary, kNewFilePermissions);
    }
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

bool FileReplacement::mayReplace(const QString &target)
{
    const QFileInfo info(target);
    if (!info.exists())
        return true;
    if (!info.isWritable())
        return false;
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(target).constData(), &status) != 0)
        return true;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
#else
    return true;
#endif
}

void FileReplacement::keepOwnerAndMode(int descriptor, const QString &target)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (descriptor < 0 || ::stat(QFile::encodeName(target).constData(), &status) != 0)
        return;
    // The owner first: a change of owner may clear bits that the mode then sets again. Only the
    // administrator may give a file away; anyone may keep the group where they belong to it.
    if (::fchown(descriptor, status.st_uid, status.st_gid) != 0
        && ::fchown(descriptor, uid_t(-1), status.st_gid) != 0)
        qDebug() << "The owner of" << target << "could not be kept:" << std::strerror(errno);
    if (::fchmod(descriptor, status.st_mode & 07777) != 0)
        qDebug() << "The mode of" << target << "could not be kept:" << std::strerror(errno);
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(target)
#endif
}
