/*
 * Shows the progress of a task as a percentage and turns the user's answer into signals. Progress
 * comes in either as a ready percentage or as a done and total pair, which setProgress() converts
 * before passing it to setProgressValue(). That method can also swap Cancel for OK at the end, and
 * this swap later decides what the header's close request means. The buttons and the header emit
 * their answer first and then call close(), so a receiver connected directly hears cancelled or
 * confirmed before closed.
 */
#include "progressbarwidget.h"

#include "core/settings.h"
#include "customdialogheader.h"
#include "widgets/controls/customprogressbar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kInitialSize(453, 131);
constexpr int kHeaderMinimumHeight = 50;
constexpr int kFontPixels = 24;
// The bar runs in per cent, so this is the end of its range, the factor in setProgress() and the
// mark at which OK may appear.
constexpr int kFull = 100;
} // namespace

ProgressBarWidget::ProgressBarWidget(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("ProgressBarWidget"));
    setWindowTitle(tr("Form"));
    resize(kInitialSize);
    setAutoFillBackground(true);

    m_header = new CustomDialogHeader(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setMinimumHeight(kHeaderMinimumHeight);

    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget"));
    m_progressBar = new CustomProgressBar(row);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, kFull);
    m_progressBar->setValue(0);
    m_progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_buttonCancel = new QPushButton(tr("Cancel"), row);
    m_buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    m_buttonOK = new QPushButton(tr("OK"), row);
    m_buttonOK->setObjectName(QStringLiteral("buttonOK"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->addWidget(m_progressBar);
    rowLayout->addWidget(m_buttonCancel);
    rowLayout->addWidget(m_buttonOK);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(row);
    layout->addWidget(m_status);
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Passing this as the context lets Qt drop the connection when the window is destroyed,
    // although the settings object may live on.
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ProgressBarWidget::updateScale);
    connect(m_header, &CustomDialogHeader::hideWidgetRequest, this,
            &ProgressBarWidget::requestClose);
    connect(m_buttonCancel, &QPushButton::clicked, this,
            &ProgressBarWidget::on_buttonCancel_clicked);
    connect(m_buttonOK, &QPushButton::clicked, this, &ProgressBarWidget::on_buttonOK_clicked);
    m_buttonCancel->show();
    m_buttonOK->hide();
}

void ProgressBarWidget::setTitle(const QString &title)
{
    m_header->setTitle(title);
}

// The flag keeps what the caller asked for; it stays as it is when setProgressValue() hides Cancel
// at the end.
void ProgressBarWidget::setCancelVisible(bool visible)
{
    cancelVisible = visible;
    m_buttonCancel->setVisible(visible);
}

void ProgressBarWidget::setShowOkWhenDone(bool show)
{
    showOkWhenDone = show;
}

// Hiding and showing again is not a close: closeEvent() does not run, so no signal tells the owner
// that the window went away. An unchanged modality returns early and spares the window a flicker.
void ProgressBarWidget::setModal(bool modal)
{
    const Qt::WindowModality modality = modal ? Qt::WindowModal : Qt::NonModal;
    if (windowModality() == modality)
        return;
    // Qt applies a new modality only when the window is shown again.
    const bool shown = isVisible();
    if (shown)
        hide();
    setWindowModality(modality);
    if (shown)
        show();
}

QString ProgressBarWidget::status() const
{
    return m_status->text();
}

int ProgressBarWidget::progressValue() const
{
    return m_progressBar->value();
}

void ProgressBarWidget::setProgressValue(int ratio)
{
    // The bar ignores values outside its range, so they are held at its ends.
    m_progressBar->setValue(qBound(0, ratio, kFull));
    // Tests the ratio as it was given, not the held one, so 120 fills the bar to 100 and also
    // counts as done.
    if (showOkWhenDone && ratio >= kFull) {
        m_buttonCancel->hide();
        m_buttonOK->show();
    }
}

// For 3,000,000,000 of 4,000,000,000 bytes the product is 300,000,000,000, beyond 32 bits, and the
// result is 75. Division rounds down, so 999 of 1000 gives 99 and 100 is reached only when done
// has caught up with total. A negative count ends at 0 through the bounds in setProgressValue().
void ProgressBarWidget::setProgress(qlonglong done, qlonglong total)
{
    if (total <= 0) {
        setProgressValue(0);
        return;
    }
    // Multiplied before dividing, in 64 bits, so byte counts of large downloads keep their
    // precision; a count past the total is simply done.
    const qlonglong ratio = done >= total ? kFull : done * kFull / total;
    setProgressValue(int(ratio));
}

void ProgressBarWidget::setStatus(const QString &status)
{
    m_status->setText(status);
}

// Runs for a close() from the methods below as well as for one from the window system.
void ProgressBarWidget::closeEvent(QCloseEvent *event)
{
    CustomWidget::closeEvent(event);
    emit closed();
}

void ProgressBarWidget::on_buttonCancel_clicked()
{
    emit cancelled();
    close();
}

void ProgressBarWidget::on_buttonOK_clicked()
{
    emit confirmed();
    close();
}

// The header's close request counts as the button on offer: confirmed once OK has replaced Cancel,
// cancelled before that.
void ProgressBarWidget::requestClose()
{
    // isHidden() reports the button's own state. isVisible() would also be false whenever the
    // window around it is not shown.
    if (!m_buttonOK->isHidden())
        emit confirmed();
    else
        emit cancelled();
    close();
}

void ProgressBarWidget::updateScale()
{
    const double s = Settings::instance()->uiScale;
    QFont font;
    // A scale of 1.5 gives 36 pixels; fractions are cut off.
    font.setPixelSize(int(kFontPixels * s));
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_buttonCancel), static_cast<QWidget *>(m_buttonOK),
          static_cast<QWidget *>(m_progressBar), static_cast<QWidget *>(m_status)})
        widget->setFont(font);
}

#include "moc_progressbarwidget.cpp"
