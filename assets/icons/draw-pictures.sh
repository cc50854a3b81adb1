#!/bin/sh
# Draws the project's own pictures that no icon set offers: the slider tracks and buttons,
# the caption plates of the tool-size rows, the magic-pen and texture pictures, and the
# geometry instruments' parts and the formula keys (captions in Source Sans Pro). Every
# picture is painted by the small Qt program below; run the script after changing it and
# commit the PNGs. Their resource entries are in ../assets.qrc (prefix "/icons").
#
#   assets/icons/draw-pictures.sh
#
# It needs g++, qtbase5-dev and ffmpeg.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/draw.cpp" <<'CPP'
#include <QDir>
#include <QFontDatabase>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <functional>

namespace {
QString root;
bool ok = true;

const QColor kAccent(2, 180, 254);
const QColor kTrack(221, 221, 221);
const QColor kTrackOutline(190, 190, 190);

void save(const QString &name, const QSize &size, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    const QString path = root + QLatin1Char('/') + name + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG"))
        ok = false;
}

// A bar with round ends across the picture's width.
void pill(QPainter &p, const QRectF &bar, const QBrush &fill, const QColor &outline)
{
    p.setPen(outline.isValid() ? QPen(outline, 1.5) : QPen(Qt::NoPen));
    p.setBrush(fill);
    const qreal radius = qMin(bar.width(), bar.height()) / 2;
    p.drawRoundedRect(bar, radius, radius);
}

void knob(QPainter &p, int side, const QColor &fill, const QColor &ring, qreal ringWidth)
{
    const qreal inset = ringWidth / 2 + 2;
    p.setPen(QPen(ring, ringWidth));
    p.setBrush(fill);
    p.drawEllipse(QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
}

void sliders()
{
    // The text sliders keep the last fifth of their width for the value text.
    save(QStringLiteral("modernMenu/SliderBg"), QSize(400, 40), [](QPainter &p) {
        pill(p, QRectF(2, 40 * 0.31, 316, 40 * 0.38), kTrack, kTrackOutline);
    });
    save(QStringLiteral("modernMenu/SliderButton"), QSize(64, 64),
         [](QPainter &p) { knob(p, 64, Qt::white, kAccent, 6); });
    save(QStringLiteral("modernMenu/Tools/MagnifierTool/MagnifierSlider"), QSize(400, 40),
         [](QPainter &p) { pill(p, QRectF(2, 16, 396, 8), QColor(102, 106, 115), QColor()); });
    save(QStringLiteral("modernMenu/Tools/MagnifierTool/SliderButton"), QSize(64, 64),
         [](QPainter &p) { knob(p, 64, kAccent, Qt::white, 6); });
    save(QStringLiteral("modernMenu/EditMenu/SliderBackground"), QSize(400, 40),
         [](QPainter &p) { pill(p, QRectF(2, 14, 396, 12), QColor(200, 200, 200), kTrackOutline); });
    save(QStringLiteral("modernMenu/EditMenu/SliderButton"), QSize(64, 64),
         [](QPainter &p) { knob(p, 64, Qt::white, QColor(120, 120, 120), 4); });
    save(QStringLiteral("PageDialog/PageNavigatorSliderButton"), QSize(32, 64), [](QPainter &p) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(4, 2, 24, 60), 8, 8);
    });
}

// Plates under the captions of the tool-size rows; the caption is drawn over them.
void captionPlates()
{
    const auto plate = [](const QSize &size, bool vertical, bool shaded) {
        return [size, vertical, shaded](QPainter &p) {
            const QRectF frame(1, 1, size.width() - 2, size.height() - 2);
            QLinearGradient gradient(frame.topLeft(),
                                     vertical ? frame.bottomLeft() : frame.topRight());
            gradient.setColorAt(0, QColor(246, 246, 246));
            gradient.setColorAt(1, shaded ? QColor(196, 196, 196) : QColor(232, 232, 232));
            p.setPen(QPen(QColor(205, 205, 205), 1.5));
            p.setBrush(gradient);
            const qreal radius = qMin(frame.width(), frame.height()) / 2;
            p.drawRoundedRect(frame, radius, radius);
        };
    };
    save(QStringLiteral("modernMenu/Tools/LineThickness"), QSize(272, 40),
         plate(QSize(272, 40), false, false));
    save(QStringLiteral("modernMenu/Tools/LineThicknessV"), QSize(40, 272),
         plate(QSize(40, 272), true, false));
    save(QStringLiteral("modernMenu/Tools/Transparency"), QSize(272, 40),
         plate(QSize(272, 40), false, true));
    save(QStringLiteral("modernMenu/Tools/TransparencyV"), QSize(40, 272),
         plate(QSize(40, 272), true, true));
}

