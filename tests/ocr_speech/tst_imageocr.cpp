/*
 * Tests text recognition from the bottom up: the worker that runs one job, the preview on which
 * areas are marked, the filters that turn a picture black and white, and the window that joins
 * them. Worker, preview and filters are called directly, and their results are ready when the call
 * returns. The window reads its areas in the background, so its tests start a run and wait until
 * the "ocrImage" button is enabled again. Pictures are drawn on the spot, and the engine's English
 * data must be installed. Several tests change settings, files or the locale that the whole
 * process shares.
 */
#include "base/limitedimagereader.h"
#include "common/filedialoganswer.h"
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/btext.h"
#include "ocr_speech/imageocr.h"
#include "ocr_speech/imageocrwidget.h"
#include "ocr_speech/imagepreview.h"
#include "ocr_speech/imagethreshold.h"
#include "ocr_speech/langlistprogressdelegate.h"
#include "ocr_speech/languageupdater.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customsliderwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <clocale>
#include <cstring>
#include <memory>

// Makes the list of boxes known to Qt's meta-type system, so that it can be carried in a QVariant
// or a queued signal; initTestCase() registers it at run time. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QVector<QRect>)

namespace {
// A white picture with black words in a large, plain font at the given places.
QImage wordsPicture(const QSize &size, const QVector<QPair<QPoint, QString>> &words)
{
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point is the left end of the baseline, not a top corner: at y 55 the 40-pixel letters
    // reach up to roughly y 25.
    for (const auto &word : words)
        painter.drawText(word.first, word.second);
    return picture;
}

// The two words leave a gap around x 220 to 240, so the areas used below, 0 to 219 and 240 to 519,
// take in one word each.
QImage helloPicture()
{
    return wordsPicture(QSize(520, 80), {{QPoint(20, 55), QStringLiteral("HELLO")},
                                         {QPoint(250, 55), QStringLiteral("WORLD 42")}});
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The event goes straight to the widget and is handled before the call returns, without a
    // window on the screen. "button" is what changed and "buttons" what is held afterwards, hence
    // no button for a move and none held for a release.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A drag on the preview from one widget point to another with the left button.
void drag(QWidget *widget, const QPoint &from, const QPoint &to)
{
    // With equal start and end points this is a click, and several tests use it that way.
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QString lastNotification()
{
    // Newer messages are at the end of the list; with no message showing, an empty string is
    // returned.
    const auto shown = Notification::instance()->notifications();
    return shown.isEmpty() ? QString() : shown.last()->message();
}

QRgb pixel(const QImage &image, int x, int y)
{
    // The alpha byte is masked off so that pixels can be compared with plain 0xRRGGBB values.
    return image.pixel(x, y) & 0xffffff;
}
} // namespace

class TestImageOcr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void workerRefusesIncompleteJobs_data();
    void workerRefusesIncompleteJobs();
    void workerReadsRegionsInOrder();
    void workerFindsLayoutBoxes();
    void workerReportsMissingLanguageData();

    void previewClampsAndOrdersNewAreas();
    void previewReappendsClickedAreaAndDeletes();
    void previewWordHighlight_data();
    void previewWordHighlight();
    void previewWheelZoomsOnlyWhenAsked();

    void thresholdFilters_data();
    void thresholdFilters();
    void adaptiveFilterTurnsFlatPicturesWhite();
    void windowFilterPreviewCancelAndApply();

    void windowListsLanguagesAndRemovesPartialDownloads();
    void ocrWithoutAreasAsksForOne();
    void windowRecognisesAreasAndInsertsThem();
    void abortKeepsTheRemainingAreas();
    void tooManyAbortedJobsHoldTheNextRun();
    void workerErrorsDropTheirAreaAndTheRunGoesOn();

    void languagesPageDownloadsALanguageToReadWith();
    void progressCellPaintsABar();
    void busyAnimationRunsWithTheJobAndTheLocaleStays();
    void openImageKeepsThePictureWhenAFileIsRefused_data();
    void openImageKeepsThePictureWhenAFileIsRefused();
    void openImageDecodesALargePictureSmaller();

private:
    QString m_settingsData;
};

void TestImageOcr::initTestCase()
{
    qRegisterMetaType<QVector<QRect>>();
    Notification::instance();
    // The engine is the plugin beside the program.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    // A failed check in initTestCase() makes Qt Test skip the remaining tests, so missing language
    // data gives this one message instead of many failures.
    QVERIFY2(QFile::exists(ImageOCR::defaultDataPath() + QStringLiteral("/eng.traineddata")),
             "the English language data of the OCR engine is needed");
}

// Worker.

void TestImageOcr::workerRefusesIncompleteJobs_data()
{
    // The rows also fix the order of the checks. "language before path" lacks language, path and
    // image, yet only the language is reported; "path before image" lacks the last two and reports
    // the path.
    QTest::addColumn<int>("jobType");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dataPath");
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QString>("error");
    const QString path = ImageOCR::defaultDataPath();
    const QString eng = QStringLiteral("eng");
    QTest::newRow("no job type") << 0 << eng << path << true << "Error: unknown job type";
    QTest::newRow("language before path")
            << 1 << QString() << QString() << false << "Error language is empty";
    QTest::newRow("path before image")
            << 2 << eng << QString() << false << "Error language path is empty";
    QTest::newRow("no image") << 1 << eng << path << false << "Error image is not set";
}

void TestImageOcr::workerRefusesIncompleteJobs()
{
    QFETCH(int, jobType);
    QFETCH(QString, language);
    QFETCH(QString, dataPath);
    QFETCH(bool, withImage);
    QFETCH(QString, error);
    // The worker is given a pointer to the picture, so the picture is declared first and outlives
    // it.
    const QImage picture = helloPicture();
    ImageOCR worker;
    worker.setJobType(jobType);
    worker.setLanguage(language);
    worker.setDataPath(dataPath);
    if (withImage)
        worker.setImage(&picture);
    QSignalSpy errors(&worker, &ImageOCR::error);
    QSignalSpy done(&worker, &ImageOCR::recognitionDone);
    QSignalSpy texts(&worker, &ImageOCR::recognized);
    // The signals arrive during this call, so the spies have to be connected before it and can be
    // read right after it.
    worker.startJob();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), error);
    QCOMPARE(done.count(), 0);
    QCOMPARE(texts.count(), 0);

    // Type 2 is set so that the reset has something to undo; 0 is the value the first row sees
    // refused as unknown.
    worker.setJobType(2);
    worker.resetJob();
    QCOMPARE(worker.jobType(), 0);
}

