// SVG files written by other programs: every file of the shared corpus reads into a page
// without fault, and the files drawn only with what the dialect knows look like their
// reference pictures when the page is rendered.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/svg/applytextstyles.h"
#include "formats/svg/svgcodec.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "storage/documents/bobjectaction.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <memory>

namespace {
// Pictures are compared in blocks of this many pixels a side, so that edges drawn a little
// differently by another renderer even out.
constexpr int kBlock = 4;
// A block differs when one of its channels is further apart than this.
constexpr int kChannelLimit = 40;
// Texts are laid out by another font and from their top rather than their baseline: the
// blocks their letters cover in either picture are left out, grown by this margin.
constexpr int kTextMargin = 1;
// A picture matches while no more blocks than this differ.
constexpr int kDifferingBlockLimit = 12;

QString corpusFolder()
{
    const QByteArray configured = qgetenv("TAVRIN_CORPUS");
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath()
           + QStringLiteral("/../../../../shared/corpus");
}

QString svgFolder()
{
    return corpusFolder() + QStringLiteral("/svg");
}

class Forward : public BObjectAction
{
public:
    explicit Forward(BObjectAction *inner)
        : m_inner(inner)
    {
    }
    void apply(BObject *object) override { m_inner->apply(object); }

private:
    BObjectAction *m_inner;
};

// The file read as the readers read content: the document's tree into a new document, then
// the run styles put into its texts.
std::unique_ptr<BDocument> readSvg(const QByteArray &content)
{
    SvgCodec codec;
    QXmlStreamReader reader(content);
    reader.readNextStartElement();
    std::unique_ptr<BDocument> document(codec.readDocument(&reader));
    Forward styles(codec.textStylesAction());
    for (BPage *page : document->pages())
        forEachPageObject(page, styles);
    return document;
}

QRectF viewBoxOf(const QByteArray &content)
{
    QXmlStreamReader reader(content);
    reader.readNextStartElement();
    const QStringList numbers
            = reader.attributes()
                      .value(QLatin1String("viewBox"))
                      .toString()
                      .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (numbers.size() != 4)
        return QRectF();
    return QRectF(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
                  numbers[3].toDouble());
}

// The page over white, the view box mapped onto the picture.
QImage renderPage(BPage *page, const QRectF &viewBox, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    page->scene()->render(&painter, QRectF(QPointF(0, 0), size), viewBox, Qt::IgnoreAspectRatio);
    return image;
}

QImage overWhite(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    return image;
}

QImage reduced(const QImage &image)
{
    return image.scaled(image.width() / kBlock, image.height() / kBlock, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// Where another program draws the file's texts: each from its position as the baseline, in
// the font size it or an enclosing element gives, about 0.6 of that size wide per letter.
QVector<QRectF> theirTextAreas(const QByteArray &content)
{
    QVector<QRectF> areas;
    QXmlStreamReader reader(content);
    QVector<qreal> sizes{16};
    int textDepth = 0;
    QPointF position;
    QString characters;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef size = reader.attributes().value(QLatin1String("font-size"));
            sizes.append(size.isEmpty() ? sizes.last()
                                        : size.toString().remove(QStringLiteral("px")).toDouble());
            if (reader.name() == QLatin1String("text") && textDepth++ == 0) {
                position = QPointF(reader.attributes().value(QLatin1String("x")).toDouble(),
                                   reader.attributes().value(QLatin1String("y")).toDouble());
                characters.clear();
            }
        } else if (reader.isCharacters() && textDepth > 0) {
            characters += reader.text();
        } else if (reader.isEndElement()) {
            const qreal size = sizes.takeLast();
            if (reader.name() == QLatin1String("text") && --textDepth == 0)
                areas.append(QRectF(position.x(), position.y() - size,
                                    characters.trimmed().size() * 0.6 * size, 1.3 * size));
        }
    }
    return areas;
}

// Blocks to leave out: where the page's texts are, and where another program puts them.
QVector<QRect> textBlocks(BPage *page, const QByteArray &content, const QRectF &viewBox,
                          const QSize &size)
{
    QVector<QRectF> areas = theirTextAreas(content);
    for (BObject *object : page->objectList(true, true)) {
        auto *text = dynamic_cast<BText *>(object);
        if (!text || text->toPlainText().trimmed().isEmpty())
            continue;
        QRectF used;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            QRectF line = text->document()->documentLayout()->blockBoundingRect(block);
            if (block.layout()->lineCount() > 0)
                line.setWidth(block.layout()->lineAt(0).naturalTextWidth()
                              + 2 * text->document()->documentMargin());
            used |= line;
        }
        areas.append(text->sceneTransform().mapRect(used));
    }
    QVector<QRect> blocks;
    const qreal scaleX = size.width() / viewBox.width();
    const qreal scaleY = size.height() / viewBox.height();
    for (const QRectF &area : areas) {
        const QRectF scaled((area.x() - viewBox.x()) * scaleX, (area.y() - viewBox.y()) * scaleY,
                            area.width() * scaleX, area.height() * scaleY);
        blocks.append(QRect(int(scaled.left()) / kBlock - kTextMargin,
                            int(scaled.top()) / kBlock - kTextMargin,
                            int(scaled.width()) / kBlock + 1 + 2 * kTextMargin,
                            int(scaled.height()) / kBlock + 1 + 2 * kTextMargin));
    }
    return blocks;
}

