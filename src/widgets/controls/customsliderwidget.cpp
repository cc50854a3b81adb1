/*
 * Keeps a value, the position of a button on a track and, in the text looks, a bar and a label in
 * step. A value set by code runs through setValue, which places the button from the value; a drag
 * runs the other way, reading the value from where the button already is. Both directions rest on
 * trackLength, which needs the button's current size, so a change of look, size, range or text
 * format first refits the button and the text parts and then sets the same value again. Signals
 * come from the handlers of user input and from the step slots, not from setValue.
 */
#include "customsliderwidget.h"

#include "widgets/base/barfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {
const QString kMagnifierTrack
        = QStringLiteral(":/icons/icons/modernMenu/Tools/MagnifierTool/MagnifierSlider.png");
const QString kNormalButton = QStringLiteral(":/icons/icons/modernMenu/SliderButton.png");
const QString kMagnifierButton
        = QStringLiteral(":/icons/icons/modernMenu/Tools/MagnifierTool/SliderButton.png");
const QString kEditMenuTrack
        = QStringLiteral(":/icons/icons/modernMenu/EditMenu/SliderBackground.png");
const QString kEditMenuButton
        = QStringLiteral(":/icons/icons/modernMenu/EditMenu/SliderButton.png");
const QString kNavigatorButton
        = QStringLiteral(":/icons/icons/PageDialog/PageNavigatorSliderButton.png");
const QString kTextTrack = QStringLiteral(":/icons/icons/modernMenu/SliderBg.png");

// The text looks keep the last fifth of their length for the value text, or what the widest
// value needs at the reading size.
constexpr double kTrackShare = 0.8;
constexpr double kTextShare = 0.2;
constexpr double kEditMenuButtonShare = 0.86;
constexpr double kThinButtonShare = 0.5;
constexpr double kValueBarShare = 0.38;
// The value text's pixel size as a share of the slider's height; the vertical look, being tall,
// uses the much smaller share below.
constexpr double kTextPixelShare = 0.4;
constexpr double kVerticalTextPixelShare = 0.08;
// The part of the range that one step covers when no step has been set.
constexpr double kAutomaticStepShare = 0.1;
constexpr int kValueTextPadding = 2;

const QColor kValueBarColor(153, 153, 153);
const QColor kNavigatorLine(102, 106, 115);
constexpr double kNavigatorLineShare = 0.1;
const QColor kTransparencyLeft(236, 236, 236);
const QColor kTransparencyRight(170, 170, 170);
const QColor kTransparencyOutline(205, 205, 205);
constexpr double kTransparencyBarShare = 0.25;
} // namespace

CustomSliderWidget::CustomSliderWidget(QWidget *parent, SliderStyle style)
    : CustomWidget(parent)
    , m_sliderButton(new CustomWidget(this))
    , m_style(style)
{
    m_sliderButton->setMovable(true, true, false, true);
    // The value and the look are set before the signals are connected, so this first placing of
    // the button doesn't reach the slots below.
    setValue(50);
    setStyle(style);
    connect(m_sliderButton, &CustomWidget::widgetMoved, this,
            &CustomSliderWidget::sliderButtonMoved);
    connect(this, &CustomWidget::clicked, this, &CustomSliderWidget::sliderWidgetClicked);
    connect(m_sliderButton, &CustomWidget::released, this,
            &CustomSliderWidget::sliderButtonReleased);
}

// Looks -----------------------------------------------------------------------------------

bool CustomSliderWidget::isTextStyle() const
{
    return m_style == SS_NORMAL_WITH_TEXT || m_style == SS_NORMAL_WITH_TEXT_VERTICAL;
}