// The magic pens paint with these pictures: bright, busy patterns that tile.
void magicPens()
{
    const int side = 64;
    const auto hueBands = [side](int bands, qreal angle) {
        return [side, bands, angle](QPainter &p) {
            p.translate(side / 2.0, side / 2.0);
            p.rotate(angle);
            p.translate(-side, -side);
            const qreal band = 2.0 * side / bands;
            for (int i = 0; i < bands; ++i)
                p.fillRect(QRectF(0, i * band, 2 * side, band + 0.5),
                           QColor::fromHsv(360 * i / bands % 360, 200, 255));
        };
    };
    const auto scattered = [side](const QColor &ground, int count, quint32 seed,
                                  const std::function<void(QPainter &, QPointF, qreal, int)> &mark) {
        return [=](QPainter &p) {
            p.fillRect(QRect(0, 0, side, side), ground);
            QRandomGenerator random(seed);
            for (int i = 0; i < count; ++i) {
                const QPointF at(random.bounded(side), random.bounded(side));
                mark(p, at, 4 + random.bounded(6), i);
            }
        };
    };
    const auto star = [](QPainter &p, QPointF at, qreal r, int i) {
        QPainterPath path;
        for (int k = 0; k < 10; ++k) {
            const qreal radius = k % 2 ? r * 0.45 : r;
            const qreal a = qDegreesToRadians(-90.0 + 36.0 * k);
            const QPointF point = at + QPointF(radius * qCos(a), radius * qSin(a));
            k ? path.lineTo(point) : path.moveTo(point);
        }
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(40 + 25 * (i % 3), 120 + 40 * (i % 3), 255));
        p.drawPath(path);
    };
    const auto heart = [](QPainter &p, QPointF at, qreal r, int i) {
        QPainterPath path(at + QPointF(0, r * 0.9));
        path.cubicTo(at + QPointF(-r * 1.4, -r * 0.2), at + QPointF(-r * 0.6, -r * 1.3), at);
        path.cubicTo(at + QPointF(r * 0.6, -r * 1.3), at + QPointF(r * 1.4, -r * 0.2),
                     at + QPointF(0, r * 0.9));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(255, 64, 129) : QColor(255, 140, 180));
        p.drawPath(path);
    };
    const auto dot = [](QPainter &p, QPointF at, qreal r, int i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(i * 47 % 360, 190, 250));
        p.drawEllipse(at, r * 0.8, r * 0.8);
    };
    const auto bubble = [](QPainter &p, QPointF at, qreal r, int) {
        QRadialGradient shine(at - QPointF(r * 0.3, r * 0.3), r);
        shine.setColorAt(0, QColor(255, 255, 255, 230));
        shine.setColorAt(1, QColor(120, 220, 255, 90));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.setBrush(shine);
        p.drawEllipse(at, r, r);
    };
    const auto confetti = [](QPainter &p, QPointF at, qreal r, int i) {
        p.save();
        p.translate(at);
        p.rotate(i * 37);
        p.fillRect(QRectF(-r * 0.7, -r * 0.25, r * 1.4, r * 0.5),
                   QColor::fromHsv(i * 71 % 360, 220, 245));
        p.restore();
    };
    const auto leaf = [](QPainter &p, QPointF at, qreal r, int i) {
        p.save();
        p.translate(at);
        p.rotate(i * 53);
        QPainterPath path(QPointF(-r, 0));
        path.quadTo(QPointF(0, -r * 0.8), QPointF(r, 0));
        path.quadTo(QPointF(0, r * 0.8), QPointF(-r, 0));
        p.setPen(QPen(QColor(30, 90, 30), 0.8));
        p.setBrush(QColor::fromHsv(90 + 10 * (i % 4), 200, 190 + 15 * (i % 4)));
        p.drawPath(path);
        p.restore();
    };
    const auto flower = [](QPainter &p, QPointF at, qreal r, int i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((300 + i * 29) % 360, 140, 255));
        for (int k = 0; k < 5; ++k) {
            const qreal a = qDegreesToRadians(72.0 * k);
            p.drawEllipse(at + QPointF(r * 0.6 * qCos(a), r * 0.6 * qSin(a)), r * 0.45, r * 0.45);
        }
        p.setBrush(QColor(255, 214, 0));
        p.drawEllipse(at, r * 0.35, r * 0.35);
    };
    const auto gradient = [side](const QColor &from, const QColor &to, bool vertical) {
        return [=](QPainter &p) {
            QLinearGradient g(0, 0, vertical ? 0 : side, vertical ? side : 0);
            g.setColorAt(0, from);
            g.setColorAt(0.5, to);
            g.setColorAt(1, from);
            p.fillRect(QRect(0, 0, side, side), g);
        };
    };
    const auto zigzag = [side](QPainter &p) {
        p.fillRect(QRect(0, 0, side, side), QColor(255, 245, 157));
        for (int row = 0; row < 4; ++row) {
            QPainterPath path(QPointF(0, row * 16 + 12));
            for (int x = 8; x <= side; x += 8)
                path.lineTo(x, row * 16 + ((x / 8) % 2 ? 4 : 12));
            p.setPen(QPen(QColor::fromHsv(row * 90, 220, 230), 3));
            p.drawPath(path);
        }
    };
    const auto waves = [side](QPainter &p) {
        p.fillRect(QRect(0, 0, side, side), QColor(13, 71, 161));
        for (int row = 0; row < 5; ++row) {
            QPainterPath path(QPointF(0, row * 13 + 6));
            for (int x = 0; x <= side; ++x)
                path.lineTo(x, row * 13 + 6 + 4 * qSin(x * M_PI / 16));
            p.setPen(QPen(QColor(100 + row * 30, 200, 255), 3));
            p.drawPath(path);
        }
    };

    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic0"), QSize(side, side), hueBands(8, 0));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic1"), QSize(side, side),
         scattered(QColor(26, 35, 126), 14, 1, star));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic2"), QSize(side, side),
         scattered(QColor(255, 228, 236), 12, 2, heart));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic3"), QSize(side, side),
         scattered(Qt::white, 22, 3, dot));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic4"), QSize(side, side), hueBands(12, 45));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic5"), QSize(side, side),
         scattered(QColor(120, 80, 0), 16, 5, star));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic6"), QSize(side, side),
         scattered(QColor(200, 230, 201), 14, 6, leaf));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic7"), QSize(side, side),
         scattered(QColor(232, 245, 233), 10, 7, flower));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic8"), QSize(side, side),
         scattered(QColor(0, 151, 167), 12, 8, bubble));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic9"), QSize(side, side),
         gradient(QColor(255, 235, 59), QColor(229, 57, 53), true));
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic10"), QSize(side, side), waves);
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic11"), QSize(side, side), zigzag);
    save(QStringLiteral("modernMenu/Tools/PenMagic/Magic12"), QSize(side, side),
         scattered(Qt::white, 30, 12, confetti));
}

