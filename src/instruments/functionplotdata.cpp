#include "functionplotdata.h"

#include "formulascript.h"
#include "functionplotgraphicsview.h"

#include <QDebug>

#include <QScriptEngine>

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
    QScriptEngine *engine = view->scriptEngine();
    engine->evaluate(script, QString(), 1);
    function = engine->globalObject().property(QStringLiteral("f"));
    if (engine->hasUncaughtException()) {
        error = true;
        engine->clearExceptions();
        return;
    }
    path = new FunctionPlotPath(view->curveColor(), kCurveWidth, 1.0);
}

FunctionPlotData::~FunctionPlotData()
{
    delete path.data();
}
