#include "webviewplugin.h"

#include "webviewwidget.h"

#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QStringList>

QWidget *WebViewPlugin::createBrowser(QWidget *parent)
{
    return new WebViewWidget(parent);
}

QWindow *WebViewPlugin::createScenePage(const QUrl &scene, QObject **root, QString *error)
{
    auto *view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    // The program's own scenes are built in, so they load at once.
    view->setSource(scene);
    if (view->status() != QQuickView::Ready) {
        QStringList reasons;
        for (const QQmlError &problem : view->errors())
            reasons << problem.toString();
        *error = reasons.join(QLatin1Char('\n'));
        delete view;
        return nullptr;
    }
    *root = view->rootObject();
    return view;
}
