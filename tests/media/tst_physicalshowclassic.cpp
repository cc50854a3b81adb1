/*
 * Drives the camera recording window through its own widgets and judges finished recordings by the
 * file on disk, which ffprobe reads back. A FakeCameraSource supplies the list of cameras and the
 * clip or stream they show. The save dialog is modal, so its answer is armed before the click on
 * the record button and carried out from inside the dialog. The chosen path and profile then
 * become a stream output chain, which one case checks as text and others by recording. The preview
 * object, the clock label and the window's signals show what state the window is in.
 */
#include "common/fakecamerasource.h"
#include "common/filedialoganswer.h"
#include "common/keyboardprogram.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/physicalshowclassic.h"
#include "textinput/key.h"
#include "textinput/keyboard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUdpSocket>

#include <algorithm>
#include <memory>

namespace {
// Returns what ffprobe prints for one stream, on a single line. The csv writer quotes fields that
// hold commas, such as a list of format names, and prints stream and format as separate lines;
// dropping the quotes and joining the lines with a space gives texts like h264,320,240
// mov,mp4,m4a,3gp,3g2,mj2. The text is empty when ffprobe cannot run, takes over 30 seconds or
// finds nothing to print.
QString probeStream(const QString &path, const QString &stream, const QString &entries)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   stream, QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                   QStringLiteral("csv=p=0"), path});
    if (!ffprobe.waitForFinished(30000))
        return {};
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).remove(QLatin1Char('"')).simplified();
}

const QString kNoCamera = QStringLiteral("No camera detected!");

// Looks a widget up by type and object name; a mismatch in either gives null, and callers
// dereference the result at once.
template<typename T>
T *part(const PhysicalShowClassic &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// The preview is the first multimedia object found in the window's scene. It exists without a
// camera too, so callers ask its isCamera() to learn whether a preview is open; null would mean
// that the scene has no such object.
BMultimedia *cameraObject(const PhysicalShowClassic &window)
{
    const QList<QGraphicsItem *> items = part<QGraphicsView>(window, "view")->scene()->items();
    for (QGraphicsItem *item : items) {
        if (auto *media = dynamic_cast<BMultimedia *>(item))
            return media;
    }
    return nullptr;
}

QByteArray checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// "codec,width,height format" of the first video stream, as ffprobe reads the file.
QString probe(const QString &path)
{
    return probeStream(path, QStringLiteral("v:0"),
                       QStringLiteral("stream=codec_name,width,height:format=format_name"));
}

// The codec of the first sound stream.
QString probeSound(const QString &path)
{
    return probeStream(path, QStringLiteral("a:0"), QStringLiteral("stream=codec_name"));
}

// A UDP port on 127.0.0.1 that nothing uses at the moment.
quint16 freeUdpPort()
{
    // Binding to port 0 lets the system pick a free one. The socket closes on return, which frees
    // the port for the sender and the player; a result of 0 reports that the bind failed.
    QUdpSocket socket;
    return socket.bind(QHostAddress::LocalHost, 0) ? socket.localPort() : 0;
}

// A camera's stand-in: ffmpeg sends a test picture at its real pace to a UDP port.
class LiveCamera
{
public:
    // Starts sending at once and has no end of its own, so it runs until the destructor. -re holds
    // ffmpeg to 15 pictures a second; without it they would go out as fast as they can be encoded.
    // An MPEG transport stream can be joined in the middle, which matters because the player opens
    // later than the sender. ffmpeg's errors go to the test's own output.
    explicit LiveCamera(quint16 port)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("ffmpeg"),
                        {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                         QStringLiteral("error"), QStringLiteral("-re"), QStringLiteral("-f"),
                         QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc=size=320x240:rate=15"), QStringLiteral("-c:v"),
                         QStringLiteral("mpeg2video"), QStringLiteral("-f"),
                         QStringLiteral("mpegts"),
                         QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(port)});
    }
    // Asks ffmpeg to end and kills it after ten seconds without success. The second wait matters
    // too: the process should be gone before m_process is destroyed.
    ~LiveCamera()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    bool isRunning() { return m_process.waitForStarted(10000); }

private:
    QProcess m_process;
};