QPixmap CustomSliderWidget::paintedTrack() const
{
    const int w = width();
    const int h = height();
    // A painter can't work on a pixmap without area, so an empty slider gets a null picture.
    if (w < 1 || h < 1)
        return QPixmap();
    QPixmap track(w, h);
    track.fill(Qt::transparent);
    QPainter painter(&track);
    if (m_style == SS_PAGE_NAVIGATOR) {
        const int penWidth = int(h * kNavigatorLineShare);
        painter.setPen(QPen(kNavigatorLine, penWidth));
        const int y = int(h * 0.5 - penWidth * 0.5);
        painter.drawLine(0, y, w, y);
    } else {
        // The bar takes a quarter of the height, centred: a height of 40 gives a bar of 10 that
        // starts at 15.
        const int barHeight = int(h * kTransparencyBarShare);
        const QRect bar(0, int((h - barHeight) * 0.5), w, barHeight);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        gradient.setColorAt(0, kTransparencyLeft);
        gradient.setColorAt(1, kTransparencyRight);
        painter.setPen(QPen(kTransparencyOutline, 1));
        painter.setBrush(gradient);
        painter.drawRect(bar);
    }
    return track;
}

// Can be called again at any time to change the look. The bar and the label are created on the
// first text look and afterwards only hidden or shown, so they must be tested for null elsewhere.
// The order matters: icon and drag direction, button size, text parts, and last the value, whose
// placing uses all of these.
void CustomSliderWidget::setStyle(SliderStyle style)
{
    m_style = style;
    // The vertical text look turns the background by 90 degrees; without this reset the next look
    // would keep that turn.
    backgroundRotation = 0;
    update();

    if (!isTextStyle()) {
        if (m_valueBar)
            m_valueBar->hide();
        if (m_valueLabel)
            m_valueLabel->hide();
    }

    QString buttonIcon = kNormalButton;
    switch (style) {
    case SS_NORMAL:
        setBackgroundImagePath(kMagnifierTrack, QString(), Qt::IgnoreAspectRatio);
        break;
    case SS_MAGNIFIER:
        setBackgroundImagePath(kMagnifierTrack, QString(), Qt::IgnoreAspectRatio);
        buttonIcon = kMagnifierButton;
        break;
    case SS_EDIT_MENU:
        setBackgroundImagePath(kEditMenuTrack, QString(), Qt::IgnoreAspectRatio);
        buttonIcon = kEditMenuButton;
        break;
    case SS_NORMAL_WITH_TEXT:
        setBackgroundImagePath(kTextTrack, QString(), Qt::IgnoreAspectRatio);
        break;
    case SS_NORMAL_WITH_TEXT_VERTICAL:
        setBackgroundImagePath(kTextTrack, QString(), Qt::IgnoreAspectRatio);
        backgroundRotation = 90;
        break;
    case SS_PAGE_NAVIGATOR:
    case SS_TRANSPARENCY:
        m_paintedTrack = paintedTrack();
        setBackgroundImage(m_paintedTrack, QPixmap(), Qt::IgnoreAspectRatio);
        buttonIcon = kNavigatorButton;
        break;
    }
    // resizeEvent takes a non-null picture as the sign of a painted look, so the looks with a
    // picture file must clear it.
    if (style != SS_PAGE_NAVIGATOR && style != SS_TRANSPARENCY)
        m_paintedTrack = QPixmap();
    m_sliderButton->setIconPath(buttonIcon, QString(), Qt::IgnoreAspectRatio);

    if (isVertical())
        m_sliderButton->setMovable(true, false, true, true);
    else
        m_sliderButton->setMovable(true, true, false, true);
    applyButtonGeometry();

    if (isTextStyle()) {
        if (!m_valueBar) {
            m_valueBar = new CustomWidget(this);
            m_valueBar->setBackgroundColor(kValueBarColor);
            // The bar lies over the track, and clicks on it must still reach the slider as track
            // clicks.
            m_valueBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_valueBar->show();
        if (!m_valueLabel) {
            m_valueLabel = new QLabel(this);
            m_valueLabel->setAlignment(Qt::AlignCenter);
        }
        m_valueLabel->show();
        applyTextGeometry();
        // The bar is created after the button and would otherwise cover the half of it that they
        // share.
        m_sliderButton->raise();
    }

    setValue(m_value);
}

// Fixed button size and drag limit for the current look and size.
void CustomSliderWidget::applyButtonGeometry()
{
    const int w = width();
    const int h = height();
    QSize button;
    switch (m_style) {
    case SS_NORMAL:
    case SS_MAGNIFIER:
        // The button is a square as high as the slider, so the travel left to it is the width less
        // the height.
        button = QSize(h, h);
        break;
    case SS_EDIT_MENU:
        button = QSize(int(kEditMenuButtonShare * h), int(kEditMenuButtonShare * h));
        break;
    case SS_PAGE_NAVIGATOR:
    case SS_TRANSPARENCY:
        // A button half as wide as it is high: a height of 30 gives 15 x 30.
        button = QSize(int(kThinButtonShare * h), h);
        break;
    case SS_NORMAL_WITH_TEXT:
        button = QSize(int(kTrackShare * h), int(kTrackShare * h));
        break;
    case SS_NORMAL_WITH_TEXT_VERTICAL:
        button = QSize(int(kTrackShare * w), int(kTrackShare * w));
        break;
    }
    // buttonSize() reads this fixed size back, while trackLength() uses the actual size, so both
    // are set together.
    m_sliderButton->setMinMaxSize(button);
    m_sliderButton->resize(button);

    // In the text looks the drag has to stop where the value text begins; in the others it may run
    // to the slider's edge. A plain slider 200 wide with a button of 20 stops at 180.
    if (m_style == SS_NORMAL_WITH_TEXT)
        m_sliderButton->setMovableMaxX(trackEnd() - button.width() + 1);
    else if (m_style == SS_NORMAL_WITH_TEXT_VERTICAL)
        m_sliderButton->setMovableMaxY(trackEnd() - button.height() + 1);
    else
        m_sliderButton->setMovableMaxX(w - button.width());
}

// Value bar thickness and value label place of the text looks.
void CustomSliderWidget::applyTextGeometry()
{
    // Does nothing until setStyle has created both text parts, so the callers needn't check the
    // look.
    if (!isTextStyle() || !m_valueBar || !m_valueLabel)
        return;
    const int w = width();
    const int h = height();
    // The font goes first because trackEnd() measures the text with the label's font.
    m_valueLabel->setFont(valueFont());
    const int end = trackEnd();
    if (isVertical()) {
        m_valueBar->setBackgroundRounded(true, int(w * kValueBarShare), true);
        m_valueLabel->setGeometry(0, end, w, h - end);
    } else {
        m_valueBar->setBackgroundRounded(true, int(h * kValueBarShare), false);
        m_valueLabel->setGeometry(end, 0, w - end, h);
    }
    m_valueBar->update();
}

// Gives the font used both for showing the value and for measuring its room, so the two agree.
// Until the label exists, the slider's own font stands in for it.
QFont CustomSliderWidget::valueFont() const
{
    QFont font = m_valueLabel ? m_valueLabel->font() : this->font();
    const int share = isVertical() ? int(height() * kVerticalTextPixelShare)
                                   : int(height() * kTextPixelShare);
    // The reading size is the lower limit, so a low slider doesn't shrink the text below it; a
    // height of 50 asks for 20 in the horizontal look and 4 in the vertical one.
    font.setPixelSize(qMax(BarFit::readingPixelSize(), share));
    return font;
}

int CustomSliderWidget::valueTextRoom() const
{
    const QFontMetrics metrics(valueFont());
    // Both ends are measured because the minimum can be the wider one, as with -100 to 50.
    const int widest = qMax(metrics.horizontalAdvance(textFor(m_minimum)),
                            metrics.horizontalAdvance(textFor(m_maximum)));
    return widest + 2 * kValueTextPadding;
}

// The text gets the larger of its fifth of the length and the room it needs. At a width of 200 the
// fifth is 40: a text needing 30 leaves the end at 160, one needing 55 moves it to 145.
int CustomSliderWidget::trackEnd() const
{
    if (isVertical()) {
        const int room = QFontMetrics(valueFont()).height() + 2 * kValueTextPadding;
        return height() - qMax(height() - int(height() * kTrackShare), room);
    }
    return width() - qMax(width() - int(width() * kTrackShare), valueTextRoom());
}

void CustomSliderWidget::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    // The painted track is stretched from the picture drawn at its design size, not from the
    // copy already stretched for the previous size.
    if (!m_paintedTrack.isNull())
        setBackgroundImage(m_paintedTrack, QPixmap(), Qt::IgnoreAspectRatio);
    // The button is resized first, since setValue() works out the position from the button's size.
    applyButtonGeometry();
    applyTextGeometry();
    setValue(m_value);
}

