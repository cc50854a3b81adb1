#include "notificationwidget.h"

#include "settings.h"
#include "ui_notificationwidget.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>
#include <QTextLayout>
#include <QTimerEvent>

namespace {
// The tallest a toast grows for its message, in lines; longer messages end in an ellipsis.
constexpr int kMostMessageLines = 12;
// No toast shows more than this of a text, however long it is.
constexpr int kLongestText = 4000;
// A toast keeps this far inside the screen's free area, as the stack does.
constexpr int kScreenMargin = 5;
const QChar kEllipsis(0x2026);

void scaleSizes(QWidget *widget, double factor)
{
    widget->resize(qRound(widget->width() * factor), qRound(widget->height() * factor));
    const QSize minimum = widget->minimumSize();
    if (!minimum.isNull())
        widget->setMinimumSize(qRound(minimum.width() * factor), qRound(minimum.height() * factor));
    const QSize maximum = widget->maximumSize();
    if (maximum.width() < QWIDGETSIZE_MAX)
        widget->setMaximumWidth(qRound(maximum.width() * factor));
    if (maximum.height() < QWIDGETSIZE_MAX)
        widget->setMaximumHeight(qRound(maximum.height() * factor));
}

void scaleFont(QWidget *widget, double factor)
{
    QFont font = widget->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    widget->setFont(font);
}

// Lays the widget's layouts out again for its present size, also while it is hidden.
void relayout(QWidget *toast, QWidget *content)
{
    toast->layout()->invalidate();
    toast->layout()->activate();
    content->layout()->invalidate();
    content->layout()->activate();
}

// The text broken into lines no wider than the width; words too long for a line are broken
// anywhere. No more than maxLines lines: the last one then ends in an ellipsis.
QStringList wrappedLines(const QString &text, const QFont &font, int width, int maxLines)
{
    QString flowing = text.left(kLongestText);
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    int cutAt = -1;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines) {
            cutAt = line.textStart();
            break;
        }
        QString part = flowing.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines.append(part.trimmed());
    }
    layout.endLayout();
    if (cutAt < 0 && flowing.size() < text.size())
        cutAt = flowing.size();
    if (cutAt >= 0 && !lines.isEmpty()) {
        // The last line shown takes as much of the rest as fits, then the ellipsis.
        const int lastStart = layout.lineAt(lines.size() - 1).textStart();
        QString rest = flowing.mid(lastStart);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        const QFontMetrics metrics(font);
        QString last = metrics.elidedText(rest + kEllipsis, Qt::ElideRight, width);
        if (!last.endsWith(kEllipsis))
            last.append(kEllipsis);
        lines.last() = last;
    }
    return lines;
}
} // namespace

NotificationWidget::NotificationWidget(const QString &message, const QString &title,
                                       QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::NotificationWidget>())
    , m_title(title.isEmpty() ? tr("Information") : title.left(kLongestText))
    , m_message(message)
{
    ui->setupUi(this);
    m_baseSize = size();

    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setFocusPolicy(Qt::NoFocus);
    for (QLabel *label : {ui->labelTitle, ui->labelMessage}) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
        label->setTextFormat(Qt::PlainText);
    }
    ui->labelTitle->setWordWrap(true);
    // The message comes broken into lines already, each of which fits.
    ui->labelMessage->setWordWrap(false);

    setScale(Settings::instance()->uiScale);
}

NotificationWidget::~NotificationWidget() = default;

void NotificationWidget::setIcon(const QPixmap &icon)
{
    ui->labelIcon->setPixmap(icon);
}

QString NotificationWidget::title() const
{
    return ui->labelTitle->text();
}

void NotificationWidget::setTitle(const QString &title)
{
    m_title = title.left(kLongestText);
    ui->labelTitle->setText(ui->labelTitle->fontMetrics().elidedText(
            m_title, Qt::ElideRight, qMax(1, ui->labelTitle->width())));
}

QString NotificationWidget::shownMessage() const
{
    return ui->labelMessage->text();
}

void NotificationWidget::showFor(int milliseconds)
{
    show();
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = startTimer(milliseconds, Qt::CoarseTimer);
}

void NotificationWidget::setScale(double factor)
{
    m_scale *= factor;
    scaleSizes(ui->labelIcon, factor);
    scaleFont(ui->labelMessage, factor);
    scaleFont(ui->labelTitle, factor);
    fitToText();
}

void NotificationWidget::fitToText()
{
    QRect area = Settings::instance()->currentScreenAvailableGeometry();
    if (!area.isValid())
        area = QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int widest = qMax(1, area.width() - 2 * kScreenMargin);
    const int tallest = qMax(1, area.height() - 2 * kScreenMargin);
    const int width = qBound(1, qRound(m_baseSize.width() * m_scale), widest);
    const int shortest = qBound(1, qRound(m_baseSize.height() * m_scale), tallest);

    // The labels' widths at the toast's width, found with no text in them.
    ui->labelTitle->clear();
    ui->labelMessage->clear();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, shortest);
    relayout(this, ui->contentWidget);
    const int titleWidth = qMax(1, ui->labelTitle->width());
    const int messageWidth = qMax(1, ui->labelMessage->width());

    // The title keeps to one line of its label.
    ui->labelTitle->setText(
            ui->labelTitle->fontMetrics().elidedText(m_title, Qt::ElideRight, titleWidth));

    int height = shortest;
    for (int lines = kMostMessageLines; lines >= 1; --lines) {
        ui->labelMessage->setText(
                wrappedLines(m_message, ui->labelMessage->font(), messageWidth, lines)
                        .join(QLatin1Char('\n')));
        layout()->invalidate();
        height = qMax(shortest, layout()->totalHeightForWidth(width));
        if (height <= tallest)
            break;
    }
    setFixedSize(width, qMin(height, tallest));
    relayout(this, ui->contentWidget);
}

void NotificationWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    close();
}

void NotificationWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    killTimer(m_timerId);
    m_timerId = -1;
    close();
}

#include "moc_notificationwidget.cpp"
