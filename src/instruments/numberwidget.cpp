/*
 * Shows one number on a card and spins it between 0 and m_maximum with two arrows. Clicks go to
 * timeUp and timeDown, which step the value, wrap it at the ends, rewrite the label and then
 * signal. resizeEvent derives all the geometry from the width, so the parts have no layout of
 * their own.
 */
#include "numberwidget.h"

#include <QDebug>
#include <QLabel>
#include <QResizeEvent>

namespace {
const QString kUpPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Timer/ToggleUp.png");
const QString kDownPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Timer/ToggleDown.png");
const QColor kCardColor(38, 41, 47);
// Card height and font size follow the spinner's width.
constexpr double kCardHeightRatio = 1.8;
constexpr double kFontRatio = 0.8;
constexpr double kArrowWidthRatio = 0.5;
constexpr double kArrowHeightRatio = 0.66;
constexpr double kArrowLeftRatio = 0.25;
} // namespace

NumberWidget::NumberWidget(QWidget *parent)
    : CustomWidget(parent)
{
    m_card = new CustomWidget(this);
    m_card->setObjectName(QStringLiteral("card"));
    m_card->setBackgroundColor(kCardColor);

    m_label = new QLabel(m_card);
    m_label->setObjectName(QStringLiteral("number"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("QLabel {  color : white; }"));
    m_label->setText(QString::number(m_value));

    // Made after the card so that they lie over its edges.
    m_upButton = new CustomWidget(this);
    m_upButton->setObjectName(QStringLiteral("up"));
    m_upButton->setIconPath(kUpPicture);
    m_upButton->hide();
    m_downButton = new CustomWidget(this);
    m_downButton->setObjectName(QStringLiteral("down"));
    m_downButton->setIconPath(kDownPicture);
    m_downButton->hide();

    connect(m_upButton, &CustomWidget::clicked, this, &NumberWidget::timeUp);
    connect(m_downButton, &CustomWidget::clicked, this, &NumberWidget::timeDown);
}

// The value is taken as given, without a check against the maximum.
void NumberWidget::setValue(int value)
{
    m_value = value;
    m_label->setText(QString::number(m_value));
}

// The number shown is left alone; a value now above the maximum wraps to 0 at the next timeUp.
void NumberWidget::setMaximum(int maximum)
{
    m_maximum = maximum;
}

void NumberWidget::setButtonsVisible(bool visible)
{
    m_upButton->setVisible(visible);
    m_downButton->setVisible(visible);
}

QString NumberWidget::valueText() const
{
    return m_label->text();
}

// With a maximum of 9, a step from 9 shows 0. The label is written before the signals, so
// listeners read the new number, and timeChanged goes out ahead of valueChanged.
void NumberWidget::timeUp()
{
    ++m_value;
    const bool wrapped = m_value > m_maximum;
    if (wrapped)
        m_value = 0;
    m_label->setText(QString::number(m_value));
    if (wrapped)
        emit timeChanged();
    emit valueChanged();
}

// The mirror of timeUp: a step down from 0 shows the maximum, again with timeChanged first.
void NumberWidget::timeDown()
{
    --m_value;
    const bool wrapped = m_value < 0;
    if (wrapped)
        m_value = m_maximum;
    m_label->setText(QString::number(m_value));
    if (wrapped)
        emit timeChanged();
    emit valueChanged();
}

void NumberWidget::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    qDebug() << "WIDGET SIZE:" << event->size() << m_card->size();

    // At 100 by 240 the card is 180 high and starts at 30, centred; a widget lower than its card
    // cuts it equally at both ends.
    const int cardHeight = int(w * kCardHeightRatio);
    m_card->setGeometry(0, int((h - cardHeight) * 0.5), w, cardHeight);

    m_label->setGeometry(m_card->rect());
    QFont font = m_label->font();
    // A font's pixel size must be above 0, hence the lower limit for very narrow widgets.
    font.setPixelSize(qMax(1, int(w * kFontRatio)));
    font.setBold(true);
    m_label->setFont(font);

    // At a width of 100 the arrows are 50 by 33 and start at 25. With a height of 240 the upper
    // one ends at 33, so it covers the card's first 3 pixels.
    const int arrowWidth = int(w * kArrowWidthRatio);
    const int arrowHeight = int(arrowWidth * kArrowHeightRatio);
    const int arrowLeft = int(w * kArrowLeftRatio);
    m_upButton->setGeometry(arrowLeft, 0, arrowWidth, arrowHeight);
    m_downButton->setGeometry(arrowLeft, h - arrowHeight, arrowWidth, arrowHeight);
}

#include "moc_numberwidget.cpp"
