#ifndef PROMETHEANIMPORT_SVGADAPTOR_H
#define PROMETHEANIMPORT_SVGADAPTOR_H

#include "adaptor.h"

class QIODevice;
class QXmlStreamWriter;

namespace PrometheanImport {

class ShapeItem;

// Writes each page of an unpacked flipchart as an SVG file ("page0.svg" …) into the base
// folder: background, pictures, texts rendered to pictures, shapes, lines, the grid, and the
// animations as attributes of their elements.
class SVGAdaptor : public Adaptor
{
public:
    // Lines or dots one grid may write; more come only from a damaged spacing.
    static constexpr double maximumGridElements = 100000;

    SVGAdaptor(const QString &rawFolder, const QString &baseFolder, FlipchartGraph *graph);
    ~SVGAdaptor() override;

    // The linecap, linejoin and dash array of a stroke.
    static void strokeProperties(qint16 penStyle, qint16 capStyle, qint16 joinStyle,
                                 int strokeWidth, QString &linecap, QString &linejoin,
                                 QString &dashArray);

private:
    bool writeHeader(const FlipchartPageRecord &page, QIODevice &device, QXmlStreamWriter &writer);
    void writeShape(const FlipchartPageRecord &page, const ShapeItem &shape,
                    QXmlStreamWriter &writer, bool withArrows);
    void writeArrows(QXmlStreamWriter &writer, const ShapeItem &shape, int halfWidth);
    void writeAnimation(const FlipchartPageRecord &page, const Item &item,
                        QXmlStreamWriter &writer);
    void writeGrid(const FlipchartPageRecord &page, QXmlStreamWriter &writer);
};

} // namespace PrometheanImport

#endif // PROMETHEANIMPORT_SVGADAPTOR_H
