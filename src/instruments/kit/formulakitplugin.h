#ifndef FORMULAKITPLUGIN_H
#define FORMULAKITPLUGIN_H

#include "core/formulakit.h"

#include <QObject>

// The plugin libtavrin_formula.so: the function plotter's formulas evaluated by Qt Script.
class FormulaKitPlugin : public QObject, public FormulaKit
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FormulaKit_iid)
    Q_INTERFACES(FormulaKit)
public:
    FormulaEngine *createEngine() override;
};

#endif // FORMULAKITPLUGIN_H
