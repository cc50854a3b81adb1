#ifndef FORMULAENGINE_H
#define FORMULAENGINE_H

#include <QString>

class FormulaFunction;

// Evaluates plot scripts in a global scope that holds the maths functions (Math) and nothing
// else, so that a formula reaches nothing of the program or the system. Used on the GUI thread.
class FormulaEngine
{
public:
    virtual ~FormulaEngine() = default;

    // Runs the script and returns the function f it defines, owned by the caller and to be
    // deleted before this engine; null when the script raised an exception.
    virtual FormulaFunction *compile(const QString &script) = 0;
};

#endif // FORMULAENGINE_H
