#include "soundcue.h"

#include <QDebug>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

SoundCue::SoundCue(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
}

void SoundCue::play()
{
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        if (QFile::exists(m_path)) {
            // QSoundEffect reads resources through a "qrc:" address.
            const QUrl source = m_path.startsWith(QLatin1Char(':'))
                                        ? QUrl(QStringLiteral("qrc") + m_path)
                                        : QUrl::fromLocalFile(m_path);
            m_effect->setSource(source);
        } else {
            qDebug() << "Error: sound not found:" << m_path;
        }
    }
    if (m_effect->source().isValid()) {
        m_effect->stop();
        m_effect->play();
    }
    emit played();
}
