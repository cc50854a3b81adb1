// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/fakeencoder.h"
#include "common/filedialoganswer.h"
#include "common/keyboardprogram.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "media/screencamera.h"
#include "textinput/keyboard.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/floatingmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace {
// The encoder records into a hidden file beside the chosen one, which takes the chosen name
// when the recording ends well.
bool writesBeside(const QString &encoderOutput, const QString &chosen)
{
    const QFileInfo written(encoderOutput);
    const QFileInfo target(chosen);
    return written.absolutePath() == target.absolutePath()
           && written.fileName().startsWith(QLatin1Char('.') + target.fileName() + QLatin1Char('.'))
           && written.suffix() == target.suffix();
}

const QString kMissingEncoder
        = QStringLiteral("Recording error. FFMPEG cannot be found\nPlease reinstall the "
                         "appliaction to fix the problem");

// The elapsed-time label at the moment the recorder logs the encoder's command, just before
// the encoder starts.
QPointer<QLabel> s_watchedLabel;
QString s_labelAtCommand;
QtMessageHandler s_previousHandler = nullptr;

void watchCommandLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_watchedLabel && message.contains(QStringLiteral("FFMPEG command:")))
        s_labelAtCommand = s_watchedLabel->text();
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}
} // namespace

// The screen recorder as a teacher uses it: "Screen Record" under the classic bar's
// "Others", then its record button, its save dialog and its options. The encoder is the
// project's stand-in, named by the "screenRecorderEncoder" setting.
class TestMainWindowScreenRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedOutputSizeStaysEven_data();
    void typedOutputSizeStaysEven();
    void sourceWidthCapsTheOutputAndShowingAgainResetsTheSource();
    void frameRateFromTheSettings_data();
    void frameRateFromTheSettings();
    void recordsIntoTheNameTyped_data();
    void recordsIntoTheNameTyped();
    void failedRecordingIsReportedAndNotOffered_data();
    void failedRecordingIsReportedAndNotOffered();
    void existingRecordingIsReplacedOnlyWhenAgreed_data();
    void existingRecordingIsReplacedOnlyWhenAgreed();
    void soundSourcesArriveLaterAndShowTheirDescriptions();
    void waylandSessionIsToldInsteadOfRecording();

private:
    void useEncoder(const FakeEncoder::Behaviour &behaviour);
    ScreenCamera *openRecorder();
    void clickRecord(ScreenCamera *recorder);
    QStringList hubTexts() const;

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeEncoder> m_encoder;
    QString m_folder;
};

void TestMainWindowScreenRecorder::init()
{
    MainWindowRig::prepareSettings(true);
    KeyboardProgram::leaveTheSessionBusAlone();
    Settings *settings = Settings::instance();
    // The program's own keyboard stands in for the system's.
    settings->onScreenKeyboardProgram.clear();
    settings->keyboardMode = Settings::DEFAULT;
    settings->screenCameraFPS = 24.0;
    // Each case meets the save picker as on a first use.
    settings->lastPickerFolders.clear();
    m_encoder.reset();
    useEncoder({});
    m_folder = TestEnvironment::current()->tempBase() + QStringLiteral("/recordings-")
               + QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
               + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '_');
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowScreenRecorder::cleanup()
{
    ScreenCamera::setPlatformNameOverride(QString());
    FloatingMenu::instance()->hide();
    m_window.reset();
    m_encoder.reset();
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->screenRecorderEncoder = QStringLiteral("ffmpeg");
    settings->keyboardMode = Settings::DEFAULT;
}

void TestMainWindowScreenRecorder::useEncoder(const FakeEncoder::Behaviour &behaviour)
{
    m_encoder = std::make_unique<FakeEncoder>(behaviour);
    Settings::instance()->screenRecorderEncoder = m_encoder->program();
}

