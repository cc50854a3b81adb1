#ifndef WEBVIEWPLUGININTERFACE_H
#define WEBVIEWPLUGININTERFACE_H

#include <QtPlugin>

class QObject;
class QString;
class QUrl;
class QWidget;
class QWindow;

// What the program asks of the browser plugin: a new browser window. The plugin carries
// Qt WebEngine, so only the plugin links it and the engine starts when a browser is first
// opened, not when the program starts.
class WebViewPluginInterface
{
public:
    virtual ~WebViewPluginInterface() = default;
    // A new, independent browser window (a WebViewWidget) with that parent.
    virtual QWidget *createBrowser(QWidget *parent) = 0;
    // An off-screen page made from a QML scene holding a web view, not shown; its root object
    // goes to *root. Null with *error set when the scene cannot be loaded.
    virtual QWindow *createScenePage(const QUrl &scene, QObject **root, QString *error) = 0;
};

#define WebViewPluginInterface_iid "org.tavrin.WebViewPluginInterface/1.1"
Q_DECLARE_INTERFACE(WebViewPluginInterface, WebViewPluginInterface_iid)

#endif // WEBVIEWPLUGININTERFACE_H
