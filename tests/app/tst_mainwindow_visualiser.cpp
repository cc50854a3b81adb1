// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/fakecamerasource.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/physicalshowclassic.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/floatingmenu.h"

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

// The document camera as a teacher reaches it from the classic bar: "Visualiser" under
// "Others" opens its one window, and a recording made there lands on the current page.
class TestMainWindowVisualiser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void othersItemShowsOneWindow();
    void recordingLandsOnThePage();
    // Qt Test pairs this slot with the test of the same name without "_data", so the two must be
    // renamed together.
    void soundListHoldsTheSoundServersSources_data();
    void soundListHoldsTheSoundServersSources();
    void listsShowTheirTextAtTheInterfaceScale_data();
    void listsShowTheirTextAtTheInterfaceScale();

private:
    // Returns null when the window is not visible by the deadline, so callers check the pointer
    // before using it.
    PhysicalShowClassic *openVisualiser();
    QList<BObject *> videosOnPage() const;

    // Started once in initTestCase and kept for the whole run, while m_window is replaced for
    // every test.
    std::unique_ptr<TestSoundDaemon> m_sound;
    std::unique_ptr<MainWindow> m_window;
    // Holds the clip that m_clip points to, so it has to live as long as the tests that play it.
    QTemporaryDir m_media;
    QString m_clip;
};

void TestMainWindowVisualiser::initTestCase()
{
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
    m_clip = TestMedia::makeClip(m_media.path());
    QVERIFY(!m_clip.isEmpty());
}

