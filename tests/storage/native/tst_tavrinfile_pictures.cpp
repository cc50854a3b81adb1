// Pictures of native documents: a file written before pictures were kept packed opens and is
// written back alike, and pictures that were never shown go back into the package unchanged.
#include "common/testenvironment.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/picturecache.h"
#include "records/pagebackground.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

using namespace DocumentFixture;

namespace {
constexpr int kPlainHeader = 12;
constexpr int kLessonPages = 100;

// The package's entries by name, read as the program reads them.
QMap<QString, QByteArray> packageEntries(const QString &path)
{
    QFile file(path);
    QMap<QString, QByteArray> entries;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kPlainHeader))
        return entries;
    BZipReader reader(&file);
    for (const BZipReader::FileInfo &info : reader.entries())
        entries.insert(info.filePath, reader.fileData(info.filePath));
    return entries;
}

// The page and object records of a page description, without the time each object was saved.
QList<BProperties> descriptionRecords(const QByteArray &pages)
{
    QList<BProperties> records;
    QXmlStreamReader reader(pages);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        BProperties record = TavrinFile::readAttributes(reader);
        record.insert(QStringLiteral("element"), reader.name().toString());
        for (const QString &key : record.keys()) {
            if (key.endsWith(QLatin1String("timestamp")))
                record.remove(key);
        }
        // A text's height is laid out again from its HTML with the machine's fonts.
        if (record.value(QStringLiteral("objectType")) == QLatin1String("T_TEXT"))
            record.remove(QStringLiteral("height"));
        records.append(record);
    }
    return records;
}

// A small grainy photo of its own for each page.
QByteArray photoBytes(int seed)
{
    QImage image(48, 32, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(seed * 2, int(random.bounded(256)), (x * 5) % 256));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

// The picture of the id on the page, a member of a group included.
BImage *pictureById(BPage *page, const QString &id)
{
    for (BObject *object : page->objectList(false, true)) {
        if (object->objectId() == id)
            return dynamic_cast<BImage *>(object);
    }
    return nullptr;
}

QList<BImage *> picturesOf(BDocument *document)
{
    QList<BImage *> pictures;
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList(true, true)) {
            if (auto *picture = dynamic_cast<BImage *>(object))
                pictures.append(picture);
        }
    }
    return pictures;
}
} // namespace

class TestTavrinFilePictures : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void olderDocumentOpensAndSavesAlike();
    void unshownPicturesComeBackByteIdentical();
    void largePhotoIsDecodedNoLargerThanShown();
    void photoBackgroundsArePackedAsTheirFiles();
    void saveOverTheBoundIsRefusedAndKeepsTheFile();
    void backgroundWithMediaOutsideTheFileStaysInItsRecord();
    void packageBounds_data();
    void packageBounds();

private:
    std::unique_ptr<BDocument> load(const QString &path);
    bool save(BDocument *document, const QString &path);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TavrinFile> m_file;
};

void TestTavrinFilePictures::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<TavrinFile>();
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestTavrinFilePictures::cleanup()
{
    m_file.reset();
    m_dir.reset();
    QLocale::setDefault(QLocale::c());
}

std::unique_ptr<BDocument> TestTavrinFilePictures::load(const QString &source)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    if (!m_file->load(source, QString(), true) || failures.count() != 0)
        return nullptr;
    return document;
}

bool TestTavrinFilePictures::save(BDocument *document, const QString &target)
{
    m_file->setDocument(document);
    return m_file->save(target, QString());
}