// The texture pen paints with these surfaces; each tiles without a visible seam.
void textures()
{
    const int side = 64;
    const auto noise = [side](const QColor &base, int spread, quint32 seed) {
        return [=](QPainter &p) {
            QImage grain(side, side, QImage::Format_ARGB32);
            QRandomGenerator random(seed);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const int d = random.bounded(2 * spread + 1) - spread;
                    grain.setPixelColor(x, y,
                                        QColor(qBound(0, base.red() + d, 255),
                                               qBound(0, base.green() + d, 255),
                                               qBound(0, base.blue() + d, 255)));
                }
            p.drawImage(0, 0, grain);
        };
    };
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture0"), QSize(side, side),
         [side](QPainter &p) {
             // Wood: wavy rings in browns.
             for (int y = 0; y < side; ++y) {
                 const qreal ring = qSin(y * M_PI / 8 + qSin(y * M_PI / 32) * 2);
                 p.fillRect(QRect(0, y, side, 1),
                            QColor(150 + int(30 * ring), 100 + int(20 * ring), 50));
             }
         });
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture1"), QSize(side, side),
         [side](QPainter &p) {
             // Bricks with mortar lines.
             p.fillRect(QRect(0, 0, side, side), QColor(210, 205, 195));
             p.setPen(Qt::NoPen);
             for (int row = 0; row < 4; ++row) {
                 const int shift = row % 2 ? 16 : 0;
                 for (int col = -1; col < 3; ++col)
                     p.fillRect(QRect(col * 32 + shift + 1, row * 16 + 1, 30, 14),
                                QColor(178 + 8 * ((row + col) % 3), 70, 50));
             }
         });
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture2"), QSize(side, side),
         [side](QPainter &p) {
             // Canvas: a fine weave.
             p.fillRect(QRect(0, 0, side, side), QColor(235, 225, 200));
             for (int i = 0; i < side; i += 4) {
                 p.fillRect(QRect(i, 0, 2, side), QColor(220, 205, 170, 160));
                 p.fillRect(QRect(0, i, side, 2), QColor(205, 190, 150, 160));
             }
         });
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture3"), QSize(side, side),
         noise(QColor(240, 240, 235), 25, 3));
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture4"), QSize(side, side),
         [side](QPainter &p) {
             // Crayon: diagonal hatching.
             p.fillRect(QRect(0, 0, side, side), QColor(255, 250, 240));
             p.setPen(QPen(QColor(60, 90, 200, 170), 2));
             for (int i = -side; i < side; i += 6)
                 p.drawLine(i, side, i + side, 0);
         });
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture5"), QSize(side, side),
         [side](QPainter &p) {
             // Marble: soft grey veins on white.
             p.fillRect(QRect(0, 0, side, side), QColor(245, 245, 245));
             p.setPen(QPen(QColor(150, 150, 160, 150), 1.5));
             for (int v = 0; v < 3; ++v) {
                 QPainterPath vein(QPointF(0, 10 + 20 * v));
                 for (int x = 0; x <= side; x += 2)
                     vein.lineTo(x, 10 + 20 * v + 6 * qSin(x * M_PI / 32 + v));
                 p.drawPath(vein);
             }
         });
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture6"), QSize(side, side),
         [side](QPainter &p) {
             // Halftone dots.
             p.fillRect(QRect(0, 0, side, side), Qt::white);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 40, 40));
             for (int y = 0; y < side; y += 8)
                 for (int x = 0; x < side; x += 8)
                     p.drawEllipse(QPointF(x + 4, y + 4), 2.5, 2.5);
         });
    save(QStringLiteral("modernMenu/Tools/PenTextures/Texture7"), QSize(side, side),
         [side](QPainter &p) {
             // Grass: short strokes in greens.
             p.fillRect(QRect(0, 0, side, side), QColor(76, 140, 60));
             QRandomGenerator random(7);
             for (int i = 0; i < 90; ++i) {
                 const QPointF at(random.bounded(side), random.bounded(side));
                 p.setPen(QPen(QColor(90 + random.bounded(60), 170 + random.bounded(60), 70), 1.2));
                 p.drawLine(at, at + QPointF(random.bounded(5) - 2, -6));
             }
         });
}
// Faces, panels and grips of the tool windows, drawn at the size the windows show them.
void toolWindows()
{
    const QColor ink(38, 41, 47);
    const QString clockDir = QStringLiteral("SessionTools/PresentationTools/");
    // A white clock face with hour and minute marks.
    const auto face = [ink](int side) {
        return [ink, side](QPainter &p) {
            const QPointF centre(side / 2.0, side / 2.0);
            const qreal radius = side / 2.0 - 3;
            p.setPen(QPen(ink, side / 60.0));
            p.setBrush(Qt::white);
            p.drawEllipse(centre, radius, radius);
            for (int k = 0; k < 60; ++k) {
                const bool hour = k % 5 == 0;
                const qreal a = qDegreesToRadians(k * 6.0);
                const QPointF dir(qSin(a), -qCos(a));
                const qreal outer = radius * 0.92;
                const qreal inner = radius * (hour ? 0.78 : 0.86);
                p.setPen(QPen(ink, hour ? side / 60.0 : side / 200.0, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(centre + dir * inner, centre + dir * outer);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(centre, side / 40.0, side / 40.0);
        };
    };
    save(clockDir + QStringLiteral("ClockAnalogue/background"), QSize(240, 240), face(240));
    save(clockDir + QStringLiteral("TeachingClock/AnalogClock"), QSize(255, 255), face(255));
    // The teaching clock's hands: as tall as the face, pointing at 12, pivot at the centre.
    const auto hand = [ink](qreal reach, qreal width) {
        return [ink, reach, width](QPainter &p) {
            const qreal mid = 255 / 2.0;
            p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12, mid), QPointF(12, mid - reach));
        };
    };
    save(clockDir + QStringLiteral("TeachingClock/clockHourHand"), QSize(24, 255), hand(62, 9));
    save(clockDir + QStringLiteral("TeachingClock/clockMinHand"), QSize(24, 255), hand(95, 6));
    // The dark display of the digital face, the step plates and the read-aloud button.
    save(clockDir + QStringLiteral("TeachingClock/DigitalBg"), QSize(200, 84), [ink](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(1, 1, 198, 82), 10, 10);
    });
    save(clockDir + QStringLiteral("TeachingClock/CheckerBg"), QSize(90, 50), [](QPainter &p) {
        p.setPen(QPen(QColor(205, 205, 205), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1, 1, 88, 48), 8, 8);
    });
    save(clockDir + QStringLiteral("TeachingClock/ButtonBg"), QSize(175, 40), [ink](QPainter &p) {
        p.setPen(QPen(QColor(205, 205, 205), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1, 1, 173, 38), 19, 19);
        // A small speaker in the space the caption leaves on the right.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(140, 16), QPointF(144, 16), QPointF(150, 11),
                                 QPointF(150, 29), QPointF(144, 24), QPointF(140, 24)}));
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(146, 13, 10, 14), -60 * 16, 120 * 16);
        p.drawArc(QRectF(146, 9, 16, 22), -60 * 16, 120 * 16);
    });
    // The timer's colon between the digit cards.
    save(clockDir + QStringLiteral("Timer/Dots"), QSize(15, 135), [ink](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(7.5, 135 / 2.0 - 15), 4.5, 4.5);
        p.drawEllipse(QPointF(7.5, 135 / 2.0 + 15), 4.5, 4.5);
    });
    // The notebook: its sheet, the tool bar under it and the grip under the tool bar.
    const QString notebook = clockDir + QStringLiteral("BoardInBoard/");
    save(notebook + QStringLiteral("boardBg"), QSize(1728, 735),
         [](QPainter &p) { p.fillRect(QRect(0, 0, 1728, 735), Qt::white); });
    save(notebook + QStringLiteral("boardEdge"), QSize(1728, 52), [](QPainter &p) {
        p.fillRect(QRect(0, 0, 1728, 52), QColor(236, 240, 241));
        p.fillRect(QRect(0, 0, 1728, 2), QColor(205, 205, 205));
        p.fillRect(QRect(0, 50, 1728, 2), QColor(205, 205, 205));
    });
    save(notebook + QStringLiteral("boardHolt"), QSize(62, 77), [ink](QPainter &p) {
        QPainterPath tab;
        tab.moveTo(0, 0);
        tab.lineTo(62, 0);
        tab.lineTo(62, 60);
        tab.quadTo(62, 76, 46, 76);
        tab.lineTo(16, 76);
        tab.quadTo(0, 76, 0, 60);
        tab.closeSubpath();
        p.setPen(QPen(QColor(205, 205, 205), 1.5));
        p.setBrush(QColor(236, 240, 241));
        p.drawPath(tab);
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        for (int y : {30, 40, 50})
            p.drawLine(QPointF(19, y), QPointF(43, y));
    });
}

