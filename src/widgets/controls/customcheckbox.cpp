#include "customcheckbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

namespace {
const QString kBoxPicture = QStringLiteral(":/icons/icons/modernMenu/CheckBox.png");
const QString kBoxPictureChecked = QStringLiteral(":/icons/icons/modernMenu/CheckBoxActive.png");
const QString kLabelColorStyle = QStringLiteral("QLabel { color: %1; }");
// An almost invisible fill, so that the whole rectangle takes part in clicks and a release
// also reports the colour.
const QColor kClickableBackground(0, 0, 0, 1);
constexpr int kCaptionGap = 8;
// The fixed width is the box (height - 1), the caption and this much room.
constexpr int kCaptionRoom = 9;
constexpr double kAutomaticPixelFactor = 0.75;
} // namespace

CustomCheckBox::CustomCheckBox(QWidget *parent)
    : CustomWidget(parent)
{
    setCheckable(true);
    setBackgroundColor(kClickableBackground);

    m_box = new CustomWidget(this);
    m_box->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_box->setIconPath(kBoxPicture, kBoxPictureChecked, Qt::IgnoreAspectRatio);
    m_iconCheckedPath = kBoxPictureChecked;

    m_label = new QLabel(this);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->hide();

    // A click toggles the base's state; the box follows it.
    connect(this, &CustomWidget::toggled, this, &CustomCheckBox::setChecked);
}

bool CustomCheckBox::isChecked() const
{
    return m_box->isChecked();
}

void CustomCheckBox::setChecked(bool checked)
{
    CustomWidget::setChecked(checked);
    m_box->setChecked(checked);
}

void CustomCheckBox::setText(const QString &text)
{
    m_text = text;
    setToolTip(text);
    m_label->setText(text);
    m_label->setVisible(!text.isEmpty());
    fitText();
}

void CustomCheckBox::setTextColor(const QColor &color)
{
    m_textColor = color;
    m_label->setStyleSheet(kLabelColorStyle.arg(color.name()));
}

void CustomCheckBox::setTextPointSize(int size)
{
    m_textPointSize = size;
    QFont font = m_label->font();
    if (size < 0)
        font.setPixelSize(int(height() * kAutomaticPixelFactor));
    else
        font.setPointSize(size);
    m_label->setFont(font);
    fitText();
}

void CustomCheckBox::setElideText(bool elide)
{
    if (elide == elideText)
        return;
    CustomWidget::setElideText(elide);
    fitText();
}

void CustomCheckBox::setIconOnLeft(bool onLeft)
{
    m_iconOnLeft = onLeft;
    m_label->setAlignment((onLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    layoutChildren();
}

QString CustomCheckBox::icon() const
{
    return m_box->iconPath();
}

void CustomCheckBox::setIcon(const QString &path)
{
    m_box->setIconPath(path, QString(), Qt::IgnoreAspectRatio);
}

void CustomCheckBox::setIconChecked(const QString &path)
{
    if (!path.isEmpty())
        m_iconCheckedPath = path;
    m_box->setIconPath(QString(), path, Qt::IgnoreAspectRatio);
}

void CustomCheckBox::setCheckIcons(const QString &path, const QString &checkedPath)
{
    if (!checkedPath.isEmpty())
        m_iconCheckedPath = checkedPath;
    m_box->setIconPath(path, checkedPath, Qt::IgnoreAspectRatio);
}

void CustomCheckBox::applyLabelFont()
{
    if (m_textPointSize >= 0)
        return;
    QFont font = m_label->font();
    font.setPixelSize(int(height() * kAutomaticPixelFactor));
    m_label->setFont(font);
}

void CustomCheckBox::fitText()
{
    if (elideText) {
        const QFontMetrics metrics(m_label->font());
        if (metrics.horizontalAdvance(m_text) > m_label->width())
            m_label->setText(metrics.elidedText(m_text, Qt::ElideRight, m_label->width()));
    } else {
        fixWidthToText();
        // The resize of an own adjustment leaves the children alone: place them here.
        layoutChildren();
    }
}

int CustomCheckBox::wholeTextWidth() const
{
    QFont font = m_label->font();
    if (m_textPointSize < 0)
        font.setPixelSize(qMax(1, int(height() * kAutomaticPixelFactor)));
    return height() - 1 + QFontMetrics(font).horizontalAdvance(m_text) + kCaptionRoom;
}

void CustomCheckBox::fixWidthToText()
{
    const int textWidth = QFontMetrics(m_label->font()).horizontalAdvance(m_text);
    m_adjusting = true;
    setMinMaxWidth(height() - 1 + textWidth + kCaptionRoom);
    m_adjusting = false;
}

void CustomCheckBox::resizeEvent(QResizeEvent *event)
{
    m_label->setText(m_text);
    // A width fixed by an earlier caption would keep the layout from giving any other.
    if (elideText && !m_adjusting && minimumWidth() == maximumWidth()) {
        setMinimumWidth(height());
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
    CustomWidget::resizeEvent(event);
    if (m_adjusting)
        return;

    applyLabelFont();
    if (!elideText) {
        fixWidthToText();
    } else {
        const int available = width() - height() - kCaptionGap;
        const QFontMetrics metrics(m_label->font());
        if (metrics.horizontalAdvance(m_text) > available)
            m_label->setText(metrics.elidedText(m_text, Qt::ElideRight, available));
    }
    layoutChildren();
}

void CustomCheckBox::changeEvent(QEvent *event)
{
    CustomWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutChildren();
}

void CustomCheckBox::layoutChildren()
{
    const int h = height();
    const int w = width();
    // A right-to-left language reads the box first from the right.
    if (m_iconOnLeft != (layoutDirection() == Qt::RightToLeft)) {
        m_box->setGeometry(0, 0, h, h);
        m_label->setGeometry(h + kCaptionGap, 0, w - h - kCaptionGap, h);
    } else {
        m_box->setGeometry(w - h, 0, h, h);
        m_label->setGeometry(0, 0, w - h - kCaptionGap, h);
    }
}

#include "moc_customcheckbox.cpp"
