#include "common/fakeencoder.h"
#include "common/testenvironment.h"
#include "common/testsounddaemon.h"
#include "common/videoprobe.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "media/screencamera.h"
#include "media/screencamerarecorder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>

class TestScreenCameraRecorder : public QObject
{
    Q_OBJECT

private slots:
    void recordArguments_data();
    void recordArguments();
    void outputPathNeverReadsAsOption();
    void parseAudioSources();
    void errorMessages_data();
    void errorMessages();
    void lastErrorLine_data();
    void lastErrorLine();
    void encoderSetting_data();
    void encoderSetting();
    void unconfirmedFileIsNeverTouched();
    void failedRecordingKeepsTheAgreedFile();
    void soundSourcesOfTheSoundServer();
    void recordsTheScreenWithSound();
    void round8_data();
    void round8();
    void fpsPreset_data();
    void fpsPreset();
    void windowStartsWithoutRecording();
    void missingDisplayIsReported();
};

void TestScreenCameraRecorder::recordArguments_data()
{
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");

    const QStringList head{QStringLiteral("-hide_banner"), QStringLiteral("-n"),
                           QStringLiteral("-f"), QStringLiteral("x11grab"),
                           QStringLiteral("-framerate")};
    auto capture = [](const QString &fps) {
        return QStringList{fps, QStringLiteral("-video_size"), QStringLiteral("1280x720"),
                           QStringLiteral("-i"), QStringLiteral(":5+100,50")};
    };
    QTest::newRow("mpeg without audio")
            << QStringLiteral("None") << QStringLiteral("25") << QStringLiteral("/tmp/a.mpeg")
            << head + capture(QStringLiteral("25"))
                       + QStringList{QStringLiteral("-r"),         QStringLiteral("25"),
                                     QStringLiteral("-s"),         QStringLiteral("640x360"),
                                     QStringLiteral("-q"),         QStringLiteral("1"),
                                     QStringLiteral("/tmp/a.mpeg")};
    QTest::newRow("upper-case WMV, device name with a space, fractional rate")
            << QStringLiteral("alsa_input.usb mic") << QStringLiteral("29.97")
            << QStringLiteral("/tmp/b.WMV")
            << head + capture(QStringLiteral("29.97"))
                       + QStringList{
                               QStringLiteral("-f"),        QStringLiteral("pulse"),
                               QStringLiteral("-i"),        QStringLiteral("alsa_input.usb mic"),
                               QStringLiteral("-r"),        QStringLiteral("29.97"),
                               QStringLiteral("-s"),        QStringLiteral("640x360"),
                               QStringLiteral("-qmin"),     QStringLiteral("3"),
                               QStringLiteral("/tmp/b.WMV")};
    QTest::newRow("unknown audio device is left out")
            << QStringLiteral("other") << QStringLiteral("15") << QStringLiteral("/tmp/c.avi")
            << head + capture(QStringLiteral("15"))
                       + QStringList{QStringLiteral("-r"),        QStringLiteral("15"),
                                     QStringLiteral("-s"),        QStringLiteral("640x360"),
                                     QStringLiteral("-q"),        QStringLiteral("1"),
                                     QStringLiteral("/tmp/c.avi")};
}

void TestScreenCameraRecorder::recordArguments()
{
    QFETCH(QString, audio);
    QFETCH(QString, fps);
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    const QStringList devices{QStringLiteral("alsa_input.usb mic"), QStringLiteral("monitor")};
    QCOMPARE(ScreenCameraRecorder::recordArguments(QStringLiteral(":5"), QRect(100, 50, 1280, 720),
                                                   QSize(640, 360), audio, devices, fps, path),
             expected);
}

void TestScreenCameraRecorder::outputPathNeverReadsAsOption()
{
    const QStringList args = ScreenCameraRecorder::recordArguments(
            QStringLiteral(":0"), QRect(0, 0, 8, 8), QSize(8, 8), QString(), {},
            QStringLiteral("15"), QStringLiteral("-y.avi"));
    QCOMPARE(args.last(), QDir::current().absoluteFilePath(QStringLiteral("-y.avi")));
    QVERIFY(args.last().startsWith(QLatin1Char('/')));
}

