#include "moderndialogtransparency.h"

#include "core/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kBackground = QStringLiteral(":/icons/icons/modernMenu/Tools/SizeDialog.png");
const QColor kCheckedColor(2, 180, 254);
const QColor kHoverColor(2, 180, 254, 64);
const int kPercentages[] = {0, 20, 40, 60, 80, 100};
constexpr int kWidth = 100;
constexpr int kRowHeight = 30;
constexpr int kMargin = 10;
// The side toward the bar, where the pointer would be, is twice as wide.
constexpr int kWideMargin = 20;
constexpr int kLabelPixelSize = 15;
constexpr int kSwatchBorder = 2;
} // namespace

ModernDialogTransparency::ModernDialogTransparency(ModernMenuPos position, QWidget *parent)
    : CustomWidget(parent)
    , m_menuPosition(position)
{
    hide();
    setBackgroundImagePath(kBackground);
    setMinMaxWidth(kWidth);
    setAnimationType(OPACITY);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kWideMargin);
    m_layout->setSpacing(0);

    const int rowWidth = kWidth - 2 * kMargin;
    for (int percentage : kPercentages) {
        const int alpha = int(percentage * 0.01 * 255);
        auto *row = new CustomWidget(this);
        row->setBackgroundColors(QColor(), kCheckedColor);
        row->setBackgroundColorHover(kHoverColor);
        row->setMinMaxDimensions(rowWidth, kRowHeight);
        m_rowsHeight += kRowHeight;

        auto *swatch = new CustomWidget(row);
        swatch->setBackgroundColor(QColor(0, 0, 0, alpha));
        swatch->setBackgroundEllipse(true);
        swatch->setBorder(true, QColor(Qt::gray), kSwatchBorder);
        swatch->setMinMaxDimensions(kRowHeight, kRowHeight);
        swatch->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto *label = new QLabel(QStringLiteral("%1%").arg(percentage), row);
        QFont font = label->font();
        font.setPixelSize(kLabelPixelSize);
        label->setFont(font);
        label->setFixedSize(rowWidth / 2, kRowHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(swatch, 0, Qt::AlignCenter);
        rowLayout->addWidget(label, 0, Qt::AlignCenter);

        connect(row, &CustomWidget::clicked, this, &ModernDialogTransparency::itemClicked);
        m_rowsByValue.insert(alpha, row);
        m_rowParts.insert(row, {swatch, label});
        m_layout->addWidget(row);
    }

    setMinMaxHeight(m_rowsHeight + kWideMargin + 2 * kMargin);
    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ModernDialogTransparency::updateScale);
}

void ModernDialogTransparency::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    const int m10 = int(kMargin * scale);
    const int m20 = int(kWideMargin * scale);
    const int rowHeight = int(kRowHeight * scale);
    onModernMenuPositionChanged();
    setMinMaxDimensions(int(kWidth * scale), int(m_rowsHeight * scale + m20 + m10));
    const int rowWidth = int(kWidth * scale - m20);
    for (CustomWidget *row : qAsConst(m_rowsByValue)) {
        row->setMinMaxDimensions(rowWidth, rowHeight);
        const QList<QWidget *> parts = m_rowParts.value(row);
        static_cast<CustomWidget *>(parts.at(0))->setMinMaxDimensions(rowHeight, rowHeight);
        auto *label = static_cast<QLabel *>(parts.at(1));
        label->setFixedSize(int(rowWidth * 0.5), rowHeight);
        QFont font = label->font();
        font.setPixelSize(int(rowHeight * 0.5));
        label->setFont(font);
    }
}

void ModernDialogTransparency::onModernMenuPositionChanged()
{
    const double scale = Settings::instance()->uiScale;
    const int m10 = int(kMargin * scale);
    const int m20 = int(kWideMargin * scale);
    const bool top = m_menuPosition == MP_TOP;
    setBackgroundFlipY(top);
    if (top)
        m_layout->setContentsMargins(m10, m20, m10, m10);
    else
        m_layout->setContentsMargins(m10, m10, m10, m20);
    update();
}

void ModernDialogTransparency::setCurrentValue(int transparency)
{
    if (CustomWidget *previous = row(m_currentValue))
        previous->setChecked(false);
    m_currentValue = transparency;
    if (CustomWidget *current = row(m_currentValue))
        current->setChecked(true);
}

void ModernDialogTransparency::itemClicked()
{
    const int value = m_rowsByValue.key(qobject_cast<CustomWidget *>(sender()), 0);
    setCurrentValue(value);
    emit transparencyChanged(value);
}
