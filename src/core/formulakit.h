#ifndef FORMULAKIT_H
#define FORMULAKIT_H

#include <QtPlugin>

class FormulaEngine;

// What the formula plugin offers: the script engines that draw the function plotter's curves.
class FormulaKit
{
public:
    virtual ~FormulaKit() = default;

    // A new engine with its own sandboxed scope, owned by the caller.
    virtual FormulaEngine *createEngine() = 0;
};

#define FormulaKit_iid "org.tavrin.FormulaKit/1.0"
Q_DECLARE_INTERFACE(FormulaKit, FormulaKit_iid)

#endif // FORMULAKIT_H
