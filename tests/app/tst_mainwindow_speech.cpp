// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/boardzoom.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/spokenutterance.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "ocr_speech/audioinfo.h"
#include "ocr_speech/platform/speechkit.h"
#include "ocr_speech/sttaudioinput.h"
#include "ocr_speech/sttwidget.h"
#include "ocr_speech/texttospeech.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {
// A PulseAudio daemon of the test's own with one null sink, whose monitor is the only
// microphone the program sees: what paplay plays into the sink is what the window records.
class TestSoundServer
{
public:
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            return false;
        // The socket path must stay short, so the folder is made directly in /tmp.
        m_folder = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/tavrin-pa-XXXXXX"));
        const QString dir = m_folder->path();
        m_socket = dir + QStringLiteral("/native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir);
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir);
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), dir);
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
                        QStringLiteral("--load=module-native-protocol-unix socket=") + m_socket
                                + QStringLiteral(" auth-anonymous=1"),
                        QStringLiteral("--load=module-null-sink sink_name=tavrin_null")});
        if (!m_daemon.waitForStarted(kConditionDeadlineMs))
            return false;
        // The program and paplay both find the daemon through this variable.
        qputenv("PULSE_SERVER", ("unix:" + m_socket).toUtf8());
        return QTest::qWaitFor(
                [this]() {
                    return run(QStringLiteral("pactl"), {QStringLiteral("set-default-source"),
                                                         QStringLiteral("tavrin_null.monitor")});
                },
                kConditionDeadlineMs);
    }
    ~TestSoundServer()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000))
                m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }
    // Plays a file into the null sink and waits until it has been played.
    bool play(const QString &file)
    {
        return run(QStringLiteral("paplay"),
                   {QStringLiteral("-d"), QStringLiteral("tavrin_null"), file});
    }

private:
    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, QStringList{QStringLiteral("-s"), m_socket} + arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_socket;
    QProcess m_daemon;
};
} // namespace

// Reading a text aloud and opening the speech-to-text window, as a teacher reaches them on the
// real main window in both interfaces, spoken by the flite engine; and speech played into a
// sound server's null sink, recorded in that window from its monitor, placed on the page.
class TestMainWindowSpeech : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void touchReadsTheSelectedTextAloud();
    void touchTextToolOpensSpeechToText();
    void classicRightClickReadsAloud();
    void classicTextRowOpensSpeechToText();
    void recordedSpeechBecomesOneText_data();
    void recordedSpeechBecomesOneText();

private:
    void open(bool classic);
    BText *selectedText(const QString &words);
    void expectSpoken(const QString &words);
    void expectOneReadyWindow();

    std::unique_ptr<MainWindow> m_window;
    TestSoundServer m_sound;
    bool m_soundStarted = false;
    QTemporaryDir m_folder;
    QString m_utterance;
};

void TestMainWindowSpeech::initTestCase()
{
    Settings::instance()->speechEngine = QStringLiteral("flite");
    // Before anything asks Qt for audio devices, which connects to the sound server once.
    m_soundStarted = m_sound.start();
    if (SpokenUtterance::toolsInstalled())
        SpokenUtterance::make(m_folder.path(), QStringLiteral("open the door"), &m_utterance);
}

void TestMainWindowSpeech::open(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSpeech::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    Settings::instance()->classicMode = false;
}

BText *TestMainWindowSpeech::selectedText(const QString &words)
{
    ViewController *controller = ViewController::getInstance();
    auto *text = new BText(QRectF(300, 200, 300, 60), QString());
    text->setPlainText(words);
    controller->addToCurrentPage(text, false);
    // On the first words, where the text shows ink.
    MainWindowRig::pressOnBoard(m_window.get(),
                                text->mapToScene(text->boundingRect().topLeft() + QPointF(12, 12)));
    if (!QTest::qWaitFor([&]() { return controller->selection()->selectedObjects().size() == 1; },
                         kConditionDeadlineMs))
        return nullptr;
    return text;
}

void TestMainWindowSpeech::expectSpoken(const QString &words)
{
    ViewController *controller = ViewController::getInstance();
    auto *speech = controller->findChild<TextToSpeech *>();
    QVERIFY(speech);
    SpeechKit *speaker = nullptr;
    QTRY_VERIFY((speaker = speech->findChild<SpeechKit *>()));
    QCOMPARE(speaker->toldText(), words);
    // The engine finishes the text (or reports that it cannot play it) and the backend hears it.
    QTRY_VERIFY_WITH_TIMEOUT(!speaker->isTelling(), 30000);
}

void TestMainWindowSpeech::expectOneReadyWindow()
{
    QList<STTWidget *> windows;
    QTRY_VERIFY((windows = m_window->findChildren<STTWidget *>()).size() == 1
                && windows.first()->isVisible());
    auto *status = windows.first()->findChild<QLabel *>(QStringLiteral("labelSttStatus"));
    QVERIFY(status);
    QTRY_COMPARE(status->text(), QStringLiteral("Ready"));
    auto *header = windows.first()->findChild<CustomDialogHeader *>();
    QVERIFY(header);
    QCOMPARE(header->title(), QStringLiteral("Speech To Text"));
}

void TestMainWindowSpeech::touchReadsTheSelectedTextAloud()
{
    // No override: what the set-up scripts install gives the program its voices.
    TextToSpeech::askEngineAgain();
    open(false);
    ModernMenuButton *select = nullptr;
    for (auto *button : m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Select"))
            select = button;
    }
    MainWindowRig::click(select);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
    QVERIFY(selectedText(QStringLiteral("Good morning class")));

    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *readAloud = nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QStringLiteral("Read Aloud") && entry->isVisible())
            readAloud = entry;
    }
    QVERIFY(readAloud);
    MainWindowRig::click(readAloud);
    expectSpoken(QStringLiteral("Good morning class"));
}

