#ifndef FLOWSHAPESRECOGNIZER_H
#define FLOWSHAPESRECOGNIZER_H

#include "shaperecognizer.h"

// The 15 templates of flow-chart symbols, by index: 0 falling line (top left to bottom
// right), 1 rising line, 2 process, 3 terminator, 4 connector, 5 manual loop, 6 manual input,
// 7 decision, 8 data, 9 delay, 10 preparation, 11 stored data, 12 document, 13 loop start,
// 14 loop end. A symbol is built with createFlowShape() in a rectangle the caller chooses.
class FlowShapesRecognizer : public ShapeRecognizer
{
public:
    enum Template {
        FallingLine = 0,
        RisingLine = 1,
        Process = 2,
        Terminator = 3,
        Connector = 4,
        ManualLoop = 5,
        ManualInput = 6,
        Decision = 7,
        Data = 8,
        Delay = 9,
        Preparation = 10,
        StoredData = 11,
        Document = 12,
        LoopStart = 13,
        LoopEnd = 14,
        TemplateCount = 15
    };

    explicit FlowShapesRecognizer(QObject *parent = nullptr);

    // The symbol of a flow index inside rect; null outside 0 to 14. Reads no state of the
    // recogniser.
    static BPath *createFlowShape(int index, const QRectF &rect);
    // Flat and thin boxes are the falling line without matching.
    int preClassify(const QPainterPath &stroke) override;
    QHash<int, QVector<QPoint>> pointTemplates(QSize size) const override;
    QHash<int, QImage> imageTemplates(QSize size) const override;

private:
    // The outline of a symbol template in the box; empty for the lines.
    static QPainterPath outline(int index, const QRectF &box);
};

#endif // FLOWSHAPESRECOGNIZER_H
