#ifndef FUNCTIONPLOTGRAPHICSVIEW_H
#define FUNCTIONPLOTGRAPHICSVIEW_H

#include <QColor>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>

#include "functionplotgrid.h"

#include <memory>

class FunctionPlotData;
class FunctionPlotGrid;
class FunctionPlotPath;
class FormulaEngine;

// The drawing surface of the function plotter. The scene's origin stays at the view's
// centre, one scene unit is one pixel; formulas are sampled into curves, the arrow tool pans
// and the pen, marker and eraser work on freehand strokes that stay fixed to the axes.
class FunctionPlotGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    enum Tool { Arrow = 0, Pen = 1, Marker = 2, Eraser = 3 };

    explicit FunctionPlotGraphicsView(QWidget *parent = nullptr);
    ~FunctionPlotGraphicsView() override;

    // The engine of this view's formulas, made when the first formula is plotted; null, with
    // engineError() telling why, when the formula plugin cannot be loaded.
    FormulaEngine *formulaEngine();
    QString engineError() const { return m_engineError; }
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    double plotScale() const { return m_scale; }
    FunctionPlotGrid *grid() const { return m_grid.data(); }
    QVector<FunctionPlotData *> plots() const { return m_plots; }
    QVector<FunctionPlotPath *> strokes() const;
    QRectF eraserRect() const { return m_eraserRect; }
    // The formula text of the last plotCreationError().
    QString refusedFormula() const { return m_refusedFormula; }

    // What the window chose: the tool, the colour of new curves, pen and marker colours
    // and the width the pen and the marker share.
    void setTool(int tool) { m_tool = tool; }
    int tool() const { return m_tool; }
    QColor curveColor() const { return m_curveColor; }
    void setCurveColor(const QColor &colour) { m_curveColor = colour; }
    void setStrokeColors(const QColor &pen, const QColor &marker);
    void setStrokeWidth(double width) { m_strokeWidth = width; }

    void setScale(double scale);
    void addGrid();
    void clear();
    void eraseAt();

    // The pieces of a polyline path (scene coordinates) that lie outside the rectangle;
    // cut tells whether the rectangle touched it.
    static QVector<QPainterPath> cutPath(const QPainterPath &path, const QRectF &rect, bool *cut);

public slots:
    // Adds the formula's curve, or emits plotCreationError() and adds nothing when its script
    // is refused, does not evaluate or raises an exception while the curve is sampled.
    void createPlot(const QString &func);
    // Samples the curve anew; a sample that raises an exception ends it and marks the record.
    void recalcPlot(FunctionPlotData *plot);
    void moveCenterPoint(const QPointF &delta);

signals:
    void plotCreationError();
    // Any press on the surface; the window hides its colour picker.
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTransform panTransform() const;
    void addStroke(FunctionPlotPath *stroke);

    std::unique_ptr<FormulaEngine> m_engine;
    QString m_engineError;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    double m_scale = 500.0 / 9.0;
    QVector<FunctionPlotData *> m_plots;
    QPointer<FunctionPlotGrid> m_grid;
    QPointF m_lastPosition;
    // Items leave with the scene when it goes first.
    QVector<QPointer<FunctionPlotPath>> m_strokes;
    QRectF m_eraserRect;
    int m_tool = Arrow;
    QColor m_curveColor = Qt::black;
    QColor m_penColor = Qt::black;
    QColor m_markerColor = Qt::black;
    double m_strokeWidth = 4.0;
    QString m_refusedFormula;
};

#endif // FUNCTIONPLOTGRAPHICSVIEW_H
