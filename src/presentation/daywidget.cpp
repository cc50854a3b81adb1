/*
 * Draws a calendar cell from a handful of state flags and reports presses on it. The setters just
 * store a value and request a repaint; colours and font are worked out when painting. Mouse
 * tracking doubles as the switch for interaction, read by the hover filter, the press handler and
 * the painting alike.
 */
#include "daywidget.h"

#include "core/theme.h"
#include "widgets/base/cachedpixmap.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QString kHighlight = QStringLiteral(
        ":/icons/icons/SessionTools/PresentationTools/Calendar/DateHighlighter.png");
// These are weights on Qt 5's scale, where QFont::Normal is 50 and QFont::Bold is 75.
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;
constexpr int kFirstDay = 1;
constexpr int kLastDay = 31;
} // namespace

DayWidget::DayWidget(QWidget *parent)
    : CustomWidget(parent)
{
    m_highlight = cachedPixmap(kHighlight);
    // The theme object must be named before updateTheme runs, which looks up its section by that
    // name.
    setThemeObject(QStringLiteral("CalendarGridItem"));
    setMouseTracking(true);
    // The cell filters its own events, so eventFilter sees its Enter and Leave.
    installEventFilter(this);
    connect(Theme::instance(), &Theme::themeChanged, this, &DayWidget::updateTheme);
    updateTheme();
}

void DayWidget::setText(const QString &text)
{
    m_text = text;
    update();
}

void DayWidget::setMonthOffset(int offset)
{
    m_monthOffset = offset;
    update();
}

void DayWidget::setBold(bool bold)
{
    m_bold = bold;
    update();
}

void DayWidget::setToday(bool today)
{
    // This overwrites an earlier setBold, also when today is false, so a cell meant to stay bold
    // needs setBold afterwards.
    m_bold = today;
    m_today = today;
    update();
}

void DayWidget::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void DayWidget::setOtherMonth(bool otherMonth)
{
    m_otherMonth = otherMonth;
    update();
}

void DayWidget::setTextScale(double scale)
{
    m_textScale = scale;
    update();
}

void DayWidget::setOnLightSheet(bool onSheet)
{
    m_onLightSheet = onSheet;
    update();
}

// The first matching rule wins: other month, then light sheet, then the text itself. On a dark row
// "31" takes the number colour, while "2024" or a weekday name takes the text colour.
QColor DayWidget::currentTextColor() const
{
    if (m_otherMonth)
        return m_otherMonthColor;
    if (m_onLightSheet)
        return m_numberColor;
    bool isNumber = false;
    const int number = m_text.toInt(&isNumber);
    if (isNumber && number >= kFirstDay && number <= kLastDay)
        return m_numberColor;
    return m_textColor;
}

void DayWidget::updateTheme()
{
    const QMap<int, QString> section = Theme::instance()->section(getThemeObject());
    // A colour whose key is absent from the section keeps its previous value.
    for (auto it = section.cbegin(); it != section.cend(); ++it) {
        const QColor color = themeColor(it.value().simplified().remove(QLatin1Char(' ')));
        switch (it.key()) {
        case Theme::BgColorChecked:
            m_selectionColor = color;
            break;
        case Theme::FontColor:
            m_textColor = color;
            break;
        case Theme::FontColorNumber:
            m_numberColor = color;
            break;
        case Theme::FontColorNumberOut:
            m_otherMonthColor = color;
            break;
        default:
            break;
        }
    }
    update();
}

bool DayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && hasMouseTracking()) {
        if (event->type() == QEvent::Enter) {
            m_hovered = true;
            update();
        } else if (event->type() == QEvent::Leave) {
            m_hovered = false;
            update();
        }
    }
    return CustomWidget::eventFilter(watched, event);
}

void DayWidget::mousePressEvent(QMouseEvent *event)
{
    // Mouse tracking marks the cells that can be chosen; the header's cells have it off.
    if (!hasMouseTracking()) {
        // Ignoring the event passes the press on to the parent widget.
        event->ignore();
        return;
    }
    CustomWidget::mousePressEvent(event);
    m_selected = true;
    update();
    // Emitted last, so a receiver finds the cell already selected and may still change that.
    emit pressed(m_text, m_monthOffset);
}

void DayWidget::paintEvent(QPaintEvent *event)
{
    if (!isVisible())
        return;
    QPainter painter(this);
    painter.setPen(Qt::transparent);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    const int h = height();
    // Centres a square of the cell's height: a 60 by 40 cell gives e = 10. The radius h exceeds
    // half the side, so Qt limits it and the mark becomes a circle.
    const int e = int((width() - height()) * 0.5);
    const QRect square(e, 0, h, h);
    if (m_today && !m_highlight.isNull())
        painter.drawPixmap(square, m_highlight);
    if (m_selected || (m_hovered && hasMouseTracking())) {
        painter.setBrush(m_selectionColor);
        painter.drawRoundedRect(square, h, h, Qt::AbsoluteSize);
    }
    painter.setPen(currentTextColor());
    QFont font = painter.font();
    // QFont needs a pixel size above zero, hence the minimum of 1 for very low cells; a height of
    // 40 at scale 0.6 gives 24.
    font.setPixelSize(qMax(1, int(h * m_textScale)));
    font.setWeight(m_bold ? kBoldWeight : kNormalWeight);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
    // The painter is ended before the base handler runs, so that no two painters are active on the
    // widget. The call goes to QWidget, bypassing CustomWidget's own painting.
    painter.end();
    QWidget::paintEvent(event);
}

#include "moc_daywidget.cpp"