void TestImageOcr::workerReadsRegionsInOrder()
{
    const QImage picture = helloPicture();
    ImageOCR worker;
    worker.setImage(&picture);
    worker.setLanguage(QStringLiteral("eng"));
    worker.setDataPath(ImageOCR::defaultDataPath());
    worker.setJobType(ImageOCR::JOB_TEXT);
    worker.setHocrOutput(false);
    // The right-hand region is listed first on purpose: texts have to come in the order of this
    // list, not from left to right.
    worker.setRegions({QRect(240, 0, 280, 80), QRect(0, 0, 220, 80)});
    QStringList order;
    connect(&worker, &ImageOCR::recognitionDone, this, [&order] { order << "done"; });
    connect(&worker, &ImageOCR::recognized, this, [&order](const QString &text, int fontSize) {
        order << QStringLiteral("%1|%2").arg(text.simplified()).arg(fontSize);
    });
    worker.startJob();
    // "done" comes before the texts of the same job, so a receiver must not take it as the last
    // signal. Plain text carries no font size and reports -1. simplified() has removed the line
    // ends that the engine adds.
    QCOMPARE(order, (QStringList{"done", "WORLD 42|-1", "HELLO|-1"}));

    // hOCR output carries the words with their boxes; no regions gives only the end.
    worker.setHocrOutput(true);
    worker.setRegions({QRect(0, 0, 220, 80)});
    order.clear();
    QString hocr;
    // This adds a second receiver; the earlier one still appends to "order", which is why that
    // list is cleared before each run.
    connect(&worker, &ImageOCR::recognized, this, [&hocr](const QString &text) { hocr = text; });
    worker.startJob();
    QVERIFY2(hocr.contains(QLatin1String("HELLO")) && hocr.contains(QLatin1String("bbox")),
             qPrintable(hocr));
    // Without regions a text job is not an error: it finishes with no text at all.
    worker.setRegions({});
    order.clear();
    worker.startJob();
    QCOMPARE(order, QStringList{"done"});
}

void TestImageOcr::workerFindsLayoutBoxes()
{
    const QImage word = wordsPicture(QSize(240, 80), {{QPoint(30, 55), QStringLiteral("HELLO")}});
    QImage blank(200, 100, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ImageOCR worker;
    worker.setLanguage(QStringLiteral("eng"));
    worker.setDataPath(ImageOCR::defaultDataPath());
    worker.setJobType(ImageOCR::JOB_LAYOUT);
    worker.setLayoutLevel(3);
    QStringList order;
    QVector<QRect> boxes;
    connect(&worker, &ImageOCR::textBoxes, this, [&](const QVector<QRect> &found) {
        // The boxes are kept along with the order of the signals. In a layout job the result comes
        // before "done", the reverse of a text job.
        boxes = found;
        order << "boxes";
    });
    connect(&worker, &ImageOCR::recognitionDone, this, [&order] { order << "done"; });

    worker.setImage(&word);
    worker.startJob();
    QCOMPARE(order, (QStringList{"boxes", "done"}));
    QCOMPARE(boxes.size(), 1);
    // The word's ink lies roughly between x 30 and 160, y 25 and 55.
    QVERIFY2(boxes.first().intersects(QRect(30, 25, 130, 30)),
             qPrintable(QString::number(boxes.first().x())));
    QVERIFY(QRect(0, 0, 240, 80).contains(boxes.first()));

    // The same worker runs again with another picture. A blank one still sends its list of boxes,
    // empty, so a receiver can rely on the signal and old boxes are replaced.
    worker.setImage(&blank);
    order.clear();
    worker.startJob();
    QCOMPARE(order, (QStringList{"boxes", "done"}));
    QVERIFY(boxes.isEmpty());
}

void TestImageOcr::workerReportsMissingLanguageData()
{
    const QImage picture = helloPicture();
    // The folder is empty, so the job passes the checks for missing settings and fails later, when
    // the engine looks for its data. Such a failure sends an error and no "done", so whoever waits
    // for the end has to listen to both.
    QTemporaryDir empty;
    ImageOCR worker;
    worker.setImage(&picture);
    worker.setLanguage(QStringLiteral("xyz"));
    worker.setDataPath(empty.path());
    worker.setJobType(ImageOCR::JOB_TEXT);
    worker.setRegions({QRect(0, 0, 100, 50)});
    QSignalSpy errors(&worker, &ImageOCR::error);
    QSignalSpy done(&worker, &ImageOCR::recognitionDone);
    LogCapture log;
    worker.startJob();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
             QStringLiteral("Could not initialize recognition engine"));
    QCOMPARE(done.count(), 0);
    QVERIFY(log.contains(QStringLiteral("Could not initialize tesseract for lang:")));
}

// Preview.

