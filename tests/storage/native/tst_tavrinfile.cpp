// The native document file: its header, package and protection, what a save and a load give
// back, and how damaged or hostile files are refused.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/mediapathpolicy.h"
#include "storage/documents/chosenlinkfiles.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

using namespace DocumentFixture;

namespace {
// Eleven characters of magic and version, then one flag byte that tells whether the package is
// protected.
constexpr int kPlainHeader = 12;
// After the twelve bytes of the plain header comes one byte giving the length of the check block,
// then the sixteen bytes of the block itself.
constexpr int kProtectedHeader = 13 + 16;

// A hand-made native file: the header and a package of the given entries.
QByteArray nativeFile(const QList<QPair<QString, QByteArray>> &entries)
{
    QByteArray bytes = QByteArrayLiteral("MTAVRIN0001");
    // The flag byte for an unprotected package. It is appended by hand because the literal's size
    // does not include its closing zero.
    bytes.append(char(0));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    // Opening leaves the position at 0, where the package would overwrite the header. Starting at
    // the end also makes the zip offsets count from the start of the file.
    buffer.seek(bytes.size());
    BZipWriter writer(&buffer);
    for (const auto &entry : entries)
        writer.addFile(entry.first, entry.second);
    // A zip archive's directory comes last, so the writer is closed before the bytes are handed
    // out.
    writer.close();
    return bytes;
}

// Pages of long strokes ahead of the fixture's pages: their description is written and
// read back in many parts.
void fillLargeDocument(BDocument *document)
{
    fillDocument(document);
    // Three pages of 600 strokes each bring the description past the two megabytes that the large
    // round trip asks for. With the fixture's three pages the document has six.
    for (int page = 0; page < 3; ++page) {
        BPage *added = document->addPage(QString(), QStringLiteral("Long"));
        for (int seed = 0; seed < 600; ++seed)
            addStroke(added, seed, 40);
    }
    document->setCurrentPage(0);
}

// Sibling pages, each followed by its actions as the writer puts them.
QString blankPages(int count, int firstNumber = 0)
{
    // Ids count up from firstNumber, so with the default the last of n pages is p followed by n -
    // 1, which the page limit test relies on.
    QString body;
    for (int i = 0; i < count; ++i)
        body += QStringLiteral("<page pageId=\"p%1\" pageGroup=\"Default\"/><actions/>")
                        .arg(firstNumber + i);
    return body;
}

// Wraps a body in the least a description needs. The body goes in as it is, without escaping, so
// it has to be markup already. Both values are put in by one arg() call, so a percent sign and
// digit inside the body is not taken for a place to fill.
QByteArray pagesXml(const QString &body, const QString &storage = QStringLiteral("1"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tavrin><metadata/>"
                          "<storage internal=\"%1\"/>%2</tavrin>\n")
            .arg(storage, body)
            .toUtf8();
}
} // namespace

// Each test works in a temporary folder of its own with one TavrinFile, which its saves and loads
// share. What that object keeps, such as metadata, therefore carries over from one call to the
// next within a test but not into the next test.
class TestTavrinFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unprotectedFileIsHeaderAndZip();
    void protectedFileHasCheckBlockAndBlocks();
    void roundTrip_data();
    void roundTrip();
    void largeLessonRoundTrip_data();
    void largeLessonRoundTrip();
    void picturesOfTheSameNameKeepApart();
    void pastedPictureTravelsAsPng();
    void hyperlinks();
    void notesStayInsideTheRoot();
    void notesAfterTheRootAreRead();
    void passwordsAreChecked();
    void otherVersionAndFlagValues();
    void refusedFiles_data();
    void refusedFiles();
    void failedSaveKeepsThePreviousFile();
    void unreadableDescriptionIsRefused_data();
    void unreadableDescriptionIsRefused();
    void mediaFolderBelongsToTheDocument();
    void referencesOutsideThePackageAreDropped_data();
    void referencesOutsideThePackageAreDropped();
    void metadataAndStorageResetPerDocument();
    void pagesInsideAPageAreSkipped();
    void pageCountIsCapped_data();
    void pageCountIsCapped();
    void loadReportsProgressAndCanBeStopped();

private:
    // Points the shared file object at the document before saving. The document stays the
    // caller's, and most callers pass one from their own stack.
    bool save(BDocument *document, const QString &path, const QString &password = QString());
    // Loads into a new board document that the caller owns. The result of the load itself is not
    // returned: a failure shows in errors, which counts loadError signals only, so a request for a
    // password does not appear there.
    std::unique_ptr<BDocument> load(const QString &path, const QString &password = QString(),
                                    int *errors = nullptr);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TavrinFile> m_file;
};

void TestTavrinFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<TavrinFile>();
    // Rows that need another locale set it themselves, so each test starts from the C locale
    // whatever ran before it.
    QLocale::setDefault(QLocale::c());
}

void TestTavrinFile::cleanup()
{
    // The file object goes first, while the folder it worked in still exists.
    m_file.reset();
    m_dir.reset();
    // The notes objects live on the stack of the tests that use them, so none may stay registered
    // once its test has returned.
    NotesAccess::setRegistered(nullptr);
    QLocale::setDefault(QLocale::c());
}

bool TestTavrinFile::save(BDocument *document, const QString &target, const QString &password)
{
    m_file->setDocument(document);
    return m_file->save(target, password);
}

std::unique_ptr<BDocument> TestTavrinFile::load(const QString &source, const QString &password,
                                                int *errors)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    // The spy is made anew for each call, so the count covers this load alone and not earlier ones
    // of the shared file object.
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    m_file->load(source, password, true);
    if (errors)
        *errors = failures.count();
    return document;
}

