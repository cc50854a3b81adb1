#ifndef KEYPADFORMULAINPUT_H
#define KEYPADFORMULAINPUT_H

#include "instruments/handwrittenformulainput.h"

class FormulaRecognition;

// The plotter keypad's handwritten formula input: its own formula pad, whose text line goes
// to the keypad when the teacher inserts it, so nothing of it reaches the board.
class KeypadFormulaInput : public HandwrittenFormulaInput
{
    Q_OBJECT
public:
    explicit KeypadFormulaInput(QObject *parent);

    // Makes the keypad's handwriting key open this input.
    static void registerWithKeypad();

    void show() override;
    FormulaRecognition *recognition() const { return m_recognition; }

private:
    FormulaRecognition *m_recognition = nullptr;
};

#endif // KEYPADFORMULAINPUT_H