void TestTavrinFilePictures::olderDocumentOpensAndSavesAlike()
{
    // Written by the program before its pictures were kept packed: two pages, photos (one
    // of them twice), a picture in a group, a pasted picture and a picture background.
    const QString older = QFINDTESTDATA("../../data/older-lesson.tavrin");
    QVERIFY(!older.isEmpty());
    std::unique_ptr<BDocument> document = load(older);
    QVERIFY(document);
    QCOMPARE(document->pageCount(), 2);
    BPage *first = document->page(0);
    BPage *second = document->page(1);
    const struct
    {
        BPage *page;
        QString id;
        QSize size;
    } pictures[] = {{first, QStringLiteral("photo1"), {64, 48}},
                    {first, QStringLiteral("photo2"), {64, 48}},
                    {first, QStringLiteral("sticker1"), {32, 24}},
                    {second, QStringLiteral("scan1"), {80, 60}},
                    {second, QStringLiteral("pasted1"), {20, 10}}};
    for (const auto &expected : pictures) {
        BImage *picture = pictureById(expected.page, expected.id);
        QVERIFY2(picture, qPrintable(expected.id));
        QCOMPARE(picture->loadState(), int(BImage::Loaded));
        QCOMPARE(picture->toImage().size(), expected.size);
    }
    QVERIFY(first->objectById(QStringLiteral("stroke1")));
    QVERIFY(first->objectById(QStringLiteral("text1")));
    QCOMPARE(second->background().pixmap().size(), QSize(40, 30));

    // Saved again, the package holds the same entries, every picture byte for byte, and the
    // same records; its entries are stored or deflated, both of which the earlier reader
    // reads, and it opens again. The background's picture, which the earlier writer put into
    // the page's record, leaves the description for an entry of its own holding its bytes.
    const QString again = path(QStringLiteral("again.tavrin"));
    QVERIFY(save(document.get(), again));
    const QMap<QString, QByteArray> before = packageEntries(older);
    QMap<QString, QByteArray> after = packageEntries(again);
    QList<BProperties> beforeRecords
            = descriptionRecords(before.value(QStringLiteral("pages.xml")));
    QList<BProperties> afterRecords = descriptionRecords(after.value(QStringLiteral("pages.xml")));
    QCOMPARE(afterRecords.size(), beforeRecords.size());
    const QString pixmapKey = QStringLiteral("backgroundPixmap");
    const QString pictureKey = PageBackground::pictureFileKey();
    int moved = 0;
    for (int i = 0; i < beforeRecords.size(); ++i) {
        const QString embedded = beforeRecords.at(i).value(pixmapKey);
        QCOMPARE(afterRecords.at(i).value(pixmapKey), QString());
        const QString entry = afterRecords[i].take(pictureKey);
        if (embedded.isEmpty()) {
            QVERIFY(entry.isEmpty());
            continue;
        }
        ++moved;
        QVERIFY2(after.value(entry) == QByteArray::fromBase64(embedded.toLatin1()),
                 qPrintable(entry));
        after.remove(entry);
        beforeRecords[i].insert(pixmapKey, QString());
    }
    QCOMPARE(moved, 1);
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys()) {
        if (name != QLatin1String("pages.xml"))
            QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
    }
    QCOMPARE(afterRecords, beforeRecords);
    const QList<BPropertiesList> records = snapshot(document.get());
    document.reset();
    std::unique_ptr<BDocument> reopened = load(again);
    QVERIFY(reopened);
    QCOMPARE(snapshot(reopened.get()), records);
}

void TestTavrinFilePictures::unshownPicturesComeBackByteIdentical()
{
    QHash<QString, QByteArray> photos;
    {
        BDocument document(BDocument::BoardDocument);
        for (int i = 0; i < kLessonPages; ++i) {
            const QString name = QStringLiteral("photo%1.jpg").arg(i);
            QVERIFY(writeBytes(path(name), photoBytes(i)));
            photos.insert(name, photoBytes(i));
            BPage *page = i == 0 ? document.currentPage()
                                 : document.addPage(QString(), QStringLiteral("Default"));
            QVERIFY(addPicture(page, path(name), QRectF(10, 10, 48, 32)));
            addStroke(page, i);
        }
        QVERIFY(save(&document, path(QStringLiteral("lesson.tavrin"))));
    }

    // Opened, none of the pictures is decoded; saved again, each goes back as it came.
    std::unique_ptr<BDocument> opened = load(path(QStringLiteral("lesson.tavrin")));
    QVERIFY(opened);
    QCOMPARE(opened->pageCount(), kLessonPages);
    QList<BImage *> pictures = picturesOf(opened.get());
    QCOMPARE(pictures.size(), kLessonPages);
    for (BImage *picture : qAsConst(pictures))
        QVERIFY(!picture->isDecoded());
    QVERIFY(save(opened.get(), path(QStringLiteral("again.tavrin"))));
    for (BImage *picture : qAsConst(pictures))
        QVERIFY(!picture->isDecoded());
    opened.reset();

    const QMap<QString, QByteArray> entries = packageEntries(path(QStringLiteral("again.tavrin")));
    QCOMPARE(entries.size(), kLessonPages + 1);
    for (auto it = photos.constBegin(); it != photos.constEnd(); ++it)
        QVERIFY2(entries.value(it.key()) == it.value(), qPrintable(it.key()));

    // Closed and opened again, the pictures' files are the photos as they were.
    std::unique_ptr<BDocument> reopened = load(path(QStringLiteral("again.tavrin")));
    QVERIFY(reopened);
    pictures = picturesOf(reopened.get());
    QCOMPARE(pictures.size(), kLessonPages);
    for (BImage *picture : qAsConst(pictures)) {
        const QString name = QFileInfo(picture->sourcePath()).fileName();
        QVERIFY2(readBytes(picture->sourcePath()) == photos.value(name), qPrintable(name));
    }
}

