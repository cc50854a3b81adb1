/*
 * Writes presentations with LibopcWrapper from plain coloured pictures and checks the resulting
 * packages. Most tests read the file back through PptxPackage and compare part names, relationship
 * ids and exact pieces of markup. Two tests hand the file to outside programs instead, and they
 * skip what cannot be checked where a program or the sample presentations are missing. The failure
 * test checks that an earlier file survives a write that goes wrong. The files lie in the
 * temporary folder of the test environment, and the default locale, which one test changes, is set
 * back after each test.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/pptx/libopcwrapper.h"
#include "formats/pptx/pptxpackage.h"
#include "storage/zip/externaltool.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using PptxPackage::Relationship;

namespace {
// An inch has 914400 EMU, and 914400 / 96 = 9525. A slide of 1920 pixels is therefore 18288000 EMU
// wide.
constexpr int kEmuPerPixelAt96 = 9525;

// The hue moves on by 70 degrees per picture (0, 70, 140 ...), so a test can tell from the colour
// which picture it has found. A count of 0 gives an empty list.
QVector<QImage> pictures(int count, QSize size = QSize(800, 600))
{
    QVector<QImage> list;
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 70) % 360, 200, 220));
        list.append(image);
    }
    return list;
}

// Takes the first element of that name in document order. Namespace processing is off, so names
// are matched with their prefix as written, such as "p:cSld". A missing element and a missing
// attribute both give an empty string.
QString attributeOf(const QByteArray &xml, const QString &element, const QString &attribute)
{
    QDomDocument document;
    document.setContent(xml, false);
    const QDomNodeList nodes = document.elementsByTagName(element);
    return nodes.isEmpty() ? QString() : nodes.at(0).toElement().attribute(attribute);
}

// Counts at any depth and by the whole tag name, so "p:sldId" does not count the "p:sldIdLst"
// around it.
int countOf(const QByteArray &xml, const QString &element)
{
    QDomDocument document;
    document.setContent(xml, false);
    return document.elementsByTagName(element).size();
}

// Relationship ids of a source, in the order written.
QStringList idsOf(const QVector<Relationship> &relationships)
{
    QStringList ids;
    for (const Relationship &relationship : relationships)
        ids.append(relationship.id);
    return ids;
}

// Holds the short types, such as "slide", because relationships() has already cut the URI. The
// full URIs are compared in partsAreDeclaredAsOfficeProgramsDeclareThem().
QStringList typesOf(const QVector<Relationship> &relationships)
{
    QStringList types;
    for (const Relationship &relationship : relationships)
        types.append(relationship.type);
    return types;
}

// A file that cannot be opened reads as empty, so a comparison with known content fails in that
// case too.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Page pictures become a presentation that office programs open: one slide per picture.
class TestLibopcWrapper : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when a check has ended
    // the test early.
    void cleanup();
    void twoPicturesMakeTwoSlides_data();
    void twoPicturesMakeTwoSlides();
    void relationshipsAreDistinctAndResolve_data();
    void relationshipsAreDistinctAndResolve();
    void emptyListGivesEmptySlideList();
    void pictureIsCentredOnTheSlide_data();
    void pictureIsCentredOnTheSlide();
    void slideSizeIsLimited_data();
    void slideSizeIsLimited();
    void independentToolsReadThePackage();
    void partsAreDeclaredAsOfficeProgramsDeclareThem();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void picturesAreAskedForOneAtATime();

private:
    // Rows that use the same name write over each other's file, so each test reads its file before
    // the next row runs.
    QString path(const QString &name) const
    {
        return QDir(TestEnvironment::current()->tempBase()).filePath(name);
    }
    QString writeTwoSlides();
};

void TestLibopcWrapper::cleanup()
{
    // twoPicturesMakeTwoSlides() changes the default locale for the whole process; without this
    // line the tests after it would run with a decimal comma.
    QLocale::setDefault(QLocale::c());
}

// Returns the path of the written file, or an empty string if the write failed, which callers
// check before they read it.
QString TestLibopcWrapper::writeTwoSlides()
{
    const QString file = path(QStringLiteral("two.pptx"));
    LibopcWrapper writer;
    // A named variable, because createPresentation() can change the size it is given;
    // slideSizeIsLimited() relies on that.
    QSize size(1920, 1080);
    if (!writer.createPresentation(file, pictures(2), size, 96))
        return QString();
    return file;
}

// The expected markup is the same for both rows. A number formatted by the German rules could come
// out as 18.288.000, which would not match.
void TestLibopcWrapper::twoPicturesMakeTwoSlides_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C locale") << QLocale::c();
    QTest::newRow("decimal comma") << QLocale(QLocale::German);
}

void TestLibopcWrapper::twoPicturesMakeTwoSlides()
{
    QFETCH(QLocale, locale);
    // Has to come before the write, since the row is about the locale in force while the parts are
    // produced.
    QLocale::setDefault(locale);
    const QString file = writeTwoSlides();
    QVERIFY(!file.isEmpty());
    const QMap<QString, QByteArray> package = PptxPackage::entries(file);

    QDomDocument types;
    QVERIFY(types.setContent(package.value(QStringLiteral("[Content_Types].xml")), true));
    // Maps each file extension to its content type. An extension that is not declared reads as an
    // empty string and fails the comparison.
    QMap<QString, QString> defaults;
    const QDomNodeList defaultNodes = types.elementsByTagName(QStringLiteral("Default"));
    for (int i = 0; i < defaultNodes.size(); ++i) {
        const QDomElement element = defaultNodes.at(i).toElement();
        defaults.insert(element.attribute(QStringLiteral("Extension")),
                        element.attribute(QStringLiteral("ContentType")));
    }
    QCOMPARE(defaults.value(QStringLiteral("jpeg")), QStringLiteral("image/jpeg"));
    QCOMPARE(defaults.value(QStringLiteral("rels")),
             QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    QCOMPARE(defaults.value(QStringLiteral("xml")), QStringLiteral("application/xml"));

    // The empty source selects _rels/.rels, from which a reader finds the main part of the
    // package.
    const QVector<Relationship> root = PptxPackage::relationships(package, QString());
    QCOMPARE(root.size(), 1);
    QCOMPARE(root.at(0).id, QStringLiteral("rId1"));
    QCOMPARE(root.at(0).type, QStringLiteral("officeDocument"));
    QCOMPARE(root.at(0).target, QStringLiteral("ppt/presentation.xml"));

    // The slide size is 1920 x 9525 by 1080 x 9525 EMU. Slide ids start at 256 and relationship
    // ids of slides at rId2, so slide k has the id 255 + k and the relationship rId(k + 1).
    const QByteArray presentation = package.value(QStringLiteral("ppt/presentation.xml"));
    QVERIFY(presentation.contains(
            "<p:sldSz cx=\"18288000\" cy=\"10287000\" type=\"screen16x9\"/>"));
    QVERIFY(presentation.contains("<p:notesSz cx=\"6858000\" cy=\"9144000\"/>"));
    QVERIFY(presentation.contains("<p:sldId id=\"256\" r:id=\"rId2\"/>"));
    QVERIFY(presentation.contains("<p:sldId id=\"257\" r:id=\"rId3\"/>"));
    // The part is expected to start with its markup directly, without an XML declaration.
    QVERIFY(!presentation.startsWith("<?xml"));

    for (int k = 1; k <= 2; ++k) {
        QVERIFY(package.contains(QStringLiteral("ppt/slides/slide%1.xml").arg(k)));
        const QByteArray jpeg = package.value(QStringLiteral("ppt/media/image%1.jpeg").arg(k));
        // JPEG data starts with the marker FF D8, followed by the FF of the next marker.
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
        // The slide shows its own page.
        const QImage decoded = QImage::fromData(jpeg, "JPEG");
        QCOMPARE(decoded.size(), QSize(800, 600));
        // pictures() gives the same colours on every call, so the source picture can be made again
        // here: hue 0 for the first slide, 70 for the second. JPEG is lossy, so the hue may differ
        // by up to 5 degrees, far less than the step between two pictures.
        const QColor expected = pictures(2).at(k - 1).pixelColor(0, 0);
        QVERIFY(qAbs(decoded.pixelColor(400, 300).hue() - expected.hue()) < 6);
    }
    // Two slides come with three layouts, one more than there are slides, so slideLayout4.xml must
    // not exist.
    for (int i = 1; i <= 3; ++i) {
        const QByteArray layout
                = package.value(QStringLiteral("ppt/slideLayouts/slideLayout%1.xml").arg(i));
        QCOMPARE(attributeOf(layout, QStringLiteral("p:cSld"), QStringLiteral("name")),
                 QStringLiteral("Title and Vertical Text"));
    }
    QVERIFY(!package.contains(QStringLiteral("ppt/slideLayouts/slideLayout4.xml")));
    QCOMPARE(attributeOf(package.value(QStringLiteral("ppt/theme/theme1.xml")),
                         QStringLiteral("a:theme"), QStringLiteral("name")),
             QStringLiteral("Office Theme"));
    // The picture runs on to the closing line of the shape tree.
    QVERIFY(package.value(QStringLiteral("ppt/slides/slide1.xml"))
                    .contains("</p:pic>    </p:spTree>\n"));
}

// The row without slides is the edge case for the numbering: the parts around the slides must
// still be related under distinct ids.
void TestLibopcWrapper::relationshipsAreDistinctAndResolve_data()
{
    QTest::addColumn<int>("slides");
    QTest::newRow("no slides") << 0;
    QTest::newRow("one slide") << 1;
    QTest::newRow("two slides") << 2;
    QTest::newRow("five slides") << 5;
}

void TestLibopcWrapper::relationshipsAreDistinctAndResolve()
{
    QFETCH(int, slides);
    const QString file = path(QStringLiteral("slides%1.pptx").arg(slides));
    LibopcWrapper writer;
    QSize size(1280, 720);
    // The list holds exactly as many pictures as the row has slides, so an id or part name below
    // can be worked out from the slide number alone.
    QVERIFY(writer.createPresentation(file, pictures(slides), size, 96));
    const QMap<QString, QByteArray> package = PptxPackage::entries(file);

    // Every relationship of every part names a part that is in the package, once per id.
    for (auto entry = package.cbegin(); entry != package.cend(); ++entry) {
        // A relationship part has no relationships of its own. The walk covers the sources that
        // are parts; the root relationship is checked in twoPicturesMakeTwoSlides().
        if (entry.key().endsWith(QLatin1String(".rels")))
            continue;
        const QVector<Relationship> relationships
                = PptxPackage::relationships(package, entry.key());
        const QStringList ids = idsOf(relationships);
        // A set drops repeated ids, so the sizes are equal only if no id occurs twice.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        for (const Relationship &relationship : relationships)
            QVERIFY2(package.contains(relationship.target), qPrintable(relationship.target));
    }

    const QVector<Relationship> presentation
            = PptxPackage::relationships(package, QStringLiteral("ppt/presentation.xml"));
    const QStringList types = typesOf(presentation);
    QCOMPARE(types.count(QStringLiteral("slide")), slides);
    QCOMPARE(types.count(QStringLiteral("slideMaster")), 1);
    // Each of these parts is related exactly once, however many slides there are.
    for (const char *kind : {"presProps", "viewProps", "theme", "tableStyles"})
        QCOMPARE(types.count(QLatin1String(kind)), 1);
    // The last four ids are the same for no slide and for one slide. The number of the first
    // slide, rId2, stays below them in both cases, so an empty presentation does not move the
    // others down.
    if (slides <= 1) {
        QCOMPARE(idsOf(presentation).mid(presentation.size() - 4),
                 (QStringList{QStringLiteral("rId3"), QStringLiteral("rId4"),
                              QStringLiteral("rId5"), QStringLiteral("rId6")}));
    }
    // Slide k is the k-th entry of the slide list and uses the layout of its number.
    const QByteArray list = package.value(QStringLiteral("ppt/presentation.xml"));
    // Together with the loop below this rules out entries beyond the expected ones: the loop finds
    // each slide, the count leaves room for no more.
    QCOMPARE(countOf(list, QStringLiteral("p:sldId")), slides);
    for (int k = 1; k <= slides; ++k) {
        const QString slide = QStringLiteral("ppt/slides/slide%1.xml").arg(k);
        QVERIFY(list.contains(QStringLiteral("<p:sldId id=\"%1\" r:id=\"rId%2\"/>")
                                      .arg(255 + k)
                                      .arg(k + 1)
                                      .toUtf8()));
        // The slide list holds only a relationship id, so the id has to lead to the right part as
        // well. For k = 5 the list has id 260 with rId6, and rId6 must point to slide5.xml.
        QVERIFY(std::any_of(presentation.begin(), presentation.end(), [&](const Relationship &r) {
            return r.id == QStringLiteral("rId%1").arg(k + 1) && r.target == slide;
        }));
        const QVector<Relationship> own = PptxPackage::relationships(package, slide);
        // One relationship leads to the layout and one to the picture. The layout must be rId1 if
        // that id is used; the order in the part does not matter.
        QCOMPARE(own.size(), 2);
        for (const Relationship &r : own) {
            if (r.id == QLatin1String("rId1"))
                QCOMPARE(r.target, QStringLiteral("ppt/slideLayouts/slideLayout%1.xml").arg(k));
            else
                QCOMPARE(r.target, QStringLiteral("ppt/media/image%1.jpeg").arg(k));
        }
    }
    // The master relates one layout more than it lists, then the theme.
    const QVector<Relationship> master = PptxPackage::relationships(
            package, QStringLiteral("ppt/slideMasters/slideMaster1.xml"));
    // With two slides the master has three layouts and then the theme as rId4. The list inside the
    // master names only two layouts, as the count of p:sldLayoutId shows.
    QCOMPARE(typesOf(master).count(QStringLiteral("slideLayout")), slides + 1);
    QCOMPARE(master.last().id, QStringLiteral("rId%1").arg(slides + 2));
    QCOMPARE(master.last().type, QStringLiteral("theme"));
    QCOMPARE(countOf(package.value(QStringLiteral("ppt/slideMasters/slideMaster1.xml")),
                     QStringLiteral("p:sldLayoutId")),
             slides);
}

// No pictures is a valid request: the write succeeds, and both lists are present but empty. The
// first layout and the theme are still related to the master.
void TestLibopcWrapper::emptyListGivesEmptySlideList()
{
    const QString file = path(QStringLiteral("empty.pptx"));
    LibopcWrapper writer;
    QSize size(1920, 1080);
    QVERIFY(writer.createPresentation(file, QVector<QImage>(), size, 96));
    const QMap<QString, QByteArray> package = PptxPackage::entries(file);
    QVERIFY(package.value(QStringLiteral("ppt/presentation.xml")).contains("<p:sldIdLst/>"));
    QVERIFY(package.value(QStringLiteral("ppt/slideMasters/slideMaster1.xml"))
                    .contains("<p:sldLayoutIdLst/>"));
    const QVector<Relationship> master = PptxPackage::relationships(
            package, QStringLiteral("ppt/slideMasters/slideMaster1.xml"));
    QCOMPARE(master.size(), 2);
    QCOMPARE(master.at(0).target, QStringLiteral("ppt/slideLayouts/slideLayout1.xml"));
    // The whole set of parts is compared, so a leftover slide or picture part would show up as
    // well. The expected names must stand in sorted order by character code: "[" before "_" before
    // "p", and presProps before presentation because capitals come first.
    QStringList names = package.keys();
    names.sort();
    QCOMPARE(names,
             (QStringList{
                     QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                     QStringLiteral("ppt/_rels/presentation.xml.rels"),
                     QStringLiteral("ppt/presProps.xml"), QStringLiteral("ppt/presentation.xml"),
                     QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
                     QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
                     QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                     QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                     QStringLiteral("ppt/tableStyles.xml"), QStringLiteral("ppt/theme/theme1.xml"),
                     QStringLiteral("ppt/viewProps.xml")}));
}

// Each side is worked out alone: the extent is the picture side in EMU, at most the slide side,
// and the offset is half of what remains. For 800 x 600 at 96 dpi the extent is 7620000 x 5715000,
// and (18288000 - 7620000) / 2 = 5334000 gives the left offset.
void TestLibopcWrapper::pictureIsCentredOnTheSlide_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QRect>("placed"); // offset and extent in EMU on a 1920 x 1080 slide
    QTest::newRow("smaller, centred")
            << QSize(800, 600) << 96 << QRect(5334000, 2286000, 7620000, 5715000);
    // One pixel of margin is 9525 EMU, and half of it is 4762.5; the fraction is dropped, not
    // rounded up.
    QTest::newRow("odd margin cut to whole EMU")
            << QSize(1919, 1079) << 96 << QRect(4762, 4762, 18278475, 10277475);
    QTest::newRow("slide size") << QSize(1920, 1080) << 96 << QRect(0, 0, 18288000, 10287000);
    // Only the width reaches the limit. The height stays at 600 pixels, so the picture keeps its
    // vertical margin of 2286000 EMU.
    QTest::newRow("wider than the slide")
            << QSize(2400, 600) << 96 << QRect(0, 2286000, 18288000, 5715000);
    QTest::newRow("larger than the slide")
            << QSize(3000, 2000) << 96 << QRect(0, 0, 18288000, 10287000);
    QTest::newRow("dpi 0 counts as 96")
            << QSize(800, 600) << 0 << QRect(5334000, 2286000, 7620000, 5715000);
    // At 192 dpi a pixel is 4762.5 EMU, which makes the slide 9144000 x 5143500. The picture is
    // 7620000 wide, so its offset is 762000; its height of 5715000 is cut to that of the slide,
    // with offset 0.
    QTest::newRow("192 dpi halves slide and picture")
            << QSize(1600, 1200) << 192 << QRect(762000, 0, 7620000, 5143500);
}

void TestLibopcWrapper::pictureIsCentredOnTheSlide()
{
    QFETCH(QSize, picture);
    QFETCH(int, dpi);
    // The rectangle only carries four numbers here: x and y for the offset, width and height for
    // the extent.
    QFETCH(QRect, placed);
    const QString file = path(QStringLiteral("placed.pptx"));
    LibopcWrapper writer;
    QSize size(1920, 1080);
    // Has to exist before the write, because the message about a dpi of 0 is logged during it.
    LogCapture log;
    QVERIFY(writer.createPresentation(file, pictures(1, picture), size, dpi));
    if (dpi == 0)
        QVERIFY(log.contains(QStringLiteral("logicalDotsPerInch is 0")));
    const QByteArray slide
            = PptxPackage::entries(file).value(QStringLiteral("ppt/slides/slide1.xml"));
    // Offset and extent are searched as one piece of markup, so they must belong to the same
    // element group and not merely occur somewhere in the slide.
    const QByteArray expected = "<a:off x=\"" + QByteArray::number(placed.x()) + "\" y=\""
                                + QByteArray::number(placed.y()) + "\"/><a:ext cx=\""
                                + QByteArray::number(placed.width()) + "\" cy=\""
                                + QByteArray::number(placed.height()) + "\"/>";
    QVERIFY2(slide.contains(expected), slide.constData());
}

// The screen gives the maximum, but never more than 1920 x 1080, and the requested size is then
// cut to that maximum. Width and height are limited separately: 1024 x 1200 becomes 1024 x 1080
// and keeps its width.
void TestLibopcWrapper::slideSizeIsLimited_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("slide");
    QTest::newRow("large screen") << QSize(2560, 1440) << QSize(1920, 1080) << QSize(2560, 1440)
                                  << QSize(1920, 1080);
    QTest::newRow("small screen") << QSize(1366, 768) << QSize(1366, 768) << QSize(1920, 1080)
                                  << QSize(1366, 768);
    QTest::newRow("each side on its own")
            << QSize(1920, 1200) << QSize(1920, 1080) << QSize(1024, 1200) << QSize(1024, 1080);
}

void TestLibopcWrapper::slideSizeIsLimited()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, maximum);
    QFETCH(QSize, requested);
    QFETCH(QSize, slide);
    LibopcWrapper writer;
    // This is the limit of a new writer, before a screen size has been set.
    QCOMPARE(writer.getMaximumSlideSize(), QSize(1920, 1080));
    // The limit must be set before the presentation is created, as it acts on the size passed
    // there.
    writer.setMaximumSlideSize(screen);
    QCOMPARE(writer.getMaximumSlideSize(), maximum);

    const QString file = path(QStringLiteral("limited.pptx"));
    // A copy, because the call writes the limited size back into it; the next check compares that
    // result with the expected slide.
    QSize size = requested;
    QVERIFY(writer.createPresentation(file, pictures(1, QSize(100, 100)), size, 96));
    QCOMPARE(size, slide);
    // The file must state the same size that was handed back. For 1366 x 768 that is 13011150 x
    // 7315200 EMU.
    const QByteArray expected
            = "<p:sldSz cx=\"" + QByteArray::number(slide.width() * kEmuPerPixelAt96) + "\" cy=\""
              + QByteArray::number(slide.height() * kEmuPerPixelAt96) + "\" type=\"screen16x9\"/>";
    QVERIFY(PptxPackage::entries(file)
                    .value(QStringLiteral("ppt/presentation.xml"))
                    .contains(expected));
}

// The other tests read the package with the project's own reader, which could share a mistake with
// the writer. Here unzip, Python, xmllint and LibreOffice each get the file. The missing ones
// among the first three only drop their own check, while the last step skips the rest.
void TestLibopcWrapper::independentToolsReadThePackage()
{
    const QString file = writeTwoSlides();
    QVERIFY(!file.isEmpty());
    const ExternalTool::Result unzip = ExternalTool::run(
            ExternalTool::find(QStringLiteral("unzip")), {QStringLiteral("-t"), file});
    // A tool that did not start says nothing about the package, so only the result of one that ran
    // is judged.
    if (unzip.started)
        QVERIFY2(unzip.exitCode == 0, unzip.output.constData());
    const ExternalTool::Result python
            = ExternalTool::python(QStringLiteral("import sys, zipfile\n"
                                                  "z = zipfile.ZipFile(sys.argv[1])\n"
                                                  "assert z.testzip() is None\n"
                                                  "print(len(z.namelist()))"),
                                   {file});
    if (python.started) {
        QVERIFY2(python.exitCode == 0, python.errors.constData());
        // Python lists each entry of the archive, while the map keeps a name once. A name written
        // twice would therefore make the two numbers differ.
        QCOMPARE(python.output.trimmed().toInt(), PptxPackage::entries(file).size());
    }
    // Every XML part and relationship part is well-formed XML.
    const QString xmllint = ExternalTool::find(QStringLiteral("xmllint"));
    const QMap<QString, QByteArray> package = PptxPackage::entries(file);
    // Without xmllint the condition is false at once and no part is looked at. The content goes in
    // through standard input, which the argument "-" selects, so nothing has to be unpacked.
    for (auto entry = package.cbegin(); entry != package.cend() && !xmllint.isEmpty(); ++entry) {
        if (entry.key().endsWith(QLatin1String(".jpeg")))
            continue;
        const ExternalTool::Result lint = ExternalTool::run(
                xmllint, {QStringLiteral("--noout"), QStringLiteral("-")}, entry.value());
        QVERIFY2(lint.exitCode == 0,
                 qPrintable(entry.key() + QLatin1Char(' ') + QString::fromUtf8(lint.errors)));
    }

    const QString office = ExternalTool::find(QStringLiteral("soffice"));
    // QSKIP leaves the function, so this stands after the checks that do not need LibreOffice.
    if (office.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed: the presentation is not converted");
    const QString out = path(QStringLiteral("converted"));
    QVERIFY(QDir().mkpath(out));
    // A profile of its own, so that no running office and no user settings take part.
    const ExternalTool::Result converted = ExternalTool::run(
            office,
            {QStringLiteral("-env:UserInstallation=file://") + path(QStringLiteral("profile")),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), out, file});
    QCOMPARE(converted.exitCode, 0);
    // LibreOffice names the result after the source file, so two.pptx becomes two.pdf in the
    // output folder.
    const QString pdf = QDir(out).filePath(QStringLiteral("two.pdf"));
    QVERIFY2(QFile::exists(pdf), converted.output.constData());
    const ExternalTool::Result info
            = ExternalTool::run(ExternalTool::find(QStringLiteral("pdfinfo")), {pdf});
    if (!info.started)
        QSKIP("pdfinfo (poppler-utils) is not installed: the slides are not counted");
    // The multiline option lets ^ and $ match at each line of the output, of which the page count
    // is only one. Two slides must give two pages.
    QVERIFY(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)
                    .match(QString::fromUtf8(info.output))
                    .hasMatch());
}

// Compares the package with presentations from office programs. Digits in part names become "#",
// so slide1.xml and slide12.xml are one kind. A relationship type must occur in the samples; an
// extension or part kind the samples do not have is passed over.
void TestLibopcWrapper::partsAreDeclaredAsOfficeProgramsDeclareThem()
{
    const QString corpus = qEnvironmentVariable("TAVRIN_CORPUS");
    const QString folder = corpus + QStringLiteral("/pptx");
    // The variable is tested first, so without it the folder "/pptx" is never listed.
    if (corpus.isEmpty() || QDir(folder).entryList({QStringLiteral("*.pptx")}).isEmpty())
        QSKIP("The presentations made by office programs are not beside the repository");
    const QString file = writeTwoSlides();
    QVERIFY(!file.isEmpty());
    // Python's zipfile reads both sides: each part kind (its name without numbers) has the
    // content type the office programs give it, and every relationship type is one of theirs.
    static const QString script = QStringLiteral(R"py(
import glob, re, sys, zipfile
import xml.etree.ElementTree as ET
CT = '{http://schemas.openxmlformats.org/package/2006/content-types}'
RL = '{http://schemas.openxmlformats.org/package/2006/relationships}'
def read(path):
    z = zipfile.ZipFile(path)
    types = ET.fromstring(z.read('[Content_Types].xml'))
    defaults = {d.get('Extension').lower(): d.get('ContentType') for d in types.iter(CT + 'Default')}
    overrides = {re.sub(r'\d+', '#', o.get('PartName')): o.get('ContentType') for o in types.iter(CT + 'Override')}
    rels = set()
    for name in z.namelist():
        if name.endswith('.rels'):
            root = ET.fromstring(z.read(name))
            assert root.tag == RL + 'Relationships', name
            rels |= {r.get('Type') for r in root.iter(RL + 'Relationship')}
    return defaults, overrides, rels
ours = read(sys.argv[1])
defaults, overrides, rels = {}, {}, set()
for path in glob.glob(sys.argv[2] + '/*.pptx'):
    d, o, r = read(path)
    for k, v in d.items(): defaults.setdefault(k, set()).add(v)
    for k, v in o.items(): overrides.setdefault(k, set()).add(v)
    rels |= r
problems = []
for ext, value in ours[0].items():
    if value not in defaults.get(ext, {value}): problems.append('default ' + ext + ' ' + value)
seen = 0
for part, value in ours[1].items():
    if part in overrides:
        seen += 1
        if value not in overrides[part]: problems.append('override ' + part + ' ' + value)
for r in ours[2]:
    if r not in rels: problems.append('relationship ' + r)
print(seen)
print('\n'.join(problems))
)py");
    const ExternalTool::Result result = ExternalTool::python(script, {file, folder});
    if (!result.started)
        QSKIP("python3 is not installed to read the packages");
    // An exception in the script, such as a failed assert on the root element, ends Python with
    // another code and leaves its message in the error output.
    QVERIFY2(result.exitCode == 0, result.errors.constData());
    // The first line is the number of part kinds also found in the samples, and each further line
    // is one problem. Without problems the script prints an empty line, which trimmed() removes,
    // so exactly one line remains.
    const QList<QByteArray> lines = result.output.trimmed().split('\n');
    // Presentation, master, layout, slide, theme and the three property parts.
    QVERIFY2(lines.first().toInt() >= 8, result.output.constData());
    QVERIFY2(lines.size() == 1, result.output.constData());
}

// The causes strike at different moments: before anything can be opened, while the file grows, or
// at the second of three pictures.
void TestLibopcWrapper::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("no file name") << "name";
    QTest::newRow("missing folder") << "folder";
    QTest::newRow("folder without write access") << "read-only";
    QTest::newRow("disk full") << "full";
    QTest::newRow("picture that cannot be encoded") << "picture";
}

void TestLibopcWrapper::failedWriteKeepsTheEarlierFile()
{
    QFETCH(QString, cause);
    // A folder for each cause, so that the listing at the end shows only what this row left
    // behind.
    const QString folder = path(QStringLiteral("kept-") + cause);
    QVERIFY(QDir().mkpath(folder));
    QString file = QDir(folder).filePath(QStringLiteral("lesson.pptx"));
    // Any known content does, since the file is only compared byte for byte and never opened as a
    // presentation.
    const QByteArray earlier("the presentation of last week");
    {
        // The inner block closes the file, so the old content is on disk before the write under
        // test begins.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    QVector<QImage> images = pictures(3);
    if (cause == QLatin1String("name"))
        file.clear();
    else if (cause == QLatin1String("folder"))
        file = QDir(folder).filePath(QStringLiteral("missing/lesson.pptx"));
    else if (cause == QLatin1String("picture"))
        images[1] = QImage(70000, 2, QImage::Format_RGB32); // past what JPEG can hold
    else if (cause == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    // access() returns 0 if writing is allowed. For root the permission bits do not prevent it, so
    // the write would succeed and the row would prove nothing.
    if (cause == QLatin1String("read-only") && ::access(qPrintable(folder), W_OK) == 0) {
        // The rights come back before the skip, which leaves the function; otherwise the folder
        // could not be emptied later.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("This user writes into folders without write access (root): the disk-full row "
              "covers the failed write");
    }

    LibopcWrapper writer;
    QSize size(1920, 1080);
    LogCapture log;
    bool written = true;
    if (cause == QLatin1String("full")) {
        // A file size limit makes every write past it fail, as a full disk does.
        rlimit previous{};
        // The old limits are kept to be set again after the write, as they hold for the whole
        // process.
        getrlimit(RLIMIT_FSIZE, &previous);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the writer can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again.
        limited.rlim_cur = 8192;
        setrlimit(RLIMIT_FSIZE, &limited);
        written = writer.createPresentation(file, images, size, 96);
        // Comes before the first check, because the limit also applies to other files this process
        // writes, a test log included.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        written = writer.createPresentation(file, images, size, 96);
    }
    // Done for each cause and before the checks, since a failed check returns at once and would
    // leave the folder read-only.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!written);
    QVERIFY(!writer.errorString().isEmpty());
    // The path is built anew because "file" is empty or points to another folder in two of the
    // rows.
    QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("lesson.pptx"))), earlier);
    // Nothing half-written stays beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lesson.pptx")});
    if (cause == QLatin1String("name"))
        QVERIFY(log.contains(QStringLiteral("Target file needed!")));
}

// Uses the form of createPresentation() that takes a count and a function instead of a list. The
// function notes each index it is asked for, which shows both the order and that no picture is
// requested twice.
void TestLibopcWrapper::picturesAreAskedForOneAtATime()
{
    const QString file = path(QStringLiteral("one-at-a-time.pptx"));
    LibopcWrapper writer;
    QSize size(1920, 1080);
    QList<int> asked;
    const bool written = writer.createPresentation(
            file, 4,
            [&asked](int index) {
                // The width carries the index, 640 for the first picture and 643 for the last, so
                // each picture can be recognised in the package. The image is returned by value,
                // as the list it comes from ends with the call.
                asked.append(index);
                return pictures(1, QSize(640 + index, 480)).constFirst();
            },
            size, 96);
    QVERIFY(written);
    // Indexes count from 0, whereas the parts in the package count from 1.
    QCOMPARE(asked, (QList<int>{0, 1, 2, 3}));
    const QMap<QString, QByteArray> package = PptxPackage::entries(file);
    for (int k = 1; k <= 4; ++k) {
        const QImage image = QImage::fromData(
                package.value(QStringLiteral("ppt/media/image%1.jpeg").arg(k)), "JPEG");
        // Picture k comes from index k - 1, so image4.jpeg must be 643 pixels wide. A swapped or
        // repeated picture would show a different width.
        QCOMPARE(image.width(), 640 + k - 1);
    }
}

TAVRIN_TEST_MAIN(TestLibopcWrapper)
#include "tst_libopcwrapper.moc"