void TestImageOcr::previewClampsAndOrdersNewAreas()
{
    ImagePreview preview;
    // The last column of this picture is 99 and the last row 79, the values at which a drag to
    // (150, 120) has to stop.
    QPixmap picture(100, 80);
    picture.fill(Qt::white);
    preview.setPixmap(picture);
    preview.setMarkAreaText();
    // Past the right and bottom borders: ends on the last column and row.
    drag(&preview, QPoint(10, 10), QPoint(150, 120));
    preview.setMarkAreaImage();
    // Right to left past the left border: ordered after clamping, so the left edge stays out.
    drag(&preview, QPoint(50, 20), QPoint(-10, 40));

    const QVector<ImagePreview::MarkArea> areas = preview.markAreas();
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas[0].type, ImagePreview::DT_TEXT);
    // A QRect made from two points includes both of them, so this area is 90 by 70 pixels.
    QCOMPARE(areas[0].rect, QRect(QPoint(10, 10), QPoint(99, 79)));
    QCOMPARE(areas[1].type, ImagePreview::DT_IMAGE);
    QCOMPARE(areas[1].rect, QRect(QPoint(-10, 20), QPoint(50, 40)));

    // At zoom 2 widget points halve.
    preview.setScale(2.0);
    preview.setMarkAreaText();
    drag(&preview, QPoint(20, 20), QPoint(60, 40));
    QCOMPARE(preview.markAreas().last().rect, QRect(QPoint(10, 10), QPoint(30, 20)));

    LogCapture log;
    // The corners are given the wrong way round, which makes the rectangle invalid. It is logged
    // and left out, not put in order as a drag would be, so the count stays at 3.
    preview.addTextRect(QRect(QPoint(30, 30), QPoint(10, 10)));
    QCOMPARE(preview.markAreas().size(), 3);
    QVERIFY(log.contains(QStringLiteral("ImagePreview: error added invalid text rect")));

    // Setting a picture, even the same one, starts afresh: the areas go and the zoom returns to 1.
    preview.setPixmap(picture);
    QVERIFY(preview.markAreas().isEmpty());
    QCOMPARE(preview.scale(), 1.0);
}

void TestImageOcr::previewReappendsClickedAreaAndDeletes()
{
    ImagePreview preview;
    QPixmap picture(200, 100);
    picture.fill(Qt::white);
    preview.setPixmap(picture);
    // The three areas do not overlap, so a click falls on one at most and the order of the list
    // tells which was touched last.
    preview.addTextRect(QRect(0, 0, 50, 50));
    preview.addTextRect(QRect(100, 0, 50, 50));
    preview.addTextRect(QRect(100, 60, 50, 30));

    preview.setMarkAreaSelect();
    // Outside every area: nothing changes.
    drag(&preview, QPoint(70, 80), QPoint(70, 80));
    QCOMPARE(preview.areaRects(),
             (QVector<QRect>{QRect(0, 0, 50, 50), QRect(100, 0, 50, 50), QRect(100, 60, 50, 30)}));
    // A click inside the first one puts it, unchanged, at the end.
    drag(&preview, QPoint(25, 25), QPoint(25, 25));
    QCOMPARE(preview.areaRects(),
             (QVector<QRect>{QRect(100, 0, 50, 50), QRect(100, 60, 50, 30), QRect(0, 0, 50, 50)}));
    // Dragging the centre moves it; dragging a corner resizes it.
    drag(&preview, QPoint(25, 25), QPoint(35, 30));
    // The press at (25, 25) is the centre of the 50 by 50 area, and the drag goes 10 right and 5
    // down, so the size stays and the corner moves from (0, 0) to (10, 5).
    QCOMPARE(preview.areaRects().last(), QRect(10, 5, 50, 50));
    drag(&preview, QPoint(148, 88), QPoint(140, 99));
    // The corner of this area was (149, 89). The press at (148, 88) is close enough to take hold
    // of it, and the corner then goes to the release point (140, 99) while the opposite one stays.
    QCOMPARE(preview.areaRects().last(), QRect(QPoint(100, 60), QPoint(140, 99)));

    preview.setMarkAreaDelete();
    // The point (120, 20) lies in the area at (100, 0) and in no other, so the remaining two keep
    // their order.
    drag(&preview, QPoint(120, 20), QPoint(120, 20));
    QCOMPARE(preview.areaRects(),
             (QVector<QRect>{QRect(10, 5, 50, 50), QRect(QPoint(100, 60), QPoint(140, 99))}));
    preview.clearRects();
    QVERIFY(preview.markAreas().isEmpty());
}

void TestImageOcr::previewWordHighlight_data()
{
    // The first two rows are well-formed word titles, with and without the part after the
    // semicolon. The others lack a number, the text or the leading "bbox", and give an empty
    // rectangle.
    QTest::addColumn<QString>("coords");
    QTest::addColumn<QRect>("highlight");
    QTest::newRow("word box") << "bbox 10 20 110 45; x_wconf 96"
                              << QRect(QPoint(10, 20), QPoint(110, 45));
    QTest::newRow("no confidence") << "bbox 1 2 3 4" << QRect(QPoint(1, 2), QPoint(3, 4));
    QTest::newRow("three numbers") << "bbox 10 20 110; x_wconf 96" << QRect();
    QTest::newRow("empty") << "" << QRect();
    QTest::newRow("other title") << "image 1 2 3 4" << QRect();
}

void TestImageOcr::previewWordHighlight()
{
    QFETCH(QString, coords);
    QFETCH(QRect, highlight);
    ImagePreview preview;
    // A valid highlight is set first, so for the malformed rows the test shows that the old one is
    // cleared and not merely that none was made.
    preview.selectRect(QStringLiteral("bbox 0 0 5 5"));
    preview.selectRect(coords);
    QCOMPARE(preview.wordHighlight(), highlight);
}

