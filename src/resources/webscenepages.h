#ifndef WEBSCENEPAGES_H
#define WEBSCENEPAGES_H

#include <QString>

#include <functional>

class QObject;
class QUrl;
class QWindow;

// Web pages that the online sources read off the screen: a QML scene of the program's resources
// holding a web view, made by the browser plugin. The program registers the maker at start-up,
// so that the sources reach the web engine without linking it.
class WebScenePages
{
public:
    // The page's window (not shown) with its root object in *root, or null with *error saying
    // why.
    using Maker = std::function<QWindow *(const QUrl &scene, QObject **root, QString *error)>;

    static void setMaker(const Maker &maker);
    static QWindow *make(const QUrl &scene, QObject **root, QString *error);
};

#endif // WEBSCENEPAGES_H
