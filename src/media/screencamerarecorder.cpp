#include "screencamerarecorder.h"

#include "core/settings.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
const int kProcessWaitMs = 30000;
const QString kSourcesHeader = QStringLiteral("Auto-detected sources");
} // namespace

ScreenCameraRecorder::ScreenCameraRecorder(QObject *parent)
    : QObject(parent)
{
    const QString setting = Settings::instance()->screenRecorderEncoder;
    m_encoderPath = resolveEncoder(setting);
    qDebug() << "FFMPEG path: " << (m_encoderPath.isEmpty() ? setting : m_encoderPath);
    m_encoderAvailable = !m_encoderPath.isEmpty();
    if (!m_encoderAvailable)
        qDebug() << "FFMPEG path is invalid!" << setting;
    connect(&m_process, &QProcess::stateChanged, this, &ScreenCameraRecorder::ffmpegStatusChanged);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ScreenCameraRecorder::onFinish);
    connect(&m_process, &QProcess::errorOccurred, this, &ScreenCameraRecorder::onProcessError);

    // The listing runs beside the window: an encoder or sound server that is slow to answer
    // never holds the program up.
    connect(&m_listing, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ScreenCameraRecorder::onListingFinished);
    connect(&m_listing, &QProcess::errorOccurred, this, &ScreenCameraRecorder::onListingError);
    m_listingTimeout.setSingleShot(true);
    m_listingTimeout.setInterval(kProcessWaitMs);
    connect(&m_listingTimeout, &QTimer::timeout, this, [this] {
        qDebug() << "Warning: the encoder did not list its sound sources in time.";
        m_listing.kill();
    });
    updateAudioDevices();
}

ScreenCameraRecorder::~ScreenCameraRecorder()
{
    // The encoder is still told to finish its file, but nobody is told about it any more.
    blockSignals(true);
    m_listing.disconnect(this);
    if (m_listing.state() != QProcess::NotRunning) {
        m_listing.kill();
        m_listing.waitForFinished(kProcessWaitMs);
    }
    closeProcess();
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kProcessWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kProcessWaitMs);
    }
    m_process.disconnect(this);
}

QString ScreenCameraRecorder::resolveEncoder(const QString &setting)
{
    const QString name = setting.trimmed();
    if (name.isEmpty())
        return QString();
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo file(name);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}

QString ScreenCameraRecorder::missingEncoderMessage() const
{
    return tr("FFMPEG cannot be found\nPlease reinstall the appliaction to fix the problem");
}

void ScreenCameraRecorder::allowReplacing(const QString &path)
{
    m_replaceablePath = QFileInfo(path).absoluteFilePath();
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
         << QStringLiteral("%1x%2").arg(source.width()).arg(source.height()) << QStringLiteral("-i")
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
    // "* name [description] (media types)", the star marking the default source.
    static const QRegularExpression sourceLine(
            QStringLiteral("^\\*?\\s*(\\S+)(?:\\s+\\[(.*)\\])?(?:\\s+\\([^()]*\\))?\\s*$"));
    const QStringList lines = listing.mid(header).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // An error line of the listing ("Cannot list sources: ...") names no source.
        const bool listed
                = lines.at(i).startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('*'));
        if (line.isEmpty() || !listed)
            continue;
        const QRegularExpressionMatch match = sourceLine.match(line);
        if (match.hasMatch())
            devices.insert(match.captured(1), match.captured(2).trimmed());
    }
    return devices;
}

QString ScreenCameraRecorder::defaultAudioSource(const QString &listing)
{
    const int header = listing.indexOf(kSourcesHeader);
    if (header < 0)
        return QString();
    const QStringList lines = listing.mid(header).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (!line.startsWith(QLatin1Char('*')))
            continue;
        const QString name = line.mid(1).trimmed().section(QLatin1Char(' '), 0, 0);
        return parseAudioSources(listing).contains(name) ? name : QString();
    }
    return QString();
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

