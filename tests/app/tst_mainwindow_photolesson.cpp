// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/testenvironment.h"
#include "common/workersdone.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/zip/bzipreader.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/classicmenubackgroungs.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/itemsetasbackgroundwidget.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {
// Sets generated photos as page backgrounds through the touch or the classic interface, saves the
// lesson, loads it again and compares both file size and colours. initTestCase writes the photos
// once into a temporary home and adds up their bytes, which later bound the size of the saved
// lesson. The two routes return false at the first step that does not happen in time, and the test
// itself waits for the background to arrive. tintOf links the two ends: it colours the photos when
// they are written and supplies the colours expected after loading.
constexpr int kPhotos = 3;
// Four to three, about 12 million pixels; the proportion is checked again on the loaded
// backgrounds.
const QSize kPhotoSize(4032, 3024);
// Bytes at the start of a lesson file that descriptionBytes passes over before it reads the
// archive.
constexpr int kPlainHeader = 12;

// The colour a photo is tinted with, one of its own for each.
QColor tintOf(int index)
{
    static const QColor tints[]
            = {QColor(210, 60, 40), QColor(40, 170, 70), QColor(50, 80, 210), QColor(200, 190, 40)};
    // Four tints serve the three photos, so no two share one; from index 4 on they would repeat.
    return tints[index % 4];
}

// A phone photo's size in pixels and in bytes: a tinted gradient under grain, which a JPEG
// compresses no better than a real scene.
bool writePhoto(const QString &path, int index)
{
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    // Seeded from the index, so each photo has grain of its own and the same grain on each run.
    QRandomGenerator random{quint32(index + 7)};
    const QColor tint = tintOf(index);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        // Whole steps from 0 in the top row to 39 in the bottom one. The middle row gives 1512 *
        // 40 / 3024 = 20, the shade the test expects after loading.
        const int shade = y * 40 / photo.height();
        for (int x = 0; x < photo.width(); ++x) {
            // From -24 to 23, one value for all three channels, so the grain changes brightness
            // and averages out to about zero. Near the bottom a red of 210 can reach 272 and is
            // cut to 255, but in the middle it stays at 253 or less, so the patch measured later
            // is not skewed.
            const int grain = int(random.bounded(48)) - 24;
            line[x] = qRgb(qBound(0, tint.red() + shade + grain, 255),
                           qBound(0, tint.green() + shade + grain, 255),
                           qBound(0, tint.blue() + shade + grain, 255));
        }
    }
    return photo.save(path, "JPEG", 92);
}

// The size of the page description inside a saved lesson.
qint64 descriptionBytes(const QString &lesson)
{
    QFile file(lesson);
    // The archive begins after the header. A file that cannot be opened and an archive without
    // pages.xml both give -1, which the caller's check for a positive size catches.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kPlainHeader))
        return -1;
    BZipReader reader(&file);
    for (const BZipReader::FileInfo &entry : reader.entries()) {
        if (entry.filePath == QLatin1String("pages.xml"))
            return entry.size;
    }
    return -1;
}

// Two taps in quick succession on a widget brought on the screen.
void doubleTap(QWidget *target)
{
    QWidget *top = target->window();
    const QPoint at = target->rect().center();
    const int middle = QGuiApplication::primaryScreen()->geometry().center().y();
    // Moves the whole window up or down until the target's centre is at half the screen's height:
    // with the middle at 540 and the target at 900, the window goes up by 360. A target beyond the
    // screen's edge could not be found by widgetAt below.
    top->move(top->x(), top->y() + middle - target->mapToGlobal(at).y());
    // Waits until the move has taken effect and nothing else covers the spot. The widget found
    // there may be the target or a child of it.
    QTRY_VERIFY(target->isAncestorOf(QApplication::widgetAt(target->mapToGlobal(at)))
                || QApplication::widgetAt(target->mapToGlobal(at)) == target);
    QCursor::setPos(target->mapToGlobal(at));
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}
} // namespace

// Phone photos made the backgrounds of a lesson's pages through either interface, saved,
// closed and opened again on the real main window: every page comes back with its photo, and
// the file is the photos' own bytes and little more.
class TestMainWindowPhotoLesson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void photoBackgroundsComeBackAfterSaving_data();
    void photoBackgroundsComeBackAfterSaving();

