#include "modernmenubutton.h"

#include "core/settings.h"
#include "widgets/base/barfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const QString kThemeObject = QStringLiteral("ToolbarButton");
const QString kIconThemeObject = QStringLiteral("ToolbarButtonIcon");
const QColor kKeptDarkColor(30, 32, 37);
constexpr double kGrayFactor = -0.6;
constexpr double kCaptionedWidthFactor = 0.77;
constexpr double kCaptionPixelFactor = 0.19;
constexpr double kSmallestPixelFactor = 0.75;
// The caption starts a little inside the icon's bottom edge.
constexpr double kCaptionTopFactor = 0.95;

// The caption's font at its usual size for a button of that height, and the size it shrinks
// to at most, never below the reading size.
int captionPixelSize(int base)
{
    return qMax(BarFit::readingPixelSize(), int(base * kCaptionPixelFactor));
}

int smallestCaptionPixelSize(int base)
{
    return qMax(BarFit::readingPixelSize(), int(captionPixelSize(base) * kSmallestPixelFactor));
}
} // namespace

ModernMenuButton::ModernMenuButton(QWidget *parent)
    : CustomWidget(parent)
{
    m_iconWidget = new CustomWidget(this);
    m_iconWidget->move(0, 0);
    m_iconWidget->setElideText(true);

    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_iconWidget, 0, Qt::AlignHCenter);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));

    connect(m_iconWidget, &CustomWidget::clicked, this, &ModernMenuButton::buttonClicked);
    connect(m_iconWidget, &CustomWidget::longPress, this, &CustomWidget::longPress);

    // Last, so that the theme's caption colour reaches the caption.
    setThemeObject(kThemeObject);
}

void ModernMenuButton::setIcon(int size, const QString &iconPath, const QString &text)
{
    m_iconWidget->setThemeObject(kIconThemeObject);
    m_iconWidget->setGrayOnDisable(true, {QColor(Qt::transparent), kKeptDarkColor}, kGrayFactor);
    m_iconWidget->setIconPath(iconPath, QString(), Qt::IgnoreAspectRatio);
    m_captionText = text;
    m_iconName = iconPath;
    m_captionLabel->setText(text);
    m_captionLabel->setToolTip(text);
    setButtonSize(size);
}

void ModernMenuButton::setCaption(const QString &text)
{
    if (text == m_captionText)
        return;
    m_captionText = text;
    m_captionLabel->setText(text);
    m_captionLabel->setToolTip(text);
    if (m_tall)
        setButtonSizeTall(height());
    else
        setButtonSize(height());
}

int ModernMenuButton::widthFor(int size) const
{
    if (!Settings::instance()->modernButtonsDescription)
        return size;
    // A caption too long for the usual width at the smallest size it shrinks to takes the
    // room it needs.
    QFont font;
    font.setWeight(QFont::Medium);
    font.setPixelSize(smallestCaptionPixelSize(size));
    const int needed = QFontMetrics(font).horizontalAdvance(m_captionText) + 2;
    return qMax(int(size * kCaptionedWidthFactor), needed);
}

void ModernMenuButton::setButtonSize(int size)
{
    m_resizing = true;
    m_tall = false;
    const bool show = Settings::instance()->modernButtonsDescription;
    const int side = show ? int(size * kCaptionedWidthFactor) : size;
    const int w = widthFor(size);
    setFixedSize(w, size);
    m_iconWidget->setFixedSize(side, side);
    m_iconWidget->setToolTip(show ? QString() : m_captionText);
    m_captionLabel->setText(m_captionText);
    // The menu sizes its buttons several times before its window first shows, and every fit
    // lays the caption out in new font sizes: a hidden button fits it once, when it shows.
    m_captionFit = QSize(w, size);
    if (isVisible()) {
        fitPendingCaption();
    } else {
        placeCaption(0);
    }
    // Shown once placed: a label shown before it has a size lays its text out for nothing.
    m_captionLabel->setVisible(show);
    m_resizing = false;
}

void ModernMenuButton::setButtonSizeTall(int size)
{
    m_resizing = true;
    m_tall = true;
    // Along a side bar a caption would have to shrink to a few unreadable pixels: the button
    // shows its icon alone and names itself in a tool tip.
    setFixedSize(size, size);
    m_iconWidget->setFixedSize(size, size);
    m_captionFit = QSize();
    m_captionLabel->setVisible(false);
    m_iconWidget->setToolTip(m_captionText);
    m_captionLabel->setText(m_captionText);
    m_resizing = false;
}

