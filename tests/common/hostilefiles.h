#ifndef HOSTILEFILES_H
#define HOSTILEFILES_H

#include "aliasedzip.h"
#include "formats/flipchart/flipchartfixture.h"
#include "formats/smart/smartfixture.h"
#include "hostilepictures.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "notebook/notesstream.h"
#include "records/bproperties.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include <zlib.h>

// Files as a careless or hostile sender makes them: each a few kilobytes on disk that a naive
// reader would spend minutes or gigabytes on. The tests, the benchmarks and the fuzz seeds
// build them alike, at the size a test needs.
namespace HostileFiles {

// Tables inside tables, levels deep; each cell holds its level's number.
inline QString nestedTables(int levels)
{
    QString html;
    for (int level = 0; level < levels; ++level)
        html += QStringLiteral("<table><tr><td>%1</td><td>").arg(level);
    for (int level = 0; level < levels; ++level)
        html += QStringLiteral("</td></tr></table>");
    return html;
}

// A flipchart entry's payload (the size it claims, big-endian, then a zlib stream) that
// unpacks to size zero bytes; made in pieces, so that it never takes the size in memory.
inline QByteArray zeros(qint64 size, quint32 declared)
{
    QByteArray payload(4, '\0');
    qToBigEndian<quint32>(declared, payload.data());
    z_stream stream = {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray piece(1 << 20, '\0');
    QByteArray out(1 << 16, Qt::Uninitialized);
    for (qint64 left = size; left >= 0;) {
        const int take = int(qMin<qint64>(left, piece.size()));
        left -= take;
        const bool last = left <= 0;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
        stream.avail_in = uInt(take);
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            payload.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
        if (last)
            break;
    }
    deflateEnd(&stream);
    return payload;
}

// A SMART page of pens, each with inks of one picture each, as wide as the pen: every ink
// becomes a picture of width × width pixels. Picture inks give an embedded picture, drawn
// inks a path.
inline QByteArray fancyPensPage(int pens, int inks, int width, bool pictureInks)
{
    QImage dot(2, 2, QImage::Format_ARGB32);
    dot.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    const QString ink = pictureInks
                                ? QStringLiteral("<g class=\"imageink\"><image width=\"2\" "
                                                 "height=\"2\" xlink:href=\"data:;base64,")
                                          + QString::fromLatin1(png.toBase64())
                                          + QStringLiteral("\"/></g>")
                                : QStringLiteral("<g class=\"penink\"><path d=\"M0,0 L4,0 L4,4 Z\" "
                                                 "fill=\"#0000ff\"/></g>");
    const QString pen = QStringLiteral("<g class=\"fancypen\" pentype=\"2\" stroke-width=\"%1\" "
                                       "points=\"0,0 40,40\">")
                                .arg(width)
                        + ink.repeated(inks) + QStringLiteral("</g>");
    return SmartFixture::page(pen.repeated(pens));
}

// A notebook of the pages, one group, each page under its own entry.
inline QByteArray notebook(const QList<QByteArray> &pages)
{
    QStringList names;
    SmartFixture::Entries entries;
    for (int i = 0; i < pages.size(); ++i) {
        names << QStringLiteral("page%1.svg").arg(i);
        entries.append({names.last(), pages.at(i)});
    }
    entries.prepend({QStringLiteral("imsmanifest.xml"),
                     SmartFixture::manifest({{QStringLiteral("Group"), names}})});
    return SmartFixture::packageBytes(entries);
}

// A notebook whose manifest names these entries as its pages; only those in present are in
// the package, each a page of one rectangle.
inline QByteArray notebookNaming(const QStringList &named, const QStringList &present,
                                 const QByteArray &page = QByteArray())
{
    SmartFixture::Entries entries{{QStringLiteral("imsmanifest.xml"),
                                   SmartFixture::manifest({{QStringLiteral("Group"), named}})}};
    const QByteArray content = page.isEmpty() ? SmartFixture::page(QStringLiteral(
                                       "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\"/>"))
                                              : page;
    for (const QString &entry : present)
        entries.append({entry, content});
    return SmartFixture::packageBytes(entries);
}

// One page entry named times times; the page is padded with spaces to its size.
inline QByteArray repeatedPage(int times, int pageSize)
{
    QByteArray page = SmartFixture::page(
            QStringLiteral("<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\"/>"));
    page.insert(page.indexOf("<title>"), QByteArray(qMax(0, pageSize - page.size()), ' '));
    QStringList named;
    for (int i = 0; i < times; ++i)
        named << QStringLiteral("page0.svg");
    return notebookNaming(named, {QStringLiteral("page0.svg")}, page);
}

// A notebook whose manifest names one nested package fanOut times, that one names its own
// fanOut times, levels deep; the innermost holds one page.
inline QByteArray nestedFanOut(int fanOut, int levels)
{
    QByteArray inner = notebookNaming({QStringLiteral("page0.svg")}, {QStringLiteral("page0.svg")});
    for (int level = 0; level < levels; ++level) {
        QString resources;
        for (int i = 0; i < fanOut; ++i)
            resources += QStringLiteral("<resource identifier=\"item%1\" href=\"inner.notebook\"/>")
                                 .arg(i);
        inner = SmartFixture::packageBytes(
                {{QStringLiteral("imsmanifest.xml"), SmartFixture::manifest({}, resources)},
                 {QStringLiteral("inner.notebook"), inner}});
    }
    return inner;
}

// A flipchart of one plain page and a container of these entries, packed twice over, so
// that entries unpacking to gigabytes take a few kilobytes of the file.
inline QByteArray flipchartWith(const QList<FlipchartFixture::Entry> &inner)
{
    using namespace FlipchartFixture;
    return container(
            {{QStringLiteral("100.io"), objectFile(1, {pP(0x10001, Bytes().i32(3).data())})},
             {QStringLiteral("101.in"), pageList({1})},
             {QStringLiteral("1.fpg"), pageContainer(FixturePage{1})},
             {QStringLiteral("200.fpg"), container(inner)}});
}

// Containers levels deep inside that flipchart, each holding an entry that unpacks to bomb
// zero bytes while claiming declared bytes.
inline QByteArray nestedBombs(int levels, qint64 bomb, quint32 declared = 1 << 20)
{
    using namespace FlipchartFixture;
    const QByteArray payload = zeros(bomb, declared);
    QList<Entry> inner{{QStringLiteral("deep.png"), QByteArray(), payload}};
    for (int level = levels - 1; level >= 1; --level)
        inner = {{QStringLiteral("big%1.png").arg(level), QByteArray(), payload},
                 {QStringLiteral("%1.fpg").arg(200 + level), container(inner)}};
    return flipchartWith(inner);
}

// Entries side by side in that flipchart, each unpacking to size zero bytes while claiming
// declared bytes.
inline QByteArray largeEntries(int count, qint64 size, quint32 declared = 1 << 20)
{
    const QByteArray payload = zeros(size, declared);
    QList<FlipchartFixture::Entry> inner;
    for (int i = 0; i < count; ++i)
        inner.append({QStringLiteral("clip%1.mp4").arg(i), QByteArray(), payload});
    return flipchartWith(inner);
}

// The notes file of the records, packed as tightly as zlib packs: a sender's tool need not
// pack them as the program does.
inline QByteArray notes(const BPropertiesList &records)
{
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint32(records.size());
    for (const BProperties &record : records)
        out << record;
    return qCompress(content, 9);
}

// Notes of texts, each of characters characters.
inline QByteArray notesTexts(int texts, int characters)
{
    BPropertiesList records;
    const QString html = QStringLiteral("<p>") + QString(characters, QLatin1Char('a'))
                         + QStringLiteral("</p>");
    for (int i = 0; i < texts; ++i)
        records.append({{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                        {QStringLiteral("htmlText"), html}});
    return notes(records);
}

// One paragraph of words, characters long.
inline QString longText(int characters)
{
    QString words = QStringLiteral("word ").repeated(characters / 5 + 1);
    words.truncate(characters);
    return QStringLiteral("<p>") + words + QStringLiteral("</p>");
}

// Tables levels deep, each of side × side cells holding the next level; the innermost cells
// hold one letter each.
inline QString wideTables(int levels, int side)
{
    QString html = QStringLiteral("x");
    for (int level = 0; level < levels; ++level) {
        const QString row = QStringLiteral("<tr>")
                            + QStringLiteral("<td>%1</td>").arg(html).repeated(side)
                            + QStringLiteral("</tr>");
        html = QStringLiteral("<table>") + row.repeated(side) + QStringLiteral("</table>");
    }
    return html;
}

// An IWB lesson of the pages, each an svg:page element.
inline QByteArray iwbLesson(const QString &pages)
{
    const QString content
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" "
                             "xmlns:svg=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "version=\"1.0\"><svg:svg width=\"800\" "
                             "height=\"600\"><svg:pageset>%1</svg:pageset></svg:svg></iwb>")
                      .arg(pages);
    return SmartFixture::packageBytes({{QStringLiteral("content.xml"), content.toUtf8()}});
}

// An IWB lesson of pages, each of objects rectangles of no size.
inline QByteArray iwbPages(int pages, int objects)
{
    const QString rects = QStringLiteral("<svg:rect/>").repeated(objects);
    QString body;
    for (int page = 0; page < pages; ++page)
        body += QStringLiteral("<svg:page id=\"p%1\">").arg(page) + rects
                + QStringLiteral("</svg:page>");
    return iwbLesson(body);
}

// Strokes of points each as SVG polylines, their element names after the prefix ("svg:" for
// IWB): a zigzag that packs to a few bytes a stroke.
inline QString polylines(int strokes, int points, const QString &prefix = QString())
{
    QString zigzag;
    for (int i = 0; i < points; ++i)
        zigzag += QStringLiteral("%1,%2 ").arg(10 + i % 30 * 20).arg(10 + i % 2 * 20);
    return QStringLiteral("<%1polyline points=\"%2\" stroke=\"#000000\" fill=\"none\"/>")
            .arg(prefix, zigzag.trimmed())
            .repeated(strokes);
}

// An IWB lesson of one page holding the body.
inline QByteArray iwbPage(const QString &body)
{
    return iwbLesson(QStringLiteral("<svg:page id=\"p0\">%1</svg:page>").arg(body));
}

// A notebook whose pages are one stored page of pageSize bytes given names times in the
// package's directory, each name a page of the manifest.
inline QByteArray aliasedPages(int names, int pageSize)
{
    QByteArray page = SmartFixture::page(
            QStringLiteral("<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\"/>"));
    page.insert(page.indexOf("<title>"), QByteArray(qMax(0, pageSize - page.size()), ' '));
    QStringList named{QStringLiteral("page0.svg")};
    QStringList aliases;
    for (int i = 1; i < names; ++i)
        aliases << QStringLiteral("page%1.svg").arg(i);
    named << aliases;
    return AliasedZip::withAliases(notebookNaming(named, {QStringLiteral("page0.svg")}, page),
                                   QStringLiteral("page0.svg"), aliases);
}

// A notebook of one page showing pictures pictures, each a name of one stored entry of
// pictureSize zero bytes.
inline QByteArray aliasedPictures(int pictures, int pictureSize)
{
    QString body;
    QStringList aliases;
    for (int i = 0; i < pictures; ++i) {
        const QString name = QStringLiteral("images/picture%1.png").arg(i);
        body += QStringLiteral("<image x=\"%1\" y=\"10\" width=\"40\" height=\"40\" "
                               "xlink:href=\"%2\"/>")
                        .arg(10 + i)
                        .arg(name);
        if (i > 0)
            aliases << name;
    }
    const QByteArray bytes = SmartFixture::packageBytes(
            {{QStringLiteral("imsmanifest.xml"),
              SmartFixture::manifest({{QStringLiteral("Group"), {QStringLiteral("page0.svg")}}})},
             {QStringLiteral("page0.svg"), SmartFixture::page(body)},
             {QStringLiteral("images/picture0.png"), QByteArray(pictureSize, '\0')}});
    return AliasedZip::withAliases(bytes, QStringLiteral("images/picture0.png"), aliases);
}

// Notes of records pictures, each holding the same PNG inline.
inline QByteArray notesPictures(int records, const QByteArray &png)
{
    BPropertiesList list;
    const QString data = QString::fromLatin1(png.toBase64());
    for (int i = 0; i < records; ++i)
        list.append({{QStringLiteral("objectType"), QStringLiteral("T_IMAGE")},
                     {QStringLiteral("objectId"), QStringLiteral("picture%1").arg(i)},
                     {QStringLiteral("pixmap"), data}});
    return notes(list);
}

// A saved native lesson's bytes packed again: its header, then every entry of its package as
// rewrite gives it back, then the added entries (name and file) in their order.
inline QByteArray
repackedLesson(const QByteArray &saved,
               const std::function<QByteArray(const QString &, QByteArray)> &rewrite,
               const QList<QPair<QString, QIODevice *>> &added = {})
{
    const int start = saved.indexOf(QByteArray("PK\x03\x04", 4));
    if (start < 0)
        return QByteArray();
    QBuffer source;
    source.setData(saved);
    source.open(QIODevice::ReadOnly);
    source.seek(start);
    BZipReader reader(&source);
    QByteArray bytes = saved.left(start);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    BZipWriter package(&buffer);
    for (const BZipReader::FileInfo &entry : reader.entries())
        package.addFile(entry.filePath, rewrite(entry.filePath, reader.fileData(entry.filePath)));
    for (const auto &entry : added)
        package.addFile(entry.first, entry.second);
    package.close();
    return bytes;
}

// The lesson saved as the program saves it, then packed again as rewrite gives back each entry.
inline QByteArray
savedAndRepacked(BDocument *lesson,
                 const std::function<QByteArray(const QString &, QByteArray)> &rewrite)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.tavrin"));
    TavrinFile writer;
    writer.setDocument(lesson);
    if (!writer.save(plain))
        return QByteArray();
    QFile file(plain);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return repackedLesson(file.readAll(), rewrite);
}

// A native lesson of one page with a text for each of htmls, each text's HTML put into the page
// description in place of the words the program wrote there.
inline QByteArray nativeLesson(const QStringList &htmls)
{
    BDocument lesson(BDocument::BoardDocument);
    for (int i = 0; i < htmls.size(); ++i)
        lesson.currentPage()->addText(QRectF(20, 20 + 120 * i, 400, 100),
                                      QStringLiteral("<p>HOSTILEMARKER%1X</p>").arg(i));
    return savedAndRepacked(&lesson, [&htmls](const QString &, QByteArray data) {
        for (int i = 0; i < htmls.size(); ++i)
            data.replace(QStringLiteral("HOSTILEMARKER%1X").arg(i).toUtf8(),
                         htmls.at(i).toHtmlEscaped().toUtf8());
        return data;
    });
}

// Markup of characters characters that styles every word of its own: the costliest text to
// lay out for its length, a format and a fragment for each word.
inline QString richText(int characters)
{
    const QString word = QStringLiteral("<span style=\" font-weight:600; color:#c03020;\">w</span> "
                                        "<span style=\" font-style:italic;\">x</span> ");
    QString html = QStringLiteral("<p>") + word.repeated(characters / word.size() + 1);
    html.truncate(html.lastIndexOf(QLatin1Char('<'), characters));
    return html + QStringLiteral("</p>");
}

// A native lesson of pages pages, each with a text of html and rectangles rectangles, and
// strokes pen strokes of points points each, a zigzag over the same 30 places: every page's
// rectangles and strokes are one record written again under new names, so that a large lesson
// packs small and takes little to make.
inline QByteArray nativePages(int pages, const QString &html, int rectangles = 0, int strokes = 0,
                              int points = 2)
{
    BDocument lesson(BDocument::BoardDocument);
    QVector<QPointF> zigzag;
    for (int i = 0; i < qMax(2, points); ++i)
        zigzag.append(QPointF(10 + i % 30 * 20, 10 + i % 2 * 20));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            lesson.addPage(QString(), QString());
        BPage *current = lesson.currentPage();
        if (!html.isEmpty())
            current->addText(QRectF(20, 20, 400, 100), QStringLiteral("<p>HOSTILEMARKER</p>"));
        if (rectangles > 0)
            current->addRectangle(QRectF(30, 30, 20, 20), QStringLiteral("rectangle"));
        if (strokes > 0)
            current->addPath(zigzag, QStringLiteral("stroke"));
    }
    const QByteArray text = html.toHtmlEscaped().toUtf8();
    return savedAndRepacked(&lesson, [&](const QString &name, const QByteArray &data) {
        if (name != QLatin1String("pages.xml"))
            return data;
        QByteArray out;
        int from = 0;
        for (int at = data.indexOf("<BObject "); at >= 0; at = data.indexOf("<BObject ", from)) {
            out += data.mid(from, at - from);
            from = data.indexOf("/>", at) + 2;
            QByteArray record = data.mid(at, from - at);
            int copies = 1;
            if (record.contains("objectId=\"rectangle\"")) {
                copies = rectangles;
            } else if (record.contains("objectId=\"stroke\"")) {
                copies = strokes;
                record.replace("objectType=\"T_LINE_LINE\"", "objectType=\"T_PEN_PEN\"");
            } else {
                record.replace("HOSTILEMARKER", text);
            }
            for (int copy = 0; copy < copies; ++copy) {
                QByteArray named = record;
                if (copies > 1)
                    named.replace("objectId=\"",
                                  QByteArray("objectId=\"c") + QByteArray::number(copy));
                out += named;
            }
        }
        out += data.mid(from);
        return out;
    });
}

