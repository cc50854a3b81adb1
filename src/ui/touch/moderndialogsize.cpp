#include "moderndialogsize.h"

#include "core/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kBackground = QStringLiteral(":/icons/icons/modernMenu/Tools/SizeDialog.png");
const QColor kCheckedColor(2, 180, 254);
const QColor kHoverColor(2, 180, 254, 64);
const int kWidths[] = {2, 3, 5, 7, 10, 15, 20};
constexpr int kWidth = 120;
constexpr int kRowHeight = 30;
constexpr int kMargin = 10;
// The side toward the bar, where the pointer would be, is twice as wide.
constexpr int kWideMargin = 20;
constexpr int kLabelPixelSize = 15;
} // namespace

ModernDialogSize::ModernDialogSize(ModernMenuPos position, QWidget *parent)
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
    for (int width : kWidths) {
        auto *row = new CustomWidget(this);
        row->setBackgroundColors(QColor(), kCheckedColor);
        row->setBackgroundColorHover(kHoverColor);
        row->setMinMaxDimensions(rowWidth, kRowHeight);
        m_rowsHeight += kRowHeight;

        auto *line = new CustomWidget(row);
        line->setBackgroundColor(Qt::black);
        line->setBackgroundRounded(true, width, false);
        line->setMinMaxDimensions(rowWidth / 2, kRowHeight);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto *label = new QLabel(QStringLiteral("%1pt").arg(width), row);
        QFont font = label->font();
        font.setPixelSize(kLabelPixelSize);
        label->setFont(font);
        label->setFixedSize(rowWidth / 2, kRowHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(line, 0, Qt::AlignCenter);
        rowLayout->addWidget(label, 0, Qt::AlignCenter);

        connect(row, &CustomWidget::clicked, this, &ModernDialogSize::itemClicked);
        m_rowsBySize.insert(width, row);
        m_rowParts.insert(row, {line, label});
        m_layout->addWidget(row);
    }

    setMinMaxHeight(m_rowsHeight + kWideMargin + 2 * kMargin);
    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ModernDialogSize::updateScale);
}

void ModernDialogSize::updateScale()
{
    const double scale = Settings::instance()->uiScale;
    const int m10 = int(kMargin * scale);
    const int m20 = int(kWideMargin * scale);
    const int rowHeight = int(kRowHeight * scale);
    onModernMenuPositionChanged();
    setMinMaxDimensions(int(kWidth * scale), int(m_rowsHeight * scale + m20 + m10));
    const int rowWidth = int(kWidth * scale - m20);
    for (auto it = m_rowsBySize.cbegin(); it != m_rowsBySize.cend(); ++it) {
        CustomWidget *row = it.value();
        row->setMinMaxDimensions(rowWidth, rowHeight);
        const QList<QWidget *> parts = m_rowParts.value(row);
        auto *line = static_cast<CustomWidget *>(parts.at(0));
        auto *label = static_cast<QLabel *>(parts.at(1));
        line->setMinMaxDimensions(int(rowWidth * 0.5), rowHeight);
        // The sample keeps the real thickness of its width.
        line->setBackgroundRounded(true, it.key(), false);
        label->setFixedSize(int(rowWidth * 0.5), rowHeight);
        QFont font = label->font();
        font.setPixelSize(int(rowHeight * 0.5));
        label->setFont(font);
    }
}

void ModernDialogSize::onModernMenuPositionChanged()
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

void ModernDialogSize::setCurrentSize(int size)
{
    if (CustomWidget *previous = row(m_currentSize))
        previous->setChecked(false);
    m_currentSize = size;
    if (CustomWidget *current = row(m_currentSize))
        current->setChecked(true);
}

void ModernDialogSize::itemClicked()
{
    const int size = m_rowsBySize.key(qobject_cast<CustomWidget *>(sender()), 0);
    setCurrentSize(size);
    emit sizeChanged(size);
}
