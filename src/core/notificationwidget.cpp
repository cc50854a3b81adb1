#include "notificationwidget.h"

#include "settings.h"
#include "ui_notificationwidget.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>
#include <QTimerEvent>

namespace {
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
} // namespace

NotificationWidget::NotificationWidget(const QString &message, const QString &title,
                                       QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::NotificationWidget>())
{
    ui->setupUi(this);

    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setFocusPolicy(Qt::NoFocus);
    for (QLabel *label : {ui->labelTitle, ui->labelMessage}) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
        label->setWordWrap(true);
    }

    setScale(Settings::instance()->uiScale);

    // The title is cut to one line of the label as it is laid out at the final scale.
    layout()->activate();
    ui->contentWidget->layout()->activate();
    const QString shownTitle = title.isEmpty() ? tr("Information") : title;
    ui->labelTitle->setText(ui->labelTitle->fontMetrics().elidedText(shownTitle, Qt::ElideRight,
                                                                     ui->labelTitle->width()));
    ui->labelMessage->setText(message);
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

QString NotificationWidget::message() const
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
    scaleSizes(this, factor);
    scaleSizes(ui->labelIcon, factor);
    scaleFont(ui->labelMessage, factor);
    scaleFont(ui->labelTitle, factor);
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
