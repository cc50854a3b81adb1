#ifndef OPCPACKAGE_H
#define OPCPACKAGE_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class BZipWriter;
class OpcOutputStream;

// Writes an Open Packaging Conventions package (the container of PPTX and the other office
// formats) into a zip file: parts with their content types, each written once through an
// output stream, and relationships between them. Closing the package adds
// "[Content_Types].xml" and the relationship parts. The file is written beside the target
// and takes its place only when the package is complete, so a failed package never replaces
// an earlier file.
class OpcPackage
{
public:
    explicit OpcPackage(const QString &fileName);
    ~OpcPackage();

    bool isOpen() const;
    // Why the package cannot be written; empty while all is well.
    QString errorString() const { return m_error; }

    // The type of every part with this extension that is created without a type of its own.
    bool registerDefaultContentType(const QString &extension, const QString &contentType);
    // The stored name of an existing part ("ppt/slides/slide1.xml"; a leading "/" is
    // ignored), or a null string when there is none of that name.
    QString findPart(const QString &name) const;
    // The stored name of the new part; null when the name is taken or not a part name, or
    // when the part has no type of its own and its extension has no default.
    QString createPart(const QString &name, const QString &contentType = QString());
    // A stream for the part's content, or null when there is no such part or it is written
    // already. The content reaches the package when the stream is closed.
    std::unique_ptr<OpcOutputStream> openOutputStream(const QString &partName);
    // A relationship from a part (a null source: the package itself) to a target part. An id
    // that the source already uses, or an unknown part, is refused.
    bool addRelationship(const QString &source, const QString &id, const QString &target,
                         const QString &type);
    // Writes the content types and relationship parts and puts the file in place; false when
    // anything went wrong on the way, and the earlier file is then left as it was.
    bool close();
    // Gives the package up: nothing replaces the earlier file.
    void cancel(const QString &reason);

    // The relationship part that holds a source's relationships ("_rels/.rels" for the package).
    static QString relationshipPartName(const QString &source);

private:
    friend class OpcOutputStream;
    struct Relationship
    {
        QString id;
        QString target;
        QString type;
    };

    bool writePartContent(const QString &partName, const QByteArray &content);
    QByteArray contentTypesXml() const;
    QByteArray relationshipsXml(const QString &source) const;
    void fail(const QString &reason);

    QSaveFile m_file;
    std::unique_ptr<BZipWriter> m_zip;
    QString m_error;
    bool m_closed = false;
    QList<QPair<QString, QString>> m_defaults;
    QStringList m_parts;
    QHash<QString, QString> m_partTypes;
    QSet<QString> m_written;
    // Sources in the order their first relationship came, the package's under a null key.
    QStringList m_sources;
    QHash<QString, QList<Relationship>> m_relationships;
};

#endif // OPCPACKAGE_H
