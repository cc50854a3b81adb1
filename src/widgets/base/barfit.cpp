#include "barfit.h"

#include "core/settings.h"

#include <QtMath>

namespace {
constexpr int kReadingPixelSize = 12;
} // namespace

int BarFit::scaled(int scale1Length)
{
    return qRound(scale1Length * Settings::instance()->uiScale);
}

int BarFit::readingPixelSize()
{
    return scaled(kReadingPixelSize);
}

int BarFit::fittingCount(int itemLength, int spacing, int room)
{
    if (itemLength <= 0 || room < itemLength)
        return 0;
    return 1 + (room - itemLength) / (itemLength + spacing);
}

int BarFit::overflowCount(int count, int itemLength, int spacing, int room)
{
    if (fittingCount(itemLength, spacing, room) >= count)
        return 0;
    const int kept = fittingCount(itemLength, spacing, room - itemLength - spacing);
    return count - qMax(0, kept);
}
