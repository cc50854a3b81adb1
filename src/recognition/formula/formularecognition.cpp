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
        m_formulaInput->platformInput()->setRenderAsImage(true);
    }
    m_formulaInput->platformInput()->show();
}