void TestTavrinFile::unprotectedFileIsHeaderAndZip()
{
    BDocument document(BDocument::BoardDocument);
    fillDocument(&document);
    addPicture(document.currentPage(), writePicture(path(QStringLiteral("cat.png")), Qt::green));
    QVERIFY(save(&document, path(QStringLiteral("plain.tavrin"))));

    const QByteArray bytes = readBytes(path(QStringLiteral("plain.tavrin")));
    // The length is given because the header ends in a zero byte, at which the constructor would
    // otherwise stop and compare only eleven bytes.
    QCOMPARE(bytes.left(kPlainHeader), QByteArray("MTAVRIN0001\0", kPlainHeader));
    // After the header a zip archive whose first entry is the page description; its offsets
    // count from the start of the file, so zip tools read the file as it is.
    QFile file(path(QStringLiteral("plain.tavrin")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(kPlainHeader);
    const QStringList names = entryNames(&file);
    // The description first, then the background picture of the last page, a file of its own
    // named after its content, and the picture on that page.
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.at(0), QStringLiteral("pages.xml"));
    // Only the suffix can be checked here, as the rest of the name comes from the picture's
    // content.
    QVERIFY2(names.at(1).endsWith(QLatin1String(".png")), qPrintable(names.at(1)));
    QCOMPARE(names.at(2), QStringLiteral("cat.png"));

    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (!unzip.isEmpty()) {
        QProcess process;
        // The -t option tests every entry. unzip treats extra bytes ahead of an archive as a
        // warning with exit code 1, so a 0 also shows that the offsets take the header into
        // account.
        process.start(unzip, {QStringLiteral("-t"), path(QStringLiteral("plain.tavrin"))});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAll().constData());
    }
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!python.isEmpty()) {
        QProcess process;
        // The script checks the checksums and then prints only the names of entries that have
        // content. Output equal to the full list of names therefore also shows that no entry is
        // empty.
        process.start(python,
                      {QStringLiteral("-c"),
                       QStringLiteral("import sys, zipfile\n"
                                      "z = zipfile.ZipFile(sys.argv[1])\n"
                                      "assert z.testzip() is None\n"
                                      "print(','.join(n for n in z.namelist() if z.read(n)))"),
                       path(QStringLiteral("plain.tavrin"))});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QCOMPARE(process.readAllStandardOutput().trimmed(), names.join(QLatin1Char(',')).toUtf8());
    }
    // The skip comes last, so the checks made without outside tools have already run, and one of
    // the two tools is enough to avoid it.
    if (unzip.isEmpty() && python.isEmpty())
        QSKIP("Neither unzip nor python3 is installed to read the package");
}

void TestTavrinFile::protectedFileHasCheckBlockAndBlocks()
{
    BDocument document(BDocument::BoardDocument);
    fillDocument(&document);
    // The password holds characters beyond ASCII and a space, so it must pass through the key's
    // making without being refused.
    QVERIFY(save(&document, path(QStringLiteral("locked.tavrin")), QStringLiteral("Ölfaß 7")));

    const QByteArray bytes = readBytes(path(QStringLiteral("locked.tavrin")));
    QCOMPARE(bytes.left(11), QByteArray("MTAVRIN0001"));
    // The flag byte is 1 for a protected file, and the byte after it gives the length of the check
    // block.
    QCOMPARE(int(bytes.at(11)), 1);
    QCOMPARE(int(bytes.at(12)), 16);
    QVERIFY(bytes.size() > kProtectedHeader);
    // The content is encrypted in blocks of sixteen bytes, so what follows the header must be a
    // whole number of them.
    QCOMPARE((bytes.size() - kProtectedHeader) % 16, 0);
    // Nothing of the package shows through.
    QVERIFY(!bytes.contains("pages.xml"));
    QVERIFY(!bytes.contains("PK\x03\x04"));
}

void TestTavrinFile::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    // With a German default locale a number could be written as 0,5. The file must use the decimal
    // point whatever the locale, and reading must expect it.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("plain") << QString() << QLocale::c();
    QTest::newRow("protected") << QStringLiteral("geheim") << QLocale::c();
    QTest::newRow("plain, decimal comma") << QString() << QLocale(QLocale::German);
    QTest::newRow("protected, decimal comma")
            << QStringLiteral("geheim") << QLocale(QLocale::German);
}

void TestTavrinFile::roundTrip()
{
    QFETCH(QString, password);
    QFETCH(QLocale, locale);
    // Set before the document is filled and saved, so writing and reading both run under the row's
    // locale. cleanup() puts the C locale back.
    QLocale::setDefault(locale);
    Notes notes;
    // The content holds control characters that XML cannot carry as plain text, so it comes back
    // whole only if it is encoded in the description.
    notes.content = QByteArrayLiteral("notebook \x01\x02 content");
    notes.save = true;

    BDocument document(BDocument::BoardDocument);
    fillDocument(&document);
    document.setCurrentPage(1);
    m_file->setMetadata(QStringLiteral("author"), QStringLiteral("Ms Novak"));
    // Taken before the save, so a change that saving itself made to the document would show up in
    // the comparison as well.
    const QList<BPropertiesList> before = snapshot(&document);
    QVERIFY(save(&document, path(QStringLiteral("lesson.tavrin")), password));

    int errors = 0;
    std::unique_ptr<BDocument> loaded
            = load(path(QStringLiteral("lesson.tavrin")), password, &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(loaded->pageCount(), 3);
    QCOMPARE(snapshot(loaded.get()), before);
    QCOMPARE(loaded->page(2)->pageGroup(), QStringLiteral("Homework"));
    QCOMPARE(loaded->page(1)->background().color, QColor(10, 120, 200));
    // One pixel of the background picture is enough to tell that the packed picture was found and
    // decoded, not just that a name was kept.
    QCOMPARE(loaded->page(2)->background().pixmap().toImage().pixelColor(5, 5),
             QColor(200, 30, 30));
    QCOMPARE(notes.loaded, notes.content);
    // A load that replaces the document also replaces the metadata, so this value comes from the
    // file even though the same object had it set before the save.
    QCOMPARE(m_file->metadata(QStringLiteral("author")).toString(), QStringLiteral("Ms Novak"));
    // The group is looked at by itself because its members must come back inside it and not as
    // objects of the page.
    auto *group = dynamic_cast<BGroup *>(loaded->page(0)->objectList(true, false).last());
    QVERIFY(group);
    QCOMPARE(group->childCount(), 2);
}

void TestTavrinFile::largeLessonRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QString();
    QTest::newRow("protected") << QStringLiteral("geheim");
}