ScreenCamera *TestMainWindowScreenRecorder::openRecorder()
{
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Screen Record"));
    ScreenCamera *recorder = nullptr;
    if (!QTest::qWaitFor(
                [&] {
                    return (recorder = m_window->findChild<ScreenCamera *>())
                           && recorder->isVisible();
                },
                kConditionDeadlineMs))
        return nullptr;
    return QTest::qWaitForWindowExposed(recorder, kConditionDeadlineMs) ? recorder : nullptr;
}

void TestMainWindowScreenRecorder::clickRecord(ScreenCamera *recorder)
{
    MainWindowRig::clickThroughWindow(
            recorder->findChild<CustomWidget *>(QStringLiteral("bRecord")));
}

QStringList TestMainWindowScreenRecorder::hubTexts() const
{
    QStringList texts;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        texts << entry->text();
    return texts;
}

void TestMainWindowScreenRecorder::typedOutputSizeStaysEven_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::newRow("odd height") << QStringLiteral("sB_outHeight") << 567;
    QTest::newRow("height giving an odd width") << QStringLiteral("sB_outHeight") << 512;
    QTest::newRow("width giving an odd height") << QStringLiteral("sB_outWidth") << 712;
}

void TestMainWindowScreenRecorder::typedOutputSizeStaysEven()
{
    QFETCH(QString, field);
    QFETCH(int, typed);
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    auto *options = recorder->findChild<CustomWidget *>(QStringLiteral("bOptions"));
    MainWindowRig::clickThroughWindow(options);
    auto *width = recorder->findChild<QSpinBox *>(QStringLiteral("sB_outWidth"));
    auto *height = recorder->findChild<QSpinBox *>(QStringLiteral("sB_outHeight"));
    auto *inWidth = recorder->findChild<QSpinBox *>(QStringLiteral("sB_inWidth"));
    auto *inHeight = recorder->findChild<QSpinBox *>(QStringLiteral("sB_inHeight"));
    QVERIFY(width && height && inWidth && inHeight);
    QTRY_VERIFY(height->isVisible());

    auto *edited = recorder->findChild<QSpinBox *>(field);
    edited->setFocus();
    QTRY_VERIFY(edited->hasFocus());
    edited->selectAll();
    QTest::keyClicks(edited, QString::number(typed));
    QTest::keyClick(edited, Qt::Key_Tab);

    QVERIFY2(width->value() % 2 == 0 && height->value() % 2 == 0,
             qPrintable(QStringLiteral("%1x%2").arg(width->value()).arg(height->value())));
    // The proportions of the recorded area, within the evening out.
    const double ratio = double(inWidth->value()) / inHeight->value();
    QVERIFY(qAbs(width->value() - height->value() * ratio) <= 2.0 * ratio + 1);
}

void TestMainWindowScreenRecorder::sourceWidthCapsTheOutputAndShowingAgainResetsTheSource()
{
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    MainWindowRig::clickThroughWindow(
            recorder->findChild<CustomWidget *>(QStringLiteral("bOptions")));
    auto *inWidth = recorder->findChild<QSpinBox *>(QStringLiteral("sB_inWidth"));
    auto *inHeight = recorder->findChild<QSpinBox *>(QStringLiteral("sB_inHeight"));
    auto *outWidth = recorder->findChild<QSpinBox *>(QStringLiteral("sB_outWidth"));
    QTRY_VERIFY(inWidth->isVisible());
    const int screenWidth = inWidth->value();
    const int screenHeight = inHeight->value();
    inWidth->setFocus();
    QTRY_VERIFY(inWidth->hasFocus());
    inWidth->selectAll();
    QTest::keyClicks(inWidth, QStringLiteral("100"));
    QTest::keyClick(inWidth, Qt::Key_Tab);
    QCOMPARE(inWidth->value(), 104);
    QCOMPARE(outWidth->maximum(), 104);
    QVERIFY(outWidth->value() <= 104);
    const int keptWidth = outWidth->value();

    MainWindowRig::clickThroughWindow(
            recorder->findChild<CustomWidget *>(QStringLiteral("bClose")));
    QTRY_VERIFY(!recorder->isVisible());
    QCOMPARE(openRecorder(), recorder);
    QCOMPARE(inWidth->value(), screenWidth);
    QCOMPARE(inHeight->value(), screenHeight);
    QCOMPARE(outWidth->value(), keptWidth);
}

