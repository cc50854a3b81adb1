#ifndef FORMULAKITLOADER_H
#define FORMULAKITLOADER_H

#include <QString>

class FormulaKit;

// Reaches the function plotter's script engine through the formula plugin, loaded from one
// folder when the first formula is plotted. Qt Script is a large library that nothing needs at
// start, so the program does not load it before. Used from the GUI thread; the plugin stays
// loaded for the rest of the program's life.
class FormulaKitLoader
{
public:
    // The kit, or null with *error (when given) set to a message for the user.
    static FormulaKit *kit(QString *error = nullptr);

    // The plugin's file name, beside the program.
    static QString pluginFileName();
    // Where the plugin is looked for: this folder only, the program's plugin folder
    // (ProgramFolders::plugins) until a folder is set. A plugin already loaded
    // stays in use.
    static void setFolder(const QString &folder);
    static QString pluginPath();
    static bool isLoaded();
};

#endif // FORMULAKITLOADER_H