// A description of megabytes is written in parts as the package takes it: every record of every
// page comes back, and the file's entry is what the records give as a whole.
void TestTavrinFile::largeLessonRoundTrip()
{
    QFETCH(QString, password);
    BDocument document(BDocument::BoardDocument);
    fillLargeDocument(&document);
    const QList<BPropertiesList> before = snapshot(&document);
    const QString lesson = path(QStringLiteral("large.tavrin"));
    QVERIFY(save(&document, lesson, password));

    int errors = 0;
    std::unique_ptr<BDocument> loaded = load(lesson, password, &errors);
    QCOMPARE(errors, 0);
    // The three long pages and the three of the fixture.
    QCOMPARE(loaded->pageCount(), 6);
    QCOMPARE(snapshot(loaded.get()), before);
    // The checks below open the package directly with the zip reader, which works only where it is
    // not encrypted.
    if (!password.isEmpty())
        return;
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(kPlainHeader);
    BZipReader reader(&file);
    const QByteArray written = reader.fileData(QStringLiteral("pages.xml"));
    // The shift binds tighter than the comparison, so the description must be larger than 2 MiB. A
    // smaller one might not be written in several parts, and the test would prove less than it
    // says.
    QVERIFY2(written.size() > 2 << 20, QByteArray::number(written.size()).constData());
    // Reads the description to its end, so that a part lost or doubled where two of them meet
    // would show as a parse error.
    QXmlStreamReader check(written);
    while (!check.atEnd())
        check.readNext();
    QVERIFY2(!check.hasError(), qPrintable(check.errorString()));
    // The closing tag of the root shows that the last part reached the package too.
    QVERIFY(written.endsWith("</tavrin>\n"));
}

