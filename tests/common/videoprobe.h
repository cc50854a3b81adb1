#ifndef VIDEOPROBE_H
#define VIDEOPROBE_H

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

// What ffprobe finds in a video file: the size of its video stream, whether it has sound,
// and how long it lasts. readable is false when ffprobe cannot read the file.
struct VideoProbe
{
    bool readable = false;
    QSize videoSize;
    bool hasAudio = false;
    double seconds = 0.0;

    static VideoProbe of(const QString &path)
    {
        VideoProbe result;
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                     QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"),
                     path});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit
            || probe.exitCode() != 0)
            return result;
        const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
        for (const QJsonValue &value : info.value(QStringLiteral("streams")).toArray()) {
            const QJsonObject stream = value.toObject();
            const QString type = stream.value(QStringLiteral("codec_type")).toString();
            if (type == QStringLiteral("video"))
                result.videoSize = QSize(stream.value(QStringLiteral("width")).toInt(),
                                         stream.value(QStringLiteral("height")).toInt());
            else if (type == QStringLiteral("audio"))
                result.hasAudio = true;
        }
        result.seconds = info.value(QStringLiteral("format"))
                                 .toObject()
                                 .value(QStringLiteral("duration"))
                                 .toString()
                                 .toDouble();
        result.readable = result.videoSize.isValid();
        return result;
    }

    // How many seconds of pictures a file still being written holds so far: the span of the
    // video packets already on disk (0 while there are none).
    static double writtenSeconds(const QString &path)
    {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"),
                     QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                     QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time"),
                     QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit)
            return 0.0;
        const QStringList times = QString::fromUtf8(probe.readAllStandardOutput())
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        bool firstRead = false;
        bool lastRead = false;
        const double first = times.value(0).trimmed().toDouble(&firstRead);
        const double last = times.value(times.size() - 1).trimmed().toDouble(&lastRead);
        return firstRead && lastRead ? last - first : 0.0;
    }
};

#endif // VIDEOPROBE_H
