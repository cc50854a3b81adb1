/*
 * Turns script text into a callable function and a still empty curve item; a refused script, a
 * lacking engine or a failed compile sets the error flag instead.
 */
#include "functionplotdata.h"

#include "core/formulaengine.h"
#include "core/formulafunction.h"
#include "formulascript.h"
#include "functionplotgraphicsview.h"

#include <QDebug>

namespace {
constexpr double kCurveWidth = 2.0;
}

FunctionPlotData::FunctionPlotData(FunctionPlotGraphicsView *plotView, const QString &script)
    : view(plotView)
{
    if (!view)
        return;
    if (!FormulaScript::isPlotScript(script)) {
        qDebug() << "Function plot: formula refused, it is not plain arithmetic.";
        error = true;
        return;
    }
    FormulaEngine *engine = view->formulaEngine();
    if (engine)
        function.reset(engine->compile(script));
    if (!function) {
        error = true;
        return;
    }
    path = new FunctionPlotPath(view->curveColor(), kCurveWidth, 1.0);
}

FunctionPlotData::~FunctionPlotData()
{
    // Null when the scene has already deleted the item, and deleting null does nothing.
    delete path.data();
}
