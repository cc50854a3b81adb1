#include "screencamerarecorder.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const int kProcessWaitMs = 30000;
const QString kEncoderName = QStringLiteral("ffmpeg");
const QString kSourcesHeader = QStringLiteral("Auto-detected sources");
} // namespace

ScreenCameraRecorder::ScreenCameraRecorder(QObject *parent)
    : QObject(parent)
{
    m_encoderPath = QStandardPaths::findExecutable(kEncoderName);
    qDebug() << "FFMPEG path: " << m_encoderPath;
    m_encoderAvailable = !m_encoderPath.isEmpty() && QFileInfo::exists(m_encoderPath);
    if (!m_encoderAvailable)
        qDebug() << "FFMPEG path is invalid!" << m_encoderPath;
    connect(&m_process, &QProcess::stateChanged, this, &ScreenCameraRecorder::ffmpegStatusChanged);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ScreenCameraRecorder::onFinish);
    connect(&m_process, &QProcess::errorOccurred, this, &ScreenCameraRecorder::onProcessError);
    updateAudioDevices();
}

ScreenCameraRecorder::~ScreenCameraRecorder()
{
    closeProcess();
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kProcessWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kProcessWaitMs);
    }
    m_process.disconnect(this);
}

QString ScreenCameraRecorder::missingEncoderMessage() const
{
    return tr("FFMPEG cannot be found\nPlease reinstall the appliaction to fix the problem");
}

QStringList ScreenCameraRecorder::recordArguments(const QString &display, const QRect &source,
                                                  const QSize &outputSize, const QString &audio,
                                                  const QStringList &audioDevices,
                                                  const QString &fps, const QString &path)
{
    QStringList args;
    // "-n": an output file that appeared meanwhile is never overwritten, and never asked about.
    args << QStringLiteral("-hide_banner") << QStringLiteral("-n");
    args << QStringLiteral("-f") << QStringLiteral("x11grab") << QStringLiteral("-framerate") << fps
         << QStringLiteral("-video_size")
         << QStringLiteral("%1x%2").arg(source.width()).arg(source.height())
         << QStringLiteral("-i")
         << QStringLiteral("%1+%2,%3").arg(display).arg(source.x()).arg(source.y());
    if (!audio.isEmpty() && audioDevices.contains(audio))
        args << QStringLiteral("-f") << QStringLiteral("pulse") << QStringLiteral("-i") << audio;
    args << QStringLiteral("-r") << fps;
    args << QStringLiteral("-s")
         << QStringLiteral("%1x%2").arg(outputSize.width()).arg(outputSize.height());
    if (path.endsWith(QStringLiteral("wmv"), Qt::CaseInsensitive))
        args << QStringLiteral("-qmin") << QStringLiteral("3");
    else
        args << QStringLiteral("-q") << QStringLiteral("1");
    // An absolute path cannot be read as an option, whatever the file is called.
    args << QFileInfo(path).absoluteFilePath();
    return args;
}

QMap<QString, QString> ScreenCameraRecorder::parseAudioSources(const QString &listing)
{
    QMap<QString, QString> devices;
    const int header = listing.indexOf(kSourcesHeader);
    if (header < 0) {
        qDebug() << "Warning: unable to find audio divider string in output";
        return devices;
    }
    const QStringList lines = listing.mid(header).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i).trimmed();
        if (line.startsWith(QLatin1Char('*')))
            line = line.mid(1).trimmed();
        if (line.isEmpty())
            continue;
        const int open = line.indexOf(QStringLiteral(" ["));
        const QString name = open < 0 ? line : line.left(open).trimmed();
        QString description;
        if (open >= 0 && line.endsWith(QLatin1Char(']')))
            description = line.mid(open + 2, line.size() - open - 3);
        if (!name.isEmpty())
            devices.insert(name, description);
    }
    return devices;
}

QString ScreenCameraRecorder::errorMessage(const QString &errorOutput)
{
    // A display that cannot be opened also ends in an input/output error: it is named first.
    if (errorOutput.contains(QStringLiteral("Could not find video device"), Qt::CaseInsensitive)
        || errorOutput.contains(QStringLiteral("Cannot open display"), Qt::CaseInsensitive))
        return tr("Unable to find capture video device..");
    if (errorOutput.contains(QStringLiteral("Unknown encoder"), Qt::CaseInsensitive)
        || errorOutput.contains(QStringLiteral("Encoder not found"), Qt::CaseInsensitive))
        return tr("Unable to find codec. Check installation.");
    // An encoder that refuses the size or frame rate it was given for the chosen format.
    if (errorOutput.contains(QStringLiteral("Invalid argument"), Qt::CaseInsensitive)
        || errorOutput.contains(QStringLiteral("Error initializing output stream"),
                                Qt::CaseInsensitive))
        return tr("Unable to start, internal error..");
    return QString();
}