private:
    // The touch route: the first handle's Resource Items, a double tap on the photo's tile, then
    // the picture's "..." menu, Set As Background and Fit.
    bool setThroughTouchBar(int index);
    // The classic route: Insert, Background Image, Browse and the photo in the file dialog.
    bool setThroughClassicBar(int index);
    QString photo(int index) const
    {
        return m_home.filePath(QStringLiteral("Photos/photo-%1.jpg").arg(index));
    }
    // Asked anew at each call, because the current page changes when the test adds one.
    BPage *currentPage() const { return m_window->documents()->document()->currentPage(); }

    // Holds the photos, the settings folder and the saved lesson, and deletes them when the test
    // object goes. Declared before m_window, so it outlives the window.
    QTemporaryDir m_home;
    // Sum over all photos as they lie on disk, set once and used by both data rows.
    qint64 m_photoBytes = 0;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPhotoLesson::initTestCase()
{
    // The file dialog must be Qt's own widget, which a test can find and fill in; a native one is
    // out of its reach.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Set before the first window opens, so that folders looked up through these variables lie in
    // the temporary directory and not in the home of whoever runs the test.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    // Saving an image does not create its folder, so Photos has to exist before writePhoto runs.
    for (const char *place : {"Desktop", "Pictures", "Documents", "Photos"})
        QVERIFY(QDir(m_home.path()).mkpath(QLatin1String(place)));
    for (int i = 0; i < kPhotos; ++i) {
        QVERIFY(writePhoto(photo(i), i));
        m_photoBytes += QFileInfo(photo(i)).size();
    }
    // A phone's photo: megabytes, not the kilobytes of a flat picture.
    QVERIFY2(m_photoBytes / kPhotos > 1500 * 1024, qPrintable(QString::number(m_photoBytes)));
}

void TestMainWindowPhotoLesson::cleanup()
{
    // Closing one popup can make the one beneath it active, hence the loop. A test that failed
    // halfway may leave a menu open.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    // The settings object is shared and outlives the window, so the classic row's choice is taken
    // back here.
    Settings::instance()->classicMode = false;
}

