#include "barfit.h"

#include "core/settings.h"

#include <QFont>
#include <QStringList>
#include <QTextLayout>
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

QString BarFit::wrapped(const QString &text, const QFont &font, int width)
{
    if (width <= 0)
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}
