/*
 * Returns a new script engine on each call and keeps no pointer to it.
 */
#include "formulakitplugin.h"

#include "scriptformulaengine.h"

FormulaEngine *FormulaKitPlugin::createEngine()
{
    return new ScriptFormulaEngine();
}

#include "moc_formulakitplugin.cpp"
