#ifndef BACKGROUNDFONTLOADER_H
#define BACKGROUNDFONTLOADER_H

#include "base/backgroundwork.h"

#include <QString>
#include <QStringList>

// Adds a font file to the application's font database on a thread of its own, so that the
// start-up goes on beside it. Reading the system's font configuration and listing its fonts
// is most of what the first text costs; the database is shared by all threads, so the GUI
// thread finds it ready. Made once the application object exists and the locale is set.
class BackgroundFontLoader
{
public:
    explicit BackgroundFontLoader(const QString &fileName);
    BackgroundFontLoader(const BackgroundFontLoader &) = delete;
    BackgroundFontLoader &operator=(const BackgroundFontLoader &) = delete;

    // The font's families as the database names them, empty when the file could not be
    // added; waits for the thread first.
    QStringList families();

private:
    void load();

    QString m_fileName;
    QStringList m_families;
    BackgroundWork m_work;
};

#endif // BACKGROUNDFONTLOADER_H
