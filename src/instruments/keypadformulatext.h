#ifndef KEYPADFORMULATEXT_H
#define KEYPADFORMULATEXT_H

#include <QString>

// Turns a formula written as a line of text ("x^2+1", "sqrt(x)") into the formula keypad's
// own text, which the plot understands: powers become "pow(a,b)" and roots "pow(u,0.5)";
// numbers, x, pi, the four operators, brackets and the keypad's functions stay as written.
class KeypadFormulaText
{
public:
    // The keypad text of line, or a null string when the line holds anything else.
    static QString fromLine(const QString &line);
};

#endif // KEYPADFORMULATEXT_H