void TestImageOcr::previewWheelZoomsOnlyWhenAsked()
{
    ImagePreview preview;
    QPixmap picture(100, 100);
    picture.fill(Qt::white);
    preview.setPixmap(picture);
    // Sends one wheel event over the picture; 120 is one notch of an ordinary wheel, and a
    // negative value turns it back.
    const auto turn = [&preview](int delta) {
        QWheelEvent wheel(QPointF(10, 10), preview.mapToGlobal(QPoint(10, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&preview, &wheel);
    };
    turn(120);
    QCOMPARE(preview.scale(), 1.0);
    preview.setWheelZoom(true);
    turn(120);
    // One notch changes the zoom by 0.05, so the widget grows from 100 to 105 pixels with it.
    QCOMPARE(preview.scale(), 1.05);
    QCOMPARE(preview.size(), QSize(105, 105));
    // 0.05 is the smallest zoom the wheel reaches; another step down would arrive at zero, so it
    // is ignored.
    preview.setScale(0.05);
    turn(-120);
    QCOMPARE(preview.scale(), 0.05);
}

// Filters.

void TestImageOcr::thresholdFilters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QRgb>("dark");
    QTest::addColumn<QRgb>("bright");
    QTest::addColumn<QRgb>("black");
    // The picture holds a dark grey (60), a bright grey (200) and black.
    QTest::newRow("binary 255") << 0 << 255 << 0x000000u << 0x000000u << 0x000000u;
    // The comparison is strict: at threshold 0 the greys 60 and 200 lie above it and turn white,
    // but black is equal to it and stays black.
    QTest::newRow("binary 0") << 0 << 0 << 0xffffffu << 0xffffffu << 0x000000u;
    QTest::newRow("binary inverted") << 1 << 128 << 0xffffffu << 0x000000u << 0xffffffu;
    // Truncating caps bright values at the threshold: 200 becomes 100, which is 0x64, while 60, or
    // 0x3c, lies below it and is kept.
    QTest::newRow("truncate") << 2 << 100 << 0x3c3c3cu << 0x646464u << 0x000000u;
    // Here values above the threshold drop to zero, so 200 goes and 60 stays. The inverted row
    // keeps 200, or 0xc8, and drops 60.
    QTest::newRow("to zero") << 3 << 128 << 0x3c3c3cu << 0x000000u << 0x000000u;
    QTest::newRow("to zero inverted") << 4 << 128 << 0x000000u << 0xc8c8c8u << 0x000000u;
}

void TestImageOcr::thresholdFilters()
{
    QFETCH(int, filter);
    QFETCH(int, threshold);
    QFETCH(QRgb, dark);
    QFETCH(QRgb, bright);
    QFETCH(QRgb, black);
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(60, 60, 60));
    picture.setPixel(1, 0, qRgb(200, 200, 200));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    // The numbers exist to pick a function for the row. Filters 1 and 4 are the inverted forms of
    // 0 and 3, chosen by the last argument.
    switch (filter) {
    case 0:
    case 1:
        thresholdBinary(picture, threshold, filter == 1);
        break;
    case 2:
        thresholdTruncate(picture, threshold);
        break;
    default:
        thresholdToZero(picture, threshold, filter == 4);
        break;
    }
    QCOMPARE(pixel(picture, 0, 0), dark);
    QCOMPARE(pixel(picture, 1, 0), bright);
    QCOMPARE(pixel(picture, 2, 0), black);
    // The filters rewrite whole pixels, so the alpha byte has to be left opaque.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 255);
}

void TestImageOcr::adaptiveFilterTurnsFlatPicturesWhite()
{
    // In a flat picture a pixel is as bright as its surroundings, so none counts as dark, whatever
    // the sensitivity, its two ends included.
    for (double t : {0.0, 0.5, 1.0}) {
        QImage flat(40, 30, QImage::Format_RGB32);
        flat.fill(qRgb(90, 120, 30));
        thresholdAdaptive(flat, t, 8);
        for (int y = 0; y < flat.height(); ++y)
            for (int x = 0; x < flat.width(); ++x)
                QCOMPARE(pixel(flat, x, y), 0xffffffu);
    }
    // A dark dot on white turns black; a window divisor wider than the picture gives empty
    // windows and a white picture.
    QImage dot(40, 40, QImage::Format_RGB32);
    dot.fill(Qt::white);
    for (int y = 18; y < 22; ++y)
        for (int x = 18; x < 22; ++x)
            dot.setPixel(x, y, qRgb(0, 0, 0));
    // The copy is filtered in place of the original: writing to it detaches it, so "dot" is still
    // unfiltered for the call with the large divisor.
    QImage local = dot;
    thresholdAdaptive(local, 0.15, 4);
    QCOMPARE(pixel(local, 20, 20), 0x000000u);
    QCOMPARE(pixel(local, 2, 2), 0xffffffu);
    // The picture is 40 pixels wide, so dividing by 100 leaves a window of no pixels. The dot then
    // has nothing to be darker than and turns white.
    thresholdAdaptive(dot, 0.15, 100);
    QCOMPARE(pixel(dot, 20, 20), 0xffffffu);
}

void TestImageOcr::windowFilterPreviewCancelAndApply()
{
    ImageOcrWidget window;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(qRgb(100, 100, 100));
    window.setImage(picture);
    window.preview()->addTextRect(QRect(0, 0, 5, 5));
    // The controls are found by their object names, so renaming one in the window makes the lookup
    // return null here.
    auto *apply = window.findChild<QWidget *>(QStringLiteral("pB_ThBlackApply"));
    auto *cancel = window.findChild<QWidget *>(QStringLiteral("pB_ThBlackCancel"));
    auto *slider = window.findChild<CustomSliderWidget *>(QStringLiteral("hS_Threashold"));
    auto *type = window.findChild<CustomComboBox *>(QStringLiteral("cB_ThresholdType"));
    QVERIFY(!apply->isEnabled() && !cancel->isEnabled());
    QCOMPARE(type->currentText(), QStringLiteral("Binary"));

    QMetaObject::invokeMethod(&window, "threshold", Q_ARG(int, 50));
    // Two previews in a row show that each starts from the unfiltered picture. Grey 100 lies above
    // 50 and turns white, then lies below 200 and turns black; had the second worked on the white
    // result, 255 would still be above 200 and stay white.
    QMetaObject::invokeMethod(&window, "threshold", Q_ARG(int, 200));
    QCOMPARE(pixel(window.preview()->pixmap().toImage(), 0, 0), 0x000000u);
    // While a filter is being tried out, the preview alone changes; the window's own image keeps
    // its grey, 100 or 0x64, and that makes cancelling possible.
    QCOMPARE(pixel(window.image(), 0, 0), 0x646464u);
    QCOMPARE(window.preview()->markAreas().size(), 1);
    QVERIFY(apply->isEnabled() && cancel->isEnabled());
    QMetaObject::invokeMethod(&window, "cancelTh");
    QCOMPARE(pixel(window.preview()->pixmap().toImage(), 0, 0), 0x646464u);
    QVERIFY(!apply->isEnabled());

    QMetaObject::invokeMethod(&window, "threshold", Q_ARG(int, 10));
    QMetaObject::invokeMethod(&window, "applyTh");
    // Grey 100 lies above 10 and turns white, and applying puts that result into the image itself.
    // The marked area survives this as it did the preview.
    QCOMPARE(pixel(window.image(), 0, 0), 0xffffffu);
    QCOMPARE(window.preview()->markAreas().size(), 1);

    // "Adaptive" has its own range; a value beyond it falls back to 16.
    slider->setValue(200);
    type->setCurrentIndex(5);
    QCOMPARE(slider->maximum(), 100);
    QCOMPARE(slider->value(), 16);
    type->setCurrentIndex(0);
    QCOMPARE(slider->maximum(), 255);
    // Going back to "Binary" widens the range again but does not bring back the earlier 200.
    QCOMPARE(slider->value(), 16);
}

