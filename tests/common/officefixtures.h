/*
 * Writes small input files for an office import and measures the colours of the pictures rendered
 * from them. pageColour() joins the two sides: writePdf() and writeSlides() fill page n with it,
 * and similar() and pixelsOf() compare a picture's pixels with such a colour within a small
 * tolerance. The OpenDocument files come either from Qt's own writer or from XML strings put
 * together here and packed with BZipWriter, mimetype first. Apart from the counter that names
 * frames, the functions share no state.
 */
#ifndef OFFICEFIXTURES_H
#define OFFICEFIXTURES_H

#include "platform/processsandbox.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QtTest/QTest>

// Documents an office import reads, made by Qt: a PDF whose pages are filled each with a
// colour of its own, an OpenDocument text with a page break before every page, and one whose
// pictures and objects are linked or held inside.
namespace OfficeFixtures {

// Whether outside programs can run in a sandbox here (waits for the probe).
inline bool sandboxStarts()
{
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    sandbox->probe();
    // The event loop keeps running during the wait. No result within 60 seconds counts as no
    // sandbox, the same as any state other than Ready.
    if (!QTest::qWaitFor([sandbox] { return sandbox->isKnown(); }, 60000))
        return false;
    return sandbox->state() == ProcessSandbox::State::Ready;
}

inline QColor pageColour(int page)
{
    // Page 0 has hue 0 (200, 0, 0), page 1 hue 67, page 6 hue 402 % 360 = 42. Pages 43 apart are
    // only one degree of hue apart (43 * 67 = 8 * 360 + 1), which similar() takes for the same
    // colour, so a test that tells pages by colour needs fewer pages than that.
    return QColor::fromHsv((page * 67) % 360, 255, 200);
}

inline bool writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A6));
    // At 72 dots per inch one painter unit is one point.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int page = 0; page < pages; ++page) {
        // begin() has already opened the first page, so only the later ones are added. With pages
        // at 0 the file still holds that one page, unfilled.
        if (page > 0)
            writer.newPage();
        painter.fillRect(painter.viewport(), pageColour(page));
    }
    return painter.end();
}

inline bool writeOdt(const QString &path, int pages)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    for (int page = 0; page < pages; ++page) {
        QTextBlockFormat format;
        // A new document already has one empty block, which takes the first page's text. Each
        // later page starts a block of its own whose format carries the break, so a count of 3
        // gives two breaks.
        if (page > 0) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(format);
        }
        cursor.insertText(QStringLiteral("Page %1 of the report").arg(page + 1));
    }
    // The format is named here, so the path's suffix does not decide it.
    QTextDocumentWriter writer(path, "odf");
    return writer.write(&document);
}

// A file that claims to be an OpenDocument text and is no zip package.
inline bool writeDamagedOdt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The four bytes are the signature that opens a zip entry, so a look at the start of the file
    // takes it for a package. The 400 letters after it hold no entry and no directory.
    file.write(QByteArray("PK\x03\x04", 4) + QByteArray(400, 'x'));
    return true;
}

// The colour in the middle of a rendered page.
inline QColor middleColour(const QString &pngPath)
{
    const QImage picture(pngPath);
    // A picture that cannot be loaded gives an invalid colour, whose channels read 0. It matches
    // no pageColour(), since each of those has a channel at 200.
    return picture.isNull() ? QColor()
                            : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

inline bool similar(const QColor &a, const QColor &b)
{
    // Each channel may be off by at most 11: 200 against 189 passes, 200 against 188 does not.
    // Alpha is not compared.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
           && qAbs(a.blue() - b.blue()) < 12;
}

inline QByteArray pictureBytes(const QColor &colour)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, and PNG keeps the colour exactly.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// One picture or object frame of an OpenDocument text, 5 cm square, taken from href.
inline QByteArray frame(const QString &href, const char *kind = "image")
{
    // One counter serves the whole process, so no two frames share a name, even across documents.
    // Two calls with the same href therefore give different bytes.
    static int count = 0;
    // kind becomes the element's name, as in draw:image. It and href go in through one arg() call,
    // which does not look for markers in the inserted text, so an href with "%20" or "%1" in it
    // stays whole. Escaping keeps quotes and ampersands from ending the attribute or breaking the
    // XML.
    return QStringLiteral("<draw:frame draw:name=\"f%1\" text:anchor-type=\"as-char\" "
                          "svg:width=\"5cm\" svg:height=\"5cm\"><draw:%2 xlink:href=\"%3\" "
                          "xlink:type=\"simple\" xlink:show=\"embed\" "
                          "xlink:actuate=\"onLoad\"/></draw:frame>")
            .arg(++count)
            .arg(QLatin1String(kind), href.toHtmlEscaped())
            .toUtf8();
}

// An OpenDocument text of one line followed by the frames; embedded, when given, is the
// picture "Pictures/held.png" inside the package.
inline bool writeFramedOdt(const QString &path, const QList<QByteArray> &frames,
                           const QByteArray &embedded = QByteArray())
{
    // The paragraph is left open here and closed after the loop, because frames anchored as
    // characters have to stand inside it. The frames go in unescaped and may use only the prefixes
    // declared here.
    QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2"><office:body><office:text><text:p>Pictures)";
    for (const QByteArray &part : frames)
        content += part;
    content += "</text:p></office:text></office:body></office:document-content>";
    QByteArray manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)";
    // The picture is listed only when it is also packed below, so manifest and package agree.
    if (!embedded.isEmpty())
        manifest
                += R"(<manifest:file-entry manifest:full-path="Pictures/held.png" manifest:media-type="image/png"/>)";
    manifest += "</manifest:manifest>";
    QDir().mkpath(QFileInfo(path).absolutePath());
    BZipWriter writer(path);
    // An OpenDocument package has its mimetype as the first entry. The chain keeps that order and
    // stops at the first file that fails.
    bool ok = writer.addFile(QStringLiteral("mimetype"),
                             QByteArray("application/vnd.oasis.opendocument.text"))
              && writer.addFile(QStringLiteral("content.xml"), content)
              && writer.addFile(QStringLiteral("META-INF/manifest.xml"), manifest);
    if (ok && !embedded.isEmpty())
        ok = writer.addFile(QStringLiteral("Pictures/held.png"), embedded);
    writer.close();
    // The status is read after close(), so that an error recorded while the package is finished
    // counts as well.
    return ok && writer.status() == BZipWriter::NoError;
}

