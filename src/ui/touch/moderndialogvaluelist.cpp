/*
 * Keeps a column of checkable rows, each tied to an integer value. A subclass adds its rows in its
 * constructor and then calls finishRows(), which sizes everything and follows later scale changes.
 * A tap runs through itemClicked(), which moves the check mark and then reports the value.
 */
#include "moderndialogvaluelist.h"

#include "core/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kBackground = QStringLiteral(":/icons/icons/modernMenu/Tools/SizeDialog.png");
const QColor kCheckedColor(2, 180, 254);
const QColor kHoverColor(2, 180, 254, 64);
constexpr int kRowHeight = 30;
constexpr int kMargin = 10;
// The side toward the bar, where the pointer would be, is twice as wide.
constexpr int kWideMargin = 20;
constexpr int kLabelPixelSize = 15;
} // namespace

ModernDialogValueList::ModernDialogValueList(ModernMenuPos position, int width, int currentValue,
                                             QWidget *parent)
    : CustomWidget(parent)
    , m_menuPosition(position)
    , m_width(width)
    , m_currentValue(currentValue)
{
    hide();
    setBackgroundImagePath(kBackground);
    setMinMaxWidth(m_width);
    setAnimationType(OPACITY);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kWideMargin);
    m_layout->setSpacing(0);
}

int ModernDialogValueList::rowWidth() const
{
    // Unscaled, with a margin on both sides: a width of 120 gives 100. updateScale() works out the
    // scaled width itself.
    return m_width - 2 * kMargin;
}

void ModernDialogValueList::addRow(int value, const QString &caption,
                                   const std::function<QWidget *(QWidget *row)> &makeSample)
{
    const int width = rowWidth();
    auto *row = new CustomWidget(this);
    row->setBackgroundColors(QColor(), kCheckedColor);
    row->setBackgroundColorHover(kHoverColor);
    row->setMinMaxDimensions(width, kRowHeight);
    // Summed without the scale, which updateScale() applies to the total.
    m_rowsHeight += kRowHeight;

    QWidget *sample = makeSample(row);
    // The sample and the label let the mouse through, so a tap anywhere on them reaches the row.
    sample->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *label = new QLabel(caption, row);
    QFont font = label->font();
    font.setPixelSize(kLabelPixelSize);
    label->setFont(font);
    label->setFixedSize(width / 2, kRowHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(sample, 0, Qt::AlignCenter);
    rowLayout->addWidget(label, 0, Qt::AlignCenter);

    connect(row, &CustomWidget::clicked, this, &ModernDialogValueList::itemClicked);
    // Values must differ between rows: a second row with the same value would take the first one's
    // place in the map.
    m_rowsByValue.insert(value, row);
    m_rowParts.insert(row, {sample, label});
    m_layout->addWidget(row);
}

// Belongs in the subclass constructor, after its last addRow(): updateScale() calls the pure
// virtual scaleSample(), which the base constructor could not reach.
void ModernDialogValueList::finishRows()
{
    setMinMaxHeight(m_rowsHeight + kWideMargin + 2 * kMargin);
    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ModernDialogValueList::updateScale);
}

// Works from the unscaled sizes each time, so rounding does not build up. A list 120 wide with
// seven rows becomes 180 by 360 at scale 1.5: 315 for the rows, 30 and 15 for the margins.
void ModernDialogValueList::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    const int m10 = int(kMargin * scale);
    const int m20 = int(kWideMargin * scale);
    const int rowHeight = int(kRowHeight * scale);
    onModernMenuPositionChanged();
    setMinMaxDimensions(int(m_width * scale), int(m_rowsHeight * scale + m20 + m10));
    const int width = int(m_width * scale - m20);
    for (auto it = m_rowsByValue.cbegin(); it != m_rowsByValue.cend(); ++it) {
        CustomWidget *row = it.value();
        row->setMinMaxDimensions(width, rowHeight);
        const QList<QWidget *> parts = m_rowParts.value(row);
        // The order of the parts is set in addRow(): sample first, label second.
        scaleSample(it.key(), parts.at(0), width, rowHeight);
        auto *label = static_cast<QLabel *>(parts.at(1));
        label->setFixedSize(int(width * 0.5), rowHeight);
        QFont font = label->font();
        font.setPixelSize(int(rowHeight * 0.5));
        label->setFont(font);
    }
}

void ModernDialogValueList::onModernMenuPositionChanged()
{
    const double scale = Settings::instance()->uiScale;
    const int m10 = int(kMargin * scale);
    const int m20 = int(kWideMargin * scale);
    // Only a bar at the top puts the wide margin above and flips the background; the other
    // positions share the upright form.
    const bool top = m_menuPosition == MP_TOP;
    setBackgroundFlipY(top);
    if (top)
        m_layout->setContentsMargins(m10, m20, m10, m10);
    else
        m_layout->setContentsMargins(m10, m10, m10, m20);
    update();
}

// A value without a row is still stored; then no row is checked.
void ModernDialogValueList::setCurrentValue(int value)
{
    if (CustomWidget *previous = row(m_currentValue))
        previous->setChecked(false);
    m_currentValue = value;
    if (CustomWidget *current = row(m_currentValue))
        current->setChecked(true);
}

void ModernDialogValueList::itemClicked()
{
    // sender() names the tapped row, so this slot works only when a row's signal calls it.
    const int value = m_rowsByValue.key(qobject_cast<CustomWidget *>(sender()), 0);
    // Stored before the signal, so a receiver that asks for the current value gets the new one.
    setCurrentValue(value);
    emit valueChosen(value);
}

#include "moc_moderndialogvaluelist.cpp"
