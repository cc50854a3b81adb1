/*
 * Builds small zip packages in memory or on disk and takes packages apart into plain lists of
 * elements, so a test can compare them piece by piece. page() and manifest() make the XML,
 * packageBytes() and writePackage() pack it; on the way back entryNames() and entryData() open a
 * package by its path, and elements() and named() turn one entry into something to search. The
 * functions share no state, and both readers open the package anew at each call.
 * addTextureStroke() stands apart: it changes a live page.
 */
#ifndef SMARTFIXTURE_H
#define SMARTFIXTURE_H

#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// SMART Notebook packages made and taken apart by hand, for the format's tests.
namespace SmartFixture {

using Entries = QList<QPair<QString, QByteArray>>;

// Entries is a list and no map, so they go to the writer in the order given, and a name given
// twice is passed on twice.
inline QByteArray packageBytes(const Entries &entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BZipWriter writer(&buffer);
    for (const auto &entry : entries)
        writer.addFile(entry.first, entry.second);
    // The writer is closed before the bytes are returned, since a zip ends with its directory of
    // entries; a copy taken earlier could lack it.
    writer.close();
    return bytes;
}

// An older file at the path is emptied first. A short write counts as a failure just as a file
// that does not open.
inline bool writePackage(const QString &path, const Entries &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = packageBytes(entries);
    return file.write(bytes) == bytes.size();
}

inline QStringList entryNames(const QString &path)
{
    BZipReader reader(path);
    QStringList names;
    const auto entries = reader.entries();
    for (const auto &entry : entries)
        names << entry.filePath;
    return names;
}

inline QByteArray entryData(const QString &path, const QString &name)
{
    BZipReader reader(path);
    return reader.fileData(name);
}

// A page document: the root's extra attributes, then the body inside the objects' group.
inline QByteArray page(const QString &body, const QString &rootAttributes = QString(),
                       const QString &title = QStringLiteral("Page"))
{
    // The three values go in by one arg() call, which fills the places in a single pass: a "%1"
    // inside the body stays as it is, where chained calls would replace it. Nothing is escaped, so
    // body, title and attributes must already be valid XML. "100%" is no place marker, as no digit
    // follows the sign.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"800\" "
                          "height=\"600\" %1><title>%2</title>"
                          "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#ffeecc\"/>"
                          "<g class=\"foreground\">%3</g></svg>")
            .arg(rootAttributes, title, body)
            .toUtf8();
}

// A manifest of page groups, each a title and its page entries.
inline QByteArray manifest(const QList<QPair<QString, QStringList>> &groups,
                           const QString &extraResources = QString())
{
    // Group 0 gives an item "group0" whose identifierref "group0_pages" names the resource with
    // its pages; that pair ties a title to its entries. The entries are also gathered in "all" for
    // the "pages" resource after the groups.
    QString items;
    QString resources;
    QStringList all;
    for (int i = 0; i < groups.size(); ++i) {
        items += QStringLiteral("<item identifier=\"group%1\" identifierref=\"group%1_pages\">"
                                "<title>%2</title></item>")
                         .arg(i)
                         .arg(groups.at(i).first);
        // value(0) gives an empty href for a group without entries, where at(0) would be out of
        // range.
        resources += QStringLiteral("<resource identifier=\"group%1_pages\" href=\"%2\" "
                                    "type=\"webcontent\" adlcp:scormType=\"asset\">")
                             .arg(i)
                             .arg(groups.at(i).second.value(0));
        for (const QString &entry : groups.at(i).second) {
            resources += QStringLiteral("<file href=\"%1\"/>").arg(entry);
            all << entry;
        }
        resources += QStringLiteral("</resource>");
    }
    resources += QStringLiteral("<resource identifier=\"pages\" href=\"page0.svg\">");
    for (const QString &entry : all)
        resources += QStringLiteral("<file href=\"%1\"/>").arg(entry);
    resources += QStringLiteral("</resource>") + extraResources;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<manifest identifier=\"id1\" version=\"2006-01\" "
                          "xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" "
                          "xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_v1p3\"><metadata/>"
                          "<organizations><organization id=\"pagegroups\">%1</organization>"
                          "</organizations><resources>%2</resources></manifest>")
            .arg(items.isEmpty() ? QString() : items, resources)
            .toUtf8();
}

// One element of a document: its qualified name and attributes in their order.
struct Element
{
    QString name;
    QList<QPair<QString, QString>> attributes;
    QString text;
    // Gives the first match. A missing attribute and an empty one compare equal here, so has() is
    // the one to tell them apart.
    QString value(const QString &attribute) const
    {
        for (const auto &pair : attributes) {
            if (pair.first == attribute)
                return pair.second;
        }
        return QString();
    }
    bool has(const QString &attribute) const
    {
        for (const auto &pair : attributes) {
            if (pair.first == attribute)
                return true;
        }
        return false;
    }
};

// Every start element, in document order.
inline QList<Element> elements(const QByteArray &content)
{
    // Broken XML ends the loop, because the reader is at its end after an error; what was read
    // until then is returned and no error is reported.
    QList<Element> result;
    QXmlStreamReader reader(content);
    // With namespaces off, names keep their prefix, as in "adlcp:scormType", and a prefix without
    // a declaration is no error.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        // Text goes to the element started last, not to the one around it: <a>x<b>y</b>z</a> gives
        // "x" to a and "yz" to b.
        if (reader.isCharacters() && !result.isEmpty())
            result.last().text += reader.text();
        if (!reader.isStartElement())
            continue;
        Element element;
        element.name = reader.qualifiedName().toString();
        const auto attributes = reader.attributes();
        for (const auto &attribute : attributes)
            element.attributes.append(
                    {attribute.qualifiedName().toString(), attribute.value().toString()});
        result.append(element);
    }
    return result;
}

// Keeps document order. Without a match the list is empty, and value(0) on it gives an Element
// with no name, so a comparison fails instead of reading out of range.
inline QList<Element> named(const QList<Element> &all, const QString &name)
{
    QList<Element> result;
    for (const Element &element : all) {
        if (element.name == name)
            result.append(element);
    }
    return result;
}

// A stroke of the texture pen on the page from one point to another, of the pen width given,
// in the texture given; null when the page makes no path.
inline BPath *addTextureStroke(BPage *page, const QPointF &from, const QPointF &to, qreal width,
                               const QImage &texture)
{
    auto *stroke = dynamic_cast<BPath *>(page->addPath({from, to}));
    if (!stroke)
        return nullptr;
    stroke->setObjectType(ToolSelection::T_PEN_TEXTURE);
    stroke->setPenWidthF(width);
    // The path is set again as one straight line, so the stroke runs exactly between the two
    // points, whatever addPath() made of them.
    QPainterPath line(from);
    line.lineTo(to);
    stroke->setPath(line);
    stroke->pattern() = QPixmap::fromImage(texture);
    return stroke;
}

} // namespace SmartFixture

#endif // SMARTFIXTURE_H
