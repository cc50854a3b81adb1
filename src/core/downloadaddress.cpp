/*
 * Decides by scheme and host whether a download address may be used.
 */
#include "downloadaddress.h"

#include <QHostAddress>
#include <QString>
#include <QUrl>

bool DownloadAddress::isAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("https")
           || (scheme == QStringLiteral("http") && isLoopbackHost(url.host()));
}

bool DownloadAddress::isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Text that is not an IP address gives a null address, so other host names are refused without
    // any name lookup.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