// Window.

void TestImageOcr::windowListsLanguagesAndRemovesPartialDownloads()
{
    const QString folder = Settings::instance()->settingsPath() + QStringLiteral("tessdata");
    // The folder is prepared before the window is built, because the window looks through it and
    // tidies it up while it is being constructed.
    QVERIFY(QDir().mkpath(folder));
    const QString partial = folder + QStringLiteral("/deu.traineddata.download");
    QVERIFY(QFile::copy(ImageOCR::defaultDataPath() + QStringLiteral("/eng.traineddata"),
                        folder + QStringLiteral("/eng.traineddata")));
    QFile part(partial);
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.write("partial");
    part.close();

    // The capture also has to come first, since the removal is logged by the constructor.
    LogCapture log;
    ImageOcrWidget window;
    QVERIFY(!QFile::exists(partial));
    QVERIFY(log.contains(
            QStringLiteral("ImageOcrWidget: removed partially downloaded language file.")));
    auto *languages = window.findChild<CustomComboBox *>(QStringLiteral("cB_Languages"));
    // The language box may list English more than once, for the engine's own folder and for this
    // one. An entry keeps its folder under UserRole and its language code under the next role, so
    // the copy made here is recognised by its folder.
    int own = -1;
    for (int i = 0; i < languages->count(); ++i) {
        QCOMPARE(languages->itemText(i), QStringLiteral("English"));
        QCOMPARE(languages->itemData(i, Qt::UserRole + 1).toString(), QStringLiteral("eng"));
        if (languages->itemData(i, Qt::UserRole).toString() == folder)
            own = i;
    }
    QVERIFY(own >= 0);

    // The language list marks English alone as installed.
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("tW_Langauges"));
    QMetaObject::invokeMethod(&window, "getAvailableLangList");
    QCOMPARE(tree->topLevelItemCount(), 107);
    int installed = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = tree->topLevelItem(i);
        // Column 1 says whether a language is installed, and column 0 carries its code. German
        // must not be marked, since its partial file has been removed.
        if (row->text(1) == QLatin1String("Yes")) {
            ++installed;
            QCOMPARE(row->data(0, Qt::UserRole).toString(), QStringLiteral("eng"));
        }
    }
    QCOMPARE(installed, 1);
    // The settings folder is shared with the tests that follow, so the copied language is taken
    // out again.
    QVERIFY(QFile::remove(folder + QStringLiteral("/eng.traineddata")));
}

void TestImageOcr::ocrWithoutAreasAsksForOne()
{
    ImageOcrWidget window;
    window.setImage(helloPicture());
    window.ocrImage();
    QCOMPARE(lastNotification(), QStringLiteral("Select image area for detection."));
    // Recognition runs in threads that are children of the window, so finding none shows that no
    // job was started.
    QVERIFY(window.findChildren<QThread *>().isEmpty());
}

void TestImageOcr::windowRecognisesAreasAndInsertsThem()
{
    ImageOcrWidget window;
    window.setImage(helloPicture());
    ImagePreview *preview = window.preview();
    // This area becomes the first result, and its corner (5, 2) and width 215 are looked for again
    // in the inserted text object.
    preview->addTextRect(QRect(5, 2, 215, 76));
    // An area reaching out of the picture is dropped, and the others are still read.
    preview->addTextRect(QRect(500, 10, 100, 20));
    preview->setMarkAreaImage();
    // The drag covers columns 230 to 359 and rows 0 to 79, both ends included, which gives the 130
    // by 80 picture expected below.
    drag(preview, QPoint(230, 0), QPoint(359, 79));
    auto *insert = window.findChild<QWidget *>(QStringLiteral("insertToDocument"));
    QVERIFY(!insert->isEnabled());

    LogCapture log;
    window.ocrImage();
    // The button is disabled during a run and enabled when the last area is finished, so it serves
    // as the end signal. The long limit leaves time for the engine to load.
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QWidget *>(QStringLiteral("ocrImage"))->isEnabled(),
                             20000);
    QVERIFY(log.contains(QStringLiteral("ImageOcrWidget: warning invalid rectangle, discarding:")));
    const QVector<ImageOcrWidget::DetectedArea> found = window.detectedAreas();
    // Three areas were marked, but the second ends at x 599 in a picture 520 wide and is dropped.
    // Text and image areas share one list, in the order they were marked.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].area.type, ImagePreview::DT_TEXT);
    QVERIFY2(found[0].text.contains(QLatin1String("HELLO")), qPrintable(found[0].text));
    QCOMPARE(found[1].area.type, ImagePreview::DT_IMAGE);
    QCOMPARE(found[1].image.size(), QSize(130, 80));
    QVERIFY(insert->isEnabled());
    auto *result = window.findChild<QTextBrowser *>(QStringLiteral("tB_DetectedText"));
    QVERIFY(result->toPlainText().contains(QLatin1String("HELLO")));

    // The receiver of addObjectRequest owns the objects it is given, so they are collected in
    // smart pointers.
    std::vector<std::unique_ptr<BObject>> placed;
    connect(&window, &ImageOcrWidget::addObjectRequest, this,
            [&placed](BObject *object) { placed.emplace_back(object); });
    QMetaObject::invokeMethod(&window, "insertToDocument");
    QCOMPARE(placed.size(), size_t(2));
    auto *text = dynamic_cast<BText *>(placed[0].get());
    QVERIFY(text);
    QVERIFY(text->toPlainText().contains(QLatin1String("HELLO")));
    // The new objects lie where their areas were in the picture, and the text wraps at the width
    // of its area.
    QCOMPARE(text->mapToScene(QPointF(0, 0)), QPointF(5, 2));
    QCOMPARE(text->textWidth(), 215.0);
    // The inserted text takes the user's default font and not one guessed from the picture.
    QCOMPARE(text->font().family(), Settings::instance()->defaultFont.family());
    auto *picture = dynamic_cast<BImage *>(placed[1].get());
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), QSize(130, 80));
    QCOMPARE(picture->mapToScene(QPointF(0, 0)), QPointF(230, 0));

    // Grouped: one group holding both, handed over once; the results stay for another go.
    placed.clear();
    window.findChild<CustomWidget *>(QStringLiteral("cB_InsertGRoup"))
            ->setProperty("checked", true);
    QMetaObject::invokeMethod(&window, "insertToDocument");
    QCOMPARE(placed.size(), size_t(1));
    auto *group = dynamic_cast<BGroup *>(placed[0].get());
    QVERIFY(group);
    // The request now carries the group alone, with text and picture as its children. The detected
    // areas are not used up by inserting them.
    QCOMPARE(group->childItems().size(), 2);
    QCOMPARE(window.detectedAreas().size(), 2);
}

