/*
 * Reads a written package back into memory so that tests can look at its parts. entries() turns
 * the archive into a map from entry name to content; relationships() looks up the relationship
 * part of a source in that map and resolves the targets to part names, which can be looked up in
 * the same map again. A test can so follow the package from its root to a single picture.
 */
#ifndef PPTXPACKAGE_H
#define PPTXPACKAGE_H

#include "storage/zip/bzipreader.h"

#include <QDomDocument>
#include <QMap>
#include <QString>
#include <QVector>

// A written package as a test reads it: its entries and the relationships of its parts.
namespace PptxPackage {

struct Relationship
{
    QString id;
    QString type;
    QString target; // as a part name, resolved against the source's folder
};

inline QMap<QString, QByteArray> entries(const QString &path)
{
    QMap<QString, QByteArray> result;
    BZipReader reader(path);
    for (const BZipReader::FileInfo &info : reader.entries())
        result.insert(info.filePath, reader.fileData(info.filePath));
    return result;
}

// The last part of a relationship type URI ("slide", "theme" ...).
inline QString shortType(const QString &type)
{
    return type.section(QLatin1Char('/'), -1);
}

// An empty source means the package itself. For ppt/slides/slide1.xml the folder is ppt/slides/
// and the relationship part is ppt/slides/_rels/slide1.xml.rels. A source without such a part
// gives an empty list, because the map returns no bytes and the document stays without a root
// element.
inline QVector<Relationship> relationships(const QMap<QString, QByteArray> &package,
                                           const QString &source)
{
    const int slash = source.lastIndexOf(QLatin1Char('/'));
    const QString folder = source.left(slash + 1);
    const QString relsName = source.isEmpty()
                                     ? QStringLiteral("_rels/.rels")
                                     : folder + QStringLiteral("_rels/") + source.mid(slash + 1)
                                               + QStringLiteral(".rels");
    QDomDocument document;
    document.setContent(package.value(relsName), true);
    QVector<Relationship> result;
    const QDomNodeList nodes
            = document.documentElement().elementsByTagName(QStringLiteral("Relationship"));
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement element = nodes.at(i).toElement();
        const QString joined = folder + element.attribute(QStringLiteral("Target"));
        // A ".." drops the folder before it: ppt/slides/../media/image1.jpeg becomes
        // ppt/media/image1.jpeg.
        const QStringList path = joined.split(QLatin1Char('/'));
        QStringList clean;
        for (const QString &segment : path) {
            if (segment == QLatin1String(".."))
                clean.removeLast();
            else
                clean.append(segment);
        }
        result.append({element.attribute(QStringLiteral("Id")),
                       shortType(element.attribute(QStringLiteral("Type"))),
                       clean.join(QLatin1Char('/'))});
    }
    return result;
}

} // namespace PptxPackage

#endif // PPTXPACKAGE_H
