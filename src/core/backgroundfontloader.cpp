#include "backgroundfontloader.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>

BackgroundFontLoader::BackgroundFontLoader(const QString &fileName)
    : m_fileName(fileName)
    , m_thread(QThread::create([this] { load(); }))
{
    m_thread->setObjectName(QStringLiteral("font loader"));
    m_thread->start();
}

BackgroundFontLoader::~BackgroundFontLoader()
{
    m_thread->wait();
}

QStringList BackgroundFontLoader::families()
{
    m_thread->wait();
    // A thread that could not be started leaves the work to the caller.
    if (!m_loaded)
        load();
    return m_families;
}

void BackgroundFontLoader::load()
{
    m_loaded = true;
    const int id = QFontDatabase::addApplicationFont(m_fileName);
    m_families = QFontDatabase::applicationFontFamilies(id);
    if (m_families.isEmpty())
        return;
    // Measuring one letter lists the system's fonts again (adding a font empties that list)
    // and works out the family's fallback fonts, both kept for every thread.
    QFontMetrics(QFont(m_families.first())).horizontalAdvance(QLatin1Char('x'));
}
