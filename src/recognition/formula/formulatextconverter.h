#ifndef FORMULATEXTCONVERTER_H
#define FORMULATEXTCONVERTER_H

#include "recognition/platform/tesseractreader.h"

#include <QList>
#include <QString>

// A formula written as a line of text ("x^2+1", "(a+b)/2", "sqrt(x)", "x_1") turned into
// MathML: numbers, variables, known functions, operators, powers (^), indices (_), fractions
// (/) and square roots (sqrt or the root sign); braces or parentheses group a script or a
// fraction's part. Unbalanced parentheses are kept as written.
class FormulaTextConverter
{
public:
    // A <math> document; empty when the text holds nothing but spaces.
    static QString toMathMl(const QString &text);

    // The line of text for handwritten characters read from left to right: a character
    // written raised above the one before it starts a power ("x^2"), one written lowered an
    // index ("x_1"); several script characters are grouped ("x^(n+1)").
    static QString textFromSymbols(const QList<TesseractReader::Symbol> &symbols);
};

#endif // FORMULATEXTCONVERTER_H
