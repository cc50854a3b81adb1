/*
 * Inserts items into a real main window by the routes a teacher has and measures where they land
 * in the visible part of the board. A data table pairs a first route with a second; the test opens
 * the window that the first one needs, and insert() then drives menus, dialogs, command line or
 * resource bank until the page holds one object more. Rectangles are compared in scene
 * coordinates, and only once sizes have settled, since pictures and videos load after they are
 * added. The sample files live in one temporary home for the whole run, while the window is
 * dropped after each row.
 */
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/resourcebankwindow.h"
#include "common/testenvironment.h"
#include "core/commandlineactions.h"
#include "instruments/calculator.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "objects/chartconfig.h"
#include "objects/tableconfig.h"
#include "onlinesources/classflowimitationremoteresourcemanager.h"
#include "recognition/formula/formulapad.h"
#include "records/toolselection.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "widgets/controls/customlineedit.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

using namespace MainWindowRig;

// Items a teacher inserts without pointing at a place: each lands in the middle of what the
// board shows, and a second one does not hide the first.
class TestMainWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void secondItemStandsBesideTheFirst_data();
    void secondItemStandsBesideTheFirst();
    // A phone's photo, far larger than the board, lands whole in view at its proportions.
    void phonePhotoLandsFittedToTheView();

private:
    // Inserts one item by the route; the page then holds one object more.
    void insert(const QString &route);
    void openClassic();

    // Declared before the window, so it is destroyed after it: the folder with the sample files is
    // still there while the window goes.
    QTemporaryDir m_home;
    QString m_picture;
    QString m_sound;
    std::unique_ptr<MainWindow> m_window;
    // A borrowed pointer, set only by the tests that open the resource bank and null otherwise.
    // The "online" and "video" routes of insert() need it set, with a tile in view.
    ResourceBankDialog *m_bank = nullptr;
};

namespace {
// The sample picture and the generated video share this size, so one expected size serves the
// picture, online and video rows.
constexpr double kPictureWidth = 120;
constexpr double kPictureHeight = 80;

// Where an object shows on the page: a picture by its content, anything else by its bounds.
QRectF shownRect(BObject *object)
{
    // Both branches give scene coordinates, so the result can be compared directly with the
    // visible area that the tests map from the viewport.
    if (auto *picture = dynamic_cast<BImage *>(object))
        return picture->mapRectToScene(picture->contentRect());
    return object->graphicsItem()->sceneBoundingRect();
}

// A second of silence as a WAV file: 8 kHz, 16-bit, one channel.
bool writeSilence(const QString &path)
{
    constexpr quint32 kRate = 8000;
    // Two bytes a sample: 8000 samples make 16000 bytes, which is one second.
    const QByteArray samples(int(kRate * 2), '\0');
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian unless told otherwise.
    // The tags go through writeRawData because the stream operator would put a length before them.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts the bytes that follow this field: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36, so with 16000 bytes of samples it is 16036.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk: its length 16, PCM, one channel, 8000 samples a second, 16000 bytes a
    // second, 2 bytes a frame and 16 bits a sample. These must agree with the sample array above.
    out << quint32(16) << quint16(1) << quint16(1) << kRate << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), samples.size());
    QFile file(path);
    // A short write counts as failure too, so the caller never goes on with a cut file.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Works by exclusion: formula, sound and video count as pictures, and so would a new route until
// it is listed here. The test expects a BImage for these and a BText for the calculator; table and
// chart are checked by object type before this is asked.
bool isPictureRoute(const QString &route)
{
    return route != QLatin1String("calculator") && route != QLatin1String("table")
           && route != QLatin1String("chart");
}

// Text for failure messages, in the form "10,20 120x80": the top left corner, then the size.
QString describe(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
}
} // namespace

void TestMainWindowPlacement::initTestCase()
{
    QVERIFY(m_home.isValid());
    // On Unix, Qt takes the home folder from HOME, so this is set before any window opens and
    // lookups of the home folder lead into the temporary one.
    qputenv("HOME", m_home.path().toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("samples")));
    QImage picture(int(kPictureWidth), int(kPictureHeight), QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    m_picture = m_home.filePath(QStringLiteral("samples/owl.png"));
    QVERIFY(picture.save(m_picture));
    // The ending .thm tells Qt no image format, so the format has to be named. Without it the save
    // would fail.
    QVERIFY(picture.save(m_home.filePath(QStringLiteral("samples/owl.thm")), "JPG"));
    m_sound = m_home.filePath(QStringLiteral("bell.wav"));
    QVERIFY(writeSilence(m_sound));
    const QString samples = m_home.filePath(QStringLiteral("samples"));
    // The path is captured by value because the function can be called long after this method has
    // returned.
    ResourceController::registerSource(ResourceController::CLASSFLOW, [samples]() {
        return new ClassFlowImitationRemoteResourceManager(samples);
    });
    CommandLineActions::instance()->interval = 20;
}

