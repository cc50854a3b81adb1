/*
 * Draws a grid of colour cells, reports the one pressed and marks it with an animated frame. The
 * colour map and the cell size give the widget's size; a resize marks the cached picture stale,
 * and the next paint or selection rebuilds it. The same rebuild fills m_cellRects, which runs
 * parallel to m_colorMap row by row and column by column, and both the hit test and the search by
 * colour rely on that match. Marker moves go through one animation, whose steps write m_markerRect
 * and ask for a repaint. Colour maps come from a built-in table or a text file, with the table as
 * the fallback.
 */
#include "colorpaletewidget.h"

#include "core/settings.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QVariantAnimation>
#include <QtDebug>

#include <array>

namespace {
// Side of a cell at scale 1; updateScale multiplies it.
constexpr int kBaseCellSide = 31;
constexpr int kMarkerDuration = 200; // milliseconds
constexpr int kMarkerPenWidth = 4;

ColorPaleteWidget::ColorMap buildDefaultMap()
{
    static const int rgb[6][7][3] = {
            {{255, 255, 255},
             {230, 230, 230},
             {179, 179, 179},
             {128, 128, 128},
             {51, 51, 51},
             {0, 0, 0},
             {255, 10, 10}},
            {{204, 51, 153},
             {255, 0, 102},
             {255, 51, 153},
             {235, 153, 235},
             {130, 130, 130},
             {151, 151, 151},
             {255, 153, 255}},
            {{170, 102, 104},
             {53, 214, 0},
             {255, 204, 0},
             {204, 51, 0},
             {205, 102, 51},
             {220, 220, 220},
             {51, 111, 229}},
            {{51, 204, 51},
             {153, 204, 51},
             {153, 255, 0},
             {255, 153, 153},
             {255, 102, 102},
             {255, 102, 51},
             {153, 0, 0}},
            {{51, 204, 153},
             {51, 204, 102},
             {0, 204, 255},
             {51, 102, 153},
             {0, 0, 102},
             {0, 51, 153},
             {102, 0, 10}},
            {{51, 181, 229},
             {170, 102, 204},
             {153, 204, 0},
             {255, 187, 51},
             {255, 68, 68},
             {77, 77, 77},
             {187, 187, 187}},
    };
    ColorPaleteWidget::ColorMap map;
    for (const auto &row : rgb) {
        QList<QColor> colors;
        for (const auto &cell : row)
            colors.append(QColor(cell[0], cell[1], cell[2]));
        map.append(colors);
    }
    return map;
}

// Built once and only read afterwards; callers get copies.
const ColorPaleteWidget::ColorMap &defaultMap()
{
    static const ColorPaleteWidget::ColorMap map = buildDefaultMap();
    return map;
}

// The std::array elements let callers write each colour as a plain {red, green, blue} triple.
QVector<QColor> colorsFrom(const std::initializer_list<std::array<int, 3>> &values)
{
    QVector<QColor> colors;
    colors.reserve(int(values.size()));
    for (const auto &value : values)
        colors.append(QColor(value[0], value[1], value[2]));
    return colors;
}

// Compares the 8-bit channels, while QColor's own == also takes the colour model into account. A
// red made from HSV and one made from RGB can therefore count as equal here.
bool sameColor(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue()
           && a.alpha() == b.alpha();
}

// Read from Settings on each call, so a changed fill colour counts from the next comparison.
QColor noFillColor()
{
    return Settings::instance()->fillColor;
}
} // namespace

// The colour map must be loaded before applySize, which counts its rows and columns. The first
// applySize works with the default 31 pixel cells, then updateScale replaces them with cells for
// the current scale.
ColorPaleteWidget::ColorPaleteWidget(QWidget *parent)
    : QWidget(parent)
    , m_colorMap(loadColorList(QString()))
    , m_markerAnimation(new QVariantAnimation(this))
{
    m_markerAnimation->setDuration(kMarkerDuration);
    // OutBack runs slightly past the target and settles back, so the frame briefly overshoots the
    // cell.
    m_markerAnimation->setEasingCurve(QEasingCurve::OutBack);
    connect(m_markerAnimation, &QVariantAnimation::valueChanged, this,
            &ColorPaleteWidget::updateAnimation);
    applySize();
    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &ColorPaleteWidget::updateScale);
}