// Answers the save dialog with a path typed whole into its name field.
void typeIntoNextSaveDialog(QObject *owner, const QString &path)
{
    // The dialog blocks the caller in its own event loop, so the answer comes from a timer armed
    // beforehand that looks every 20 ms for the active modal widget. As a child of the owner, the
    // timer does not outlive it.
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        // fileNameEdit is the object name inside Qt's own file dialog, so this works on that
        // dialog and not on a native one.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        // A dialog that turns the path down stays open and would hold the test in its event loop,
        // so it is rejected after two seconds. With the dialog as context, the call is dropped
        // when the dialog is already gone.
        QTimer::singleShot(2000, dialog, &QFileDialog::reject);
    });
    timer->start();
}
} // namespace

class TestPhysicalShowClassic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saysThatNoCameraIsThere_data();
    void saysThatNoCameraIsThere();
    void profileChoosesItsEncoding_data();
    void profileChoosesItsEncoding();
    void streamOutputOption_data();
    void streamOutputOption();
    void recordingOpensTheCameraWithItsOptions_data();
    void recordingOpensTheCameraWithItsOptions();
    void recordsTheCameraIntoTheChosenFile_data();
    void recordsTheCameraIntoTheChosenFile();
    void closingDuringARecordingFinishesTheFile();
    void refusedOutputIsReportedInsteadOfAClock();
    void recordsALiveCameraWithSound();
    void recordingThatNeverStartsIsStoppedAndReported();
    void keyboardServesTheSaveDialog_data();
    void keyboardServesTheSaveDialog();
    void ownKeyboardLeavesTheSaveDialogsFieldsFree();

private:
    std::unique_ptr<TestSoundDaemon> m_sound;
    QTemporaryDir m_media;
    QString m_clip;
};

void TestPhysicalShowClassic::initTestCase()
{
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
    KeyboardProgram::leaveTheSessionBusAlone();
    m_clip = TestMedia::makeClip(m_media.path());
    QVERIFY(!m_clip.isEmpty());
}

// Runs before each case, so a case may change the keyboard mode, the auto-add choice or the picker
// folders without putting them back. Other settings are not reset here: the keyboard cases clear
// onScreenKeyboardProgram themselves.
void TestPhysicalShowClassic::init()
{
    Settings::instance()->keyboardMode = Settings::NEVER_SHOW;
    Settings::instance()->autoAddRecordings = true;
    // Each case meets the save picker as on a first use.
    Settings::instance()->lastPickerFolders.clear();
}

void TestPhysicalShowClassic::saysThatNoCameraIsThere_data()
{
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("no camera") << QStringList();
    // Both descriptions name sources that record the screen. The window has to leave them out,
    // which is why this row expects the same as an empty list.
    QTest::newRow("only screen sources") << QStringList{QStringLiteral("UScreenCapture"),
                                                        QStringLiteral("screen-capture-recorder")};
}

void TestPhysicalShowClassic::saysThatNoCameraIsThere()
{
    QFETCH(QStringList, descriptions);
    QList<QPair<QString, QString>> cameras;
    for (const QString &description : descriptions)
        cameras.append(qMakePair(description, QStringLiteral("/dev/video%1").arg(cameras.size())));
    FakeCameraSource source(cameras, m_clip);
    PhysicalShowClassic window(nullptr);
    QSignalSpy pictures(&window, &PhysicalShowClassic::screens);
    window.showWidget();
    auto *camera = part<QComboBox>(window, "cB_Camera");
    QCOMPARE(camera->count(), 1);
    QCOMPARE(camera->currentText(), kNoCamera);
    QCOMPARE(window.statusText(), kNoCamera);
    for (const char *name : {"tB_RecordVideo", "tB_Mute", "tB_CaptureScreen"})
        QVERIFY2(!part<QToolButton>(window, name)->isEnabled(), name);
    QVERIFY(!part<QComboBox>(window, "cB_Resolution")->isEnabled());
    // The audio list always ends with the entry that records without sound.
    auto *audio = part<QComboBox>(window, "cB_AudioInput");
    QCOMPARE(audio->itemText(audio->count() - 1), QStringLiteral("Mute"));
    // Nothing is opened, and grabbing hands nothing to the board.
    QTest::qWait(300);
    QVERIFY(!cameraObject(window)->isCamera());
    // The capture button is disabled, so a click would prove nothing; the slot is called by name
    // to test its own refusal.
    QMetaObject::invokeMethod(&window, "insertScreens");
    QCOMPARE(pictures.count(), 0);
    window.close();
    QVERIFY(!window.isVisible());
}