void TestMainWindowScreenRecorder::frameRateFromTheSettings_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("preset");
    QTest::newRow("24 selects its preset") << 24.0 << QStringLiteral("24");
    QTest::newRow("23.976 matches none") << 23.976 << QStringLiteral("23.976");
}

void TestMainWindowScreenRecorder::frameRateFromTheSettings()
{
    QFETCH(double, stored);
    QFETCH(QString, preset);
    Settings *settings = Settings::instance();
    settings->screenCameraFPS = stored;
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    auto *presets = recorder->findChild<QComboBox *>(QStringLiteral("cB_FPS"));
    auto *spin = recorder->findChild<QSpinBox *>(QStringLiteral("sB_FPS"));
    auto *profiles = recorder->findChild<QComboBox *>(QStringLiteral("cB_Profiles"));
    QCOMPARE(presets->currentText(), preset);
    MainWindowRig::clickThroughWindow(
            recorder->findChild<CustomWidget *>(QStringLiteral("bOptions")));
    QTRY_VERIFY(profiles->isVisible());

    // "Default" stores the rate shown: the preset for "MPEG 2", the whole number for "WMV".
    auto *setDefault = recorder->findChild<QToolButton *>(QStringLiteral("tB_SetDefaultFPS"));
    profiles->setCurrentIndex(profiles->findText(QStringLiteral("MPEG 2")));
    QVERIFY(presets->isVisible() && !spin->isVisible());
    presets->setCurrentIndex(presets->findText(QStringLiteral("29.97")));
    QTest::mouseClick(setDefault, Qt::LeftButton);
    QCOMPARE(settings->screenCameraFPS, 29.97);
    profiles->setCurrentIndex(profiles->findText(QStringLiteral("WMV")));
    QVERIFY(spin->isVisible() && !presets->isVisible());
    QCOMPARE(spin->minimum(), 10);
    spin->setValue(20);
    QTest::mouseClick(setDefault, Qt::LeftButton);
    QCOMPARE(settings->screenCameraFPS, 20.0);
}

void TestMainWindowScreenRecorder::recordsIntoTheNameTyped_data()
{
    QTest::addColumn<int>("keyboardMode");
    QTest::addColumn<bool>("keyboardOffered");
    QTest::newRow("keyboard offered") << int(Settings::DEFAULT) << true;
    QTest::newRow("keyboard never shown") << int(Settings::NEVER_SHOW) << false;
}

