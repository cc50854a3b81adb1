#ifndef SPOKENUTTERANCE_H
#define SPOKENUTTERANCE_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

// Real speech for the recogniser's tests, made at test time: espeak-ng says the words into a
// WAV file and sox turns it into 16 kHz mono 16-bit signed samples, as the microphone gives them.
namespace SpokenUtterance {

inline bool toolsInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty();
}

inline bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// The words as a WAV file at 16 kHz in the folder (its path in wavPath) and as raw samples;
// empty when a tool failed. Extra seconds of silence after the words make longer blocks.
inline QByteArray make(const QString &folder, const QString &words, QString *wavPath = nullptr,
                       int trailingSilenceSeconds = 0)
{
    const QDir dir(folder);
    const QString spoken = dir.filePath(QStringLiteral("spoken.wav"));
    const QString wav = dir.filePath(QStringLiteral("utterance.wav"));
    const QString raw = dir.filePath(QStringLiteral("utterance.raw"));
    QStringList pad;
    if (trailingSilenceSeconds > 0)
        pad << QStringLiteral("pad") << QStringLiteral("0.3")
            << QString::number(trailingSilenceSeconds);
    else
        pad << QStringLiteral("pad") << QStringLiteral("0.3") << QStringLiteral("0.5");
    const QStringList format = {QStringLiteral("-r"), QStringLiteral("16000"),
                                QStringLiteral("-c"), QStringLiteral("1"),
                                QStringLiteral("-b"), QStringLiteral("16"),
                                QStringLiteral("-e"), QStringLiteral("signed-integer")};
    if (!run(QStringLiteral("espeak-ng"),
             {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-w"), spoken, words})
        || !run(QStringLiteral("sox"), QStringList{spoken} + format + QStringList{wav} + pad)
        || !run(QStringLiteral("sox"), QStringList{spoken} + format + QStringList{raw} + pad))
        return QByteArray();
    if (wavPath)
        *wavPath = wav;
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace SpokenUtterance

#endif // SPOKENUTTERANCE_H