// Value -----------------------------------------------------------------------------------

double CustomSliderWidget::trackLength() const
{
    const QSize button = m_sliderButton->size();
    if (m_style == SS_NORMAL_WITH_TEXT)
        return trackEnd() - button.width();
    if (isVertical())
        return trackEnd() - button.height();
    return width() - button.width();
}

// The value a button offset along the track stands for, clamped into the range. An empty
// range or a track without length gives the minimum, so nothing divides by zero.
int CustomSliderWidget::valueAt(int position) const
{
    const float length = float(trackLength());
    if (m_maximum == m_minimum || length <= 0.0f)
        return m_minimum;
    // The fraction is cut off: on a length of 200 and a range of 0 to 100, position 99 gives 49. A
    // position before the start gives a value below the minimum, so both callers clamp the result.
    const int value = int(float(m_maximum - m_minimum) * (float(position) / length) + m_minimum);
    return value;
}

// Stores the value as given, without limiting it to the range, and emits nothing; callers that
// need a value within the range clamp it first.
void CustomSliderWidget::setValue(int value)
{
    m_value = value;
    const int w = width();
    const int h = height();
    const int bw = m_sliderButton->width();
    const int bh = m_sliderButton->height();

    // An empty range puts the button at the start of the track.
    double t = 0.0;
    if (m_maximum != m_minimum)
        t = double(value - m_minimum) / double(m_maximum - m_minimum) * trackLength();
    // A value above the maximum would carry the button out of the slider; its far edge stops at
    // the slider's edge.
    if (isVertical()) {
        if (bh + t > h)
            t = h - bh;
    } else if (bw + t > w) {
        t = w - bw;
    }

    switch (m_style) {
    case SS_NORMAL:
    case SS_MAGNIFIER:
    case SS_PAGE_NAVIGATOR:
    case SS_TRANSPARENCY:
        m_sliderButton->move(int(t), 0);
        break;
    case SS_EDIT_MENU:
    // These buttons are smaller than the slider is high, so they are centred across the track.
    case SS_NORMAL_WITH_TEXT:
        m_sliderButton->move(int(t), int((h - bh) * 0.5));
        break;
    case SS_NORMAL_WITH_TEXT_VERTICAL:
        m_sliderButton->move(int((w - bw) * 0.5), int(t));
        break;
    }

    // The bar ends at the button's centre, so it is updated after the button has moved.
    if (isTextStyle()) {
        updateValueBar();
        updateValueText();
    }
}