// The subjects page's tiles: the instruments without a fitting icon, drawn in the icons' grey
// with their strokes, at the top of a tall picture whose bottom the tile's caption takes;
// and the tile's card, plain and chosen.
void sessionTiles()
{
    const QString dir = QStringLiteral("SessionTools/Subjects/");
    const QSize size(160, 192);
    const QColor ink(31, 33, 38);
    const auto stroke = [ink](QPainter &p) {
        p.setPen(QPen(ink, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    const auto ticks = [ink](QPainter &p, const QPointF &centre, qreal radius, int from, int to,
                             int step) {
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
        for (int angle = from; angle <= to; angle += step) {
            const qreal a = qDegreesToRadians(qreal(angle));
            const QPointF direction(qCos(a), -qSin(a));
            p.drawLine(centre + direction * radius, centre + direction * (radius - 12));
        }
    };
    save(dir + QStringLiteral("45SetSquare"), size, [stroke](QPainter &p) {
        stroke(p);
        p.drawPolygon(QPolygonF({{28, 124}, {28, 20}, {132, 124}}));
        p.drawPolygon(QPolygonF({{50, 104}, {50, 70}, {84, 104}}));
    });
    save(dir + QStringLiteral("60SetSquare"), size, [stroke](QPainter &p) {
        stroke(p);
        p.drawPolygon(QPolygonF({{24, 124}, {136, 124}, {24, 59}}));
        p.drawPolygon(QPolygonF({{42, 110}, {84, 110}, {42, 86}}));
    });
    save(dir + QStringLiteral("Protractor"), size, [stroke, ticks](QPainter &p) {
        const QPointF centre(80, 116);
        stroke(p);
        QPainterPath outline(QPointF(20, 116));
        outline.arcTo(QRectF(20, 56, 120, 120), 180, -180);
        outline.closeSubpath();
        p.drawPath(outline);
        p.drawArc(QRectF(56, 92, 48, 48), 0, 180 * 16);
        ticks(p, centre, 56, 30, 150, 30);
    });
    save(dir + QStringLiteral("protractor_180_360"), size, [stroke, ticks, ink](QPainter &p) {
        const QPointF centre(80, 72);
        QColor shade = ink;
        shade.setAlpha(60);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPie(QRectF(24, 16, 112, 112), 0, 180 * 16);
        stroke(p);
        p.drawEllipse(centre, 56, 56);
        p.drawLine(QPointF(24, 72), QPointF(136, 72));
        ticks(p, centre, 56, 30, 330, 30);
    });
    save(dir + QStringLiteral("GeoProtractor"), size, [stroke, ticks](QPainter &p) {
        const QPointF centre(80, 116);
        stroke(p);
        p.drawPolygon(QPolygonF({{20, 116}, {140, 116}, {80, 56}}));
        p.drawArc(QRectF(50, 86, 60, 60), 0, 180 * 16);
        p.drawLine(centre, QPointF(80, 86));
        ticks(p, centre, 30, 45, 135, 45);
    });
    const auto card = [](const QColor &fill, const QColor &edge) {
        return [fill, edge](QPainter &p) {
            p.setPen(QPen(edge, 3));
            p.setBrush(fill);
            p.drawRoundedRect(QRectF(1.5, 1.5, 157, 189), 16, 16);
        };
    };
    save(dir + QStringLiteral("BgNotActive"), size, card(Qt::white, QColor(205, 205, 205)));
    save(dir + QStringLiteral("BgActive"), size, card(QColor(214, 240, 255), kAccent));
}
// The calculator's keys, normal and pressed: a rounded face with the key's sign in the
// project's font. Drawn at twice the size the window shows them; the wide "0" and the tall
// "=" are drawn at their own proportions.
void calculatorKeys()
{
    const QString dir = QStringLiteral("SessionTools/PresentationTools/Calculator/");
    const int fontId = QFontDatabase::addApplicationFont(
            root + QStringLiteral("/../fonts/SourceSansPro-Regular.ttf"));
    const QString family = QFontDatabase::applicationFontFamilies(fontId).value(0);
    if (family.isEmpty())
        ok = false;

    enum Kind { Digit, Operator, Function, Clearing, Equals };
    struct Key
    {
        const char *name;
        const char *pressed;
        QString sign;
        Kind kind;
        QSize size;
    };
    const QSize square(100, 100);
    QList<Key> keys;
    for (int d = 0; d <= 9; ++d) {
        keys.append({nullptr, nullptr, QString::number(d), Digit, d ? square : QSize(200, 100)});
    }
    keys += {
            {"Decimal", "DecimalA", QStringLiteral("."), Digit, square},
            {"Add", "AddA", QStringLiteral("+"), Operator, square},
            {"Neg", "NegA", QString(QChar(0x2212)), Operator, square},
            {"Star", "StarA", QString(QChar(0x00d7)), Operator, square},
            {"Slash", "SlashA", QString(QChar(0x00f7)), Operator, square},
            {"Equal", "EqualA", QStringLiteral("="), Equals, QSize(100, 200)},
            {"MC", "MCa", QStringLiteral("MC"), Function, square},
            {"MR", "MRa", QStringLiteral("MR"), Function, square},
            {"MS", "MSa", QStringLiteral("MS"), Function, square},
            {"MPlus", "MPlusA", QStringLiteral("M+"), Function, square},
            {"MNeg", "MNegA", QStringLiteral("M") + QChar(0x2212), Function, square},
            {"AddSubtract", "AddSubtractA", QString(QChar(0x00b1)), Function, square},
            {"Formula", "FormulaA", QString(QChar(0x221a)), Function, square},
            {"Percentage", "PercentageA", QStringLiteral("%"), Function, square},
            {"1X", "1Xa", QStringLiteral("1/x"), Function, square},
            {"Backspace", "BackspaceA", QString(QChar(0x2190)), Clearing, square},
            {"CE", "CEa", QStringLiteral("CE"), Clearing, square},
            {"Clear", "ClearA", QStringLiteral("C"), Clearing, square},
    };

    const auto face = [family](const QString &sign, Kind kind, const QSize &size, bool down) {
        return [=](QPainter &p) {
            const QRectF body(3, 3, size.width() - 6, size.height() - 6);
            QColor top(62, 66, 75);
            QColor bottom(48, 51, 59);
            QColor ink = Qt::white;
            switch (kind) {
            case Digit:
                break;
            case Operator:
                top = QColor(44, 47, 54);
                bottom = QColor(34, 36, 42);
                ink = kAccent;
                break;
            case Function:
                top = QColor(44, 47, 54);
                bottom = QColor(34, 36, 42);
                ink = QColor(205, 210, 218);
                break;
            case Clearing:
                top = QColor(44, 47, 54);
                bottom = QColor(34, 36, 42);
                ink = QColor(255, 167, 38);
                break;
            case Equals:
                top = kAccent;
                bottom = QColor(0, 150, 214);
                break;
            }
            if (down) {
                // Pressed: the accent face, or a deeper blue for the key that already wears it.
                top = kind == Equals ? QColor(0, 120, 180) : kAccent;
                bottom = kind == Equals ? QColor(0, 100, 155) : QColor(0, 150, 214);
                ink = Qt::white;
            }
            QLinearGradient shade(body.topLeft(), body.bottomLeft());
            shade.setColorAt(0, top);
            shade.setColorAt(1, bottom);
            p.setPen(QPen(down ? QColor(255, 255, 255, 150) : QColor(20, 21, 25), 2));
            p.setBrush(shade);
            p.drawRoundedRect(body, 14, 14);

            QFont font(family);
            // The operators' signs are small in the font: they get a larger size to match the
            // digits' weight.
            int pixels = sign.size() > 2 ? 34 : sign.size() > 1 ? 38 : 52;
            if (sign.size() == 1 && (kind == Operator || kind == Equals))
                pixels = 80;
            else if (sign == QLatin1String("."))
                pixels = 96;
            else if (sign.size() == 1 && kind != Digit)
                pixels = 62;
            font.setPixelSize(pixels);
            QPainterPath glyphs;
            glyphs.addText(0, 0, font, sign);
            // Centred on the glyphs' own outline, not on the font's line box.
            const QRectF bounds = glyphs.boundingRect();
            glyphs.translate(body.center() - bounds.center());
            p.setPen(QPen(ink, 1.2));
            p.setBrush(ink);
            p.drawPath(glyphs);
        };
    };
    for (const Key &key : qAsConst(keys)) {
        const QString name = key.name ? QString::fromLatin1(key.name) : key.sign;
        const QString pressed
                = key.pressed ? QString::fromLatin1(key.pressed) : key.sign + QLatin1Char('a');
        save(dir + name, key.size, face(key.sign, key.kind, key.size, false));
        save(dir + pressed, key.size, face(key.sign, key.kind, key.size, true));
    }
}

// The desk clock's hands, each in a picture as tall as the 240 px face with the pivot at its
// middle: drawn at (offset, 0) and turned about the face's centre, a hand stands from the
// centre towards 12 o'clock.
void deskClockHands()
{
    const QString dir = QStringLiteral("SessionTools/PresentationTools/ClockAnalogue/");
    const int side = 240;
    const qreal pivot = side / 2.0;
    const QColor ink(38, 41, 47);
    const auto hand = [=](int width, qreal reach, qreal tail, qreal base, qreal tip) {
        return [=](QPainter &p) {
            const qreal mid = width / 2.0;
            QPainterPath shape;
            shape.moveTo(mid - base / 2, pivot + tail);
            shape.lineTo(mid - tip / 2, pivot - reach);
            shape.lineTo(mid + tip / 2, pivot - reach);
            shape.lineTo(mid + base / 2, pivot + tail);
            shape.closeSubpath();
            p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(ink);
            p.drawPath(shape);
        };
    };
    save(dir + QStringLiteral("clockHourHand"), QSize(16, side), hand(16, 60, 14, 12, 7));
    save(dir + QStringLiteral("clockMinHand"), QSize(12, side), hand(12, 92, 18, 9, 4));
    save(dir + QStringLiteral("clockSecHand"), QSize(10, side), [=](QPainter &p) {
        const QColor red(220, 50, 47);
        const qreal mid = 5;
        p.setPen(QPen(red, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(mid, pivot + 24), QPointF(mid, pivot - 104));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(QPointF(mid, pivot + 20), 3.5, 3.5);
        // The cap over the pivot: the second hand is drawn last, so it covers the others' ends.
        p.drawEllipse(QPointF(mid, pivot), 4.5, 4.5);
    });
}
// The screen cover's own picture: an opaque sheet of calm colour with a faint diagonal weave,
// so that nothing of the screen beneath shows through and nothing on it draws the eye.
void screenCover()
{
    const QSize size(1600, 900);
    save(QStringLiteral("SessionTools/PresentationTools/ScreenWrap/screenWrap"), size,
         [size](QPainter &p) {
             QLinearGradient sheet(0, 0, 0, size.height());
             sheet.setColorAt(0, QColor(214, 226, 236));
             sheet.setColorAt(1, QColor(176, 196, 214));
             p.fillRect(QRect(QPoint(0, 0), size), sheet);
             p.setRenderHint(QPainter::Antialiasing, false);
             p.setPen(QPen(QColor(255, 255, 255, 38), 2));
             const int span = size.width() + size.height();
             for (int x = -size.height(); x < span; x += 24) {
                 p.drawLine(x, 0, x + size.height(), size.height());
                 p.drawLine(x + size.height(), 0, x, size.height());
             }
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(QPen(QColor(120, 146, 170), 6));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(3, 3, size.width() - 6, size.height() - 6));
         });
}

// The geometry instruments' control icons, handles, bubble and compass parts. The instruments
// measure their layout from these sizes, and the compass places its needle, hinge and pencil
// tip at the corners named below, so the sizes and those points must not move.
void instruments()
{
    const QString dir = QStringLiteral("Tools/Disciplines/");
    const QColor ink(38, 41, 47);
    const QColor blue(20, 126, 204);
    const auto disc = [](QPainter &p, const QSizeF &size, const QColor &top, const QColor &bottom) {
        const QRectF area(2, 2, size.width() - 4, size.height() - 4);
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setPen(QPen(Qt::white, 2.5));
        p.setBrush(fill);
        p.drawEllipse(area);
    };
    const auto glyphPen = [](QPainter &p, qreal width) {
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    const auto arrowHead = [](QPainter &p, const QPointF &tip, qreal degrees, qreal length) {
        const qreal a = qDegreesToRadians(degrees);
        const QPointF back(-qCos(a) * length, -qSin(a) * length);
        const QPointF side(-qSin(a) * length * 0.7, qCos(a) * length * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
    };
    const QColor blueTop(64, 170, 240);

    save(dir + QStringLiteral("close"), QSize(40, 40), [=](QPainter &p) {
        disc(p, QSizeF(40, 40), QColor(240, 98, 84), QColor(192, 57, 43));
        glyphPen(p, 3.5);
        p.drawLine(QPointF(14, 14), QPointF(26, 26));
        p.drawLine(QPointF(26, 14), QPointF(14, 26));
    });
    save(dir + QStringLiteral("resize"), QSize(50, 50), [=](QPainter &p) {
        disc(p, QSizeF(50, 50), blueTop, blue);
        glyphPen(p, 3.5);
        p.drawLine(QPointF(15, 25), QPointF(35, 25));
        arrowHead(p, QPointF(40, 25), 0, 8);
        arrowHead(p, QPointF(10, 25), 180, 8);
    });
    save(dir + QStringLiteral("rotate"), QSize(48, 48), [=](QPainter &p) {
        disc(p, QSizeF(48, 48), blueTop, blue);
        glyphPen(p, 3.5);
        p.drawArc(QRectF(13, 13, 22, 22), 120 * 16, 270 * 16);
        // The arrow sits at the arc's end (30 degrees), pointing on round the circle.
        const qreal end = qDegreesToRadians(30.0);
        const QPointF along(-qSin(end), -qCos(end));
        const QPointF tip = QPointF(24 + 11 * qCos(end), 24 - 11 * qSin(end)) + along * 4;
        arrowHead(p, tip, 240, 7);
    });
    save(dir + QStringLiteral("changeMode1"), QSize(40, 40), [=](QPainter &p) {
        // Arc mode: an open arc with its centre.
        disc(p, QSizeF(40, 40), blueTop, blue);
        glyphPen(p, 3);
        p.drawArc(QRectF(10, 10, 20, 20), 0, 250 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(20, 20), 2, 2);
    });
    save(dir + QStringLiteral("changeMode2"), QSize(40, 40), [=](QPainter &p) {
        // Pie mode: a filled sector.
        disc(p, QSizeF(40, 40), blueTop, blue);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawPie(QRectF(10, 10, 20, 20), 0, 250 * 16);
    });
    save(dir + QStringLiteral("ok"), QSize(44, 43), [=](QPainter &p) {
        disc(p, QSizeF(44, 43), QColor(88, 214, 141), QColor(30, 150, 80));
        glyphPen(p, 4);
        p.drawPolyline(QPolygonF({QPointF(13, 22), QPointF(19.5, 28.5), QPointF(31, 15)}));
    });
    // The protractor's arm handles: a ball with a ring, its centre at the picture's centre.
    const auto handle = [](const QSize &size, const QColor &light, const QColor &dark) {
        return [=](QPainter &p) {
            const QRectF area(2, 2, size.width() - 4, size.height() - 4);
            QRadialGradient ball(area.center() - QPointF(6, 6), area.width() * 0.7);
            ball.setColorAt(0, light);
            ball.setColorAt(1, dark);
            p.setPen(QPen(Qt::white, 3));
            p.setBrush(ball);
            p.drawEllipse(area);
            p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(area.adjusted(7, 7, -7, -7));
        };
    };
    save(dir + QStringLiteral("blueNode"), QSize(48, 49),
         handle(QSize(48, 49), QColor(93, 188, 252), QColor(21, 101, 192)));
    save(dir + QStringLiteral("blackNode"), QSize(48, 48),
         handle(QSize(48, 48), QColor(100, 104, 112), ink));
    save(dir + QStringLiteral("bigBubble"), QSize(82, 82), [](QPainter &p) {
        // A spirit-level bubble: a dark lens for the white readout, lit from the upper left.
        const QRectF area(2, 2, 78, 78);
        QRadialGradient lens(QPointF(30, 28), 60);
        lens.setColorAt(0, QColor(52, 140, 210, 235));
        lens.setColorAt(1, QColor(16, 62, 110, 235));
        p.setPen(QPen(QColor(230, 240, 250), 3));
        p.setBrush(lens);
        p.drawEllipse(area);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(area.adjusted(6, 6, -6, -6));
        QPainterPath shine;
        shine.moveTo(17, 34);
        shine.quadTo(20, 17, 38, 13);
        shine.quadTo(24, 21, 22, 36);
        shine.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawPath(shine);
    });

    const auto metal = [](const QPointF &from, const QPointF &to) {
        QLinearGradient steel(from, to);
        steel.setColorAt(0, QColor(226, 230, 234));
        steel.setColorAt(0.5, QColor(178, 185, 192));
        steel.setColorAt(1, QColor(120, 128, 136));
        return steel;
    };
    const QPen edge(QColor(70, 76, 84), 1.2);
    // Needle leg: the needle tip at the lower left corner (0, 30), the hinge at the lower right
    // corner (340, 30).
    save(dir + QStringLiteral("compassLeftLeg"), QSize(340, 30), [=](QPainter &p) {
        p.setPen(edge);
        p.setBrush(metal(QPointF(0, 14), QPointF(0, 30)));
        p.drawPolygon(QPolygonF({QPointF(40, 22), QPointF(60, 15), QPointF(330, 8),
                                 QPointF(339, 16), QPointF(339, 29), QPointF(60, 29),
                                 QPointF(40, 27)}));
        // The needle in its clamp.
        p.setBrush(QColor(90, 96, 104));
        p.drawRoundedRect(QRectF(34, 19, 14, 10), 2, 2);
        p.setPen(QPen(QColor(50, 54, 60), 1));
        p.setBrush(QColor(200, 204, 208));
        p.drawPolygon(QPolygonF({QPointF(0, 29.6), QPointF(36, 22), QPointF(36, 28)}));
    });
    // Pencil leg: the hinge at the lower left corner (0, 117), the pencil tip at the lower right
    // corner (340, 117). The compass paints the current pen colour on the pencil's band between
    // x 175 and 237 and y 16 and 62.
    save(dir + QStringLiteral("compassRightLeg"), QSize(340, 117), [=](QPainter &p) {
        p.setPen(edge);
        p.setBrush(metal(QPointF(0, 100), QPointF(0, 116)));
        p.drawPolygon(QPolygonF({QPointF(1, 102), QPointF(240, 94), QPointF(240, 112),
                                 QPointF(1, 116)}));
        // The pencil, tilted up from its tip, held by a clamp on the leg.
        p.save();
        p.translate(340, 117);
        p.rotate(30);
        QLinearGradient wood(QPointF(0, -9), QPointF(0, 9));
        wood.setColorAt(0, QColor(250, 214, 120));
        wood.setColorAt(1, QColor(214, 160, 60));
        p.setBrush(wood);
        p.drawPolygon(QPolygonF({QPointF(-2, 0), QPointF(-26, -9), QPointF(-190, -9),
                                 QPointF(-190, 9), QPointF(-26, 9)}));
        p.setBrush(QColor(60, 60, 64));
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-10, -3.5), QPointF(-10, 3.5)}));
        p.restore();
        p.setBrush(metal(QPointF(0, 70), QPointF(0, 108)));
        p.drawRoundedRect(QRectF(236, 64, 44, 44), 6, 6);
        p.setBrush(QColor(90, 96, 104));
        p.drawEllipse(QPointF(258, 86), 6, 6);
    });
    // The holder: a grip above the hinge, whose centre is at (22, 80).
    save(dir + QStringLiteral("compassHolder"), QSize(44, 108), [=](QPainter &p) {
        p.setPen(edge);
        p.setBrush(metal(QPointF(14, 0), QPointF(30, 0)));
        p.drawRoundedRect(QRectF(14, 1, 16, 66), 6, 6);
        p.setPen(QPen(QColor(110, 116, 124), 1));
        for (int y = 10; y <= 52; y += 6)
            p.drawLine(QPointF(16, y), QPointF(28, y));
        p.setPen(edge);
        QRadialGradient knob(QPointF(17, 74), 24);
        knob.setColorAt(0, QColor(236, 238, 240));
        knob.setColorAt(1, QColor(130, 138, 146));
        p.setBrush(knob);
        p.drawEllipse(QPointF(22, 80), 19, 19);
        p.setBrush(QColor(70, 76, 84));
        p.drawEllipse(QPointF(22, 80), 5, 5);
    });
    // The toggleable protractor's switch: off shows a half circle, on the whole circle.
    const auto toggle = [=](bool on) {
        return [=](QPainter &p) {
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(on ? blue : QColor(120, 126, 134));
            p.drawRoundedRect(QRectF(1, 1, 38, 38), 9, 9);
            p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            const QRectF circle(9, 9, 22, 22);
            if (on) {
                p.drawEllipse(circle);
            } else {
                p.drawArc(circle, 0, 180 * 16);
                p.drawLine(QPointF(9, 20), QPointF(31, 20));
            }
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(20, 20), QPointF(27, 14));
        };
    };
    save(dir + QStringLiteral("protract_toggle_off"), QSize(40, 40), toggle(false));
    save(dir + QStringLiteral("protract_toggle_on"), QSize(40, 40), toggle(true));
    // The plotter's eraser: the square it cuts, its top-left corner at the pointer.
    save(dir + QStringLiteral("FunctionPlot/eraser-cursor"), QSize(50, 50), [ink](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 190, 110));
        p.drawRect(QRectF(0, 0, 50, 50));
        p.setPen(QPen(ink, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.75, 0.75, 48.5, 48.5));
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(0, 0), QPointF(10, 0));
        p.drawLine(QPointF(0, 0), QPointF(0, 10));
    });
}

