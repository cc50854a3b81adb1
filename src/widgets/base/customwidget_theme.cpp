// Theme binding, icon paths, icon recolouring, picture rescaling and widget scaling.
#include "customwidget.h"

#include "cachedpixmap.h"
#include "core/theme.h"
#include "iconroom.h"

#include <QDebug>
#include <QLabel>

namespace {
// updateTheme compares label style sheets with this text once its colour is filled in, so a label
// is restyled only when the result differs.
const QString kLabelColorStyle = QStringLiteral("QLabel { color: %1; }");
// The style a theme gave a label, told apart from one of the label's own.
const char *const kThemeStyleProperty = "themeLabelStyle";
const QString kResourceMarker = QStringLiteral(":/");
// Sizes at or above this are free: scaling leaves such a maximum alone.
constexpr int kFreeSizeLimit = 1000;

// Theme values may be spaced out or broken over lines: "255, 0, 0" becomes "255,0,0" before it is
// read.
QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char(' '));
    return text;
}

// A null pixmap never differs, so updateIconsSize leaves alone pictures that are unset or that
// setIconPath has put off loading.
bool differsFrom(const QPixmap &pixmap, const QSize &size)
{
    return !pixmap.isNull() && pixmap.size() != size;
}
} // namespace

void CustomWidget::setThemeObject(const QString &name)
{
    if (name.isEmpty()) {
        disconnect(m_themeConnection);
    } else if (m_themeObject.isEmpty()) {
        // One connection serves every non-empty name: it is made with the first and dropped with
        // an empty one. Connecting at each change of name would run updateTheme several times for
        // one theme change.
        m_themeConnection = connect(Theme::instance(), &Theme::themeChanged, this,
                                    &CustomWidget::updateTheme);
    }
    // Stored before the update, which reads its section by this name.
    m_themeObject = name;
    updateTheme();
}

QColor CustomWidget::themeColor(const QString &value) const
{
    // updateTheme passes every entry through here, recolour lists too; those have a colon and give
    // an invalid colour without the message below.
    if (value.isEmpty() || value.contains(QLatin1Char(':')))
        return QColor();

    QColor color;
    if (value.contains(QLatin1Char('#')) || !value.contains(QLatin1Char(','))) {
        if (QColor::isValidColor(value))
            color.setNamedColor(value);
    } else {
        // Three channels are red, green and blue, and a fourth is alpha; "10,20,30" gets alpha
        // 255. A bad channel ends the loop early: "10,300,30" leaves one channel for three parts,
        // so the colour stays invalid.
        const QStringList parts = value.split(QLatin1Char(','));
        QVector<int> channels;
        for (const QString &part : parts) {
            bool ok = false;
            const int channel = part.toInt(&ok);
            if (!ok || channel < 0 || channel > 255)
                break;
            channels.append(channel);
        }
        if (channels.size() == parts.size() && (channels.size() == 3 || channels.size() == 4))
            color = QColor(channels.at(0), channels.at(1), channels.at(2),
                           channels.size() == 4 ? channels.at(3) : 255);
    }

    if (!color.isValid())
        qDebug() << "*Invalid color:" << value << "in theme object" << m_themeObject;
    return color;
}

