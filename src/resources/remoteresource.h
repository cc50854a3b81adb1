#ifndef REMOTERESOURCE_H
#define REMOTERESOURCE_H

#include <QMetaType>
#include <QString>
#include <QVector>

// One item that an online source found: where to download it, its thumbnail and its title.
struct RemoteResource
{
    QString url;
    // Empty when the source gives a local thumbnail path instead.
    QString iconUrl;
    // Empty until the thumbnail is on disk.
    QString iconPath;
    // The name for the downloaded thumbnail; empty takes it from iconUrl.
    QString iconFileName;
    QString title;
    QString extra;
};

using RemoteResourcesVector = QVector<RemoteResource>;

Q_DECLARE_METATYPE(RemoteResource)
Q_DECLARE_METATYPE(RemoteResourcesVector)

#endif // REMOTERESOURCE_H
