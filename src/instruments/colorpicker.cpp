/*
 * Builds two centred rows of swatches, one of pen colours and one of line widths, and reports a
 * click as a colour index together with a width. A swatch's position is written into its object
 * name, and the click handlers read it back from there to find the table entry. Clicks and
 * select() both move the mark from the old swatch to the new one, but only clicks emit
 * penChanged(). Sizes are recomputed from the base constants whenever the settings ask for a new
 * scale.
 */
#include "colorpicker.h"

#include "core/settings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QColor kMarkColor(2, 180, 254);
const QColor kBackground(236, 240, 241);
constexpr int kColorMarkWidth = 3;
constexpr int kSizeMarkWidth = 2;
// The sizes from here on hold at scale 1; updateScale() multiplies them.
constexpr int kHeight = 110;
constexpr int kWidth = 594;
constexpr int kColorSide = 40;
constexpr int kSizeWidth = 60;
constexpr int kSizeHeight = 50;
// These prefixes are part of the lookup: the click handlers strip them from the object name and
// read the rest as a number counted from 1.
const QString kColorName = QStringLiteral("color");
const QString kSizeName = QStringLiteral("size");

// The order is a contract, as a position here is the colour index that penChanged() reports and
// plotColor() accepts. Moving an entry changes the colour behind an index held elsewhere.
const QList<QColor> &colorTable()
{
    static const QList<QColor> colours = {
            QColor(Qt::white),
            QColor(Qt::black),
            QColor(Qt::red),
            QColor(QStringLiteral("#003399")),
            QColor(QStringLiteral("#33cc33")),
            QColor(Qt::yellow),
            QColor(QStringLiteral("#9900ff")),
    };
    return colours;
}

CustomWidget *addRow(QVBoxLayout *column, QWidget *parent, const QString &name,
                     const QString &layoutName)
{
    auto *row = new CustomWidget(parent);
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(layoutName);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    // This stretch takes layout index 0, so the constructor inserts swatches from index 1. A
    // second stretch added after them keeps the row centred.
    layout->addStretch();
    column->addWidget(row);
    return row;
}
} // namespace

ColorPicker::ColorPicker(QWidget *parent)
    : CustomWidget(parent)
{
    setObjectName(QStringLiteral("ColorPicker"));
    setWindowTitle(tr("Form"));
    resize(kWidth, kHeight);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_widgetColors = addRow(column, this, QStringLiteral("widgetColors"),
                            QStringLiteral("horizontalLayout"));
    m_widgetSizes = addRow(column, this, QStringLiteral("widgetSizes"),
                           QStringLiteral("horizontalLayout_2"));

    // Must be filled before the size swatches are made, and its order gives them their numbers:
    // "size3" stands for the third entry, 4.
    m_widths = {1, 2, 4, 8, 10, 12, 16, 20};

    for (int i = 0; i < colorTable().size(); ++i) {
        auto *swatch = new CustomWidget(m_widgetColors);
        swatch->setObjectName(kColorName + QString::number(i + 1));
        swatch->setFixedSize(kColorSide, kColorSide);
        swatch->setBackgroundColor(colorTable().at(i));
        swatch->setBackgroundEllipse(true);
        static_cast<QHBoxLayout *>(m_widgetColors->layout())->insertWidget(i + 1, swatch);
        connect(swatch, &CustomWidget::clicked, this, &ColorPicker::colorClicked);
        m_colorSwatches.append(swatch);
    }
    for (int i = 0; i < m_widths.size(); ++i) {
        auto *swatch = new CustomWidget(m_widgetSizes);
        swatch->setObjectName(kSizeName + QString::number(i + 1));
        swatch->setFixedSize(kSizeWidth, kSizeHeight);
        swatch->setBackgroundColor(Qt::black);
        swatch->setBackgroundRounded(true, m_widths.at(i), false);
        static_cast<QHBoxLayout *>(m_widgetSizes->layout())->insertWidget(i + 1, swatch);
        connect(swatch, &CustomWidget::clicked, this, &ColorPicker::sizeClicked);
        m_sizeSwatches.append(swatch);
    }
    static_cast<QHBoxLayout *>(m_widgetColors->layout())->addStretch();
    static_cast<QHBoxLayout *>(m_widgetSizes->layout())->addStretch();

    setBackgroundColor(kBackground);
    m_widgetSizes->setBackgroundColor(Qt::white);
    m_colorButton = m_colorSwatches.value(1);
    m_sizeButton = m_sizeSwatches.value(1);
    m_colorIndex = 1;
    m_width = 4.0;
    // Runs after both lists are filled, because it resizes the swatches they hold.
    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &ColorPicker::updateScale);
}