// A photo of 12 megapixels on a page: opened and shown, it costs the pixels it is drawn with,
// never more than the screen's even when drawn larger; saved, the package still holds the photo
// as it came, and reading its pixels gives its whole resolution.
void TestTavrinFilePictures::largePhotoIsDecodedNoLargerThanShown()
{
    const QSize full(4000, 3000);
    QImage photo(full, QImage::Format_RGB32);
    for (int y = 0; y < full.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < full.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x / 16 + y / 16) % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(photo.save(&buffer, "JPEG", 85));
    photo = QImage();
    QVERIFY(writeBytes(path(QStringLiteral("large.jpg")), bytes));
    {
        BDocument document(BDocument::BoardDocument);
        QVERIFY(addPicture(document.currentPage(), path(QStringLiteral("large.jpg")),
                           QRectF(0, 0, 400, 300)));
        QVERIFY(save(&document, path(QStringLiteral("lesson.tavrin"))));
    }
    PictureCache *cache = PictureCache::instance();
    cache->setBudget(qint64(1) << 30);

    std::unique_ptr<BDocument> opened = load(path(QStringLiteral("lesson.tavrin")));
    QVERIFY(opened);
    const QList<BImage *> pictures = picturesOf(opened.get());
    QCOMPARE(pictures.size(), 1);
    BImage *picture = pictures.first();
    QVERIFY(!picture->isDecoded());
    const QSizeF shown = picture->sceneBoundingRect().size();
    QVERIFY(shown.width() < 1000);

    // Shown at its size on the page.
    const QRectF area = picture->sceneBoundingRect();
    QImage view(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&view);
        picture->scene()->render(&painter, QRectF(view.rect()), area);
    }
    QVERIFY(picture->isDecoded());
    const qint64 shownBytes = qint64(shown.width() + 2) * (shown.height() + 2) * 4;
    QVERIFY2(cache->decodedBytes() <= shownBytes,
             qPrintable(QString::number(cache->decodedBytes())));

    // Drawn eight times larger, far past the screen: as many pixels as the screen has at most.
    QSize screen;
    for (const QScreen *each : QGuiApplication::screens())
        screen = screen.expandedTo(each->size() * each->devicePixelRatio());
    QVERIFY(!screen.isEmpty());
    QVERIFY(shown.width() * 8 > screen.width());
    {
        QPainter painter(&view);
        picture->scene()->render(&painter, QRectF(view.rect()),
                                 QRectF(area.topLeft(), area.size() / 8.0));
    }
    QVERIFY(cache->decodedBytes() > shownBytes);
    QVERIFY(cache->decodedBytes() <= qint64(screen.width()) * screen.height() * 4);

    // Saved, the photo goes back as it came.
    QVERIFY(save(opened.get(), path(QStringLiteral("again.tavrin"))));
    opened.reset();
    const QMap<QString, QByteArray> entries = packageEntries(path(QStringLiteral("again.tavrin")));
    QVERIFY(entries.value(QStringLiteral("large.jpg")) == bytes);
    std::unique_ptr<BDocument> reopened = load(path(QStringLiteral("again.tavrin")));
    QVERIFY(reopened);
    // Exported, it is whole; asked for its pixels, it gives those its page shows.
    BImage *again = picturesOf(reopened.get()).first();
    QCOMPARE(again->toImage().size(), full);
    QVERIFY(again->pixmap().width() <= 400 && again->pixmap().height() <= 300);
}

