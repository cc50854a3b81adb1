#ifndef THEME_H
#define THEME_H

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

// The colours and icons of the themed widget kit, read from a "theme.xml" file.
// Widgets look their colours up by section name and colour role, icons by icon name,
// and re-read them whenever themeChanged() is emitted.
class Theme : public QObject
{
    Q_OBJECT
public:
    enum ColorRole {
        BgColor = 0,
        BgColorChecked = 1,
        BgColorHover = 2,
        BorderColor = 3,
        FontColor = 4,
        FontColorNumber = 5,
        FontColorNumberOut = 6,
        ReplaceIconColor = 7,
        BgColorCircled = 8
    };
    Q_ENUM(ColorRole)

    static Theme *instance();

    // A copy of the named section (role number to value text); empty when there is none.
    QMap<int, QString> section(const QString &name) const;
    // The path text of the named icon ("normal;checked" for a pair); empty when unknown.
    QString icon(const QString &name) const;
    QString iconPath(const QString &name) const { return icon(name); }

    // Reads the file that themeXml names (else the settings folder's copy) and emits
    // themeChanged(); false, with the previous theme kept, when it cannot be opened.
    bool loadThemeFile();
    // Replaces the settings folder's copy with the built-in theme and points themeXml at
    // it; does not reload.
    bool resetToDefault();
    bool restoreBuiltInTheme() { return resetToDefault(); }

    static QString builtInThemePath();
    // "theme.xml" in the settings folder.
    static QString userThemePath();

public slots:
    // Replaces a theme that has no "Icons" section with the built-in one and reloads.
    void checkThemeValidation();

signals:
    void themeChanged();
    // A note for the user (shown by the message hub as a non-modal message with a Close
    // button): the outcome of checkThemeValidation().
    void userMessage(const QString &message);

private:
    Theme();

    void ensureUserCopy();
    void parse();

    QMap<int, QString> m_roleNames;
    QByteArray m_content;
    QMap<QString, QMap<int, QString>> m_sections;
    QMap<QString, QString> m_icons;
    bool m_hasIcons = false;
};

#endif // THEME_H
