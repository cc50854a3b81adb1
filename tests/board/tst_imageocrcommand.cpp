#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/selection.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "ocr_speech/imageocrwidget.h"

#include <QUndoStack>

// The board's OCR command: the window opens once, takes the first selected picture, refuses
// other objects with a log line, and what it places lands on the current page.
class TestImageOcrCommand : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void selectedTextIsRefused();
    void selectedPictureIsHandedToTheWindow();
    void placedResultsLandOnThePage();
    void toolLauncherOpensTheWindow();
};

void TestImageOcrCommand::initTestCase()
{
    buildBoard(QSize(800, 600), QSize(1000, 700), true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestImageOcrCommand::init()
{
    openDocument(QRectF(0, 0, 800, 600));
}

void TestImageOcrCommand::cleanup()
{
    if (ImageOcrWidget *ocr = controller->imageOcrWidget())
        ocr->hide();
    controller->selection()->removeSelectedItems();
    closeDocument();
}

void TestImageOcrCommand::selectedTextIsRefused()
{
    auto *text = new BText(QRectF(10, 10, 200, 50), QStringLiteral("words"), QString());
    controller->addToCurrentPage(text, false);
    controller->selection()->addObject(text, false);
    LogCapture log;
    controller->itemImageOcr();
    ImageOcrWidget *ocr = controller->imageOcrWidget();
    QVERIFY(ocr);
    QVERIFY(ocr->isVisible());
    QCOMPARE(ocr->parentWidget(), window.get());
    QVERIFY(ocr->image().isNull());
    QVERIFY2(log.lines.contains(QStringLiteral("Error: selected object is not image T_TEXT")),
             qPrintable(log.lines.join('\n')));
}

void TestImageOcrCommand::selectedPictureIsHandedToTheWindow()
{
    QImage content(40, 30, QImage::Format_ARGB32);
    content.fill(QColor(200, 10, 10));
    auto *picture = new BImage(QString());
    picture->setPixmap(QPointF(50, 50), QPixmap::fromImage(content));
    controller->addToCurrentPage(picture, false);
    controller->selection()->addObject(picture, false);

    controller->itemImageOcr();
    ImageOcrWidget *ocr = controller->imageOcrWidget();
    QVERIFY(ocr->isVisible());
    QCOMPARE(ocr->image().size(), QSize(40, 30));
    QCOMPARE(ocr->image().format(), QImage::Format_RGB32);
    QCOMPARE(ocr->image().pixel(5, 5), qRgb(200, 10, 10));
    QCOMPARE(ocr->preview()->pictureSize(), QSize(40, 30));

    // Made once: a second request shows the same window again.
    ocr->hide();
    controller->itemImageOcr();
    QCOMPARE(controller->imageOcrWidget(), ocr);
    QVERIFY(ocr->isVisible());
}

void TestImageOcrCommand::placedResultsLandOnThePage()
{
    controller->itemImageOcr();
    ImageOcrWidget *ocr = controller->imageOcrWidget();
    const int steps = document()->undoStack()->count();
    auto *text = new BText(QRectF(5, 2, 215, 76), QStringLiteral("HELLO"), QString());
    emit ocr->addObjectRequest(text);
    QVERIFY(page()->objectList().contains(text));
    QCOMPARE(document()->undoStack()->count(), steps + 1);
}

void TestImageOcrCommand::toolLauncherOpensTheWindow()
{
    if (ImageOcrWidget *ocr = controller->imageOcrWidget())
        ocr->hide();
    emit ToolSelection::instance()->showImageOcr();
    QVERIFY(controller->imageOcrWidget()->isVisible());
}

TAVRIN_TEST_MAIN(TestImageOcrCommand)
#include "tst_imageocrcommand.moc"