// Photos a teacher made page backgrounds: each page's record names its picture, never carries
// it; the package holds each photo once, as the file it came from, beside a small description;
// opened again, every page has its photo, decoded only once it is shown.
void TestTavrinFilePictures::photoBackgroundsArePackedAsTheirFiles()
{
    const QStringList names{QStringLiteral("beach.jpg"), QStringLiteral("forest.jpg"),
                            QStringLiteral("chart.png")};
    const QList<QColor> colours{QColor(220, 180, 40), QColor(30, 140, 60), QColor(40, 60, 200)};
    QList<QByteArray> files;
    for (int i = 0; i < names.size(); ++i) {
        QImage photo(640, 480, QImage::Format_RGB32);
        QRandomGenerator random{quint32(i + 1)};
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                const int grain = int(random.bounded(24));
                line[x] = qRgb(qMin(255, colours[i].red() + grain),
                               qMin(255, colours[i].green() + grain),
                               qMin(255, colours[i].blue() + grain));
            }
        }
        QVERIFY(photo.save(path(names[i]), i < 2 ? "JPEG" : "PNG"));
        files << readBytes(path(names[i]));
    }
    // Four pages: the three pictures and the first one again.
    const QList<int> shown{0, 1, 2, 0};
    qint64 pictureBytes = 0;
    for (const QByteArray &file : qAsConst(files))
        pictureBytes += file.size();
    const QString lesson = path(QStringLiteral("photos.tavrin"));
    {
        BDocument document(BDocument::BoardDocument);
        for (int i = 0; i < shown.size(); ++i) {
            BPage *page = i == 0 ? document.currentPage()
                                 : document.addPage(QString(), QStringLiteral("Default"));
            QByteArray bytes;
            QImage picture = PageBackground::readImageFile(path(names[shown[i]]), &bytes);
            QVERIFY(!picture.isNull());
            PageBackground background;
            background.setImageFromFile(path(names[shown[i]]), std::move(picture), bytes);
            background.fillMode = PageBackground::STRETCHED;
            page->setBackground(background);
            addStroke(page, i);
            // The record a step of the teacher's keeps names the picture's file.
            const BProperties record = page->properties();
            QCOMPARE(record.value(QStringLiteral("backgroundPixmap")), QString());
            QVERIFY(QFileInfo(record.value(PageBackground::pictureFileKey())).isFile());
            qint64 recordBytes = 0;
            for (const QString &value : record)
                recordBytes += value.size();
            QVERIFY2(recordBytes < 1024, qPrintable(QString::number(recordBytes)));
        }
        QVERIFY(save(&document, lesson));
    }

    const QMap<QString, QByteArray> entries = packageEntries(lesson);
    // The description and each picture once, byte for byte as its file.
    QCOMPARE(entries.size(), 1 + files.size());
    const QList<QByteArray> packed = entries.values();
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(packed.contains(files[i]), qPrintable(names[i]));
    const QByteArray description = entries.value(QStringLiteral("pages.xml"));
    QVERIFY2(description.size() < 64 * 1024, qPrintable(QString::number(description.size())));
    // The file is the pictures' bytes and little more.
    const qint64 fileBytes = QFileInfo(lesson).size();
    QVERIFY2(fileBytes <= (pictureBytes + description.size()) * 11 / 10,
             qPrintable(QStringLiteral("%1 for %2").arg(fileBytes).arg(pictureBytes)));

    std::unique_ptr<BDocument> opened = load(lesson);
    QVERIFY(opened);
    QCOMPARE(opened->pageCount(), shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        BPage *page = opened->page(i);
        // Not decoded while the lesson opens: given back until it is shown.
        QVERIFY(page->background().isReleased());
        const QImage picture = page->background().pixmap().toImage();
        QCOMPARE(picture.size(), QSize(640, 480));
        const QColor middle = picture.pixelColor(320, 240);
        QVERIFY2(qAbs(middle.red() - colours[shown[i]].red() - 12) < 24
                         && qAbs(middle.green() - colours[shown[i]].green() - 12) < 24
                         && qAbs(middle.blue() - colours[shown[i]].blue() - 12) < 24,
                 qPrintable(QStringLiteral("page %1: %2").arg(i).arg(middle.name())));
        QCOMPARE(page->background().fillMode, PageBackground::STRETCHED);
    }
    // Saved again, the photos go back as they came.
    const QString again = path(QStringLiteral("again.tavrin"));
    QVERIFY(save(opened.get(), again));
    const QList<QByteArray> repacked = packageEntries(again).values();
    QCOMPARE(repacked.size(), 1 + files.size());
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(repacked.contains(files[i]), qPrintable(names[i]));
}

