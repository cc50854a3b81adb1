/*
 * Holds one program-wide maker of web page windows and passes each request on to it, or reports an
 * error while none is registered.
 */
#include "webscenepages.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
WebScenePages::Maker &registeredMaker()
{
    static WebScenePages::Maker maker;
    return maker;
}
} // namespace

void WebScenePages::setMaker(const Maker &maker)
{
    registeredMaker() = maker;
}

QWindow *WebScenePages::make(const QUrl &scene, QObject **root, QString *error)
{
    *root = nullptr;
    // An empty std::function would throw when called.
    if (!registeredMaker()) {
        *error = QCoreApplication::translate("WebScenePages", "Web pages are not available");
        return nullptr;
    }
    return registeredMaker()(scene, root, error);
}