// Runs after every row, a failed one included. The command line actions are one instance shared by
// all rows, so their receivers are set to null while the window still exists; the bank pointer is
// cleared before the window goes.
void TestMainWindowPlacement::cleanup()
{
    CommandLineActions::instance()->connectReceivers(nullptr);
    m_bank = nullptr;
    m_window.reset();
}

// The settings come first so that they are in place when the window is built.
void TestMainWindowPlacement::openClassic()
{
    prepareSettings(true);
    QVERIFY(open(m_window));
}

// Each branch ends by triggering the insertion, and the wait at the end is common to all. A failed
// check here leaves only this method, so callers must ask currentTestFailed() before they touch
// the page's last object. The route must suit the window already open.
void TestMainWindowPlacement::insert(const QString &route)
{
    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    ClassicMenu *bar = m_window->classicBar();
    if (route == QLatin1String("calculator")) {
        auto *calculator = m_window->findChild<Calculator *>();
        // An open calculator is used as it stands: on a second insertion the keys are not pressed
        // again, and what it already shows is copied once more.
        if (!calculator || !calculator->isVisible()) {
            ClassicBarRig::clickRowItem(bar, QStringLiteral("Math Tools"), ClassicMenu::MathPanel,
                                        QStringLiteral("Calculator"));
            // The condition is evaluated anew at each try, and the search is part of it, so a
            // calculator that is created only after the click is still found.
            QTRY_VERIFY((calculator = m_window->findChild<Calculator *>())
                        && calculator->isVisible());
            for (const char *key : {"button4", "button2"})
                click(calculator->findChild<CustomWidget *>(QLatin1String(key)));
        }
        click(calculator->findChild<CustomWidget *>(QStringLiteral("buttonAddToScene")));
    } else if (route == QLatin1String("formula")) {
        ClassicBarRig::clickRowItem(bar, QStringLiteral("Math Tools"), ClassicMenu::MathPanel,
                                    QStringLiteral("Math Formula"));
        FormulaPad *pad = nullptr;
        QTRY_VERIFY((pad = m_window->findChild<FormulaPad *>()) && pad->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(pad, kConditionDeadlineMs));
        auto *line = pad->findChild<QLineEdit *>(QStringLiteral("formulaText"));
        QVERIFY(line);
        QTest::keyClicks(line, QStringLiteral("x^2+1"));
        auto *button = pad->findChild<QPushButton *>(QStringLiteral("insert"));
        // The button is waited for because it may not be enabled the moment the last key is typed,
        // and a click on a disabled button would insert nothing.
        QTRY_VERIFY(button->isEnabled());
        clickThroughWindow(button);
    } else if (route == QLatin1String("add_file") || route == QLatin1String("sound")) {
        CommandLineActions *actions = CommandLineActions::instance();
        // Sound and picture take the same "add_file" command and differ only in the file handed
        // over.
        const QString file = route == QLatin1String("sound") ? m_sound : m_picture;
        QVERIFY(actions->parseAction({QStringLiteral("add_file"), file}));
        m_window->processCommandLine();
    } else if (route == QLatin1String("table")) {
        ClassicBarRig::clickRowItem(bar, QStringLiteral("Insert"), ClassicMenu::InsertPanel,
                                    QStringLiteral("Table"));
        TableConfig *dialog = nullptr;
        QTRY_VERIFY((dialog = ViewController::getInstance()->tableConfig()) && dialog->isVisible());
        clickThroughWindow(dialog->createButton());
    } else if (route == QLatin1String("chart")) {
        ClassicBarRig::clickRowItem(bar, QStringLiteral("Insert"), ClassicMenu::InsertPanel,
                                    QStringLiteral("Chart"));
        ChartConfig *editor = nullptr;
        QTRY_VERIFY((editor = ViewController::getInstance()->chartConfig()) && editor->isVisible());
        // The entry is typed only into an empty table. If the editor still holds the row of a
        // first chart, the second is made from that same row, so both come out with equal data.
        if (editor->chartData()->rowCount() == 0) {
            QTest::keyClicks(editor->chartEntryTitle(), QStringLiteral("A"));
            QTest::keyClicks(editor->chartEntryValue(), QStringLiteral("3"));
            clickThroughWindow(editor->addEntryButton());
            QTRY_COMPARE(editor->chartData()->rowCount(), 1);
        }
        clickThroughWindow(editor->createChartButton());
    } else if (route == QLatin1String("online") || route == QLatin1String("video")) {
        const ResourceBankDialog::Form &form = m_bank->form();
        CustomResourceFileWidget *tile = m_bank->tiles().first();
        // The tile may still be checked from the first insertion. It is tapped only when it is
        // not, as the wait below needs it checked.
        if (!tile->isChecked())
            ResourceBankRig::tap(tile->iconWidget());
        QTRY_VERIFY(tile->isChecked());
        ResourceBankRig::tap(form.buttonAddToDocument);
    }
    // Exactly one more is required, so a route that adds two objects fails as well. Once this
    // holds, callers take the last object of the page as the new one.
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), before + 1, kConditionDeadlineMs);
}

