#ifndef IRIRESOLVER_H
#define IRIRESOLVER_H

#include <QString>

// Turns the file references of a foreign document into local files and local files into
// references. This base keeps both unchanged; each format derives the resolver it needs.
class IriResolver
{
public:
    virtual ~IriResolver();
    // The local file for a reference read from a document; id is the element's "id".
    virtual QString resolve(const QString &reference, const QString &id);
    // The reference written into a document for a local file of an object of that type.
    virtual QString toIri(const QString &localPath, int objectType);
    // The link an object keeps from a document's "linked-resource": a link to a file of this
    // computer is dropped (empty), since a save would pack that file; other links are kept.
    virtual QString resolveLink(const QString &link);

    // Whether the link names a local file: a "file:" address or an absolute path.
    static bool namesLocalFile(const QString &link);
};

#endif // IRIRESOLVER_H
