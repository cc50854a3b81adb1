// Renders an SVG drawing into a square PNG of the given size, with Qt's own SVG renderer.
//   tavrin_iconrender <drawing.svg> <size> <picture.png>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Checks the arguments, then paints the drawing over a transparent square and saves it; exits with
// 2 for bad arguments, 1 for an unreadable drawing or failed write.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool sizeRead = false;
    // value() gives an empty string when the argument is missing, so sizeRead stays false instead
    // of an index running out of range.
    const int size = arguments.value(2).toInt(&sizeRead);
    if (arguments.size() != 4 || !sizeRead || size <= 0 || size > 4096) {
        std::fprintf(stderr, "usage: tavrin_iconrender <drawing.svg> <size> <picture.png>\n");
        return 2;
    }
    QSvgRenderer drawing(arguments.at(1));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "tavrin_iconrender: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing paints
    // nothing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!picture.save(arguments.at(3), "PNG")) {
        std::fprintf(stderr, "tavrin_iconrender: cannot write %s\n", qPrintable(arguments.at(3)));
        return 1;
    }
    return 0;
}
