#ifndef SCRIPTFORMULAFUNCTION_H
#define SCRIPTFORMULAFUNCTION_H

#include "core/formulafunction.h"

#include <QPointer>
#include <QScriptEngine>
#include <QScriptValue>

// The script function f of one formula, called in its engine.
class ScriptFormulaFunction : public FormulaFunction
{
public:
    ScriptFormulaFunction(QScriptEngine *engine, const QScriptValue &function);

    double value(double x, bool *raised) override;

private:
    // A function kept past its engine answers nothing rather than reaching a deleted engine.
    QPointer<QScriptEngine> m_engine;
    QScriptValue m_function;
};

#endif // SCRIPTFORMULAFUNCTION_H
