// Protected native documents: the package goes through the cipher into the file as it is packed,
// large pictures included, and comes back whole; files written when the package was encrypted in
// one piece still open; a wrong password or a save that fails half-way loses nothing.
#include "common/testenvironment.h"
#include "model/bimage.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <csignal>
#include <memory>

#include <sys/resource.h>

using namespace DocumentFixture;

namespace {
constexpr int kPlainHeader = 12;
constexpr int kProtectedHeader = 13 + 16;
const QString kPassword = QStringLiteral("Kreide & Tafel 9");

// A grainy photo that JPEG cannot shrink much: over a megabyte, several chunks of the package.
QByteArray photoBytes(int seed)
{
    QImage image(1000, 800, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// The package of a protected file, decrypted whole as a test may.
QByteArray decryptedPackage(const QString &path, const QString &password)
{
    QByteArray bytes = readBytes(path).mid(kProtectedHeader);
    IOPages::decryptData(bytes, password);
    return bytes;
}

QMap<QString, QByteArray> entriesOf(QByteArray package)
{
    QBuffer device(&package);
    device.open(QIODevice::ReadOnly);
    BZipReader reader(&device);
    QMap<QString, QByteArray> entries;
    for (const BZipReader::FileInfo &info : reader.entries())
        entries.insert(info.filePath, reader.fileData(info.filePath));
    return entries;
}

// A protected file as the program wrote it while it built the package in memory: entries whose
// local headers hold their sizes, the package encrypted in one piece after the check block.
QByteArray inMemoryProtectedFile(const QMap<QString, QByteArray> &entries, const QStringList &order,
                                 const QString &password)
{
    QByteArray package;
    QBuffer buffer(&package);
    buffer.open(QIODevice::ReadWrite);
    BZipWriter writer(&buffer);
    for (const QString &name : order)
        writer.addFile(name, entries.value(name));
    writer.close();
    QByteArray check = TavrinFile::passwordCheckText();
    IOPages::encryptData(check, password, true);
    IOPages::encryptData(package, password, true);
    return TavrinFile::headerMagic() + TavrinFile::headerVersion() + QByteArray(1, '\1')
           + QByteArray(1, char(check.size())) + check + package;
}

BImage *pictureById(BDocument *document, const QString &id)
{
    for (BPage *page : document->pages()) {
        if (auto *picture = dynamic_cast<BImage *>(page->objectById(id)))
            return picture;
    }
    return nullptr;
}

QStringList entryOrder(QByteArray package)
{
    QBuffer device(&package);
    device.open(QIODevice::ReadOnly);
    return entryNames(&device);
}
} // namespace

class TestTavrinFileProtected : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void largePicturesComeBackWhole();
    void passwordsOfBothLayouts_data();
    void passwordsOfBothLayouts();
    void saveThatFailsHalfWayKeepsTheFile();

private:
    // A lesson of the fixture's pages and four photos from files of their own; their bytes by
    // picture id.
    QMap<QString, QByteArray> fillWithPhotos(BDocument *document);
    bool save(BDocument *document, const QString &path, const QString &password);
    std::unique_ptr<BDocument> load(const QString &path, const QString &password,
                                    QStringList *errors = nullptr, int *asked = nullptr);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TavrinFile> m_file;
};

void TestTavrinFileProtected::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<TavrinFile>();
}

void TestTavrinFileProtected::cleanup()
{
    m_file.reset();
    m_dir.reset();
}

QMap<QString, QByteArray> TestTavrinFileProtected::fillWithPhotos(BDocument *document)
{
    fillDocument(document);
    QMap<QString, QByteArray> photos;
    for (int i = 0; i < 4; ++i) {
        BPage *page = document->page(i % document->pageCount());
        const QByteArray bytes = photoBytes(i + 1);
        const QString file = path(QStringLiteral("IMG_%1.jpg").arg(i));
        writeBytes(file, bytes);
        BImage *picture = addPicture(page, file, QRectF(100 + i * 10, 100, 300, 200));
        photos.insert(picture->objectId(), bytes);
    }
    return photos;
}

bool TestTavrinFileProtected::save(BDocument *document, const QString &target,
                                   const QString &password)
{
    m_file->setDocument(document);
    return m_file->save(target, password);
}

std::unique_ptr<BDocument> TestTavrinFileProtected::load(const QString &source,
                                                         const QString &password,
                                                         QStringList *errors, int *asked)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    QSignalSpy passwords(m_file.get(), &IOPages::passwordNeeded);
    const bool loaded = m_file->load(source, password, true);
    if (errors) {
        for (const QList<QVariant> &failure : qAsConst(failures))
            errors->append(failure.first().toString());
    }
    if (asked)
        *asked = passwords.count();
    return loaded ? std::move(document) : nullptr;
}