void TestPhysicalShowClassic::profileChoosesItsEncoding_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<double>("lowestFps");
    QTest::newRow("MP4") << "MP4"
                         << "MP4"
                         << "h264"
                         << "MPGA" << 20.0;
    QTest::newRow("OGV") << "OGV"
                         << "OGG"
                         << "THEO"
                         << "VORB" << 10.0;
}

void TestPhysicalShowClassic::profileChoosesItsEncoding()
{
    QFETCH(QString, profile);
    QFETCH(QString, container);
    QFETCH(QString, videoCodec);
    QFETCH(QString, audioCodec);
    QFETCH(double, lowestFps);
    PhysicalShowClassic window(nullptr);
    auto *profiles = part<QComboBox>(window, "cB_Profiles");
    auto *fps = part<QDoubleSpinBox>(window, "dSB_Fps");
    // Start from the other profile with changed rates, so that the choice has to set them.
    profiles->setCurrentIndex(profile == QLatin1String("MP4") ? 1 : 0);
    part<QSpinBox>(window, "sB_VideoBitRate")->setValue(5);
    part<QSpinBox>(window, "sB_AudioBitRate")->setValue(5);
    fps->setValue(10);
    profiles->setCurrentText(profile);
    QCOMPARE(fps->minimum(), lowestFps);
    QVERIFY(fps->value() >= lowestFps);
    fps->setValue(10);
    // A spin box moves a value below its minimum up to the minimum: the 10 stays 10 under OGV and
    // becomes 20 under MP4.
    QCOMPARE(fps->value(), qMax(10.0, lowestFps));
    QCOMPARE(part<QComboBox>(window, "cB_Containers")->currentText(), container);
    QCOMPARE(part<QComboBox>(window, "cB_VideoCodec")->currentText(), videoCodec);
    QCOMPARE(part<QComboBox>(window, "cB_AudioCodec")->currentText(), audioCodec);
    QCOMPARE(part<QSpinBox>(window, "sB_VideoBitRate")->value(), 800);
    QCOMPARE(part<QSpinBox>(window, "sB_AudioBitRate")->value(), 128);
}

void TestPhysicalShowClassic::streamOutputOption_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // The h264 codec brings an x264 encoder block along, and sound adds the acodec, ab, channels
    // and samplerate fields. Names are written in lower case, MP4 as mux=mp4 and MPGA as mpga.
    // This path holds no character of the chain syntax and goes in without quotes.
    QTest::newRow("MP4 with sound")
            << QStringLiteral("h264") << true << QStringLiteral("/tmp/a/clip.mp4")
            << QStringLiteral(
                       ":sout=#duplicate{dst=display,dst='transcode{fps=20.000000,vcodec=h264,"
                       "venc=x264{preset=ultrafast,tune=zerolatency,keyint=30,crf=20.00,hrd=cbr,"
                       "lookahead=0},vb=800,width=320,height=240,scale=1,acodec=mpga,ab=128,"
                       "channels=2,samplerate=44100}:std{access=file,mux=mp4,dst=/tmp/a/"
                       "clip.mp4}'}");
    // THEO becomes vcodec=theo without an encoder block, and without sound the transcode part ends
    // after scale=1. The container follows the profile, so mux stays mp4.
    QTest::newRow("Theora without sound")
            << QStringLiteral("THEO") << false << QStringLiteral("/tmp/a/clip.mp4")
            << QStringLiteral(":sout=#duplicate{dst=display,dst='transcode{fps=20.000000,"
                              "vcodec=theo,vb=800,width=320,height=240,scale=1}:std{access=file,"
                              "mux=mp4,dst=/tmp/a/clip.mp4}'}");
    // Characters of the chain syntax in a name are quoted, never read as further outputs.
    QTest::newRow("comma and brace in the path")
            << QStringLiteral("THEO") << false << QStringLiteral("/tmp/a,b}/clip.mp4")
            << QStringLiteral(":sout=#duplicate{dst=display,dst='transcode{fps=20.000000,"
                              "vcodec=theo,vb=800,width=320,height=240,scale=1}:std{access=file,"
                              "mux=mp4,dst=\"/tmp/a,b}/clip.mp4\"}'}");
    // The path sits in a quoted value inside another quoted value, so its quotes and backslashes
    // are escaped in two rounds. A quote mark turns into a backslash and the mark, then into three
    // backslashes and the mark; a backslash turns into two, then four. The backslash followed by a
    // double quote at the end of the folder name therefore yields 4 + 3 = 7 backslashes before the
    // quote.
    QTest::newRow("quotes and backslash in the path")
            << QStringLiteral("THEO") << false << QStringLiteral("/tmp/it's \"q\\\"/c.mp4")
            << QStringLiteral(":sout=#duplicate{dst=display,dst='transcode{fps=20.000000,"
                              "vcodec=theo,vb=800,width=320,height=240,scale=1}:std{access=file,"
                              "mux=mp4,dst=\"/tmp/it\\\\\\'s \\\\\\\"q\\\\\\\\\\\\\\\"/c.mp4\"}'}");
}