void TestImageOcr::abortKeepsTheRemainingAreas()
{
    ImageOcrWidget window;
    window.setImage(helloPicture());
    window.preview()->addTextRect(QRect(0, 0, 220, 80));
    window.preview()->addTextRect(QRect(240, 0, 280, 80));
    window.ocrImage();
    // The window is never shown, so isVisible() would be false for every child; isVisibleTo() asks
    // whether the button would appear with the window.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("ocrImageAbort"))->isVisibleTo(&window));
    // The abort follows at once, before events are processed, so no result can have come in from
    // the running job.
    window.ocrImageAbort();
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("ocrImage"))->isEnabled());
    QVERIFY(window.detectedAreas().isEmpty());

    // The next run goes on with the area that was running, then the rest.
    window.ocrImage();
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QWidget *>(QStringLiteral("ocrImage"))->isEnabled(),
                             20000);
    const QVector<ImageOcrWidget::DetectedArea> found = window.detectedAreas();
    // Both areas are read, the first one first: the aborted area went back to the front instead of
    // being lost or moved behind the other.
    QCOMPARE(found.size(), 2);
    QVERIFY(found[0].text.contains(QLatin1String("HELLO")));
    QVERIFY(found[1].text.contains(QLatin1String("WORLD")));
}

void TestImageOcr::tooManyAbortedJobsHoldTheNextRun()
{
    ImageOcrWidget window;
    window.setImage(helloPicture());
    window.preview()->addTextRect(QRect(0, 0, 220, 80));
    auto *header = window.findChild<CustomDialogHeader *>(QStringLiteral("header"));
    // Aborted jobs wind down in the background; three of them hold back a fourth run.
    for (int i = 0; i < 3; ++i) {
        window.ocrImage();
        // The loop processes no events between the runs, so the aborted jobs pile up until three
        // are waiting.
        window.ocrImageAbort();
    }
    LogCapture log;
    window.ocrImage();
    QVERIFY(log.contains(
            QStringLiteral("ImageOcrWidget: info, exceeded allowed background instances.")));
    // The reason for the refusal is shown in the title, and the button stays enabled, because no
    // run has begun and the user may try again.
    QCOMPARE(header->title(),
             QStringLiteral(
                     "Image OCR - convert image to text - wait till background process finish"));
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("ocrImage"))->isEnabled());

    // Once they have ended, recognition runs again.
    QTRY_COMPARE_WITH_TIMEOUT(header->title(), QStringLiteral("Image OCR - convert image to text"),
                              20000);
    window.ocrImage();
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QWidget *>(QStringLiteral("ocrImage"))->isEnabled(),
                             20000);
    // The area marked at the beginning has outlived three aborts and a refused run, and is now
    // read once.
    QCOMPARE(window.detectedAreas().size(), 1);
}

void TestImageOcr::workerErrorsDropTheirAreaAndTheRunGoesOn()
{
    ImageOcrWidget window;
    window.setImage(helloPicture());
    QTemporaryDir noData;
    auto *languages = window.findChild<CustomComboBox *>(QStringLiteral("cB_Languages"));
    QVERIFY(languages->count() > 0);
    // The entry for the current language is pointed at an empty folder, so each job fails to start
    // the engine.
    languages->setItemData(languages->currentIndex(), noData.path(), Qt::UserRole);
    window.preview()->addTextRect(QRect(0, 0, 220, 80));
    window.preview()->addTextRect(QRect(240, 0, 280, 80));
    window.ocrImage();
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QWidget *>(QStringLiteral("ocrImage"))->isEnabled(),
                             20000);
    // One warning for each area, and each area tried once.
    int warnings = 0;
    // Messages of earlier tests may still be showing, so the text is compared; a match adds 1. Two
    // areas have to give two warnings: fewer would mean that the run stopped at the first error,
    // more that a failed area was tried again.
    for (NotificationWidget *toast : Notification::instance()->notifications())
        warnings += toast->message() == QLatin1String("Could not initialize recognition engine");
    QCOMPARE(warnings, 2);
    QVERIFY(window.detectedAreas().isEmpty());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("ocrImageAbort"))->isVisibleTo(&window));
}