void CustomWidget::updateTheme()
{
    const QMap<int, QString> section = Theme::instance()->section(m_themeObject);

    // Cleared first, so that a theme without a recolour entry does not go on using the pair of the
    // one before.
    m_iconColorFrom = QColor();
    m_iconColorTo = QColor();

    // The new theme may give the same icon name another picture. setIconPath also drops the loaded
    // pictures, and themeReplaceIconColor does nothing while m_icon is null.
    if (!m_themeIconName.isEmpty())
        setIconPath(m_themeIconName, m_iconCheckedPath, m_iconAspectMode);

    // Entries missing from the section leave their properties as they were; only the recolour pair
    // was reset above.
    for (auto it = section.cbegin(); it != section.cend(); ++it) {
        const QString text = withoutBlanks(it.value());
        const QColor color = themeColor(text);
        switch (it.key()) {
        case Theme::BgColor:
            setBackgroundColor(color);
            break;
        case Theme::BgColorChecked:
            m_backgroundColorChecked = color;
            break;
        case Theme::BgColorHover:
            setBackgroundColorHover(color);
            break;
        case Theme::BorderColor:
            // An invalid colour does not turn the border on, but it is still handed to
            // setBorderColor.
            if (color.isValid())
                setBorder(true);
            setBorderColor(color);
            break;
        case Theme::FontColor: {
            if (m_textLabel)
                setTextColor(color);
            else
                m_textColor = color;
            const QString style = kLabelColorStyle.arg(color.name());
            const QList<QLabel *> labels = findChildren<QLabel *>();
            for (QLabel *label : labels) {
                // A label's own style stays; a colour an enclosing theme gave it gives way.
                if (!label->styleSheet().isEmpty()
                    && label->styleSheet() != label->property(kThemeStyleProperty).toString())
                    continue;
                // A themed child widget colours its own labels.
                auto *owner = qobject_cast<CustomWidget *>(label->parentWidget());
                if (owner && !owner->m_themeObject.isEmpty()
                    && owner->m_themeObject != m_themeObject)
                    continue;
                if (label->styleSheet() != style)
                    label->setStyleSheet(style);
                // The next theme finds the label's sheet equal to this property and may replace
                // it. Without the mark, the label would count as having a style of its own and
                // keep the old colour.
                label->setProperty(kThemeStyleProperty, style);
            }
            break;
        }
        case Theme::ReplaceIconColor: {
            const QString raw = it.value();
            if (!raw.contains(QLatin1Char(':')))
                break;
            // Only the last "threshold:target" pair of the list counts.
            const QStringList pairs = raw.split(QLatin1Char(';'));
            for (const QString &pair : pairs) {
                const QStringList colors = pair.split(QLatin1Char(':'));
                // The colon parts the two colours and commas their channels:
                // "40,40,40:255,255,255" turns pixels up to 40 in each channel white.
                m_iconColorFrom = themeColor(colors.first());
                m_iconColorTo = themeColor(colors.last());
            }
            break;
        }
        case Theme::BgColorCircled:
            backgroundEllipse = (text == QLatin1String("1"));
            break;
        default:
            break;
        }
    }

    themeReplaceIconColor();
    update();
}

// Recolours m_icon and its gray copy only; m_iconChecked keeps its own colours. It needs both
// colours of the pair, so updateTheme calls it after its loop has read them.
void CustomWidget::themeReplaceIconColor()
{
    if (m_icon.isNull() || !m_iconColorFrom.isValid() || !m_iconColorTo.isValid())
        return;

    const QSize iconRoom = IconRoom::of(size(), m_textLabel, m_text, m_textMargins.bottom());
    const Qt::AspectRatioMode iconFit
            = IconRoom::isShared(size(), iconRoom) ? Qt::KeepAspectRatio : m_iconAspectMode;
    // Start again from the loaded picture, so that recolouring twice changes nothing.
    if (m_iconFromPath) {
        // If the picture cannot be loaded, the icon already held is recoloured instead.
        const QPixmap loaded = cachedPixmap(m_iconPath);
        if (!loaded.isNull())
            m_icon = loaded.scaled(iconRoom, iconFit, Qt::SmoothTransformation);
    }

    const QColor threshold(m_iconColorFrom.red(), m_iconColorFrom.green(), m_iconColorFrom.blue());
    const QColor target = m_iconColorTo;

    // This format keeps colour apart from alpha. In a premultiplied one, half-transparent white
    // would read as about 128 in each channel and could pass for a dark pixel.
    QImage image = m_icon.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // All three channels must be within the threshold: at 60,60,60 a pixel of 50,50,50
            // changes and one of 50,50,90 does not. The pixel's alpha is kept, so smooth edges
            // stay smooth.
            if (qAlpha(pixel) > 0 && qRed(pixel) <= threshold.red()
                && qGreen(pixel) <= threshold.green() && qBlue(pixel) <= threshold.blue())
                line[x] = qRgba(target.red(), target.green(), target.blue(), qAlpha(pixel));
        }
    }
    m_icon = QPixmap::fromImage(image);

    if (m_isGrayOnDisable) {
        // The recoloured parts keep their colour when the widget is disabled.
        if (!m_grayKeepColors.contains(m_iconColorTo))
            m_grayKeepColors.append(m_iconColorTo);
        m_iconGray = QPixmap::fromImage(grayImage(image))
                             .scaled(iconRoom, iconFit, Qt::SmoothTransformation);
    }
}