void TestPhysicalShowClassic::streamOutputOption()
{
    QFETCH(QString, codec);
    QFETCH(bool, sound);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // The name comes first, then container, video codec, sound codec, the two bit rates, file
    // ending and frame rate. 800, 128 and 20.0 return in the expected texts as vb=800,
    // fps=20.000000 and, with sound, ab=128.
    RecordingProfile profile{QStringLiteral("MP4"),
                             QStringLiteral("MP4"),
                             codec,
                             QStringLiteral("MPGA"),
                             800,
                             128,
                             QStringLiteral("mp4"),
                             20.0};
    QCOMPARE(PhysicalShowClassic::streamOutputOption(profile, QStringLiteral("320"),
                                                     QStringLiteral("240"), sound, path),
             expected);
}

void TestPhysicalShowClassic::recordingOpensTheCameraWithItsOptions_data()
{
    // The source chosen by its name; empty for the last entry, "Mute".
    QTest::addColumn<QString>("source");
    QTest::newRow("default microphone") << QStringLiteral("tavrin_mic");
    QTest::newRow("monitor of the output") << QStringLiteral("tavrin_null.monitor");
    QTest::newRow("muted") << QString();
}

void TestPhysicalShowClassic::recordingOpensTheCameraWithItsOptions()
{
    QFETCH(QString, source);
    const bool sound = !source.isEmpty();
    // The system's camera access with a device that is not there: the options are what counts.
    FakeCameraSource camera(FakeCameraSource::oneCamera());
    QTemporaryDir folder;
    PhysicalShowClassic window(nullptr);
    window.showWidget();
    // The sound server's sources by their descriptions, then "Mute"; none of the ALSA
    // plug-ins, which the sound server cannot open.
    auto *audio = part<QComboBox>(window, "cB_AudioInput");
    QTRY_COMPARE_WITH_TIMEOUT(audio->count(), 3, 20000);
    QStringList names;
    for (int i = 0; i < audio->count() - 1; ++i) {
        const QString name = audio->itemData(i).toString();
        names << name;
        // Shown as the desktop names it, not by its name.
        QVERIFY2(!audio->itemText(i).isEmpty() && audio->itemText(i) != name, qPrintable(name));
    }
    names.sort();
    QCOMPARE(names,
             (QStringList{QStringLiteral("tavrin_mic"), QStringLiteral("tavrin_null.monitor")}));
    QCOMPARE(audio->itemText(audio->count() - 1), QStringLiteral("Mute"));
    QVERIFY(!audio->itemData(audio->count() - 1).isValid());
    // The system's default source is chosen first.
    QCOMPARE(audio->currentData().toString(), QStringLiteral("tavrin_mic"));
    // An entry's data is the source name, which findData() searches; an empty source stands for
    // the last entry.
    audio->setCurrentIndex(sound ? audio->findData(source) : audio->count() - 1);
    // Has to equal the 20.0 of the profile below, because the chain is compared as whole text.
    part<QDoubleSpinBox>(window, "dSB_Fps")->setValue(20);

    LogCapture log;
    // Armed before the click, which does not return while the dialog is open. The name is given
    // without an ending; the expected path shows that mp4 is added to it.
    FileDialogAnswer::chooseNext(&window, folder.filePath(QStringLiteral("clip")));
    QTest::mouseClick(part<QToolButton>(window, "tB_RecordVideo"), Qt::LeftButton);
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    RecordingProfile profile{QStringLiteral("MP4"),
                             QStringLiteral("MP4"),
                             QStringLiteral("h264"),
                             QStringLiteral("MPGA"),
                             800,
                             128,
                             QStringLiteral("mp4"),
                             20.0};
    // Built with the function that streamOutputOption() checks against literal texts, so what
    // counts here is that the window hands it the right profile, size, sound choice and path.
    const QString chain = PhysicalShowClassic::streamOutputOption(
            profile, QStringLiteral("320"), QStringLiteral("240"), sound, path);
    const auto logged = [&log](const QString &text) {
        return log.contains(QStringLiteral("Set option: \"%1\"").arg(text));
    };
    QVERIFY(log.contains(QStringLiteral("Setting file source:  \"v4l2://\"")));
    QVERIFY(logged(QStringLiteral(":v4l2-dev=/dev/video7")));
    QVERIFY(logged(chain));
    QCOMPARE(chain.contains(QStringLiteral("acodec=")), sound);
    QCOMPARE(logged(QStringLiteral(":input-slave=pulse://") + source), sound);
    QVERIFY(log.contains(QStringLiteral("input-slave")) == sound);
    window.close();
}

