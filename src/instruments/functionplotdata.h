#ifndef FUNCTIONPLOTDATA_H
#define FUNCTIONPLOTDATA_H

#include "functionplotpath.h"

#include <QPointer>
#include <QString>

#include <memory>

class FormulaFunction;
class FunctionPlotGraphicsView;

// One plotted formula: its script function and the curve item that samples of it fill.
class FunctionPlotData
{
public:
    // Evaluates the script in the view's engine; a script that is not a plot function of
    // plain arithmetic, or that raises an exception, leaves the record in error, as does a view
    // without an engine.
    FunctionPlotData(FunctionPlotGraphicsView *view, const QString &script);
    ~FunctionPlotData();
    FunctionPlotData(const FunctionPlotData &) = delete;
    FunctionPlotData &operator=(const FunctionPlotData &) = delete;

    FunctionPlotGraphicsView *view = nullptr;
    // Owned; gone with the scene when the scene goes first.
    QPointer<FunctionPlotPath> path;
    // Null when the record is in error from the start.
    std::unique_ptr<FormulaFunction> function;
    bool error = false;
};

#endif // FUNCTIONPLOTDATA_H