// Every record and every byte of every photo comes back; the package shows nothing of itself in
// the file, and its entries give their sizes after their data, as a stream written once does.
void TestTavrinFileProtected::largePicturesComeBackWhole()
{
    BDocument document(BDocument::BoardDocument);
    const QMap<QString, QByteArray> photos = fillWithPhotos(&document);
    qint64 photoBytes = 0;
    for (const QByteArray &bytes : photos)
        photoBytes += bytes.size();
    QVERIFY2(photoBytes > 3 << 20, QByteArray::number(photoBytes).constData());
    const QList<BPropertiesList> before = snapshot(&document);
    const QString lesson = path(QStringLiteral("photos.tavrin"));
    QVERIFY(save(&document, lesson, kPassword));

    const QByteArray file = readBytes(lesson);
    QCOMPARE(file.left(kPlainHeader), QByteArray("MTAVRIN0001\1", kPlainHeader));
    QCOMPARE((file.size() - kProtectedHeader) % 16, 0);
    QVERIFY(!file.contains("PK\x03\x04"));
    for (const QByteArray &bytes : photos)
        QVERIFY(!file.contains(bytes.mid(bytes.size() / 2, 64)));

    const QByteArray package = decryptedPackage(lesson, kPassword);
    QVERIFY(package.startsWith("PK\x03\x04"));
    // Each local header has bit 3 set and leaves CRC and sizes to the descriptor.
    QCOMPARE(qFromLittleEndian<quint16>(package.constData() + 6) & 0x8, 0x8);
    QCOMPARE(qFromLittleEndian<quint32>(package.constData() + 18), 0u);
    const QMap<QString, QByteArray> entries = entriesOf(package);
    for (const QByteArray &bytes : photos)
        QVERIFY(entries.values().contains(bytes));

    QStringList errors;
    std::unique_ptr<BDocument> loaded = load(lesson, kPassword, &errors);
    QVERIFY2(loaded, qPrintable(errors.join(QLatin1Char('\n'))));
    QCOMPARE(errors, QStringList());
    QCOMPARE(snapshot(loaded.get()), before);
    for (auto photo = photos.cbegin(); photo != photos.cend(); ++photo) {
        BImage *picture = pictureById(loaded.get(), photo.key());
        QVERIFY2(picture, qPrintable(photo.key()));
        QCOMPARE(readBytes(picture->sourcePath()), photo.value());
    }
}

void TestTavrinFileProtected::passwordsOfBothLayouts_data()
{
    QTest::addColumn<bool>("inMemoryLayout");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("opens");
    for (const bool older : {false, true}) {
        const char *layout = older ? "encrypted in one piece" : "streamed";
        QTest::addRow("%s, right password", layout) << older << kPassword << true;
        QTest::addRow("%s, no password", layout) << older << QString() << false;
        QTest::addRow("%s, one character more", layout)
                << older << kPassword + QLatin1Char(' ') << false;
    }
}

// Files written before the package was streamed open as they did; either layout refuses a
// wrong password without touching the document on the board.
void TestTavrinFileProtected::passwordsOfBothLayouts()
{
    QFETCH(bool, inMemoryLayout);
    QFETCH(QString, password);
    QFETCH(bool, opens);
    BDocument document(BDocument::BoardDocument);
    const QMap<QString, QByteArray> photos = fillWithPhotos(&document);
    const QList<BPropertiesList> before = snapshot(&document);
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    QVERIFY(save(&document, lesson, kPassword));
    if (inMemoryLayout) {
        const QByteArray streamed = decryptedPackage(lesson, kPassword);
        const QByteArray older
                = inMemoryProtectedFile(entriesOf(streamed), entryOrder(streamed), kPassword);
        // The older layout's local headers hold their sizes: nothing in them is deferred.
        QByteArray check = older.mid(kProtectedHeader);
        IOPages::decryptData(check, kPassword);
        QCOMPARE(qFromLittleEndian<quint16>(check.constData() + 6) & 0x8, 0);
        QVERIFY(qFromLittleEndian<quint32>(check.constData() + 18) > 0);
        QVERIFY(writeBytes(lesson, older));
    }

    QStringList errors;
    int asked = 0;
    std::unique_ptr<BDocument> loaded = load(lesson, password, &errors, &asked);
    QCOMPARE(errors, QStringList());
    if (!opens) {
        QVERIFY(!loaded);
        QCOMPARE(asked, 1);
        return;
    }
    QVERIFY(loaded);
    QCOMPARE(asked, 0);
    QCOMPARE(snapshot(loaded.get()), before);
    for (auto photo = photos.cbegin(); photo != photos.cend(); ++photo) {
        BImage *picture = pictureById(loaded.get(), photo.key());
        QVERIFY2(picture, qPrintable(photo.key()));
        QCOMPARE(readBytes(picture->sourcePath()), photo.value());
    }
}

// The disk refuses more bytes in the middle of the photos: the save is refused, the file it
// would have replaced stays as it was, and no unfinished file is left beside it.
void TestTavrinFileProtected::saveThatFailsHalfWayKeepsTheFile()
{
    BDocument document(BDocument::BoardDocument);
    fillWithPhotos(&document);
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    QVERIFY(save(&document, lesson, kPassword));
    const QByteArray previous = readBytes(lesson);
    addStroke(document.currentPage(), 7);

    rlimit unlimited{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    rlimit limited = unlimited;
    limited.rlim_cur = rlim_t(previous.size() / 2);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, oldHandler);
    });
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool saved = save(&document, lesson, kPassword);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    QVERIFY(!saved);
    QCOMPARE(failed.count(), 1);
    // The file that takes no more bytes is what failed, not the photo being packed then.
    const QString told = failed.first().first().toString();
    QVERIFY2(told.startsWith(QStringLiteral("Saving error: "))
                     && !told.contains(QLatin1String(".jpg")),
             qPrintable(told));
    QCOMPARE(readBytes(lesson), previous);
    QCOMPARE(QDir(m_dir->path())
                     .entryList({QStringLiteral("*.tavrin*")}, QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("lesson.tavrin")}));

    std::unique_ptr<BDocument> loaded = load(lesson, kPassword);
    QVERIFY(loaded);
    QCOMPARE(loaded->pageCount(), document.pageCount());
}

TAVRIN_TEST_MAIN(TestTavrinFileProtected)
#include "tst_tavrinfile_protected.moc"
