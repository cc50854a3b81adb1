/*
 * Keeps one replaceable factory for the input panel in a function-local static, made on first use,
 * so registering works at any point during start-up.
 */
#include "handwrittenformulainput.h"

namespace {
HandwrittenFormulaInput::Maker &registeredMaker()
{
    static HandwrittenFormulaInput::Maker maker;
    return maker;
}
} // namespace

void HandwrittenFormulaInput::setMaker(Maker maker)
{
    registeredMaker() = std::move(maker);
}

HandwrittenFormulaInput *HandwrittenFormulaInput::create(QObject *parent)
{
    const Maker &maker = registeredMaker();
    return maker ? maker(parent) : nullptr;
}

#include "moc_handwrittenformulainput.cpp"