// The animation is a child of this widget, so Qt deletes it along with the widget.
ColorPaleteWidget::~ColorPaleteWidget() = default;

QSize ColorPaleteWidget::sizeHint() const
{
    return m_paletteSize;
}

QSize ColorPaleteWidget::minimumSizeHint() const
{
    return m_paletteSize;
}

ColorPaleteWidget::ColorMap ColorPaleteWidget::loadColorList(const QString &path)
{
    if (path.isEmpty())
        return defaultMap();

    QFile file(path);
    // Text mode turns Windows line ends into a plain newline, which is what the parser splits on.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("Unable to open file. Error: %1\nUsing defaults.")
                                        .arg(file.errorString());
        return defaultMap();
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    if (text.isEmpty()) {
        qWarning().noquote() << QStringLiteral(
                "Critical error, colour map is empty, using defaults.");
        return defaultMap();
    }
    // Parsing goes into a local map because a failure can leave rows read so far in it; those are
    // dropped in favour of the defaults.
    ColorMap map;
    if (!parseColorList(text, map)) {
        qWarning().noquote() << QStringLiteral("Critical error reading map, using defaults.");
        return defaultMap();
    }
    return map;
}

// Lines are rows, semicolons separate cells and commas separate components: "255,0,0;0,255,0"
// followed by a line "0,0,255" gives a row of two colours and a row of one. On failure, rows
// finished before the bad line stay in the caller's list.
bool ColorPaleteWidget::parseColorList(const QString &text, ColorMap &rows)
{
    static const char *const kComponentErrors[3] = {
            "Critical error, unable to convert red component.",
            "Critical error, unable to convert green component.",
            "Critical error, unable to convert blue component.",
    };
    // Blank lines vanish here, but a line holding just ";" still adds an empty row.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        QList<QColor> row;
        const QStringList cells = line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &cell : cells) {
            // Empty parts are dropped before the count, so "1,,2,3" still passes as three
            // components.
            const QStringList parts = cell.simplified().split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (parts.size() != 3) {
                qWarning().noquote() << QStringLiteral("Color dont contains 3 components!");
                // A wrong number of components costs just this cell, and later cells of the line
                // move one column left. A component that is no number ends the whole parse
                // instead.
                continue;
            }
            int rgb[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i) {
                bool ok = false;
                rgb[i] = parts.at(i).toInt(&ok, 10);
                if (!ok) {
                    qWarning().noquote() << kComponentErrors[i];
                    return false;
                }
            }
            // Out-of-range components give an invalid colour, which keeps its place in the row.
            QColor color;
            color.setRgb(rgb[0], rgb[1], rgb[2], 255);
            row.append(color);
        }
        rows.append(row);
    }
    return true;
}

QVector<QColor> ColorPaleteWidget::standardColors()
{
    return colorsFrom({{0, 0, 0},
                       {0, 0, 255},
                       {0, 255, 255},
                       {0, 255, 0},
                       {192, 0, 192},
                       {255, 0, 0},
                       {255, 255, 0},
                       {255, 255, 255},
                       {0, 0, 128},
                       {0, 128, 128},
                       {0, 128, 0},
                       {128, 0, 128},
                       {128, 0, 0},
                       {192, 192, 0},
                       {192, 192, 192},
                       {128, 128, 128}});
}

QVector<QColor> ColorPaleteWidget::themeColors()
{
    return colorsFrom({{255, 255, 255}, {0, 0, 0},       {255, 0, 0},     {0, 255, 0},
                       {0, 0, 255},     {204, 0, 204},   {51, 153, 102},  {0, 255, 255},
                       {255, 255, 179}, {255, 255, 0},   {179, 179, 0},   {51, 51, 0},
                       {255, 204, 204}, {255, 77, 77},   {204, 0, 0},     {77, 0, 0},
                       {242, 242, 242}, {216, 216, 216}, {110, 110, 110}, {66, 66, 66},
                       {224, 224, 209}, {153, 153, 102}, {107, 107, 71},  {46, 46, 31},
                       {230, 238, 255}, {51, 119, 255},  {0, 51, 153},    {0, 17, 51},
                       {204, 255, 204}, {102, 255, 102}, {0, 204, 0},     {0, 51, 0},
                       {255, 204, 128}, {255, 173, 34},  {255, 153, 0},   {102, 61, 0}});
}

