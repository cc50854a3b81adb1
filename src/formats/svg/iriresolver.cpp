#include "iriresolver.h"

#include <QDebug>

IriResolver::~IriResolver() = default;

QString IriResolver::resolve(const QString &reference, const QString &id)
{
    Q_UNUSED(id)
    qDebug() << "standard resolver";
    return reference;
}

QString IriResolver::toIri(const QString &localPath, int objectType)
{
    Q_UNUSED(objectType)
    return localPath;
}
