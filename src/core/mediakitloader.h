#ifndef MEDIAKITLOADER_H
#define MEDIAKITLOADER_H

#include <QString>

#include <functional>

class MediaKit;

// Reaches cameras, audio inputs and sounds through the media plugin, loaded from one folder on
// the first request. Qt Multimedia and the sound libraries under it are some twenty libraries
// that nothing needs at start, so the program does not load them before. Used from the GUI
// thread; the plugin stays loaded for the rest of the program's life.
class MediaKitLoader
{
public:
    // The kit, or null with *error (when given) set to a message for the user.
    static MediaKit *kit(QString *error = nullptr);
    // The kit, or null after the message went to the report set with setReport().
    static MediaKit *kitOrReport();

    // Where a failure goes that the asking feature has no place of its own to show.
    static void setReport(const std::function<void(const QString &)> &report);

    // The plugin's file name, beside the program.
    static QString pluginFileName();
    // Where the plugin is looked for: this folder only, the program's plugin folder
    // (ProgramFolders::plugins) until a folder is set. A plugin already loaded
    // stays in use.
    static void setFolder(const QString &folder);
    static QString pluginPath();
    static bool isLoaded();
};

#endif // MEDIAKITLOADER_H