// A native lesson of one page showing each of pictures (a file name's suffix and its bytes) at
// 100 x 100, seven to a row.
inline QByteArray nativeLessonWithPictures(const QList<QPair<QString, QByteArray>> &pictures)
{
    QTemporaryDir folder;
    BDocument lesson(BDocument::BoardDocument);
    QHash<QString, QByteArray> entries;
    for (int i = 0; i < pictures.size(); ++i) {
        const QString name = QStringLiteral("hostile%1.%2").arg(i).arg(pictures.at(i).first);
        const QString file = folder.filePath(name);
        // Stands in for the picture while the lesson is saved: the package gets the real bytes.
        const QByteArray standIn = pictures.at(i).first == QLatin1String("svg")
                                           ? largeDeclaredSvg(10)
                                           : encoded(QImage(4, 4, QImage::Format_RGB32), "PNG");
        QFile picture(file);
        if (!picture.open(QIODevice::WriteOnly))
            return QByteArray();
        picture.write(standIn);
        picture.close();
        lesson.currentPage()->addImage(QRectF(20 + 110 * (i % 7), 20 + 110 * (i / 7), 100, 100),
                                       file, QString(), false);
        entries.insert(name, pictures.at(i).second);
    }
    return savedAndRepacked(&lesson, [&entries](const QString &name, const QByteArray &data) {
        return entries.value(name, data);
    });
}