void TestImageOcr::languagesPageDownloadsALanguageToReadWith()
{
    QFile english(ImageOCR::defaultDataPath() + QStringLiteral("/eng.traineddata"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    // A local server stands in for the download host. It delivers the English data under the
    // German file name, which is enough to read the plain capitals and digits used below.
    LocalHttpServer server;
    LocalHttpServer::Answer answer;
    answer.body = english.readAll();
    // Half a second of delay keeps the download running long enough for the list to be asked for
    // again meanwhile.
    answer.delay = 500;
    server.serve(LanguageUpdater::remotePath() + QStringLiteral("deu.traineddata"), answer);
    Settings::instance()->ocrLanguageHost = server.url(QString());

    ImageOcrWidget window;
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("tW_Langauges"));
    auto *download = window.findChild<CustomWidget *>(QStringLiteral("pB_Download"));
    auto *update = window.findChild<CustomWidget *>(QStringLiteral("pB_GetAvailableLanguages"));
    QVERIFY(download && update
            && window.findChild<CustomWidget *>(QStringLiteral("pB_DownloadCancel")));
    emit update->clicked();
    QCOMPARE(tree->topLevelItemCount(), 107);

    // Nothing selected: nothing is fetched.
    emit download->clicked();
    // The wait gives an unwanted request time to arrive; without it the check could pass too
    // early.
    QTest::qWait(100);
    QVERIFY(server.requests().isEmpty());

    QTreeWidgetItem *german = tree->findItems(QStringLiteral("German"), Qt::MatchExactly).value(0);
    QVERIFY(german);
    tree->setCurrentItem(german);
    emit download->clicked();
    QTRY_COMPARE(server.requests().size(), 1);
    // While it runs the list is not built again, so the row being written stays.
    emit update->clicked();
    // The same pointer comes back, so the row was kept. A rebuilt list would have deleted the item
    // to which the progress is written.
    QCOMPARE(tree->findItems(QStringLiteral("German"), Qt::MatchExactly).value(0), german);
    QTRY_COMPARE_WITH_TIMEOUT(german->text(2), QStringLiteral("Done"), 20000);
    QCOMPARE(german->text(1), QStringLiteral("Yes"));

    auto *languages = window.findChild<CustomComboBox *>(QStringLiteral("cB_Languages"));
    // The finished language appears in the box of the window that is already open, under its own
    // name and with the code "deu".
    const int at = languages->findText(QStringLiteral("German"));
    QVERIFY(at >= 0);
    QCOMPARE(languages->itemData(at, Qt::UserRole + 1).toString(), QStringLiteral("deu"));
    languages->setCurrentIndex(at);
    window.setImage(wordsPicture(QSize(420, 80), {{QPoint(20, 55), QStringLiteral("HELLO 2024")}}));
    window.preview()->addTextRect(QRect(0, 0, 400, 80));
    window.ocrImage();
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QWidget *>(QStringLiteral("ocrImage"))->isEnabled(),
                             20000);
    QCOMPARE(window.detectedAreas().size(), 1);
    auto *result = window.findChild<QTextBrowser *>(QStringLiteral("tB_DetectedText"));
    QVERIFY2(result->toPlainText().simplified().contains(QLatin1String("HELLO 2024")),
             qPrintable(result->toPlainText()));
    // The downloaded file lies in the shared settings folder and would otherwise be listed as
    // installed in later tests.
    QVERIFY(QFile::remove(LanguageUpdater::localFolder() + QStringLiteral("deu.traineddata")));
}

void TestImageOcr::progressCellPaintsABar()
{
    QTreeWidget tree;
    // Fusion takes its colours from the palette, so the bar is painted in the red set below
    // whatever the desktop's own style looks like.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    tree.setStyle(fusion.get());
    QPalette palette = tree.palette();
    palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
    palette.setColor(QPalette::Base, Qt::white);
    tree.setPalette(palette);
    tree.setColumnCount(3);
    auto *item = new QTreeWidgetItem(&tree);
    item->setText(2, QStringLiteral("Error"));
    LangListProgressDelegate delegate(&tree);
    QStyledItemDelegate plain;
    const QModelIndex index = tree.model()->index(0, 2);
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.widget = &tree;
    option.rect = QRect(0, 0, 200, 20);
    // Paints the same cell with the given delegate on a fresh white image, so that two results can
    // be compared pixel by pixel.
    const auto paint = [&](QAbstractItemDelegate &painter) {
        QImage cell(200, 20, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter p(&cell);
        painter.paint(&p, option, index);
        return cell;
    };
    // No progress yet: the cell is an ordinary one with its text.
    QCOMPARE(paint(delegate), paint(plain));

    // UserRole holds what has arrived and the next role the total. 50 of 200 is a quarter, which
    // in a cell 200 pixels wide makes a bar of about 50 pixels.
    item->setData(2, Qt::UserRole, 50);
    item->setData(2, Qt::UserRole + 1, 200);
    const QImage bar = paint(delegate);
    QVERIFY(bar != paint(plain));
    int filled = 0;
    for (int x = 0; x < bar.width(); ++x) {
        // Reddish pixels are counted along the middle row. The limits are loose because the style
        // shades the bar, and the tolerance of 6 allows for its frame.
        const QColor colour = bar.pixelColor(x, 10);
        filled += colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
    }
    QVERIFY2(qAbs(filled - 50) <= 6, qPrintable(QString::number(filled)));
}

void TestImageOcr::busyAnimationRunsWithTheJobAndTheLocaleStays()
{
    // A numeric locale other than "C", which a job must leave as it is.
    const QByteArray before = std::setlocale(LC_NUMERIC, nullptr);
    // The numeric locale belongs to the whole process, so a change made by the recognition thread
    // would be seen here too. The former name was copied beforehand, since the text setlocale()
    // returns may be overwritten by the next call.
    QVERIFY(std::setlocale(LC_NUMERIC, "C.UTF-8"));
    ImageOcrWidget window;
    window.setImage(helloPicture());
    window.preview()->addTextRect(QRect(0, 0, 220, 80));
    window.preview()->addTextRect(QRect(240, 0, 280, 80));
    auto *busy = window.findChild<CustomWidget *>(QStringLiteral("busyIndicator"));
    QVERIFY(busy->movie() && busy->movie()->isValid());
    QVERIFY(busy->movie()->frameCount() > 1);
    // The animation stands still until a job runs, so an idle window spends no time on its frames.
    QCOMPARE(busy->movie()->state(), QMovie::NotRunning);
    QVERIFY(!busy->isVisibleTo(&window));

    window.ocrImage();
    QVERIFY(busy->isVisibleTo(&window));
    QCOMPARE(busy->movie()->state(), QMovie::Running);
    auto *ocr = window.findChild<QWidget *>(QStringLiteral("ocrImage"));
    QStringList seen;
    // The locale is sampled about every 10 ms while the job runs, and qWait() lets the window
    // handle its results meanwhile. The limit of 2000 samples, some 20 seconds, ends the loop if
    // the button never comes back.
    while (!ocr->isEnabled() && seen.size() < 2000) {
        seen.append(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)));
        QTest::qWait(10);
    }
    QVERIFY(ocr->isEnabled());
    QCOMPARE(window.detectedAreas().size(), 2);
    seen.removeDuplicates();
    // After duplicates are removed one name is left, so none of the samples caught a changed
    // locale.
    QCOMPARE(seen, QStringList{QStringLiteral("C.UTF-8")});
    QCOMPARE(busy->movie()->state(), QMovie::NotRunning);
    QVERIFY(!busy->isVisibleTo(&window));
    std::setlocale(LC_NUMERIC, before.constData());
}