// How many blocks differ, texts left out.
int differingBlocks(const QImage &rendered, const QImage &reference, const QVector<QRect> &texts,
                    QImage *difference = nullptr)
{
    const QImage a = reduced(rendered);
    const QImage b = reduced(overWhite(reference));
    if (difference) {
        *difference = QImage(a.size(), QImage::Format_ARGB32);
        difference->fill(Qt::white);
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool text = false;
            for (const QRect &r : texts)
                text = text || r.contains(x, y);
            if (text) {
                if (difference)
                    difference->setPixel(x, y, qRgb(200, 200, 255));
                continue;
            }
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int worst = qMax(qAbs(qRed(p) - qRed(q)),
                                   qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            if (worst > kChannelLimit) {
                ++count;
                if (difference)
                    difference->setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    return count;
}

struct Comparison
{
    int differing = -1;
    QString note;
};

// The file rendered against its reference picture; removeId, when given, leaves that
// object out of the page first.
Comparison compareWithReference(const QString &svgPath, const QByteArray &content,
                                const QString &removeId = QString())
{
    Comparison result;
    QString referencePath = svgPath;
    referencePath.chop(4);
    QImage reference(referencePath + QStringLiteral("-ref.png"));
    if (reference.isNull())
        reference = QImage(referencePath + QStringLiteral(".png"));
    if (reference.isNull())
        return result;
    std::unique_ptr<BDocument> document = readSvg(content);
    BPage *page = document->page(0);
    if (!removeId.isEmpty())
        page->removeObjectById(removeId, true);
    QRectF viewBox = viewBoxOf(content);
    if (viewBox.isEmpty())
        viewBox = QRectF(QPointF(0, 0), reference.size());
    const QImage rendered = renderPage(page, viewBox, reference.size());
    QImage difference;
    result.differing = differingBlocks(
            rendered, reference, textBlocks(page, content, viewBox, reference.size()), &difference);
    const QByteArray dump = qgetenv("TAVRIN_SVG_RENDER_DIR");
    if (!dump.isEmpty() && removeId.isEmpty()) {
        const QString base = QString::fromLocal8Bit(dump) + QLatin1Char('/')
                             + QFileInfo(svgPath).completeBaseName();
        rendered.save(base + QStringLiteral("-ours.png"));
        difference.scaled(difference.size() * kBlock).save(base + QStringLiteral("-diff.png"));
    }
    return result;
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestSvgCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileReads_data();
    void everyFileReads();
    void dialectFilesMatchTheirPictures_data();
    void dialectFilesMatchTheirPictures();
    void comparisonSeesEveryPath();
    void transformListCoversItsShape();
    void otherFilesAreReported();
};

void TestSvgCorpus::initTestCase()
{
    if (!QDir(svgFolder()).exists())
        QSKIP("The shared corpus of SVG files is not there");
}

void TestSvgCorpus::everyFileReads_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator files(svgFolder(), {QStringLiteral("*.svg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths << files.next();
    paths.sort();
    for (const QString &path : paths)
        QTest::newRow(qPrintable(QDir(svgFolder()).relativeFilePath(path))) << path;
}

void TestSvgCorpus::everyFileReads()
{
    QFETCH(QString, path);
    const QByteArray content = fileContent(path);
    QVERIFY(!content.isEmpty());
    LogCapture log;
    std::unique_ptr<BDocument> document = readSvg(content);
    QCOMPARE(document->pageCount(), 1);
    QVERIFY(!document->page(0)->objectList().isEmpty());
    QVERIFY(!log.contains(QStringLiteral("comes before any page")));
    QVERIFY(!log.contains(QStringLiteral("SVG parsing error")));
    // The page paints.
    const QImage image = renderPage(document->page(0), QRectF(0, 0, 500, 500), QSize(100, 100));
    QVERIFY(!image.isNull());
}

void TestSvgCorpus::dialectFilesMatchTheirPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("paths-data-01-t")
            << svgFolder() + QStringLiteral("/w3c-svg11/paths-data-01-t.svg");
    QTest::newRow("paths-data-02-t")
            << svgFolder() + QStringLiteral("/w3c-svg11/paths-data-02-t.svg");
}

void TestSvgCorpus::dialectFilesMatchTheirPictures()
{
    QFETCH(QString, path);
    const Comparison comparison = compareWithReference(path, fileContent(path));
    QVERIFY2(comparison.differing >= 0, "no reference picture");
    QVERIFY2(comparison.differing <= kDifferingBlockLimit,
             qPrintable(QStringLiteral("%1 blocks differ").arg(comparison.differing)));
}

void TestSvgCorpus::comparisonSeesEveryPath()
{
    const QString path = svgFolder() + QStringLiteral("/w3c-svg11/paths-data-01-t.svg");
    const QByteArray content = fileContent(path);
    QStringList ids;
    QXmlStreamReader reader(content);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("path"))
            ids << reader.attributes().value(QLatin1String("id")).toString();
    }
    QCOMPARE(ids.size(), 8);
    // Each path left out shows.
    for (const QString &id : ids) {
        const Comparison without = compareWithReference(path, content, id);
        QVERIFY2(without.differing > kDifferingBlockLimit,
                 qPrintable(QStringLiteral("without %1: %2 blocks differ")
                                    .arg(id)
                                    .arg(without.differing)));
    }
    // Every path read at 0, 0 shows.
    QString zeroed = QString::fromUtf8(content);
    static const QRegularExpression data(QStringLiteral(" d=\"[^\"]*\""));
    zeroed.replace(data, QStringLiteral(" d=\"M 0 0 L 0 0\""));
    const Comparison atZero = compareWithReference(path, zeroed.toUtf8());
    QVERIFY2(atZero.differing > kDifferingBlockLimit,
             qPrintable(QStringLiteral("at zero: %1 blocks differ").arg(atZero.differing)));
}

void TestSvgCorpus::transformListCoversItsShape()
{
    // A group's list of a scale and a skew places its green square exactly over a red shape;
    // the square keeps the dialect's default outline, so the picture is checked for red.
    const QString path
            = svgFolder() + QStringLiteral("/resvg/structure_transform_transform-list.svg");
    const QByteArray content = fileContent(path);
    std::unique_ptr<BDocument> document = readSvg(content);
    const QImage rendered = renderPage(document->page(0), viewBoxOf(content), QSize(400, 400));
    int red = 0;
    int green = 0;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            const QColor c = rendered.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            green += c.green() > 100 && c.red() < 60 && c.blue() < 60;
        }
    }
    // The square is a quarter of the picture's width and half its height, turned to a
    // parallelogram of the same area.
    QVERIFY2(green > 0.1 * 400 * 400, qPrintable(QString::number(green)));
    QVERIFY2(red == 0, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
}

void TestSvgCorpus::otherFilesAreReported()
{
    QDirIterator files(svgFolder(), {QStringLiteral("*.svg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int compared = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const Comparison comparison = compareWithReference(path, fileContent(path));
        if (comparison.differing < 0)
            continue;
        ++compared;
        qInfo("%s: %s (%d blocks differ)", qPrintable(QFileInfo(path).fileName()),
              comparison.differing <= kDifferingBlockLimit ? "match" : "mismatch",
              comparison.differing);
    }
    QCOMPARE(compared, 16);
}

TAVRIN_TEST_MAIN(TestSvgCorpus)
#include "tst_svgcorpus.moc"
