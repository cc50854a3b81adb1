/*
 * Builds small packages with OpcPackage in the test environment's temporary folder, then checks
 * both what its calls answer and what is left on disk. A part is created first; after that it can
 * be named in relationships and given content through an output stream, and close() completes the
 * file. PptxPackage reads closed files back, so the checks see what a reader would get. The
 * library test needs a process that has not yet mapped libxml2, so it must run before the others.
 * Each test writes to file names of its own.
 */
#include "common/testenvironment.h"
#include "formats/pptx/opcoutputstream.h"
#include "formats/pptx/opcpackage.h"
#include "formats/pptx/pptxpackage.h"

#include <QDir>
#include <QFile>

namespace {
const QString kXmlType = QStringLiteral("application/xml");
const QString kSlideType
        = QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.slide+xml");
const QString kImageRelationship = QStringLiteral(
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
} // namespace

// The package writer under the presentation export: parts, their types and relationships.
class TestOpcPackage : public QObject
{
    Q_OBJECT
private slots:
    // First, while nothing has loaded the library yet.
    void xmlLibraryIsLoadedWhenAPackageIsClosed();
    void partsAndRelationshipsAreChecked();
    void closedPackageDeclaresEveryPart();
    void cancelledPackageLeavesTheEarlierFile();

private:
    QString path(const QString &name) const
    {
        return QDir(TestEnvironment::current()->tempBase()).filePath(name);
    }
};

void TestOpcPackage::xmlLibraryIsLoadedWhenAPackageIsClosed()
{
    // Searches the mappings that Linux lists for this process for the library's file name. If the
    // list cannot be opened the answer is "not loaded", which passes the two early checks but
    // fails the last one, so the test cannot succeed without having read it.
    const auto xmlLibraryLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libxml2.so");
    };
    QVERIFY(!xmlLibraryLoaded());
    const QString file = path(QStringLiteral("loaded.zip"));
    {
        OpcPackage package(file);
        package.createPart(QStringLiteral("ppt/slides/slide1.xml"), kSlideType);
        // Opening the package and creating a part must leave the library unmapped, so the load
        // seen after the block belongs to the closing.
        QVERIFY(!xmlLibraryLoaded());
        QVERIFY(package.close());
    }
    QVERIFY(xmlLibraryLoaded());
    QVERIFY(PptxPackage::entries(file)
                    .value(QStringLiteral("[Content_Types].xml"))
                    .contains("PartName=\"/ppt/slides/slide1.xml\""));
}

void TestOpcPackage::partsAndRelationshipsAreChecked()
{
    OpcPackage package(path(QStringLiteral("checked.zip")));
    QVERIFY(package.isOpen());
    // The image part below is created without a type and relies on this default for its extension;
    // clip.wav has neither a type nor a default and is refused.
    QVERIFY(package.registerDefaultContentType(QStringLiteral("jpeg"),
                                               QStringLiteral("image/jpeg")));
    // The leading slash is dropped from the name that comes back, and findPart() takes either
    // spelling. The later calls use the returned name.
    const QString slide = package.createPart(QStringLiteral("/ppt/slides/slide1.xml"), kSlideType);
    QCOMPARE(slide, QStringLiteral("ppt/slides/slide1.xml"));
    QCOMPARE(package.findPart(QStringLiteral("/ppt/slides/slide1.xml")), slide);
    QVERIFY(package.findPart(QStringLiteral("ppt/slides/slide2.xml")).isNull());
    // Taken names, names that are no part names, and a part without any type are refused.
    QVERIFY(package.createPart(slide, kSlideType).isNull());
    QVERIFY(package.createPart(QStringLiteral("ppt/../escape.xml"), kXmlType).isNull());
    QVERIFY(package.createPart(QStringLiteral("[Content_Types].xml"), kXmlType).isNull());
    // Relationship parts are written by the package itself, so a caller may not claim such a name.
    QVERIFY(package.createPart(QStringLiteral("ppt/_rels/own.xml.rels"), kXmlType).isNull());
    QVERIFY(package.createPart(QStringLiteral("ppt/media/clip.wav")).isNull());
    const QString image = package.createPart(QStringLiteral("ppt/media/image1.jpeg"));
    QVERIFY(!image.isNull());

    QVERIFY(package.addRelationship(slide, QStringLiteral("rId2"), image, kImageRelationship));
    // The id alone decides: rId2 is already used in this slide, so even the identical relationship
    // is refused.
    QVERIFY(!package.addRelationship(slide, QStringLiteral("rId2"), image, kImageRelationship));
    // rId3 is still free, so this refusal can only come from the target, which was never created.
    QVERIFY(!package.addRelationship(slide, QStringLiteral("rId3"),
                                     QStringLiteral("ppt/media/missing.jpeg"), kImageRelationship));
    // A part is written once.
    std::unique_ptr<OpcOutputStream> stream = package.openOutputStream(slide);
    QVERIFY(stream);
    QCOMPARE(stream->write(QByteArrayLiteral("<p:sld/>")), qint64(8));
    QVERIFY(stream->close());
    // The first write returned its 8 bytes; once the stream is closed a write reports -1.
    QCOMPARE(stream->write(QByteArrayLiteral("more")), qint64(-1));
    QVERIFY(!package.openOutputStream(slide));
    QVERIFY(package.close());
}

