#ifndef SCREENCAMERARECORDER_H
#define SCREENCAMERARECORDER_H

#include "base/filereplacement.h"
#include "encoderprocess.h"

#include <QMap>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

// Records a rectangle of the screen, with one audio input or none, into a video file through
// the encoder the "screenRecorderEncoder" setting names (ffmpeg: X11 capture, PulseAudio
// sound). The encoder runs as a child process with its arguments as a list, and is stopped by
// "q" on its standard input. Its sound sources are listed in the background.
class ScreenCameraRecorder : public QObject
{
    Q_OBJECT

public:
    explicit ScreenCameraRecorder(QObject *parent = nullptr);
    ~ScreenCameraRecorder() override;

    // The encoder's arguments for one recording. The output format follows the path's suffix;
    // audio is recorded only when it names one of the known devices.
    static QStringList recordArguments(const QString &display, const QRect &source,
                                       const QSize &outputSize, const QString &audio,
                                       const QStringList &audioDevices, const QString &fps,
                                       const QString &path);
    // Device name to description, from the encoder's listing of its sound sources.
    static QMap<QString, QString> parseAudioSources(const QString &listing);
    // The name of the source the listing marks as the system's default; empty when none is.
    static QString defaultAudioSource(const QString &listing);
    // The user's message for the encoder's error output; empty when none applies.
    static QString errorMessage(const QString &errorOutput);
    // The last line of the encoder's error output, with any user name or password taken out
    // of addresses and options; empty when there is none.
    static QString lastErrorLine(const QString &errorOutput);
    // The program a setting names: a name looked up on PATH, or a path; empty when it names
    // no executable file.
    static QString resolveEncoder(const QString &setting);

    bool isEncoderAvailable() const { return m_encoderAvailable; }
    bool isRunning() const { return m_running; }
    QString encoderPath() const { return m_encoderPath; }
    QString missingEncoderMessage() const;
    // Description of each listed sound source by its name.
    QMap<QString, QString> audioDeviceDescriptions() const { return m_audioDevices; }
    QString defaultAudioDevice() const { return m_defaultAudioDevice; }
    // Whether the last recording ended with its file written and no error.
    bool lastRecordingSucceeded() const { return m_lastSucceeded; }
    // The next start may replace this file: the teacher agreed to it in the save dialog.
    // Any other existing file is never deleted.
    void allowReplacing(const QString &path);

signals:
    void started();
    void stopped();
    void ffmpegError(QString message);
    // The sound sources were listed (again); the list may be empty.
    void audioDevicesChanged();

public slots:
    void start(QString path, QSize inputSize, QSize outputSize, QString audio, QString fps, int x,
               int y);
    void start(QString path, QSize inputSize, QSize outputSize, QString audio, QString fps, int x);
    void start(QString path, QSize inputSize, QSize outputSize, QString audio, QString fps);
    void start(QString path, QSize inputSize, QSize outputSize, QString audio);
    void stop();
    void updateAudioDevices();
    QStringList getAudioDevices();

private slots:
    void ffmpegStatusChanged(QProcess::ProcessState newState);
    void onFinish(int exitCode, QProcess::ExitStatus status);
    void onProcessError(QProcess::ProcessError error);
    void onListingFinished();
    void onListingError(QProcess::ProcessError error);

private:
    void closeProcess();
    void refuseStart(const QString &message);

    EncoderProcess m_process;
    EncoderProcess m_listing;
    QTimer m_listingTimeout;
    QMap<QString, QString> m_audioDevices;
    QString m_defaultAudioDevice;
    QString m_encoderPath;
    QString m_outputPath;
    // The recording goes here and takes the output's name only once it ended well, so an
    // existing video survives a failed or killed recording.
    std::unique_ptr<FileReplacement> m_output;
    QString m_replaceablePath;
    bool m_encoderAvailable = false;
    bool m_running = false;
    bool m_lastSucceeded = false;
};

#endif // SCREENCAMERARECORDER_H
