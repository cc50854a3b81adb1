#ifndef OCRENGINELOADER_H
#define OCRENGINELOADER_H

#include <QString>

#include <memory>

class OcrEngine;

// Makes text-recognition engines through the plugin that holds the engine library, loaded
// from one folder on the first request. The engine library and its own dependencies are many
// and large, so the program does not load them at start. Any thread may ask; the plugin stays
// loaded for the rest of the program's life.
class OcrEngineLoader
{
public:
    // A new engine, or null with *error (when given) set to a message for the user.
    static std::unique_ptr<OcrEngine> createEngine(QString *error = nullptr);

    // The plugin's file name, beside the program.
    static QString pluginFileName();
    // Where the plugin is looked for: this folder only, the program's plugin folder
    // (ProgramFolders::plugins) until a folder is set. A plugin already loaded
    // stays in use.
    static void setFolder(const QString &folder);
    static QString pluginPath();
    static bool isLoaded();
};

#endif // OCRENGINELOADER_H
