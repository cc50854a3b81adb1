/*
 * Routes https addresses from QDesktopServices into open, called by name, from construction until
 * destruction unsets the handler.
 */
#include "browsercatcher.h"

#include <QDesktopServices>

BrowserCatcher::BrowserCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

BrowserCatcher::~BrowserCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserCatcher::open(const QUrl &url)
{
    opened << url;
    emit opening(url);
}