void TestScreenCameraRecorder::parseAudioSources()
{
    // As the encoder lists them: the default source starred, the media types after the
    // description, which may hold brackets of its own.
    const QString listing = QStringLiteral(
            "Auto-detected sources for pulse:\n"
            "* alsa_input.pci-0000_00_1f.3.analog-stereo [Built-in Audio [Analog] Stereo] (none)\n"
            "  alsa_output.pci-0000_00_1f.3.analog-stereo.monitor [Monitor of Built-in Audio] "
            "(none)\n"
            "  bare_source\n"
            "\n");
    const QMap<QString, QString> devices = ScreenCameraRecorder::parseAudioSources(listing);
    QCOMPARE(devices.keys(),
             QStringList({QStringLiteral("alsa_input.pci-0000_00_1f.3.analog-stereo"),
                          QStringLiteral("alsa_output.pci-0000_00_1f.3.analog-stereo.monitor"),
                          QStringLiteral("bare_source")}));
    QCOMPARE(devices.value(QStringLiteral("alsa_input.pci-0000_00_1f.3.analog-stereo")),
             QStringLiteral("Built-in Audio [Analog] Stereo"));
    QCOMPARE(devices.value(QStringLiteral("alsa_output.pci-0000_00_1f.3.analog-stereo.monitor")),
             QStringLiteral("Monitor of Built-in Audio"));
    QCOMPARE(devices.value(QStringLiteral("bare_source")), QString());
    // The starred source is the system's default; a listing without a star names none.
    QCOMPARE(ScreenCameraRecorder::defaultAudioSource(listing),
             QStringLiteral("alsa_input.pci-0000_00_1f.3.analog-stereo"));
    QCOMPARE(ScreenCameraRecorder::defaultAudioSource(QString(listing).remove(QLatin1Char('*'))),
             QString());
    // No sound server: the encoder reports an error and lists nothing.
    QVERIFY(ScreenCameraRecorder::parseAudioSources(
                    QStringLiteral("Auto-detected sources for pulse:\nCannot list sources: "
                                   "Generic error in an external library\n"))
                    .isEmpty());
}

void TestScreenCameraRecorder::errorMessages_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("reported");
    QTest::newRow("no display") << QStringLiteral("[x11grab] Cannot open display :9, error 1.")
                                << true;
    QTest::newRow("invalid argument") << QStringLiteral("something: Invalid argument") << true;
    QTest::newRow("format refuses the frame rate")
            << QStringLiteral("[mpeg1video] MPEG-1/2 does not support 15/1 fps\nError "
                              "initializing output stream 0:0 -- Error while opening encoder")
            << true;
    QTest::newRow("unrelated") << QStringLiteral("frame=  10 fps=0.0 q=1.0") << false;
}

void TestScreenCameraRecorder::errorMessages()
{
    QFETCH(QString, output);
    QFETCH(bool, reported);
    QCOMPARE(!ScreenCameraRecorder::errorMessage(output).isEmpty(), reported);
}

void TestScreenCameraRecorder::lastErrorLine_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("line");
    QTest::newRow("progress ends in a carriage return")
            << QStringLiteral("Input #0\nframe=  10 fps=0.0\rConversion failed!\n\n")
            << QStringLiteral("Conversion failed!");
    QTest::newRow("login in an address")
            << QStringLiteral("rtsp://anna:s3cret@10.0.0.5/cam: Connection refused\n")
            << QStringLiteral("rtsp://10.0.0.5/cam: Connection refused");
    QTest::newRow("password option") << QStringLiteral("option password=s3cret user=anna not found")
                                     << QStringLiteral("option password=*** user=*** not found");
    QTest::newRow("nothing said") << QString() << QString();
}

