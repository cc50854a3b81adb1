/*
 * Calls the script function with one number and returns the result as a double. An exception is
 * passed on through raised and cleared, so the next call starts without it.
 */
#include "scriptformulafunction.h"

#include <limits>

ScriptFormulaFunction::ScriptFormulaFunction(QScriptEngine *engine, const QScriptValue &function)
    : m_engine(engine)
    , m_function(function)
{
}

double ScriptFormulaFunction::value(double x, bool *raised)
{
    if (raised)
        *raised = false;
    if (!m_engine)
        return std::numeric_limits<double>::quiet_NaN();
    const double y = m_function.call(QScriptValue(), QScriptValueList() << x).toNumber();
    if (m_engine->hasUncaughtException()) {
        m_engine->clearExceptions();
        if (raised)
            *raised = true;
    }
    return y;
}
