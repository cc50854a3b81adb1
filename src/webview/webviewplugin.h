#ifndef WEBVIEWPLUGIN_H
#define WEBVIEWPLUGIN_H

#include "webviewplugininterface.h"

#include <QObject>

// The entry of the browser plugin: the program's loader finds it by its interface and asks
// it for browser windows.
class WebViewPlugin : public QObject, public WebViewPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebViewPluginInterface_iid)
    Q_INTERFACES(WebViewPluginInterface)
public:
    QWidget *createBrowser(QWidget *parent) override;
    QWindow *createScenePage(const QUrl &scene, QObject **root, QString *error) override;
};

#endif // WEBVIEWPLUGIN_H
