/*
 * Puts files, drops, tool results and online resources on the board through its controller, and
 * checks which page objects result, where they lie, and what is published and undoable.
 * initTestCase() shows the board window and writes small sample files into a temporary folder that
 * all tests share; sound and video are made there with ffmpeg when first needed, and their tests
 * skip without it. Each test starts on an empty document with the selection tool. Positions are
 * read through boundsOf(), so a picture is judged by its content and not by its outline. The
 * desktop snapshot test starts this program a second time on a virtual screen.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "base/documentbudget.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "resources/remoteresourcemanager.h"
#include "resources/resourcecontroller.h"
#include "widgets/dialogs/progressbarwidget.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSceneDragDropEvent>
#include <QLineF>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTextDocument>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

namespace {
// A one-pixel GIF, written out byte for byte.
const QByteArray kTinyGif = QByteArray::fromHex(
        "47494638396101000100800000000000ffffff21f90401000000002c000000000100010000020244"
        "01003b");
// Set only for the child process that desktopSnapshotOnX11() starts; its presence counts, not its
// value.
const QString kX11Variable = QStringLiteral("TAVRIN_INSERT_X11");
// Umlaut, sharp s, dash, Japanese and a line break: text read in the wrong encoding cannot come
// out equal to this.
const QString kNotes = QStringLiteral("Grüße – 日本\nzweite Zeile");

// An online source whose downloads copy a local file or fail, a moment after they start.
class CopySource : public RemoteResourceManager
{
public:
    CopySource(const QString &id, const QString &folder)
        : RemoteResourceManager(id, folder)
    {
    }
    // Returns at once, so the board has time to show its progress or cancel before the outcome
    // arrives 50 ms later.
    void downloadFile(const QString &itemId, const QString &, int) override
    {
        // With this object as the timer's context, the call is dropped if the source is destroyed
        // before it is due.
        QTimer::singleShot(50, this, [this, itemId]() {
            // Read when the timer fires, not when the download starts.
            if (fail) {
                emit downloadFailed();
                return;
            }
            emit downloadProgressPercent(100.0);
            const QString target = localFileFor(itemId);
            // QFile::copy() refuses to overwrite, so a file from an earlier download has to go
            // first.
            QFile::remove(target);
            const bool ok = QFile::copy(sourceFile, target);
            emit downloadComplete(target, ok);
        });
    }
    // Only the id is noted and the timer runs on. A cancelled download therefore still reports
    // completion, which lets the tests check that the board ignores it.
    void cancelDownload(const QString &itemId) override { cancelled.append(itemId); }
    QString sourceFile;
    bool fail = false;
    QStringList cancelled;
};

// True only if the file opened and took every byte; an existing file is replaced.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Files, drops and results of tool windows that become page objects.
class TestInsertFiles : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void swfBecomesALinkedPlaceholder();
    void drops_data();
    void drops();
    void droppedPictureIsPublishedOnceLoaded();
    void droppedHtmlKeepsNoOutsideReferences();
    void boardDocumentIsHandedOn();
    void mediaDrops_data();
    void mediaDrops();
    void copyOfPlayingVideoWaits();
    void videosStopWhenCutOrLeft();
    void pictureRowsWrap();
    void plotterPictureIsCentred();
    void officePagesBecomePages();
    void officePagesSpendTheImportsBudget_data();
    void officePagesSpendTheImportsBudget();
    void textLinkAndScreenshot();
    void resultsLandInTheShownArea_data();
    void resultsLandInTheShownArea();
    void resourceDownload_data();
    void resourceDownload();
    void secondResourceDropCancelsTheFirst();
    void desktopSnapshotOnX11();
    void videoFrameMovesOnlyOnce();

private:
    QString file(const QString &name) const { return m_files.filePath(name); }
    QString makeMedia(const QString &name, const QStringList &input);
    // A WebM test picture of that many seconds, or an empty path without ffmpeg.
    QString makeVideo(const QString &name, int seconds)
    {
        // Five small frames a second keep encoding quick: even the 60-second clip has only 300
        // frames.
        const QString source
                = QStringLiteral("testsrc=duration=%1:size=160x120:rate=5").arg(seconds);
        return makeMedia(name, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                source, QStringLiteral("-c:v"), QStringLiteral("libvpx")});
    }
    BObjectList newObjects(int before) const { return page()->objects().mid(before); }
    // Where the object's content lies on the page, without the outline's margin.
    QRectF boundsOf(BObject *object) const
    {
        QGraphicsItem *item = object->graphicsItem();
        // The bounds of a picture's item include more than the picture. Mapping contentRect()
        // gives the exact place, so a picture dropped at (30, 40) has its top left corner right
        // there.
        if (auto *picture = dynamic_cast<BImage *>(object))
            return item->mapRectToScene(picture->contentRect());
        return item->sceneBoundingRect();
    }
    QPointF topLeftOf(BObject *object) const { return boundsOf(object).topLeft(); }
    // QUndoStack::count() includes steps that were undone, so it does not fall after an undo.
    int undoSteps() const { return document()->undoStack()->count(); }

    // Holds sample files and generated media for the whole run and is deleted with the test
    // object.
    QTemporaryDir m_files;
    // True in the second process, which takes the snapshot instead of starting yet another
    // process.
    bool m_x11Child = false;
};

void TestInsertFiles::initTestCase()
{
    m_x11Child = qEnvironmentVariableIsSet(kX11Variable.toLatin1().constData());
    QVERIFY(m_files.isValid());
    buildBoard(QSize(1000, 600), QSize(1000, 600), true);
    window->show();
    // Later checks ask whether widgets are visible and click on one, which needs a window that is
    // really shown.
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));

    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(file(QStringLiteral("photo.png"))));
    QVERIFY(writeFile(file(QStringLiteral("anim.gif")), kTinyGif));
    // The signature is that of a GIF but no picture follows, so the file passes for a picture
    // until it is decoded.
    QVERIFY(writeFile(file(QStringLiteral("broken.gif")),
                      QByteArrayLiteral("GIF89a not a picture")));
    QVERIFY(writeFile(file(QStringLiteral("notes.txt")), kNotes.toUtf8()));
    // UTF-16 announced by its byte-order mark.
    QByteArray wide("\xff\xfe", 2);
    // utf16() gives the units in the machine's own byte order, which fits the mark FF FE on a
    // little-endian machine. Each unit takes two bytes, hence the doubled size.
    wide.append(reinterpret_cast<const char *>(kNotes.utf16()), kNotes.size() * 2);
    QVERIFY(writeFile(file(QStringLiteral("wide.txt")), wide));
    // The image names a local file outside the page; droppedHtmlKeepsNoOutsideReferences() checks
    // that no trace of it survives.
    QVERIFY(writeFile(file(QStringLiteral("page.htm")),
                      QByteArrayLiteral("<p>Hallo <b>Welt</b></p><img src=\"/etc/hostname\">")));
    // Ten bytes more than 4 MiB, 4194314 in all, to land just past a limit of that size.
    QVERIFY(writeFile(file(QStringLiteral("huge.html")), QByteArray(4 * 1024 * 1024 + 10, 'a')));
    QVERIFY(writeFile(file(QStringLiteral("notes.xyz")), QByteArrayLiteral("x")));
    // The extension is in capitals so that recognising the file by its name has to ignore case.
    QVERIFY(writeFile(file(QStringLiteral("clip.SWF")), QByteArrayLiteral("FWS")));
    // The content is no real document. That is enough, as the board only passes on the path.
    QVERIFY(writeFile(file(QStringLiteral("lesson.tavrin")), QByteArrayLiteral("x")));
}

void TestInsertFiles::init()
{
    openDocument(QRectF(0, 0, 1000, 600));
    // The current tool is shared by the whole process and would otherwise carry over from the test
    // before.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestInsertFiles::cleanup()
{
    closeDocument();
}

// A file made by an earlier test is used again. The result is empty when ffmpeg is not found,
// fails or needs more than 60 seconds, and callers then skip.
QString TestInsertFiles::makeMedia(const QString &name, const QStringList &input)
{
    const QString path = file(name);
    if (QFile::exists(path))
        return path;
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return QString();
    QProcess ffmpeg;
    // -nostdin keeps ffmpeg from reading the terminal, and -y from asking before it overwrites.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                             QStringLiteral("error"), QStringLiteral("-y")}
                         + input + QStringList{path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QString();
    return path;
}

void TestInsertFiles::swfBecomesALinkedPlaceholder()
{
    const QString clip = file(QStringLiteral("clip.SWF"));
    controller->addFileItem(clip);
    QCOMPARE(page()->objects().size(), 1);
    BObject *placeholder = page()->objects().first();
    QVERIFY(dynamic_cast<BImage *>(placeholder));
    QCOMPARE(placeholder->hyperlink(), QUrl::fromUserInput(clip).toString());
    const QPointF centre = placeholder->graphicsItem()->sceneBoundingRect().center();
    // The board is 1000 x 600, so its middle is (500, 300); one point of rounding is allowed on
    // each axis.
    QVERIFY2(qAbs(centre.x() - 500) <= 1 && qAbs(centre.y() - 300) <= 1,
             qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{placeholder});

    // A dropped clip goes the same way, centred on the drop point.
    QFile::copy(clip, file(QStringLiteral("clip.swf")));
    // No object is returned although one is placed, so it is fetched from the page instead.
    QVERIFY(!controller->addDropItem(
            QPointF(200, 150), QUrl::fromLocalFile(file(QStringLiteral("clip.swf"))).toString()));
    QCOMPARE(page()->objects().size(), 2);
    BObject *dropped = page()->objects().last();
    QCOMPARE(dropped->graphicsItem()->sceneBoundingRect().center(), QPointF(200, 150));
    QCOMPARE(dropped->hyperlink(),
             QUrl::fromUserInput(file(QStringLiteral("clip.swf"))).toString());
}

// A type of -1 means that nothing may be placed. An empty logLine means that the log is not
// checked.
void TestInsertFiles::drops_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("animated picture") << "anim.gif" << int(ToolSelection::T_VIDEO_GIF) << "";
    QTest::newRow("picture that does not decode")
            << "broken.gif" << -1 << "Error durring creation or Item not implemented:";
    // No file of this name is written, so the row covers a drop whose target does not exist.
    QTest::newRow("missing picture")
            << "gone.png" << -1 << "Error durring creation or Item not implemented:";
    QTest::newRow("plain text") << "notes.txt" << int(ToolSelection::T_TEXT) << "";
    QTest::newRow("plain text with byte-order mark")
            << "wide.txt" << int(ToolSelection::T_TEXT) << "";
    QTest::newRow("web page") << "page.htm" << int(ToolSelection::T_TEXT) << "";
    QTest::newRow("web page too large") << "huge.html" << -1 << "Dropped HTML file too large:";
    QTest::newRow("unknown kind") << "notes.xyz" << -1 << "Unsupported file type.";
    QTest::newRow("office document") << "lesson.docx" << -1 << "Document format";
}

void TestInsertFiles::drops()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, logLine);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    // Capturing starts before the drop, since the message is logged while addDropItem() runs.
    LogCapture log;
    // As under the C locale of a build machine: the locale's encoding is not UTF-8.
    QTextCodec *localeCodec = QTextCodec::codecForLocale();
    // With ISO-8859-1 as the locale's codec, a file read by the locale would turn each UTF-8 byte
    // into a character of its own, and the comparison with kNotes would fail.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    BObject *object
            = controller->addDropItem(QPointF(120, 80), QUrl::fromLocalFile(file(name)).toString());
    // Put back before the first check: a failed check returns at once and would leave the wrong
    // codec to the tests that follow.
    QTextCodec::setCodecForLocale(localeCodec);
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(log.lines.join(QLatin1Char('\n'))));
    if (type < 0) {
        QVERIFY(!object);
        QVERIFY(page()->objects().isEmpty());
        // A refused drop must leave no trace, neither on the page nor for others who follow the
        // document.
        QCOMPARE(published.count(), 0);
        return;
    }
    QVERIFY(object);
    QCOMPARE(page()->objects(), BObjectList{object});
    QCOMPARE(int(object->objectType()), type);
    QCOMPARE(topLeftOf(object), QPointF(120, 80));
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{object});
    // Objects that are complete when made are published at once, as one undo step.
    QCOMPARE(published.count(), 1);
    QCOMPARE(undoSteps(), 1);
    if (name.endsWith(QLatin1String(".txt")))
        QCOMPARE(dynamic_cast<BText *>(object)->plainText(), kNotes);
}

// A picture is on the page as soon as it is dropped, but it is published and made undoable only
// when its pixels are there. Publishing earlier would announce an object without its final size.
void TestInsertFiles::droppedPictureIsPublishedOnceLoaded()
{
    QSignalSpy published(controller, &ViewController::documentUpdate);
    BObject *object = controller->addDropItem(
            QPointF(30, 40), QUrl::fromLocalFile(file(QStringLiteral("photo.png"))).toString());
    auto *picture = dynamic_cast<BImage *>(object);
    QVERIFY(picture);
    QCOMPARE(page()->objects().size(), 1);
    // Checked before the event loop runs again, so the picture cannot have been reported as loaded
    // yet.
    QCOMPARE(published.count(), 0);
    QCOMPARE(undoSteps(), 0);
    // Runs the event loop until the load has finished and the one update has been sent.
    QTRY_COMPARE(published.count(), 1);
    QCOMPARE(undoSteps(), 1);
    QCOMPARE(picture->pixmap().size(), QSize(60, 40));
    QCOMPARE(topLeftOf(picture), QPointF(30, 40));

    // The one undo step takes the whole picture back.
    document()->undoStack()->undo();
    QVERIFY(page()->objects().isEmpty());
}

void TestInsertFiles::droppedHtmlKeepsNoOutsideReferences()
{
    auto *text = dynamic_cast<BText *>(controller->addDropItem(
            QPointF(0, 0), QUrl::fromLocalFile(file(QStringLiteral("page.htm"))).toString()));
    QVERIFY(text);
    QCOMPARE(text->plainText().trimmed(), QStringLiteral("Hallo Welt"));
    const QString html = text->document()->toHtml();
    // toHtml() writes bold as a font-weight style, so this shows that harmless formatting is kept
    // while the image is dropped.
    QVERIFY(html.contains(QStringLiteral("font-weight")));
    QVERIFY(!html.contains(QStringLiteral("hostname")));
    QVERIFY(!html.contains(QStringLiteral("<img")));
}

// A dropped board document is not turned into an object. The controller asks for it to be inserted
// through a signal of Settings, and the page stays empty.
void TestInsertFiles::boardDocumentIsHandedOn()
{
    QSignalSpy inserted(Settings::instance(), &Settings::insertFile);
    const QString lesson = file(QStringLiteral("lesson.tavrin"));
    QVERIFY(!controller->addDropItem(QPointF(5, 5), QUrl::fromLocalFile(lesson).toString()));
    QCOMPARE(inserted.count(), 1);
    // The signal carries the plain local path, although the drop was given as a URL.
    QCOMPARE(inserted.first(), (QVariantList{lesson, false, true}));
    QVERIFY(page()->objects().isEmpty());
}

void TestInsertFiles::mediaDrops_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("sound") << "song.ogg" << int(ToolSelection::T_AUDIO_VLC);
    QTest::newRow("video") << "clip.webm" << int(ToolSelection::T_VIDEO_VLC);
    // This file is never made. Its path is still not empty, so mediaDrops() does not skip the row
    // but goes on to the failed drop.
    QTest::newRow("media that cannot be opened") << "absent.ogg" << -1;
}

void TestInsertFiles::mediaDrops()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    // Only the two rows with real media replace this path by the result of ffmpeg, which can be
    // empty.
    QString path = file(name);
    if (name == QLatin1String("song.ogg"))
        path = makeMedia(name, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("sine=frequency=440:duration=1"),
                                QStringLiteral("-c:a"), QStringLiteral("libvorbis")});
    else if (name == QLatin1String("clip.webm"))
        path = makeVideo(name, 1);
    if (path.isEmpty())
        QSKIP("ffmpeg cannot make the media file here");

    LogCapture log;
    BObject *object
            = controller->addDropItem(QPointF(50, 60), QUrl::fromLocalFile(path).toString());
    if (type < 0) {
        QVERIFY(!object);
        QVERIFY(page()->objects().isEmpty());
        QVERIFY(log.contains(QStringLiteral("Error durring creation or Item not implemented:")));
        return;
    }
    auto *media = dynamic_cast<BMultimedia *>(object);
    QVERIFY(media);
    QCOMPARE(int(media->objectType()), type);
    QVERIFY(media->autoplay());
    QCOMPARE(page()->objects(), BObjectList{object});
    QCOMPARE(media->mediaUrl().isEmpty(), false);
    // Like the complete objects in drops(), a medium is undoable as soon as it has been dropped.
    QCOMPARE(undoSteps(), 1);
}

// A dropped video starts by itself, but its clone must not: a copy would otherwise play along with
// the original. It keeps the same source file.
void TestInsertFiles::copyOfPlayingVideoWaits()
{
    const QString path = makeVideo(QStringLiteral("clip.webm"), 1);
    if (path.isEmpty())
        QSKIP("ffmpeg cannot make the media file here");
    auto *video = dynamic_cast<BMultimedia *>(
            controller->addDropItem(QPointF(0, 0), QUrl::fromLocalFile(path).toString()));
    QVERIFY(video && video->autoplay());
    // The clone is not put on a page, so the pointer held here owns and deletes it.
    std::unique_ptr<BObject> copy(video->clone());
    auto *copiedVideo = dynamic_cast<BMultimedia *>(copy.get());
    QVERIFY(copiedVideo);
    QVERIFY(!copiedVideo->autoplay());
    QCOMPARE(copiedVideo->sourcePath(), video->sourcePath());
}

void TestInsertFiles::videosStopWhenCutOrLeft()
{
    const QString path = makeVideo(QStringLiteral("long.webm"), 60);
    if (path.isEmpty())
        QSKIP("ffmpeg cannot make the media file here");
    const QString url = QUrl::fromLocalFile(path).toString();
    // A minute long, so that only the board can have stopped it within the wait below.

    // A cut video goes to the clipboard stopped.
    auto *cut = dynamic_cast<BMultimedia *>(controller->addDropItem(QPointF(0, 0), url));
    QVERIFY(cut);
    // The video has to be seen playing first, or the check that it stopped would hold for one that
    // never started.
    QTRY_VERIFY(cut->isPlaying());
    // itemCut() works on the selection, so it is narrowed to this one video.
    controller->selection()->removeSelectedItems();
    controller->selection()->addObject(cut, false);
    controller->itemCut();
    // The video has left the page but still exists, so its playing state can be asked for below.
    QVERIFY(!page()->objects().contains(cut));
    QTRY_VERIFY_WITH_TIMEOUT(!cut->isPlaying(), kConditionDeadlineMs);

    // Leaving the page stops the videos on it.
    auto *left = dynamic_cast<BMultimedia *>(controller->addDropItem(QPointF(0, 0), url));
    QVERIFY(left);
    QTRY_VERIFY(left->isPlaying());
    BPage *second = document()->addPage(QString(), QStringLiteral("Default"));
    // Showing another page is what has to stop the video; nothing is done to the video itself.
    controller->setPage(second);
    QTRY_VERIFY_WITH_TIMEOUT(!left->isPlaying(), kConditionDeadlineMs);
}

// Five pictures of 400 x 100 are laid out in rows on a page 1000 wide. A third in a row would
// start at 880 and end at 1280, so each row holds two.
void TestInsertFiles::pictureRowsWrap()
{
    Settings::instance()->classicMode = false;
    QList<QImage> screens;
    for (int i = 0; i < 5; ++i) {
        QImage screen(400, 100, QImage::Format_RGB32);
        // The red part runs from 0 to 160 in steps of 40, which gives each picture a colour of its
        // own.
        screen.fill(QColor(40 * i, 80, 120));
        screens.append(screen);
    }
    controller->inserScreeens(screens);
    const BObjectList pictures = page()->objects();
    QCOMPARE(pictures.size(), 5);
    // The rows keep their layout wherever the block lands.
    const QPointF origin = topLeftOf(pictures.at(0));
    // Offsets from the first picture: 440 across is the width of 400 plus a gap of 40, and 110
    // down is the height of 100 plus a gap of 10.
    const QList<QPointF> expected{QPointF(0, 0), QPointF(440, 0), QPointF(0, 110),
                                  QPointF(440, 110), QPointF(0, 220)};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(topLeftOf(pictures.at(i)), origin + expected.at(i));
    QVERIFY(controller->selection()->selectedObjects().isEmpty());
}

void TestInsertFiles::plotterPictureIsCentred()
{
    QPixmap plot(600, 300);
    plot.fill(Qt::yellow);
    controller->createImage(plot);
    QCOMPARE(page()->objects().size(), 1);
    const QRectF bounds = boundsOf(page()->objects().first());
    // The 600 x 300 plot is placed at half its size and centred on the 1000 x 600 board.
    QCOMPARE(bounds.size(), QSizeF(300, 150));
    QCOMPARE(bounds.center(), QPointF(500, 300));

    LogCapture log;
    // A null pixmap is only logged, and the page keeps the one picture it had.
    QPixmap none;
    controller->createImage(none);
    QVERIFY(log.contains(QStringLiteral("item null")));
    QCOMPARE(page()->objects().size(), 1);
}

// Four rendered files are imported, the second of them damaged. The other three each become a page
// with one picture, and the damaged one is reported by its number in the document.
void TestInsertFiles::officePagesBecomePages()
{
    const int pagesBefore = document()->pageCount();
    // Rendered pages as the import hands them on; the second does not read.
    QTemporaryDir rendered;
    QStringList files;
    for (int i = 0; i < 4; ++i) {
        const QString path = rendered.filePath(QStringLiteral("-%1.png").arg(i + 1));
        // The bytes begin much like a PNG but hold no picture, so the name and the first look
        // promise more than decoding can deliver.
        if (i == 1) {
            QVERIFY(writeFile(path, QByteArrayLiteral("\x89PNG damaged")));
        } else {
            QImage picture(200, 280, QImage::Format_RGB32);
            // The green part is 0, 120 and 180 for the readable files, so every picture can be
            // traced back to its file.
            picture.fill(QColor(10, 60 * i, 30));
            QVERIFY(picture.save(path));
        }
        files.append(path);
    }
    // Read before the import, because afterwards another page is shown.
    const QPointF origin = view->mapToScene(QPoint(0, 0));
    QSignalSpy messages(controller, &ViewController::userMessage);
    controller->importedOfficePages(files);

    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             QStringLiteral("Page 2 of the imported document cannot be read and was left out."));
    QCOMPARE(document()->pageCount(), pagesBefore + 3);
    QVERIFY(documents->isDocumentModified());
    // The canonical path resolves links, so the comparison below holds when the temporary folder
    // is reached through one. It is empty if the folder does not exist, hence the next check.
    const QString mediaFolder = QFileInfo(document()->mediaFolder()).canonicalFilePath();
    QVERIFY(!mediaFolder.isEmpty());
    // Positions of the files that can be read. The second new page comes from file 2, so its green
    // is 60 * 2 = 120.
    const QList<int> colours{0, 2, 3};
    for (int n = 0; n < 3; ++n) {
        BPage *added = document()->pages().at(pagesBefore + n);
        QCOMPARE(added->pageGroup(), QStringLiteral("Default"));
        QCOMPARE(added->objects().size(), 1);
        auto *picture = dynamic_cast<BImage *>(added->objects().first());
        QVERIFY(picture);
        // Kept as a file of the document's own, decoded only when asked for.
        QVERIFY(picture->isKeptAsFile());
        QCOMPARE(QFileInfo(picture->sourcePath()).canonicalPath(), mediaFolder);
        QCOMPARE(picture->pixmap().toImage().pixelColor(5, 5), QColor(10, 60 * colours.at(n), 30));
        QCOMPARE(topLeftOf(picture), origin);
    }
    // The rendered file is no longer in its first place, as the document now has a picture file of
    // its own.
    QVERIFY(!QFile::exists(files.at(0)));
    QCOMPARE(document()->currentPage(), document()->pages().last());

    // Without a document there is nowhere to put them.
    controller->setDocumentManager(nullptr);
    LogCapture log;
    controller->importedOfficePages(files);
    QVERIFY(log.contains(QStringLiteral("Page list manager is NULL!")));
    // The controller is shared by all tests and would be left without documents otherwise.
    controller->setDocumentManager(documents.get());
}

void TestInsertFiles::officePagesSpendTheImportsBudget_data()
{
    QTest::addColumn<int>("part");
    QTest::newRow("pages past the objects of a lesson") << int(DocumentBudget::Objects);
    QTest::newRow("pages past the bytes a lesson unpacks") << int(DocumentBudget::UnpackedBytes);
}

// Rendered pages are objects of the lesson and bytes on its disk: past what a lesson from
// elsewhere may hold, the rest is left out, once told, and left for the import to remove.
void TestInsertFiles::officePagesSpendTheImportsBudget()
{
    QFETCH(int, part);
    const int pagesBefore = document()->pageCount();
    QTemporaryDir rendered;
    QStringList files;
    qint64 bytes = 0;
    for (int i = 0; i < 5; ++i) {
        const QString path = rendered.filePath(QStringLiteral("-%1.png").arg(i + 1));
        QImage picture(120, 160, QImage::Format_RGB32);
        picture.fill(QColor(20 * i, 90, 40));
        QVERIFY(picture.save(path));
        // Adds up the first two files, the ones that are meant to fit.
        if (i < 2)
            bytes += QFileInfo(path).size();
        files.append(path);
    }
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    // Either bound lets exactly two pages through: two objects, or the bytes of two files plus
    // half of the third. The other limits stay as they are for a lesson, so only the chosen one is
    // reached.
    if (part == DocumentBudget::Objects)
        bounds.objectsPerDocument = 2;
    else
        bounds.unpackedBytes = bytes + QFileInfo(files.at(2)).size() / 2;
    QSignalSpy messages(controller, &ViewController::userMessage);
    {
        // The budget applies while this Scope lives; the braces end it before the checks and the
        // next test.
        const DocumentBudget::Scope import(std::make_shared<DocumentBudget>(bounds));
        controller->importedOfficePages(files);
    }
    QCOMPARE(document()->pageCount(), pagesBefore + 2);
    // A second budget with the same part noted words the expected message, so the text is not
    // repeated here and follows the bounds.
    DocumentBudget expected(bounds);
    expected.noteLeftOut(DocumentBudget::Part(part));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(),
             expected.leftOutMessage(QStringLiteral("The imported document")));
    // The two files taken in are gone from the folder, and the three left out are still there.
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(QFile::exists(files.at(i)), i >= 2);
}

// A screenshot, a text and a link are added one after the other to the same view. Each has to find
// a free place inside the shown area, and the text must not disturb the selection.
void TestInsertFiles::textLinkAndScreenshot()
{
    Settings *settings = Settings::instance();
    // Font, size and colour are unusual on purpose, so that the text cannot match them by default.
    settings->defaultFont = QFont(QStringLiteral("Liberation Serif"), 31);
    settings->textColor = QColor(200, 10, 10);

    // Only the size of this image matters. Half of 120 x 90 is the (60, 45) by which its corner
    // lies off the middle.
    controller->addScreenshot(QImage(QSize(120, 90), QImage::Format_RGB32));
    BObject *screenshot = page()->objects().last();
    // A picture that names no place of the screen lands centred in the view.
    QCOMPARE(topLeftOf(screenshot),
             view->mapToScene(view->viewport()->rect().center()) - QPointF(60, 45));
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{screenshot});

    controller->addTextItem(QStringLiteral("<p>Ergebnis: 42</p>"));
    auto *text = dynamic_cast<BText *>(page()->objects().last());
    QVERIFY(text);
    QCOMPARE(text->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(text->font().pointSize(), 31);
    QCOMPARE(text->defaultTextColor(), QColor(200, 10, 10));
    QCOMPARE(text->plainText().trimmed(), QStringLiteral("Ergebnis: 42"));
    // The picture stands where the text would be centred: the text goes beside it, in view.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    const QRectF textBounds = text->sceneBoundingRect();
    QVERIFY(!textBounds.intersects(screenshot->graphicsItem()->sceneBoundingRect()));
    QVERIFY(shown.contains(textBounds));
    // The text leaves the selection as it was.
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{screenshot});

    controller->addWebPageObjectLink(QStringLiteral("https://example.org"));
    BObject *link = page()->objects().last();
    // The address is stored behind a leading i, so a comparison with the plain address would fail.
    QCOMPARE(link->hyperlink(), QStringLiteral("ihttps://example.org"));
    // Clear of both.
    QVERIFY(!boundsOf(link).intersects(textBounds));
    QVERIFY(!boundsOf(link).intersects(screenshot->graphicsItem()->sceneBoundingRect()));
    QVERIFY(shown.contains(boundsOf(link)));
    QCOMPARE(page()->objects().size(), 3);
}

void TestInsertFiles::resultsLandInTheShownArea_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("zoom");
    // Four kinds at two zooms give eight rows.
    for (const char *kind : {"text", "link", "plotter", "file"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 at zoom 2, scrolled").arg(kind)))
                << QString::fromLatin1(kind) << 2.0;
        QTest::newRow(qPrintable(QStringLiteral("%1 at zoom 1").arg(kind)))
                << QString::fromLatin1(kind) << 1.0;
    }
}

void TestInsertFiles::resultsLandInTheShownArea()
{
    QFETCH(QString, kind);
    QFETCH(double, zoom);
    // A point in viewport pixels. It is turned into page points only after zoom and scroll are
    // set.
    const QPointF middle(view->viewport()->rect().center());
    if (zoom != 1.0) {
        // Zoom has to come first: at zoom 2 the middle is only middle / 2 page points from the
        // corner. With a middle of (499, 299), the corner goes to (950.5, 750.5).
        view->setZoom(zoom, false);
        // Page (1200, 900) in the middle of the board.
        view->moveViewportTo(QPointF(1200, 900) - middle / zoom);
        // Wherever the view lets the page go, its middle is no longer the view's middle pixel.
        QVERIFY(QLineF(view->mapToScene(middle.toPoint()), middle).length() > 100);
    }
    // Unzoomed and unscrolled, view pixels are page points.
    const QPointF centre = zoom == 1.0 ? middle : view->mapToScene(middle.toPoint());
    const int before = page()->objects().size();
    if (kind == QLatin1String("text")) {
        controller->addTextItem(QStringLiteral("<p>42</p>"));
    } else if (kind == QLatin1String("link")) {
        controller->addWebPageObjectLink(QStringLiteral("https://example.org"));
    } else if (kind == QLatin1String("plotter")) {
        QPixmap plot(600, 300);
        plot.fill(Qt::yellow);
        controller->createImage(plot);
    } else {
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        // Replaces the 60 x 40 photo.png of initTestCase() by a 40 x 30 one.
        // droppedPictureIsPublishedOnceLoaded() expects the larger one and has to keep its place
        // before this test.
        QVERIFY(photo.save(file(QStringLiteral("photo.png"))));
        controller->addFileItem(file(QStringLiteral("photo.png")));
    }
    // Waits, so that a kind which is placed a moment after the call passes as well.
    QTRY_COMPARE(page()->objects().size(), before + 1);
    BObject *placed = page()->objects().last();
    // The item centres on the view's middle, half a pixel from the middle pixel.
    QTRY_VERIFY2(QLineF(boundsOf(placed).center(), centre).length() <= 1.5,
                 qPrintable(QStringLiteral("%1,%2 %3,%4")
                                    .arg(boundsOf(placed).center().x())
                                    .arg(boundsOf(placed).center().y())
                                    .arg(centre.x())
                                    .arg(centre.y())));
    // The view outlives the document, so zoom and scroll are taken back for the next test.
    view->resetView();
}

void TestInsertFiles::resourceDownload_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("completed") << false << false;
    QTest::newRow("failed") << true << false;
    QTest::newRow("cancelled") << false << true;
}

// A resource is dropped on the page and its download completes, fails or is cancelled. In every
// case the progress display has to disappear, and only a completed download may leave an object.
void TestInsertFiles::resourceDownload()
{
    QFETCH(bool, fail);
    QFETCH(bool, cancel);
    QTemporaryDir downloads;
    CopySource source(QStringLiteral("COPY"), downloads.path());
    source.sourceFile = file(QStringLiteral("anim.gif"));
    source.fail = fail;
    ResourceController::registerSource(ResourceController::SMART, [&source]() { return &source; });
    // Clears messages of earlier tests, so the error looked for below can only come from this
    // download.
    Notification::instance()->removeAll();

    QMimeData mimeData;
    // The source's id stands before the sign and the item's id after it; the cancelled list below
    // holds just item.gif.
    const QString item = QStringLiteral("COPY>item.gif");
    mimeData.setText(item);
    mimeData.setData(RemoteResourceManager::dropMimeType(), item.toUtf8());
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&mimeData);
    drop.setScenePos(QPointF(300, 200));
    // The drop is handled before this returns, so the progress display is already up while the
    // download is still waiting for its timer.
    QApplication::sendEvent(page(), &drop);

    // Counts the displays that are visible, not those that exist: a closed one can be hidden first
    // and deleted later.
    auto visibleProgress = [this]() {
        int shown = 0;
        for (ProgressBarWidget *progress : window->findChildren<ProgressBarWidget *>())
            shown += progress->isVisible() ? 1 : 0;
        return shown;
    };
    QCOMPARE(visibleProgress(), 1);
    if (cancel) {
        auto *button = window->findChild<QPushButton *>(QStringLiteral("buttonCancel"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(source.cancelled, QStringList{QStringLiteral("item.gif")});
        QCOMPARE(visibleProgress(), 0);
        // The download that ends anyway places nothing.
        QTest::qWait(150);
        // The wait of 150 ms is three times the delay of CopySource, so the late completion has
        // arrived by now.
        QVERIFY(page()->objects().isEmpty());
    }
    // Waits until the display is deleted, not just hidden, whatever way the download ended.
    QTRY_COMPARE(window->findChildren<ProgressBarWidget *>().size(), 0);

    if (fail) {
        QVERIFY(page()->objects().isEmpty());
        bool told = false;
        for (NotificationWidget *toast : Notification::instance()->notifications())
            told = told
                   || (toast->title() == QStringLiteral("Error")
                       && toast->message() == QStringLiteral("Downloading resource failed"));
        QVERIFY(told);
    } else if (!cancel) {
        QCOMPARE(page()->objects().size(), 1);
        // As with a dropped file, the point of the drop becomes the top left corner.
        QCOMPARE(topLeftOf(page()->objects().first()), QPointF(300, 200));
    }
    // Later signals of the source no longer reach the board.
    emit source.downloadComplete(file(QStringLiteral("anim.gif")), true);
    QCOMPARE(page()->objects().size(), fail || cancel ? 0 : 1);
}

// Two resources are dropped within one turn of the event loop, so the first download is still
// under way when the second starts. The second has to take its place.
void TestInsertFiles::secondResourceDropCancelsTheFirst()
{
    QTemporaryDir downloads;
    CopySource source(QStringLiteral("COPY"), downloads.path());
    source.sourceFile = file(QStringLiteral("anim.gif"));
    ResourceController::registerSource(ResourceController::SMART, [&source]() { return &source; });
    for (const QString &item :
         {QStringLiteral("COPY>first.gif"), QStringLiteral("COPY>second.gif")}) {
        QMimeData mimeData;
        mimeData.setText(item);
        mimeData.setData(RemoteResourceManager::dropMimeType(), item.toUtf8());
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(&mimeData);
        drop.setScenePos(QPointF(100, 100));
        QApplication::sendEvent(page(), &drop);
    }
    // The first download is stopped by its source, not left running unseen.
    QCOMPARE(source.cancelled, QStringList{QStringLiteral("first.gif")});
    QTRY_COMPARE(page()->objects().size(), 1);
    // Leaves time for the first download, which its source does not really stop, to report
    // completion; it must not add a second object.
    QTest::qWait(150);
    QCOMPARE(page()->objects().size(), 1);
}

// The first process starts a virtual screen and runs this one test again in a child, whose exit
// code decides the result. The child takes the branch below and does the checking.
void TestInsertFiles::desktopSnapshotOnX11()
{
    if (!m_x11Child) {
        // The picture of the desktop needs a real X server: this test runs again under Xvfb.
        if (!VirtualScreen::missingTools().isEmpty())
            QSKIP("Xvfb is not available");
        // Has to live until the child has finished, since the child draws on this screen.
        VirtualScreen screen;
        QVERIFY(screen.start(800, 600));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), screen.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(kX11Variable, QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // Errors and normal output are read together, so a failure in the child shows its full
        // report here.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("desktopSnapshotOnX11")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
        return;
    }
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    view->centerOn(QPointF(600, 400));
    // Read back from the view after scrolling, because the view may not be able to centre exactly
    // on the point asked for.
    const QPointF topLeft = view->mapToScene(QPoint(0, 0));
    controller->takeDesktopScreen();
    BImage *snapshot = nullptr;
    // The snapshot lies on the scene without being an object of the page, so it is searched among
    // the scene's items and told apart by that.
    for (QGraphicsItem *item : page()->items()) {
        auto *picture = dynamic_cast<BImage *>(item);
        if (picture && !page()->objects().contains(picture))
            snapshot = picture;
    }
    QVERIFY(snapshot);
    QVERIFY(snapshot->isVisible());
    QCOMPARE(snapshot->zValue(), 0.0);
    QCOMPARE(snapshot->pixmap().size(), QGuiApplication::primaryScreen()->geometry().size());
    QCOMPARE(topLeftOf(snapshot), topLeft);
}

void TestInsertFiles::videoFrameMovesOnlyOnce()
{
    const QString path = makeVideo(QStringLiteral("clip.webm"), 1);
    if (path.isEmpty())
        QSKIP("ffmpeg cannot make the media file here");
    auto *video = dynamic_cast<BMultimedia *>(
            controller->addDropItem(QPointF(100, 100), QUrl::fromLocalFile(path).toString()));
    QVERIFY(video);
    Selection *frame = controller->selection();
    // The drop selects the video, so the frame whose bounds are compared below is the one around
    // it.
    QCOMPARE(frame->selectedObjects(), BObjectList{video});
    // The first size report fits the frame to the video.
    emit video->requestRectUpdate();
    const QRectF fitted = frame->sceneBoundingRect();
    // Moves the video under the frame. Any further fit would now give other bounds, which makes an
    // unwanted one visible.
    video->moveBy(40, 30);
    // A later one leaves the frame where the first one put it.
    emit video->requestRectUpdate();
    QCOMPARE(frame->sceneBoundingRect(), fitted);
    // An explicit refit would have moved it.
    frame->updateContentRect();
    // Shows that the move did matter: without this, equal bounds above could also mean that a
    // refit changes nothing.
    QVERIFY(frame->sceneBoundingRect() != fitted);
}

TAVRIN_TEST_MAIN(TestInsertFiles)
#include "tst_insertfiles.moc"