// A lesson past what its reader opens is not written: the save says what is too large, and the
// file it would have replaced stays as it was. The same bound refuses such a file on opening.
void TestTavrinFilePictures::saveOverTheBoundIsRefusedAndKeepsTheFile()
{
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    BDocument document(BDocument::BoardDocument);
    addStroke(document.currentPage(), 1);
    QVERIFY(save(&document, lesson));
    const QByteArray before = readBytes(lesson);

    for (int i = 0; i < 200; ++i)
        addStroke(document.currentPage(), i, 40);
    const QString bigger = path(QStringLiteral("bigger.tavrin"));
    QVERIFY(save(&document, bigger));
    const qint64 description = packageEntries(bigger).value(QStringLiteral("pages.xml")).size();
    QVERIFY(description > before.size());

    const auto restore = qScopeGuard([] { TavrinFile::setLargestPageDescription(0); });
    TavrinFile::setLargestPageDescription(description - 1);
    m_file->setDocument(&document);
    QSignalSpy errors(m_file.get(), &IOPages::loadError);
    QVERIFY(!m_file->save(lesson, QString()));
    QCOMPARE(readBytes(lesson), before);
    QCOMPARE(errors.count(), 1);
    const QString told = errors.first().first().toString();
    QVERIFY2(told.contains(QLatin1String("lesson.tavrin"))
                     && told.contains(QLatin1String("page description")),
             qPrintable(told));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // What the writer refuses, the reader refuses alike; within the bound both take it.
    auto refused = std::make_unique<BDocument>(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(refused.get());
    QSignalSpy readErrors(&reader, &IOPages::loadError);
    QVERIFY(!reader.load(bigger, QString(), true) || readErrors.count() > 0);
    TavrinFile::setLargestPageDescription(description);
    QVERIFY(load(bigger));
    QVERIFY(save(&document, lesson));
}

// A lesson whose media stay outside its file has no package to hold the picture: the page's
// record carries it, as lessons always did, and it comes back.
void TestTavrinFilePictures::backgroundWithMediaOutsideTheFileStaysInItsRecord()
{
    const QString lesson = path(QStringLiteral("outside.tavrin"));
    {
        BDocument document(BDocument::BoardDocument);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 150));
        PageBackground background;
        background.setPixmap(QPixmap::fromImage(picture));
        document.currentPage()->setBackground(background);
        QVERIFY(!document.currentPage()
                         ->properties()
                         .value(PageBackground::pictureFileKey())
                         .isEmpty());
        m_file->setDocument(&document);
        m_file->setInternalStorage(false);
        QVERIFY(m_file->save(lesson, QString()));
        m_file->setInternalStorage(true);
    }
    const QMap<QString, QByteArray> entries = packageEntries(lesson);
    QCOMPARE(entries.keys(), QStringList{QStringLiteral("pages.xml")});
    QVERIFY(!entries.first().contains("backgroundPicture="));
    std::unique_ptr<BDocument> opened = load(lesson);
    QVERIFY(opened);
    const QImage back = opened->currentPage()->background().pixmap().toImage();
    QCOMPARE(back.size(), QSize(40, 30));
    QCOMPARE(back.pixelColor(20, 15), QColor(30, 90, 150));
}

void TestTavrinFilePictures::packageBounds_data()
{
    const qint64 mb = qint64(1) << 20;
    const qint64 excess = TavrinFile::largestUnpackedExcess();
    QTest::addColumn<qint64>("description");
    QTest::addColumn<qint64>("media");
    QTest::addColumn<qint64>("fileBytes");
    QTest::addColumn<QString>("named");
    QTest::newRow("photos stored as they are") << 2 * mb << 300 * mb << 290 * mb << QString();
    QTest::newRow("description at its bound")
            << TavrinFile::largestPageDescription() << 0LL << mb << QString();
    QTest::newRow("description past its bound") << TavrinFile::largestPageDescription() + 1 << 0LL
                                                << mb << QStringLiteral("page description");
    QTest::newRow("content unpacking past the bound")
            << mb << excess + mb << mb << QStringLiteral("video.avi");
}

// The bound the reader sets on a package and the writer checks a save against, as a table.
void TestTavrinFilePictures::packageBounds()
{
    QFETCH(qint64, description);
    QFETCH(qint64, media);
    QFETCH(qint64, fileBytes);
    QFETCH(QString, named);
    QList<QPair<QString, qint64>> entries{{QStringLiteral("pages.xml"), description}};
    if (media > 0)
        entries.append({QStringLiteral("video.avi"), media});
    const QString problem = TavrinFile::packageOversize(entries, fileBytes);
    if (named.isEmpty())
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    else
        QVERIFY2(problem.contains(named), qPrintable(problem));
}

TAVRIN_TEST_MAIN(TestTavrinFilePictures)
#include "tst_tavrinfile_pictures.moc"