QColor ColorPicker::plotColor(int index)
{
    return colorTable().value(index);
}

int ColorPicker::plotColorCount()
{
    return colorTable().size();
}

// Stores the index only; the mark stays where it is and no signal is sent. select() moves the mark
// as well.
void ColorPicker::setColorIndex(int index)
{
    m_colorIndex = index;
}

void ColorPicker::mark(CustomWidget *swatch, int borderWidth)
{
    // The pointer is null when a lookup went out of range, and then there is nothing to mark.
    if (swatch)
        swatch->setBorder(true, kMarkColor, borderWidth);
}

void ColorPicker::unmark(CustomWidget *swatch)
{
    if (swatch)
        swatch->setBorder(false, Qt::black, 2);
}

// Sets both choices from code without emitting penChanged(). A colour index or width without a
// swatch is still stored, but leaves its row unmarked.
void ColorPicker::select(int colorIndex, double width)
{
    m_colorIndex = colorIndex;
    m_width = width;
    unmark(m_colorButton);
    m_colorButton = m_colorSwatches.value(colorIndex);
    mark(m_colorButton, kColorMarkWidth);
    unmark(m_sizeButton);
    // The width is cut to a whole number for the search, so 4.0 finds index 2. An unlisted width
    // gives -1, for which value() returns null.
    m_sizeButton = m_sizeSwatches.value(m_widths.indexOf(int(width)));
    mark(m_sizeButton, kSizeMarkWidth);
}

void ColorPicker::colorClicked()
{
    auto *swatch = qobject_cast<CustomWidget *>(sender());
    if (!swatch)
        return;
    // The old mark goes first, so that clicking the marked swatch again leaves it marked.
    unmark(m_colorButton);
    m_colorButton = swatch;
    mark(swatch, kColorMarkWidth);
    // "color3" leaves 3, which is index 2, red.
    m_colorIndex = swatch->objectName().remove(kColorName).toInt() - 1;
    emit penChanged(m_colorIndex, m_width);
}

void ColorPicker::sizeClicked()
{
    auto *swatch = qobject_cast<CustomWidget *>(sender());
    if (!swatch)
        return;
    unmark(m_sizeButton);
    m_sizeButton = swatch;
    mark(swatch, kSizeMarkWidth);
    m_width = double(m_widths.value(swatch->objectName().remove(kSizeName).toInt() - 1));
    emit penChanged(m_colorIndex, m_width);
}

// Works from the base constants, not from the current sizes, so rounding does not build up over
// repeated changes. Fractions are dropped: at scale 1.25 the height 137.5 becomes 137.
void ColorPicker::updateScale()
{
    const double s = Settings::instance()->uiScale;
    setMinMaxHeight(int(kHeight * s));
    for (CustomWidget *swatch : qAsConst(m_colorSwatches))
        swatch->setFixedSize(int(kColorSide * s), int(kColorSide * s));
    for (CustomWidget *swatch : qAsConst(m_sizeSwatches))
        swatch->setFixedSize(int(kSizeWidth * s), int(kSizeHeight * s));
}

#include "moc_colorpicker.cpp"