void TestMainWindowScreenRecorder::recordsIntoTheNameTyped()
{
    QFETCH(int, keyboardMode);
    QFETCH(bool, keyboardOffered);
    Settings::instance()->keyboardMode = Settings::KeyboardMode(keyboardMode);
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    auto *record = recorder->findChild<CustomWidget *>(QStringLiteral("bRecord"));
    auto *play = recorder->findChild<CustomWidget *>(QStringLiteral("bPlay"));
    auto *elapsed = recorder->findChild<QLabel *>(QStringLiteral("l_ElapsedTime"));
    auto *outWidth = recorder->findChild<QSpinBox *>(QStringLiteral("sB_outWidth"));
    auto *outHeight = recorder->findChild<QSpinBox *>(QStringLiteral("sB_outHeight"));
    QVERIFY(!play->isEnabled());
    FloatingMenu *palette = FloatingMenu::instance();
    palette->show();
    QVERIFY(QTest::qWaitForWindowExposed(palette, kConditionDeadlineMs));

    bool keyboardDuringDialog = false;
    bool paletteDuringDialog = true;
    QString dialogSuffix;
    QString startedIn;
    QStringList covered;
    FileDialogAnswer::chooseNext(this, m_folder + QStringLiteral("/rec"), [&](QFileDialog *dialog) {
        keyboardDuringDialog = Keyboard::instance()->isTouchKeyboardVisible();
        paletteDuringDialog = palette->isVisible();
        dialogSuffix = dialog->defaultSuffix();
        startedIn = dialog->directory().absolutePath();
        // The keyboard leaves the name, the type list and the buttons to be tapped.
        const QRect keys = Keyboard::instance()->frameGeometry();
        const QList<QWidget *> controls
                = {dialog->findChild<QWidget *>(QStringLiteral("fileNameEdit")),
                   dialog->findChild<QWidget *>(QStringLiteral("fileTypeCombo")),
                   dialog->findChild<QWidget *>(QStringLiteral("buttonBox"))};
        for (QWidget *control : controls) {
            if (!control || !control->isVisible())
                covered << QStringLiteral("missing control");
            else if (Keyboard::instance()->isVisible()
                     && keys.intersects(QRect(control->mapToGlobal(QPoint()), control->size())))
                covered << control->objectName();
        }
    });
    s_watchedLabel = elapsed;
    s_labelAtCommand.clear();
    s_previousHandler = qInstallMessageHandler(watchCommandLog);
    clickRecord(recorder);
    qInstallMessageHandler(s_previousHandler);
    s_watchedLabel.clear();

    QCOMPARE(keyboardDuringDialog, keyboardOffered);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
    QVERIFY(!paletteDuringDialog);
    QCOMPARE(dialogSuffix, QStringLiteral("wmv"));
    QCOMPARE(QDir(startedIn), QDir(Settings::instance()->savePath()));
    QVERIFY(!Keyboard::instance()->isTouchKeyboardVisible());
    QTRY_VERIFY(palette->isVisible());
    QCOMPARE(s_labelAtCommand, QStringLiteral("--:--:--"));

    const QStringList args = m_encoder->arguments();
    const QString output = QDir(m_folder).absoluteFilePath(QStringLiteral("rec.wmv"));
    QVERIFY2(writesBeside(args.value(args.size() - 1), output), qPrintable(args.join(' ')));
    QCOMPARE(args.value(args.indexOf(QStringLiteral("-r")) + 1), QStringLiteral("24"));
    QCOMPARE(args.value(args.indexOf(QStringLiteral("-s")) + 1),
             QStringLiteral("%1x%2").arg(outWidth->value()).arg(outHeight->value()));
    QCOMPARE(args.value(args.indexOf(QStringLiteral("-qmin")) + 1), QStringLiteral("3"));
    QScreen *screen = Settings::instance()->currentScreen();
    const QSize source = screen->geometry().size() * screen->devicePixelRatio();
    QCOMPARE(args.value(args.indexOf(QStringLiteral("-video_size")) + 1),
             QStringLiteral("%1x%2").arg(source.width()).arg(source.height()));

    QTRY_COMPARE(elapsed->text(), QStringLiteral("00:00:01"));
    QVERIFY(record->isChecked());
    clickRecord(recorder);
    QVERIFY(!record->isChecked());
    // Play is offered once the encoder has finished the file.
    QTRY_VERIFY(play->isEnabled());
    QCOMPARE(elapsed->text(), QStringLiteral("00:00:00"));
    QVERIFY(QFile::exists(output));
    QVERIFY(hubTexts().filter(QStringLiteral("Recording error")).isEmpty());

    // The next recording's picker opens where this one went.
    startedIn.clear();
    FileDialogAnswer::chooseNext(
            this, m_folder + QStringLiteral("/rec2"),
            [&](QFileDialog *dialog) { startedIn = dialog->directory().absolutePath(); });
    clickRecord(recorder);
    QTRY_VERIFY(record->isChecked());
    QCOMPARE(QDir(startedIn), QDir(m_folder));
    clickRecord(recorder);
    QTRY_VERIFY(play->isEnabled());
}

