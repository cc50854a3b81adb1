/*
 * Builds small packages and content documents out of literal strings, and takes packages apart
 * into entry names, entry bytes and flat element lists. A check on a saved package usually passes
 * entryData() to elements() and narrows the result with named() or find(); in the other direction
 * content() wraps a body and writePackage() stores it. No state is kept between calls, and every
 * reading call opens the package from its path again.
 */
#ifndef IWBFIXTURE_H
#define IWBFIXTURE_H

#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// IWB packages made and taken apart by hand, for the format's tests.
namespace IwbFixture {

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

inline bool writePackage(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QFile file(path);
    // Truncating lets a test write the same path twice without leftovers of the longer file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    BZipWriter writer(&file);
    for (const auto &entry : entries)
        writer.addFile(entry.first, entry.second);
    // The archive is finished while the QFile beneath it is still open; both are locals and go
    // away on return.
    writer.close();
    return true;
}

// One element of a content document: its qualified name and attributes in their order.
struct Element
{
    QString name;
    QList<QPair<QString, QString>> attributes;
    // An absent attribute gives a null string, which compares equal to an empty one. Use has()
    // where the difference matters.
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
    QList<Element> result;
    QXmlStreamReader reader(content);
    // atEnd() also becomes true on a parse error, so malformed content gives the elements read up
    // to that point instead of looping.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        Element element;
        // The prefix stays part of the name: "svg:rect" and "rect" are different elements to
        // named() and find().
        element.name = reader.qualifiedName().toString();
        const auto attributes = reader.attributes();
        for (const auto &attribute : attributes)
            element.attributes.append(
                    {attribute.qualifiedName().toString(), attribute.value().toString()});
        result.append(element);
    }
    return result;
}

inline QList<Element> named(const QList<Element> &all, const QString &name)
{
    QList<Element> result;
    for (const Element &element : all) {
        if (element.name == name)
            result.append(element);
    }
    return result;
}

// The first element of the name whose attribute has the value.
inline Element find(const QList<Element> &all, const QString &name, const QString &attribute,
                    const QString &value)
{
    for (const Element &element : all) {
        if (element.name == name && element.value(attribute) == value)
            return element;
    }
    // No match gives an element with an empty name and no attributes, so tests check
    // name.isEmpty() or let a value comparison fail.
    return Element();
}

// The body goes in unescaped and must be well-formed markup. The iwb, svg and xlink prefixes it
// may use are declared on the root element here.
inline QByteArray content(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" "
                          "xmlns:svg=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.0\">%1</iwb>\n")
            .arg(body)
            .toUtf8();
}

} // namespace IwbFixture

#endif // IWBFIXTURE_H