void TestTavrinFile::picturesOfTheSameNameKeepApart()
{
    // The two pictures go into separate folders because their names differ only in case, and some
    // file systems would treat them as one file.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("a")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("b")));
    const QString lower = writePicture(path(QStringLiteral("a/cat.png")), Qt::red);
    const QString upper = writePicture(path(QStringLiteral("b/CAT.png")), Qt::blue, {20, 10});

    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    const QString redId = addPicture(page, lower)->objectId();
    const QString blueId = addPicture(page, upper, {80, 80, 20, 10})->objectId();
    // The same file twice is packed once.
    const QString againId = addPicture(page, lower, {150, 40, 16, 12})->objectId();
    QVERIFY(save(&document, path(QStringLiteral("cats.tavrin"))));

    QFile file(path(QStringLiteral("cats.tavrin")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(kPlainHeader);
    // CAT.png clashes with cat.png without regard to case and becomes CAT0.png, so both can be
    // unpacked into one folder on any file system. The picture used twice adds no fourth entry.
    QCOMPARE(entryNames(&file), QStringList({QStringLiteral("pages.xml"), QStringLiteral("cat.png"),
                                             QStringLiteral("CAT0.png")}));

    std::unique_ptr<BDocument> loaded = load(path(QStringLiteral("cats.tavrin")));
    BPage *reloaded = loaded->currentPage();
    // The pictures are unpacked into this folder, which goes away with the document, so loaded has
    // to live until the last check.
    const QString folder = loaded->mediaFolder();
    QVERIFY(!folder.isEmpty());
    const struct
    {
        // The objects are found again by their ids, which a save and a load keep. The first and
        // the last must end up at the same unpacked file.
        QString id;
        QColor color;
        QString name;
    } expected[] = {{redId, Qt::red, QStringLiteral("cat.png")},
                    {blueId, Qt::blue, QStringLiteral("CAT0.png")},
                    {againId, Qt::red, QStringLiteral("cat.png")}};
    for (const auto &picture : expected) {
        auto *image = dynamic_cast<BImage *>(reloaded->objectById(picture.id));
        QVERIFY(image);
        QCOMPARE(image->sourcePath(), QDir(folder).filePath(picture.name));
        // The picture may still be loading when load() returns, so the state is waited for before
        // a pixel is read.
        QTRY_COMPARE(image->loadState(), int(BImage::Loaded));
        QCOMPARE(image->toImage().pixelColor(2, 2), picture.color);
    }
}

void TestTavrinFile::pastedPictureTravelsAsPng()
{
    BDocument document(BDocument::BoardDocument);
    // This picture has no file behind it, only pixels. Its object id supplies the name of the
    // entry, clip42.png.
    auto *pasted = new BImage(QStringLiteral("clip42"));
    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::magenta);
    pasted->setPixmap(QPointF(10, 10), pixmap);
    document.currentPage()->addObject(pasted);
    QVERIFY(save(&document, path(QStringLiteral("pasted.tavrin"))));

    QFile file(path(QStringLiteral("pasted.tavrin")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(kPlainHeader);
    // Entry 0 is the page description. value() gives an empty string when there is no second
    // entry, so a missing picture fails the comparison instead of reading past the list.
    QCOMPARE(entryNames(&file).value(1), QStringLiteral("clip42.png"));

    std::unique_ptr<BDocument> loaded = load(path(QStringLiteral("pasted.tavrin")));
    auto *image
            = dynamic_cast<BImage *>(loaded->currentPage()->objectById(QStringLiteral("clip42")));
    QVERIFY(image);
    // Unpacked, the pasted picture loads from a file like other pictures, so this has to be waited
    // for as well.
    QTRY_COMPARE(image->loadState(), int(BImage::Loaded));
    QCOMPARE(image->toImage().size(), QSize(30, 20));
    QCOMPARE(image->toImage().pixelColor(3, 3), QColor(Qt::magenta));
}

void TestTavrinFile::hyperlinks()
{
    const QString worksheet = path(QStringLiteral("worksheet.pdf"));
    QVERIFY(writeBytes(worksheet, QByteArrayLiteral("%PDF-1.4 worksheet")));
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    BObject *linked = addStroke(page, 1);
    // Linked by the teacher herself, as the hyperlink editor notes it.
    linked->setHyperlink(QUrl::fromLocalFile(worksheet).toString());
    // Noting the link is what marks the file as chosen by the user. Without this line the
    // worksheet would be treated like the foreign link below and dropped.
    ChosenLinkFiles::noteLink(linked->hyperlink());
    BObject *web = addStroke(page, 2);
    web->setHyperlink(QStringLiteral("http://example.org/fractions"));
    // A file link she did not make is neither packed nor written.
    const QString other = path(QStringLiteral("other.pdf"));
    QVERIFY(writeBytes(other, QByteArrayLiteral("%PDF-1.4 other")));
    // Set in the same way as the first link but never noted, and that is the only difference
    // between the two.
    BObject *foreign = addStroke(page, 3);
    foreign->setHyperlink(QUrl::fromLocalFile(other).toString());
    QVERIFY(save(&document, path(QStringLiteral("links.tavrin"))));

    QFile file(path(QStringLiteral("links.tavrin")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(kPlainHeader);
    const QByteArray pages = BZipReader(&file).fileData(QStringLiteral("pages.xml"));
    // The link is written as the bare name of the packed entry, and the folder the file came from
    // appears nowhere in the description.
    QVERIFY(pages.contains("hyperlink=\"worksheet.pdf\""));
    QVERIFY(!pages.contains(QFile::encodeName(m_dir->path())));

    std::unique_ptr<BDocument> loaded = load(path(QStringLiteral("links.tavrin")));
    // On loading, the entry's name becomes a local file URL again, now pointing into the media
    // folder of the loaded document.
    const QUrl attachment(loaded->currentPage()->objectById(linked->objectId())->hyperlink());
    QVERIFY(attachment.isLocalFile());
    QCOMPARE(QFileInfo(attachment.toLocalFile()).absolutePath(), loaded->mediaFolder());
    QCOMPARE(readBytes(attachment.toLocalFile()), QByteArray("%PDF-1.4 worksheet"));
    QCOMPARE(loaded->currentPage()->objectById(web->objectId())->hyperlink(),
             QStringLiteral("http://example.org/fractions"));
    // The object itself survives, and only its link is gone.
    QVERIFY(loaded->currentPage()->objectById(foreign->objectId())->hyperlink().isEmpty());
    QVERIFY(!QFileInfo::exists(QDir(loaded->mediaFolder()).filePath(QStringLiteral("other.pdf"))));

    // Saved again, the unpacked attachment lies in the document's own folder: still packed.
    QVERIFY(save(loaded.get(), path(QStringLiteral("again.tavrin"))));
    // The second save reads the attachment from the media folder of loaded, so that document must
    // still exist at that point.
    std::unique_ptr<BDocument> again = load(path(QStringLiteral("again.tavrin")));
    const QUrl kept(again->currentPage()->objectById(linked->objectId())->hyperlink());
    QCOMPARE(readBytes(kept.toLocalFile()), QByteArray("%PDF-1.4 worksheet"));
}

void TestTavrinFile::notesStayInsideTheRoot()
{
    Notes notes;
    notes.content = QByteArrayLiteral("my notes");
    notes.save = true;
    BDocument document(BDocument::BoardDocument);
    m_file->setDocument(&document);
    // The description is taken straight from the file object, without a package around it.
    const QByteArray pages = m_file->pageDescription(nullptr);

    QXmlStreamReader reader(pages);
    // The root has depth 1 and its children depth 2. notesDepth stays 0 if no notes element is
    // met, so the check for 2 covers a missing element as well.
    int depth = 0;
    int notesDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == QLatin1String("notes"))
                notesDepth = depth;
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // A second element after the root would be an error to this reader, so the check also shows
    // that nothing was written behind the closing tag.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(notesDepth, 2);
    QVERIFY(pages.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

void TestTavrinFile::notesAfterTheRootAreRead()
{
    // Receives what the load finds. It has no content of its own here, so a match can only come
    // from the file.
    Notes notes;
    QByteArray pages
            = pagesXml(QStringLiteral("<page pageId=\"p1\" pageGroup=\"Default\"/><actions/>"));
    // Notes behind the closing root tag make the text ill-formed as XML. Such files must still
    // open without an error, with their page and their notes.
    pages.append("<notes notes=\"" + QByteArray("older notes").toBase64() + "\"/>\n");
    QVERIFY(writeBytes(path(QStringLiteral("old.tavrin")),
                       nativeFile({{QStringLiteral("pages.xml"), pages}})));

    int errors = 0;
    std::unique_ptr<BDocument> loaded
            = load(path(QStringLiteral("old.tavrin")), QString(), &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(loaded->pageCount(), 1);
    QCOMPARE(loaded->page(0)->id(), QStringLiteral("p1"));
    QCOMPARE(notes.loaded, QByteArray("older notes"));
}

void TestTavrinFile::passwordsAreChecked()
{
    BDocument document(BDocument::BoardDocument);
    fillDocument(&document);
    QVERIFY(save(&document, path(QStringLiteral("locked.tavrin")), QStringLiteral("abcd")));

    // The three spies keep the outcomes apart: a wrong password has to ask again and must not be
    // reported as a load error.
    QSignalSpy asked(m_file.get(), &IOPages::passwordNeeded);
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    BDocument target(BDocument::BoardDocument);
    m_file->setDocument(&target);
    // Every character counts, so a password sharing the first half is still wrong.
    for (const QString &wrong : {QString(), QStringLiteral("abXY"), QStringLiteral("abcd ")})
        QVERIFY(!m_file->load(path(QStringLiteral("locked.tavrin")), wrong, true));
    QCOMPARE(asked.count(), 3);
    // A refused password leaves the document with the one page it started with, although the load
    // was meant to replace it.
    QCOMPARE(target.pageCount(), 1);
    // The same file object is used after three refusals, so a wrong password must leave nothing
    // behind that spoils the next attempt.
    QVERIFY(m_file->load(path(QStringLiteral("locked.tavrin")), QStringLiteral("abcd"), true));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(target.pageCount(), 3);
}

void TestTavrinFile::otherVersionAndFlagValues()
{
    BDocument document(BDocument::BoardDocument);
    QVERIFY(save(&document, path(QStringLiteral("v.tavrin"))));
    QByteArray bytes = readBytes(path(QStringLiteral("v.tavrin")));

    QByteArray newer = bytes;
    // The seven letters of the magic fill positions 0 to 6 and the four version digits positions 7
    // to 10, so the flag byte stays as it was.
    newer.replace(7, 4, "0002");
    QVERIFY(writeBytes(path(QStringLiteral("newer.tavrin")), newer));
    // Has to come before the load that logs the message. The test also fails if the message never
    // arrives, so this checks the warning too.
    QTest::ignoreMessage(QtCriticalMsg, "This file has different version from current one!");
    int errors = 0;
    QCOMPARE(load(path(QStringLiteral("newer.tavrin")), QString(), &errors)->pageCount(), 1);
    // Another version is logged but is no reason to refuse the file.
    QCOMPARE(errors, 0);

    QVERIFY(save(&document, path(QStringLiteral("p.tavrin")), QStringLiteral("pw")));
    QByteArray flagTwo = readBytes(path(QStringLiteral("p.tavrin")));
    // A flag of 2 must be handled as protected just as 1 is. It first asks for the password and
    // then opens with it.
    flagTwo[11] = 2;
    QVERIFY(writeBytes(path(QStringLiteral("two.tavrin")), flagTwo));
    QSignalSpy asked(m_file.get(), &IOPages::passwordNeeded);
    load(path(QStringLiteral("two.tavrin")));
    // Checked before the next load, since the spy stays connected and would go on counting.
    QCOMPARE(asked.count(), 1);
    QCOMPARE(load(path(QStringLiteral("two.tavrin")), QStringLiteral("pw"))->pageCount(), 1);
}

void TestTavrinFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    BDocument document(BDocument::BoardDocument);
    fillDocument(&document);
    // Rows are made before init() runs, so m_dir and m_file do not exist yet and the samples need
    // a folder and a file object of their own.
    QTemporaryDir dir;
    TavrinFile file;
    file.setDocument(&document);
    QVERIFY(file.save(dir.filePath(QStringLiteral("plain.tavrin"))));
    QVERIFY(file.save(dir.filePath(QStringLiteral("locked.tavrin")), QStringLiteral("pw")));
    const QByteArray plain = readBytes(dir.filePath(QStringLiteral("plain.tavrin")));
    const QByteArray locked = readBytes(dir.filePath(QStringLiteral("locked.tavrin")));

    QByteArray random(4096, Qt::Uninitialized);
    // A fixed formula in place of real random numbers, so a failure can be repeated. It starts
    // with the values 13 and 151, which cannot pass for the magic.
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QByteArray magic = plain;
    // Changes the last letter of the magic and leaves the rest of a good file alone, so the
    // refusal can only come from that letter.
    magic[6] = 'X';
    QByteArray lastBlock = locked;
    // The exclusive or with a value other than 0 always changes the byte, whatever the encryption
    // produced. The place lies within the last block of sixteen.
    lastBlock[lastBlock.size() - 3] = char(lastBlock.at(lastBlock.size() - 3) ^ 0x55);
    QByteArray middle = locked;
    // Byte 40 of the encrypted content lies in its third block, which spans bytes 32 to 47, well
    // behind the header and its check block.
    middle[kProtectedHeader + 40] = char(middle.at(kProtectedHeader + 40) ^ 0x55);

    QTest::newRow("random bytes") << random << QString() << "is not a Tavrin document";
    QTest::newRow("other magic") << magic << QString() << "is not a Tavrin document";
    QTest::newRow("header only") << plain.left(kPlainHeader) << QString() << "is damaged";
    QTest::newRow("truncated package") << plain.left(plain.size() / 2) << QString() << "is damaged";
    // Five bytes fewer leave a length that is no multiple of sixteen, so decryption itself fails.
    // The two rows after this one keep the length and are found to be damaged instead.
    QTest::newRow("encrypted, truncated")
            << locked.left(locked.size() - 5) << QStringLiteral("pw") << "cannot be decrypted";
    QTest::newRow("encrypted, last block damaged")
            << lastBlock << QStringLiteral("pw") << "damaged";
    QTest::newRow("encrypted, content damaged") << middle << QStringLiteral("pw") << "damaged";
    // A sound package that lacks pages.xml gets a message of its own, apart from the one for a
    // damaged file.
    QTest::newRow("no page description")
            << nativeFile({{QStringLiteral("other.xml"), QByteArray("<x/>")}}) << QString()
            << "holds no page description";
    // The description is well formed and complete but holds no page element, so it is refused for
    // its content.
    QTest::newRow("no pages") << nativeFile({{QStringLiteral("pages.xml"), pagesXml(QString())}})
                              << QString() << "holds no pages";
    // The quote of the attribute is never closed, which makes the rest of the text part of the
    // value.
    QTest::newRow("broken XML") << nativeFile(
            {{QStringLiteral("pages.xml"), QByteArray("<tavrin><page pageId=\"a></tavrin>")}})
                                << QString() << "page description";
}

void TestTavrinFile::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QVERIFY(writeBytes(path(QStringLiteral("bad.tavrin")), bytes));

    BDocument document(BDocument::BoardDocument);
    const QString pageId = document.currentPage()->id();
    // Gives the document something to lose, so the checks at the end can tell it from a fresh one.
    addStroke(document.currentPage(), 1);
    m_file->setDocument(&document);
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    QSignalSpy asked(m_file.get(), &IOPages::passwordNeeded);
    // Only the rows refused by their magic log this line. Expecting it in the other rows would
    // fail them, as the message would never come.
    if (message.contains(QLatin1String("not a Tavrin")))
        QTest::ignoreMessage(QtCriticalMsg, "This is not TAVRIN file or data are corrupted.");
    QVERIFY(!m_file->load(path(QStringLiteral("bad.tavrin")), password, true));

    // One error for one refused file, neither none nor several for the same cause.
    QCOMPARE(failed.count(), 1);
    QVERIFY2(failed.first().first().toString().contains(message),
             qPrintable(failed.first().first().toString()));
    // No refused row may report success or ask for a password, not even the encrypted ones, whose
    // password is right.
    QCOMPARE(loaded.count() + asked.count(), 0);
    // The document on screen is what it was.
    QCOMPARE(document.pageCount(), 1);
    QCOMPARE(document.currentPage()->id(), pageId);
    QCOMPARE(document.currentPage()->objectList().size(), 1);
}

void TestTavrinFile::failedSaveKeepsThePreviousFile()
{
    BDocument document(BDocument::BoardDocument);
    fillDocument(&document);
    const QString target = path(QStringLiteral("lesson.tavrin"));
    QVERIFY(save(&document, target));
    const QByteArray previous = readBytes(target);

    // Only the path is made, and no file is ever written there.
    const QString gone = path(QStringLiteral("gone.pdf"));
    // A file the teacher linked, gone since.
    addStroke(document.currentPage(), 9)->setHyperlink(QUrl::fromLocalFile(gone).toString());
    // The note is needed for the failure: a link that was not noted would be dropped in silence,
    // and the save would succeed.
    ChosenLinkFiles::noteLink(QUrl::fromLocalFile(gone).toString());
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    // The password makes the new file differ from the old one, so bytes written to the target
    // before the failure would show in the comparison below.
    QVERIFY(!save(&document, target, QStringLiteral("pw")));
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("Saving error: ")));
    // The message names the file that could not be read, so the user knows which link to mend.
    QVERIFY(failed.first().first().toString().contains(gone));
    QCOMPARE(readBytes(target), previous);
    // No half-written file is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("lesson.tavrin")}));
}

void TestTavrinFile::unreadableDescriptionIsRefused_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QString();
    QTest::newRow("protected") << QStringLiteral("geheim");
}

// A description the reader would refuse (here a metadata name XML cannot hold) is found while it
// is written: the save is refused and the previous file stays as it was.
void TestTavrinFile::unreadableDescriptionIsRefused()
{
    QFETCH(QString, password);
    BDocument document(BDocument::BoardDocument);
    fillDocument(&document);
    const QString lesson = path(QStringLiteral("lesson.tavrin"));
    QVERIFY(save(&document, lesson, password));
    const QByteArray previous = readBytes(lesson);

    // A space cannot stand in an XML attribute name. The file object keeps this entry, so it goes
    // into the next description written.
    m_file->setMetadata(QStringLiteral("lesson plan"), QStringLiteral("fractions"));
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QVERIFY(!save(&document, lesson, password));
    QCOMPARE(failed.count(), 1);
    // The message names the document being saved, since that is the file the user knows.
    const QString told = failed.first().first().toString();
    QVERIFY2(told.contains(QLatin1String("lesson.tavrin"))
                     && told.contains(QLatin1String("damaged")),
             qPrintable(told));
    QCOMPARE(readBytes(lesson), previous);
    // Hidden files are listed as well, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("lesson.tavrin")}));
}

void TestTavrinFile::mediaFolderBelongsToTheDocument()
{
    BDocument document(BDocument::BoardDocument);
    addPicture(document.currentPage(), writePicture(path(QStringLiteral("dog.png")), Qt::yellow));
    QVERIFY(save(&document, path(QStringLiteral("dog.tavrin"))));

    // One file loaded twice, with both documents alive together. Each needs a folder of its own,
    // or closing one would take the pictures from the other.
    std::unique_ptr<BDocument> first = load(path(QStringLiteral("dog.tavrin")));
    std::unique_ptr<BDocument> second = load(path(QStringLiteral("dog.tavrin")));
    const QString firstFolder = first->mediaFolder();
    const QString secondFolder = second->mediaFolder();
    QVERIFY(!firstFolder.isEmpty());
    QVERIFY(firstFolder != secondFolder);
    // The media folders lie directly below the temporary path of the settings and not next to the
    // document file.
    QCOMPARE(QFileInfo(firstFolder).absolutePath(),
             QFileInfo(Settings::instance()->tempPath()).absoluteFilePath());
    QVERIFY(QFileInfo::exists(QDir(firstFolder).filePath(QStringLiteral("dog.png"))));
    // The folder has to be listed with the path policy while its document is open, and is taken
    // off again when it is replaced.
    QVERIFY(MediaPathPolicy::mediaFolders().contains(firstFolder));

    // Opening another file into the same document replaces its folder.
    m_file->setDocument(first.get());
    QVERIFY(m_file->load(path(QStringLiteral("dog.tavrin")), QString(), true));
    // The old folder goes from the disk and from the policy's list together, so the list does not
    // name a folder that no longer exists.
    QVERIFY(!QFileInfo::exists(firstFolder));
    QVERIFY(!MediaPathPolicy::mediaFolders().contains(firstFolder));
    const QString replaced = first->mediaFolder();
    QVERIFY(QFileInfo::exists(replaced));
    // Destroying the document removes its folder. The second document's folder, made from the same
    // file, must stay.
    first.reset();
    QVERIFY(!QFileInfo::exists(replaced));
    QVERIFY(QFileInfo::exists(secondFolder));
}

void TestTavrinFile::referencesOutsideThePackageAreDropped_data()
{
    QTest::addColumn<QString>("storage");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("internal storage") << QStringLiteral("1") << false;
    QTest::newRow("external storage") << QStringLiteral("0") << false;
    // Leave for outside references is given by the user through the file object. External storage
    // claimed by the document itself is not enough, as the row before this one shows.
    QTest::newRow("external storage, allowed by the user") << QStringLiteral("0") << true;
}

void TestTavrinFile::referencesOutsideThePackageAreDropped()
{
    QFETCH(QString, storage);
    QFETCH(bool, allowed);
    m_file->setExternalReferencesAllowed(allowed);
    // The picture exists and can be read, so an empty source afterwards means that the reference
    // was refused and not that the file was missing.
    const QString secret = writePicture(path(QStringLiteral("private.png")), Qt::cyan);
    const QString secretUrl = QUrl::fromLocalFile(secret).toString();
    // The body names the file in two ways: as a plain path for the picture and as a file URL for
    // the link.
    const QString body
            = QStringLiteral(
                      "<page pageId=\"p1\" pageGroup=\"Default\"/><actions/>"
                      "<BObject objectId=\"pic\" objectType=\"T_IMAGE\" fileSource=\"%1\"/>"
                      "<BObject objectId=\"line\" objectType=\"T_LINE_LINE\" hyperlink=\"%2\"/>")
                      .arg(secret, secretUrl);
    QVERIFY(writeBytes(path(QStringLiteral("hostile.tavrin")),
                       nativeFile({{QStringLiteral("pages.xml"), pagesXml(body, storage)}})));

    std::unique_ptr<BDocument> loaded = load(path(QStringLiteral("hostile.tavrin")));
    BPage *page = loaded->currentPage();
    auto *picture = dynamic_cast<BImage *>(page->objectById(QStringLiteral("pic")));
    QVERIFY(picture);
    // This holds in all three rows, so the user's leave does not extend to picture sources outside
    // the package.
    QVERIFY(picture->sourcePath().isEmpty());
    BObject *line = page->objectById(QStringLiteral("line"));
    QVERIFY(line);
    // With leave given the link survives as it was. The test ends here, because the checks below
    // expect a document without any outside reference.
    if (allowed) {
        QCOMPARE(line->hyperlink(), secretUrl);
        return;
    }
    QVERIFY(line->hyperlink().isEmpty());

    // Saving the document again packs nothing of the user's own files.
    QVERIFY(save(loaded.get(), path(QStringLiteral("again.tavrin"))));
    const QByteArray again = readBytes(path(QStringLiteral("again.tavrin")));
    QVERIFY(!again.contains(QFile::encodeName(secret)));
    QFile file(path(QStringLiteral("again.tavrin")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(kPlainHeader);
    // The entries of the new package are checked as well, since the picture could be packed under
    // its bare name without its path showing anywhere.
    QVERIFY(!entryNames(&file).contains(QStringLiteral("private.png")));
}

void TestTavrinFile::metadataAndStorageResetPerDocument()
{
    const QString body = QStringLiteral("<page pageId=\"p1\" pageGroup=\"Default\"/><actions/>");
    QByteArray withMetadata = pagesXml(body, QStringLiteral("0"));
    // Two entries in place of the empty element. The storage value 0 differs from the default of
    // pagesXml(), so both settings can be seen to change later.
    withMetadata.replace("<metadata/>", "<metadata author=\"A\" subject=\"Maths\"/>");
    QVERIFY(writeBytes(path(QStringLiteral("first.tavrin")),
                       nativeFile({{QStringLiteral("pages.xml"), withMetadata}})));
    QVERIFY(writeBytes(path(QStringLiteral("second.tavrin")),
                       nativeFile({{QStringLiteral("pages.xml"), pagesXml(body)}})));

    // The returned document is dropped at once. The metadata belongs to the file object and can
    // still be asked for.
    load(path(QStringLiteral("first.tavrin")));
    QCOMPARE(m_file->metadataKeys(),
             QStringList({QStringLiteral("author"), QStringLiteral("subject")}));
    QVERIFY(!m_file->isInternalStorage());

    // A file inserted into the open document does not bring its own.
    BDocument document(BDocument::BoardDocument);
    m_file->setDocument(&document);
    // The false means that the file's pages are added to the open document. The metadata of the
    // first file must stay, although the second has none.
    QVERIFY(m_file->load(path(QStringLiteral("second.tavrin")), QString(), false));
    QCOMPARE(m_file->metadataKeys().size(), 2);

    // This load replaces the document, so the same file now clears the metadata and sets the
    // storage back to internal.
    load(path(QStringLiteral("second.tavrin")));
    QVERIFY(m_file->metadataKeys().isEmpty());
    QVERIFY(m_file->isInternalStorage());
}

void TestTavrinFile::pagesInsideAPageAreSkipped()
{
    // One real page holding 100000 pages nested one in another, with an object at the bottom,
    // and a real page after them.
    constexpr int kNested = 100000;
    QString body = QStringLiteral("<page pageId=\"outer\" pageGroup=\"Default\">");
    // Each level takes 13 characters, six to open and seven to close, so 16 leaves room for the
    // rest and the string does not grow again and again.
    body.reserve(kNested * 16);
    for (int i = 0; i < kNested; ++i)
        body += QStringLiteral("<page>");
    body += QStringLiteral("<BObject objectType=\"T_PEN_PEN\"/>");
    // Runs one time more than the loop above, because the outer page has to be closed too.
    for (int i = 0; i <= kNested; ++i)
        body += QStringLiteral("</page>");
    body += QStringLiteral("<actions/><page pageId=\"after\" pageGroup=\"Default\"/><actions/>");
    const QByteArray file = nativeFile({{QStringLiteral("pages.xml"), pagesXml(body)}});
    QVERIFY(writeBytes(path(QStringLiteral("nested.tavrin")), file));
    // Repeated tags compress so well that a small file can hold this depth, so the file's size
    // gives no warning of it. A reader that called itself for each level could run out of stack
    // here.
    QVERIFY2(file.size() < 64 * 1024, QByteArray::number(file.size()).constData());

    LogCapture log;
    // A value no load can report, so the check for 0 also shows that the count was really written.
    int errors = -1;
    std::unique_ptr<BDocument> loaded
            = load(path(QStringLiteral("nested.tavrin")), QString(), &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(loaded->pageCount(), 2);
    QCOMPARE(loaded->page(0)->id(), QStringLiteral("outer"));
    QCOMPARE(loaded->page(1)->id(), QStringLiteral("after"));
    // The object at the bottom goes with the skipped pages and is not handed to the outer page.
    QVERIFY(loaded->page(0)->objectList().isEmpty());
    // One line for the whole nest and not one for each of its pages, which would flood the log.
    QCOMPARE(log.lines.filter(QStringLiteral("Page element inside a page skipped")).size(), 1);
}

void TestTavrinFile::pageCountIsCapped_data()
{
    QTest::addColumn<int>("existingPages");
    QTest::addColumn<int>("filePages");
    QTest::addColumn<bool>("opens");
    QTest::newRow("1000 pages") << 0 << 1000 << true;
    QTest::newRow("10000 pages") << 0 << BDocument::maximumPageCount << true;
    QTest::newRow("10001 pages") << 0 << BDocument::maximumPageCount + 1 << false;
    // Two pages are open already, so 2 + (maximum - 2) lands exactly on the limit, and the next
    // row goes one past it.
    QTest::newRow("inserted up to the limit") << 2 << BDocument::maximumPageCount - 2 << true;
    QTest::newRow("inserted past the limit") << 2 << BDocument::maximumPageCount - 1 << false;
}

void TestTavrinFile::pageCountIsCapped()
{
    QFETCH(int, existingPages);
    QFETCH(int, filePages);
    QFETCH(bool, opens);
    QVERIFY(writeBytes(
            path(QStringLiteral("many.tavrin")),
            nativeFile({{QStringLiteral("pages.xml"), pagesXml(blankPages(filePages))}})));

    BDocument document(BDocument::BoardDocument);
    // A new document already has one page. Rows with 0 existing pages keep just that one and
    // replace it, while the others add pages until there are two.
    while (document.pageCount() < qMax(existingPages, 1))
        document.addPage(QString(), QStringLiteral("Default"));
    BPage *current = document.currentPage();
    // The pages added above may have left undo steps, so the count is taken here and compared
    // after the load.
    const int steps = document.undoStack()->count();
    m_file->setDocument(&document);
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    // Rows without existing pages open the file as a new document, and the others insert it into
    // the open one.
    const bool replacing = existingPages == 0;
    QCOMPARE(m_file->load(path(QStringLiteral("many.tavrin")), QString(), replacing), opens);

    QCOMPARE(loaded.count(), opens ? 1 : 0);
    QCOMPARE(failed.count(), opens ? 0 : 1);
    if (opens) {
        // When replacing, existingPages is 0 and the page the document started with is gone, so
        // only the file's pages are counted.
        QCOMPARE(document.pageCount(), existingPages + filePages);
        // The last page read is current, as after reading page by page.
        QCOMPARE(document.currentPageIndex(), document.pageCount() - 1);
        // The ids start at p0, so the last of 1000 pages is p999.
        QCOMPARE(document.currentPage()->id(), QStringLiteral("p%1").arg(filePages - 1));
        // Reading pages is no step of the user's.
        QCOMPARE(document.undoStack()->count(), replacing ? 0 : steps);
    } else {
        const QString message = failed.first().first().toString();
        // The message must tell the user the limit itself and the file that passes it.
        QVERIFY2(message.contains(QString::number(BDocument::maximumPageCount)),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("many.tavrin")), qPrintable(message));
        // The refused file leaves the document untouched.
        QCOMPARE(document.pageCount(), qMax(existingPages, 1));
        // The same page object and not merely an equal one, so the document was not emptied and
        // filled again.
        QCOMPARE(document.currentPage(), current);
    }
}

void TestTavrinFile::loadReportsProgressAndCanBeStopped()
{
    QVERIFY(writeBytes(path(QStringLiteral("five.tavrin")),
                       nativeFile({{QStringLiteral("pages.xml"), pagesXml(blankPages(5))}})));
    BDocument document(BDocument::BoardDocument);
    m_file->setDocument(&document);
    QList<QPair<int, int>> progress;
    int stopAt = -1;
    // Runs during load(), which is how a stop can be asked for from within. With stopAt at -1 no
    // report matches and the load runs through.
    connect(m_file.get(), &IOPages::loadProgress, this, [&](int read, int count) {
        progress.append({read, count});
        if (read == stopAt)
            m_file->cancelLoad();
    });
    QSignalSpy failed(m_file.get(), &IOPages::loadError);
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);

    QVERIFY(m_file->load(path(QStringLiteral("five.tavrin")), QString(), true));
    // Five pages give six reports: one before the first page is read and one after each.
    const QList<QPair<int, int>> everyPage{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    QCOMPARE(progress, everyPage);
    QCOMPARE(loaded.count(), 1);

    // Stopped between pages: no further page is read, and the load ends in one error.
    progress.clear();
    // The stop is asked for when two pages have been read. The reports then end with 0, 1 and 2,
    // the first three of the full list.
    stopAt = 2;
    QVERIFY(!m_file->load(path(QStringLiteral("five.tavrin")), QString(), true));
    QCOMPARE(progress, everyPage.mid(0, 3));
    // The pages read before the stop do not stay as a document of their own.
    QCOMPARE(document.pageCount(), 0);
    // Still the one from the first load. The stopped load counts as an error and not as a success.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().contains(QStringLiteral("five.tavrin")));

    // The next load starts afresh.
    stopAt = -1;
    // The request to stop must not outlive the load it was meant for, or this one would end early
    // as well.
    QVERIFY(m_file->load(path(QStringLiteral("five.tavrin")), QString(), true));
    QCOMPARE(document.pageCount(), 5);
}

TAVRIN_TEST_MAIN(TestTavrinFile)
#include "tst_tavrinfile.moc"