void TestMainWindowScreenRecorder::failedRecordingIsReportedAndNotOffered_data()
{
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no encoder") << QString() << int(FakeEncoder::NoFile) << -1 << kMissingEncoder;
    QTest::newRow("capture device missing")
            << QStringLiteral("[x11grab] Could not find video device\n") << int(FakeEncoder::NoFile)
            << 1 << QStringLiteral("Recording error. Unable to find capture video device..");
    QTest::newRow("unknown failure, its last line is the reason")
            << QStringLiteral("starting\nrtmp://teacher:secret@example.org/live: I/O error\n")
            << int(FakeEncoder::VideoFile) << 1
            << QStringLiteral("Recording error. rtmp://example.org/live: I/O error");
    QTest::newRow("no file and nothing said")
            << QString() << int(FakeEncoder::NoFile) << 0 << QString();
    QTest::newRow("empty file") << QStringLiteral("frame=0\n") << int(FakeEncoder::EmptyFile) << 0
                                << QStringLiteral("Recording error. frame=0");
}

void TestMainWindowScreenRecorder::failedRecordingIsReportedAndNotOffered()
{
    QFETCH(QString, errorText);
    QFETCH(int, output);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    FakeEncoder::Behaviour behaviour;
    behaviour.errorText = errorText;
    behaviour.output = FakeEncoder::Output(output);
    behaviour.waitForQuit = false;
    behaviour.exitCode = exitCode;
    useEncoder(behaviour);
    const bool missing = exitCode < 0;
    if (missing)
        Settings::instance()->screenRecorderEncoder = QStringLiteral("no-such-encoder-on-path");
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    auto *record = recorder->findChild<CustomWidget *>(QStringLiteral("bRecord"));
    auto *play = recorder->findChild<CustomWidget *>(QStringLiteral("bPlay"));

    // Without an encoder no file is asked for.
    if (!missing)
        FileDialogAnswer::chooseNext(this, m_folder + QStringLiteral("/rec"));
    clickRecord(recorder);
    if (missing)
        QVERIFY(!m_encoder->recorded());
    else
        QVERIFY(m_encoder->arguments().size() > 1);
    QTRY_VERIFY(!record->isChecked());
    QTRY_COMPARE(hubTexts().filter(QStringLiteral("Recording error. ")).size(), 1);
    const QString posted = hubTexts().filter(QStringLiteral("Recording error. ")).first();
    if (!message.isEmpty())
        QCOMPARE(posted, message);
    QVERIFY(!posted.contains(QStringLiteral("secret")));
    QVERIFY(!play->isEnabled());
}

void TestMainWindowScreenRecorder::existingRecordingIsReplacedOnlyWhenAgreed_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("declined") << false;
    QTest::newRow("agreed") << true;
}

void TestMainWindowScreenRecorder::existingRecordingIsReplacedOnlyWhenAgreed()
{
    QFETCH(bool, agree);
    const QString existing = m_folder + QStringLiteral("/rec.wmv");
    const QByteArray lesson("last week's lesson, recorded");
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lesson);
    }
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    auto *record = recorder->findChild<CustomWidget *>(QStringLiteral("bRecord"));

    // "rec" typed, the question about rec.wmv answered, and a declined dialog closed.
    QString question;
    auto *answer = new QTimer(this);
    answer->setInterval(20);
    connect(answer, &QTimer::timeout, this, [&, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            question = box->text();
            box->button(agree ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (!question.isEmpty()) {
                dialog->reject();
                return;
            }
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name || !name->text().isEmpty())
                return;
            dialog->setDirectory(m_folder);
            name->setText(QStringLiteral("rec"));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    answer->start();
    clickRecord(recorder);
    answer->stop();
    answer->deleteLater();

    QVERIFY2(question.contains(QStringLiteral("rec.wmv")), qPrintable(question));
    if (agree) {
        QVERIFY(record->isChecked());
        QVERIFY(writesBeside(m_encoder->arguments().value(m_encoder->arguments().size() - 1),
                             QDir(m_folder).absoluteFilePath(QStringLiteral("rec.wmv"))));
        clickRecord(recorder);
        QTRY_VERIFY(recorder->findChild<CustomWidget *>(QStringLiteral("bPlay"))->isEnabled());
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("video"));
    } else {
        QVERIFY(!record->isChecked());
        QVERIFY(!m_encoder->recorded());
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), lesson);
    }
}

