#ifndef RECORDERSCRIPT_H
#define RECORDERSCRIPT_H

#include <QFile>
#include <QStringList>
#include <QTest>

// A stand-in for a teacher's own program: a shell script that writes its working folder and
// then each of its arguments, one a line, into an output file. The file appears whole, so a
// test can wait for it.
namespace RecorderScript {

inline QString write(const QString &scriptPath, const QString &outPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(QStringLiteral("#!/bin/sh\n"
                                "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                                "> '%1.part' && mv '%1.part' '%1'\n")
                         .arg(outPath)
                         .toLocal8Bit());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return scriptPath;
}

// The working folder and the arguments the script wrote, once it has written them.
inline QStringList recorded(const QString &outPath, int msecs = 10000)
{
    QFile file(outPath);
    if (!QTest::qWaitFor([&] { return file.exists(); }, msecs) || !file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nothing recorded>")};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace RecorderScript

#endif // RECORDERSCRIPT_H
