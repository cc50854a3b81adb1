#ifndef FORMULASCRIPT_H
#define FORMULASCRIPT_H

#include <QString>

// Turns the formula keypad's text ("sin(x)+2*x", "log(2,x)") into the script function that
// the plot view samples, and tells whether a script is such a function of plain arithmetic:
// numbers, x, the operators and the maths functions, nothing else of the script language.
class FormulaScript
{
public:
    // The keypad text rewritten into a script expression ("Math.sin(x)+2*x").
    static QString translate(const QString &formula);
    // The whole script, "function f(x) { return <expression>; }".
    static QString script(const QString &formula);

    // Whether the expression uses only numbers, names, the operators + - * / ( ) , and the
    // members of Math that the translation writes. Names other than Math's reach nothing:
    // the plot evaluates in a global scope that holds Math alone.
    static bool isArithmetic(const QString &expression);
    // Whether the script is a function as script() writes it around an arithmetic expression.
    static bool isPlotScript(const QString &script);
};

#endif // FORMULASCRIPT_H