// Faces of the plotter's formula keys and its number pad: each in a plain and a pressed form.
void formulaKeys(const QString &fontFamily)
{
    const QString dir = QStringLiteral("Tools/Disciplines/GraphCalc/");
    const QColor ink(38, 41, 47);
    const QColor pressedFace(154, 225, 255);
    const auto face = [=](QPainter &p, const QSizeF &size, bool pressed) {
        const QRectF area(1.5, 1.5, size.width() - 3, size.height() - 3);
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, pressed ? pressedFace : Qt::white);
        fill.setColorAt(1, pressed ? pressedFace.darker(112) : QColor(232, 235, 238));
        p.setPen(QPen(pressed ? kAccent : QColor(190, 196, 202), 2));
        p.setBrush(fill);
        p.drawRoundedRect(area, 12, 12);
    };
    const auto text = [=](const QString &caption, qreal pixels, bool italic) {
        return [=](QPainter &p, const QSizeF &size) {
            QFont font(fontFamily);
            font.setPixelSize(int(pixels));
            font.setItalic(italic);
            p.setFont(font);
            p.setPen(ink);
            p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, caption);
        };
    };
    using Glyph = std::function<void(QPainter &, const QSizeF &)>;
    const auto key = [=](const QString &plain, const QString &pressed, const Glyph &glyph) {
        for (bool down : {false, true}) {
            save(dir + (down ? pressed : plain), QSize(70, 70), [=](QPainter &p) {
                face(p, QSizeF(70, 70), down);
                glyph(p, QSizeF(70, 70));
            });
        }
    };
    for (int digit = 0; digit <= 9; ++digit) {
        const QString name = QString::number(digit);
        key(name, name + QLatin1Char('a'), text(name, 34, false));
    }
    key(QStringLiteral("add"), QStringLiteral("AddA"), text(QStringLiteral("+"), 38, false));
    key(QStringLiteral("Dash"), QStringLiteral("DashA"), text(QString(QChar(0x2212)), 38, false));
    key(QStringLiteral("Star"), QStringLiteral("StarA"), text(QString(QChar(0x00d7)), 38, false));
    key(QStringLiteral("Slash"), QStringLiteral("SlashA"), text(QStringLiteral("/"), 34, false));
    key(QStringLiteral("Decimal"), QStringLiteral("DecimalA"), text(QStringLiteral("."), 44, false));
    key(QStringLiteral("LeftBracket"), QStringLiteral("LeftBracketA"),
        text(QStringLiteral("("), 36, false));
    key(QStringLiteral("RightBracket"), QStringLiteral("RightBracketA"),
        text(QStringLiteral(")"), 36, false));
    // The variable's key: an italic x, as it is written in maths.
    key(QStringLiteral("Multiply"), QStringLiteral("MultiplyA"), text(QStringLiteral("x"), 38, true));
    key(QStringLiteral("Pi"), QStringLiteral("PiA"), [=](QPainter &p, const QSizeF &) {
        // Drawn as strokes, so it does not depend on the font having the letter.
        p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(21, 26), QPointF(50, 26));
        p.drawLine(QPointF(29, 26), QPointF(27, 48));
        QPainterPath leg(QPointF(42, 26));
        leg.quadTo(QPointF(40, 46), QPointF(48, 47));
        p.drawPath(leg);
    });
    key(QStringLiteral("c"), QStringLiteral("Ca"), text(QStringLiteral("C"), 32, false));
    key(QStringLiteral("Backspace"), QStringLiteral("BackspaceA"), [=](QPainter &p, const QSizeF &) {
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({QPointF(16, 35), QPointF(27, 24), QPointF(54, 24),
                                 QPointF(54, 46), QPointF(27, 46)}));
        p.drawLine(QPointF(34, 30), QPointF(45, 40));
        p.drawLine(QPointF(45, 30), QPointF(34, 40));
    });
    // The page switch: off shows page 2, on (checked) page 1.
    for (bool on : {false, true}) {
        save(dir + (on ? QStringLiteral("ToggleOn") : QStringLiteral("ToggleOff")), QSize(80, 40),
             [=](QPainter &p) {
                 p.setPen(QPen(on ? kAccent.darker(115) : QColor(150, 156, 162), 1.5));
                 p.setBrush(on ? kAccent : QColor(200, 204, 208));
                 p.drawRoundedRect(QRectF(2, 4, 76, 32), 16, 16);
                 p.setPen(QPen(QColor(120, 126, 132), 1));
                 p.setBrush(Qt::white);
                 p.drawEllipse(QPointF(on ? 60 : 20, 20), 13, 13);
                 QFont font(fontFamily);
                 font.setPixelSize(14);
                 font.setItalic(true);
                 p.setFont(font);
                 p.setPen(on ? Qt::white : ink);
                 p.drawText(QRectF(on ? 6 : 36, 4, 38, 32), Qt::AlignCenter,
                            on ? QStringLiteral("f(x)") : QStringLiteral("y="));
             });
    }
    // The handwriting key, two keys wide: a pen writing a formula.
    save(dir + QStringLiteral("Formula"), QSize(145, 70), [=](QPainter &p) {
        face(p, QSizeF(145, 70), false);
        p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // "x² + 1" as handwriting strokes.
        QPainterPath x1(QPointF(18, 30));
        x1.quadTo(QPointF(26, 30), QPointF(34, 48));
        p.drawPath(x1);
        QPainterPath x2(QPointF(34, 30));
        x2.quadTo(QPointF(26, 36), QPointF(18, 48));
        p.drawPath(x2);
        QPainterPath two(QPointF(38, 22));
        two.quadTo(QPointF(44, 14), QPointF(48, 21));
        two.quadTo(QPointF(46, 26), QPointF(38, 31));
        two.lineTo(QPointF(49, 31));
        p.drawPath(two);
        p.drawLine(QPointF(56, 39), QPointF(70, 39));
        p.drawLine(QPointF(63, 32), QPointF(63, 46));
        p.drawLine(QPointF(78, 33), QPointF(83, 29));
        p.drawLine(QPointF(83, 29), QPointF(83, 48));
        // The pen.
        p.save();
        p.translate(104, 52);
        p.rotate(-50);
        p.setPen(QPen(ink, 1.5));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(8, -5, 34, 10), 3, 3);
        p.setBrush(QColor(250, 214, 120));
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(8, -5), QPointF(8, 5)}));
        p.restore();
    });
}

