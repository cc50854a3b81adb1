#include "testenvironment.h"

#include "core/formulakitloader.h"
#include "core/mediakitloader.h"

#include <QDir>
#include <QFile>

namespace {
TestEnvironment *g_current = nullptr;
}

TestEnvironment::TestEnvironment()
    : m_root(std::make_unique<QTemporaryDir>(QDir::tempPath()
                                             + QStringLiteral("/tavrin-test-XXXXXX")))
{
    QDir root(m_root->path());
    root.mkpath(QStringLiteral("documents"));
    root.mkpath(QStringLiteral("tmp"));
    qputenv("qorvDocumentLocation", root.filePath(QStringLiteral("documents")).toLocal8Bit());
    qputenv("TMPDIR", root.filePath(QStringLiteral("tmp")).toLocal8Bit());
    // The per-user runtime folder (local sockets) of this process alone, owner-only.
    root.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
    // No session bus: secrets stay in session memory and never reach the user's keyring.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A test program lives in a folder of its own; the media and formula plugins are the
    // program's.
    MediaKitLoader::setFolder(QStringLiteral(TAVRIN_TEST_PROGRAM_DIR));
    FormulaKitLoader::setFolder(QStringLiteral(TAVRIN_TEST_PROGRAM_DIR));
    g_current = this;
}

TestEnvironment *TestEnvironment::current()
{
    return g_current;
}

QString TestEnvironment::documentsBase() const
{
    return QDir(m_root->path()).filePath(QStringLiteral("documents"));
}

QString TestEnvironment::tempBase() const
{
    return QDir(m_root->path()).filePath(QStringLiteral("tmp"));
}

QString TestEnvironment::userFolder() const
{
    return documentsBase() + QStringLiteral("/Tavrin/");
}
