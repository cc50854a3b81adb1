/*
 * Paints a rounded, translucent notice with centred text, at a size that follows the interface
 * scale.
 */
#include "magnifierinfodialog.h"

#include "core/settings.h"

#include <QPainter>

namespace {
constexpr int kWidth = 280;
constexpr int kHeight = 80;
constexpr int kCornerRadius = 10;
constexpr int kTextPixels = 17;
constexpr int kBoldWeight = 75;
const QColor kFill(100, 100, 100, 200);
const QColor kOutline(100, 100, 100);
const QColor kTextColor(220, 220, 220);
} // namespace

MagnifierInfoDialog::MagnifierInfoDialog(QWidget *parent)
    : CustomWidget(parent)
{
    setAnimated(true);
    setAnimationType(CustomWidget::OPACITY);
    setAutoHide(true);
    setGeometry(0, 0, kWidth, kHeight);
}

QString MagnifierInfoDialog::noticeText()
{
    return tr("The area has been locked,\nclose the magnifier to unlock");
}

QSize MagnifierInfoDialog::scaledSize()
{
    const double s = Settings::instance()->uiScale;
    return QSize(int(kWidth * s), int(kHeight * s));
}

void MagnifierInfoDialog::paintEvent(QPaintEvent *)
{
    // The scale is read afresh on each paint and no signal is connected for it here, so the notice
    // corrects its own size before drawing.
    if (size() != scaledSize())
        resize(scaledSize());
    const double s = Settings::instance()->uiScale;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kFill);
    painter.setPen(kOutline);
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
    QFont font = painter.font();
    font.setWeight(kBoldWeight);
    // QFont rejects a pixel size of zero or less, so a tiny scale still gets 1.
    font.setPixelSize(qMax(1, int(kTextPixels * s)));
    painter.setFont(font);
    painter.setPen(kTextColor);
    // At scale 1 the 280 by 80 notice leaves a text box of 260 by 40 at (10, 20).
    painter.drawText(QRectF(10 * s, 20 * s, width() - 20 * s, height() - 40 * s), Qt::AlignCenter,
                     noticeText());
}

#include "moc_magnifierinfodialog.cpp"