// A picture's element on a page for each of names, side by side.
inline QString pictureElements(const QStringList &names, const QString &prefix = QString())
{
    QString body;
    for (int i = 0; i < names.size(); ++i)
        body += QStringLiteral("<%1image x=\"%2\" y=\"10\" width=\"40\" height=\"40\" "
                               "xlink:href=\"%3\"/>")
                        .arg(prefix)
                        .arg(10 + 50 * i)
                        .arg(names.at(i));
    return body;
}

// Notebooks nested levels deep, each holding fanOut notebooks of the level below under names
// of their own; the innermost shows one picture of pictureSize zero bytes. Packed twice over
// they take a few kilobytes; read whole, their pictures and packages would write fanOut to the
// power of levels pictures into the temporary folder.
inline QByteArray nestedPictures(int fanOut, int levels, int pictureSize)
{
    const QString picture = QStringLiteral("images/zero.png");
    QByteArray inner = SmartFixture::packageBytes(
            {{QStringLiteral("imsmanifest.xml"),
              SmartFixture::manifest({{QStringLiteral("Group"), {QStringLiteral("page0.svg")}}})},
             {QStringLiteral("page0.svg"), SmartFixture::page(pictureElements({picture}))},
             {picture, QByteArray(pictureSize, '\0')}});
    for (int level = 0; level < levels; ++level) {
        QString resources;
        SmartFixture::Entries entries;
        for (int i = 0; i < fanOut; ++i) {
            const QString name = QStringLiteral("inner%1.notebook").arg(i);
            resources += QStringLiteral("<resource identifier=\"item%1\" href=\"%2\"/>")
                                 .arg(i)
                                 .arg(name);
            entries.append({name, inner});
        }
        entries.prepend({QStringLiteral("imsmanifest.xml"), SmartFixture::manifest({}, resources)});
        inner = SmartFixture::packageBytes(entries);
    }
    return inner;
}