void TestOpcPackage::closedPackageDeclaresEveryPart()
{
    const QString file = path(QStringLiteral("declared.zip"));
    {
        OpcPackage package(file);
        package.registerDefaultContentType(QStringLiteral("jpeg"), QStringLiteral("image/jpeg"));
        // No default is registered for xml, so the slide's type must be declared for the part by
        // name, while the jpeg is covered by its extension.
        const QString slide
                = package.createPart(QStringLiteral("ppt/slides/slide1.xml"), kSlideType);
        const QString image = package.createPart(QStringLiteral("ppt/media/image1.jpeg"));
        package.openOutputStream(image)->write(QByteArrayLiteral("\xFF\xD8\xFF"));
        // An empty source name stands for the package itself; the last check below reads this
        // relationship back under the same empty name.
        QVERIFY(package.addRelationship(QString(), QStringLiteral("rId1"), slide,
                                        kImageRelationship));
        QVERIFY(package.addRelationship(slide, QStringLiteral("rId2"), image, kImageRelationship));
        // The slide's content never came: it is written empty, not left out.
        QVERIFY(package.close());
    }
    const QMap<QString, QByteArray> entries = PptxPackage::entries(file);
    QCOMPARE(entries.value(QStringLiteral("ppt/media/image1.jpeg")),
             QByteArrayLiteral("\xFF\xD8\xFF"));
    QVERIFY(entries.contains(QStringLiteral("ppt/slides/slide1.xml")));
    const QByteArray types = entries.value(QStringLiteral("[Content_Types].xml"));
    QVERIFY(types.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    QVERIFY(types.contains("<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"));
    QVERIFY(types.contains("<Override PartName=\"/ppt/slides/slide1.xml\" ContentType=\""
                           + kSlideType.toUtf8() + "\"/>"));
    QVERIFY(!types.contains("image1.jpeg"));
    const QVector<PptxPackage::Relationship> fromSlide
            = PptxPackage::relationships(entries, QStringLiteral("ppt/slides/slide1.xml"));
    QCOMPARE(fromSlide.size(), 1);
    QCOMPARE(fromSlide.at(0).target, QStringLiteral("ppt/media/image1.jpeg"));
    // In the file the target is relative to the source part's folder: from ppt/slides the image is
    // ../media/image1.jpeg. relationships() turns it back into the full part name compared above.
    QVERIFY(entries.value(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"))
                    .contains("Target=\"../media/image1.jpeg\""));
    QCOMPARE(PptxPackage::relationships(entries, QString()).at(0).target,
             QStringLiteral("ppt/slides/slide1.xml"));
}

void TestOpcPackage::cancelledPackageLeavesTheEarlierFile()
{
    const QString file = path(QStringLiteral("earlier.zip"));
    {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    {
        OpcPackage package(file);
        const QString part = package.createPart(QStringLiteral("a.xml"), kXmlType);
        package.openOutputStream(part)->write(QByteArrayLiteral("<a/>"));
        package.cancel(QStringLiteral("a slide failed"));
        // Content was written without trouble, yet after cancel() the closing must fail and
        // errorString() must hand back the reason given there.
        QVERIFY(!package.close());
        QCOMPARE(package.errorString(), QStringLiteral("a slide failed"));
    }
    {
        // Dropped unfinished, as when the writer gives up on the way.
        OpcPackage package(file);
        package.createPart(QStringLiteral("b.xml"), kXmlType);
    }
    // Neither the cancelled package nor the dropped one may have replaced these bytes.
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArrayLiteral("earlier"));
    // The wildcard also finds files whose names only begin with earlier.zip, so a temporary file
    // left beside the target would make the list longer than one.
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("earlier.zip*")}),
             QStringList{QStringLiteral("earlier.zip")});
}

TAVRIN_TEST_MAIN(TestOpcPackage)
#include "tst_opcpackage.moc"