void TestPhysicalShowClassic::recordsTheCameraIntoTheChosenFile_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("probed");
    // MPEG audio is written as layer 2 or 3, whichever of libvlc's encoders opens first.
    QTest::addColumn<QStringList>("sound");
    QTest::newRow("MP4 over a lesson video")
            << 0 << QStringLiteral("lesson") << true
            << QStringLiteral("h264,320,240 mov,mp4,m4a,3gp,3g2,mj2")
            << QStringList{QStringLiteral("mp2"), QStringLiteral("mp3")};
    // The folder name carries quotes, a comma, braces, a colon and a backslash. Where
    // streamOutputOption() compares the escaped text, this row has the player read the chain back,
    // and the file has to land in the right folder.
    QTest::newRow("OGV in a folder named with chain characters")
            << 1 << QStringLiteral("it's \"a,b}\" {x}:y\\z") << false
            << QStringLiteral("theora,320,240 ogg") << QStringList{QStringLiteral("vorbis")};
}

void TestPhysicalShowClassic::recordsTheCameraIntoTheChosenFile()
{
    QFETCH(int, profile);
    QFETCH(QString, folderName);
    QFETCH(bool, replacing);
    QFETCH(QString, probed);
    QFETCH(QStringList, sound);
    FakeCameraSource source(FakeCameraSource::oneCamera(), m_clip);
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkpath(folderName));
    const QDir folder(base.filePath(folderName));
    PhysicalShowClassic window(nullptr);
    QSignalSpy added(&window, &PhysicalShowClassic::addVideoToDocument);
    part<QComboBox>(window, "cB_Profiles")->setCurrentIndex(profile);
    window.showWidget();
    BMultimedia *camera = cameraObject(window);
    QTRY_VERIFY(camera->isCamera());
    // The sound server's sources are listed in the background.
    auto *audio = part<QComboBox>(window, "cB_AudioInput");
    QTRY_VERIFY_WITH_TIMEOUT(audio->count() > 1, 20000);
    auto *record = part<QToolButton>(window, "tB_RecordVideo");
    auto *clock = part<QLabel>(window, "l_ElapsedTime");
    const QString extension = profile == 0 ? QStringLiteral("mp4") : QStringLiteral("ogv");
    const QString target = folder.filePath(QStringLiteral("clip.") + extension);

    if (replacing) {
        // The name typed without its ending still meets the lesson video of that name.
        QVERIFY(QFile::copy(m_clip, target));
        const QByteArray before = checksum(target);
        bool asked = false;
        FileDialogAnswer::chooseNext(&window, folder.filePath(QStringLiteral("clip")));
        // Both answers have to be armed ahead, since the click runs the dialog and the question
        // before it returns. The flag proves that the question came up; without it, an unchanged
        // file could also mean that the dialog was not answered.
        answerReplaceQuestion(&window, QMessageBox::No, &asked);
        QTest::mouseClick(record, Qt::LeftButton);
        QVERIFY(asked);
        QVERIFY(!record->isChecked());
        QCOMPARE(checksum(target), before);
        QCOMPARE(added.count(), 0);
    }

    // A fresh flag for the second try, in which the question is answered with Yes. It must come up
    // just when the target exists, so in the row without a lesson video the flag stays false.
    bool asked = false;
    FileDialogAnswer::chooseNext(
            &window, folder.filePath(QStringLiteral("clip")), [&](QFileDialog *dialog) {
                // The dialog opens in the documents folder the first time.
                if (!replacing)
                    QCOMPARE(QDir(dialog->directory()), QDir(Settings::instance()->savePath()));
            });
    answerReplaceQuestion(&window, QMessageBox::Yes, &asked);
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(asked, replacing);
    QVERIFY(record->isChecked());
    // Three seconds as the recording counts them, whatever the machine's pace.
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() >= QStringLiteral("00:00:03"), kConditionDeadlineMs);
    // The click that stops returns with the file finished and the signal sent, so the checks below
    // read the file without waiting.
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(clock->text(), QStringLiteral("00:00:00"));
    QVERIFY(!record->isChecked());
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), target);
    // Reading the file with ffprobe shows that the container was completed, not just that bytes
    // were written: an ordinary MP4 without its index cannot be opened.
    QCOMPARE(probe(target), probed);
    const QString soundCodec = probeSound(target);
    QVERIFY2(sound.contains(soundCodec), qPrintable(soundCodec));
    // One file, where the teacher asked for it.
    QCOMPARE(folder.entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{target.section('/', -1)});
    // The preview comes back a moment later.
    QVERIFY(!camera->isCamera());
    QTRY_VERIFY(camera->isCamera());
    window.close();
}

