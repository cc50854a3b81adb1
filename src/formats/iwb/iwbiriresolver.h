#ifndef IWBIRIRESOLVER_H
#define IWBIRIRESOLVER_H

#include "formats/svg/iriresolver.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class IwbFile;

// The references of an IWB content document while it is read: a picture or media element's
// "xlink:href" is a package entry unless an "iwb:link" for the element says its file is not
// "internal". Entries are unpacked into the document's media folder; anything else is opened
// only where the user allowed references outside the document.
class IwbIriResolver : public IriResolver
{
public:
    // Neither the content nor the handler is owned; both outlive the resolver.
    IwbIriResolver(const QByteArray *content, IwbFile *file);

    QString resolve(const QString &reference, const QString &id) override;
    QString toIri(const QString &localPath, int objectType) override;
    // Links to local files are kept only where the user allowed references outside the
    // document.
    QString resolveLink(const QString &link) override;

    // The "file" attribute of the link that names the element, by "ref" and else by "id"; a
    // null string when no link names it.
    QString linkFileOf(const QString &elementId);

private:
    // The links, read once per parse: the first link of each "ref" and of each "id".
    void indexLinks();

    const QByteArray *m_content = nullptr;
    IwbFile *m_file = nullptr;
    bool m_indexed = false;
    QHash<QString, QString> m_fileByRef;
    QHash<QString, QString> m_fileById;
};

#endif // IWBIRIRESOLVER_H