void TestMainWindowSpeech::touchTextToolOpensSpeechToText()
{
    open(false);
    ModernMenuButton *textTools = nullptr;
    for (auto *button : m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Text"))
            textTools = button;
    }
    MainWindowRig::click(textTools);
    ModernDialogText *tools = m_window->findChild<ModernDialogText *>();
    QVERIFY(tools);
    QTRY_VERIFY(tools->isVisible());
    MainWindowRig::click(tools->toolButton(ToolSelection::T_TEXT_STT));
    expectOneReadyWindow();
}

void TestMainWindowSpeech::classicRightClickReadsAloud()
{
    open(true);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    BText *text = selectedText(QStringLiteral("Open your books"));
    QVERIFY(text);

    bool chosen = false;
    // The menu runs modally; the entry is picked from inside its loop once it is up.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        chosen = true;
        poll.stop();
        QAction *readAloud = menu->action(QStringLiteral("Read Aloud"));
        QVERIFY(readAloud && readAloud->isVisible() && readAloud->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(readAloud).center());
    });
    poll.start();
    MainWindowRig::pressOnBoard(m_window.get(),
                                text->mapToScene(text->boundingRect().topLeft() + QPointF(12, 12)),
                                Qt::RightButton);
    QTRY_VERIFY(chosen);
    expectSpoken(QStringLiteral("Open your books"));
}

void TestMainWindowSpeech::classicTextRowOpensSpeechToText()
{
    open(true);
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Text"),
                                ClassicMenu::TextPanel, QStringLiteral("SpeechToText"));
    expectOneReadyWindow();
}

void TestMainWindowSpeech::recordedSpeechBecomesOneText_data()
{
    QTest::addColumn<bool>("closeWhileRecording");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("Start, speak, Stop") << false << false;
    QTest::newRow("Start, speak, close the window") << true << false;
    QTest::newRow("Start, speak, Stop on a zoomed, scrolled board") << false << true;
}

void TestMainWindowSpeech::recordedSpeechBecomesOneText()
{
    QFETCH(bool, closeWhileRecording);
    QFETCH(bool, zoomed);
    if (!m_soundStarted)
        QSKIP("no PulseAudio daemon could be started (pulseaudio, pulseaudio-utils)");
    if (m_utterance.isEmpty())
        QSKIP("espeak-ng and sox are not installed");
    open(true);
    // The text lands centred in the middle of what the board shows.
    const QPointF shownCentre(1200, 900);
    if (zoomed)
        QVERIFY(BoardZoom::zoomAndCentre(m_window.get(), 2.0, shownCentre));
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Text"),
                                ClassicMenu::TextPanel, QStringLiteral("SpeechToText"));
    expectOneReadyWindow();
    STTWidget *window = m_window->findChild<STTWidget *>();
    auto *devices = window->findChild<CustomComboBox *>(QStringLiteral("comboDevices"));
    QVERIFY(devices);
    const int monitor = devices->findText(QStringLiteral("tavrin_null.monitor"));
    QVERIFY2(monitor >= 0, qPrintable(STTAudioInput::deviceNames().join(QLatin1Char(','))));
    devices->setCurrentIndex(monitor);

    BPage *page = m_window->documents()->document()->currentPage();
    const auto texts = [page]() {
        int count = 0;
        for (BObject *object : page->objects())
            count += dynamic_cast<BText *>(object) ? 1 : 0;
        return count;
    };
    const int before = texts();
    auto *manual = window->findChild<CustomWidget *>(QStringLiteral("buttonManual"));
    MainWindowRig::clickThroughWindow(manual);
    QTRY_COMPARE(manual->text(), QStringLiteral("Stop"));
    QVERIFY(window->audioInput()->isCapturing());
    AudioInfo *meter = window->audioInput()->levelMeter();
    QVERIFY(meter);
    const int heardBefore = meter->bufferedBytes();
    QVERIFY(m_sound.play(m_utterance));
    // What the capture has buffered reaches the meter a while after the sink played it: the
    // file's samples are in the capture's format, and the half second of silence that ends
    // them covers the header and what was still on its way before the words.
    const qint64 utterance = QFileInfo(m_utterance).size();
    QTRY_VERIFY2(meter->bufferedBytes() >= heardBefore + utterance,
                 qPrintable(QStringLiteral("%1 of %2 bytes")
                                    .arg(meter->bufferedBytes() - heardBefore)
                                    .arg(utterance)));
    if (closeWhileRecording) {
        MainWindowRig::clickThroughWindow(window->findChild<CustomDialogHeader *>()->closeButton());
        QTRY_VERIFY(!window->isVisible());
    } else {
        MainWindowRig::clickThroughWindow(manual);
    }
    QCOMPARE(manual->text(), QStringLiteral("Start"));
    QVERIFY(!window->audioInput()->isCapturing());
    QTRY_VERIFY_WITH_TIMEOUT(texts() == before + 1, 60000);
    // One utterance, one text: nothing else arrives once the recogniser is idle again.
    QTRY_VERIFY(!window->audioInput()->recognizer()->isBusy());
    QTest::qWait(300);
    QCOMPARE(texts(), before + 1);
    auto *placed = dynamic_cast<BText *>(page->objects().last());
    QVERIFY(placed);
    QVERIFY(!placed->plainText().trimmed().isEmpty());
    if (zoomed) {
        const QPointF middle = placed->sceneBoundingRect().center();
        QVERIFY2(QLineF(middle, shownCentre).length() <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y())));
    }
}

TAVRIN_TEST_MAIN(TestMainWindowSpeech)
#include "tst_mainwindow_speech.moc"