void TestScreenCameraRecorder::lastErrorLine()
{
    QFETCH(QString, output);
    QFETCH(QString, line);
    QCOMPARE(ScreenCameraRecorder::lastErrorLine(output), line);
}

void TestScreenCameraRecorder::encoderSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("available");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("nothing on PATH") << QStringLiteral("no-such-encoder-on-path") << false;
    QTest::newRow("a file that cannot run") << QStringLiteral("not-executable") << false;
    QTest::newRow("a program by its path") << QStringLiteral("/bin/sh") << true;
    QTest::newRow("a program on PATH") << QStringLiteral("sh") << true;
}

void TestScreenCameraRecorder::encoderSetting()
{
    QFETCH(QString, setting);
    QFETCH(bool, available);
    if (setting == QStringLiteral("not-executable")) {
        setting = TestEnvironment::current()->tempBase() + QStringLiteral("/not-executable");
        QFile file(setting);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    Settings::instance()->screenRecorderEncoder = setting;
    ScreenCameraRecorder recorder;
    Settings::instance()->screenRecorderEncoder = QStringLiteral("ffmpeg");
    QCOMPARE(recorder.isEncoderAvailable(), available);
    if (available)
        return;
    QSignalSpy stopped(&recorder, &ScreenCameraRecorder::stopped);
    QSignalSpy errors(&recorder, &ScreenCameraRecorder::ffmpegError);
    recorder.start(TestEnvironment::current()->tempBase() + QStringLiteral("/none.wmv"),
                   QSize(64, 64), QSize(64, 64), QString());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("FFMPEG cannot be found\nPlease reinstall the appliaction to fix the "
                            "problem"));
}

void TestScreenCameraRecorder::unconfirmedFileIsNeverTouched()
{
    // A stand-in encoder that would overwrite anything it is given.
    const QString encoder = TestEnvironment::current()->tempBase() + QStringLiteral("/writer.sh");
    {
        QFile script(encoder);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do out=\"$a\"; done\n"
                     "case \"$out\" in /*) printf new > \"$out\";; esac\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
    }
    Settings::instance()->screenRecorderEncoder = encoder;
    ScreenCameraRecorder recorder;
    Settings::instance()->screenRecorderEncoder = QStringLiteral("ffmpeg");
    QVERIFY(recorder.isEncoderAvailable());
    const QString path = TestEnvironment::current()->tempBase() + QStringLiteral("/kept.wmv");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QSignalSpy stopped(&recorder, &ScreenCameraRecorder::stopped);
    QSignalSpy errors(&recorder, &ScreenCameraRecorder::ffmpegError);
    recorder.start(path, QSize(64, 64), QSize(64, 64), QString());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().contains(path));
    QVERIFY(!recorder.lastRecordingSucceeded());
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    kept.close();

    // Agreed to for another file, it still stays.
    recorder.allowReplacing(path + QStringLiteral(".other.wmv"));
    recorder.start(path, QSize(64, 64), QSize(64, 64), QString());
    QCOMPARE(stopped.count(), 2);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    kept.close();

    // Agreed to, it is replaced by the new recording.
    recorder.allowReplacing(path);
    recorder.start(path, QSize(64, 64), QSize(64, 64), QString());
    QTRY_COMPARE(stopped.count(), 3);
    QVERIFY(recorder.lastRecordingSucceeded());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("new"));
}

