#ifndef KEYMAP_H
#define KEYMAP_H

#include <QChar>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

// What every character key of the on-screen keyboard types in each of its languages, with
// and without shift and caps lock, and which accented forms a long press offers. The data is
// fixed and filled once.
class KeyMap : public QObject
{
    Q_OBJECT
public:
    enum KeyLang { English = 0, Arabic = 1, Russian = 2, OtherLang = 3 };
    Q_ENUM(KeyLang)

    static KeyMap *instance();
    explicit KeyMap(QObject *parent = nullptr);

    // A null character for a key or language without an entry.
    QChar keyCharacter(KeyLang lang, uint key, bool shift, bool capsLock) const;
    QList<uint> longPressAlternatives(KeyLang lang, uint key, bool shift, bool capsLock) const;

    static KeyLang keyLangFromName(const QString &name);
    static QString keyLangName(KeyLang lang);
    static QStringList keyLangNames();

private:
    void fillKeyMaps();

    // Per language, per key code: normal, shifted, caps-locked (0: unchanged), then the
    // lower-case alternatives followed by the upper-case ones.
    QHash<int, QHash<uint, QList<uint>>> m_layouts;
};

#endif // KEYMAP_H
