/*
 * Evaluates a formula's script in a reduced global scope and wraps the function f it defines. The
 * wrapper keeps a pointer to this engine.
 */
#include "scriptformulaengine.h"

#include "scriptformulafunction.h"

ScriptFormulaEngine::ScriptFormulaEngine()
{
    // Formulas see a global scope that holds the maths functions and nothing else.
    const QScriptValue math = m_engine.globalObject().property(QStringLiteral("Math"));
    // Math was fetched from the original global object beforehand; the new one starts empty and
    // inherits nothing.
    QScriptValue sandbox = m_engine.newObject();
    sandbox.setPrototype(QScriptValue(QScriptValue::NullValue));
    sandbox.setProperty(QStringLiteral("Math"), math,
                        QScriptValue::ReadOnly | QScriptValue::Undeletable);
    m_engine.setGlobalObject(sandbox);
}

FormulaFunction *ScriptFormulaEngine::compile(const QString &script)
{
    m_engine.evaluate(script, QString(), 1);
    const QScriptValue function = m_engine.globalObject().property(QStringLiteral("f"));
    if (m_engine.hasUncaughtException()) {
        // Otherwise the error would still be pending for the next formula.
        m_engine.clearExceptions();
        return nullptr;
    }
    return new ScriptFormulaFunction(&m_engine, function);
}
