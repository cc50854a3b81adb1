/*
 * Lays out a strip of buttons, each tied to a tool value in m_buttons, and reports which one was
 * tapped. addButton puts a button into the next cell along the current direction. The two arrange
 * methods turn the grid, derive the sizes from the scale and remember the direction for buttons
 * added later. A tap runs through buttonClicked, which updates the marks and then emits
 * changeTypeRequest.
 */
#include "customtoolcheckerbutton.h"

#include "widgets/base/gridturn.h"

#include <QGridLayout>

namespace {
// The type pictures are dark: an unchecked circle is light so that they read on it.
const QColor kButtonColor(222, 226, 230);
const QColor kCheckedColor(2, 180, 254);
// The bar is 80 % as thick as the touch bar: 60 pixels across a row, 50 along a column.
constexpr int kRowBar = 60;
constexpr int kColumnBar = 50;
constexpr double kBarShare = 0.8;
constexpr double kButtonShare = 0.8;
constexpr double kSpacingShare = 0.1;
constexpr double kEndShare = 0.2;
constexpr double kEndsShare = 2 * kEndShare;
constexpr double kInitialMarginShare = 0.05;
} // namespace

CustomToolCheckerButton::CustomToolCheckerButton(QWidget *parent)
    : CustomWidget(parent)
{
    setBackgroundColor(Qt::white);
    setBackgroundRounded(true, -1, false);
    m_layout = new QGridLayout(this);
    const int margin = int(kInitialMarginShare * height());
    m_layout->setContentsMargins(margin, margin, margin, margin);
}

void CustomToolCheckerButton::addButton(ToolSelection::Tools tool, const QString &icon,
                                        const QString &name)
{
    auto *button = new CustomWidget(this);
    button->setToolTip(name);
    button->setBackgroundColors(kButtonColor, kCheckedColor);
    button->setBackgroundEllipse(true);
    button->setIconPath(icon);
    // Cells are filled from 0 without gaps, so the item count is the next free one.
    const int n = m_layout->count();
    if (m_horizontal)
        m_layout->addWidget(button, 0, n);
    else
        m_layout->addWidget(button, n, 0);
    m_buttons.insert(button, tool);
    connect(button, &CustomWidget::clicked, this, &CustomToolCheckerButton::buttonClicked);
}

CustomWidget *CustomToolCheckerButton::button(ToolSelection::Tools tool) const
{
    return m_buttons.key(tool, nullptr);
}

void CustomToolCheckerButton::buttonClicked()
{
    auto *source = qobject_cast<CustomWidget *>(sender());
    // The marks are set before the signal goes out, so a slot that calls checkedType() already
    // sees the new type.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.key()->setChecked(it.key() == source);
    emit changeTypeRequest(m_buttons.value(source, ToolSelection::T_NONE));
}

void CustomToolCheckerButton::setCheckedType(ToolSelection::Tools tool)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.key()->setChecked(it.value() == tool);
}

ToolSelection::Tools CustomToolCheckerButton::checkedType() const
{
    // The map is sorted by button address, not by place in the bar.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (it.key()->isChecked())
            return it.value();
    }
    return ToolSelection::T_NONE;
}

void CustomToolCheckerButton::sizeButtons(int side)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.key()->setMinMaxDimensions(side, side);
}

void CustomToolCheckerButton::arrangeHorizontally(const double &scale)
{
    m_horizontal = true;
    // The direction is kept even while the bar is empty, because addButton reads it to choose
    // between row and column.
    if (m_buttons.isEmpty())
        return;
    turnGridToRow(m_layout);
    const int n = m_buttons.size();
    const int h = int(scale * kRowBar * kBarShare);
    const int d = int(h * kButtonShare);
    const int e = int(h * kSpacingShare);
    // At scale 1, h is 48, d is 38 and e is 4, so three buttons need 3 * 38 + 2 * 4 + 19.2, cut to
    // 141 pixels.
    const int w = int(n * d + (n - 1) * e + h * kEndsShare);
    setMinMaxDimensions(w, h);
    m_layout->setSpacing(e);
    m_layout->setContentsMargins(int(h * kEndShare), e, int(h * kEndShare), e);
    sizeButtons(d);
    setBackgroundRounded(true, h, false);
    raiseButtons();
}

void CustomToolCheckerButton::arrangeVertically(const double &scale)
{
    m_horizontal = false;
    if (m_buttons.isEmpty())
        return;
    turnGridToColumn(m_layout);
    const int n = m_buttons.size();
    const int b = int(scale * kColumnBar * kBarShare);
    const int d = int(b * kButtonShare);
    const int e = int(b * kSpacingShare);
    // At scale 1, b is 40, d is 32 and e is 4, so three buttons need 96 + 8 + 16 = 120 pixels.
    const int h = int(n * d + (n - 1) * e + b * kEndsShare);
    setMinMaxDimensions(b, h);
    m_layout->setSpacing(e);
    m_layout->setContentsMargins(e, int(b * kEndShare), e, int(b * kEndShare));
    sizeButtons(d);
    setBackgroundRounded(true, b, true);
    raiseButtons();
}

void CustomToolCheckerButton::raiseButtons()
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.key()->raise();
}

#include "moc_customtoolcheckerbutton.cpp"