void TestImageOcr::openImageKeepsThePictureWhenAFileIsRefused_data()
{
    // The two files fail at different points: the first is a sound PNG that is refused for its
    // size, the second begins like a PNG and then breaks off.
    QTest::addColumn<QString>("kind");
    QTest::newRow("beyond the pixel limit") << "huge";
    QTest::newRow("not a picture") << "broken";
}

void TestImageOcr::openImageKeepsThePictureWhenAFileIsRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    if (kind == QLatin1String("huge")) {
        // 20000 x 20000 pixels in a file of a few kilobytes.
        QImage huge(20000, 20000, QImage::Format_Mono);
        // One bit a pixel keeps even this image to 50 MB in memory, and with a single colour it
        // packs into a very small file. Decoded to 32 bits it would need 1.6 GB.
        huge.fill(0);
        QVERIFY(huge.save(path, "PNG"));
    } else {
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The signature is right, so the file is recognised as PNG, but none of the chunks a
        // picture needs follow it.
        broken.write("\x89PNG\r\n\x1a\n and nothing after");
    }
    const QString good = folder.filePath(QStringLiteral("good.png"));
    QVERIFY(helloPicture().save(good, "PNG"));

    // The user's pictures folder, as the desktop names it; the picker has not been used yet.
    Settings::instance()->lastPickerFolders.clear();
    QTemporaryDir config;
    const QString pictures = folder.filePath(QStringLiteral("My Pictures"));
    QVERIFY(QDir().mkpath(pictures));
    QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    // This is the format in which the desktop records its folders: a variable name and a quoted
    // path on one line.
    dirs.write("XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
    dirs.close();
    // qgetenv() gives a null array for a variable that is not set, which tells it apart from an
    // empty one when it is restored below.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    ImageOcrWidget window;
    auto *open = window.findChild<QToolButton *>(QStringLiteral("tB_LoadImage"));
    QString startedIn;
    // The answer is arranged before the click, because the checks right after click() expect the
    // picture to be loaded. The callback notes the folder in which the picker opened.
    FileDialogAnswer::chooseNext(
            this, good, [&](QFileDialog *dialog) { startedIn = dialog->directory().path(); });
    open->click();
    // The environment is put back before the first check, so a failing check cannot leave the
    // changed variable behind.
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    QCOMPARE(QDir(startedIn), QDir(pictures));
    QCOMPARE(window.image().size(), helloPicture().size());
    // The area is marked to show later that a refused file takes away neither the picture nor the
    // work already done on it.
    window.preview()->addTextRect(QRect(0, 0, 220, 80));

    FileDialogAnswer::chooseNext(this, path);
    open->click();
    auto *header = window.findChild<CustomDialogHeader *>(QStringLiteral("header"));
    // The failure is told in the title with the name of the file but not its folder.
    QCOMPARE(header->title(), QStringLiteral("Image OCR - convert image to text - This picture "
                                             "cannot be read: picture.png"));
    QCOMPARE(window.image().size(), helloPicture().size());
    QCOMPARE(window.preview()->markAreas().size(), 1);
    QVERIFY(!window.preview()->pixmap().isNull());
}

// A picture of more megapixels than any scan of a page comes in smaller, whole and in its
// proportions, rather than decoded at its full size.
void TestImageOcr::openImageDecodesALargePictureSmaller()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.png"));
    // Black above, white below, in a 1-bit file of a few kilobytes.
    QImage large(6000, 4500, QImage::Format_Mono);
    // In this image a 0 bit is black and a 1 bit white; the picture is filled with 1, and the
    // upper half is then cleared to 0.
    large.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    large.fill(1);
    for (int y = 0; y < large.height() / 2; ++y)
        std::memset(large.scanLine(y), 0, large.bytesPerLine());
    QVERIFY(large.save(path, "PNG"));
    // The source image is let go, as the file is what the window has to work from.
    large = QImage();

    ImageOcrWidget window;
    FileDialogAnswer::chooseNext(this, path);
    window.findChild<QToolButton *>(QStringLiteral("tB_LoadImage"))->click();
    const QImage shown = window.image();
    QVERIFY(!shown.isNull());
    // The product is computed in 64 bits, so a large picture cannot overflow it. The source has
    // 6000 * 4500 = 27 million pixels.
    QVERIFY(qint64(shown.width()) * shown.height() <= LimitedImageReader::wholeDecodePixels());
    // The picture may shrink to fit the limit, but not below half its width, so that small print
    // stays readable.
    QVERIFY(shown.width() >= 3000);
    // The source is 4 to 3, so three widths equal four heights; the tolerance allows for rounding
    // to whole pixels.
    QVERIFY(qAbs(shown.width() * 3 - shown.height() * 4) <= 4);
    // The samples lie in the middle of the upper and the lower half. Black above and white below
    // show that the picture was scaled as a whole and not cut off.
    QCOMPARE(qGray(shown.pixel(shown.width() / 2, shown.height() / 4)), 0);
    QCOMPARE(qGray(shown.pixel(shown.width() / 2, shown.height() * 3 / 4)), 255);
}

TAVRIN_TEST_MAIN(TestImageOcr)
#include "tst_imageocr.moc"