void TestScreenCameraRecorder::failedRecordingKeepsTheAgreedFile()
{
    // The encoder writes part of a video and then fails.
    FakeEncoder::Behaviour behaviour;
    behaviour.waitForQuit = false;
    behaviour.exitCode = 1;
    behaviour.errorText = QStringLiteral("Conversion failed!");
    FakeEncoder encoder(behaviour);
    Settings::instance()->screenRecorderEncoder = encoder.program();
    ScreenCameraRecorder recorder;
    Settings::instance()->screenRecorderEncoder = QStringLiteral("ffmpeg");
    QVERIFY(recorder.isEncoderAvailable());
    const QDir folder(TestEnvironment::current()->tempBase() + QStringLiteral("/failed"));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("lesson video.mp4"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QSignalSpy stopped(&recorder, &ScreenCameraRecorder::stopped);
    QSignalSpy errors(&recorder, &ScreenCameraRecorder::ffmpegError);
    recorder.allowReplacing(path);
    recorder.start(path, QSize(64, 64), QSize(64, 64), QString());
    QTRY_COMPARE(stopped.count(), 1);
    QCOMPARE(errors.count(), 1);
    QVERIFY(!recorder.lastRecordingSucceeded());
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    // Nothing of the failed recording stays beside it.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lesson video.mp4")});
}

void TestScreenCameraRecorder::soundSourcesOfTheSoundServer()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is not installed");
    TestSoundDaemon daemon;
    QVERIFY2(daemon.isRunning(), qPrintable(daemon.error()));
    {
        ScreenCameraRecorder recorder;
        QSignalSpy listed(&recorder, &ScreenCameraRecorder::audioDevicesChanged);
        QVERIFY(listed.wait(30000));
        const QMap<QString, QString> devices = recorder.audioDeviceDescriptions();
        QVERIFY2(devices.contains(QStringLiteral("tavrin_null.monitor")),
                 qPrintable(devices.keys().join(QLatin1Char(' '))));
        QVERIFY(devices.value(QStringLiteral("tavrin_null.monitor"))
                        .startsWith(QStringLiteral("Monitor of ")));
    }
    // No sound server: no source at all, so the window offers "None" alone.
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/tavrin-no-sound-server");
    ScreenCameraRecorder recorder;
    QSignalSpy listed(&recorder, &ScreenCameraRecorder::audioDevicesChanged);
    const bool answered = listed.wait(30000);
    qputenv("PULSE_SERVER", server);
    QVERIFY(answered);
    QVERIFY(recorder.getAudioDevices().isEmpty());
}

void TestScreenCameraRecorder::recordsTheScreenWithSound()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    TestSoundDaemon daemon;
    QVERIFY2(daemon.isRunning(), qPrintable(daemon.error()));
    VirtualScreen screen;
    QVERIFY(screen.start(1920, 1080));
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", screen.display().toLocal8Bit());

    // The encoder opening the screen, the sound and a 1920 x 1080 encoding is heavy work: on a
    // busy two-core machine it takes well past the suite's condition deadline to start.
    const int encoderDeadlineMs = 3 * kConditionDeadlineMs;
    ScreenCameraRecorder recorder;
    QSignalSpy listed(&recorder, &ScreenCameraRecorder::audioDevicesChanged);
    QVERIFY(listed.wait(encoderDeadlineMs));
    QVERIFY(recorder.getAudioDevices().contains(QStringLiteral("tavrin_null.monitor")));
    QSignalSpy started(&recorder, &ScreenCameraRecorder::started);
    QSignalSpy stopped(&recorder, &ScreenCameraRecorder::stopped);
    QSignalSpy errors(&recorder, &ScreenCameraRecorder::ffmpegError);
    const QString path = TestEnvironment::current()->tempBase() + QStringLiteral("/rec.wmv");
    recorder.start(path, QSize(1920, 1080), QSize(1920, 1080),
                   QStringLiteral("tavrin_null.monitor"), QStringLiteral("24"));
    qputenv("DISPLAY", display);
    QVERIFY(started.wait(encoderDeadlineMs));
    // The encoder writes its file's header once it has opened the screen and the sound; three
    // seconds of recording count from then, however long a busy machine took to get there. The
    // recording takes the file's name only once it has ended.
    const auto recording = [&path] {
        const QFileInfo target(path);
        const QFileInfoList partial = target.dir().entryInfoList(
                {QLatin1Char('.') + target.fileName() + QStringLiteral(".*")},
                QDir::Files | QDir::Hidden);
        return !partial.isEmpty() && partial.constFirst().size() > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(recording(), encoderDeadlineMs);
    QVERIFY(!QFileInfo::exists(path));
    QTest::qWait(3000);
    recorder.stop();
    QVERIFY(stopped.wait(encoderDeadlineMs));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
    QVERIFY(recorder.lastRecordingSucceeded());

    const VideoProbe video = VideoProbe::of(path);
    QVERIFY(video.readable);
    QCOMPARE(video.videoSize, QSize(1920, 1080));
    QVERIFY(video.hasAudio);
    QVERIFY2(video.seconds >= 2.0, qPrintable(QString::number(video.seconds)));
}

