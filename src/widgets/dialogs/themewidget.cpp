/*
 * Lets the user swap the program's theme for one read from an XML file, or go back to the built-in
 * one. A click on the load button asks for a path, through the injected chooser or the file
 * dialog, and hands it to loadThemeFrom. That method passes the file to the theme loader by way of
 * Settings, where path and name are shared state, and puts the old values back when loading fails.
 * Sizes follow Settings' scale signal, and the texts are set again on a language change.
 */
#include "themewidget.h"

#include "core/settings.h"
#include "core/theme.h"
#include "customdialogheader.h"
#include "filepicker.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QSize kInitialSize(508, 285);
const QSize kButtonSize(180, 38);
constexpr int kHeaderMinimumHeight = 40;
constexpr int kButtonFontPixels = 16;
// The heading's size at scale 1, as the settings window's other page headings.
constexpr int kDescriptionPixels = 16;
constexpr int kSpacing = 8;
const QString kFontFamily = QStringLiteral("Source Sans Pro");

// A free function has no class context for tr, so the title is looked up under QObject.
QString chooseWithDialog(QWidget *parent)
{
    return pickFileToOpen(parent, QObject::tr("Load theme"), QStringLiteral("xml(*.xml)"),
                          QStringLiteral("themes"));
}
} // namespace

ThemeWidget::ThemeWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("ThemeWidget"));
    resize(kInitialSize);
    setLayoutDirection(Qt::LeftToRight);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinimumHeight(kHeaderMinimumHeight);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setAlignment(Qt::AlignCenter);
    m_description->setFont(QFont(kFontFamily));
    m_buttonLoad = new CustomWidget(this);
    m_buttonLoad->setObjectName(QStringLiteral("buttonLoad"));
    m_buttonReset = new CustomWidget(this);
    m_buttonReset->setObjectName(QStringLiteral("buttonReset"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_header);
    layout->addStretch(1);
    layout->addWidget(m_description);
    layout->addStretch(1);
    // Stretches on both sides keep each fixed-size button centred in a row of its own.
    for (CustomWidget *button : {m_buttonLoad, m_buttonReset}) {
        auto *row = new QHBoxLayout();
        row->addStretch(1);
        row->addWidget(button);
        row->addStretch(1);
        layout->addLayout(row);
    }
    // The three stretches have the same factor, so spare height is shared evenly above the
    // heading, between heading and buttons, and below the buttons.
    layout->addStretch(1);

    retranslate();
    for (CustomWidget *button : {m_buttonLoad, m_buttonReset})
        button->setGrayOnDisable(true, {}, 0.0);
    // The signal connected below reports later changes, so the first sizes have to be set by a
    // direct call.
    updateScale();
    m_header->hide();
    m_buttonLoad->setThemeObject(QStringLiteral("ThemeWidgetButton"));
    m_buttonReset->setThemeObject(QStringLiteral("ThemeWidgetButton"));
    setThemeObject(QStringLiteral("ThemeWidget"));

    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &ThemeWidget::updateScale);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this, &CustomWidget::hideWidget);
    connect(m_buttonLoad, &CustomWidget::clicked, this, &ThemeWidget::loadTheme);
    connect(m_buttonReset, &CustomWidget::clicked, this, &ThemeWidget::resetTheme);
}

QString ThemeWidget::description() const
{
    return m_description->text();
}

void ThemeWidget::setFileChooser(FileChooser chooser)
{
    // An empty std::function tests as false in loadTheme, which then falls back to the file
    // dialog.
    m_fileChooser = std::move(chooser);
}

void ThemeWidget::loadTheme()
{
    const QString path = m_fileChooser ? m_fileChooser(this) : chooseWithDialog(this);
    // An empty path means that nothing was chosen, so theme and settings stay untouched.
    if (!path.isEmpty())
        loadThemeFrom(path);
}

bool ThemeWidget::loadThemeFrom(const QString &path)
{
    Settings *settings = Settings::instance();
    // Copied before anything is overwritten, because a failed load has to restore both values
    // together.
    const QString previousXml = settings->themeXml;
    const QString previousName = settings->themeName;
    const QFileInfo info(path);
    // The loader falls back to the user's copy for a missing file; that is not this file.
    if (!info.isFile())
        return false;
    // loadThemeFile takes no argument, so the path must be in Settings before the call. It is made
    // absolute so that it does not depend on the working directory.
    settings->themeXml = info.absoluteFilePath();
    // Only the last extension is dropped: "dark.v2.xml" gives "dark.v2".
    settings->themeName = info.completeBaseName();
    if (!Theme::instance()->loadThemeFile()) {
        // A file that cannot be read must not become the theme of the next start.
        qWarning().noquote() << "Theme file not loaded:" << path;
        settings->themeXml = previousXml;
        settings->themeName = previousName;
        return false;
    }
    m_description->setText(info.completeBaseName());
    return true;
}

void ThemeWidget::resetTheme()
{
    Theme *theme = Theme::instance();
    theme->restoreBuiltInTheme();
    theme->loadThemeFile();
}

void ThemeWidget::updateScale()
{
    // The heading follows the scale as the buttons do.
    const double s = Settings::instance()->uiScale;
    QFont heading = m_description->font();
    // QFont needs a pixel size above zero, hence the lower bound of 1. At scale 1.5 the heading
    // gets 24 pixels.
    heading.setPixelSize(qMax(1, int(kDescriptionPixels * s)));
    m_description->setFont(heading);
    for (CustomWidget *button : {m_buttonLoad, m_buttonReset}) {
        button->setTextPixelSize(int(kButtonFontPixels * s));
        // Fractions are cut off: at scale 1.25 the button is 225 by 47, from 47.5.
        button->setFixedSize(int(kButtonSize.width() * s), int(kButtonSize.height() * s));
    }
}

void ThemeWidget::retranslate()
{
    m_description->setText(tr("Theme"));
    m_buttonLoad->setText(tr("Load theme"), Qt::AlignCenter);
    m_buttonReset->setText(tr("Reset theme"), Qt::AlignCenter);
}

void ThemeWidget::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    // The labels hold text already translated, so a new language shows up only when tr runs again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

#include "moc_themewidget.cpp"
