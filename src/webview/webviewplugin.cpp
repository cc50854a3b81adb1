#include "webviewplugin.h"

#include "webviewwidget.h"

#include <QOpenGLContext>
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
    // Without OpenGL (the loader then made no shared context) a shown scene would end the
    // program; it is drawn in software instead.
    if (!QOpenGLContext::globalShareContext())
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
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

#include "moc_webviewplugin.cpp"
