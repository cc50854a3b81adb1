#ifndef BENCHINPUTS_H
#define BENCHINPUTS_H

// Inputs shared by the benchmarks, so that their figures stay comparable: the same hand-like
// pointer path and the same 100-page lesson.
#include "model/bdocument.h"
#include "model/bpage.h"

#include <QDir>
#include <QImage>
#include <QPointF>
#include <QRandomGenerator>
#include <QSize>

#include <cmath>
#include <vector>

namespace BenchInputs {
const QSize kBoard(1920, 1080);
constexpr int kMoves = 2000;
constexpr int kLessonPages = 100;
constexpr int kStrokesPerPage = 50;
constexpr int kPointsPerStroke = 40;
const QSize kPicture(1920, 1080);

// A hand-like path: loops drifting across the board, a few pixels per move.
inline std::vector<QPointF> pointerMoves()
{
    std::vector<QPointF> points;
    points.reserve(kMoves);
    for (int i = 0; i < kMoves; ++i) {
        const double t = double(i) / kMoves;
        const double x = 100 + t * (kBoard.width() - 200) + 60 * std::cos(i * 0.05);
        const double y = kBoard.height() / 2.0
                         + (kBoard.height() / 2.0 - 120) * std::sin(t * 6.28318 * 2)
                         + 60 * std::sin(i * 0.05);
        points.emplace_back(x, y);
    }
    return points;
}

// A photo-like picture: smooth colour with fine grain, so that it compresses as photos do.
inline QImage lessonPicture(int seed)
{
    QImage image(kPicture, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(16));
            line[x] = qRgb((x / 8 + seed * 23 + grain) % 256, (y / 5 + grain) % 256,
                           ((x + y) / 12 + seed * 7) % 256);
        }
    }
    return image;
}

// Fills the document with the lesson: on every page a picture (saved as JPEG into the
// folder) and strokes of random small steps. Fewer pages give the lesson's first pages.
inline void fillLesson(BDocument *document, const QDir &pictures, int pageCount = kLessonPages)
{
    QRandomGenerator random(11);
    for (int i = 0; i < pageCount; ++i) {
        const QString file = pictures.filePath(QStringLiteral("picture%1.jpg").arg(i));
        lessonPicture(i).save(file, "JPEG", 85);
        BPage *page = i == 0 ? document->currentPage()
                             : document->addPage(QString(), QStringLiteral("Default"));
        page->addImage(QRectF(QPointF(0, 0), kPicture), file, QString(), false);
        for (int s = 0; s < kStrokesPerPage; ++s) {
            QVector<QPointF> points;
            QPointF point(random.bounded(kPicture.width()), random.bounded(kPicture.height()));
            for (int p = 0; p < kPointsPerStroke; ++p) {
                point += QPointF(random.bounded(9) - 4, random.bounded(9) - 4);
                points.append(point);
            }
            page->addPath(points);
        }
    }
}
} // namespace BenchInputs

#endif // BENCHINPUTS_H
