#ifndef SVGFIXTURE_H
#define SVGFIXTURE_H

// Shared by the SVG codec tests: writing objects into a string, reading back what an element
// carries, and checking a whole written document with xmllint.
#include "formats/svg/svgcodec.h"

#include <QPair>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QTest>

#include <functional>

namespace SvgFixture {

using Attributes = QVector<QPair<QString, QString>>;

// What a writing function puts out, inside a root element of its own.
inline QString writtenXml(const std::function<void(QXmlStreamWriter *)> &write)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("svg"));
    writer.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    write(&writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// The object as the IWB writer writes it unless told otherwise.
inline QString objectXml(SvgCodec &codec, BObject *object,
                         const QString &forbidden = QStringLiteral("path"),
                         const QStringList &skip = QStringList(), int geometryMode = 1,
                         bool *written = nullptr)
{
    return writtenXml([&](QXmlStreamWriter *writer) {
        const bool result
                = codec.writeObject(object, writer, forbidden, nullptr, skip, geometryMode);
        if (written)
            *written = result;
    });
}

// The elements below the root, in document order, each with its name and attributes.
struct Element
{
    QString name;
    Attributes attributes;
    int depth = 0;
    QString text;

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
    QStringList names() const
    {
        QStringList list;
        for (const auto &pair : attributes)
            list << pair.first;
        return list;
    }
};

inline QVector<Element> elementsOf(const QString &xml)
{
    QVector<Element> elements;
    QXmlStreamReader reader(xml);
    QVector<int> open;
    int depth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 0)
                continue;
            Element element;
            element.name = reader.qualifiedName().toString();
            element.depth = depth;
            // Namespace declarations are attributes as far as the writer is concerned.
            for (const QXmlStreamNamespaceDeclaration &declaration :
                 reader.namespaceDeclarations()) {
                const QString prefix = declaration.prefix().toString();
                element.attributes.append({prefix.isEmpty() ? QStringLiteral("xmlns")
                                                            : QStringLiteral("xmlns:") + prefix,
                                           declaration.namespaceUri().toString()});
            }
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.attributes.append(
                        {attribute.qualifiedName().toString(), attribute.value().toString()});
            open.append(elements.size());
            elements.append(element);
        } else if (reader.isCharacters() && !open.isEmpty()) {
            elements[open.last()].text += reader.text().toString();
        } else if (reader.isEndElement()) {
            if (depth > 0)
                open.removeLast();
            --depth;
        }
    }
    return elements;
}

inline QVector<Element> elementsNamed(const QString &xml, const QString &name)
{
    QVector<Element> found;
    for (const Element &element : elementsOf(xml)) {
        if (element.name == name)
            found.append(element);
    }
    return found;
}

// xmllint's verdict on a whole document: empty when it is well-formed, its complaint
// otherwise. Skips the test when xmllint is not installed.
inline QString xmllintComplaint(const QString &xml)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("skip");
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("no temporary file");
    file.write(xml.toUtf8());
    file.flush();
    QProcess process;
    process.start(xmllint, {QStringLiteral("--noout"), file.fileName()});
    if (!process.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardError());
}

} // namespace SvgFixture

#define SVG_VERIFY_WELL_FORMED(xml) \
    do { \
        const QString complaint = SvgFixture::xmllintComplaint(xml); \
        if (complaint == QLatin1String("skip")) \
            QSKIP("xmllint (libxml2-utils) is not installed"); \
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint)); \
    } while (false)

#endif // SVGFIXTURE_H