void TestPhysicalShowClassic::closingDuringARecordingFinishesTheFile()
{
    FakeCameraSource source(FakeCameraSource::oneCamera(), m_clip);
    QTemporaryDir folder;
    // Starts from off, so that the true read at the end has to come from the window's checkbox.
    Settings::instance()->autoAddRecordings = false;
    PhysicalShowClassic window(nullptr);
    QSignalSpy added(&window, &PhysicalShowClassic::addVideoToDocument);
    window.showWidget();
    QTRY_VERIFY(cameraObject(window)->isCamera());
    // The teacher turns auto-add on for this recording; closing keeps that choice.
    part<QCheckBox>(window, "cB_AutoAddVideo")->setChecked(true);
    FileDialogAnswer::chooseNext(&window, folder.filePath(QStringLiteral("closing")));
    auto *record = part<QToolButton>(window, "tB_RecordVideo");
    QTest::mouseClick(record, Qt::LeftButton);
    // The clock is written as hh:mm:ss with leading zeros, so comparing texts orders them like
    // times; the window closes once at least two seconds are recorded.
    QTRY_VERIFY_WITH_TIMEOUT(
            part<QLabel>(window, "l_ElapsedTime")->text() >= QStringLiteral("00:00:02"), 10000);
    // Closing takes the place of the second click on the record button: it has to stop the
    // recording, finish the file and announce it before it returns.
    QTest::mouseClick(part<QToolButton>(window, "tB_Close"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!record->isChecked());
    const QString target = folder.filePath(QStringLiteral("closing.mp4"));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), target);
    QVERIFY(Settings::instance()->autoAddRecordings);
    QVERIFY(probe(target).startsWith(QStringLiteral("h264,320,240")));
    // Closed, the camera stays off.
    QTest::qWait(400);
    // After a normal stop the preview comes back a moment later; the pause above gives it that
    // chance, and a closed window must not take it.
    QVERIFY(!cameraObject(window)->isCamera());
}

