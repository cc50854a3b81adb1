/*
 * Keeps a number in a line edit's text, which is the only store of the value. Button presses and
 * user edits both end in setValue, which bounds the number and writes it back as text. The range
 * and its validator are set together by setRange.
 */
#include "customspinbox.h"

#include "widgets/base/customwidget.h"

#include <QIntValidator>
#include <QResizeEvent>

namespace {
const QString kUpPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Table/ToggleUp.png");
const QString kDownPicture
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Table/ToggleDown.png");
// The buttons turn light blue while pressed.
const QColor kButtonColor(Qt::white);
const QColor kButtonPressedColor(2, 180, 254);
constexpr double kFontFactor = 0.7;
constexpr int kButtonMargin = 2;
} // namespace

CustomSpinBox::CustomSpinBox(QWidget *parent)
    : CustomLineEdit(parent)
{
    setMouseTracking(true);
    setRange(0, 99);
    setText(QStringLiteral("1"));
    m_step = 1;

    m_upButton = new CustomWidget(this);
    m_upButton->setIconPath(kUpPicture, QString(), Qt::IgnoreAspectRatio);
    m_upButton->setBackgroundColors(kButtonColor, kButtonPressedColor);
    m_downButton = new CustomWidget(this);
    m_downButton->setIconPath(kDownPicture, QString(), Qt::IgnoreAspectRatio);
    m_downButton->setBackgroundColors(kButtonColor, kButtonPressedColor);

    connect(m_upButton, &CustomWidget::clicked, this, &CustomSpinBox::valueUp);
    connect(m_downButton, &CustomWidget::clicked, this, &CustomSpinBox::valueDown);
    connect(this, &QLineEdit::textEdited, this, &CustomSpinBox::onTextEdited);
    // Both buttons share the cursor slots, so moving onto either one shows the arrow.
    for (CustomWidget *button : {m_upButton, m_downButton}) {
        connect(button, &CustomWidget::mouseEnter, this, &CustomSpinBox::buttonMouseEnter);
        connect(button, &CustomWidget::mouseLeft, this, &CustomSpinBox::buttonMouseLeave);
    }
}

int CustomSpinBox::value() const
{
    return text().toInt();
}

int CustomSpinBox::bounded(int value) const
{
    return qBound(m_minimum, value, m_maximum);
}

void CustomSpinBox::setValue(int value)
{
    // setText emits textChanged but not textEdited, so the correction made from onTextEdited()
    // doesn't call it again.
    setText(QString::number(bounded(value)));
}

void CustomSpinBox::setRange(int min, int max)
{
    // QLineEdit doesn't delete a validator that is replaced, so the old one goes here; deleting
    // null does nothing.
    delete validator();
    if (min >= max)
        max = min + 1;
    m_minimum = min;
    m_maximum = max;
    setValidator(new QIntValidator(min, max, this));
}

void CustomSpinBox::setStep(int step)
{
    m_step = step;
}

void CustomSpinBox::valueUp()
{
    setValue(value() + m_step);
}

void CustomSpinBox::valueDown()
{
    setValue(value() - m_step);
}

void CustomSpinBox::onTextEdited(const QString &text)
{
    // Text that is no number counts as 0 and is then bounded, so clearing the field in a range of
    // 5 to 99 shows 5.
    setValue(text.toInt());
}

void CustomSpinBox::buttonMouseEnter()
{
    // A child without a cursor of its own shows its parent's, so the field's cursor is changed.
    setCursor(Qt::ArrowCursor);
}

void CustomSpinBox::buttonMouseLeave()
{
    setCursor(Qt::IBeamCursor);
}

void CustomSpinBox::resizeEvent(QResizeEvent *event)
{
    CustomLineEdit::resizeEvent(event);
    QFont font = this->font();
    font.setPixelSize(int(height() * kFontFactor));
    setFont(font);

    // A height of 40 gives buttons 18 high and 27 wide, the upper at 2 and the lower at 21, which
    // leaves one pixel between them.
    const int buttonHeight = int((height() - 2 * kButtonMargin) * 0.5);
    const int buttonWidth = int(buttonHeight * 1.5);
    const int x = width() - buttonWidth - kButtonMargin;
    m_upButton->setFixedSize(buttonWidth, buttonHeight);
    m_upButton->move(x, kButtonMargin);
    m_downButton->setFixedSize(buttonWidth, buttonHeight);
    m_downButton->move(x, buttonHeight + kButtonMargin + 1);
}

#include "moc_customspinbox.cpp"