void TestMainWindowPlacement::phonePhotoLandsFittedToTheView()
{
    const QString photos = m_home.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(photos));
    QImage photo(4032, 3024, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(QDir(photos).filePath(QStringLiteral("phone.jpg")), "JPG", 50));
    prepareSettings(false);
    QVERIFY((m_bank = ResourceBankWindow::open(m_window)));
    ResourceBankRig::openFolder(m_bank, photos);
    QTRY_VERIFY_WITH_TIMEOUT(m_bank->tiles().size() == 1, kConditionDeadlineMs);
    GraphicsView *view = m_window->boardView();
    // The viewport maps to a polygon in the scene, and its bounding rectangle is the visible area.
    // It is taken before the insertion, so the photo is held against the view as it was then.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    CustomResourceFileWidget *tile = m_bank->tiles().first();
    if (!tile->isChecked())
        ResourceBankRig::tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    ResourceBankRig::tap(m_bank->form().buttonAddToDocument);
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), before + 1, kConditionDeadlineMs);
    auto *picture = dynamic_cast<BImage *>(page->objects().last());
    QVERIFY(picture);
    // Its size stands once the pixels have arrived.
    QTRY_VERIFY_WITH_TIMEOUT(picture->loadState() != BImage::Loading, kConditionDeadlineMs);
    const QRectF placed = shownRect(picture);
    QVERIFY2(shown.contains(placed),
             qPrintable(describe(placed) + QStringLiteral(" in ") + describe(shown)));
    // One side filling half the view is enough, as the photo and the view may differ in shape. In
    // a view of 800 by 600, a photo 400 wide passes and a thumbnail of 120 by 90 does not.
    QVERIFY2(placed.width() >= 0.5 * shown.width() || placed.height() >= 0.5 * shown.height(),
             qPrintable(describe(placed)));
    // The ratio is 1.333 with a tolerance of 0.01: 400 by 300 passes, while 400 by 310 gives 1.290
    // and fails.
    QVERIFY(qAbs(placed.width() / placed.height() - 4032.0 / 3024.0) < 0.01);
}

// Each row names the first route and the second. Only the first decides which window is opened, so
// the second must be reachable from that same window, as the formula is after the calculator.
void TestMainWindowPlacement::secondItemStandsBesideTheFirst_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("then");
    QTest::newRow("calculator, Copy to document")
            << QStringLiteral("calculator") << QStringLiteral("calculator");
    QTest::newRow("typed formula, Insert")
            << QStringLiteral("formula") << QStringLiteral("formula");
    QTest::newRow("formula after the calculator's copy")
            << QStringLiteral("calculator") << QStringLiteral("formula");
    QTest::newRow("table from the Insert row")
            << QStringLiteral("table") << QStringLiteral("table");
    QTest::newRow("chart from the Insert row")
            << QStringLiteral("chart") << QStringLiteral("chart");
    QTest::newRow("table after a chart") << QStringLiteral("chart") << QStringLiteral("table");
    QTest::newRow("picture from the command line")
            << QStringLiteral("add_file") << QStringLiteral("add_file");
    QTest::newRow("sound from the command line")
            << QStringLiteral("sound") << QStringLiteral("sound");
    QTest::newRow("picture from an online source")
            << QStringLiteral("online") << QStringLiteral("online");
    QTest::newRow("video from the resource bank")
            << QStringLiteral("video") << QStringLiteral("video");
}