void TestMainWindowScreenRecorder::soundSourcesArriveLaterAndShowTheirDescriptions()
{
    FakeEncoder::Behaviour behaviour;
    behaviour.listing = QStringLiteral("Auto-detected sources for pulse:\n"
                                       "  tavrin_null.monitor [Monitor of Null Output] (none)\n"
                                       "* tavrin_mic [Null Input] (none)\n");
    behaviour.holdListing = true;
    useEncoder(behaviour);
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    auto *audio = recorder->findChild<QComboBox *>(QStringLiteral("cB_Audio"));
    // The window is up and answers while the encoder still keeps its answer back.
    QCOMPARE(audio->count(), 1);
    QCOMPARE(audio->itemText(0), QStringLiteral("None"));
    auto *options = recorder->findChild<CustomWidget *>(QStringLiteral("bOptions"));
    MainWindowRig::clickThroughWindow(options);
    QTRY_VERIFY(audio->isVisible());
    m_encoder->answerListing();
    QTRY_COMPARE_WITH_TIMEOUT(audio->count(), 3, kConditionDeadlineMs);
    // Sorted by the sources' names; the first source is chosen.
    QCOMPARE(audio->itemText(1), QStringLiteral("Null Input"));
    QCOMPARE(audio->itemText(2), QStringLiteral("Monitor of Null Output"));
    QCOMPARE(audio->currentIndex(), 1);
    audio->setCurrentIndex(audio->findText(QStringLiteral("Monitor of Null Output")));

    FileDialogAnswer::chooseNext(this, m_folder + QStringLiteral("/sound.avi"));
    clickRecord(recorder);
    const QStringList args = m_encoder->arguments();
    const int pulse = args.indexOf(QStringLiteral("pulse"));
    QVERIFY2(pulse > 0, qPrintable(args.join(QLatin1Char(' '))));
    QCOMPARE(args.value(pulse - 1), QStringLiteral("-f"));
    QCOMPARE(args.value(pulse + 1), QStringLiteral("-i"));
    QCOMPARE(args.value(pulse + 2), QStringLiteral("tavrin_null.monitor"));
    QCOMPARE(args.value(args.indexOf(QStringLiteral("-q")) + 1), QStringLiteral("1"));
    clickRecord(recorder);
    QTRY_VERIFY(!recorder->findChild<CustomWidget *>(QStringLiteral("bRecord"))->isChecked());
}

void TestMainWindowScreenRecorder::waylandSessionIsToldInsteadOfRecording()
{
    ScreenCamera::setPlatformNameOverride(QStringLiteral("wayland"));
    ScreenCamera *recorder = openRecorder();
    QVERIFY(recorder);
    auto *record = recorder->findChild<CustomWidget *>(QStringLiteral("bRecord"));
    bool dialogOpened = false;
    auto *watch = new QTimer(this);
    watch->setInterval(20);
    connect(watch, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialogOpened = true;
            dialog->reject();
        }
    });
    watch->start();
    clickRecord(recorder);
    QTest::qWait(200);
    watch->stop();
    watch->deleteLater();
    QVERIFY(!dialogOpened);
    QVERIFY(!record->isChecked());
    QVERIFY(!m_encoder->recorded());
    QVERIFY(hubTexts().contains(QStringLiteral("Screen recording needs an X11 display.")));
}

TAVRIN_TEST_MAIN(TestMainWindowScreenRecorder)
#include "tst_mainwindow_screenrecorder.moc"
