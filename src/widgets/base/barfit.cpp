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
    return readingPixelSize(Settings::instance()->uiScale);
}

int BarFit::readingPixelSize(double scale)
{
    return qRound(kReadingPixelSize * scale);
}
