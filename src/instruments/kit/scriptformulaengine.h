#ifndef SCRIPTFORMULAENGINE_H
#define SCRIPTFORMULAENGINE_H

#include "core/formulaengine.h"

#include <QScriptEngine>

// A Qt Script engine whose global scope holds Math alone.
class ScriptFormulaEngine : public FormulaEngine
{
public:
    ScriptFormulaEngine();

    FormulaFunction *compile(const QString &script) override;

private:
    QScriptEngine m_engine;
};

#endif // SCRIPTFORMULAENGINE_H