void CustomSliderWidget::updateValueBar()
{
    if (!m_valueBar)
        return;
    const QRect button = m_sliderButton->geometry();
    if (isVertical()) {
        const int centre = (button.top() + button.bottom()) / 2;
        m_valueBar->setGeometry(QRect(QPoint(0, 0), QPoint(width() - 1, centre - 1)));
    } else {
        // QRect's corners are inclusive: a button at 40 with a width of 20 has its right edge at
        // 59 and its centre at 49, so the bar covers 0 to 48.
        const int centre = (button.left() + button.right()) / 2;
        m_valueBar->setGeometry(QRect(QPoint(0, 0), QPoint(centre - 1, height() - 1)));
    }
}

void CustomSliderWidget::updateValueText()
{
    if (!m_valueLabel)
        return;
    const QString text = textFor(m_value);
    m_valueLabel->setText(text);
}

QString CustomSliderWidget::textFor(int value) const
{
    // Percentage wins over the multiplier when both are on. With a range of 0 to 200, the value 50
    // reads 25%.
    if (m_textPercentage) {
        // The value itself, not its distance from the minimum, is the share.
        const int range = m_maximum - m_minimum;
        const int percent = range == 0 ? 0 : int(float(value) / float(range) * 100.0f);
        return QString::number(percent) + QLatin1Char('%');
    }
    if (m_textMultiplierEnabled) {
        // Six significant digits drop trailing zeros, so the point is put back for whole results:
        // with a factor of 0.1, 15 reads 1.5 and 20 reads 2.0.
        QString text = QString::number(value * m_textMultiplier, 'g', 6);
        if (!text.contains(QLatin1Char('.')))
            text += QStringLiteral(".0");
        return text;
    }
    return QString::number(value);
}