QVector<QColor> ColorPaleteWidget::sessionSolidColors()
{
    // The same colours as the theme palette, so a page and the pens can match.
    return themeColors();
}

// Compares each cell with all the others, across rows too, and does not stop at the first match. A
// pair is met from both sides, so it is logged twice.
bool ColorPaleteWidget::checkDuplicates(const ColorMap &map)
{
    bool found = false;
    for (int row = 0; row < map.size(); ++row) {
        for (int column = 0; column < map.at(row).size(); ++column) {
            for (int otherRow = 0; otherRow < map.size(); ++otherRow) {
                for (int otherColumn = 0; otherColumn < map.at(otherRow).size(); ++otherColumn) {
                    if (row == otherRow && column == otherColumn)
                        continue;
                    if (!sameColor(map.at(row).at(column), map.at(otherRow).at(otherColumn)))
                        continue;
                    qDebug() << "Duplicate detected at:" << row << column << "for:" << otherRow
                             << otherColumn;
                    found = true;
                }
            }
        }
    }
    qDebug().noquote() << (found ? QStringLiteral("Detected duplicated colors.")
                                 : QStringLiteral("Not detected duplicated colors."));
    return found;
}

bool ColorPaleteWidget::checkDuplicates(const QVector<QColor> &colors)
{
    bool found = false;
    for (int i = 0; i < colors.size(); ++i) {
        for (int j = 0; j < colors.size(); ++j) {
            if (i != j && sameColor(colors.at(i), colors.at(j))) {
                // One index is enough in the message, since the partner is logged when the outer
                // loop reaches it.
                qDebug() << "Duplicate detected at:" << i;
                found = true;
            }
        }
    }
    qDebug().noquote() << (found ? QStringLiteral("Detected duplicated colors.")
                                 : QStringLiteral("Not detected duplicated colors."));
    return found;
}

// Brings mask, picture and cell rectangles up to date after a resize. The flag is set at
// construction, so the first call always does the work.
void ColorPaleteWidget::ensureCache()
{
    if (!m_cacheDirty)
        return;
    setRoundedMask(m_cornerRadius);
    renderCache();
    m_cacheDirty = false;
}

// Starts from the rectangle shown at this moment, so a press during a running move bends the frame
// to the new cell without a jump. With an empty marker the frame grows out of the top left corner.
void ColorPaleteWidget::animateMarkerTo(const QRect &target)
{
    m_markerAnimation->stop();
    m_markerAnimation->setStartValue(m_markerRect);
    m_markerAnimation->setEndValue(target);
    m_markerAnimation->start();
}

// Selects a colour from code: the frame glides to its cell, and no signal is sent. A colour
// without a cell clears the marker and leaves the "no fill" colour selected.
void ColorPaleteWidget::setSelectedColor(const QColor &color)
{
    // cellRect searches m_cellRects, which is empty until the first rebuild, so a selection made
    // before the first paint would find nothing.
    ensureCache();
    if (!color.isValid()) {
        qWarning().noquote() << QStringLiteral("Warn: Invalid color");
        m_markerRect = QRect(0, 0, 0, 0);
        m_selectedColor = noFillColor();
    }
    // The built-in map holds no invalid colour, so with it an invalid colour finds no cell and
    // ends in the branch below.
    const QRect target = cellRect(color);
    if (target.isEmpty()) {
        m_markerAnimation->stop();
        m_markerRect = QRect(0, 0, 0, 0);
        m_selectedColor = noFillColor();
        // Without a repaint the old frame would stay on screen.
        update();
        return;
    }
    m_selectedColor = color;
    animateMarkerTo(target);
}

