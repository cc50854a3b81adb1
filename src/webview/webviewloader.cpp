#include "webviewloader.h"

#include "board/boardwindowfactory.h"
#include "core/programfolders.h"
#include "core/settings.h"
#include "textinput/keyboard.h"
#include "webenginesandbox.h"
#include "webviewplugininterface.h"
#include "widgets/base/customwidget.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/proxyauthdialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QWidget>

#include <memory>

// QtGui's hook for the context that every window's context shares with; Qt WebEngine draws
// its pages through it when it is there.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {
const QString kPluginFileName = QStringLiteral("libtavrin_webview.so");

// The plugin takes the window kit, the settings and the keyboard from the program that loads
// it (the program exports its symbols). Naming their classes here keeps them linked into every
// program that can load the plugin, even one that uses none of them itself.
[[gnu::used]] const QMetaObject *const kClassesThePluginUses[]
        = {&CustomWidget::staticMetaObject, &CustomDialogHeader::staticMetaObject,
           &ProxyAuthDialog::staticMetaObject, &Settings::staticMetaObject,
           &Keyboard::staticMetaObject};

QOpenGLContext *g_sharedContext = nullptr;

void releaseSharedContext()
{
    if (qt_gl_global_share_context() == g_sharedContext)
        qt_gl_set_global_share_context(nullptr);
    delete g_sharedContext;
    g_sharedContext = nullptr;
}

// The engine shares its drawing context with the windows. The program no longer makes that
// context at start (it cost half a second before the first window), so it is made here, before
// the engine loads and before the first browser window asks for its own context. Without
// OpenGL the engine draws in software.
void prepareSharedContext()
{
    if (qt_gl_global_share_context() || g_sharedContext)
        return;
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create()) {
        qInfo().noquote() << QStringLiteral(
                "No OpenGL for the web browser, pages are drawn in software.");
        return;
    }
    g_sharedContext = context.release();
    qt_gl_set_global_share_context(g_sharedContext);
    qAddPostRoutine(releaseSharedContext);
}
} // namespace

WebViewLoader::WebViewLoader(const QString &folder)
    : m_path(QDir(folder).absoluteFilePath(kPluginFileName))
{
}

QString WebViewLoader::pluginFileName()
{
    return kPluginFileName;
}

QWidget *WebViewLoader::createBrowser(QWidget *parent)
{
    if (!ready())
        return nullptr;
    return m_plugin->createBrowser(parent);
}

QWindow *WebViewLoader::createScenePage(const QUrl &scene, QObject **root)
{
    *root = nullptr;
    if (!ready())
        return nullptr;
    QString error;
    QWindow *page = m_plugin->createScenePage(scene, root, &error);
    if (!page) {
        qWarning().noquote() << QStringLiteral("Web page scene not loaded:") << error;
        m_error = QCoreApplication::translate("WebViewLoader", "The web page cannot be opened: %1")
                          .arg(error);
    }
    return page;
}

bool WebViewLoader::ready()
{
    // Every browser and web page comes through here, so the engine is never started where it
    // would end the program for want of its sandbox.
    const QString refused = WebEngineSandbox::refusal();
    if (!refused.isEmpty()) {
        if (m_error != refused)
            qWarning().noquote() << QStringLiteral("Web engine not started, it cannot start its "
                                                   "sandbox here.");
        m_error = refused;
        return false;
    }
    return m_plugin || load();
}

bool WebViewLoader::load()
{
    if (!QFileInfo(m_path).isFile()) {
        m_error = QCoreApplication::translate(
                          "WebViewLoader",
                          "The web browser cannot be opened: its file %1 is missing. "
                          "Please install the program again.")
                          .arg(QDir::toNativeSeparators(m_path));
        qWarning().noquote() << QStringLiteral("Web browser plugin not found:") << m_path;
        return false;
    }
    prepareSharedContext();
    m_loader.setFileName(m_path);
    // A missing symbol fails the load here rather than a call later; the engine is never
    // unloaded, not even at exit.
    m_loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    QObject *instance = m_loader.instance();
    m_plugin = qobject_cast<WebViewPluginInterface *>(instance);
    if (!m_plugin) {
        const QString reason
                = instance ? QStringLiteral("not the web browser plugin") : m_loader.errorString();
        m_error = QCoreApplication::translate(
                          "WebViewLoader",
                          "The web browser cannot be opened: its file %1 is damaged or does "
                          "not belong to this version. Please install the program again.")
                          .arg(QDir::toNativeSeparators(m_path));
        qWarning().noquote() << QStringLiteral("Web browser plugin not loaded:") << reason;
        return false;
    }
    m_error.clear();
    qInfo().noquote() << QStringLiteral("Web browser plugin loaded:") << m_path;
    return true;
}

void WebViewLoader::registerWithBoard(const std::function<void(const QString &)> &report)
{
    BoardWindowFactory::setMaker(BoardWindowFactory::WebView, [report](QObject *parent) {
        // Only the program's plugin folder is searched; nothing from outside names the path.
        static WebViewLoader loader(ProgramFolders::plugins());
        QWidget *browser = loader.createBrowser(qobject_cast<QWidget *>(parent));
        if (!browser && report)
            report(loader.errorString());
        return static_cast<QObject *>(browser);
    });
}