QString CustomSliderWidget::valueText() const
{
    return isTextStyle() && m_valueLabel ? m_valueLabel->text() : QString();
}

void CustomSliderWidget::setRange(int min, int max)
{
    m_minimum = min;
    m_maximum = max;
    // The widest value may need another share of the length.
    applyButtonGeometry();
    applyTextGeometry();
    setValue(m_value);
}

void CustomSliderWidget::setStep(int step)
{
    m_step = step;
}

int CustomSliderWidget::getStep() const
{
    // A negative step, the initial state, means automatic: a tenth of the range, so 10 for 0 to
    // 100.
    return m_step >= 0 ? m_step : int((m_maximum - m_minimum) * kAutomaticStepShare);
}

void CustomSliderWidget::stepUp()
{
    setValue(std::min(m_maximum, m_value + getStep()));
    emit valueChanged(m_value);
}

void CustomSliderWidget::stepDown()
{
    const int next = std::max(m_minimum, m_value - getStep());
    // At the minimum there is nothing to change, so no signal goes out.
    if (next == m_value)
        return;
    setValue(next);
    emit valueChanged(m_value);
}

void CustomSliderWidget::setTextPercentage(bool percentage)
{
    m_textPercentage = percentage;
    // The widest value may need another share of the length.
    applyButtonGeometry();
    applyTextGeometry();
    setValue(m_value);
}

void CustomSliderWidget::setTextMultiplier(bool enabled, double factor)
{
    m_textMultiplierEnabled = enabled;
    m_textMultiplier = factor;
    // The widest value may need another share of the length.
    applyButtonGeometry();
    applyTextGeometry();
    setValue(m_value);
}

QSize CustomSliderWidget::buttonSize() const
{
    return m_sliderButton ? m_sliderButton->minMaxSize() : QSize(-1, -1);
}

// User input -------------------------------------------------------------------------------

void CustomSliderWidget::sliderButtonMoved()
{
    const QPoint button = m_sliderButton->pos();
    const int value = valueAt(isVertical() ? button.y() : button.x());
    // Neighbouring pixels can stand for the same value; such a move emits nothing.
    if (value == m_value)
        return;
    // The drag has already placed the button; only the value, bar and text follow it.
    m_value = std::clamp(value, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
    if (isTextStyle()) {
        updateValueBar();
        updateValueText();
    }
    emit valueChanged(m_value);
}

void CustomSliderWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Stored before the base class handles the event, so a click reported from there finds the new
    // position in sliderWidgetClicked().
    m_lastReleasePos = event->pos();
    CustomWidget::mouseReleaseEvent(event);
}

void CustomSliderWidget::sliderWidgetClicked()
{
    const QSize button = m_sliderButton->size();
    // Half the button is taken off so that its centre lands on the pointer: a release at 110 with
    // a button of 20 gives position 100.
    const int position = isVertical() ? int(m_lastReleasePos.y() - button.height() * 0.5)
                                      : int(m_lastReleasePos.x() - button.width() * 0.5);
    const int value = valueAt(position);
    if (value == m_value)
        return;
    // The ends are put in order first because std::clamp is undefined when the lower bound exceeds
    // the upper one.
    setValue(std::clamp(value, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum)));
    emit valueChanged(m_value);
    // A track click is a whole action in itself, so those who wait for the end of a drag are told
    // here too.
    emit sliderReleased();
}

void CustomSliderWidget::sliderButtonReleased()
{
    emit sliderReleased();
}

#include "moc_customsliderwidget.cpp"