// The OCR window's busy animation: twelve dots on a ring, the bright one walking round with a
// fading tail. The frames become imageOcr/busy_64.gif through ffmpeg below.
void busyFrames()
{
    constexpr int kFrames = 12;
    for (int frame = 0; frame < kFrames; ++frame) {
        save(QStringLiteral("imageOcr/.busy-frames/frame%1").arg(frame, 2, 10, QLatin1Char('0')),
             QSize(64, 64), [frame](QPainter &p) {
                 p.setPen(Qt::NoPen);
                 for (int dot = 0; dot < kFrames; ++dot) {
                     const int age = (frame - dot + kFrames) % kFrames;
                     // Opaque shades towards a pale grey: GIF has no partial transparency.
                     const qreal fade = age < 6 ? age / 6.0 : 1.0;
                     const QColor pale(208, 214, 218);
                     p.setBrush(QColor::fromRgbF(
                             kAccent.redF() + (pale.redF() - kAccent.redF()) * fade,
                             kAccent.greenF() + (pale.greenF() - kAccent.greenF()) * fade,
                             kAccent.blueF() + (pale.blueF() - kAccent.blueF()) * fade));
                     const qreal angle = qDegreesToRadians(dot * 360.0 / kFrames - 90);
                     const qreal radius = age == 0 ? 6.0 : 4.5;
                     p.drawEllipse(QPointF(32 + 22 * qCos(angle), 32 + 22 * qSin(angle)), radius,
                                   radius);
                 }
             });
    }
}
} // namespace

// draw <folder>
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    root = QString::fromLocal8Bit(argv[1]);
    sliders();
    captionPlates();
    magicPens();
    textures();
    toolWindows();
    sessionTiles();
    calculatorKeys();
    deskClockHands();
    screenCover();
    instruments();
    busyFrames();
    const int font = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
    formulaKeys(QFontDatabase::applicationFontFamilies(font).value(0));
    return ok ? 0 : 1;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -o "$work/draw" "$work/draw.cpp" $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/draw" "$here" "$here/../fonts/SourceSansPro-Regular.ttf"
# GIF has one transparent colour: the palette keeps one for the ring's background.
frames="$here/imageOcr/.busy-frames"
ffmpeg -loglevel error -y -framerate 12 -i "$frames/frame%02d.png" -filter_complex \
    "[0:v]split[a][b];[a]palettegen=reserve_transparent=1[p];[b][p]paletteuse=alpha_threshold=128" \
    -loop 0 "$here/imageOcr/busy_64.gif"
rm -rf "$frames"
