#ifndef SCREENCAMERARECORDER_H
#define SCREENCAMERARECORDER_H

#include "encoderprocess.h"

#include <QMap>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Records a rectangle of the screen, with one audio input or none, into a video file through
// the ffmpeg program (X11 capture, PulseAudio sound). ffmpeg runs as a child process with its
// arguments as a list, and is stopped by "q" on its standard input.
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
    // The user's message for the encoder's error output; empty when none applies.
    static QString errorMessage(const QString &errorOutput);

    bool isEncoderAvailable() const { return m_encoderAvailable; }
    bool isRunning() const { return m_running; }
    QString encoderPath() const { return m_encoderPath; }

signals:
    void started();
    void stopped();
    void ffmpegError(QString message);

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

private:
    void closeProcess();
    QString missingEncoderMessage() const;

    EncoderProcess m_process;
    QMap<QString, QString> m_audioDevices;
    QString m_encoderPath;
    bool m_encoderAvailable = false;
    bool m_running = false;
    bool m_listing = false;
};

#endif // SCREENCAMERARECORDER_H