void ModernMenuButton::fitCaption(int base, int width)
{
    QFont font;
    font.setWeight(QFont::Medium);
    // The caption shrinks to fit, but never below a reading size, where the width the button
    // took fits it; a width given narrower still wraps it rather than cut it.
    int pixelSize = captionPixelSize(base);
    const int smallest = smallestCaptionPixelSize(base);
    int shift = 0;
    font.setPixelSize(pixelSize);
    m_captionLabel->setText(m_captionText);

    // Each step down moves the caption one pixel lower, towards the icon's free edge.
    for (;;) {
        if (QFontMetrics(font).horizontalAdvance(m_captionText) <= width)
            break;
        if (pixelSize <= smallest) {
            m_captionLabel->setText(BarFit::wrapped(m_captionText, font, width));
            break;
        }
        --pixelSize;
        ++shift;
        font.setPixelSize(pixelSize);
    }
    // Without a caption shown, the icon names the button.
    const bool shown = Settings::instance()->modernButtonsDescription;
    m_iconWidget->setToolTip(shown ? QString() : m_captionText);

    m_captionLabel->setFont(font);
    placeCaption(shift);
}

void ModernMenuButton::fitPendingCaption()
{
    if (m_captionFit.isEmpty())
        return;
    const QSize fit = m_captionFit;
    m_captionFit = QSize();
    fitCaption(fit.height(), fit.width());
}

void ModernMenuButton::showEvent(QShowEvent *event)
{
    CustomWidget::showEvent(event);
    fitPendingCaption();
}

void ModernMenuButton::placeCaption(int shift)
{
    const int top = int(m_iconWidget->height() * kCaptionTopFactor) + shift;
    m_captionLabel->setGeometry(QRect(QPoint(0, top), QPoint(this->width() - 1, height() - 1)));
}

void ModernMenuButton::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    if (m_resizing)
        return;
    placeCaption(0);
    // A resize from outside (scaling, or the pending one delivered when the button is
    // first shown) applies the button's own size rule again.
    if (m_tall)
        setButtonSizeTall(width());
    else
        setButtonSize(height());
}

void ModernMenuButton::setVisible(bool visible)
{
    const bool changed = visible != m_wanted;
    m_wanted = visible;
    CustomWidget::setVisible(visible && !m_overflowed);
    if (changed)
        emit wantedChanged(visible);
}

void ModernMenuButton::setOverflowed(bool overflowed, QWidget *standIn)
{
    m_standIn = standIn;
    if (overflowed == m_overflowed)
        return;
    m_overflowed = overflowed;
    CustomWidget::setVisible(m_wanted && !m_overflowed);
}

QWidget *ModernMenuButton::shownAt()
{
    if (m_overflowed && m_standIn)
        return m_standIn;
    return this;
}

void ModernMenuButton::setChecked(bool checked)
{
    CustomWidget::setChecked(checked);
    m_iconWidget->setChecked(checked);
}

void ModernMenuButton::setAnswering(bool answering)
{
    m_answering = answering;
    setEnabled(m_answering && m_usable);
}

void ModernMenuButton::setUsable(bool usable)
{
    m_usable = usable;
    setEnabled(m_answering && m_usable);
}

void ModernMenuButton::setText(const QString &text)
{
    m_iconWidget->setText(text, Qt::AlignHCenter | Qt::AlignVCenter);
}

void ModernMenuButton::setTextColor(const QColor &color)
{
    m_iconWidget->setTextColor(color);
}

void ModernMenuButton::setTextFont(const QFont &font)
{
    m_iconWidget->setTextFont(font);
}

void ModernMenuButton::setIconPaths(const QString &path, const QString &checkedPath,
                                    Qt::AspectRatioMode mode)
{
    m_iconWidget->setIconPath(path, checkedPath, mode);
}

void ModernMenuButton::fitToPanel(const QList<ModernMenuButton *> &buttons, bool horizontal,
                                  const QSize &panel)
{
    for (ModernMenuButton *button : buttons) {
        if (horizontal)
            button->setButtonSize(panel.height());
        else
            button->setButtonSizeTall(panel.width());
    }
}

#include "moc_modernmenubutton.cpp"