void TestScreenCameraRecorder::round8_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("1001") << 1001 << 1008;
    QTest::newRow("100") << 100 << 104;
    QTest::newRow("multiple") << 720 << 720;
}

void TestScreenCameraRecorder::round8()
{
    QFETCH(int, value);
    QFETCH(int, rounded);
    QCOMPARE(ScreenCamera::round8(value), rounded);
}

void TestScreenCameraRecorder::fpsPreset_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<QString>("preset");
    QTest::newRow("24") << 24.0 << QStringLiteral("24");
    QTest::newRow("29.97") << 29.97 << QStringLiteral("29.97");
    QTest::newRow("23.976 formats as 23.98") << 23.976 << QString();
}

void TestScreenCameraRecorder::fpsPreset()
{
    QFETCH(double, fps);
    QFETCH(QString, preset);
    QCOMPARE(ScreenCamera::presetForFps(fps, ScreenCamera::fpsPresets()), preset);
}

void TestScreenCameraRecorder::windowStartsWithoutRecording()
{
    ScreenCamera window(nullptr);
    window.showWidget();
    auto *record = window.findChild<CustomWidget *>(QStringLiteral("bRecord"));
    auto *play = window.findChild<CustomWidget *>(QStringLiteral("bPlay"));
    auto *audio = window.findChild<QComboBox *>(QStringLiteral("cB_Audio"));
    QVERIFY(record && play && audio);
    QVERIFY(!record->isChecked());
    QVERIFY(!play->isEnabled());
    QCOMPARE(audio->itemText(0), QStringLiteral("None"));
    auto *profiles = window.findChild<QComboBox *>(QStringLiteral("cB_Profiles"));
    QCOMPARE(profiles->count(), 3);
    // Choosing "MPEG 2" offers the frame-rate presets in place of the spin box.
    auto *presets = window.findChild<QComboBox *>(QStringLiteral("cB_FPS"));
    auto *spin = window.findChild<QSpinBox *>(QStringLiteral("sB_FPS"));
    profiles->setCurrentIndex(1);
    QVERIFY(!presets->isHidden());
    QVERIFY(spin->isHidden());
    profiles->setCurrentIndex(0);
    QVERIFY(presets->isHidden());
    QVERIFY(!spin->isHidden());
    QCOMPARE(window.findChild<QSpinBox *>(QStringLiteral("sB_FPS"))->minimum(), 10);
}

void TestScreenCameraRecorder::missingDisplayIsReported()
{
    ScreenCameraRecorder recorder;
    if (!recorder.isEncoderAvailable())
        QSKIP("ffmpeg is not installed");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":199");
    QSignalSpy stopped(&recorder, &ScreenCameraRecorder::stopped);
    QSignalSpy errors(&recorder, &ScreenCameraRecorder::ffmpegError);
    const QString path = TestEnvironment::current()->tempBase() + QStringLiteral("/screen.avi");
    recorder.start(path, QSize(64, 64), QSize(64, 64), QStringLiteral("None"),
                   QStringLiteral("15"));
    qputenv("DISPLAY", display);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kConditionDeadlineMs);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("Unable to find capture video device.."));
    QVERIFY(!recorder.isRunning());
    // Stopping what has already ended only logs.
    recorder.stop();
    QCOMPARE(stopped.count(), 1);
}

TAVRIN_TEST_MAIN(TestScreenCameraRecorder)
#include "tst_screencamerarecorder.moc"
