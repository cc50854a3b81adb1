/*
 * Wraps a FormulaRecognition as a HandwrittenFormulaInput: its detectedFormula signal is passed on
 * as formulaWritten, and registerWithKeypad installs a maker that builds a new input on each call.
 */
#include "keypadformulainput.h"

#include "recognition/formula/formularecognition.h"

KeypadFormulaInput::KeypadFormulaInput(QObject *parent)
    : HandwrittenFormulaInput(parent)
{
    m_recognition = new FormulaRecognition(this);
    m_recognition->setTextLineOutput(true);
    connect(m_recognition, &FormulaRecognition::detectedFormula, this,
            &HandwrittenFormulaInput::formulaWritten);
}

void KeypadFormulaInput::registerWithKeypad()
{
    // The maker captures nothing, so it stays valid after this function returns.
    HandwrittenFormulaInput::setMaker([](QObject *parent) -> HandwrittenFormulaInput * {
        return new KeypadFormulaInput(parent);
    });
}

void KeypadFormulaInput::show()
{
    m_recognition->showFormula();
}

#include "moc_keypadformulainput.cpp"