// Every wait has its own deadline, and a missed one ends the route with false. True means that the
// picture has left the page's objects, not yet that the background has its pixels.
bool TestMainWindowPhotoLesson::setThroughTouchBar(int index)
{
    ResourceBankDialog *bank = m_window->touchMenu()->resourceBankDialog();
    MainWindowRig::clickThroughWindow(m_window->handles().at(0));
    // Buttons of a panel that is still sliding would move away from under the next click.
    if (!QTest::qWaitFor([bank] { return bank->isVisible() && !bank->isAnimationRunning(); },
                         kConditionDeadlineMs))
        return false;
    const ResourceBankDialog::Form &form = bank->form();
    // The bank may still show this section from the page before, and then neither the button nor
    // the folder is opened again.
    if (!form.buttonMyComputer->isChecked()) {
        MainWindowRig::clickThroughWindow(form.buttonMyComputer);
        if (!QTest::qWaitFor([&form] { return form.buttonMyComputer->isChecked(); },
                             kConditionDeadlineMs))
            return false;
    }
    const QString listed = QStringLiteral("Items found: %1").arg(kPhotos);
    if (form.labelTotalItems->text() != listed) {
        ResourceBankRig::openFolder(bank, m_home.filePath(QStringLiteral("Photos")));
        if (!QTest::qWaitFor([&form, &listed] { return form.labelTotalItems->text() == listed; },
                             kConditionDeadlineMs))
            return false;
    }
    const QString name = QFileInfo(photo(index)).fileName();
    CustomResourceFileWidget *tile = nullptr;
    const auto findTile = [&] {
        // A caption may be the file name cut short or with something after it: for photo-1.jpg,
        // "photo-1" passes the first test and "photo-1.jpg" passes both.
        for (CustomResourceFileWidget *each : bank->tiles()) {
            if (name.startsWith(each->caption())
                || each->caption().startsWith(QFileInfo(name).completeBaseName()))
                tile = each;
        }
        return tile != nullptr;
    };
    if (!QTest::qWaitFor(findTile, kConditionDeadlineMs))
        return false;
    BPage *page = currentPage();
    // Counted before the photo is added: the number rises by one when the picture lands and must
    // be back at this value once it has become the background.
    const int objects = page->objects().size();
    doubleTap(tile->iconWidget());
    if (!QTest::qWaitFor([&] { return page->objects().size() == objects + 1; },
                         kConditionDeadlineMs))
        return false;
    auto *picture = dynamic_cast<BImage *>(page->objects().last());
    if (!picture)
        return false;
    // The panel slides back on its handle; the picture is read on a worker.
    MainWindowRig::clickThroughWindow(m_window->handles().at(0));
    // An open panel could take the tap meant for the picture, and the picture has to be read
    // before it is used.
    if (!QTest::qWaitFor([bank] { return !bank->isVisible(); }, kConditionDeadlineMs)
        || !workersDone(kConditionDeadlineMs))
        return false;

    // The picture selected with a tap, its menu's "..." opens the entries.
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    // Emptied first, so that the wait below is met by the tap and not by a selection left from
    // adding the picture.
    controller->selection()->removeSelectedItems();
    MainWindowRig::pressOnBoard(m_window.get(), picture->sceneBoundingRect().center());
    if (!QTest::qWaitFor(
                [&] { return controller->selection()->selectedObjects() == BObjectList{picture}; },
                kConditionDeadlineMs))
        return false;
    SelectionMenu *menu = controller->selectionMenu();
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, kConditionDeadlineMs))
        return false;
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    if (!QTest::qWaitFor([menu] { return menu->editMenu()->isVisible(); }, kConditionDeadlineMs))
        return false;
    EditMenuEntry *entry = nullptr;
    for (EditMenuEntry *each : menu->editMenu()->entries()) {
        if (each->caption() == QLatin1String("Set As Background"))
            entry = each;
    }
    if (!entry)
        return false;
    MainWindowRig::click(entry);
    auto *popup = m_window->findChild<ItemSetAsBackgroundWidget *>();
    if (!popup || !QTest::qWaitFor([popup] { return popup->isVisible(); }, kConditionDeadlineMs))
        return false;
    MainWindowRig::click(popup->findChild<QWidget *>(QStringLiteral("wFit")));
    // The picture stops being an object of the page when it becomes the background, so the count
    // falls back to where it started.
    return QTest::qWaitFor([&] { return page->objects().size() == objects; }, kConditionDeadlineMs);
}

// True says only that the file dialog was answered; the caller waits for the photo to be read and
// set.
bool TestMainWindowPhotoLesson::setThroughClassicBar(int index)
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *insert = bar->item(QStringLiteral("Insert"));
    // When the bar does not show Insert, the "More..." item has to bring it out first.
    if (!insert->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        if (!QTest::qWaitFor([insert] { return insert->isVisible(); }, kConditionDeadlineMs))
            return false;
    }
    MainWindowRig::clickThroughWindow(insert);
    CustomWidget *row = bar->panel(ClassicMenu::InsertPanel);
    if (!QTest::qWaitFor([row] { return row->isVisible(); }, kConditionDeadlineMs))
        return false;
    MainWindowRig::clickThroughWindow(
            row->findChild<CustomWidget *>(QStringLiteral("Background Image")));
    ClassicMenuBackgroungs *chooser = bar->backgroundChooser();
    if (!QTest::qWaitFor([chooser] { return chooser->isVisible(); }, kConditionDeadlineMs))
        return false;
    auto *browse = chooser->findChild<CustomWidget *>(QStringLiteral("Browse"));
    if (!browse)
        return false;
    bool answered = false;
    // Arranged before the click, since the dialog may keep the click from returning until it is
    // answered.
    FileDialogAnswer::chooseNext(this, photo(index),
                                 [&answered](QFileDialog *) { answered = true; });
    MainWindowRig::clickThroughWindow(
            browse->findChild<CustomWidget *>(QStringLiteral("iconWidget")));
    return QTest::qWaitFor([&answered] { return answered; }, kConditionDeadlineMs);
}

void TestMainWindowPhotoLesson::photoBackgroundsComeBackAfterSaving_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch bar, Resource Items") << false;
    QTest::newRow("classic bar, Browse") << true;
}