// Runs before every data row as well. Each test therefore starts with a classic window, and those
// that need the touch interface replace it.
void TestMainWindowVisualiser::init()
{
    MainWindowRig::prepareSettings(true);
    Settings::instance()->keyboardMode = Settings::NEVER_SHOW;
    // recordingLandsOnThePage relies on this: it waits for the video on the page without taking
    // any further step.
    Settings::instance()->autoAddRecordings = true;
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowVisualiser::cleanup()
{
    // The window goes before the shared settings change under it. This also runs after a failed
    // check, so the next test does not inherit classic mode.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

PhysicalShowClassic *TestMainWindowVisualiser::openVisualiser()
{
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Visualiser"));
    PhysicalShowClassic *camera = nullptr;
    // The lambda stores what it finds in the outer pointer at every poll. Being found is not
    // enough: after a close the window is still a child of the main window, merely hidden, so
    // visibility decides.
    if (!QTest::qWaitFor(
                [&] {
                    camera = m_window->findChild<PhysicalShowClassic *>();
                    return camera && camera->isVisible();
                },
                kConditionDeadlineMs))
        return nullptr;
    return camera;
}

// Keeps the order of the page's objects; recordingLandsOnThePage takes the last one as the new
// recording.
QList<BObject *> TestMainWindowVisualiser::videosOnPage() const
{
    QList<BObject *> videos;
    for (BObject *object : m_window->documents()->document()->currentPage()->objects()) {
        if (object->objectType() == ToolSelection::T_VIDEO_VLC)
            videos.append(object);
    }
    return videos;
}

void TestMainWindowVisualiser::othersItemShowsOneWindow()
{
    FakeCameraSource noCamera({});
    PhysicalShowClassic *camera = openVisualiser();
    QVERIFY(camera);
    auto *cameras = camera->findChild<QComboBox *>(QStringLiteral("cB_Camera"));
    QCOMPARE(cameras->currentText(), QStringLiteral("No camera detected!"));
    QCOMPARE(camera->statusText(), QStringLiteral("No camera detected!"));
    QVERIFY(!camera->findChild<QToolButton *>(QStringLiteral("tB_RecordVideo"))->isEnabled());

    // Closing must hide the window, not delete it: the pointer is used again right after, and
    // opening once more must give the same object.
    camera->close();
    QVERIFY(!camera->isVisible());
    QCOMPARE(openVisualiser(), camera);
    // findChild returns a single match, so a second window could go unnoticed above; the count
    // rules that out.
    QCOMPARE(m_window->findChildren<PhysicalShowClassic *>().size(), 1);
}

void TestMainWindowVisualiser::recordingLandsOnThePage()
{
    FakeCameraSource source(FakeCameraSource::oneCamera(), m_clip);
    PhysicalShowClassic *camera = openVisualiser();
    QVERIFY(camera);
    // Clicks here travel through the window system, so the window has to be on the screen before
    // the first one.
    QVERIFY(QTest::qWaitForWindowExposed(camera, kConditionDeadlineMs));
    // The one-touch palette is out; it steps aside for the save dialog and comes back.
    FloatingMenu *palette = FloatingMenu::instance();
    palette->showWidgetOnScreen();
    QTRY_VERIFY(palette->isVisible());
    QCOMPARE(camera->findChild<QComboBox *>(QStringLiteral("cB_Camera"))->currentText(),
             QStringLiteral("Document camera"));
    // Counted beforehand, so the check at the end holds whatever the page already contains.
    const int videos = videosOnPage().size();
    QTemporaryDir folder;
    bool paletteHidden = false;
    // The answer is set up before the click that opens the dialog. The callback notes the
    // palette's state while the dialog is up, the one moment at which it should be hidden.
    FileDialogAnswer::chooseNext(camera, folder.filePath(QStringLiteral("lesson")),
                                 [&](QFileDialog *) { paletteHidden = !palette->isVisible(); });
    auto *record = camera->findChild<QToolButton *>(QStringLiteral("tB_RecordVideo"));
    QTRY_VERIFY(record->isEnabled());
    MainWindowRig::clickThroughWindow(record);
    QVERIFY(record->isChecked());
    QVERIFY(paletteHidden);
    QTRY_VERIFY(palette->isVisible());
    auto *clock = camera->findChild<QLabel *>(QStringLiteral("l_ElapsedTime"));
    // The texts have a fixed width with leading zeros, so their alphabetical order is the order of
    // time: "00:00:01" < "00:00:02" < "00:00:10". With >= a poll that misses second two still
    // passes.
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() >= QStringLiteral("00:00:02"), kConditionDeadlineMs);
    MainWindowRig::clickThroughWindow(record);
    QVERIFY(!record->isChecked());
    QCOMPARE(clock->text(), QStringLiteral("00:00:00"));

    // The video may arrive some time after the stop click, so the count is polled; the clock above
    // must be back at zero at once.
    QTRY_COMPARE(videosOnPage().size(), videos + 1);
    auto *video = dynamic_cast<BMultimedia *>(videosOnPage().last());
    QVERIFY(video);
    // The dialog was given "lesson" without an extension, so this also checks that ".mp4" was
    // added.
    QVERIFY(video->sourcePath().endsWith(QStringLiteral("lesson.mp4")));
    camera->close();
}

void TestMainWindowVisualiser::soundListHoldsTheSoundServersSources_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("classic: Others") << true;
    QTest::newRow("touch: Presentation Tools") << false;
}

