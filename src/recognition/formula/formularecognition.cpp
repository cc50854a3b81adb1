/*
 * Opens the formula panel, creating it on the first showFormula() and reusing it afterwards, and
 * forwards its results as this object's signals.
 */
#include "formularecognition.h"

#include "mathformulainput.h"
#include "mathformulainputpad.h"

FormulaRecognition::FormulaRecognition(QObject *parent)
    : QObject(parent)
{
}

void FormulaRecognition::showFormula()
{
    if (!m_formulaInput) {
        m_formulaInput = new MathFormulaInput(this);
        connect(m_formulaInput, &MathFormulaInput::detectedImges, this,
                &FormulaRecognition::detectedImges);
        MathFormulaInputPad *pad = m_formulaInput->platformInput();
        // The output mode is fixed here, at creation; later calls only show the panel again.
        pad->setRenderAsImage(!m_textLine);
        pad->setDeliverTextLine(m_textLine);
        if (m_textLine)
            connect(pad, &MathFormulaInputPad::detectedFormula, this,
                    &FormulaRecognition::detectedFormula);
    }
    m_formulaInput->platformInput()->show();
}

#include "moc_formularecognition.cpp"
