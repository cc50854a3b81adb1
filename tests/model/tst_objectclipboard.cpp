/*
 * Tests how ObjectClipboard moves objects between pages and exchanges text, HTML and pictures with
 * the system clipboard. Cut or copied objects wait in its buffer until paste() puts them on a
 * page, and signals tell whether there is something to paste. It also follows changes of the
 * system clipboard by itself, so setting foreign content there is enough to fill the buffer.
 * Objects from the desktop take a separate path with a buffer of their own. Each test starts with
 * an empty system clipboard, a new page and a new ObjectClipboard.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/foreignhtml.h"
#include "model/objectclipboard.h"
#include "model/smartanimationinterface.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

#include <memory>

namespace {
// An animation caught in the middle of a run that started at (7, 9).
class RunningAnimation : public SmartAnimationInterface
{
public:
    // The animation has no state of its own, so a new one is as good as a copy: it also reports
    // that it is running and started at (7, 9).
    SmartAnimationInterface *clone() const override { return new RunningAnimation; }
    void setObject(BObject *) override { }
    bool isRunning() const override { return true; }
    QTransform initialTransform() const override { return QTransform::fromTranslate(7, 9); }
    BProperties properties() const override { return {}; }
    void setProperties(const BProperties &) override { }
    double optionValue() const override { return -1; }
    void start(int) override { }
    void stop() override { }
};

// Compares only the shift of the two transforms; a change in rotation or scale would not show
// here.
QPointF shiftOf(const BObject *pasted, const QTransform &source)
{
    const QTransform placed = pasted->graphicsItem()->sceneTransform();
    return QPointF(placed.dx() - source.dx(), placed.dy() - source.dy());
}

// Each paste of a copy lands this much further down and right.
const QPointF kStep(30, 30);

void putHtml(const QString &html, const QString &text = QString())
{
    auto *data = new QMimeData();
    data->setHtml(html);
    // Null and empty differ here: without the second argument the data offers no plain text at
    // all, which foreignHtmlSizeIsLimited() needs. The clipboard takes ownership of the data.
    if (!text.isNull())
        data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}
} // namespace

class TestObjectClipboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cutPastesOnceWhereTheObjectsWere();
    void copyPastesStepByStep();
    void animatedObjectIsCopiedWhereItStarted();
    void nullPageKeepsTheBuffer();
    void oneTextGoesToTheSystemClipboard();
    void foreignText();
    void foreignPicture();
    void foreignHtmlLoadsNoOutsidePictures();
    void foreignHtmlSizeIsLimited();
    void desktopObjectsPasteOnce();

private:
    BObject *addRectangle(const QRectF &rect);
    std::unique_ptr<BPage> page;
    std::unique_ptr<ObjectClipboard> clipboard;
};

// The rectangle itself starts at the origin and its place is held by the transform alone. That is
// why the tests can compare positions through sceneTransform().
BObject *TestObjectClipboard::addRectangle(const QRectF &rect)
{
    BObject *object = page->addRectangle(QRectF(QPointF(0, 0), rect.size()));
    object->graphicsItem()->setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    return object;
}

void TestObjectClipboard::init()
{
    // Cleared before the new ObjectClipboard exists, so the content left by the test before cannot
    // end up in its buffer.
    QGuiApplication::clipboard()->clear();
    page = std::make_unique<BPage>();
    clipboard = std::make_unique<ObjectClipboard>();
}

void TestObjectClipboard::cleanup()
{
    // The clipboard goes first, while the page and the objects it was given are still there.
    clipboard.reset();
    page.reset();
}

void TestObjectClipboard::cutPastesOnceWhereTheObjectsWere()
{
    BObject *first = addRectangle(QRectF(10, 20, 30, 30));
    BObject *second = addRectangle(QRectF(100, 50, 20, 20));
    // The places are noted before the cut, since the pasted objects are compared with them later.
    const QTransform firstPlace = first->graphicsItem()->sceneTransform();
    const QTransform secondPlace = second->graphicsItem()->sceneTransform();
    // The objects leave the page first, so the clipboard gets them without an owner and the page
    // is empty. The two objects counted after the paste are therefore the pasted ones.
    page->takeObject(first);
    page->takeObject(second);
    QSignalSpy available(clipboard.get(), &ObjectClipboard::pasteAvailable);
    QSignalSpy gone(clipboard.get(), &ObjectClipboard::pasteNotAvailable);
    clipboard->cutObjects({first, second});
    QCOMPARE(available.count(), 1);
    QVERIFY(clipboard->holdsCut());

    const BObjectList pasted = clipboard->paste(page.get(), QPointF(3, 4));
    QCOMPARE(pasted.size(), 2);
    QCOMPARE(page->objects().size(), 2);
    // The view's corner given as the offset does not move them.
    QCOMPARE(pasted.at(0)->graphicsItem()->sceneTransform(), firstPlace);
    QCOMPARE(pasted.at(1)->graphicsItem()->sceneTransform(), secondPlace);
    QCOMPARE(pasted.at(0)->pageId(), page->id());
    // Pasting a cut uses it up: the signal is sent once and the buffer is empty, so the second
    // paste below adds nothing.
    QCOMPARE(gone.count(), 1);
    QVERIFY(!clipboard->hasObjects());

    QVERIFY(clipboard->paste(page.get(), QPointF(3, 4)).isEmpty());
    QCOMPARE(page->objects().size(), 2);
}

// A copy can be pasted again and again. The three rounds land 30, 60 and 90 units from the
// originals, and the offset (100, 0) has no influence.
void TestObjectClipboard::copyPastesStepByStep()
{
    BObject *first = addRectangle(QRectF(10, 20, 30, 30));
    BObject *second = addRectangle(QRectF(200, 20, 30, 30));
    clipboard->copyObjects({first, second}, false);
    QVERIFY(!clipboard->holdsCut());

    // Each paste steps on from the one before, whatever the view's corner; the copies keep
    // their arrangement.
    for (int round = 1; round <= 3; ++round) {
        const BObjectList pasted = clipboard->paste(page.get(), QPointF(100, 0));
        QCOMPARE(pasted.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const BObject *source = i == 0 ? first : second;
            QCOMPARE(shiftOf(pasted.at(i), source->graphicsItem()->sceneTransform()),
                     kStep * round);
            // The pasted object must be a new one with its own id, or the page would hold two
            // objects under the same id.
            QVERIFY(pasted.at(i) != source);
            QVERIFY(pasted.at(i)->objectId() != source->objectId());
        }
    }
    // Two originals and three rounds of two copies make eight.
    QCOMPARE(page->objects().size(), 8);
    QVERIFY(clipboard->hasObjects());

    // A new copy starts again one step from its original.
    clipboard->copyObjects({second}, false);
    const BObjectList again = clipboard->paste(page.get(), QPointF());
    QCOMPARE(shiftOf(again.first(), second->graphicsItem()->sceneTransform()), kStep);
}

// The object stands at (300, 300) but its animation started at (7, 9). The copy is made from the
// start, so the paste lands at (37, 39) and not at (330, 330).
void TestObjectClipboard::animatedObjectIsCopiedWhereItStarted()
{
    BObject *object = addRectangle(QRectF(300, 300, 10, 10));
    object->setAnimation(new RunningAnimation);
    clipboard->copyObjects({object}, false);
    const BObjectList pasted = clipboard->paste(page.get(), QPointF());
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(shiftOf(pasted.first(), QTransform::fromTranslate(7, 9)), kStep);
}

void TestObjectClipboard::nullPageKeepsTheBuffer()
{
    clipboard->copyObjects({addRectangle(QRectF(0, 0, 5, 5))}, false);
    LogCapture log;
    // A paste without a page returns an empty list and logs the reason. The buffer stays, so the
    // user can still paste on a real page.
    QVERIFY(clipboard->paste(nullptr, QPointF()).isEmpty());
    QVERIFY(log.contains(QStringLiteral("Error: page to paste to is NULL!")));
    QVERIFY(clipboard->hasObjects());
}

// With the second argument true, a single text is offered to other programs as HTML and as plain
// text. The plain form has the tags removed, so "Hello board" is left.
void TestObjectClipboard::oneTextGoesToTheSystemClipboard()
{
    auto *text = new BText(QRectF(0, 0, 200, 50), QStringLiteral("<p>Hello <b>board</b></p>"));
    page->addObject(text);
    QSignalSpy available(clipboard.get(), &ObjectClipboard::pasteAvailable);
    clipboard->copyObjects({text}, true);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    QVERIFY(data->html().contains(QStringLiteral("board")));
    QCOMPARE(data->text(), QStringLiteral("Hello board"));
    // The write is not imported back as a new buffer.
    QCOMPARE(available.count(), 1);

    // Two objects stay on the board alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("elsewhere"));
    clipboard->copyObjects({text, addRectangle(QRectF(0, 0, 5, 5))}, true);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("elsewhere"));
}

// Setting the system clipboard alone announces something to paste; no call to the ObjectClipboard
// is needed.
void TestObjectClipboard::foreignText()
{
    QSignalSpy available(clipboard.get(), &ObjectClipboard::pasteAvailable);
    QGuiApplication::clipboard()->setText(QStringLiteral("a < b\nsecond line"));
    QCOMPARE(available.count(), 1);
    BObjectList pasted = clipboard->paste(page.get(), QPointF(50, 60));
    QCOMPARE(pasted.size(), 1);
    auto *text = dynamic_cast<BText *>(pasted.first());
    QVERIFY(text);
    // The "<" and the line break come back unchanged, so plain text must not be read as HTML on
    // its way in.
    QCOMPARE(text->plainText(), QStringLiteral("a < b\nsecond line"));
    // It has no place on the board: it lands at the view's corner, a step in.
    QCOMPARE(shiftOf(text, QTransform::fromTranslate(50, 60)), kStep);

    // With both forms offered the HTML wins: the pasted text reads "rich text" and not "plain".
    putHtml(QStringLiteral("<p>rich <i>text</i></p>"), QStringLiteral("plain"));
    pasted = clipboard->paste(page.get(), QPointF());
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(static_cast<BText *>(pasted.first())->plainText(), QStringLiteral("rich text"));

    LogCapture log;
    // Empty text is logged and ignored. The content taken before stays in the buffer and can still
    // be pasted.
    QGuiApplication::clipboard()->setText(QString());
    QVERIFY(log.contains(QStringLiteral("Info: OS clipboard has empty text")));
    QVERIFY(clipboard->hasObjects());
}

void TestObjectClipboard::foreignPicture()
{
    QImage picture(24, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    // A foreign picture becomes an image object at its own size, 24 by 16, without scaling.
    const BObjectList pasted = clipboard->paste(page.get(), QPointF());
    QCOMPARE(pasted.size(), 1);
    auto *image = dynamic_cast<BImage *>(pasted.first());
    QVERIFY(image);
    QCOMPARE(image->pixmap().size(), QSize(24, 16));
}

void TestObjectClipboard::foreignHtmlLoadsNoOutsidePictures()
{
    // A picture in the program's own temporary folder is one a document may name; from
    // another program's HTML it must not be read all the same.
    const QString folder = Settings::instance()->tempPath() + QStringLiteral("/media");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("secret.png"));
    QImage secret(8, 8, QImage::Format_ARGB32);
    secret.fill(Qt::blue);
    // The file must really exist, otherwise its absence from the result would prove nothing.
    QVERIFY(secret.save(path));
    const QString local = QUrl::fromLocalFile(path).toString();

    // This picture travels inside the HTML itself. It must survive, which shows that outside
    // sources are removed and not pictures as such.
    QImage dot(2, 2, QImage::Format_ARGB32);
    dot.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    const QString embedded
            = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());

    // The file is named in four places: a style sheet link, the page background, a picture and a
    // cell background. Each of them has to be cut off. The two-argument form of arg() fills all
    // markers in one pass.
    putHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head>"
                           "<body background=\"%1\"><p>before<img src=\"%1\">"
                           "<img src=\"http://example.invalid/p.png\"><img src=\"%2\">after</p>"
                           "<table><tr><td background=\"%1\">cell</td></tr></table></body></html>")
                    .arg(local, embedded));
    const BObjectList pasted = clipboard->paste(page.get(), QPointF());
    QCOMPARE(pasted.size(), 1);
    auto *text = static_cast<BText *>(pasted.first());
    const QString html = text->toHtml();
    // The HTML is the message of the check, so a failure shows which reference got through.
    QVERIFY2(!html.contains(QStringLiteral("secret.png")), qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("example.invalid")));
    QVERIFY(html.contains(QStringLiteral("data:image/png")));
    QVERIFY(text->plainText().contains(QStringLiteral("beforeafter"))
            || text->plainText().contains(QStringLiteral("before")));
    QVERIFY(text->plainText().contains(QStringLiteral("cell")));
}

// The text between the tags already has the greatest length, and the seven characters of the tags
// push it over. The first part offers a plain form to fall back on, the second does not.
void TestObjectClipboard::foreignHtmlSizeIsLimited()
{
    const QString huge = QStringLiteral("<p>") + QString(ForeignHtml::kMaxLength, QLatin1Char('x'))
                         + QStringLiteral("</p>");
    putHtml(huge, QStringLiteral("short plain form"));
    BObjectList pasted = clipboard->paste(page.get(), QPointF());
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(static_cast<BText *>(pasted.first())->plainText(), QStringLiteral("short plain form"));

    // The first part left its text in the buffer. Without this the last check could not tell
    // whether the second HTML was refused.
    clipboard->clear();
    LogCapture log;
    putHtml(huge);
    QVERIFY(log.contains(QStringLiteral("Info: OS clipboard HTML too large")));
    QVERIFY(!clipboard->hasObjects());
}

// Objects copied for the desktop add up over several calls, so both come out in one paste. They
// are kept apart from the normal buffer, which is why hasObjects() stays false.
void TestObjectClipboard::desktopObjectsPasteOnce()
{
    BObject *first = addRectangle(QRectF(10, 10, 5, 5));
    BObject *second = addRectangle(QRectF(40, 10, 5, 5));
    clipboard->copyToDocument({first});
    clipboard->copyToDocument({second});
    QVERIFY(!clipboard->hasObjects());

    BPage board;
    const BObjectList pasted = clipboard->pasteFromDesktop(&board, QPointF());
    QCOMPARE(pasted.size(), 2);
    // No step is added here: the copy stands exactly where its original does, only on another
    // page.
    QCOMPARE(pasted.at(0)->graphicsItem()->sceneTransform(),
             first->graphicsItem()->sceneTransform());
    QCOMPARE(pasted.at(1)->pageId(), board.id());
    // The first paste emptied the collection, so a second one returns nothing and the board keeps
    // its two objects.
    QVERIFY(clipboard->pasteFromDesktop(&board, QPointF()).isEmpty());
    QCOMPARE(board.objects().size(), 2);
}

TAVRIN_TEST_MAIN(TestObjectClipboard)
#include "tst_objectclipboard.moc"