// Puts the frame on a cell at once, without animation, and leaves the selected colour as it is. A
// colour that is not in the map hides the frame.
void ColorPaleteWidget::markColor(const QColor &color)
{
    if (m_cellRects.isEmpty())
        renderCache();
    // A running animation would overwrite the marker at its next step.
    m_markerAnimation->stop();
    m_markerRect = cellRect(color);
    update();
}

void ColorPaleteWidget::setMarkerEasingCurve(const QEasingCurve &curve)
{
    m_markerAnimation->setEasingCurve(curve);
}

// Holds until the next updateScale, which goes back to square cells of the scaled base size.
void ColorPaleteWidget::setCellSize(int width, int height)
{
    m_cellSize = QSize(width, height);
    applySize();
}

void ColorPaleteWidget::updateScale()
{
    // The fraction is cut off: 31 at scale 1.5 gives 46.
    const int side = int(kBaseCellSide * Settings::instance()->uiScale);
    m_cellSize = QSize(side, side);
    applySize();
}

// With the built-in map of 7 columns and 6 rows, 31 pixel cells and a spacing of 3, the width is 7
// * 34 + 6 = 244 and the height 6 * 34 + 10 = 214.
void ColorPaleteWidget::applySize()
{
    int columns = 0;
    // Rows may differ in length, so the widest one decides.
    for (const QList<QColor> &row : qAsConst(m_colorMap))
        columns = qMax(columns, row.size());
    const int rows = m_colorMap.size();
    m_paletteSize = QSize(columns * (m_cellSize.width() + m_spacing) + 2 * m_spacing,
                          rows * (m_cellSize.height() + m_spacing) + 2 * m_topMargin);
    // The limit has to change first: resize is clamped to the maximum size, so a growing palette
    // would otherwise stay at its old size.
    setMaximumSize(m_paletteSize);
    resize(m_paletteSize);
}

void ColorPaleteWidget::updateAnimation(const QVariant &value)
{
    m_markerRect = value.toRect();
    update();
}

// Margins and the gaps between cells belong to no rectangle, so a point there finds nothing. The
// same holds before the first rebuild, when there are no rectangles yet.
QPair<QColor, QRect> ColorPaleteWidget::cellAt(const QPoint &pos) const
{
    for (int row = 0; row < m_cellRects.size(); ++row) {
        const QList<QRect> &rects = m_cellRects.at(row);
        for (int column = 0; column < rects.size(); ++column) {
            if (!rects.at(column).contains(pos))
                continue;
            if (row < m_colorMap.size() && column < m_colorMap.at(row).size())
                return qMakePair(m_colorMap.at(row).at(column), rects.at(column));
        }
    }
    return qMakePair(QColor(), QRect());
}

// Uses QColor's exact comparison, alpha included: a half-transparent red does not find an opaque
// red cell. When a colour occurs twice, the first in row order wins.
QRect ColorPaleteWidget::cellRect(const QColor &color) const
{
    for (int row = 0; row < m_colorMap.size() && row < m_cellRects.size(); ++row) {
        const QList<QColor> &colors = m_colorMap.at(row);
        const QList<QRect> &rects = m_cellRects.at(row);
        for (int column = 0; column < colors.size() && column < rects.size(); ++column) {
            if (colors.at(column) == color)
                return rects.at(column);
        }
    }
    return QRect();
}

