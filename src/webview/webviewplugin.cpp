#include "webviewplugin.h"

#include "webviewwidget.h"

QWidget *WebViewPlugin::createBrowser(QWidget *parent)
{
    return new WebViewWidget(parent);
}
