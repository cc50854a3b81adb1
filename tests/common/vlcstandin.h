#ifndef VLCSTANDIN_H
#define VLCSTANDIN_H

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

// A file named as libvlc that cannot serve as it, which a child run of a test finds first on
// its library path: the program then meets a system without a usable libvlc.
namespace VlcStandIn {

constexpr char kChildVariable[] = "TAVRIN_TEST_VLC_STAND_IN";

// True in the child run, where the stand-in is on the library path.
inline bool isChildRun()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

// Rows of a data-driven test: a file that is no library, and a library without libvlc's
// functions (Qt's minimal platform plugin).
inline void addRows()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("copiedFrom");
    QTest::newRow("damaged") << QByteArray("not a library\n") << QString();
    QTest::newRow("other library") << QByteArray()
                                   << QLibraryInfo::location(QLibraryInfo::PluginsPath)
                                              + QStringLiteral("/platforms/libqminimal.so");
}

// Writes the stand-in into folder, with the content or as a copy of copiedFrom; false when
// copiedFrom is not there or the file cannot be written.
inline bool place(const QString &folder, const QByteArray &content, const QString &copiedFrom)
{
    const QString path = folder + QStringLiteral("/libvlc.so.5");
    if (!copiedFrom.isEmpty())
        return QFile::copy(copiedFrom, path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Runs the test function (with the current data row) again in a child process that finds the
// stand-in in folder first; true when the child passed, with its output in output.
inline bool runChild(const QString &folder, const char *function, QByteArray *output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString searchPath = environment.value(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                       searchPath.isEmpty() ? folder : folder + QLatin1Char(':') + searchPath);
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    QString selected = QString::fromLatin1(function);
    if (QTest::currentDataTag())
        selected += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {selected});
    const bool finished = child.waitForFinished(300000);
    *output = child.readAll();
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    // A function that the child skipped or did not find has not passed.
    const QByteArray passed = QByteArray("::") + function;
    for (const QByteArray &line : output->split('\n')) {
        if (line.startsWith("PASS   : ") && line.contains(passed))
            return true;
    }
    return false;
}

} // namespace VlcStandIn

#endif // VLCSTANDIN_H