void CustomWidget::setIconPath(const QString &path, const QString &checkedPath,
                               Qt::AspectRatioMode mode)
{
    m_iconFromPath = true;
    m_iconAspectMode = mode;
    // An empty argument keeps the path already stored.
    if (!path.isEmpty())
        m_iconPath = path;
    if (!checkedPath.isEmpty())
        m_iconCheckedPath = checkedPath;

    // Resource paths and absolute file paths load as they are; any other text is first
    // looked up as a theme icon name.
    const bool isPicturePath = path.contains(kResourceMarker) || path.startsWith(QLatin1Char('/'));
    if (!path.isEmpty() && !isPicturePath) {
        // Kept so that updateTheme can look the name up again. A picture path does not touch it,
        // so updateIconsSize can pass the resolved path back without losing the name.
        m_themeIconName = path;
        const QString entry = Theme::instance()->iconPath(path);
        if (!entry.isEmpty()) {
            // "a.png;b.png" gives the normal and the checked picture, and the second replaces any
            // checkedPath passed in. A single path leaves the checked one as it is.
            if (entry.contains(QLatin1Char(';'))) {
                m_iconPath = entry.section(QLatin1Char(';'), 0, 0);
                m_iconCheckedPath = entry.section(QLatin1Char(';'), -1);
            } else {
                m_iconPath = entry;
            }
        }
    }

    // Decoded and scaled when first painted or asked for: most pictures of the interface sit
    // in panels that a lesson may never open, and the window appears sooner without them.
    m_icon = QPixmap();
    m_iconChecked = QPixmap();
    m_iconGray = QPixmap();
    m_iconLoadPending = true;
    update();
}

void CustomWidget::updateIconsSize()
{
    const QSize target = size();

    // The normal and checked pictures are set together, so a wrong size in either renews both.
    if (differsFrom(m_backgroundImage, target) || differsFrom(m_backgroundImageChecked, target)) {
        // Going back to the file avoids scaling an already scaled picture again; one given as a
        // pixmap has only the held copy to start from.
        if (m_backgroundFromPath)
            setBackgroundImagePath(m_backgroundPath, m_backgroundCheckedPath,
                                   m_backgroundAspectMode);
        else
            setBackgroundImage(m_backgroundImage, m_backgroundImageChecked, m_backgroundAspectMode);
    }
    if (differsFrom(m_backgroundImageHover, target)) {
        if (m_backgroundHoverFromPath)
            setBackgroundImageHoverPath(m_backgroundHoverPath);
        else
            setBackgroundImageHover(m_backgroundImageHover);
    }
    // An icon beside a caption fills only the room above it.
    const QSize room = IconRoom::of(target, m_textLabel, m_text, m_textMargins.bottom());
    if (differsFrom(m_icon, room) || differsFrom(m_iconChecked, room)) {
        if (m_iconFromPath)
            setIconPath(m_iconPath, m_iconCheckedPath, m_iconAspectMode);
        else
            setIconPixmaps(m_icon, m_iconChecked, m_iconAspectMode);
    }
    if (differsFrom(m_iconHover, room)) {
        if (m_iconHoverFromPath)
            setIconHoverPath(m_iconHoverPath);
        else
            setIconHover(m_iconHover);
    }
}

void CustomWidget::setWidgetScale(double scale)
{
    // Both sizes are worked out before resize() changes them. Fractions are cut off: a width of
    // 101 at 0.5 becomes 50.
    const int newWidth = int(width() * scale);
    const int newHeight = int(height() * scale);
    resize(newWidth, newHeight);
    // A minimum of 0 stays unset. Otherwise the limit becomes the new size itself, not its own old
    // value scaled: width 200 with minimum 100 at 1.5 gives 300 for both.
    if (minimumWidth() > 0)
        setMinimumWidth(newWidth);
    if (minimumHeight() > 0)
        setMinimumHeight(newHeight);
    if (maximumWidth() < kFreeSizeLimit)
        setMaximumWidth(newWidth);
    if (maximumHeight() < kFreeSizeLimit)
        setMaximumHeight(newHeight);
}
