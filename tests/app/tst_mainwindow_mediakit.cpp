// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/mediakitloader.h"
#include "core/settings.h"
#include "media/physicalshowclassic.h"
#include "ocr_speech/sttaudioinput.h"
#include "ocr_speech/sttwidget.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace {
// Whether a library whose file name holds this text is mapped into this process.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

const char kQtMultimedia[] = "libQt5Multimedia.so";
const char kPlugin[] = "libtavrin_mediakit.so";
} // namespace

// Qt Multimedia and the sound libraries under it come with the media plugin, loaded when a
// teacher first opens something that records, plays a sound or lists cameras; without the
// plugin those windows say why and the program goes on.
class TestMainWindowMediaKit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // First: once loaded, the plugin stays for the rest of the process.
    void missingPluginIsToldWhereTheFeatureShows();
    void firstSpeechWindowLoadsThePlugin();

private:
    void openClassicWindow();
    STTWidget *openSpeechToText();

    std::unique_ptr<MainWindow> m_window;
    QString m_programFolder;
};

void TestMainWindowMediaKit::initTestCase()
{
    m_programFolder = QFileInfo(MediaKitLoader::pluginPath()).absolutePath();
    QVERIFY2(QFile::exists(MediaKitLoader::pluginPath()), qPrintable(MediaKitLoader::pluginPath()));
    QVERIFY(!mapped(kQtMultimedia));
}

void TestMainWindowMediaKit::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
    MediaKitLoader::setFolder(m_programFolder);
}

void TestMainWindowMediaKit::openClassicWindow()
{
    MainWindowRig::prepareSettings(true);
    Settings::instance()->keyboardMode = Settings::NEVER_SHOW;
    QVERIFY(MainWindowRig::open(m_window));
}

STTWidget *TestMainWindowMediaKit::openSpeechToText()
{
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Text"),
                                ClassicMenu::TextPanel, QStringLiteral("SpeechToText"));
    STTWidget *window = nullptr;
    if (!QTest::qWaitFor(
                [&] {
                    window = m_window->findChild<STTWidget *>();
                    return window && window->isVisible() && window->audioInput();
                },
                kConditionDeadlineMs))
        return nullptr;
    return window;
}

void TestMainWindowMediaKit::missingPluginIsToldWhereTheFeatureShows()
{
    QTemporaryDir empty;
    MediaKitLoader::setFolder(empty.path());
    openClassicWindow();
    if (QTest::currentTestFailed())
        return;
    // The window is up and nothing of the media plugin came with it.
    QVERIFY(!mapped(kQtMultimedia));
    QVERIFY(!mapped(kPlugin));

    // The document camera has no place for it: the message panel says why there is no camera.
    MessageHubForm *hub = MessageHubForm::instance();
    const int before = hub->entries().size();
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Visualiser"));
    PhysicalShowClassic *camera = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((camera = m_window->findChild<PhysicalShowClassic *>())
                                     && camera->isVisible(),
                             kConditionDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(hub->entries().size() > before, kConditionDeadlineMs);
    const QString message = hub->entries().last()->text();
    QVERIFY2(message.startsWith(QStringLiteral("Sound and cameras cannot start")),
             qPrintable(message));
    QVERIFY(message.contains(empty.filePath(MediaKitLoader::pluginFileName())));
    auto *cameras = camera->findChild<QComboBox *>(QStringLiteral("cB_Camera"));
    QVERIFY(cameras);
    QCOMPARE(cameras->currentText(), QStringLiteral("No camera detected!"));
    camera->close();

    // The speech window shows it in its own status line and offers nothing to start.
    STTWidget *speech = openSpeechToText();
    QVERIFY(speech);
    QVERIFY(!speech->audioInput()->isReady());
    auto *status = speech->findChild<QLabel *>(QStringLiteral("labelSttStatus"));
    QVERIFY(status);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("STT Error"), kConditionDeadlineMs);
    QVERIFY2(status->toolTip().contains(MediaKitLoader::pluginFileName()),
             qPrintable(status->toolTip()));
    QVERIFY(!speech->findChild<CustomWidget *>(QStringLiteral("buttonManual"))->isEnabled());
    QVERIFY(!speech->findChild<CustomWidget *>(QStringLiteral("buttonAuto"))->isEnabled());

    QVERIFY(!MediaKitLoader::isLoaded());
    QVERIFY(!mapped(kQtMultimedia));
}

void TestMainWindowMediaKit::firstSpeechWindowLoadsThePlugin()
{
    openClassicWindow();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!MediaKitLoader::isLoaded());
    QVERIFY(!mapped(kQtMultimedia));

    STTWidget *speech = openSpeechToText();
    QVERIFY(speech);
    QVERIFY(MediaKitLoader::isLoaded());
    QVERIFY(mapped(kPlugin));
    QVERIFY(mapped(kQtMultimedia));
    // What the window may still lack (a speech model) is no longer the plugin.
    QVERIFY(!speech->audioInput()->errorString().contains(MediaKitLoader::pluginFileName()));
}

TAVRIN_TEST_MAIN(TestMainWindowMediaKit)
#include "tst_mainwindow_mediakit.moc"