void TestPhysicalShowClassic::refusedOutputIsReportedInsteadOfAClock()
{
    FakeCameraSource source(FakeCameraSource::oneCamera(), m_clip);
    QTemporaryDir folder;
    PhysicalShowClassic window(nullptr);
    QSignalSpy added(&window, &PhysicalShowClassic::addVideoToDocument);
    QSignalSpy messages(&window, &PhysicalShowClassic::userMessage);
    window.showWidget();
    QTRY_VERIFY(cameraObject(window)->isCamera());
    // A folder that went away while the dialog was open.
    typeIntoNextSaveDialog(&window, folder.filePath(QStringLiteral("gone/clip.mp4")));
    auto *record = part<QToolButton>(window, "tB_RecordVideo");
    QTest::mouseClick(record, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, kConditionDeadlineMs);
    QVERIFY(messages.at(0).at(0).toString().contains(QStringLiteral("gone")));
    QVERIFY(!record->isChecked());
    QCOMPARE(part<QLabel>(window, "l_ElapsedTime")->text(), QStringLiteral("00:00:00"));
    // Longer than one second, so a clock that had started would have moved on from zero.
    QTest::qWait(1200);
    QCOMPARE(part<QLabel>(window, "l_ElapsedTime")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(added.count(), 0);
    QTRY_VERIFY(cameraObject(window)->isCamera());
    window.close();
    // Closing finishes a running recording and announces its file, so this also shows that none
    // was left running.
    QCOMPARE(added.count(), 0);
}

void TestPhysicalShowClassic::recordsALiveCameraWithSound()
{
    const quint16 port = freeUdpPort();
    QVERIFY(port != 0);
    // Created ahead of the window, so the sender starts before the preview opens and is destroyed
    // after the window.
    LiveCamera live(port);
    QVERIFY(live.isRunning());
    FakeCameraSource source(FakeCameraSource::oneCamera());
    // In a player address the @ means listening on that port, to which the sender above sends.
    source.setStream(QStringLiteral("udp://@127.0.0.1:%1").arg(port));
    QTemporaryDir folder;
    Settings::instance()->autoAddRecordings = false;
    PhysicalShowClassic window(nullptr);
    window.showWidget();
    auto *audio = part<QComboBox>(window, "cB_AudioInput");
    QTRY_COMPARE_WITH_TIMEOUT(audio->currentData().toString(), QStringLiteral("tavrin_mic"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(cameraObject(window)->isCamera(), 20000);
    LogCapture log;
    FileDialogAnswer::chooseNext(&window, folder.filePath(QStringLiteral("clip")));
    auto *record = part<QToolButton>(window, "tB_RecordVideo");
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(record->isChecked());
    QVERIFY(log.contains(QStringLiteral(":input-slave=pulse://tavrin_mic")));
    auto *clock = part<QLabel>(window, "l_ElapsedTime");
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() >= QStringLiteral("00:00:03"), 20000);
    // The source goes on sending while the recording stops, so the file has to be finished without
    // an end of the input.
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(!record->isChecked());
    const QString target = folder.filePath(QStringLiteral("clip.mp4"));
    QCOMPARE(probeStream(target, QStringLiteral("v:0"), QStringLiteral("stream=codec_name")),
             QStringLiteral("h264"));
    QVERIFY2(!probeSound(target).isEmpty(), "the recording has no sound stream");
    window.close();
}

void TestPhysicalShowClassic::recordingThatNeverStartsIsStoppedAndReported()
{
    // A camera address on which nothing ever comes.
    const quint16 port = freeUdpPort();
    QVERIFY(port != 0);
    FakeCameraSource source(FakeCameraSource::oneCamera());
    source.setStream(QStringLiteral("udp://@127.0.0.1:%1").arg(port));
    QTemporaryDir folder;
    PhysicalShowClassic window(nullptr);
    QSignalSpy added(&window, &PhysicalShowClassic::addVideoToDocument);
    QSignalSpy messages(&window, &PhysicalShowClassic::userMessage);
    window.showWidget();
    FileDialogAnswer::chooseNext(&window, folder.filePath(QStringLiteral("clip")));
    auto *record = part<QToolButton>(window, "tB_RecordVideo");
    QElapsedTimer started;
    started.start();
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(record->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, 40000);
    // A report sooner than nine seconds would come from an immediate failure and not from waiting
    // in vain, so the lower limit matters as much as the 40 seconds allowed above.
    QVERIFY(started.elapsed() >= 9000);
    QVERIFY(messages.at(0).at(0).toString().contains(QStringLiteral("did not start")));
    QVERIFY(!record->isChecked());
    QCOMPARE(part<QLabel>(window, "l_ElapsedTime")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(added.count(), 0);
    // The window still answers: its close button closes it.
    QTest::mouseClick(part<QToolButton>(window, "tB_Close"), Qt::LeftButton);
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(added.count(), 0);
}

void TestPhysicalShowClassic::keyboardServesTheSaveDialog_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("starts");
    QTest::newRow("keyboard offered") << int(Settings::DEFAULT) << 1;
    QTest::newRow("keyboard never shown") << int(Settings::NEVER_SHOW) << 0;
}

void TestPhysicalShowClassic::keyboardServesTheSaveDialog()
{
    QFETCH(int, mode);
    QFETCH(int, starts);
    KeyboardProgram program(QFINDTESTDATA("../data/keyboard-program.sh"));
    Settings::instance()->onScreenKeyboardProgram = program.command();
    Settings::instance()->keyboardMode = Settings::KeyboardMode(mode);
    FakeCameraSource source(FakeCameraSource::oneCamera(), m_clip);
    PhysicalShowClassic window(nullptr);
    window.showWidget();
    // Stays -1 when the timer finds no dialog, which differs from both expected counts and fails
    // the comparison.
    int startsWhileOpen = -1;
    auto *timer = new QTimer(&window);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, &window, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        // Where 0 starts are expected the condition holds at once, so a late launch is left to the
        // second count after the dialog. The cast drops the result on purpose, because the
        // comparison below reports a failure.
        static_cast<void>(QTest::qWaitFor([&] { return program.starts() >= starts; }, 5000));
        startsWhileOpen = program.starts();
        dialog->reject();
    });
    timer->start();
    auto *record = part<QToolButton>(window, "tB_RecordVideo");
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(startsWhileOpen, starts);
    QVERIFY(!record->isChecked());
    QTRY_COMPARE(program.ends(), starts);
    QTest::qWait(200);
    QCOMPARE(program.starts(), starts);
    window.close();
    // init() does not reset this setting, so it is cleared for the next case.
    Settings::instance()->onScreenKeyboardProgram.clear();
}