void ScreenCameraRecorder::start(QString path, QSize inputSize, QSize outputSize, QString audio,
                                 QString fps, int x, int y)
{
    if (!m_encoderAvailable) {
        emit stopped();
        emit ffmpegError(missingEncoderMessage());
        return;
    }
    if (m_process.state() != QProcess::NotRunning) {
        qDebug() << "Warning: a recording is running already.";
        return;
    }
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        qDebug() << "Error: unable to remove previouse video on:" << path;
        emit stopped();
        emit ffmpegError(tr("Error: unable to remove previouse video:\n%1\nAccess is denied or "
                            "file is still used.")
                                 .arg(path));
        return;
    }
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral(":0");
    const QStringList args = recordArguments(display, QRect(QPoint(x, y), inputSize), outputSize,
                                             audio, m_audioDevices.keys(), fps, path);
    qDebug() << "FFMPEG command:" << m_encoderPath << args;
    m_process.start(m_encoderPath, args, QIODevice::ReadWrite);
}

void ScreenCameraRecorder::start(QString path, QSize inputSize, QSize outputSize, QString audio,
                                 QString fps, int x)
{
    start(path, inputSize, outputSize, audio, fps, x, 0);
}

void ScreenCameraRecorder::start(QString path, QSize inputSize, QSize outputSize, QString audio,
                                 QString fps)
{
    start(path, inputSize, outputSize, audio, fps, 0, 0);
}

void ScreenCameraRecorder::start(QString path, QSize inputSize, QSize outputSize, QString audio)
{
    start(path, inputSize, outputSize, audio, QStringLiteral("15"), 0, 0);
}

void ScreenCameraRecorder::stop()
{
    if (!m_encoderAvailable) {
        emit ffmpegError(missingEncoderMessage());
        return;
    }
    closeProcess();
}

void ScreenCameraRecorder::closeProcess()
{
    if (m_process.state() == QProcess::NotRunning || !m_process.isOpen()) {
        qDebug() << "Warning: closing on process that is not running.";
        return;
    }
    m_process.write("q");
    m_process.waitForBytesWritten(kProcessWaitMs);
}

void ScreenCameraRecorder::ffmpegStatusChanged(QProcess::ProcessState newState)
{
    if (m_listing)
        return;
    if (newState == QProcess::Running && !m_running) {
        m_running = true;
        emit started();
    } else if (newState == QProcess::NotRunning && m_running) {
        m_running = false;
        emit stopped();
    }
}

void ScreenCameraRecorder::onFinish(int, QProcess::ExitStatus)
{
    if (m_listing)
        return;
    const QString errors = QString::fromUtf8(m_process.readAllStandardError());
    if (errors.isEmpty())
        return;
    const QString message = errorMessage(errors);
    if (!message.isEmpty())
        emit ffmpegError(message);
    qDebug() << "FFMPEG path: " << m_encoderPath;
}

void ScreenCameraRecorder::onProcessError(QProcess::ProcessError error)
{
    // An encoder that never started would leave the window waiting for ever.
    if (m_listing || error != QProcess::FailedToStart)
        return;
    qDebug() << "Error: the encoder did not start:" << m_process.errorString();
    m_running = false;
    emit stopped();
    emit ffmpegError(tr("Unable to start, internal error.."));
}

void ScreenCameraRecorder::updateAudioDevices()
{
    if (!m_encoderAvailable) {
        emit ffmpegError(missingEncoderMessage());
        return;
    }
    if (m_process.state() != QProcess::NotRunning)
        return;
    m_audioDevices.clear();
    m_listing = true;
    m_process.start(m_encoderPath,
                    {QStringLiteral("-hide_banner"), QStringLiteral("-sources"),
                     QStringLiteral("pulse")},
                    QIODevice::ReadWrite);
    if (m_process.waitForStarted(kProcessWaitMs) && !m_process.waitForFinished(kProcessWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kProcessWaitMs);
    }
    const QString listing = QString::fromUtf8(m_process.readAllStandardOutput())
                            + QString::fromUtf8(m_process.readAllStandardError());
    m_process.close();
    m_listing = false;
    m_audioDevices = parseAudioSources(listing);
}

QStringList ScreenCameraRecorder::getAudioDevices()
{
    return m_audioDevices.keys();
}
