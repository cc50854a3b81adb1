#ifndef WEBVIEWLOADER_H
#define WEBVIEWLOADER_H

#include <QPluginLoader>
#include <QString>

#include <functional>

class QObject;
class QUrl;
class QWidget;
class QWindow;
class WebViewPluginInterface;

// Loads the web browser plugin from one folder on the first request and makes browser
// windows through it. Where the web engine could not start its sandbox (as root) nothing is
// loaded and errorString() says so: the engine would end the program. The plugin stays loaded for
// the rest of the program's life: the browser engine cannot be unloaded safely.
class WebViewLoader
{
public:
    // The plugin is looked for in this folder only.
    explicit WebViewLoader(const QString &folder);

    // A new browser window with that parent, or null with errorString() saying why.
    QWidget *createBrowser(QWidget *parent);
    // An off-screen page from a QML scene with a web view, or null with errorString() saying
    // why.
    QWindow *createScenePage(const QUrl &scene, QObject **root);
    bool isLoaded() const { return m_plugin != nullptr; }
    // A message for the user about the last failure.
    QString errorString() const { return m_error; }
    QString pluginPath() const { return m_path; }

    // The plugin's file name, beside the program.
    static QString pluginFileName();
    // Lets the board's controller open browser windows through the plugin in the program's
    // plugin folder (ProgramFolders::plugins), loaded on the first request. When it
    // cannot be loaded, report gets a message for the user and the board opens nothing.
    static void registerWithBoard(const std::function<void(const QString &)> &report);

private:
    // Whether the plugin is loaded and its engine may be used, with m_error saying why not.
    bool ready();
    bool load();

    QString m_path;
    QString m_error;
    QPluginLoader m_loader;
    WebViewPluginInterface *m_plugin = nullptr;
};

#endif // WEBVIEWLOADER_H
