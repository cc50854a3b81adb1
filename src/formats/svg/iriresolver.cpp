/*
 * Passes references and local paths through unchanged and empties links that a pattern recognises
 * as naming a file of this computer.
 */
#include "iriresolver.h"

#include "base/documentitemslog.h"

#include <QDebug>
#include <QRegularExpression>

IriResolver::~IriResolver() = default;

QString IriResolver::resolve(const QString &reference, const QString &id)
{
    Q_UNUSED(id)
    qCDebug(documentItemsLog) << "standard resolver";
    return reference;
}

QString IriResolver::toIri(const QString &localPath, int objectType)
{
    Q_UNUSED(objectType)
    return localPath;
}

QString IriResolver::resolveLink(const QString &link)
{
    if (!namesLocalFile(link))
        return link;
    qDebug().noquote() << "Link to a file outside the document dropped:" << link;
    return QString();
}

bool IriResolver::namesLocalFile(const QString &link)
{
    // Leading blanks and letter case do not matter: "C:\a.png", "~/a" and "FILE:a" match, while
    // "C:a.png", "a/b.png" and "http:" do not.
    static const QRegularExpression localForm(
            QStringLiteral("^\\s*(?:file:|[/\\\\~]|[A-Za-z]:[/\\\\])"),
            QRegularExpression::CaseInsensitiveOption);
    return localForm.match(link).hasMatch();
}
