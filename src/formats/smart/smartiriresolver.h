#ifndef SMARTIRIRESOLVER_H
#define SMARTIRIRESOLVER_H

#include "formats/svg/iriresolver.h"

class SmartFile;
class SmartResourceLists;

// References of a SMART Notebook page. Read, a reference names an entry of the package, which
// is unpacked into the document's media folder; written, a local file becomes the entry of
// the media folder its object type belongs in ("images/cat.png").
class SmartIriResolver : public IriResolver
{
public:
    // Neither is owned; either may be null (a resolver for reading has no lists).
    explicit SmartIriResolver(SmartFile *file, SmartResourceLists *lists = nullptr);

    QString resolve(const QString &reference, const QString &id) override;
    QString toIri(const QString &localPath, int objectType) override;

private:
    SmartFile *m_file;
    SmartResourceLists *m_lists;
};

#endif // SMARTIRIRESOLVER_H
