/*
 * Creates the panel object as its child and relays that object's pictures under the same signal
 * name.
 */
#include "mathformulainput.h"

#include "mathformulainputpad.h"

MathFormulaInput::MathFormulaInput(QObject *parent)
    : QObject(parent)
{
    m_platformInput = new MathFormulaInputPad(this);
    connect(m_platformInput, &MathFormulaInputPad::detectedImges, this,
            &MathFormulaInput::detectedImges);
}

#include "moc_mathformulainput.cpp"
