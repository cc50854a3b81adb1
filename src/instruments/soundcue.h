#ifndef SOUNDCUE_H
#define SOUNDCUE_H

#include <QObject>
#include <QString>

#include <memory>

class SoundEffect;

// A short built-in sound played on request. The sound device is opened on the first play,
// so a machine without one only stays silent.
class SoundCue : public QObject
{
    Q_OBJECT
public:
    // path: a resource path such as ":/sounds/sounds/Bell.wav".
    SoundCue(const QString &path, QObject *parent = nullptr);
    ~SoundCue() override;

    QString path() const { return m_path; }

public slots:
    // Starts the sound from its beginning, cutting one that still plays.
    void play();

signals:
    // Each play, whether or not a sound device lets it be heard.
    void played();

private:
    QString m_path;
    std::unique_ptr<SoundEffect> m_effect;
    // The sound was looked for once: a missing file or media plugin is told about once.
    bool m_prepared = false;
};

#endif // SOUNDCUE_H
