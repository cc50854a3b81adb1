#include "testenvironment.h"

#include <QDir>

namespace {
TestEnvironment *g_current = nullptr;
}

TestEnvironment::TestEnvironment()
    : m_root(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavrin-test-XXXXXX")))
{
    QDir root(m_root->path());
    root.mkpath(QStringLiteral("documents"));
    root.mkpath(QStringLiteral("tmp"));
    qputenv("qorvDocumentLocation", root.filePath(QStringLiteral("documents")).toLocal8Bit());
    qputenv("TMPDIR", root.filePath(QStringLiteral("tmp")).toLocal8Bit());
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
