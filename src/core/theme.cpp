#include "theme.h"

#include "settings.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QVector>
#include <QXmlStreamReader>

namespace {
const QString kBuiltInTheme = QStringLiteral(":/theme/theme/theme.xml");
const QString kThemeFileName = QStringLiteral("theme.xml");
const QString kSectionElement = QStringLiteral("item");
const QString kSectionNameAttribute = QStringLiteral("name");
const QString kIconsSection = QStringLiteral("Icons");
const QString kDataPathPrefix = QStringLiteral("$DATAPATH/");

// The copy in the settings folder belongs to the user alone.
constexpr QFileDevice::Permissions kUserCopyPermissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// One element of the theme file: its tag, its "name" attribute, the text of all its
// descendants (as a DOM element's text) and its child elements.
struct ThemeElement
{
    QString tag;
    QString nameAttribute;
    QString text;
    QVector<int> children;
};

// The elements of the document in document order; empty when it is not well-formed.
QVector<ThemeElement> readElements(const QByteArray &content)
{
    QVector<ThemeElement> elements;
    QVector<int> open;
    QXmlStreamReader reader(content);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ThemeElement element;
            element.tag = reader.name().toString();
            element.nameAttribute = reader.attributes().value(kSectionNameAttribute).toString();
            elements.append(element);
            const int index = elements.size() - 1;
            if (!open.isEmpty())
                elements[open.last()].children.append(index);
            open.append(index);
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            const QString text = reader.text().toString();
            for (int index : qAsConst(open))
                elements[index].text += text;
        }
    }
    if (reader.hasError())
        return {};
    return elements;
}

// Puts the built-in theme at the target, which must not exist yet, through a temporary file in
// its folder so that a half-written copy never carries the name. The copy is not flushed to the
// disk: that wait fell on a new user's first start, and a copy that a power cut leaves empty has
// no icons, so the validation after the first show puts the built-in theme back.
bool writeUserCopy(const QString &target)
{
    QFile source(kBuiltInTheme);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = source.readAll();
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    copy.setAutoRemove(false);
    if (!copy.open())
        return false;
    if (copy.write(content) != content.size() || !copy.flush() || !copy.rename(target)) {
        copy.remove();
        return false;
    }
    return true;
}

QString cleanIconPath(QString text)
{
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char(' '));
    text.replace(kDataPathPrefix, Settings::instance()->settingsPath());
    return text;
}
} // namespace

Theme *Theme::instance()
{
    static Theme *theme = new Theme();
    return theme;
}

Theme::Theme()
{
    m_roleNames.insert(BgColor, QStringLiteral("bg_color"));
    m_roleNames.insert(BgColorChecked, QStringLiteral("bg_color_checked"));
    m_roleNames.insert(BgColorHover, QStringLiteral("bg_color_hover"));
    m_roleNames.insert(BorderColor, QStringLiteral("border_color"));
    m_roleNames.insert(FontColor, QStringLiteral("font_color"));
    m_roleNames.insert(FontColorNumber, QStringLiteral("font_color_number"));
    m_roleNames.insert(FontColorNumberOut, QStringLiteral("font_color_number_out"));
    m_roleNames.insert(ReplaceIconColor, QStringLiteral("replace_icon_color"));
    m_roleNames.insert(BgColorCircled, QStringLiteral("bg_color_circled"));

    ensureUserCopy();
    loadThemeFile();
}

QString Theme::builtInThemePath()
{
    return kBuiltInTheme;
}

QString Theme::userThemePath()
{
    return Settings::instance()->settingsPath() + kThemeFileName;
}

void Theme::ensureUserCopy()
{
    const QString target = userThemePath();
    bool present = QFile::exists(target);
    if (!present) {
        present = writeUserCopy(target);
        // The user's theme is theirs to edit and theirs alone.
        if (present)
            QFile::setPermissions(target, kUserCopyPermissions);
    }
    if (!present) {
        qDebug() << "Info, unable to copy theme file to:" << target << "using default read only.";
        return;
    }
    Settings *settings = Settings::instance();
    if (settings->themeXml == kBuiltInTheme)
        settings->themeXml = target;
}

QMap<int, QString> Theme::section(const QString &name) const
{
    return m_sections.value(name);
}

QString Theme::icon(const QString &name) const
{
    return m_icons.value(name);
}

bool Theme::loadThemeFile()
{
    QString path = Settings::instance()->themeXml;
    if (!QFile::exists(path))
        path = userThemePath();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_content = file.readAll();
    file.close();

    parse();
    emit themeChanged();
    return true;
}

void Theme::parse()
{
    m_sections.clear();
    m_icons.clear();
    if (m_content.isEmpty())
        return;

    const QVector<ThemeElement> elements = readElements(m_content);
    for (const ThemeElement &element : elements) {
        if (element.tag != kSectionElement)
            continue;
        if (element.nameAttribute == kIconsSection) {
            m_hasIcons = true;
            for (int child : element.children)
                m_icons.insert(elements.at(child).tag, cleanIconPath(elements.at(child).text));
            continue;
        }
        QMap<int, QString> roles;
        for (int child : element.children) {
            // A tag that names no role counts as the background colour.
            const int role = m_roleNames.key(elements.at(child).tag, BgColor);
            roles.insert(role, elements.at(child).text);
        }
        m_sections.insert(element.nameAttribute, roles);
    }
}

bool Theme::resetToDefault()
{
    const QString target = userThemePath();
    QFile file(target);
    // Writable by its owner first, so that the removal also works where read-only files
    // cannot be deleted.
    if (QFileInfo(target).isFile()) {
        file.setPermissions(kUserCopyPermissions);
        file.remove();
    }

    QFile builtIn(kBuiltInTheme);
    if (!builtIn.copy(target)) {
        const QString error
                = file.error() != QFileDevice::NoError ? file.errorString() : builtIn.errorString();
        qWarning() << "Resetting theme failed..." << error;
        return false;
    }
    QFile::setPermissions(target, kUserCopyPermissions);
    Settings::instance()->themeXml = target;
    return true;
}

void Theme::checkThemeValidation()
{
    if (m_hasIcons)
        return;

    QString message;
    if (resetToDefault())
        message = tr("Theme doesn't contain \"Icons\" section.\nTheme was reset to default "
                     "settings.");
    else
        message = tr("Theme doesn't contain \"Icons\" section.\nPlease load valid theme.");
    qDebug().noquote() << message;
    emit userMessage(message);

    loadThemeFile();
}

#include "moc_theme.cpp"
