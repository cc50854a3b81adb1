#include "backgroundfontloader.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

BackgroundFontLoader::BackgroundFontLoader(const QString &fileName)
    : m_fileName(fileName)
    , m_work(QStringLiteral("font loader"), [this] { load(); })
{
}

QStringList BackgroundFontLoader::families()
{
    m_work.wait();
    return m_families;
}

void BackgroundFontLoader::load()
{
    const int id = QFontDatabase::addApplicationFont(m_fileName);
    m_families = QFontDatabase::applicationFontFamilies(id);
    if (m_families.isEmpty())
        return;
    // Measuring one letter lists the system's fonts again (adding a font empties that list)
    // and works out the family's fallback fonts, both kept for every thread.
    QFontMetrics(QFont(m_families.first())).horizontalAdvance(QLatin1Char('x'));
}