QString ScreenCameraRecorder::lastErrorLine(const QString &errorOutput)
{
    // Progress lines end in a carriage return, so both ends of a line count.
    const QStringList lines
            = errorOutput.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    QString line;
    for (auto it = lines.crbegin(); it != lines.crend() && line.isEmpty(); ++it)
        line = it->trimmed();
    // "scheme://user:password@host" loses its user part; "password=..." and the like lose
    // their value.
    static const QRegularExpression login(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://)[^\\s/@]+@"));
    static const QRegularExpression secret(
            QStringLiteral("\\b((?:user(?:name)?|pass(?:word|wd)?)\\s*[=:]\\s*)[^\\s&;,]+"),
            QRegularExpression::CaseInsensitiveOption);
    line.replace(login, QStringLiteral("\\1"));
    line.replace(secret, QStringLiteral("\\1***"));
    return line;
}

void ScreenCameraRecorder::refuseStart(const QString &message)
{
    m_lastSucceeded = false;
    emit stopped();
    emit ffmpegError(message);
}

void ScreenCameraRecorder::start(QString path, QSize inputSize, QSize outputSize, QString audio,
                                 QString fps, int x, int y)
{
    if (!m_encoderAvailable) {
        refuseStart(missingEncoderMessage());
        return;
    }
    if (m_process.state() != QProcess::NotRunning) {
        qDebug() << "Warning: a recording is running already.";
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool replaceable = !m_replaceablePath.isEmpty() && absolute == m_replaceablePath;
    m_replaceablePath.clear();
    // Only a file the teacher agreed to replace is replaced; any other stays as it is.
    if (QFileInfo::exists(absolute) && !replaceable) {
        qDebug() << "Error: the output file exists and was not confirmed:" << absolute;
        refuseStart(tr("The file %1 already exists. It was kept, and nothing was recorded.")
                            .arg(absolute));
        return;
    }
    auto output = std::make_unique<FileReplacement>(absolute);
    if (!output->isValid()) {
        qDebug() << "Error: no file can be written beside" << absolute << output->errorString();
        refuseStart(tr("No video was written to %1.").arg(absolute));
        return;
    }
    // The encoder makes the file itself and refuses one that is there.
    QFile::remove(output->temporaryPath());
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral(":0");
    const QStringList args
            = recordArguments(display, QRect(QPoint(x, y), inputSize), outputSize, audio,
                              m_audioDevices.keys(), fps, output->temporaryPath());
    m_outputPath = absolute;
    m_output = std::move(output);
    m_lastSucceeded = false;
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
    // The end is announced from onFinish, once the run's outcome is known.
    if (newState == QProcess::Running && !m_running) {
        m_running = true;
        emit started();
    }
}

void ScreenCameraRecorder::onFinish(int exitCode, QProcess::ExitStatus status)
{
    const QString errors = QString::fromUtf8(m_process.readAllStandardError());
    const std::unique_ptr<FileReplacement> replacement = std::move(m_output);
    const QFileInfo output(replacement ? replacement->temporaryPath() : m_outputPath);
    const bool written = output.isFile() && output.size() > 0;
    QString message = errors.isEmpty() ? QString() : errorMessage(errors);
    bool failed = status != QProcess::NormalExit || exitCode != 0 || !written || !message.isEmpty();
    if (failed && message.isEmpty()) {
        // Whatever the encoder said last is the best reason the teacher can be given.
        message = lastErrorLine(errors);
        if (message.isEmpty() && status != QProcess::NormalExit)
            message = tr("The encoder stopped unexpectedly.");
        else if (message.isEmpty() && exitCode != 0)
            message = tr("The encoder ended with code %1.").arg(exitCode);
        else if (message.isEmpty())
            message = tr("No video was written to %1.").arg(m_outputPath);
    }
    if (!failed && replacement && !replacement->commit()) {
        qDebug() << "Error: the recording could not take its name:" << replacement->errorString();
        failed = true;
        message = tr("No video was written to %1.").arg(m_outputPath);
    }
    if (failed) {
        qDebug() << "Error: the recording failed, exit code" << exitCode << "status" << status
                 << "file written" << written;
        qDebug() << "FFMPEG path: " << m_encoderPath;
        emit ffmpegError(message);
    }
    m_lastSucceeded = !failed;
    m_running = false;
    emit stopped();
}

void ScreenCameraRecorder::onProcessError(QProcess::ProcessError error)
{
    // An encoder that never started would leave the window waiting for ever.
    if (error != QProcess::FailedToStart)
        return;
    qDebug() << "Error: the encoder did not start:" << m_process.errorString();
    m_running = false;
    refuseStart(tr("Unable to start, internal error.."));
}

void ScreenCameraRecorder::updateAudioDevices()
{
    if (!m_encoderAvailable) {
        emit ffmpegError(missingEncoderMessage());
        return;
    }
    if (m_listing.state() != QProcess::NotRunning)
        return;
    m_listing.start(
            m_encoderPath,
            {QStringLiteral("-hide_banner"), QStringLiteral("-sources"), QStringLiteral("pulse")},
            QIODevice::ReadOnly);
    m_listingTimeout.start();
}

void ScreenCameraRecorder::onListingFinished()
{
    m_listingTimeout.stop();
    const QString listing = QString::fromUtf8(m_listing.readAllStandardOutput())
                            + QString::fromUtf8(m_listing.readAllStandardError());
    m_listing.close();
    m_audioDevices = parseAudioSources(listing);
    m_defaultAudioDevice = defaultAudioSource(listing);
    qDebug() << "Sound sources listed:" << m_audioDevices.size();
    emit audioDevicesChanged();
}

void ScreenCameraRecorder::onListingError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    m_listingTimeout.stop();
    qDebug() << "Warning: the encoder could not list its sound sources:" << m_listing.errorString();
    m_audioDevices.clear();
    m_defaultAudioDevice.clear();
    emit audioDevicesChanged();
}

QStringList ScreenCameraRecorder::getAudioDevices()
{
    return m_audioDevices.keys();
}

#include "moc_screencamerarecorder.cpp"
