#ifndef FUNCTIONPLOTDATA_H
#define FUNCTIONPLOTDATA_H

#include "functionplotpath.h"

#include <QPointer>
#include <QScriptValue>
#include <QString>

class FunctionPlotGraphicsView;

// One plotted formula: its script function and the curve item that samples of it fill.
class FunctionPlotData
{
public:
    // Evaluates the script in the view's engine; a script that is not a plot function of
    // plain arithmetic, or that raises an exception, leaves the record in error.
    FunctionPlotData(FunctionPlotGraphicsView *view, const QString &script);
    ~FunctionPlotData();
    FunctionPlotData(const FunctionPlotData &) = delete;
    FunctionPlotData &operator=(const FunctionPlotData &) = delete;

    FunctionPlotGraphicsView *view = nullptr;
    // Owned; gone with the scene when the scene goes first.
    QPointer<FunctionPlotPath> path;
    QScriptValue function;
    bool error = false;
};

#endif // FUNCTIONPLOTDATA_H
