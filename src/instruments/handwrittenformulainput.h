#ifndef HANDWRITTENFORMULAINPUT_H
#define HANDWRITTENFORMULAINPUT_H

#include <QObject>
#include <QString>

#include <functional>

// The handwritten formula input that the formula keypad's handwriting key opens. The formula
// pad belongs to the recognition library, which this one may not use, so a library that knows
// both registers the maker at start-up; without a maker the key opens nothing.
class HandwrittenFormulaInput : public QObject
{
    Q_OBJECT
public:
    using Maker = std::function<HandwrittenFormulaInput *(QObject *parent)>;

    static void setMaker(Maker maker);
    // A new input owned by parent, or null when nothing is registered.
    static HandwrittenFormulaInput *create(QObject *parent);

    // Opens the panel for the teacher to write in.
    virtual void show() = 0;

signals:
    // The text line of the panel when the teacher inserts the formula ("x^2+1").
    void formulaWritten(QString text);

protected:
    explicit HandwrittenFormulaInput(QObject *parent)
        : QObject(parent)
    {
    }
};

#endif // HANDWRITTENFORMULAINPUT_H
