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
        font.setPixelSize(qMax(1, int(lineHeight() * kAutomaticPixelFactor)));
    else
        font.setPointSize(size);
    m_label->setFont(font);
    fitText();
}

void CustomCheckBox::setWrapText(bool wrap)
{
    if (wrap == m_wrapText)
        return;
    m_wrapText = wrap;
    m_label->setWordWrap(wrap);
    fitText();
}

int CustomCheckBox::lineHeight() const
{
    return m_wrappedHeight > 0 ? m_lineHeight : height();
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
    font.setPixelSize(qMax(1, int(lineHeight() * kAutomaticPixelFactor)));
    m_label->setFont(font);
}

void CustomCheckBox::fitText()
{
    if (m_wrapText) {
        wrapToWidth();
    } else {
        fixWidthToText();
        // The resize of an own adjustment leaves the children alone: place them here.
        layoutChildren();
    }
}

// The caption keeps its size and its whole text: where the width given is too narrow for one
// line it wraps between its words, and the box grows to the lines' height.
void CustomCheckBox::wrapToWidth()
{
    const int line = lineHeight();
    const int room = width() - line - kCaptionGap;
    const QFontMetrics metrics(m_label->font());
    int needed = line;
    // Before its layout gives it a width there is nothing to wrap to.
    if (room > 0 && !m_text.isEmpty() && metrics.horizontalAdvance(m_text) > room)
        needed = qMax(line,
                      metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, m_text)
                              .height());
    if (needed != height()) {
        m_lineHeight = line;
        m_wrappedHeight = needed > line ? needed : 0;
        m_adjusting = true;
        setMinMaxHeight(needed);
        m_adjusting = false;
    }
    layoutChildren();
}

int CustomCheckBox::wholeTextWidth() const
{
    QFont font = m_label->font();
    if (m_textPointSize < 0)
        font.setPixelSize(qMax(1, int(lineHeight() * kAutomaticPixelFactor)));
    return lineHeight() - 1 + QFontMetrics(font).horizontalAdvance(m_text) + kCaptionRoom;
}

void CustomCheckBox::fixWidthToText()
{
    const int textWidth = QFontMetrics(m_label->font()).horizontalAdvance(m_text);
    m_adjusting = true;
    setMinMaxWidth(lineHeight() - 1 + textWidth + kCaptionRoom);
    m_adjusting = false;
}

void CustomCheckBox::resizeEvent(QResizeEvent *event)
{
    // A height given from outside (not the one a wrapped caption took) is one line's.
    if (!m_adjusting && m_wrappedHeight > 0 && height() != m_wrappedHeight)
        m_wrappedHeight = 0;
    // A width fixed by an earlier caption would keep the layout from giving any other.
    if (m_wrapText && !m_adjusting && minimumWidth() == maximumWidth()) {
        setMinimumWidth(lineHeight());
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
    CustomWidget::resizeEvent(event);
    if (m_adjusting)
        return;

    applyLabelFont();
    fitText();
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
    // The box stands one line high beside the middle of a wrapped caption.
    const int side = lineHeight();
    const int top = (h - side) / 2;
    // A right-to-left language reads the box first from the right.
    if (m_iconOnLeft != (layoutDirection() == Qt::RightToLeft)) {
        m_box->setGeometry(0, top, side, side);
        m_label->setGeometry(side + kCaptionGap, 0, w - side - kCaptionGap, h);
    } else {
        m_box->setGeometry(w - side, top, side, side);
        m_label->setGeometry(0, 0, w - side - kCaptionGap, h);
    }
}

#include "moc_customcheckbox.cpp"