// Repaints the whole picture and records where each cell lies. It leaves m_cacheDirty alone, so a
// direct call does not spare the next ensureCache its rebuild.
void ColorPaleteWidget::renderCache()
{
    m_cache = QPixmap(size());
    m_cache.fill(m_extraColor);
    if (m_colorMap.isEmpty())
        return;

    QPainter painter(&m_cache);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rows are appended below, so without this the old rectangles would stay in front and the hit
    // test would use outdated positions.
    m_cellRects.clear();

    QRect cell(QPoint(0, 0), m_cellSize);
    for (int row = 0; row < m_colorMap.size(); ++row) {
        // Tops follow from the row before: with the default sizes they are 8, 42, 76 and so on,
        // and the left edges 5, 39, 73. Moving along a row changes just the x position, so
        // cell.top() still holds the row's top.
        if (row == 0)
            cell.moveTo(m_leftMargin, m_topMargin + m_spacing);
        else
            cell.moveTo(m_leftMargin, cell.top() + m_cellSize.height() + m_spacing);
        QList<QRect> rects;
        for (const QColor &color : m_colorMap.at(row)) {
            rects.append(cell);
            painter.setBrush(QBrush(color, Qt::SolidPattern));
            painter.drawRoundedRect(cell, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
            cell.translate(m_cellSize.width() + m_spacing, 0);
        }
        // Empty rows are recorded too; skipping them would shift the indexes against m_colorMap.
        m_cellRects.append(rects);
    }
}

void ColorPaleteWidget::setRoundedMask(int radius)
{
    setRoundedMask(radius, radius, radius, radius);
}

// Builds the widget's outline from a full rectangle. A radius of 5 takes a 5 by 5 corner square
// and removes what a circle of diameter 10 does not cover; a radius of 0 keeps that corner square.
// Outside the mask the widget neither paints nor receives the mouse.
void ColorPaleteWidget::setRoundedMask(int topLeft, int topRight, int bottomLeft, int bottomRight)
{
    const int w = width();
    const int h = height();
    QRegion region(0, 0, w, h);
    // Each corner loses the part of its square that lies outside the quarter circle.
    const auto cutCorner = [&region](const QRect &square, const QRect &circle) {
        region -= QRegion(square) - QRegion(circle, QRegion::Ellipse);
    };
    if (topLeft > 0)
        cutCorner(QRect(0, 0, topLeft, topLeft), QRect(0, 0, 2 * topLeft, 2 * topLeft));
    if (topRight > 0)
        cutCorner(QRect(w - topRight, 0, topRight, topRight),
                  QRect(w - 2 * topRight, 0, 2 * topRight, 2 * topRight));
    if (bottomLeft > 0)
        cutCorner(QRect(0, h - bottomLeft, bottomLeft, bottomLeft),
                  QRect(0, h - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft));
    if (bottomRight > 0)
        cutCorner(
                QRect(w - bottomRight, h - bottomRight, bottomRight, bottomRight),
                QRect(w - 2 * bottomRight, h - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight));
    setMask(region);
}

// A press on a cell moves the frame, stores the colour and then emits, so slots already read the
// new selectedColor(). A press between cells changes neither.
void ColorPaleteWidget::mousePressEvent(QMouseEvent *event)
{
    const QPair<QColor, QRect> cell = cellAt(event->pos());
    if (cell.second.isNull()) {
        qDebug().noquote() << QStringLiteral("Info: Mouse press, Unable to find color");
    } else {
        animateMarkerTo(cell.second);
        m_selectedColor = cell.first;
        // The comparison runs on the map's colour before the palette's alpha is applied. The "no
        // fill" colour keeps its own alpha and goes out with colorChanged alone; other colours
        // send noFillPressed first.
        if (m_selectedColor != noFillColor()) {
            m_selectedColor.setAlpha(m_alpha);
            emit noFillPressed();
        }
        emit colorChanged(m_selectedColor);
    }
    // The base class ignores the press, so it travels on to the parent widget.
    QWidget::mousePressEvent(event);
}

void ColorPaleteWidget::paintEvent(QPaintEvent *event)
{
    // A resize just marks the cache stale, so the rebuild happens here, once, however many resizes
    // came before.
    ensureCache();
    if (m_cache.isNull()) {
        qWarning().noquote() << QStringLiteral("null _cache!");
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_cache);
    if (m_markerRect.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the cell's edge, so the 4 pixel frame reaches about 2 pixels into the
    // 3 pixel gap.
    painter.setPen(QPen(Qt::red, kMarkerPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(m_markerRect, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
}

// The size actually given becomes the size hint. Cells are not stretched to it: they keep
// m_cellSize, and the area around them shows the extra colour.
void ColorPaleteWidget::resizeEvent(QResizeEvent *event)
{
    m_paletteSize = event->size();
    m_cacheDirty = true;
    QWidget::resizeEvent(event);
}

#include "moc_colorpaletewidget.cpp"
