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
};

#endif // IRIRESOLVER_H
