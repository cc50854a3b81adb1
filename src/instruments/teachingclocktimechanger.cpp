/*
 * Lays out a caption above a pair of arrow buttons and passes their clicks on as its own two
 * signals. It holds no time and no step size, so whoever connects to it must decide what a click
 * means. A layout positions the children, while resizeEvent() derives the caption's text size and
 * the buttons' size from the new height.
 */
#include "teachingclocktimechanger.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QResizeEvent>
#include <QTransform>
#include <QVBoxLayout>

namespace {
const QString kBackground = QStringLiteral(
        ":/icons/icons/SessionTools/PresentationTools/TeachingClock/CheckerBg.png");
const QString kStepPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Timer/Play.png");
const QString kStepPictureActive
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Timer/PlayActive.png");
constexpr int kCaptionPixelSize = 15;
constexpr int kButtonSize = 20;
constexpr int kButtonSpacing = 5;
constexpr double kCaptionRatio = 0.3;
constexpr double kButtonRatio = 0.4;

// Scaling x by -1 swaps left and right, and QPixmap::transformed() shifts the result back into
// view. A picture that failed to load is returned as it is.
QPixmap mirrored(const QString &path)
{
    const QPixmap picture(path);
    return picture.isNull() ? picture : picture.transformed(QTransform().scale(-1, 1));
}
} // namespace

TeachingClockTimeChanger::TeachingClockTimeChanger(QWidget *parent)
    : CustomWidget(parent)
{
    m_caption = new CustomWidget(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_prevButton = new CustomWidget(this);
    m_prevButton->setObjectName(QStringLiteral("prevButton"));
    m_nextButton = new CustomWidget(this);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));

    setBackgroundImagePath(kBackground);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 2, 0, 5);
    layout->addWidget(m_caption);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonSpacing);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The stretches at both ends share the spare width, which keeps the fixed-size buttons
    // together in the middle.
    buttons->addStretch();
    buttons->addWidget(m_prevButton);
    buttons->addWidget(m_nextButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_caption->setTextPixelSize(kCaptionPixelSize);
    m_prevButton->setMinMaxDimensions(kButtonSize, kButtonSize);
    m_nextButton->setMinMaxDimensions(kButtonSize, kButtonSize);

    m_nextButton->setBackgroundImagePath(kStepPicture, kStepPictureActive);
    // The same arrow, turned to point back.
    m_prevButton->setBackgroundImage(mirrored(kStepPicture), mirrored(kStepPictureActive));

    // Signal is connected to signal, so no slot is needed and sender() in a receiver is this
    // control, not the inner button.
    connect(m_prevButton, &CustomWidget::clicked, this,
            &TeachingClockTimeChanger::prevButtonClicked);
    connect(m_nextButton, &CustomWidget::clicked, this,
            &TeachingClockTimeChanger::nextButtonClicked);
}

void TeachingClockTimeChanger::setText(const QString &text)
{
    m_caption->setText(text, Qt::AlignCenter);
}

QString TeachingClockTimeChanger::text() const
{
    return m_caption->text();
}

void TeachingClockTimeChanger::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    // Only the height counts: at 50 the caption gets 15 pixels and the buttons 20, the same as the
    // sizes set at construction. The floor of 1 keeps the text size valid on a collapsed control.
    const int h = event->size().height();
    m_caption->setTextPixelSize(qMax(1, int(h * kCaptionRatio)));
    const int button = int(h * kButtonRatio);
    m_prevButton->setMinMaxDimensions(button, button);
    m_nextButton->setMinMaxDimensions(button, button);
}

#include "moc_teachingclocktimechanger.cpp"