// An OpenDocument package: the body's XML inside office:body, automatic styles, and further
// files of the package with their media types.
struct PackageFile
{
    // The path inside the package, used both for the zip entry and in the manifest. It is put into
    // the XML unescaped, so it must not hold quotes, ampersands or angle brackets; the same goes
    // for mediaType.
    QString name;
    QByteArray mediaType;
    QByteArray bytes;
};

// The body brings its own element for the kind of document, such as office:presentation, and
// mimeType has to match it. Styles and body are inserted as they are, so they must be well-formed.
inline bool writeOpenDocument(const QString &path, const QByteArray &mimeType,
                              const QByteArray &body, const QByteArray &styles = QByteArray(),
                              const QList<PackageFile> &files = {})
{
    const QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" office:version="1.2"><office:automatic-styles>)"
                               + styles + "</office:automatic-styles><office:body>" + body
                               + "</office:body></office:document-content>";
    QByteArray manifest
            = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2"><manifest:file-entry manifest:full-path="/" manifest:media-type=")"
              + mimeType
              + R"("/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)";
    for (const PackageFile &file : files)
        manifest += "<manifest:file-entry manifest:full-path=\"" + file.name.toUtf8()
                    + "\" manifest:media-type=\"" + file.mediaType + "\"/>";
    manifest += "</manifest:manifest>";
    QDir().mkpath(QFileInfo(path).absolutePath());
    BZipWriter writer(path);
    bool ok = writer.addFile(QStringLiteral("mimetype"), mimeType)
              && writer.addFile(QStringLiteral("content.xml"), content)
              && writer.addFile(QStringLiteral("META-INF/manifest.xml"), manifest);
    for (const PackageFile &file : files)
        ok = ok && writer.addFile(file.name, file.bytes);
    writer.close();
    return ok && writer.status() == BZipWriter::NoError;
}

// The metadata of an OpenDocument package that states its page count.
inline QByteArray statedMeta(int pages)
{
    // The count is whatever the caller states, with no check against the real pages: 3 gives
    // meta:page-count="3".
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" office:version="1.2"><office:meta><meta:document-statistic meta:object-count="0" meta:page-count=")"
           + QByteArray::number(pages) + R"("/></office:meta></office:document-meta>)";
}

// An OpenDocument presentation of slides, each filled with the colour of its number; its
// metadata states statedPages, or nothing when that is 0.
inline bool writeSlides(const QString &path, int slides, int statedPages)
{
    QByteArray styles;
    QByteArray body = "<office:presentation>";
    for (int slide = 0; slide < slides; ++slide) {
        // Each slide has a graphic style of its own, counted from 0, while slide names count from
        // 1: the first slide is "slide1" with style "g0" and fill "#c80000".
        const QByteArray style = "g" + QByteArray::number(slide);
        styles += "<style:style style:name=\"" + style
                  + "\" style:family=\"graphic\"><style:graphic-properties draw:fill=\"solid\" "
                    "draw:fill-color=\""
                  + pageColour(slide).name().toLatin1() + "\" draw:stroke=\"none\"/></style:style>";
        // The rectangle starts at the top left corner and covers any page up to 40 x 30 cm.
        body += "<draw:page draw:name=\"slide" + QByteArray::number(slide + 1)
                + "\"><draw:rect draw:style-name=\"" + style
                + "\" svg:x=\"0cm\" svg:y=\"0cm\" svg:width=\"40cm\" svg:height=\"30cm\"/>"
                  "</draw:page>";
    }
    body += "</office:presentation>";
    QList<PackageFile> files;
    // statedPages may differ from slides, which gives a document whose metadata disagrees with its
    // content.
    if (statedPages > 0)
        files.append({QStringLiteral("meta.xml"), "text/xml", statedMeta(statedPages)});
    return writeOpenDocument(path, "application/vnd.oasis.opendocument.presentation", body, styles,
                             files);
}

// How many pixels of the page have about that colour.
inline int pixelsOf(const QImage &page, const QColor &colour)
{
    // A null picture has no rows, so it counts 0.
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            count += similar(page.pixelColor(x, y), colour) ? 1 : 0;
    }
    return count;
}
} // namespace OfficeFixtures

#endif // OFFICEFIXTURES_H
