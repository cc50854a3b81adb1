#ifndef UNUSABLEPLUGIN_H
#define UNUSABLEPLUGIN_H

#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// Plugin files a loader must refuse with a clear message, as rows of a data-driven test: none,
// an empty file, text, a cut-off library and a sound Qt plugin of another kind. Each row
// holds the file's content or the plugin to copy, and the words the message must contain.
namespace UnusablePlugin {

inline void addRows()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("copiedFrom");
    QTest::addColumn<QString>("expected");
    const QString missing = QStringLiteral("is missing");
    const QString damaged = QStringLiteral("is damaged");
    QTest::newRow("missing") << QByteArray() << QString() << missing;
    QTest::newRow("empty file") << QByteArray("") << QString() << damaged;
    QTest::newRow("text") << QByteArray("not a library\n") << QString() << damaged;
    QTest::newRow("cut-off library") << QByteArray("\x7f"
                                                   "ELF\x02\x01\x01",
                                                   7)
                                     << QString() << damaged;
    QTest::newRow("another plugin") << QByteArray()
                                    << QLibraryInfo::location(QLibraryInfo::PluginsPath)
                                               + QStringLiteral("/platforms/libqminimal.so")
                                    << damaged;
}

enum class Placed { Done, Failed, Unavailable };

// Puts the current row's file at path (nothing for the missing row).
inline Placed place(const QByteArray &content, const QString &copiedFrom, const QString &path)
{
    if (!copiedFrom.isEmpty()) {
        if (!QFile::exists(copiedFrom))
            return Placed::Unavailable;
        return QFile::copy(copiedFrom, path) ? Placed::Done : Placed::Failed;
    }
    if (content.isNull())
        return Placed::Done;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
                   ? Placed::Done
                   : Placed::Failed;
}

// The NEEDED lines of a library's dynamic section, so that a test can check that a plugin
// links none of the program's libraries; *available is false when objdump cannot be run.
inline QStringList neededLibraries(const QString &path, bool *available)
{
    QProcess objdump;
    objdump.start(QStringLiteral("objdump"), {QStringLiteral("-p"), path});
    *available = objdump.waitForFinished(30000) && objdump.exitCode() == 0;
    if (!*available)
        return {};
    return QString::fromLatin1(objdump.readAllStandardOutput())
            .split(QLatin1Char('\n'))
            .filter(QStringLiteral("NEEDED"));
}

} // namespace UnusablePlugin

#endif // UNUSABLEPLUGIN_H