void TestMainWindowVisualiser::soundListHoldsTheSoundServersSources()
{
    QFETCH(bool, classic);
    FakeCameraSource source(FakeCameraSource::oneCamera(), m_clip);
    PhysicalShowClassic *camera = nullptr;
    if (classic) {
        camera = openVisualiser();
    } else {
        // The classic window from init must be gone before the settings are prepared for the touch
        // interface.
        m_window.reset();
        MainWindowRig::prepareSettings(false);
        QVERIFY(MainWindowRig::open(m_window));
        QWidget *page = SessionToolsRig::openPage(m_window.get(), 2,
                                                  QStringLiteral("Presentation\nTools"));
        SessionItemTile *tile = SessionToolsRig::tile(page, QStringLiteral("Visualiser"));
        QVERIFY(tile);
        MainWindowRig::click(tile);
        // The macro evaluates the expression again at every try, so the assignment looks the
        // window up afresh, and && keeps isVisible() off a null pointer.
        QTRY_VERIFY_WITH_TIMEOUT((camera = m_window->findChild<PhysicalShowClassic *>())
                                         && camera->isVisible(),
                                 kConditionDeadlineMs);
    }
    QVERIFY(camera);
    auto *audio = camera->findChild<QComboBox *>(QStringLiteral("cB_AudioInput"));
    QVERIFY(audio);
    // The sound server's sources, shown as the desktop names them, then "Mute".
    QTRY_COMPARE_WITH_TIMEOUT(audio->count(), 3, 20000);
    QStringList names;
    // Stops before the last entry, "Mute": with three entries, i is 0 and 1.
    for (int i = 0; i < audio->count() - 1; ++i) {
        // The item data carries the server's own name for the source; the visible text must be
        // filled and differ from it.
        names << audio->itemData(i).toString();
        QVERIFY(!audio->itemText(i).isEmpty() && audio->itemText(i) != names.last());
    }
    // Sorted because the order in which the sources are listed is not part of the check.
    names.sort();
    QCOMPARE(names,
             (QStringList{QStringLiteral("tavrin_mic"), QStringLiteral("tavrin_null.monitor")}));
    QCOMPARE(audio->itemText(2), QStringLiteral("Mute"));
    // findText compares whole entries by default, so -1 means that no entry is exactly this name.
    for (const char *plugin : {"default", "lavrate", "samplerate", "speexrate", "jack", "oss",
                               "pulse", "speex", "upmix", "vdownmix"})
        QCOMPARE(audio->findText(QLatin1String(plugin)), -1);
    // The microphone must be preselected, not the monitor source.
    QCOMPARE(audio->currentData().toString(), QStringLiteral("tavrin_mic"));
    camera->close();
}

void TestMainWindowVisualiser::listsShowTheirTextAtTheInterfaceScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 2") << 2.0;
}

// The camera, resolution and sound lists show their whole text in the window's font, which
// grows with the interface scale: "No camera detected!" and "320x240" are never cut.
void TestMainWindowVisualiser::listsShowTheirTextAtTheInterfaceScale()
{
    QFETCH(double, scale);
    m_window.reset();
    MainWindowRig::prepareSettings(false);
    // Set after prepareSettings and before open, so the window is built at this scale.
    Settings::instance()->uiScale = scale;
    Settings::instance()->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));
    FakeCameraSource noCamera({});
    QWidget *page
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(page, QStringLiteral("Visualiser"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    PhysicalShowClassic *camera = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((camera = m_window->findChild<PhysicalShowClassic *>())
                                     && camera->isVisible(),
                             kConditionDeadlineMs);
    QVERIFY(QTest::qWaitForWindowExposed(camera, kConditionDeadlineMs));
    const int unscaled = QFontInfo(QApplication::font()).pixelSize();
    QStringList cut;
    for (const char *name : {"cB_Camera", "cB_Resolution", "cB_AudioInput"}) {
        auto *list = camera->findChild<QComboBox *>(QLatin1String(name));
        QVERIFY(list);
        // One pixel of slack for rounding: a 13 px font at scale 1.5 gives int(19.5) - 1, so 18 px
        // or more passes.
        QVERIFY2(QFontInfo(list->font()).pixelSize() >= int(unscaled * scale) - 1, name);
        // Asks the style for the rectangle left for the text, without frame and arrow. initFrom
        // fills in just the general widget state, so editable is set by hand.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        const int needed = list->fontMetrics().horizontalAdvance(list->currentText());
        // Gathers the lists that are too narrow instead of stopping at the first, so one failure
        // names them all with their widths.
        if (needed > field.width())
            cut << QStringLiteral("%1: \"%2\" needs %3 px in %4")
                            .arg(QLatin1String(name), list->currentText())
                            .arg(needed)
                            .arg(field.width());
    }
    // Makes sure the width was measured with the long message in the list, not with a shorter text
    // that fits easily.
    QCOMPARE(camera->findChild<QComboBox *>(QStringLiteral("cB_Camera"))->currentText(),
             QStringLiteral("No camera detected!"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    camera->close();
}

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code is included at the end,
// after the class.
TAVRIN_TEST_MAIN(TestMainWindowVisualiser)
#include "tst_mainwindow_visualiser.moc"