void TestMainWindowPhotoLesson::photoBackgroundsComeBackAfterSaving()
{
    QFETCH(bool, classic);
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    BDocument *document = m_window->documents()->document();
    for (int i = 0; i < kPhotos; ++i) {
        if (i > 0) {
            document->addPage(QString(), QString());
            QCOMPARE(document->currentPageIndex(), i);
            // The controller must have moved on to the new page too, or the photo could be put on
            // the one before.
            QTRY_COMPARE(ViewController::getInstance()->currentPage(), document->currentPage());
        }
        BPage *page = currentPage();
        QVERIFY(classic ? setThroughClassicBar(i) : setThroughTouchBar(i));
        QTRY_VERIFY_WITH_TIMEOUT(page->background().hasPixmap(), kConditionDeadlineMs);
        // The step the teacher may undo names the photo's file; it does not carry its pixels.
        QVERIFY(page->properties().value(QStringLiteral("backgroundPixmap")).isEmpty());
    }
    // No photo may still be in the making on a worker when the lesson is saved.
    QVERIFY(workersDone(kConditionDeadlineMs));

    const QString lesson = m_home.filePath(QStringLiteral("Documents/photos.tavrin"));
    // Created before the call, so a signal sent during it is counted as well.
    QSignalSpy saved(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFileDialogAccepted(lesson);
    QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty(), kConditionDeadlineMs);
    QTRY_VERIFY(!m_window->documents()->isDocumentModified());

    // The photos as they were chosen, the description beside them, and little else.
    const qint64 description = descriptionBytes(lesson);
    QVERIFY(description > 0);
    QVERIFY2(description < 256 * 1024, qPrintable(QString::number(description)));
    const qint64 written = QFileInfo(lesson).size();
    const qint64 expected = m_photoBytes + description;
    // Fewer bytes than the photos would mean one was lost or compressed again; more than a tenth
    // on top would mean something was stored twice. With 15,000,000 bytes of photos and 100,000 of
    // description the limit is 16,610,000.
    QVERIFY2(written >= m_photoBytes && written <= expected * 11 / 10,
             qPrintable(QStringLiteral("%1 bytes for %2").arg(written).arg(expected)));

    // Closed, and opened again.
    m_window->newDocument();
    QTRY_COMPARE(m_window->documents()->document()->pageCount(), 1);
    // Shows that the old lesson is gone, so what is found below can only come from the file.
    QVERIFY(!m_window->documents()->document()->currentPage()->background().hasPixmap());
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->documents()->load(lesson, BDocumentManager::TavrinFormat, true);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kConditionDeadlineMs);
    // Fetched again, as the pointer from the start belongs to the lesson that was closed.
    BDocument *opened = m_window->documents()->document();
    QTRY_COMPARE(opened->pageCount(), kPhotos);
    for (int i = 0; i < kPhotos; ++i) {
        BPage *page = opened->page(i);
        const QImage shown = page->decodedBackground().pixmap().toImage();
        QVERIFY2(!shown.isNull(), qPrintable(QString::number(i)));
        // Four to three without a division: 4032 * 3 and 3024 * 4 are both 12096. A picture
        // decoded smaller, such as 1344 x 1008, passes as well.
        QCOMPARE(shown.width() * 3, shown.height() * 4);
        // The photo's own tint, its grain averaged out across a patch in its middle.
        qint64 red = 0, green = 0, blue = 0, count = 0;
        const QPoint middle = shown.rect().center();
        // A patch of 16 x 16, so 256 pixels share the grain out.
        for (int y = middle.y() - 8; y < middle.y() + 8; ++y) {
            for (int x = middle.x() - 8; x < middle.x() + 8; ++x) {
                const QRgb pixel = shown.pixel(x, y);
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                ++count;
            }
        }
        const QColor tint = tintOf(i);
        const int shade = 20;
        // The first photo should average about (230, 80, 60). The tints lie much further apart
        // than 16 in at least one channel, so photos that changed places between pages would fail.
        QVERIFY2(qAbs(red / count - tint.red() - shade) < 16
                         && qAbs(green / count - tint.green() - shade) < 16
                         && qAbs(blue / count - tint.blue() - shade) < 16,
                 qPrintable(QStringLiteral("page %1: %2 %3 %4")
                                    .arg(i)
                                    .arg(red / count)
                                    .arg(green / count)
                                    .arg(blue / count)));
    }
}

TAVRIN_TEST_MAIN(TestMainWindowPhotoLesson)
#include "tst_mainwindow_photolesson.moc"
