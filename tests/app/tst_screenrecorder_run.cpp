#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/testsounddaemon.h"
#include "common/videoprobe.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "media/screencamera.h"
#include "ui/classic/classicmenu.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Position and size of a window as xwininfo reports them.
QRect windowGeometry(const QString &display, const QString &id)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-display"), display, QStringLiteral("-id"), id});
    if (!info.waitForFinished(10000))
        return QRect();
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&text](const QString &name) {
        const QRegularExpressionMatch match
                = QRegularExpression(name + QStringLiteral(":\\s+(-?\\d+)")).match(text);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    return QRect(field(QStringLiteral("Absolute upper-left X")),
                 field(QStringLiteral("Absolute upper-left Y")), field(QStringLiteral("Width")),
                 field(QStringLiteral("Height")));
}
} // namespace

// The real program on a 1920 x 1080 virtual screen with the classic interface and Debian's
// ffmpeg: Others → "Screen Record", the recorder's record button, "rec" typed into the save
// dialog, three seconds of recording, the record button again; the file is a video.
class TestScreenRecorderRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsThreeSecondsThroughTheWindow();

private:
    // Where the controls are: the same window laid out in this process at the same size.
    void measureLayout();

    std::unique_ptr<TestSoundDaemon> m_sound;
    VirtualScreen m_screen;
    QList<QPoint> m_openClicks;
    QPoint m_recordInWindow;
};

void TestScreenRecorderRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("needs ffmpeg, ffprobe and xwininfo");
    // Sound for the recording: the program inherits the server from this process.
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    QVERIFY(VirtualScreen::useProgramFont());
    measureLayout();
}

void TestScreenRecorderRun::measureLayout()
{
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    ClassicMenu *bar = window.classicBar();
    ClassicBarRig::openOthersItemNotingClicks(&window, bar, QStringLiteral("Screen Record"),
                                              &m_openClicks);
    ScreenCamera *recorder = nullptr;
    QTRY_VERIFY((recorder = window.findChild<ScreenCamera *>()) && recorder->isVisible());
    QVERIFY(recorder->isWindow());
    auto *record = recorder->findChild<CustomWidget *>(QStringLiteral("bRecord"));
    m_recordInWindow = record->mapTo(recorder, record->rect().center());
    recorder->hide();
    settings->classicMode = false;
}

void TestScreenRecorderRun::recordsThreeSecondsThroughTheWindow()
{
    ProgramRun run;
    run.environment().insert(QStringLiteral("PULSE_SERVER"), m_sound->server());
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=true\n"));
    const qint64 pid = run.process().processId();
    m_screen.settle(QImage());
    const QStringList mains = m_screen.windows(pid, QStringLiteral("Tavrin \\(.*\\) - "));
    QCOMPARE(mains.size(), 1);
    const QRect main = windowGeometry(m_screen.display(), mains.first());
    for (const QPoint &at : m_openClicks) {
        m_screen.clickAndSettle(at);
    }

    // The recorder stands in the main window's lower left corner, clear of the bars.
    QString recorderWindow;
    QVERIFY(QTest::qWaitFor(
            [&] {
                recorderWindow = m_screen.windows(pid, QStringLiteral("ScreenCamera")).value(0);
                return !recorderWindow.isEmpty();
            },
            30000));
    m_screen.settle(QImage());
    const QRect recorder = windowGeometry(m_screen.display(), recorderWindow);
    QCOMPARE(recorder.left(), main.left() + 90);
    QCOMPARE(recorder.top(), main.top() + main.height() - 91 - recorder.height());
    // Its sound sources come from the encoder in the background; the program says when.
    QVERIFY2(ProgramRun::waitForText(run.userFolder() + QStringLiteral("ulvek-current.log"),
                                     QStringLiteral("Sound sources listed:")),
             "the encoder never listed its sound sources");

    const QStringList before = m_screen.windows(pid);
    m_screen.click(recorder.topLeft() + m_recordInWindow);
    QString dialog;
    QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QString &id : m_screen.windows(pid)) {
                    if (!before.contains(id) && id != recorderWindow)
                        dialog = id;
                }
                return !dialog.isEmpty();
            },
            30000));
    m_screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    // The dialog takes keys once it has been laid out and painted.
    m_screen.settle(QImage());
    m_screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    m_screen.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                      QStringLiteral("rec")});
    m_screen.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(QTest::qWaitFor([&] { return !m_screen.windows(pid).contains(dialog); }, 30000));

    // The encoder writes into the folder the dialog opened on, beside the name with its ending
    // (which the recording takes when it ends).
    QString partial;
    QVERIFY2(QTest::qWaitFor(
                     [&] {
                         QDirIterator files(run.documentsBase(), {QStringLiteral(".rec.wmv.*")},
                                            QDir::Files | QDir::Hidden,
                                            QDirIterator::Subdirectories);
                         partial = files.hasNext() ? files.next() : QString();
                         return !partial.isEmpty();
                     },
                     30000),
             "no rec.wmv was started");
    // About three seconds of recording: stopped once the encoder has written three seconds of
    // pictures, which a busy machine may take longer to encode.
    QVERIFY2(QTest::qWaitFor([&] { return VideoProbe::writtenSeconds(partial) >= 3.0; }, 60000),
             "the encoder did not write three seconds of pictures");
    m_screen.click(recorder.topLeft() + m_recordInWindow);
    const QString path = QFileInfo(partial).dir().filePath(QStringLiteral("rec.wmv"));

    VideoProbe video;
    QVERIFY(QTest::qWaitFor(
            [&] {
                video = VideoProbe::of(path);
                return video.readable && video.seconds > 0;
            },
            20000));
    QCOMPARE(video.videoSize, QSize(kScreenWidth, kScreenHeight));
    QVERIFY2(video.seconds >= 2.0, qPrintable(QString::number(video.seconds)));
    QVERIFY(video.hasAudio);
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestScreenRecorderRun)
#include "tst_screenrecorder_run.moc"
