#!/bin/sh
# Renders the Tabler icons that the built-in theme names into the PNGs under modernMenu/
# and rewrites ../icons.qrc. Run once after changing the table below; the PNGs are committed.
#
#   TABLER=/path/to/@tabler/icons/icons assets/icons/render-icons.sh
#
# Icons are drawn in a dark grey (31,33,38) on transparent, so that the theme's
# "replace_icon_color" can recolour them. Qt's own SVG renderer draws them (ImageMagick's
# built-in one gets the arcs of the outlines wrong); it needs g++ and libqt5svg5-dev.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
tabler=${TABLER:-/tmp/npmfetch/tabler/icons}
colour='#1f2126'
size=96 # pixels
out="$here/modernMenu"
qrc="$here/../icons.qrc"

# PNG name          Tabler outline icon
table='
Home                home
Screenshare         screen-share
ScreenshareStop     screen-share-off
Save                device-floppy
OneTouch            hand-click
Select              pointer
Scroll              hand-move
Reset               refresh
Zoom                zoom
Pens                pencil
Multitool           tools
Shape               shape
Text                typography
Fill                bucket-droplet
Scratch             scribble
Eraser              eraser
Vote                chart-bar
Undo                arrow-back-up
Redo                arrow-forward-up
Copy                copy
Cut                 cut
Paste               clipboard
PageBack            chevron-left
PageNext            chevron-right
Locate              current-location
Page                file
AddPage             file-plus
MoveMenu            arrows-move
SplitscreenClose    layout-off
SplitscreenSettings adjustments-horizontal
ZoomOut             zoom-out
ZoomIn              zoom-in
PenHard             ballpen
PenDotted           line-dotted
PenHighlighter      highlight
PenPaintbrush       brush
PenChinese          writing-sign
PenLaser            focus-2
PenMagic            wand
PenTexture          texture
DrawShape           triangle-square-circle
Draw3d              cube-3d-sphere
DrawLine            line
ShapeRectangle      rectangle
ShapeCircle         circle
ShapeOval           oval
ShapeParallelogram  skew-x
ShapeTrapezoid      skew-y
ShapeRightAngle     angle
ShapeTriangle       triangle
ShapePentagram      pentagram
ShapePentagon       pentagon
ShapeHexagon        hexagon
ShapeRecognition    scan
Shape3dCube         cube
Shape3dCylinder     cylinder
Shape3dRoundTable   bowl
Shape3dCone         cone
Shape3dThreePyramid pyramid
Shape3dFourPyramid  hexagonal-pyramid
Shape3dSphere       sphere
Shape3dHemisphere   hemisphere
Shape3dDihedral     book
LineStraight        line
LineArrow           arrow-narrow-right
LineDotted          line-dashed
LineParallel        equal
LineWave            wave-sine
LineArc             vector-bezier-arc
LineSegment         ruler-measure
LineRubberBand      vector-spline
TextText            letter-t
TextHandwriting     signature
TextSpeech          microphone
TextSearch          search
ScratchArea         square-dashed
ScratchReveal       eye
EraserEraser        eraser
EraserSelection     lasso
EraserPage          file-x
'

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/render.cpp" <<'CPP'
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
// render <svg> <png> <size> <colour>
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int side = QByteArray(argv[3]).toInt();
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Edge pixels come back from premultiplied painting with rounded colours; give every
    // pixel the drawing colour exactly, so that a recolouring threshold catches them all.
    const QRgb ink = QColor(QString::fromLocal8Bit(argv[4])).rgb();
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qAlpha(line[x]) ? (ink & RGB_MASK) | (qAlpha(line[x]) << 24) : 0;
    }
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -o "$work/render" "$work/render.cpp" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)

{
    echo '<RCC>'
    echo '    <qresource prefix="/icons">'
} > "$work/icons.qrc"

echo "$table" | while read -r name icon; do
    [ -n "$name" ] || continue
    sed "s/currentColor/$colour/g" "$tabler/outline/$icon.svg" > "$work/$icon.svg"
    QT_QPA_PLATFORM=offscreen "$work/render" "$work/$icon.svg" "$out/$name.png" "$size" "$colour" 2>/dev/null
    echo "        <file alias=\"icons/modernMenu/$name.png\">icons/modernMenu/$name.png</file>" \
        >> "$work/icons.qrc"
done

{
    echo '    </qresource>'
    echo '</RCC>'
} >> "$work/icons.qrc"
cp "$work/icons.qrc" "$qrc"
