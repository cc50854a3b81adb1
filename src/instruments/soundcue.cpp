/*
 * Plays one sound and emits played() on each request, heard or not. The first play() creates the
 * effect; if that fails, m_effect stays null and later calls go straight to the signal.
 */
#include "soundcue.h"

#include "core/mediakit.h"
#include "core/mediakitloader.h"
#include "core/soundeffect.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

SoundCue::SoundCue(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
}

// Defined here because the unique_ptr needs the complete SoundEffect, which the header only
// declares.
SoundCue::~SoundCue() = default;

void SoundCue::play()
{
    if (!m_prepared) {
        // Set before the attempt, so a failed one is not repeated.
        m_prepared = true;
        if (!QFile::exists(m_path)) {
            qDebug() << "Error: sound not found:" << m_path;
        } else if (MediaKit *kit = MediaKitLoader::kitOrReport()) {
            // Sounds are read from resources through a "qrc:" address.
            const QUrl source = m_path.startsWith(QLatin1Char(':'))
                                        ? QUrl(QStringLiteral("qrc") + m_path)
                                        : QUrl::fromLocalFile(m_path);
            m_effect.reset(kit->createSoundEffect(source));
        }
    }
    if (m_effect)
        m_effect->play();
    emit played();
}

#include "moc_soundcue.cpp"