// With no keyboard program, the program's own keyboard opens before the save dialog: it stands
// clear of the name, the file type and the dialog's buttons, and types into the name.
void TestPhysicalShowClassic::ownKeyboardLeavesTheSaveDialogsFieldsFree()
{
    Settings::instance()->onScreenKeyboardProgram = QStringLiteral("/nonexistent/tavrin-osk");
    Settings::instance()->keyboardMode = Settings::DEFAULT;
    FakeCameraSource source(FakeCameraSource::oneCamera(), m_clip);
    PhysicalShowClassic window(nullptr);
    window.showWidget();
    Keyboard *keyboard = Keyboard::instance();
    // A failed QVERIFY inside the lambda leaves just the lambda, so the test checks this flag
    // afterwards; it is set on the last line, when the steps before it have passed.
    bool served = false;
    auto *timer = new QTimer(&window);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, &window, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        // Rejects the dialog on each way out, a failed check included; otherwise the dialog's
        // event loop would go on and the click below would not return.
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTRY_VERIFY(keyboard->isVisible());
        QTRY_VERIFY(name->hasFocus());
        // The widgets the keyboard must not cover: name, file type and the Cancel button, which is
        // searched by its text. The count of 3 below makes sure that exactly one such button was
        // found.
        QList<QWidget *> kept{name,
                              dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))};
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->text() == QLatin1String("Cancel"))
                kept.append(button);
        }
        QCOMPARE(kept.size(), 3);
        // Compares in screen coordinates: the keyboard's position is taken as it is, while the
        // dialog's widgets are mapped to the screen. Rectangles that merely touch do not
        // intersect, so a keyboard right below a field counts as clear.
        const auto covered = [keyboard, kept] {
            const QRect keys(keyboard->pos(), keyboard->size());
            return std::any_of(kept.cbegin(), kept.cend(), [keys](const QWidget *widget) {
                return keys.intersects(QRect(widget->mapToGlobal(QPoint()), widget->size()));
            });
        };
        QTRY_VERIFY(!covered());
        Key *q = keyboard->key(81);
        QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
        // The field may already hold a suggested name, so the check asks for the typed letter at
        // its end.
        QTRY_VERIFY(name->text().endsWith(QLatin1Char('q')));
        served = true;
    });
    timer->start();
    QTest::mouseClick(part<QToolButton>(window, "tB_RecordVideo"), Qt::LeftButton);
    QVERIFY(served);
    // The keyboard is shared through instance() and not part of this window, so it is hidden by
    // hand.
    keyboard->hideKeyboard();
    window.close();
    Settings::instance()->onScreenKeyboardProgram.clear();
}

TAVRIN_TEST_MAIN(TestPhysicalShowClassic)
#include "tst_physicalshowclassic.moc"