void TestMainWindowPlacement::secondItemStandsBesideTheFirst()
{
    QFETCH(QString, route);
    QFETCH(QString, then);
    if (route == QLatin1String("online")) {
        prepareSettings(false);
        // Set after the settings are prepared and before the window opens, so that the window
        // comes up with the entry for remote sources already allowed.
        Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
        QVERIFY((m_bank = ResourceBankWindow::open(m_window)));
        ResourceBankRig::tap(m_bank->form().buttonRemoteResources);
        QTRY_VERIFY(m_bank->form().sourceClassFlow->isVisible());
        ResourceBankRig::tap(m_bank->form().sourceClassFlow);
        // The samples folder holds owl.png and owl.thm, and the source has to show the two as a
        // single tile.
        QTRY_VERIFY_WITH_TIMEOUT(m_bank->tiles().size() == 1, kConditionDeadlineMs);
    } else if (route == QLatin1String("video")) {
        const QString videos = m_home.filePath(QStringLiteral("videos"));
        QVERIFY(QDir().mkpath(videos));
        const QString clip = QDir(videos).filePath(QStringLiteral("clip.webm"));
        if (!QFileInfo::exists(clip)) {
            QProcess ffmpeg;
            ffmpeg.start(QStringLiteral("ffmpeg"),
                         {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                          QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                          QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc=duration=2:size=%1x%2:rate=5")
                                  .arg(int(kPictureWidth))
                                  .arg(int(kPictureHeight)),
                          QStringLiteral("-c:v"), QStringLiteral("libvpx"), clip});
            // Waiting also fails when ffmpeg could not be started, so a machine without it skips
            // this row instead of failing it. The limit is one minute.
            if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
                QSKIP("ffmpeg cannot make the video here");
        }
        prepareSettings(false);
        QVERIFY((m_bank = ResourceBankWindow::open(m_window)));
        ResourceBankRig::openFolder(m_bank, videos);
        QTRY_VERIFY_WITH_TIMEOUT(m_bank->tiles().size() == 1, kConditionDeadlineMs);
    } else {
        openClassic();
    }
    GraphicsView *view = m_window->boardView();
    BPage *page = m_window->documents()->document()->currentPage();
    // Centre and visible area are taken once, before anything is inserted, and both items are
    // measured against them.
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();

    insert(route);
    // Without this the test would go on after a failed insertion and take the last object of a
    // page that may have none.
    if (QTest::currentTestFailed())
        return;
    BObject *first = page->objects().last();
    // A video and a sound are pictures that play.
    if (route == QLatin1String("table") || route == QLatin1String("chart"))
        QCOMPARE(first->objectType(), route == QLatin1String("table")
                                              ? int(ToolSelection::T_TABLE)
                                              : int(ToolSelection::T_CHART));
    else
        QVERIFY(isPictureRoute(route) ? dynamic_cast<BImage *>(first) != nullptr
                                      : dynamic_cast<BText *>(first) != nullptr);
    // The object can be on the page before it has any extent, so its bounds are waited for before
    // they are used.
    QTRY_VERIFY(!shownRect(first).isEmpty());
    // A picture's size is known once its pixels have arrived, a video's once it plays.
    if (route == QLatin1String("add_file") || route == QLatin1String("online")
        || route == QLatin1String("video"))
        QTRY_COMPARE_WITH_TIMEOUT(shownRect(first).size(), QSizeF(kPictureWidth, kPictureHeight),
                                  kConditionDeadlineMs);
    // Measured only after the waits above: a rectangle taken while the picture was still loading
    // would give the wrong centre and a wrong base for the second item.
    const QRectF firstRect = shownRect(first);
    // Allows for rounding: a centre off by 1 in both directions is 1.41 away and passes, while 2
    // and 1 make 2.24 and fail.
    QVERIFY2(QLineF(firstRect.center(), centre).length() <= 2.0, qPrintable(describe(firstRect)));

    insert(then);
    if (QTest::currentTestFailed())
        return;
    BObject *second = page->objects().last();
    QVERIFY(second != first);
    // The same route twice must give the same size, which also waits for the second picture to
    // load. With two different routes there is no size to expect, and the second is measured as it
    // stands.
    if (then == route)
        QTRY_COMPARE_WITH_TIMEOUT(shownRect(second).size(), firstRect.size(), kConditionDeadlineMs);
    const QRectF secondRect = shownRect(second);
    // Beside the first, not over any part of it, near it and wholly in view.
    const QString both = describe(firstRect) + QStringLiteral(" / ") + describe(secondRect);
    // Rectangles that only share an edge do not intersect, so the second may stand directly
    // against the first.
    QVERIFY2(!secondRect.intersects(firstRect), qPrintable(both));
    // The limit grows with the items: for two pictures of 120 by 80 the second centre may be at
    // most 120 + 80 + 120 + 80 = 400 from the middle.
    QVERIFY2(QLineF(secondRect.center(), centre).length()
                     <= secondRect.width() + secondRect.height() + firstRect.width()
                                + firstRect.height(),
             qPrintable(both));
    QVERIFY2(shown.contains(secondRect), qPrintable(describe(secondRect)));
    // The first stays where it landed.
    QCOMPARE(shownRect(first), firstRect);
}

TAVRIN_TEST_MAIN(TestMainWindowPlacement)
#include "tst_mainwindow_placement.moc"