// An IWB lesson of one page showing pictures pictures, each an entry of its own of pictureSize
// zero bytes.
inline QByteArray iwbPictures(int pictures, int pictureSize)
{
    QStringList names;
    for (int i = 0; i < pictures; ++i)
        names << QStringLiteral("images/zero%1.png").arg(i);
    const QString content
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" "
                             "xmlns:svg=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "version=\"1.0\"><svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                             "<svg:page id=\"p0\">%1</svg:page></svg:pageset></svg:svg></iwb>")
                      .arg(pictureElements(names, QStringLiteral("svg:")));
    SmartFixture::Entries entries{{QStringLiteral("content.xml"), content.toUtf8()}};
    const QByteArray zeros(pictureSize, '\0');
    for (const QString &name : qAsConst(names))
        entries.append({name, zeros});
    return SmartFixture::packageBytes(entries);
}

// A native lesson of one page playing a video of videoSize zero bytes packed into it.
inline QByteArray nativeVideo(qint64 videoSize)
{
    const QString entry = QStringLiteral("video.mp4");
    QTemporaryDir folder;
    QFile video(folder.filePath(entry));
    if (!video.open(QIODevice::ReadWrite) || !video.resize(videoSize) || !video.seek(0))
        return QByteArray();
    return repackedLesson(nativeLesson({QStringLiteral("<p>video</p>")}),
                          [&entry](const QString &name, QByteArray data) {
                              if (name == QLatin1String("pages.xml"))
                                  data.insert(data.indexOf("<BObject "),
                                              QStringLiteral("<BObject objectType=\"T_VIDEO_VLC\" "
                                                             "objectId=\"video\" fileSource=\"%1\" "
                                                             "isLocal=\"1\"/>")
                                                      .arg(entry)
                                                      .toUtf8());
                              return data;
                          },
                          {{entry, &video}});
}

} // namespace HostileFiles

#endif // HOSTILEFILES_H
