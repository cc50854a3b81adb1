#ifndef FORMULAFUNCTION_H
#define FORMULAFUNCTION_H

// A plotted formula's function f, compiled by a FormulaEngine and used while that engine lives.
class FormulaFunction
{
public:
    virtual ~FormulaFunction() = default;

    // f(x); *raised (when given) tells whether the call raised an exception, which is then
    // cleared so that the engine is ready for the next call.
    virtual double value(double x, bool *raised) = 0;
};

#endif // FORMULAFUNCTION_H
